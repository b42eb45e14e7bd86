#include "ExportRecherche.h"

#include "ClasseurFilms.h"
#include "Francais.h"
#include "Recordset.h"
#include "Sheet.h"
#include "Transaction.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace Videotheque::Recherche {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Columns the text list leaves out (times, sound, trailers, loan).
const QSet<QString> &ColonnesOmises()
{
    static const QSet<QString> omises{
        QStringLiteral("DTMODIF"),   QStringLiteral("DTMODIFTXT"), QStringLiteral("DTAJOUT"),
        QStringLiteral("AUDIO_COMPL"), QStringLiteral("AUDIO_PISTE"), QStringLiteral("AUDIO_TITRE"),
        QStringLiteral("TITRE_CD"),  QStringLiteral("AUDIO_CHKSUM"), QStringLiteral("WAVEFIC"),
        QStringLiteral("WAVEFIC2"),  QStringLiteral("WAVEFIC3"),  QStringLiteral("WAVEFIC4"),
        QStringLiteral("WAVEFIC5"),  QStringLiteral("REP_IMA"),   QStringLiteral("TITRAF"),
        QStringLiteral("NUMK7"),     QStringLiteral("EXT_MUS"),   QStringLiteral("REP_DVD"),
        QStringLiteral("PRET")};
    return omises;
}

// The medium flags as words; nothing for the other columns.
std::optional<QString> libelleSupport(const QString &colonne, const cv::Value &v)
{
    const QString t = v.isNull() ? QString() : v.toString();
    if (colonne == QLatin1String("DVD") || colonne == QLatin1String("DVDHD") || colonne == QLatin1String("DVDBR"))
        return t == QLatin1String("1") ? colonne : QString();
    if (colonne == QLatin1String("DIVX"))
        return t == QLatin1String("1") ? QStringLiteral("DivX") : QString();
    if (colonne == QLatin1String("K7") || colonne == QLatin1String("CDV"))
        return !v.isNull() && t != QLatin1String("0") ? colonne : QString();
    return std::nullopt;
}

QString sansSautsDeLigne(const QString &t)
{
    QString r = t;
    r.remove(CrLf);
    return r;
}

QString celluleTexte(const QString &colonne, const cv::Value &v)
{
    if (auto s = libelleSupport(colonne, v))
        return *s;
    if (colonne == QLatin1String("COULNB"))
        return !v.isNull() && v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (colonne == QLatin1String("AFFICHE") || colonne == QLatin1String("PHOTO1") || colonne == QLatin1String("PHOTO2"))
        return v.isNull() ? QString() : v.toString();
    if (colonne == QLatin1String("RESUME"))
        return v.isNull() ? QString() : sansSautsDeLigne(v.toString());
    return v.isNull() ? QStringLiteral(" ") : v.toString();
}

QString cellule(const QString &texte, int largeur)
{
    return texte.leftJustified(largeur, QLatin1Char(' ')) + QLatin1Char('\t');
}

int compte(Dao::Recordset &rs)
{
    if (rs.bof() && rs.eof())
        return 0;
    rs.moveLast();
    const int n = int(rs.recordCount());
    rs.moveFirst();
    return n;
}

} // namespace

bool EcritListeTexte(Dao::Database &base, Dao::Recordset &resultat, const QString &chemin, const Progres &progres,
                     QString *erreur)
{
    const Dao::TableDef movie = base.tableDef(QStringLiteral("movie"));
    struct Colonne
    {
        int index;
        QString nom;
        int largeur;
    };
    std::vector<Colonne> colonnes;
    for (int i = 0; i < resultat.fieldCount(); ++i) {
        const QString nom = resultat.field(i).name().toUpper();
        if (ColonnesOmises().contains(nom))
            continue;
        int largeur = int(nom.size());
        if (nom == QLatin1String("AFFICHE") || nom == QLatin1String("PHOTO1") || nom == QLatin1String("PHOTO2"))
            largeur = 100;
        else if (nom == QLatin1String("RESUME"))
            largeur = 550;
        else if (const Dao::FieldDef *f = movie.field(nom))
            largeur = std::max(largeur, f->size);
        colonnes.push_back({i, nom, largeur});
    }

    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    const int total = compte(resultat);
    QString entete, souligne;
    for (const Colonne &c : colonnes) {
        entete += cellule(c.nom, c.largeur);
        souligne += cellule(QString(c.nom.size(), QLatin1Char('-')), c.largeur);
    }
    QString debut = CrLf + QStringLiteral("Cinaria Velta - Exportation") + CrLf + CrLf + CrLf + QStringLiteral("Liste ")
                    + Francais::DesNombre(total, QStringLiteral("Film")) + QLatin1Char(' ') + CrLf + CrLf + entete
                    + CrLf + souligne + CrLf + CrLf + CrLf;
    fichier.write(debut.toUtf8());
    int rang = 0;
    for (; !resultat.eof(); resultat.moveNext()) {
        ++rang;
        if (progres)
            progres(rang, total);
        QString ligne;
        for (const Colonne &c : colonnes)
            ligne += cellule(celluleTexte(c.nom, resultat.field(c.index).value()), c.largeur);
        fichier.write((ligne + CrLf).toUtf8());
    }
    if (!fichier.commit()) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    return true;
}

QString EcritClasseur(Dao::Recordset &resultat, const QString &chemin, const Progres &progres)
{
    Sheet::Classeur classeur(chemin);
    classeur.ecrit(1, 3, QStringLiteral("Cinaria Velta - Exportation"),
                   {QStringLiteral("Verdana"), 14, true, QColor(0, 0, 192)});
    const Sheet::Police entete{{}, 12, true, QColor(192, 0, 0)};
    for (int k = 0; k < resultat.fieldCount(); ++k)
        classeur.ecrit(4, k + 1, resultat.field(k).name().toUpper(), entete);
    const int total = compte(resultat);
    int ligne = 5, rang = 0;
    for (; !resultat.eof(); resultat.moveNext(), ++ligne) {
        ++rang;
        if (progres)
            progres(rang, total);
        for (int k = 0; k < resultat.fieldCount(); ++k) {
            const QString nom = resultat.field(k).name().toUpper();
            const cv::Value v = resultat.field(k).value();
            QString texte;
            if (auto s = libelleSupport(nom, v))
                texte = *s;
            else if (nom == QLatin1String("RESUME"))
                texte = v.isNull() ? QString() : sansSautsDeLigne(v.toString());
            else
                texte = v.isNull() ? QString() : v.toString();
            EcritCelluleFilm(classeur, ligne, k + 1, nom, texte);
        }
    }
    return classeur.ferme();
}

QString CopieVersBase(Dao::Database &source, Dao::Recordset &resultat, Dao::Database &cible,
                      const OptionsExport &options, const Progres &progres)
{
    static const QSet<QString> supports{QStringLiteral("K7"), QStringLiteral("DVD"), QStringLiteral("DVDHD"),
                                        QStringLiteral("DVDBR"), QStringLiteral("CDV"), QStringLiteral("DIVX")};
    static const QSet<QString> allocine{QStringLiteral("REP_DVD"), QStringLiteral("TITRAF")};
    static const QSet<QString> musiques{QStringLiteral("WAVEFIC"), QStringLiteral("WAVEFIC2"),
                                        QStringLiteral("WAVEFIC3"), QStringLiteral("WAVEFIC4"),
                                        QStringLiteral("WAVEFIC5"), QStringLiteral("AUDIO_TITRE")};
    try {
        Dao::Transaction transaction(cible);
        for (const char *table : {"movie", "k7", "divx"})
            cible.execute(QStringLiteral("DELETE * FROM [%1]").arg(QLatin1String(table)), {}, Dao::FailOnError);

        // Columns of the new table the result also has, with the value rule of each.
        auto colonnesCommunes = [](const Dao::TableDef &t, Dao::Recordset &rs, const QSet<QString> &hors) {
            QSet<QString> presentes;
            for (int i = 0; i < rs.fieldCount(); ++i)
                presentes.insert(rs.field(i).name().toUpper());
            QStringList noms;
            for (const Dao::FieldDef &f : t.fields) {
                if (presentes.contains(f.name.toUpper()) && !hors.contains(f.name.toUpper()))
                    noms << f.name;
            }
            return noms;
        };
        auto insertion = [](const QString &table, const QStringList &noms) {
            QStringList crochets, marques;
            for (const QString &n : noms) {
                crochets << QLatin1Char('[') + n + QLatin1Char(']');
                marques << QStringLiteral("?");
            }
            return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                .arg(table, crochets.join(QStringLiteral(", ")), marques.join(QStringLiteral(", ")));
        };

        const QStringList colonnesFilm = colonnesCommunes(cible.tableDef(QStringLiteral("movie")), resultat, {});
        const QString sqlFilm = insertion(QStringLiteral("movie"), colonnesFilm);
        std::unique_ptr<Dao::Recordset> k7, divx;
        QStringList colonnesK7, colonnesDivx;
        QString sqlK7, sqlDivx;
        if (options.supports) {
            k7 = source.openRecordset(QStringLiteral("select * from k7 where titre = ?"), Dao::RecordsetType::Snapshot,
                                      {QString()});
            colonnesK7 = colonnesCommunes(cible.tableDef(QStringLiteral("k7")), *k7, {QStringLiteral("NUMTMP")});
            sqlK7 = insertion(QStringLiteral("k7"), colonnesK7);
            divx = source.openRecordset(QStringLiteral("select * from divx where d_titre = ?"),
                                        Dao::RecordsetType::Snapshot, {QString()});
            colonnesDivx = colonnesCommunes(cible.tableDef(QStringLiteral("divx")), *divx, {});
            sqlDivx = insertion(QStringLiteral("divx"), colonnesDivx);
        }
        auto copieLignes = [&](const QString &sql, const QString &colTitre, const QString &titre,
                               const QStringList &colonnes, const QString &insert) {
            auto rs = source.openRecordset(sql.arg(colTitre), Dao::RecordsetType::Snapshot, {titre});
            for (; !rs->eof(); rs->moveNext()) {
                Dao::Params p;
                for (const QString &c : colonnes)
                    p.push_back(rs->value(c));
                cible.execute(insert, p, Dao::FailOnError);
            }
        };

        const int total = compte(resultat);
        int rang = 0;
        for (; !resultat.eof(); resultat.moveNext()) {
            ++rang;
            if (progres)
                progres(rang, total);
            Dao::Params p;
            for (const QString &c : colonnesFilm) {
                const QString n = c.toUpper();
                cv::Value v = resultat.value(c);
                if (supports.contains(n) && !options.supports)
                    v = QStringLiteral("0");
                else if ((allocine.contains(n) && !options.bandesAllocine)
                         || (n == QLatin1String("REP_IMA") && !options.bandesLocales)
                         || (musiques.contains(n) && !options.musiques)
                         || (n == QLatin1String("NOTE") && !options.notations))
                    v = QString();
                p.push_back(v);
            }
            cible.execute(sqlFilm, p, Dao::FailOnError);
            if (options.supports) {
                const QString titre = resultat.value(QStringLiteral("titre")).toString();
                copieLignes(QStringLiteral("select * from k7 where %1 = ? order by ordre"), QStringLiteral("titre"),
                            titre, colonnesK7, sqlK7);
                copieLignes(QStringLiteral("select * from divx where %1 = ?"), QStringLiteral("d_titre"), titre,
                            colonnesDivx, sqlDivx);
            }
        }
        k7.reset();
        divx.reset();
        transaction.commit();
    } catch (const cv::Error &e) {
        return e.description();
    }
    return {};
}

} // namespace Videotheque::Recherche
