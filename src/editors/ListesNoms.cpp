/*
 * Keeps four kinds of names in step across a name table with a film counter, a link table of names
 * and titles, and the name fields of the film rows. A ModeListe row supplies the table and field
 * names, so the same functions serve the four kinds. Lookups go through ligneNom and ligneLien,
 * whose callers test eof() before using the row. RenommeNom, SupprimeNom and EcritNomsFilm open a
 * transaction first and commit last, so an early return or a thrown error leaves the data as it
 * was. EcritNomsFilm settles links and counters against the stored names before it overwrites the
 * film's fields.
 */
#include "ListesNoms.h"

#include "EcrituresOutils.h"
#include "FormatsTexte.h"
#include "Transaction.h"

#include <algorithm>
#include <array>

namespace Videotheque {

using editeurs::Ligne;
using editeurs::Texte;

namespace {

// Gives acteur1 to acteur8 in that order, which makes nbNoms() 8 for mode 1; the other modes have
// two fields.
QStringList champsActeurs()
{
    QStringList c;
    for (int i = 1; i <= 8; ++i)
        c << QStringLiteral("acteur%1").arg(i);
    return c;
}

// The values follow the member order of ModeListe, and the row of mode n sits at index n - 1,
// which ModeDeListe relies on.
const std::array<ModeListe, 4> &Modes()
{
    // Built once, on the first call, so the references handed out stay valid while the program
    // runs.
    static const std::array<ModeListe, 4> modes{{
        {1, QStringLiteral("acteur"), QStringLiteral("acteur"), QStringLiteral("lib_"), QStringLiteral("nbf_"),
         QStringLiteral("listact"), QStringLiteral("acteur"), QStringLiteral("acteur"), champsActeurs(),
         QStringLiteral(", "), QStringLiteral("Acteurs")},
        {2, QStringLiteral("real"), QStringLiteral("real"), QStringLiteral("lib"), QStringLiteral("nbf"),
         QStringLiteral("lstreal"), QStringLiteral("real"), QStringLiteral("réalisateur"),
         {QStringLiteral("real"), QStringLiteral("real2")}, QStringLiteral(" et "), QStringLiteral("Réalisateurs")},
        {3, QStringLiteral("composit"), QStringLiteral("composit"), QStringLiteral("lib"), QStringLiteral("nbf"),
         QStringLiteral("lstcompo"), QStringLiteral("compo"), QStringLiteral("compositeur"),
         {QStringLiteral("compositeur"), QStringLiteral("compo2")}, QStringLiteral(" et "),
         QStringLiteral("Compositeurs")},
        {4, QStringLiteral("genre"), QStringLiteral("genre"), QStringLiteral("lib_"), QStringLiteral("nbf_"),
         QStringLiteral("lstgenre"), QStringLiteral("genre"), QStringLiteral("genre"),
         {QStringLiteral("genre"), QStringLiteral("genre2")}, QStringLiteral(", "), QStringLiteral("Genres")},
    }};
    return modes;
}

// The name's row in the name table, or no current record.
std::unique_ptr<Dao::Recordset> ligneNom(Dao::Database &db, const ModeListe &m, const QString &nom)
{
    return Ligne(db, m.tableNoms, m.libelle, nom.trimmed(),
                 [&](Dao::Recordset &rs) { return MemeNom(Texte(rs, m.libelle), nom); });
}

// The link row (name, title), or no current record.
std::unique_ptr<Dao::Recordset> ligneLien(Dao::Database &db, const ModeListe &m, const QString &nom,
                                          const QString &titre)
{
    // The link table is searched by name alone, and the title is then compared row by row without
    // regard to case, since one name can have many titles.
    return Ligne(db, m.tableLiens, QStringLiteral("nom"), nom.trimmed(), [&](Dao::Recordset &rs) {
        return MemeNom(Texte(rs, QStringLiteral("nom")), nom)
               && Texte(rs, QStringLiteral("titre")).compare(titre.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

long compteur(Dao::Recordset &nom, const ModeListe &m)
{
    const cv::Value v = nom.value(m.compteur);
    if (v.isNull() || v.isEmpty())
        return 0;
    return qMax<qint64>(0, v.toLongLong());
}

// Raises or lowers the name's counter (never below 0); false when the table lacks the name.
bool ajusteCompteur(Dao::Database &db, const ModeListe &m, const QString &nom, long delta)
{
    auto rs = ligneNom(db, m, nom);
    if (rs->eof())
        return false;
    // The floor keeps a counter already at 0 there when delta is -1; a counter of 3 becomes 2.
    const long n = qMax(0L, compteur(*rs, m) + delta);
    rs->edit();
    rs->setValue(m.compteur, qint64(n));
    rs->update();
    return true;
}

void ajouteLien(Dao::Database &db, const ModeListe &m, const QString &nom, const QString &titre)
{
    db.execute(QStringLiteral("INSERT INTO [%1] ([nom], [titre]) VALUES (?, ?)").arg(m.tableLiens),
               {nom.trimmed(), titre}, Dao::FailOnError);
}

// Compares with case, unlike MemeNom, so a corrected spelling of the same name counts as a change
// in EcritNomsFilm.
bool contientExactement(const QStringList &liste, const QString &nom)
{
    for (const QString &n : liste)
        if (n.trimmed() == nom.trimmed())
            return true;
    return false;
}

// The film's names after `ancien` became `nouveau`: the new name in the old one's place, and
// once only when the film already held it (the later copy goes and the names after it move
// up, leaving an empty field at the end).
QStringList remplaceNom(QStringList noms, const QString &ancien, const QString &nouveau)
{
    qsizetype place = -1;
    for (qsizetype i = 0; i < noms.size() && place < 0; ++i)
        if (MemeNom(noms.at(i), ancien))
            place = i;
    if (place < 0)
        return noms;
    // The new name takes the place first, so the search below for a second copy has to skip that
    // index.
    noms[place] = nouveau.trimmed();
    for (qsizetype i = 0; i < noms.size(); ++i) {
        if (i != place && MemeNom(noms.at(i), nouveau)) {
            // The later of the two copies goes, wherever the renamed one stands. Renaming A to C
            // turns (A, B, C) into (C, B, blank), and (C, A, B) into (C, B, blank). The blank
            // added keeps the list at its length, so the last field is cleared when written.
            noms.removeAt(std::max(i, place));
            noms << QString();
            break;
        }
    }
    return noms;
}

// Works on the current record: the caller calls edit() before and update() after. Fields past the
// end of the list are written empty, so no former name lingers there.
void ecritChampsFilm(Dao::Recordset &film, const ModeListe &m, const QStringList &noms)
{
    for (int i = 0; i < m.nbNoms(); ++i)
        film.setValue(m.champs.at(i), i < noms.size() ? noms.at(i).trimmed() : QString());
    // Only actors have the extra field avec. Blank names are dropped first, or they would leave
    // stray separators in the text.
    if (m.mode == 1) {
        QStringList presents;
        for (const QString &n : noms)
            if (!n.trimmed().isEmpty())
                presents << n;
        film.setValue(QStringLiteral("avec"), NomsAffiches(m, presents));
    }
}

} // namespace

const ModeListe &ModeDeListe(qint16 typeListe)
{
    const auto &modes = Modes();
    // Types 1 to 4 map to indexes 0 to 3; 0, 5 or a negative type gives index 0, so at() cannot
    // throw.
    return modes.at(typeListe >= 1 && typeListe <= 4 ? size_t(typeListe - 1) : 0);
}

// Returns the spelling held in the table, which may differ from the one passed in.
QString NomStocke(Dao::Database &db, const ModeListe &m, const QString &nom)
{
    if (nom.trimmed().isEmpty())
        return {};
    auto rs = ligneNom(db, m, nom);
    return rs->eof() ? QString() : rs->value(m.libelle).toString();
}

QString NomSansAccents(Dao::Database &db, const ModeListe &m, const QString &nom)
{
    const QString cherche = SansAccents(nom.trimmed()).toString().toUpper();
    if (cherche.isEmpty())
        return {};
    const QString initiale = cherche.left(1);
    auto rs = db.openRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%1] >= ? ORDER BY [%1]")
                                   .arg(m.libelle, m.tableNoms),
                               Dao::RecordsetType::Snapshot, Dao::Params{initiale});
    // Equality is tested before the stop, and the walk ends at the first label with another
    // initial, so the rest of the table is not read.
    for (; !rs->eof(); rs->moveNext()) {
        const QString stocke = Texte(*rs, m.libelle);
        if (SansAccents(stocke).toString().toUpper() == cherche)
            return rs->value(m.libelle).toString();
        if (!SansAccents(stocke).toString().toUpper().startsWith(initiale))
            break;
    }
    return {};
}

// A missing name and an unused one both give 0; NomStocke tells them apart.
long CompteurNom(Dao::Database &db, const ModeListe &m, const QString &nom)
{
    auto rs = ligneNom(db, m, nom);
    return rs->eof() ? 0 : compteur(*rs, m);
}

QStringList NomsDeListe(Dao::Database &db, const ModeListe &m)
{
    QStringList noms;
    auto rs = db.openRecordset(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY [%1]").arg(m.libelle, m.tableNoms),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        noms << rs->value(m.libelle).toString();
    return noms;
}

QStringList FilmsDuNom(Dao::Database &db, const ModeListe &m, const QString &nom)
{
    QStringList titres;
    auto rs = db.openRecordset(QStringLiteral("SELECT [nom], [titre] FROM [%1] WHERE [nom] = ? ORDER BY [nom], [titre]")
                                   .arg(m.tableLiens),
                               Dao::RecordsetType::Snapshot, Dao::Params{nom.trimmed()});
    for (; !rs->eof(); rs->moveNext())
        if (MemeNom(Texte(*rs, QStringLiteral("nom")), nom))
            titres << rs->value(QStringLiteral("titre")).toString();
    return titres;
}

// The name is stored as given, without trimming and without a test for a name already there, so
// both are up to the caller.
void AjouteNom(Dao::Database &db, const ModeListe &m, const QString &nom)
{
    db.execute(QStringLiteral("INSERT INTO [%1] ([%2], [%3]) VALUES (?, 0)").arg(m.tableNoms, m.libelle, m.compteur),
               {nom}, Dao::FailOnError);
}

long RenommeNom(Dao::Database &db, const ModeListe &m, const QString &ancien, const QString &nouveau,
                const std::function<void()> &progression)
{
    Dao::Transaction t(db);
    auto ligneAncien = ligneNom(db, m, ancien);
    if (ligneAncien->eof())
        return -1;
    const long n = compteur(*ligneAncien, m);
    // A new spelling that MemeNom takes for the same name is a plain rename, not a merge;
    // otherwise the row would be found as its own target and merged into itself.
    const bool fusion = !MemeNom(ancien, nouveau) && !NomStocke(db, m, nouveau).isEmpty();
    // In a plain rename the row keeps its counter and only the label changes. In a merge the row
    // stays until the links have moved.
    if (!fusion) {
        ligneAncien->edit();
        ligneAncien->setValue(m.libelle, nouveau.trimmed());
        ligneAncien->update();
    }
    long deplaces = 0;
    if (n > 0) {
        long doublons = 0;
        // The old name's link rows, found first and changed by bookmark, so that the changes
        // do not move the walk.
        auto liens = db.openRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [nom] = ?").arg(m.tableLiens),
                                      Dao::RecordsetType::Dynaset, Dao::Params{ancien.trimmed()});
        std::vector<std::pair<Dao::Bookmark, QString>> rangs;
        for (; !liens->eof(); liens->moveNext())
            if (MemeNom(Texte(*liens, QStringLiteral("nom")), ancien))
                rangs.emplace_back(liens->bookmark(), liens->value(QStringLiteral("titre")).toString());
        for (const auto &[signet, titre] : rangs) {
            liens->setBookmark(signet);
            // In a merge the film may already be linked to the new name. The old link is then
            // deleted rather than renamed, which would give two rows for one name and title.
            if (fusion && !ligneLien(db, m, nouveau, titre)->eof()) {
                liens->deleteRecord();
                ++doublons;
            } else {
                liens->edit();
                liens->setValue(QStringLiteral("nom"), nouveau.trimmed());
                liens->update();
            }
            auto film = editeurs::LigneFilm(db, titre);
            if (!film->eof()) {
                QStringList noms;
                for (const QString &c : m.champs)
                    noms << Texte(*film, c);
                bool porte = false;
                for (const QString &nom : noms)
                    porte = porte || MemeNom(nom, ancien);
                // A film whose fields do not hold the old name is left unwritten, though its link
                // has moved.
                if (porte) {
                    film->edit();
                    ecritChampsFilm(*film, m, remplaceNom(noms, ancien, nouveau));
                    film->update();
                }
            }
            // Counts link rows handled, including deleted duplicates and titles for which no film
            // row was found.
            ++deplaces;
            if (progression)
                progression();
        }
        if (fusion) {
            // Films that held both names are already in the new name's counter. With 5 films under
            // the old name and 2 of them duplicates, the new counter rises by 3.
            ajusteCompteur(db, m, nouveau, n - doublons);
            ligneAncien = ligneNom(db, m, ancien);
            if (!ligneAncien->eof())
                ligneAncien->deleteRecord();
        }
    }
    t.commit();
    return deplaces;
}

Suppression SupprimeNom(Dao::Database &db, const ModeListe &m, const QString &nom, long *nbFilms)
{
    Dao::Transaction t(db);
    auto rs = ligneNom(db, m, nom);
    if (rs->eof())
        return Suppression::Introuvable;
    const long n = compteur(*rs, m);
    // Filled as soon as the name is found, so it receives 0 when the name is deleted; it is left
    // untouched when the name is missing.
    if (nbFilms)
        *nbFilms = n;
    if (n > 0)
        return Suppression::Reference;
    rs->deleteRecord();
    t.commit();
    return Suppression::Supprime;
}

QStringList NomsStockesFilm(Dao::Database &db, const ModeListe &m, const QString &titre)
{
    QStringList noms;
    auto film = editeurs::LigneFilm(db, titre);
    // A missing film gives an empty list, whereas a film without names gives one empty text per
    // field.
    if (film->eof())
        return noms;
    for (const QString &c : m.champs)
        noms << Texte(*film, c);
    return noms;
}

// Blank entries are kept and joined like the others, so a caller that wants none removes them
// beforehand.
QString NomsAffiches(const ModeListe &m, const QStringList &noms)
{
    QStringList affiches;
    for (const QString &n : noms)
        affiches << InversePrenomNom(n.trimmed()).toString();
    return affiches.join(m.separateur);
}

NomsEcrits EcritNomsFilm(Dao::Database &db, const ModeListe &m, const QString &titre, const QStringList &liste,
                         const QString &nomsInitiaux)
{
    NomsEcrits r;
    Dao::Transaction t(db);
    auto film = editeurs::FilmAEcrire(db, titre);
    r.trouve = true;
    // The stored names are read before the fields are overwritten, because both loops below
    // compare against them.
    QStringList stockes;
    for (const QString &c : m.champs)
        stockes << Texte(*film, c);
    QStringList noms;
    for (const QString &n : liste)
        noms << n.trimmed();

    // Every stored name is looked at, a blank field before it or not.
    QStringList vus;
    // Removals run before additions. When only the letter case of a name changes, its link is
    // deleted here and created again below, and the counter goes down and up by one. In the
    // reverse order the addition would find the old link, and the removal would then delete it.
    for (const QString &s : stockes) {
        // The list vus makes a name stored in two fields of the film lower its counter once,
        // matching its single link.
        if (s.isEmpty() || contientExactement(noms, s) || contientExactement(vus, s))
            continue;
        vus << s;
        if (ajusteCompteur(db, m, s, -1)) {
            auto lien = ligneLien(db, m, s, titre);
            if (!lien->eof())
                lien->deleteRecord();
        }
    }
    QStringList ajoutes;
    for (const QString &n : noms) {
        // A name the film already held in the same spelling keeps its link and its count.
        if (n.isEmpty() || contientExactement(stockes, n))
            continue;
        bool deja = false;
        for (const QString &a : ajoutes)
            deja = deja || MemeNom(a, n);
        if (deja)
            continue; // one link and one count per film, whatever the letters
        ajoutes << n;
        if (ligneLien(db, m, n, titre)->eof())
            ajouteLien(db, m, n, titre);
        ajusteCompteur(db, m, n, +1);
    }

    film->edit();
    ecritChampsFilm(*film, m, noms);
    r.affichage = NomsAffiches(m, noms);
    // The names are joined without a separator, so nomsInitiaux must be built the same way.
    // Reordering names changes the text, but moving a blank does not: (A, blank, B) and (A, B,
    // blank) both give AB and no stamp. The fields are written in either case.
    if (noms.join(QString()) != nomsInitiaux) {
        editeurs::Marque(*film, m.marque);
        r.marque = true;
    }
    film->update();
    t.commit();
    return r;
}

} // namespace Videotheque
