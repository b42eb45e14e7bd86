/*
 * Deletes a film, or one part of its record, in two layers. The functions ending in Base do the
 * database work: each deleting one opens a transaction, writes with bound values and commits last,
 * so an early return or an exception skips the commit. The window functions below them take the
 * title from TitreEnCours, call their Base counterpart on BaseFilms, report a cv::Error in a
 * message box, then reposition RsFilms and redraw what changed. Picture files are removed only
 * after the base has been written, because ImagesSansFilm asks the base whether any film still
 * names them.
 */
#include "Suppressions.h"

#include "Fiche.h"
#include "FicheEtat.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "Historique.h"
#include "MarqueModif.h"
#include "Noms.h"
#include "Series.h"
#include "Videotheque.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Form.h"
#include "Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>

namespace Videotheque::suppressions {

namespace {

// ImagesApresSuppression writes this name into a poster field left empty, so it must stay one of
// the names estImageBibliotheque recognises; otherwise the shared picture could be offered for
// deletion.
const QString PasDAffiche = QStringLiteral("movet.bmp");
const QString TitreBaseLectureSeule = QStringLiteral("Cinaria Velta - Informations Base de données");

// A name table, the column of its names, its counter and the film's link table.
struct Noms
{
    const char *table;
    const char *libelle;
    const char *compteur;
    const char *liens; // null: no link table
    // Columns of movie, spelled in lower case because ligneFilm lowercases its keys and the hash
    // lookup is case-sensitive. A misspelled column raises no error: the lookup gives an empty
    // text, which ajouteNom skips.
    std::initializer_list<const char *> champs;
};

// These names are pasted into the SQL text, since identifiers cannot be bound as parameters; keep
// them constants. A new kind of name needs only a new entry here for baisseCompteurs to handle it.
const Noms TablesNoms[] = {
    {"real", "lib", "nbf", "lstreal", {"real", "real2"}},
    {"composit", "lib", "nbf", "lstcompo", {"compositeur", "compo2"}},
    {"genre", "lib_", "nbf_", "lstgenre", {"genre", "genre2"}},
    {"acteur", "lib_", "nbf_", "listact",
     {"acteur1", "acteur2", "acteur3", "acteur4", "acteur5", "acteur6", "acteur7", "acteur8"}},
    {"pays", "abv_", "nbf_", "lstpays", {"pays", "pays2", "pays3"}},
    {"annee", "lib_", "nbf_", nullptr, {"annee"}},
};

QString q(const char *s)
{
    return QString::fromLatin1(s);
}

// The film's row (its names, pictures) as texts by column, or nothing.
std::optional<QHash<QString, QString>> ligneFilm(Dao::Database &db, const QString &titre)
{
    // The comparison is made with the title as given, so callers trim it first.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot,
                               {titre});
    if (rs->eof())
        return std::nullopt;
    // Keys are lowercased and values trimmed, so callers can look up columns by lower-case name
    // and compare the texts directly.
    QHash<QString, QString> r;
    for (int i = 0; i < rs->fieldCount(); ++i)
        r.insert(rs->field(i).name().toLower(), Basic::Trim(rs->field(i).value().toString()));
    return r;
}

// Each name once, as the name lists match names (letter case aside, accents kept).
void ajouteNom(QStringList &noms, QSet<QString> &vus, const QString &nom)
{
    // The first spelling met is the one kept: with "Drame" in genre and " drame" in genre2, noms
    // receives "Drame" alone and the counter goes down once.
    const QString n = Basic::Trim(nom);
    if (n.isEmpty() || vus.contains(CleNom(n)))
        return;
    vus.insert(CleNom(n));
    noms << n;
}

// Collects a film's names from both its own fields and the link table, then lowers each counter
// once, even for a name present in both places. It opens no transaction itself and relies on the
// caller's. Calling it twice for a film would lower the field names' counters twice.
void baisseCompteurs(Dao::Database &db, const QString &titre, const QHash<QString, QString> &film)
{
    for (const Noms &t : TablesNoms) {
        QStringList noms;
        QSet<QString> vus;
        for (const char *champ : t.champs)
            ajouteNom(noms, vus, film.value(q(champ)));
        if (t.liens) {
            // The link rows must be read before the DELETE at the end of this loop turn, which
            // removes them.
            auto rs = db.openRecordset(QStringLiteral("SELECT nom FROM [%1] WHERE titre = ?").arg(q(t.liens)),
                                       Dao::RecordsetType::Snapshot, {titre});
            for (; !rs->eof(); rs->moveNext())
                ajouteNom(noms, vus, rs->field(0).value().toString());
        }
        for (const QString &nom : noms) {
            // The column's rule finds the spellings that differ by accents too: only the rows
            // of this very name (letter case aside) lose the film.
            auto lignes = db.openRecordset(QStringLiteral("SELECT rowid AS ligne, [%2] FROM [%1] WHERE [%2] = ?")
                                               .arg(q(t.table), q(t.libelle)),
                                           Dao::RecordsetType::Snapshot, {nom});
            for (; !lignes->eof(); lignes->moveNext()) {
                if (!MemeNom(lignes->field(1).value().toString(), nom))
                    continue;
                // The row is addressed by rowid, because a WHERE on the name would also hit the
                // accent variants just skipped. The guard keeps a counter at 0 from becoming -1. A
                // name whose counter falls from 1 to 0 keeps its row.
                db.execute(QStringLiteral("UPDATE [%1] SET [%2] = [%2] - 1 WHERE rowid = ? AND [%2] > 0")
                               .arg(q(t.table), q(t.compteur)),
                           {lignes->field(0).value()}, Dao::FailOnError);
            }
        }
        // The year has no link table, so its entry ends with the counter.
        if (t.liens)
            db.execute(QStringLiteral("DELETE * FROM [%1] WHERE titre = ?").arg(q(t.liens)), {titre},
                       Dao::FailOnError);
    }
}

void marque(Dao::Database &db, const QString &titre, const QString &texte)
{
    // An empty text means no stamp: both the modification date and its label stay as they were.
    if (texte.isEmpty())
        return;
    // Runs inside the caller's transaction, so the stamp and the deletion it describes are kept or
    // lost together.
    db.execute(QStringLiteral("UPDATE movie SET dtmodif = ?, dtmodiftxt = ? WHERE titre = ?"),
               {TexteHorodatage(QDateTime::currentDateTime()), texte, titre}, Dao::FailOnError);
}

// The codes of a kind and the film's flag column.
struct GenreSupports
{
    // Values of k7.id, kept as texts because they are compared with the trimmed text of the
    // column.
    QStringList ids;
    // Column of movie to set to "0"; empty when no flag is to be written.
    QString drapeau;
};

GenreSupports genreDe(Supports mode)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added kind. Dvd, for example, gives the code "5" and the flag dvd.
    switch (mode) {
    case Supports::K7:
        return {{QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("k7")};
    case Supports::BluRay:
        return {{QStringLiteral("7")}, QStringLiteral("dvdbr")};
    case Supports::DvdHD:
        return {{QStringLiteral("6")}, QStringLiteral("dvdhd")};
    case Supports::Dvd:
        return {{QStringLiteral("5")}, QStringLiteral("dvd")};
    case Supports::Cdv:
        return {{QStringLiteral("3"), QStringLiteral("4")}, QStringLiteral("cdv")};
    // Leaves the switch to reach the return below, which lists all seven codes with an empty flag.
    case Supports::FilmEntier:
        break;
    }
    return {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
             QStringLiteral("6"), QStringLiteral("7")},
            {}};
}

// The codes that share one numbering with `id` and order their films on a support.
QStringList idsDuSupport(const QString &id)
{
    // Both tape codes are closed up together because their films follow one another on the same
    // tape. If a tape holds code 1 at place 1 and code 2 at place 2, removing the first must bring
    // the second to place 1.
    if (id == QLatin1String("1") || id == QLatin1String("2"))
        return {QStringLiteral("1"), QStringLiteral("2")};
    // Disc codes are each ordered on their own, even when a code 6 or 7 row takes its number from
    // numdvd.
    if (id == QLatin1String("5") || id == QLatin1String("6") || id == QLatin1String("7"))
        return {id};
    return {}; // video CDs carry no order
}

// The support a row stands on: its number column in the series the row itself uses (a DVD HD
// or Blu-Ray disc numbered with the DVDs has its number in `numdvd`) and that number.
std::pair<QString, qint64> numeroDeLigne(Dao::Recordset &rs, const QString &id)
{
    // An empty or unreadable number converts to 0, which the code below and the caller both treat
    // as no number.
    const auto nombre = [&](const char *col) { return rs.value(q(col)).toLongLong(); };
    if (id == QLatin1String("1") || id == QLatin1String("2"))
        return {QStringLiteral("num"), nombre("num")};
    if (id == QLatin1String("5"))
        return {QStringLiteral("numdvd"), nombre("numdvd")};
    const char *propre = id == QLatin1String("7") ? "numdvdbr" : "numdvdhd";
    if (id == QLatin1String("6") || id == QLatin1String("7")) {
        // The disc's own column wins when it is filled. A code 7 row with numdvdbr 0 and numdvd 42
        // gives numdvd and 42; with numdvdbr 8 it gives numdvdbr and 8, whatever numdvd holds.
        if (nombre(propre) != 0)
            return {q(propre), nombre(propre)};
        return {QStringLiteral("numdvd"), nombre("numdvd")};
    }
    // Codes 3, 4 and unknown ones give an empty column name, which tells supprimeSupports there is
    // nothing to close up.
    return {{}, 0};
}

// The films left on one support take the places 1, 2 ... in their former order; rows of other
// kinds that share the number column are not touched.
void resserre(Dao::Database &db, const QStringList &ids, const QString &colonne, qint64 numero)
{
    QStringList marques;
    // The parameters must follow the order of the question marks in filtre: the number first, then
    // the codes. For tape 12 the filter reads "[num] = ? AND id IN (?,?)" with the values 12, "1",
    // "2".
    Dao::Params p{numero};
    for (const QString &id : ids) {
        marques << QStringLiteral("?");
        p.push_back(id);
    }
    const QString filtre = QStringLiteral("[%1] = ? AND id IN (%2)").arg(colonne, marques.join(QLatin1Char(',')));
    // Rows without a place are left out and stay without one. The title settles the order of rows
    // that share a place, so the result does not depend on how the base returns them.
    auto rs = db.openRecordset(
        QStringLiteral("SELECT titre, id FROM k7 WHERE %1 AND ordre IS NOT NULL ORDER BY ordre, titre").arg(filtre),
        Dao::RecordsetType::Snapshot, p);
    // The rows are copied and the recordset released before the updates, so that the table is not
    // rewritten while it is being read.
    std::vector<std::pair<QString, QString>> places;
    for (; !rs->eof(); rs->moveNext())
        places.emplace_back(rs->value(QStringLiteral("titre")).toString(), rs->value(QStringLiteral("id")).toString());
    rs.reset();
    int ordre = 0;
    // If the film at place 2 of 4 has gone, the places 1, 3, 4 become 1, 2, 3. The number in the
    // WHERE clause confines the change to this support when the same film also stands on another
    // one.
    for (const auto &[titre, id] : places)
        db.execute(QStringLiteral("UPDATE k7 SET ordre = ? WHERE titre = ? AND id = ? AND [%1] = ?").arg(colonne),
                   {++ordre, titre, id, numero}, Dao::FailOnError);
}

// Works in three steps whose order matters: note which supports the film stands on, delete its
// rows, then close up those supports. It opens no transaction, so that SupprimeFilmBase can
// include it in its own.
long supprimeSupports(Dao::Database &db, const QString &titre, Supports mode)
{
    const GenreSupports g = genreDe(mode);
    struct Support
    {
        QString id, colonne;
        qint64 numero;
    };
    // Filled before the DELETE, since the numbers disappear with the rows. A film with codes 1 and
    // 2 on one tape enters that tape twice; the second pass of resserre then just writes the same
    // places again.
    std::vector<Support> quittes;
    long supprimes = 0;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM k7 WHERE titre = ?"), Dao::RecordsetType::Snapshot,
                                   {titre});
        for (; !rs->eof(); rs->moveNext()) {
            const QString id = Basic::Trim(rs->value(QStringLiteral("id")).toString());
            if (!g.ids.contains(id))
                continue;
            const auto [colonne, numero] = numeroDeLigne(*rs, id);
            // Rows with no number stand on no identifiable support; they are deleted like the
            // others but cause no renumbering.
            if (!colonne.isEmpty() && numero != 0)
                quittes.push_back({id, colonne, numero});
        }
    }
    QStringList marques;
    // The title comes first because its question mark precedes those of the IN list.
    Dao::Params p{titre};
    for (const QString &id : g.ids) {
        marques << QStringLiteral("?");
        p.push_back(id);
    }
    supprimes = db.execute(QStringLiteral("DELETE * FROM k7 WHERE titre = ? AND id IN (%1)").arg(marques.join(QLatin1Char(','))),
                           p, Dao::FailOnError);
    // Done after the DELETE, otherwise the film's own rows would still take a place in the new
    // numbering.
    for (const Support &s : quittes) {
        const QStringList ids = idsDuSupport(s.id);
        if (!ids.isEmpty())
            resserre(db, ids, s.colonne, s.numero);
    }
    if (!g.drapeau.isEmpty())
        db.execute(QStringLiteral("UPDATE movie SET [%1] = '0', numk7 = '' WHERE titre = ?").arg(g.drapeau), {titre},
                   Dao::FailOnError);
    return supprimes;
}

bool estImageBibliotheque(const QString &nom)
{
    // The test ignores letter case and surrounding spaces, so "movet.bmp" and " MOVET.BMP" both
    // count.
    const QString n = nom.trimmed().toUpper();
    return n == QLatin1String("MOVET.BMP") || n == QLatin1String("MOVET1.BMP");
}

// Every film moved past the rows the base changed, so the window's recordset reads them again.
void relitFilm()
{
    if (!RsFilms || TitreEnCours.isEmpty())
        return;
    // A DAO seek works on the current index, so the title index has to be selected first.
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Basic::Trim(TitreEnCours)});
}

void informe(const QString &texte, const QString &titre, Forms::Form *fenetre)
{
    Dialogues::MsgBox(texte, Dialogues::vbInformation, titre, fenetre);
}

// An error of the base during a deletion: told, the base unchanged.
void erreurBase(const cv::Error &e, const QString &titre, Forms::Form *fenetre)
{
    Dialogues::MsgBox(QStringLiteral("La suppression n'a pas été faite, la base est restée telle quelle.\n%1 (erreur %2)")
                          .arg(e.description())
                          .arg(e.number()),
                      Dialogues::vbExclamation, titre, fenetre);
}

QString titreCourant()
{
    // The trimmed form matters because the base is searched by exact title and ImagesSansFilm and
    // the others receive values trimmed the same way.
    return Basic::Trim(TitreEnCours);
}

} // namespace

// --- Writes on the base ----------------------------------------------------------------------

std::optional<ImagesFilm> SupprimeFilmBase(Dao::Database &db, const QString &titre)
{
    const QString t = Basic::Trim(titre);
    Dao::Transaction transaction(db);
    // The row is read before anything is deleted: its names feed baisseCompteurs and its pictures
    // make up the return value, both needed when the row no longer exists.
    const auto film = ligneFilm(db, t);
    if (!film)
        return std::nullopt;
    baisseCompteurs(db, t, *film);
    supprimeSupports(db, t, Supports::FilmEntier);
    db.execute(QStringLiteral("DELETE * FROM divx WHERE d_titre = ?"), {t}, Dao::FailOnError);
    // The title is bound twice because the film can stand on either side of a link.
    db.execute(QStringLiteral("DELETE * FROM filmslies WHERE titre = ? OR titrelies = ?"), {t, t}, Dao::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM histopret WHERE h_titre = ?"), {t}, Dao::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM movie WHERE titre = ?"), {t}, Dao::FailOnError);
    transaction.commit();
    return ImagesFilm{film->value(QStringLiteral("affiche")), film->value(QStringLiteral("photo1")),
                      film->value(QStringLiteral("photo2"))};
}

long SupprimeSupportsBase(Dao::Database &db, const QString &titre, Supports mode, const QString &texte)
{
    const QString t = Basic::Trim(titre);
    Dao::Transaction transaction(db);
    const long n = supprimeSupports(db, t, mode);
    // Stamped even when no support row matched, provided a text was given.
    marque(db, t, texte);
    transaction.commit();
    return n;
}

long SupprimeDivxBase(Dao::Database &db, const QString &titre, const QString &texte)
{
    const QString t = Basic::Trim(titre);
    Dao::Transaction transaction(db);
    const long n = db.execute(QStringLiteral("DELETE * FROM divx WHERE d_titre = ?"), {t}, Dao::FailOnError);
    // The flag is reset whether or not a divx row existed, which also brings a stale flag back in
    // line.
    db.execute(QStringLiteral("UPDATE movie SET divx = '0' WHERE titre = ?"), {t}, Dao::FailOnError);
    marque(db, t, texte);
    transaction.commit();
    return n;
}

long SupprimeFilmsLiesBase(Dao::Database &db, const QString &titre, const QString &texte)
{
    const QString t = Basic::Trim(titre);
    Dao::Transaction transaction(db);
    const long n = db.execute(QStringLiteral("DELETE * FROM filmslies WHERE titre = ? OR titrelies = ?"), {t, t},
                              Dao::FailOnError);
    marque(db, t, texte);
    transaction.commit();
    return n;
}

namespace {

bool metAJourFilm(Dao::Database &db, const QString &titre, const QString &affectations, Dao::Params valeurs,
                  const QString &texte)
{
    const QString t = Basic::Trim(titre);
    Dao::Transaction transaction(db);
    // The title goes last, after the values for the assignments, to match the final question mark.
    // SupprimeImageBase passes three names, so the title becomes the fourth value.
    valeurs.push_back(t);
    const long n = db.execute(QStringLiteral("UPDATE movie SET %1 WHERE titre = ?").arg(affectations), valeurs,
                              Dao::FailOnError);
    // No row carries this title: the function leaves without stamping or committing.
    if (n == 0)
        return false;
    marque(db, t, texte);
    transaction.commit();
    return true;
}

} // namespace

bool SupprimeVideoBase(Dao::Database &db, const QString &titre)
{
    return metAJourFilm(db, titre,
                        QStringLiteral("rep_ima = '', titre_cd = '', rep_dvd = '', titraf = '', yt_idvideo = '', "
                                       "yt_title = '', yt_image = ''"),
                        {}, QStringLiteral("Bandes-Annonces (Suppression)"));
}

bool SupprimeMusiqueBase(Dao::Database &db, const QString &titre)
{
    // Text columns are emptied and numeric ones set to 0; no file on disk is touched.
    return metAJourFilm(db, titre,
                        QStringLiteral("audio_titre = '', audio_piste = 0, audio_chksum = 0, audio_compl = 0, "
                                       "wavefic = '', wavefic2 = '', wavefic3 = '', wavefic4 = '', wavefic5 = '', "
                                       "ext_mus = ''"),
                        {}, QStringLiteral("Musique (Suppression)"));
}

bool SupprimeNoteBase(Dao::Database &db, const QString &titre)
{
    return metAJourFilm(db, titre, QStringLiteral("note = ''"), {}, QStringLiteral("Notation (Suppression)"));
}

std::array<QString, 3> ImagesApresSuppression(std::array<QString, 3> images, int laquelle)
{
    // Any other place leaves the names unchanged, and also keeps the index below within the array.
    if (laquelle < 1 || laquelle > 3)
        return images;
    // With {"a", "b", "c"} and place 1, clearing gives {"", "b", "c"} and the pass gives {"b",
    // "c", ""}. With {"a", "", ""} nothing can move up, so the poster becomes movet.bmp.
    images[size_t(laquelle - 1)].clear();
    // One pass: an empty place takes the names after it up by one.
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i].isEmpty())
            continue;
        // The bound j + 1 keeps the read inside the array; for the last place the loop does not
        // run and only the clear below applies.
        for (size_t j = i; j + 1 < images.size(); ++j)
            images[j] = images[j + 1];
        images.back().clear();
    }
    if (images[0].isEmpty())
        images[0] = PasDAffiche;
    return images;
}

std::optional<QString> SupprimeImageBase(Dao::Database &db, const QString &titre, int laquelle)
{
    // Indexed by laquelle - 1, so the order must match the poster and photo numbering of the
    // callers.
    static const char *const mots[] = {"Affiche", "Photo n°1", "Photo n°2"};
    const QString t = Basic::Trim(titre);
    const auto film = ligneFilm(db, t);
    if (!film || laquelle < 1 || laquelle > 3)
        return std::nullopt;
    // The names come from the row itself: a picture whose file is missing keeps its name.
    const std::array<QString, 3> avant{film->value(QStringLiteral("affiche")), film->value(QStringLiteral("photo1")),
                                       film->value(QStringLiteral("photo2"))};
    const auto apres = ImagesApresSuppression(avant, laquelle);
    if (!metAJourFilm(db, t, QStringLiteral("affiche = ?, photo1 = ?, photo2 = ?"), {apres[0], apres[1], apres[2]},
                      QString::fromUtf8(mots[laquelle - 1]) + QStringLiteral(" (Suppression)")))
        return std::nullopt;
    // The name is the one held before the change and may be empty; that differs from nullopt,
    // which means nothing was written.
    return avant[size_t(laquelle - 1)];
}

QStringList ImagesSansFilm(Dao::Database &db, const QString &dossier, const QStringList &noms)
{
    QStringList r;
    const QDir rep(dossier);
    // Canonical, so that a folder reached through a link still compares equal to the parent of its
    // files. It is empty when the folder does not exist, and then no file qualifies.
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    if (racine.isEmpty())
        return r;
    for (const QString &brut : noms) {
        const QString nom = brut.trimmed();
        // Anything that could lead out of the folder is passed over, as are the library pictures
        // that many films can share.
        if (nom.isEmpty() || estImageBibliotheque(nom) || nom.contains(QLatin1Char('/'))
            || nom.contains(QLatin1Char('\\')) || nom == QLatin1String(".") || nom == QLatin1String(".."))
            continue;
        const QFileInfo f(rep.filePath(nom));
        if (!f.isFile() || f.isSymLink() || QFileInfo(f.canonicalFilePath()).absolutePath() != racine)
            continue;
        // Call this after the film's row has been deleted or updated; before that, the film itself
        // would count as a user of the picture and the file would be held back.
        auto rs = db.openRecordset(QStringLiteral("SELECT titre FROM movie WHERE affiche = ? OR photo1 = ? OR photo2 = ?"),
                                   Dao::RecordsetType::Snapshot, {nom, nom, nom});
        if (!rs->eof())
            continue;
        // The same name in two picture fields gives one path, so a caller does not try to remove
        // the file twice.
        if (!r.contains(f.absoluteFilePath()))
            r << f.absoluteFilePath();
    }
    return r;
}

// --- What the window runs ------------------------------------------------------------------

bool RefuseLectureSeule(const QString &quoi, int sauts)
{
    // A base that is not open is refused like a read-only one.
    if (BaseFilms && BaseEnEcriture)
        return false;
    Dialogues::MsgBox(quoi + QStringLiteral("\r\n").repeated(sauts) + QStringLiteral("La base de données '") + NomBase
                          + QStringLiteral("' est en lecture seule.\r\n"),
                      Dialogues::vbInformation, TitreBaseLectureSeule);
    return true;
}

bool SupprimeFilm(Forms::Form *fenetre)
{
    const QString t = titreCourant();
    if (!BaseFilms || !RsFilms)
        return false;
    const auto film = ligneFilm(*BaseFilms, t);
    if (!film)
        return false;

    // The film before it in title order is shown afterwards.
    QString precedent;
    // Stays 0 when the seek finds no row; otherwise it is the bookmark that ListeSansFilm receives
    // along with the previous title.
    qint64 ligne = 0;
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {t});
    if (!RsFilms->noMatch()) {
        ligne = RsFilms->bookmark();
        // The bookmark had to be taken before this move. For the first film in title order the
        // move reaches bof and precedent stays empty.
        RsFilms->movePrevious();
        if (!RsFilms->bof())
            precedent = Basic::Trim(RsFilms->value(QStringLiteral("titre")).toString());
    }

    // Asked before the deletion but acted on after it. The second button is the default, so
    // confirming without choosing keeps the files. When the poster is the no-poster picture, no
    // question is asked and no file is removed.
    bool images = false;
    if (film->value(QStringLiteral("affiche")).toUpper() != QLatin1String("MOVET.BMP"))
        images = Dialogues::QuestionSuppression(QStringLiteral("Voulez-vous aussi supprimer les affiches et photos correspondantes au film ?"),
                                   Dialogues::vbYesNo | Dialogues::vbQuestion | Dialogues::vbDefaultButton2,
                                   QStringLiteral("Suppression d'un film"), fenetre)
                 == Dialogues::vbYes;

    std::optional<ImagesFilm> supprime;
    // The counters lose the film's share instead of counting the collection again.
    Form2::AvantChangement({t});
    try {
        supprime = SupprimeFilmBase(*BaseFilms, t);
    } catch (const cv::Error &e) {
        erreurBase(e, QStringLiteral("Suppression d'un film"), fenetre);
        // The search for the previous film moved RsFilms, so after a failure it must be brought
        // back to the film still shown.
        relitFilm();
        return false;
    }
    if (!supprime)
        return false;
    Form2::ApresChangement();
    if (Form2 *f = Form2::Instance())
        f->ListeSansFilm(ligne, precedent);
    if (images) {
        // The names come from the deleted row, and a picture that another film still uses is
        // dropped from the list.
        for (const QString &chemin :
             ImagesSansFilm(*BaseFilms, RepImages, {supprime->affiche, supprime->photo1, supprime->photo2}))
            QFile::remove(chemin);
    }
    MajListeFilms = true;
    MajListeNoms = true;
    MajListeAnnees = true;
    RetireHistorique();
    if (fenetre && fenetre->hasControl("FilmLies")) {
        fenetre->control("FilmLies")->setVisible(false);
        if (fenetre->hasControl("LFilmLies"))
            fenetre->control("LFilmLies")->setVisible(false);
        if (fenetre->hasControl("FilmVide"))
            fenetre->control("FilmVide")->setVisible(true);
    }
    // Changed only once the deletion has succeeded; the failure paths above leave the current
    // title alone.
    TitreEnCours = precedent;
    RelireSelection = true;
    if (Form2 *f = Form2::Instance())
        f->Activate();
    return true;
}

void Supprimek7(Supports mode, Forms::Form *fenetre, const QString &texte)
{
    long n = 0;
    try {
        // BaseFilms must be open at this point, as in the functions below; callers can check with
        // RefuseLectureSeule.
        n = SupprimeSupportsBase(*BaseFilms, titreCourant(), mode, texte);
    } catch (const cv::Error &e) {
        erreurBase(e, QStringLiteral("Suppression du support"), fenetre);
        return;
    }
    relitFilm();
    SupportsModifies = true;
    // Removing every support at once gives no message and no redraw, though an error of the base
    // is still reported.
    if (mode == Supports::FilmEntier)
        return;
    informe(n > 0 ? QStringLiteral("Suppression du support effectuée")
                  : QStringLiteral("Le film n'avait pas ce support : rien n'a été supprimé."),
            QStringLiteral("Suppression du support"), fenetre);
    if (fenetre)
        Fiche::AfficheK7(*fenetre);
}

void SupprimeDivX(bool silencieux, Forms::Form *fenetre, const QString &texte)
{
    long n = 0;
    try {
        n = SupprimeDivxBase(*BaseFilms, titreCourant(), texte);
    } catch (const cv::Error &e) {
        // Shown even when silencieux is set; that flag only suppresses the success message and the
        // redraw.
        erreurBase(e, QStringLiteral("Suppression DivX"), fenetre);
        return;
    }
    relitFilm();
    if (silencieux)
        return;
    informe(n > 0 ? QStringLiteral("Suppression du support effectuée")
                  : QStringLiteral("Le film n'avait pas de fichier vidéo : rien n'a été supprimé."),
            QStringLiteral("Suppression DivX"), fenetre);
    if (fenetre)
        Fiche::AfficheK7(*fenetre);
}

void SupprimeFilmsLies(Forms::Form *fenetre, const QString &texte)
{
    long n = 0;
    try {
        n = SupprimeFilmsLiesBase(*BaseFilms, titreCourant(), texte);
    } catch (const cv::Error &e) {
        erreurBase(e, QStringLiteral(" Suppression des films liés"), fenetre);
        return;
    }
    relitFilm();
    if (fenetre) {
        // The cast gives null for any other kind of form, which then skips the counters but still
        // has its link controls hidden.
        if (Form2 *f = qobject_cast<Form2 *>(fenetre))
            f->AfficheCompteurs();
        for (const char *nom : {"FilmLies", "LFilmLies"})
            if (fenetre->hasControl(nom))
                fenetre->control(nom)->setVisible(false);
        if (fenetre->hasControl("FilmVide"))
            fenetre->control("FilmVide")->setVisible(true);
    }
    informe(n > 0 ? QStringLiteral("Les films liés ont été supprimés. ")
                  : QStringLiteral("Le film n'avait pas de film lié : rien n'a été supprimé."),
            QStringLiteral(" Suppression des films liés"), fenetre);
}

void SupprimeVideo(Forms::Form *fenetre)
{
    try {
        // False means the film has no row in the base; the function then ends without a message or
        // redraw.
        if (!SupprimeVideoBase(*BaseFilms, titreCourant()))
            return;
    } catch (const cv::Error &e) {
        erreurBase(e, QStringLiteral("Suppression de la Bande-Annonce du film"), fenetre);
        return;
    }
    relitFilm();
    if (fenetre)
        Fiche::AfficheVideo(*fenetre);
    MajListeFilms = true;
    informe(QStringLiteral("Suppression de la vidéo effectuée"), QStringLiteral("Suppression de la Bande-Annonce du film"),
            fenetre);
}

void SupprimeMusique(Forms::Form *fenetre)
{
    try {
        if (!SupprimeMusiqueBase(*BaseFilms, titreCourant()))
            return;
    } catch (const cv::Error &e) {
        erreurBase(e, QStringLiteral("Suppression des musiques du film"), fenetre);
        return;
    }
    relitFilm();
    if (fenetre)
        Fiche::AfficheMusique(*fenetre);
    informe(QStringLiteral("Suppression des musiques effectuée"), QStringLiteral("Suppression des musiques du film"),
            fenetre);
}

void SupprimeNote(Forms::Form *fenetre)
{
    try {
        if (!SupprimeNoteBase(*BaseFilms, titreCourant()))
            return;
    } catch (const cv::Error &e) {
        erreurBase(e, QStringLiteral(" Suppression de la notation"), fenetre);
        return;
    }
    relitFilm();
    if (fenetre)
        Fiche::AfficheEtoiles(*fenetre);
}

void SupprimeAffichePhotos(int laquelle, Forms::Form *fenetre)
{
    static const char *const objets[] = {"l'affiche", "la photo n°1", "la photo n°2"};
    const QString titre = QStringLiteral(" Suppression Affiche / Photos ");
    // The range is tested first, so an invalid place ends silently, without the read-only message,
    // and never indexes objets.
    if (laquelle < 1 || laquelle > 3 || RefuseLectureSeule(QStringLiteral("Suppression impossible.")))
        return;
    if (Dialogues::QuestionSuppression(QStringLiteral("Voulez-vous vraiment supprimer ") + QString::fromUtf8(objets[laquelle - 1])
                              + QStringLiteral(" du film ?"),
                          Dialogues::vbYesNo | Dialogues::vbExclamation | Dialogues::vbDefaultButton2, titre, fenetre)
        != Dialogues::vbYes)
        return;
    if (fenetre && ImageAgrandie && ControleAgrandi && CadreImage)
        Fiche::GrandeImage(*fenetre, *ControleAgrandi, *CadreImage);
    // Three outcomes are told apart below: no value when nothing was written, an empty name when
    // the place held no picture, and otherwise the former file name.
    std::optional<QString> ancien;
    try {
        ancien = SupprimeImageBase(*BaseFilms, titreCourant(), laquelle);
    } catch (const cv::Error &e) {
        erreurBase(e, titre, fenetre);
        return;
    }
    relitFilm();
    if (!ancien)
        return;
    if (!ancien->isEmpty() && !estImageBibliotheque(*ancien)) {
        const QString trouve = Basic::TrouveFichier(RepImages, *ancien);
        // This path serves the question and messages; when the search finds nothing, the expected
        // location is shown instead.
        const QString chemin = trouve.isEmpty() ? QDir(RepImages).filePath(*ancien) : trouve;
        if (Dialogues::QuestionSuppression(QStringLiteral("Voulez-vous aussi supprimer le fichier ?\n") + chemin,
                              Dialogues::vbYesNo | Dialogues::vbQuestion | Dialogues::vbDefaultButton2, titre, fenetre)
            == Dialogues::vbYes) {
            // The record no longer names the picture at the deleted place, so only its remaining
            // uses hold the file back. The file removed is the one ImagesSansFilm returned, not
            // chemin, so it has passed the folder and usage checks.
            const QStringList libres = ImagesSansFilm(*BaseFilms, RepImages, {*ancien});
            if (!QFileInfo(chemin).isFile())
                Dialogues::MsgBox(QStringLiteral("Fichier introuvable !\n") + chemin, Dialogues::vbCritical, titre, fenetre);
            else if (libres.isEmpty())
                Dialogues::MsgBox(QStringLiteral("Le fichier est gardé : un autre film l'utilise ou il n'est pas dans le dossier des images.\n") + chemin,
                                  Dialogues::vbInformation, titre, fenetre);
            else
                QFile::remove(libres.first());
        }
    }
    if (fenetre && !estImageBibliotheque(*ancien))
        Fiche::AfficheImages(*fenetre);
}

} // namespace Videotheque::suppressions
