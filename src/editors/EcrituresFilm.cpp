/*
 * Reads and changes one film's row in `movie`, along with the rows of other tables that depend on
 * it: title copies, links between films, country rows and country counters. The functions that
 * change the film's row share one shape: open a transaction, fetch the row with FilmAEcrire (which
 * throws when the film is gone), edit, stamp with Marque where a stamp is due, update, and commit
 * last. An exception on the way therefore leaves before the commit. Marque must fall between edit
 * and update, since it sets fields of the row being edited. Nothing is kept between calls; the
 * caller passes in the values its editor had loaded.
 */
#include "EcrituresFilm.h"

#include "EcrituresOutils.h"
#include "Transaction.h"

namespace Videotheque {

using editeurs::FilmAEcrire;
using editeurs::LigneFilm;
using editeurs::Marque;
using editeurs::Texte;

namespace {

const QString Titre = QStringLiteral("titre");

// Compares without regard to letter case or outer blanks, so " fr" and "FR" are one code. Accents
// still count here, unlike in the engine's own matching. It also serves to compare film titles.
bool memeCode(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Raises or lowers a country's film counter (never below 0); a country that the table lacks
// is left alone.
void ajustePays(Dao::Database &db, const QString &code, long delta)
{
    auto rs = editeurs::Ligne(db, QStringLiteral("pays"), QStringLiteral("abv_"), code.trimmed(),
                              [&](Dao::Recordset &r) { return memeCode(Texte(r, QStringLiteral("abv_")), code); });
    if (rs->eof())
        return;
    const cv::Value v = rs->value(QStringLiteral("nbf_"));
    // A Null, empty or negative counter counts as 0 before the change. An empty counter with +1
    // becomes 1, and a counter at 0 with -1 stays at 0 through the second qMax.
    const qint64 n = v.isNull() || v.isEmpty() ? 0 : qMax<qint64>(0, v.toLongLong());
    rs->edit();
    rs->setValue(QStringLiteral("nbf_"), qMax<qint64>(0, n + delta));
    rs->update();
}

} // namespace

// The lookup may return the film being edited, so the stored title is compared with `ancien`.
// Renaming "Alien" to "ALIEN" finds the row stored as "Alien", which equals `ancien`, and the
// answer is false. `ancien` must be the title exactly as stored, outer blanks aside, or the film
// would be taken for another one.
bool TitrePrisParAutreFilm(Dao::Database &db, const QString &nouveau, const QString &ancien)
{
    auto film = LigneFilm(db, nouveau.trimmed());
    return !film->eof() && Texte(*film, Titre) != ancien.trimmed();
}

QString TexteChangementTitre(qint16 code)
{
    switch (code) {
    case ChangementTitreFilm:
        return QStringLiteral("Titre du film");
    case ChangementTitreVo:
        return QStringLiteral("Titre Vo du film");
    case ChangementMuet:
        return QStringLiteral("Muet");
    default:
        return {};
    }
}

namespace {

// Table and column names cannot be bound as parameters, so they are put into the text and must
// come from constants in the program. The titles are bound, so an apostrophe in one needs no
// escaping. Having no row to change is not an error.
void renommeDans(Dao::Database &db, const char *table, const char *colonne, const QString &ancien,
                 const QString &nouveau)
{
    db.execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(QLatin1String(table), QLatin1String(colonne)),
               {nouveau, ancien}, Dao::FailOnError);
}

} // namespace

void RenommePrets(Dao::Database &db, const QString &ancien, const QString &nouveau)
{
    Dao::Transaction t(db);
    renommeDans(db, "histopret", "h_titre", ancien, nouveau);
    t.commit();
}

qint16 ValideTitreFilm(Dao::Database &db, const QString &ancien, const QString &nouveau, const QString &voAvant,
                       const QString &vo, const QString &muet)
{
    // Every table that holds a film's title, and its column.
    static const std::pair<const char *, const char *> Renvois[] = {
        {"k7", "titre"},        {"divx", "d_titre"},   {"FilmsLies", "titre"}, {"FilmsLies", "titrelies"},
        {"histopret", "h_titre"}, {"listact", "titre"}, {"lstcompo", "titre"},  {"lstgenre", "titre"},
        {"lstreal", "titre"},   {"lstpays", "titre"},
    };
    Dao::Transaction t(db);
    auto film = FilmAEcrire(db, ancien);
    qint16 code = ChangementAucun;
    // An exact comparison, so a change of letter case alone counts as a rename and is carried into
    // the other tables.
    const bool renomme = nouveau != ancien;
    // Read before anything is set, because the row itself supplies the old flag, whereas the old
    // VO title comes from the caller in `voAvant`.
    const QString muetStocke = Texte(*film, QStringLiteral("muet"));
    film->edit();
    if (renomme) {
        code = ChangementTitreFilm;
        film->setValue(Titre, nouveau);
        film->setValue(QStringLiteral("titre_vo"), vo.trimmed());
        film->setValue(QStringLiteral("muet"), muet);
    }
    // These tests are not exclusive: each change overwrites `code`, and the last one gives the
    // stamp. Changing both the title and the silent flag returns ChangementMuet and stamps "Muet",
    // yet the title is still renamed everywhere, because that depends on `renomme` and not on
    // `code`.
    if (voAvant.trimmed() != vo.trimmed()) {
        code = ChangementTitreVo;
        film->setValue(QStringLiteral("titre_vo"), vo.trimmed());
    }
    if (muet != muetStocke) {
        code = ChangementMuet;
        film->setValue(QStringLiteral("muet"), muet);
    }
    if (code == ChangementAucun) {
        // The edit was opened before it was known whether anything differed, so it is dropped here
        // and the function leaves without a commit.
        film->cancelUpdate();
        return code;
    }
    Marque(*film, TexteChangementTitre(code));
    film->update();
    // Runs after the film's own row has its new title, within the same transaction, so the copies
    // and the film change together.
    if (renomme) {
        for (const auto &[table, colonne] : Renvois)
            renommeDans(db, table, colonne, ancien, nouveau);
    }
    t.commit();
    return code;
}

QString NomChamp(ChampTexte champ)
{
    switch (champ) {
    case ChampTexte::Divers:
        return QStringLiteral("divers");
    case ChampTexte::Roman:
        return QStringLiteral("roman");
    case ChampTexte::Duree:
        return QStringLiteral("duree");
    case ChampTexte::Resume:
        break;
    }
    // Resume leaves the switch by its break and gets its name here, which also gives the function
    // a result on every path.
    return QStringLiteral("resume");
}

bool EcritChampTexte(Dao::Database &db, const QString &titre, ChampTexte champ, const QString &valeur,
                     const QString &avant, const QString &marque)
{
    Dao::Transaction t(db);
    auto film = FilmAEcrire(db, titre);
    // `avant` is the text the caller had loaded, not the one now in the base. The field is written
    // in either case; only the stamp and the result depend on this comparison.
    const bool change = valeur.trimmed() != avant.trimmed();
    film->edit();
    film->setValue(NomChamp(champ), valeur.trimmed());
    if (change)
        Marque(*film, marque);
    film->update();
    t.commit();
    return change;
}

void EcritNote(Dao::Database &db, const QString &titre, int note)
{
    Dao::Transaction t(db);
    auto film = FilmAEcrire(db, titre);
    film->edit();
    // Kept within 0 to 5 and stored as text: 7 is written as "5" and -2 as "0".
    film->setValue(QStringLiteral("note"), QString::number(qBound(0, note, 5)));
    Marque(*film, QStringLiteral("Notation"));
    film->update();
    t.commit();
}

void SupprimeNote(Dao::Database &db, const QString &titre)
{
    Dao::Transaction t(db);
    auto film = FilmAEcrire(db, titre);
    film->edit();
    film->setValue(QStringLiteral("note"), QString());
    film->update();
    t.commit();
}

QStringList FilmsLiesDe(Dao::Database &db, const QString &titre)
{
    QStringList liens;
    auto rs = db.openRecordset(QStringLiteral("FilmsLies"), Dao::RecordsetType::Table);
    // Seek works on a table-type recordset through its current index, so the index has to be
    // chosen first. Seek stops at the first matching row and the loop then walks on in index order
    // until the title changes.
    rs->setIndex(QStringLiteral("titrendx"));
    rs->seek(QStringLiteral("="), {titre});
    if (rs->noMatch())
        return liens;
    for (; !rs->eof() && Texte(*rs, Titre) == titre.trimmed(); rs->moveNext())
        liens << Texte(*rs, QStringLiteral("titrelies"));
    return liens;
}

QStringList EnregistreFilmsLies(Dao::Database &db, const QString &titre, const QStringList &liens)
{
    Dao::Transaction t(db);
    auto film = FilmAEcrire(db, titre);
    QStringList retenus;
    for (const QString &l : liens) {
        const QString cherche = l.trimmed();
        if (cherche.isEmpty() || memeCode(cherche, titre))
            continue;
        auto lie = LigneFilm(db, cherche);
        if (lie->eof())
            continue; // a text that names no film is no link
        // The title as stored is kept rather than the one typed, so the link rows match `movie`
        // exactly and two spellings of one film are caught as a repeat.
        const QString stocke = Texte(*lie, Titre);
        bool deja = false;
        for (const QString &r : retenus)
            deja = deja || memeCode(r, stocke);
        if (!deja)
            retenus << stocke;
    }
    film->edit();
    Marque(*film, QStringLiteral("Films liés"));
    film->update();
    // Old links go in both directions before the new ones are written. For film A with links B and
    // C the table ends with (A,B), (A,C), (B,A) and (C,A). Without the second condition, a film
    // dropped from the list would still point back to A.
    db.execute(QStringLiteral("DELETE FROM [FilmsLies] WHERE [titre] = ? OR [titrelies] = ?"), {titre, titre},
               Dao::FailOnError);
    const QString insere = QStringLiteral("INSERT INTO [FilmsLies] ([titre], [titrelies]) VALUES (?, ?)");
    for (const QString &r : retenus)
        db.execute(insere, {titre, r}, Dao::FailOnError);
    for (const QString &r : retenus)
        db.execute(insere, {r, titre}, Dao::FailOnError);
    t.commit();
    return retenus;
}

std::array<QString, 3> PaysDuFilm(Dao::Database &db, const QString &titre)
{
    std::array<QString, 3> codes;
    auto film = LigneFilm(db, titre);
    if (film->eof())
        return codes;
    codes[0] = Texte(*film, QStringLiteral("pays"));
    codes[1] = Texte(*film, QStringLiteral("pays2"));
    codes[2] = Texte(*film, QStringLiteral("pays3"));
    return codes;
}

bool EcritPaysFilm(Dao::Database &db, const QString &titre, const QStringList &codes)
{
    static const QString Champs[3] = {QStringLiteral("pays"), QStringLiteral("pays2"), QStringLiteral("pays3")};
    Dao::Transaction t(db);
    auto film = FilmAEcrire(db, titre);
    QStringList anciens;
    for (const QString &c : Champs)
        anciens << Texte(*film, c);
    QStringList nouveaux;
    // Blank entries are skipped and do not use up a place: "F", "", "USA", "GB", "I" gives F, USA,
    // GB.
    for (const QString &c : codes)
        if (!c.trimmed().isEmpty() && nouveaux.size() < 3)
            nouveaux << c.trimmed();
    auto contient = [](const QStringList &l, const QString &c) {
        for (const QString &x : l)
            if (memeCode(x, c))
                return true;
        return false;
    };
    // Codes already handled in the loop below, so a country entered twice on the film moves its
    // counter only once. The list is used again for the new codes; the two loops cannot hide each
    // other's work, as the first takes codes absent from `nouveaux` and the second takes codes
    // from it.
    QStringList faits;
    for (const QString &a : anciens) {
        if (a.isEmpty() || contient(nouveaux, a) || contient(faits, a))
            continue;
        faits << a;
        ajustePays(db, a, -1);
        // The query finds every film of that country; the guard then picks the row of this film,
        // and that one row is deleted.
        auto lien = editeurs::Ligne(db, QStringLiteral("lstpays"), QStringLiteral("nom"), a, [&](Dao::Recordset &r) {
            return memeCode(Texte(r, QStringLiteral("nom")), a) && memeCode(Texte(r, Titre), titre);
        });
        if (!lien->eof())
            lien->deleteRecord();
    }
    for (const QString &n : nouveaux) {
        if (contient(anciens, n) || contient(faits, n))
            continue;
        faits << n;
        ajustePays(db, n, +1);
        db.execute(QStringLiteral("INSERT INTO [lstpays] ([nom], [titre]) VALUES (?, ?)"), {n, titre},
                   Dao::FailOnError);
    }
    film->edit();
    // All three fields are written, the unused ones as empty text, so a shorter list leaves no old
    // code behind.
    for (int i = 0; i < 3; ++i)
        film->setValue(Champs[i], i < nouveaux.size() ? nouveaux.at(i) : QString());
    // Order and letter case count here, though not for the counters: going from F, USA to USA, F
    // stamps the film without touching `pays` or `lstpays`.
    const bool change = nouveaux.join(QString()) != anciens.join(QString());
    if (change)
        Marque(*film, QStringLiteral("Pays"));
    film->update();
    t.commit();
    return change;
}

} // namespace Videotheque
