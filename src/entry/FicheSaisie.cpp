/*
 * Turns an entry form into a new row of `movie`, and a stored row back into a form for
 * duplication. AjoutFilm does the whole save in one transaction: it checks the title, opens the
 * import recordsets, fills the row column by column, and updates the name tables, their film
 * counts and the name-to-title links along the way. The row's update and the commit come last,
 * followed by the flags that mark lists as out of date. Leaving before the commit undoes
 * everything through the destructor of TransactionAjout.
 */
#include "FicheSaisie.h"

#include "ArticlesTitres.h"
#include "FormatsTexte.h"
#include "Form2Etat.h"
#include "Import.h"
#include "Noms.h"
#include "Schema.h"
#include "Videotheque.h"

#include <memory>

namespace Newmov {

namespace {

QString texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// A column's value in the current row, Null when the table lacks the column (older layouts).
cv::Value colonne(Dao::Recordset &rs, const QString &nom)
{
    return rs.fieldIndex(nom) < 0 ? cv::Value::null() : rs.value(nom);
}

// Closes the import recordsets and undoes the transaction unless the save went through.
class TransactionAjout
{
public:
    // The transaction starts with the object, so every exit from the enclosing scope ends it,
    // whether by return or by exception.
    explicit TransactionAjout(Dao::Database &db) : m_db(db) { m_db.beginTrans(); }
    ~TransactionAjout()
    {
        // The recordsets are closed before the rollback, as they are before the commit in
        // `valide`.
        Videotheque::FermeTablesImport();
        if (!m_validee) {
            try {
                m_db.rollback();
            } catch (const cv::Error &) {
                // The connection is gone: SQLite has dropped the transaction with it.
            }
        }
    }
    TransactionAjout(const TransactionAjout &) = delete;
    TransactionAjout &operator=(const TransactionAjout &) = delete;
    void valide()
    {
        Videotheque::FermeTablesImport();
        m_db.commitTrans();
        // Set only once the commit has gone through: if commitTrans throws, the destructor still
        // rolls back.
        m_validee = true;
    }

private:
    Dao::Database &m_db;
    bool m_validee = false;
};

} // namespace

// Gives the starting value of a column in a new film; AjoutFilm stores it as it is for columns it
// does not recognise. Types not listed, such as dates, start at Null.
cv::Value DefautDuType(Dao::DataType type)
{
    switch (type) {
    case Dao::DataType::Text:
    case Dao::DataType::Memo:
        return cv::Value(QString());
    case Dao::DataType::Integer:
    case Dao::DataType::Long:
        return cv::Value(0);
    case Dao::DataType::Boolean:
        return cv::Value(false);
    default:
        return cv::Value::null();
    }
}

QString LigneAvec(const QStringList &acteurs)
{
    QString ligne;
    for (const QString &acteur : acteurs)
        ligne += QStringLiteral(", ") + Videotheque::InversePrenomNom(cv::Value(acteur)).toString();
    // Each name was added with a separator before it, so the first two characters are cut: ", A,
    // B" becomes "A, B". An empty list gives an empty line.
    return ligne.size() > 2 ? ligne.mid(2) : ligne;
}

qint64 SecondesLocales(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    // The local clock reading is relabelled as UTC before counting. At UTC+2, 12:00 local counts
    // as 12:00 UTC, 7200 seconds more than the true epoch time, so these values must not be
    // compared with ordinary timestamps.
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

// Counts one more film for a name in its table `zdb`, creating the name if needed, and links it to
// the title in `zdb2`. `nom` is also an output: it comes back trimmed, so the caller stores the
// same spelling as the name table. A blank name changes nothing.
void AjoutRealCompoGenre(Dao::Recordset &zdb, const QString &ndx1, Dao::Recordset &zdb2, const QString &titre,
                         cv::Value &nom)
{
    if (nom.isNull() || nom.isEmpty() || nom.toString().trimmed().isEmpty())
        return;
    nom = cv::Value(nom.toString().trimmed());
    QString compteur;
    QString libelle;
    bool abv = false;
    // The name tables do not share the same column names, so the counter and label columns are
    // looked up. ABV_ wins over LIB_ whichever comes first: it replaces a LIB_ already found and
    // blocks a later one.
    for (int i = 0; i < zdb.fieldCount(); ++i) {
        const QString champ = zdb.field(i).name();
        const QString majuscules = champ.toUpper();
        if (majuscules == QLatin1String("NBF_") || majuscules == QLatin1String("NBF")) {
            compteur = champ;
        } else if (majuscules == QLatin1String("ABV_")) {
            libelle = champ;
            abv = true;
        } else if (!abv && (majuscules == QLatin1String("LIB_") || majuscules == QLatin1String("LIB"))) {
            libelle = champ;
        }
    }
    zdb.setIndex(ndx1);
    // When the name is found its row is the current one, and its count goes from, say, 3 to 4; a
    // new name starts at 1.
    if (Videotheque::ChercheNom(zdb, libelle, nom.toString())) {
        zdb.edit();
        zdb.setValue(compteur, cv::Value(zdb.value(compteur).toLongLong() + 1));
    } else {
        zdb.addNew();
        zdb.setValue(libelle, nom);
        zdb.setValue(compteur, cv::Value(1));
    }
    zdb.update();
    zdb2.addNew();
    zdb2.setValue(QStringLiteral("nom"), nom);
    zdb2.setValue(QStringLiteral("titre"), cv::Value(titre));
    zdb2.update();
}

// Same counting as for names, but a year has no link table. RsImportAnnee must already be open,
// which AjoutFilm ensures through OuvreTablesImport.
void AjoutAnnee(const QString &annee)
{
    if (annee.trimmed().isEmpty())
        return;
    Dao::Recordset &rs = *Videotheque::RsImportAnnee;
    rs.setIndex(QStringLiteral("annee"));
    // The seek searches the index selected just above, so the order of these two lines matters.
    rs.seek(QStringLiteral("="), {cv::Value(annee)});
    if (rs.noMatch()) {
        rs.addNew();
        rs.setValue(QStringLiteral("lib_"), cv::Value(annee));
        rs.setValue(QStringLiteral("nbf_"), cv::Value(1));
    } else {
        rs.edit();
        rs.setValue(QStringLiteral("nbf_"), cv::Value(rs.value(QStringLiteral("nbf_")).toLongLong() + 1));
    }
    rs.update();
}

bool TitreExiste(const QString &titre)
{
    // The title is bound as a parameter, so an apostrophe in it needs no escaping.
    auto rs = Videotheque::BaseFilms->openRecordset(QStringLiteral("SELECT titre FROM movie WHERE titre = ?"),
                                                   Dao::RecordsetType::Snapshot, {cv::Value(titre)});
    return !rs->eof();
}

QString MessageTitreTropLong(const QString &stocke)
{
    return QStringLiteral("Le titre est trop long : tel qu'il est rangé dans la base, « %1 » compte %2 caractères "
                          "(%3 au plus).")
        .arg(stocke)
        .arg(stocke.size())
        .arg(Schema::LargeurTitre);
}

// Refusals for an empty or overlong title come before any access to the base. Database errors are
// not caught here: they reach the caller after the transaction has been undone.
ResultatAjout AjoutFilm(const FicheSaisie &fiche, const QDateTime &moment)
{
    using namespace Videotheque;
    const QString titre = fiche.titre.trimmed();
    if (titre.isEmpty())
        return ResultatAjout::TitreVide;
    if (titre.size() > Schema::LargeurTitre)
        return ResultatAjout::TitreTropLong;

    // The entry buffers, slots from 1 as the columns name them.
    const auto deux = [](const QStringList &liste, const QString &premier) {
        // Slot 0 is never used. The default stays in slot 1 only when the list is empty: a single
        // "A" gives slots "", "A", "".
        std::array<QString, 3> t{QString(), premier, QString()};
        for (int i = 0; i < 2 && i < liste.size(); ++i)
            t[size_t(i) + 1] = liste.at(i);
        return t;
    };
    const auto tbReal = deux(fiche.realisateurs, Inconnu);
    const auto tbGenre = deux(fiche.genres, Inconnu);
    const auto tbCompo = deux(fiche.compositeurs, QString());
    const std::array<QString, 4> tbPays{QString(),
                                        fiche.pays[0].trimmed().isEmpty() ? PaysInconnu : fiche.pays[0].trimmed(),
                                        fiche.pays[1], fiche.pays[2]};
    // Slots 1 to 8 are the actor columns; slot 9 holds the joined line stored in AVEC.
    std::array<QString, 10> tbActeur{};
    for (int i = 0; i < 8 && i < fiche.acteurs.size(); ++i)
        tbActeur[size_t(i) + 1] = fiche.acteurs.at(i);
    QStringList acteurs;
    // Limited to the same eight actors as the columns, so AVEC cannot name someone who has no
    // column.
    for (const QString &a : fiche.acteurs.mid(0, 8))
        acteurs << a.trimmed();
    tbActeur[9] = LigneAvec(acteurs);
    const QString affiche = fiche.affiche.trimmed().isEmpty() ? AfficheVide : fiche.affiche.trimmed();
    const QString annee = fiche.annee.trimmed().isEmpty() ? AnneeInconnue : fiche.annee.trimmed();

    Dao::Database &db = *BaseFilms;
    TransactionAjout transaction(db);
    // Checked again inside the transaction: the title may have been added since the title box
    // was left (another window, a copy typed twice).
    if (TitreExiste(titre))
        return ResultatAjout::TitreExistant;
    OuvreTablesImport();

    // Valid only until transaction.valide() closes the import recordsets, so nothing below may use
    // it after that call.
    Dao::Recordset &rs = *RsFilms;
    // The field table: every column of `movie` in the table's order with the default of its type.
    std::vector<std::pair<QString, cv::Value>> tbFiche;
    for (int i = 0; i < rs.fieldCount(); ++i)
        tbFiche.emplace_back(rs.field(i).name(), DefautDuType(rs.field(i).type()));

    bool nomsVus = false;
    bool anneeVue = false;
    rs.addNew();
    for (auto &[nomColonne, defaut] : tbFiche) {
        const QString nom = nomColonne.trimmed().toUpper();
        if (nom.isEmpty())
            continue;
        cv::Value valeur = defaut;
        // Sets the column's value, then passes it by reference to AjoutRealCompoGenre, which trims
        // it. A blank second director therefore leaves no trace in the name and link tables.
        const auto lien = [&](std::unique_ptr<Dao::Recordset> &noms, const char *index,
                              std::unique_ptr<Dao::Recordset> &liens, const QString &v) {
            valeur = cv::Value(v);
            AjoutRealCompoGenre(*noms, QString::fromLatin1(index), *liens, titre, valeur);
        };
        if (nom == QLatin1String("TITRE")) {
            valeur = cv::Value(titre);
        } else if (nom == QLatin1String("REAL") || nom == QLatin1String("REAL2")) {
            // The length tells the columns apart: REAL has 4 letters and takes slot 1, REAL2 takes
            // slot 2.
            lien(RsImportReal, "real", RsImportLstReal, tbReal[nom.size() == 4 ? 1 : 2]);
        } else if (nom == QLatin1String("GENRE") || nom == QLatin1String("GENRE2")) {
            lien(RsImportGenre, "genre", RsImportLstGenre, tbGenre[nom.size() == 5 ? 1 : 2]);
        } else if (nom == QLatin1String("COMPOSITEUR") || nom == QLatin1String("COMPO2")) {
            // COMPOSITEUR and COMPO2 do not share a stem, so the name itself is compared instead
            // of its length.
            lien(RsImportComposit, "composit", RsImportLstCompo, tbCompo[nom == QLatin1String("COMPO2") ? 2 : 1]);
        } else if (nom == QLatin1String("PAYS") || nom == QLatin1String("PAYS2") || nom == QLatin1String("PAYS3")) {
            // PAYS takes slot 1; for the others the last digit is the slot, so PAYS3 reads
            // tbPays[3].
            lien(RsImportPays, "abv", RsImportLstPays, tbPays[nom.size() == 4 ? 1 : size_t(nom.back().digitValue())]);
        } else if (nom == QLatin1String("ANNEE")) {
            valeur = cv::Value(annee);
            AjoutAnnee(annee);
            anneeVue = true;
        } else if (nom.size() == 7 && nom.startsWith(QLatin1String("ACTEUR")) && nom.back() >= QLatin1Char('1')
                   && nom.back() <= QLatin1Char('8')) {
            // The condition admits only the digits 1 to 8, so slot 9, the joined line, can never
            // be counted as an actor.
            lien(RsImportActeur, "acteur", RsImportListAct, tbActeur[size_t(nom.back().digitValue())]);
            nomsVus = true;
        } else if (nom == QLatin1String("AVEC")) {
            valeur = cv::Value(tbActeur[9]);
        } else if (nom == QLatin1String("AFFICHE")) {
            valeur = cv::Value(affiche);
        } else if (nom == QLatin1String("PHOTO1")) {
            valeur = cv::Value(fiche.photo1.trimmed());
        } else if (nom == QLatin1String("PHOTO2")) {
            valeur = cv::Value(fiche.photo2.trimmed());
        } else if (nom == QLatin1String("DUREE")) {
            valeur = cv::Value(fiche.duree.trimmed());
        } else if (nom == QLatin1String("DIVERS")) {
            valeur = cv::Value(fiche.divers.trimmed());
        } else if (nom == QLatin1String("ROMAN")) {
            valeur = cv::Value(fiche.roman.trimmed());
        } else if (nom == QLatin1String("RESUME")) {
            valeur = cv::Value(fiche.resume.trimmed());
        } else if (nom == QLatin1String("TITRE_VO")) {
            valeur = cv::Value(fiche.titreVo.trimmed());
        } else if (nom == QLatin1String("COULNB")) {
            valeur = cv::Value(fiche.noirEtBlanc);
        } else if (nom == QLatin1String("MUET")) {
            // MUET and VU are stored as the texts "1" and "0", unlike COULNB, which receives a
            // boolean.
            valeur = cv::Value(fiche.muet ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (nom == QLatin1String("VU")) {
            valeur = cv::Value(fiche.vu ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (nom == QLatin1String("PG")) {
            valeur = cv::Value(fiche.pg.isEmpty() ? QStringLiteral("0") : fiche.pg);
        } else if (nom == QLatin1String("DIVX") || nom == QLatin1String("PRET") || nom == QLatin1String("K7")
                   || nom == QLatin1String("CDV") || nom == QLatin1String("DVD") || nom == QLatin1String("DVDHD")
                   || nom == QLatin1String("DVDBR")) {
            valeur = cv::Value(QStringLiteral("0"));
        } else if (nom == QLatin1String("NUMK7") || nom == QLatin1String("DTMODIF") || nom == QLatin1String("DTMODIFTXT")
                   || nom == QLatin1String("NOTE") || nom == QLatin1String("YT_IDVIDEO")
                   || nom == QLatin1String("YT_TITLE") || nom == QLatin1String("YT_IMAGE")) {
            // A new film starts with an empty NOTE, which the rating window shows as 0 stars.
            valeur = cv::Value(QString());
        } else if (nom == QLatin1String("DTAJOUT")) {
            // Stored as text; DerniersFilms sorts on its numeric value.
            valeur = cv::Value(QString::number(SecondesLocales(moment)));
        }
        // Every column with a name is written, including those no branch recognises, which get the
        // default of their type.
        rs.setValue(nomColonne, valeur);
    }
    rs.update();
    transaction.valide();

    // Raised only after the commit, so a failed save does not make the lists reload. The year and
    // name flags depend on `movie` having those columns, not on whether the value was new.
    MajListeFilms = true;
    if (anneeVue)
        MajListeAnnees = true;
    if (nomsVus)
        MajListeNoms = true;
    return ResultatAjout::Ajoute;
}

// Fills a form from the current row without writing anything. Poster, photos, duration, the silent
// and seen marks and `pg` are not copied and keep the form's own defaults.
FicheSaisie Duplique(Dao::Recordset &rs)
{
    FicheSaisie f;
    const auto valeur = [&](const char *nom) { return texte(colonne(rs, QString::fromLatin1(nom))).trimmed(); };
    // The suffix sets the copy apart from its source, whose title AjoutFilm would refuse as
    // already present.
    f.titre = Videotheque::ArticleDevant(valeur("titre")) + QStringLiteral(" (2)");
    f.titreVo = valeur("titre_vo");
    // Empty values are skipped, so when only the second column is filled its name moves to the
    // first slot of the copy.
    const auto ajoute = [&](QStringList &liste, const char *premier, const char *second) {
        for (const char *nom : {premier, second})
            if (const QString v = valeur(nom); !v.isEmpty())
                liste << v;
    };
    ajoute(f.realisateurs, "real", "real2");
    ajoute(f.genres, "genre", "genre2");
    ajoute(f.compositeurs, "compositeur", "compo2");
    f.pays[0] = valeur("pays");
    // The third country is taken only when there is a second one, so the copy has no gap between
    // them.
    if (const QString p2 = valeur("pays2"); !p2.isEmpty()) {
        f.pays[1] = p2;
        f.pays[2] = valeur("pays3");
    }
    f.annee = valeur("annee");
    f.roman = valeur("roman");
    f.divers = valeur("divers");
    f.resume = valeur("resume");
    // Gaps close up: a film with only acteur1 and acteur3 gives a list of two, saved as actors 1
    // and 2.
    for (int i = 1; i <= 8; ++i)
        if (const QString a = valeur(QStringLiteral("acteur%1").arg(i).toLatin1().constData()); !a.isEmpty())
            f.acteurs << a;
    const cv::Value coulnb = colonne(rs, QStringLiteral("coulnb"));
    // Null and empty are tested before the conversion; a missing column reads as Null and so gives
    // false.
    f.noirEtBlanc = !coulnb.isNull() && !coulnb.isEmpty() && coulnb.toBool();
    return f;
}

// Opens the base at `chemin` on its own read-only connection, separate from BaseFilms, and returns
// at most `nombre` titles, latest addition first.
QStringList DerniersFilms(const QString &chemin, int nombre)
{
    QStringList titres;
    try {
        auto db = Dao::Database::open(chemin, Dao::OpenMode::ReadOnly);
        // The time of addition is a count of seconds as text: 9 digits before 2001, 10 after,
        // so only its numeric value orders the films.
        auto rs = db->openRecordset(QStringLiteral("SELECT titre FROM movie ORDER BY val(dtajout) DESC, titre"),
                                    Dao::RecordsetType::Snapshot);
        while (!rs->eof() && titres.size() < nombre) {
            titres << texte(rs->value(QStringLiteral("titre")));
            rs->moveNext();
        }
    } catch (const cv::Error &) {
        // An error in mid-read discards the titles already collected: the caller gets a complete
        // answer or an empty list.
        titres.clear();
    }
    return titres;
}

} // namespace Newmov
