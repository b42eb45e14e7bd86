#include "VerifSupports.h"

#include "Engine.h"
#include "JetText.h"
#include "Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>

#include <numeric>
#include <vector>

namespace Tools {

namespace {

QString Texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

long Nombre(Dao::Database &db, const QString &sql, const Dao::Params &params = {})
{
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot, params);
    return rs->eof() ? 0 : long(rs->field(0).value().toString().toLongLong());
}

QString Cle(const QString &code, const QString &titre)
{
    return code + QChar(0x1f) + Dao::foldText(titre);
}

QString Libelle(const QString &code)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("K7");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("CDV");
    if (code == QLatin1String("5"))
        return QStringLiteral("DVD");
    if (code == QLatin1String("6"))
        return QStringLiteral("DVDHD");
    if (code == QLatin1String("7"))
        return QStringLiteral("Blu-Ray");
    if (code == QLatin1String("8"))
        return QStringLiteral("DivX");
    return {};
}

// Read by one pass over the films (most of them have a support): through the flags' indexes,
// each film was then looked up by its rowid.
const char *const FiltreFilms = "+dvd = '1' OR +dvdbr = '1' OR +dvdhd = '1' OR +divx = '1' OR +k7 = '1' OR +k7 = '2' OR "
                                "+cdv = '1' OR +cdv = '2'";

} // namespace

int Total(const Compteurs &c)
{
    return std::accumulate(c.begin(), c.end(), 0);
}

bool checkNewNum(Dao::Database &db, int support)
{
    const QString code = support == 1 ? QStringLiteral("7") : QStringLiteral("6");
    const QString propre = support == 1 ? QStringLiteral("numdvdbr") : QStringLiteral("numdvdhd");
    if (Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE id = ? AND ") + propre + QStringLiteral(" > 0"), {code}) > 0)
        return true;
    return Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE id = ? AND numdvd > 0"), {code}) == 0;
}

ComptesSupports CompteSupports(Dao::Database &db, bool numBR, bool numHD)
{
    ComptesSupports c;
    c.filmsAvecSupports = int(Nombre(db, QStringLiteral("SELECT count(*) FROM movie WHERE ") + QString::fromLatin1(FiltreFilms)));
    const char *const drapeaux[] = {"dvdbr = '1'", "dvdhd = '1'", "dvd = '1'", "divx = '1'", "k7 = '1' OR k7 = '2'",
                                    "cdv = '1' OR cdv = '2'"};
    const char *const codes[] = {"id = '7'", "id = '6'", "id = '5'", nullptr, "id = '1' OR id = '2'", "id = '3' OR id = '4'"};
    const QString numeros[] = {numBR ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd"),
                               numHD ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd"), QStringLiteral("numdvd"),
                               QString(), QStringLiteral("num"), QStringLiteral("numcdv")};
    for (int i = 0; i < 6; ++i) {
        c.references[size_t(i)] =
            int(Nombre(db, QStringLiteral("SELECT count(titre) FROM movie WHERE ") + QString::fromLatin1(drapeaux[i])));
        if (!codes[i]) {
            c.reels[size_t(i)] = int(Nombre(db, QStringLiteral("SELECT count(d_titre) FROM divx")));
            c.uniques[size_t(i)] = int(Nombre(db, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT d_titre FROM divx)")));
            continue;
        }
        const QString filtre = QString::fromLatin1(codes[i]);
        c.reels[size_t(i)] = int(Nombre(db, QStringLiteral("SELECT count(titre) FROM k7 WHERE ") + filtre));
        c.uniques[size_t(i)] = int(Nombre(
            db, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT %1 FROM k7 WHERE %2)").arg(numeros[i], filtre)));
    }
    return c;
}

Compteurs ChercheSupportsManquants(Dao::Database &db, const RecoitConstat &constat)
{
    Compteurs n{};
    QSet<QString> supports;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT id, titre FROM k7"), Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            supports.insert(Cle(Texte(rs->value(QStringLiteral("id"))), Texte(rs->value(QStringLiteral("titre")))));
        rs = db.openRecordset(QStringLiteral("SELECT d_titre FROM divx"), Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            supports.insert(Cle(QStringLiteral("8"), Texte(rs->value(QStringLiteral("d_titre")))));
    }
    auto rs = db.openRecordset(QStringLiteral("SELECT titre, dvd, dvdbr, dvdhd, divx, k7, cdv FROM movie WHERE ")
                                   + QString::fromLatin1(FiltreFilms),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("titre"))).trimmed();
        auto teste = [&](const QString &code, int colonne) {
            if (!supports.contains(Cle(code, titre))) {
                ++n[size_t(colonne)];
                if (constat)
                    constat({titre, code, 0});
            }
        };
        const auto v = [&](const char *champ) { return Texte(rs->value(QString::fromLatin1(champ))); };
        if (v("dvd") == QLatin1String("1"))
            teste(QStringLiteral("5"), 2);
        if (v("dvdbr") == QLatin1String("1"))
            teste(QStringLiteral("7"), 0);
        if (v("dvdhd") == QLatin1String("1"))
            teste(QStringLiteral("6"), 1);
        if (v("divx") == QLatin1String("1"))
            teste(QStringLiteral("8"), 3);
        if (v("k7") == QLatin1String("1") || v("k7") == QLatin1String("2"))
            teste(v("k7"), 4);
        if (v("cdv") == QLatin1String("1") || v("cdv") == QLatin1String("2"))
            teste(QString::number(v("cdv").toInt() + 2), 5);
    }
    return n;
}

Compteurs ChercheSupportsIsoles(Dao::Database &db, const RecoitConstat &constat)
{
    Compteurs n{};
    struct Drapeaux
    {
        cv::Value k7, cdv, dvd, dvdhd, dvdbr, divx;
    };
    QHash<QString, Drapeaux> films;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT titre, k7, cdv, dvd, dvdhd, dvdbr, divx FROM movie"),
                                   Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            films.insert(Dao::foldText(Texte(rs->value(QStringLiteral("titre")))),
                         {rs->value(QStringLiteral("k7")), rs->value(QStringLiteral("cdv")), rs->value(QStringLiteral("dvd")),
                          rs->value(QStringLiteral("dvdhd")), rs->value(QStringLiteral("dvdbr")), rs->value(QStringLiteral("divx"))});
    }
    // A Null flag is neither equal nor different: it gives no finding.
    const auto differe = [](const cv::Value &v, const QString &attendu) { return !v.isNull() && Texte(v) != attendu; };
    auto signale = [&](int colonne, const Constat &c) {
        ++n[size_t(colonne)];
        if (constat)
            constat(c);
    };
    // Sorted from one pass over the table (`+titre`: the same order, by the column's rule);
    // along the index of titles each row was looked up by its rowid.
    auto rs = db.openRecordset(QStringLiteral("SELECT rowid AS ligne, titre, id FROM k7 ORDER BY +titre, rowid"),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("titre")));
        const QString id = Texte(rs->value(QStringLiteral("id")));
        const qint64 ligne = rs->value(QStringLiteral("ligne")).toString().toLongLong();
        const auto film = films.constFind(Dao::foldText(titre));
        if (film == films.constEnd()) {
            signale(6, {titre, id, 1, ligne});
        } else if (id.isEmpty()) {
            signale(6, {titre, QString(), 0, ligne});
        } else if (id == QLatin1String("1") || id == QLatin1String("2")) {
            if (differe(film->k7, id))
                signale(4, {titre, id, 0, ligne});
        } else if (id == QLatin1String("3") || id == QLatin1String("4")) {
            if (differe(film->cdv, QString::number(id.toInt() - 2)))
                signale(5, {titre, id, 0, ligne});
        } else if (id == QLatin1String("5")) {
            if (differe(film->dvd, QStringLiteral("1")))
                signale(2, {titre, id, 0, ligne});
        } else if (id == QLatin1String("6")) {
            if (differe(film->dvdhd, QStringLiteral("1")))
                signale(1, {titre, id, 0, ligne});
        } else if (id == QLatin1String("7")) {
            if (differe(film->dvdbr, QStringLiteral("1")))
                signale(0, {titre, id, 0, ligne});
        }
    }
    rs = db.openRecordset(QStringLiteral("SELECT rowid AS ligne, d_titre FROM divx ORDER BY +d_titre, rowid"),
                          Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("d_titre")));
        const qint64 ligne = rs->value(QStringLiteral("ligne")).toString().toLongLong();
        const auto film = films.constFind(Dao::foldText(titre));
        if (film == films.constEnd())
            signale(6, {titre, QStringLiteral("8"), 1, ligne});
        else if (differe(film->divx, QStringLiteral("1")))
            signale(3, {titre, QStringLiteral("8"), 0, ligne});
    }
    return n;
}

Compteurs ChercheSupportsSansNumero(Dao::Database &db, const RecoitConstat &constat)
{
    Compteurs n{};
    auto rs = db.openRecordset(
        QStringLiteral("SELECT rowid AS ligne, titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr FROM k7 ORDER BY +titre, rowid"),
        Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("titre")));
        const QString id = Texte(rs->value(QStringLiteral("id")));
        const char *colonne = nullptr;
        int case_ = 6;
        QString code;
        if (id == QLatin1String("5"))
            colonne = "numdvd", case_ = 2, code = id;
        else if (id == QLatin1String("6"))
            colonne = "numdvdhd", case_ = 1, code = id;
        else if (id == QLatin1String("7"))
            colonne = "numdvdbr", case_ = 0, code = id;
        else if (id == QLatin1String("1") || id == QLatin1String("2"))
            colonne = "num", case_ = 4, code = QStringLiteral("1");
        else if (id == QLatin1String("3") || id == QLatin1String("4"))
            colonne = "numcdv", case_ = 5, code = QStringLiteral("3");
        if (colonne) {
            const cv::Value numero = rs->value(QString::fromLatin1(colonne));
            if (numero.isNull() || numero.toString().toLongLong() != 0)
                continue;
        }
        ++n[size_t(case_)];
        if (constat)
            constat({titre, code, 0, rs->value(QStringLiteral("ligne")).toString().toLongLong()});
    }
    return n;
}

QString LigneManquant(const Constat &c)
{
    const QString raison = c.raison == 0   ? QStringLiteral("introuvable dans la table des supports")
                           : c.raison == 1 ? QStringLiteral("film introuvable")
                                           : QString();
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" détecté dans la fiche du film '") + c.titre.trimmed()
           + QStringLiteral("' mais ") + raison + QStringLiteral(" !");
}

QString LigneIsole(const Constat &c)
{
    const QString raison = c.raison == 0   ? QStringLiteral("non référencé dans la fiche du film")
                           : c.raison == 1 ? QStringLiteral("film introuvable")
                                           : QString();
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" détecté pour '") + c.titre.trimmed()
           + QStringLiteral("' mais ") + raison + QStringLiteral(" !");
}

QString LigneSansNumero(const Constat &c)
{
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" sans n° détecté pour '") + c.titre.trimmed()
           + QStringLiteral("' !");
}

bool AjouteLigne(const QString &fichier, const QString &ligne)
{
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return f.write((ligne + QStringLiteral("\r\n")).toUtf8()) > 0;
}

namespace {

bool Physique(const QString &code)
{
    return code.size() == 1 && code >= QLatin1String("1") && code <= QLatin1String("7");
}

// The film's flag column of a medium code and the value that announces the support.
QString ColonneFilm(const QString &code)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("k7");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("cdv");
    if (code == QLatin1String("5"))
        return QStringLiteral("dvd");
    if (code == QLatin1String("6"))
        return QStringLiteral("dvdhd");
    if (code == QLatin1String("7"))
        return QStringLiteral("dvdbr");
    if (code == QLatin1String("8"))
        return QStringLiteral("divx");
    return {};
}

QString ValeurFilm(const QString &code)
{
    return code == QLatin1String("2") || code == QLatin1String("4") ? QStringLiteral("2") : QStringLiteral("1");
}

// The number column of a code's series.
QString ColonneNumero(const QString &code, Numerotation n)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("num");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("numcdv");
    if (code == QLatin1String("6"))
        return n.numHD ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    if (code == QLatin1String("7"))
        return n.numBR ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    return QStringLiteral("numdvd");
}

const QStringList ColonnesNumero{QStringLiteral("num"), QStringLiteral("numcdv"), QStringLiteral("numdvd"),
                                 QStringLiteral("numdvdhd"), QStringLiteral("numdvdbr")};

// Gives a support row the number `numero` in the column of its series, 0 in the others.
void Numerote(Dao::Database &db, qint64 ligne, const QString &colonne, int numero)
{
    QStringList affectations;
    Dao::Params valeurs;
    for (const QString &c : ColonnesNumero) {
        affectations << c + QStringLiteral(" = ?");
        valeurs.push_back(c == colonne ? numero : 0);
    }
    valeurs.push_back(ligne);
    db.execute(QStringLiteral("UPDATE k7 SET ") + affectations.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
               valeurs, Dao::FailOnError);
}

void SupprimeLigne(Dao::Database &db, const Constat &c)
{
    const QString table = c.code == QLatin1String("8") ? QStringLiteral("divx") : QStringLiteral("k7");
    db.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE rowid = ?"), {c.ligne}, Dao::FailOnError);
}

void MarqueFilm(Dao::Database &db, const QString &titre, const QString &code, const QString &valeur)
{
    db.execute(QStringLiteral("UPDATE movie SET ") + ColonneFilm(code) + QStringLiteral(" = ? WHERE titre = ?"),
               {valeur, titre}, Dao::FailOnError);
}

QString LigneReparation(const QString &code, const QString &action, const QString &titre)
{
    return QStringLiteral("Support ") + Libelle(code) + action + QStringLiteral(" film '") + titre.trimmed() + u'\'';
}

// Today as the supports store it: the short French date, and the seconds from 01/01/1970 to
// today 00:00 (written in 64 bits, so dates after 2038 stay right).
QString Achat()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString Ajout()
{
    return QString::number(QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

} // namespace

int DernierNumero(Dao::Database &db, const QString &code, Numerotation n)
{
    return int(Nombre(db, QStringLiteral("SELECT max(") + ColonneNumero(code, n) + QStringLiteral(") FROM k7")));
}

bool RechercheSiSupportPresent(Dao::Database &db, const QString &titre, const QString &code)
{
    if (code == QLatin1String("8"))
        return Nombre(db, QStringLiteral("SELECT count(*) FROM divx WHERE d_titre = ?"), {titre}) >= 2;
    return Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE titre = ? AND id = ?"), {titre, code}) >= 2;
}

void createSupport(Dao::Database &db, const QString &titre, const QString &code, int numero, Numerotation n)
{
    const bool k7 = code == QLatin1String("1") || code == QLatin1String("2");
    const bool cdv = code == QLatin1String("3") || code == QLatin1String("4");
    const bool dvd = code == QLatin1String("5");
    const bool br = code == QLatin1String("7");
    const QString colonne = ColonneNumero(code, n);
    Dao::Params v{titre.trimmed(), code};
    for (const QString &c : ColonnesNumero)
        v.push_back(c == colonne ? numero : 0);
    const cv::Value zone = cdv ? cv::Value() : cv::Value((dvd || br) ? QStringLiteral("2") : QStringLiteral("0"));
    const QString stereo = k7 ? QStringLiteral("5") : cdv ? QStringLiteral("0") : QStringLiteral("1");
    const QString un = dvd ? QStringLiteral("1") : QStringLiteral("0");
    const QString langues = cdv ? QStringLiteral("00") : QStringLiteral("0001");
    v.insert(v.end(), {zone, QStringLiteral("0"), stereo, QStringLiteral("0"), un, un, QString(), QString(), Achat(), QString(),
                       QString(), langues, QStringLiteral("00"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 1, QStringLiteral("10"), Ajout()});
    db.execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, zone, source, stereo, ld, "
                              "formats, system, type_k7, prix, achat, Bonus1, Bonus2, langues, soustitres, coffret, coffret_nb, "
                              "face, repaint, en3D, en4K, ordre, notec, dtajout) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               v, Dao::FailOnError);
}

void createSupportDivX(Dao::Database &db, const QString &titre)
{
    db.execute(QStringLiteral("INSERT INTO divx (d_dt, d_ficname, d_path, d_divers, d_nbcd, d_tcd1, d_tcd2, d_tfic, d_titre, "
                              "d_aq, d_titre_dvd, d_vo, repaint, hd, dtajout) VALUES (?, '', '', '', 1, 0, 0, '', ?, '5', '', "
                              "'0', '0', '0', ?)"),
               {Achat(), titre, Ajout()}, Dao::FailOnError);
}

QString RepareSupportIsole(Dao::Database &db, const Constat &c, bool supprimerIsoles, Numerotation n)
{
    // A support of no film, one that names no medium, or a duplicate is deleted.
    if (c.raison == 1 || supprimerIsoles || !(Physique(c.code) || c.code == QLatin1String("8"))
        || RechercheSiSupportPresent(db, c.titre, c.code)) {
        SupprimeLigne(db, c);
        return LigneReparation(c.code, QStringLiteral(" supprimé pour le"), c.titre);
    }
    MarqueFilm(db, c.titre, c.code, ValeurFilm(c.code));
    if (c.code == QLatin1String("8"))
        return LigneReparation(c.code, QStringLiteral(" attaché au"), c.titre);
    const int numero = DernierNumero(db, c.code, n) + 1;
    Numerote(db, c.ligne, ColonneNumero(c.code, n), numero);
    return LigneReparation(c.code, QStringLiteral(" n°%1 attaché au").arg(numero), c.titre);
}

QString RepareSupportManquant(Dao::Database &db, const Constat &c, bool creerManquants, Numerotation n)
{
    if (!creerManquants) {
        if (!ColonneFilm(c.code).isEmpty())
            MarqueFilm(db, c.titre, c.code, QStringLiteral("0"));
        return LigneReparation(c.code, QStringLiteral(" supprimé de la fiche du"), c.titre);
    }
    if (c.code == QLatin1String("8")) {
        createSupportDivX(db, c.titre);
        return LigneReparation(c.code, QStringLiteral(" n° créé pour le"), c.titre);
    }
    if (!Physique(c.code))
        return {};
    const int numero = DernierNumero(db, c.code, n) + 1;
    createSupport(db, c.titre, c.code, numero, n);
    return LigneReparation(c.code, QStringLiteral(" n°%1 créé pour le").arg(numero), c.titre);
}

QString NumeroteSupport(Dao::Database &db, const Constat &c)
{
    // A row of no known medium has no series to be numbered in: it is left as it is, and the
    // check that follows the repair still lists it.
    if (!Physique(c.code))
        return {};
    const Numerotation propre{true, true};
    const int numero = DernierNumero(db, c.code, propre) + 1;
    Numerote(db, c.ligne, ColonneNumero(c.code, propre), numero);
    return LigneReparation(c.code, QStringLiteral(" n°%1 mis à jour pour le").arg(numero), c.titre);
}

int RepareSupports(Dao::Database &db, ChoixReparation choix, Numerotation n, const QString &journal,
                   const std::function<void(int)> &etape)
{
    int repares = 0;
    int rang = 0;
    const auto passe = [&](auto cherche, auto repare) {
        if (etape)
            etape(rang);
        ++rang;
        // The findings first: the scan reads its tables whole, and the repairs change them.
        std::vector<Constat> constats;
        cherche(db, [&](const Constat &c) { constats.push_back(c); });
        QStringList lignes;
        Dao::Transaction t(db);
        for (const Constat &c : constats)
            if (const QString ligne = repare(c); !ligne.isEmpty())
                lignes << ligne;
        t.commit();
        for (const QString &ligne : std::as_const(lignes))
            AjouteLigne(journal, ligne);
        repares += int(lignes.size());
    };
    passe(ChercheSupportsIsoles, [&](const Constat &c) { return RepareSupportIsole(db, c, choix.supprimerIsoles, n); });
    passe(ChercheSupportsManquants, [&](const Constat &c) { return RepareSupportManquant(db, c, choix.creerManquants, n); });
    passe(ChercheSupportsSansNumero, [&](const Constat &c) { return NumeroteSupport(db, c); });
    return repares;
}

} // namespace Tools
