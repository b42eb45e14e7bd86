/*
 * Fills a new database with films whose content follows from the film number and a seeded
 * generator, so the same arguments give the same rows. Tables and indexes come first, then one
 * loop writes each film together with its rows in the linked tables while counting uses per person
 * and genre. Those counts become the summary tables once the loop ends. Everything up to there
 * runs in one transaction; the statistics are gathered after the commit.
 */
#include "Collection.h"

#include "Database.h"
#include "SqliteUtil.h"

#include <QStringList>

#include <map>
#include <memory>
#include <random>

namespace Bench {

namespace {

const char *kWords[] = {"AMOUR", "NUIT", "ÉTÉ", "CITÉ", "OMBRE", "FEU", "MER", "ÉTOILE", "ROUTE", "VILLE", "CŒUR",
                        "ORAGE", "JARDIN", "FLEUVE", "HIVER", "SOLEIL", "PÈRE", "FRÈRE", "GUERRE", "PAIX"};
const char *kArticles[] = {"", "", " (LE)", " (LA)", " (L')", " (LES)"};

// Run in order, so a table precedes its indexes. Index names repeat across tables (titre on movie
// and on k7) and may equal a table name, which SQLite itself refuses; these statements therefore
// go through Database::execute and not straight to sqlite3.
const char *kSchema[] = {
    "CREATE TABLE movie (titre TEXT(50), titre_vo TEXT(50), real TEXT(50), real2 TEXT(50), genre TEXT(30), "
    "genre2 TEXT(30), pays TEXT(3), pays2 TEXT(3), pays3 TEXT(3), compositeur TEXT(50), compo2 TEXT(50), "
    "acteur1 TEXT(50), acteur2 TEXT(50), acteur3 TEXT(50), avec TEXT(255), annee TEXT(4), duree TEXT(3), "
    "resume MEMO, affiche TEXT(100), coulnb YESNO, muet TEXT(1), note TEXT(1), vu TEXT(1) NOT NULL DEFAULT \"0\", "
    "pg TEXT(1) DEFAULT \"0\", k7 TEXT(1), cdv TEXT(1), dvd TEXT(1), dvdhd TEXT(1), dvdbr TEXT(1), divx TEXT(1), "
    "pret TEXT(1), dtajout TEXT(20), dtmodif TEXT(20), dtmodiftxt TEXT(50), titre_cd TEXT(40), rep_ima TEXT(255), "
    "titraf TEXT(20), rep_dvd TEXT(1), yt_idvideo TEXT(30), audio_titre TEXT(40), ext_mus TEXT(3), wavefic TEXT(50))",
    "CREATE UNIQUE INDEX titre ON movie (titre)",
    "CREATE INDEX derajout ON movie (dtajout DESC)",
    "CREATE INDEX divx ON movie (divx, titre)",
    "CREATE INDEX pret ON movie (pret, titre)",
    "CREATE INDEX Genre ON movie (genre)",
    "CREATE INDEX Real ON movie (real)",
    "CREATE TABLE k7 (titre TEXT(50), id TEXT(1), num SHORT, numcdv SHORT, numdvd SHORT, numdvdhd SHORT, "
    "numdvdbr SHORT, ordre LONG, zone TEXT(2), achat TEXT(20), face TEXT(1), coffret_nb TEXT(2), dtajout TEXT(20))",
    "CREATE INDEX titre ON k7 (titre)",
    "CREATE INDEX idtitre ON k7 (id, titre)",
    "CREATE INDEX dvdordre ON k7 (numdvd, ordre)",
    "CREATE TABLE divx (d_titre TEXT(50), d_path TEXT(50), d_ficname TEXT(100), d_tfic TEXT(10), d_nbcd LONG, "
    "d_dt TEXT(15), hd TEXT(1), en4K TEXT(1) DEFAULT \"0\", dtajout TEXT(20))",
    "CREATE INDEX divxtitre ON divx (d_titre)",
    "CREATE TABLE acteur (lib_ TEXT(50), nbf_ LONG)",
    "CREATE INDEX acteur ON acteur (lib_)",
    "CREATE INDEX nbfilms ON acteur (nbf_ DESC, lib_)",
    "CREATE TABLE listact (titre TEXT(50), nom TEXT(50))",
    "CREATE INDEX acteur ON listact (nom, titre)",
    "CREATE TABLE real (lib TEXT(50), nbf LONG)",
    "CREATE INDEX real ON real (lib)",
    "CREATE TABLE lstreal (titre TEXT(50), nom TEXT(50))",
    "CREATE INDEX real ON lstreal (nom, titre)",
    "CREATE TABLE genre (lib_ TEXT(30), nbf_ LONG)",
    "CREATE INDEX genre ON genre (lib_)",
    "CREATE TABLE lstgenre (titre TEXT(50), nom TEXT(30))",
    "CREATE INDEX genre ON lstgenre (nom, titre)",
    "CREATE TABLE histopret (h_titre TEXT(50), h_nom TEXT(30), h_date DATETIME, h_date_retour DATETIME, "
    "h_type_support TEXT(1), h_encours TEXT(1))",
    "CREATE INDEX histotitre ON histopret (h_titre)",
    "CREATE INDEX histonom ON histopret (h_nom, h_titre)",
    "CREATE TABLE FilmsLies (titre TEXT(50), titrelies TEXT(50))",
    "CREATE INDEX titrendx ON FilmsLies (titre)",
    "CREATE INDEX titreliesndx ON FilmsLies (titrelies)",
};

// Spreads n over 8 surnames, then 8 first names, then a number that grows every 64, so distinct n
// give distinct names: 77 gives "Godard1, Agnès" (77 % 8 = 5, 77 / 64 = 1, 9 % 8 = 1). The number
// is present even when it is 0, so no generated name equals the "DUPONT, Jean" that the benchmark
// adds and deletes by name. n must not be negative.
QString person(int n)
{
    static const char *noms[] = {"DUPONT", "MARTIN", "Éluard", "Lefèvre", "Truffaut", "Godard", "Varda", "Renoir"};
    static const char *prenoms[] = {"Jean", "Agnès", "Éric", "François", "Claude", "Anne", "Luc", "Hélène"};
    return QStringLiteral("%1%2, %3").arg(QString::fromUtf8(noms[n % 8])).arg(n / 64).arg(QString::fromUtf8(prenoms[(n / 8) % 8]));
}

// The generator's inserts, each prepared once.
class Inserter
{
public:
    explicit Inserter(sqlite3 *db) : m_db(db) {}
    void operator()(const char *sql, const std::vector<cv::Value> &values)
    {
        // The key is the address of the SQL text, not its content: pass string literals, never a
        // buffer that is reused or freed.
        auto &st = m_cache[sql];
        if (!st)
            st = std::make_unique<Dao::detail::Stmt>(m_db, QString::fromUtf8(sql));
        // The cached statement is still where the previous row's step left it, and SQLite refuses
        // new bindings until it is reset.
        st->reset();
        st->bindAll(values);
        st->step();
    }

private:
    // Borrowed from the Database, which must outlive the cached statements.
    sqlite3 *m_db;
    std::map<const char *, std::unique_ptr<Dao::detail::Stmt>> m_cache;
};

} // namespace

// Reads the film number as digits in base 20, so no two films share a title, as the unique index
// on movie requires. Film 45 gives "FEU ÉTÉ 0 (LA)": 45 % 20 = 5, 45 / 20 = 2, 45 / 400 = 0, 45 %
// 6 = 3. The benchmark recomputes titles to build its seek keys, so a kept file generated before a
// change here would no longer match. film must not be negative.
QString titleOf(int film)
{
    const int w = int(std::size(kWords));
    QString t = QString::fromUtf8(kWords[film % w]) + u' ' + QString::fromUtf8(kWords[(film / w) % w]) + u' '
                + QString::number(film / (w * w));
    return t + QString::fromUtf8(kArticles[film % 6]);
}

void generateCollection(const QString &path, int films, unsigned seed)
{
    std::mt19937 rnd(seed);
    auto db = Dao::Database::create(path);
    // One transaction for the schema and all rows; otherwise each insert would be a commit of its
    // own, far slower.
    db->beginTrans();
    for (const char *ddl : kSchema)
        db->execute(QString::fromUtf8(ddl), {}, Dao::FailOnError);
    Inserter run(db->handle());
    // The floor of 10 keeps the modulo below from dividing by zero on tiny collections. Directors
    // are drawn from the first quarter or so of the same numbers, so director 3 and actor 3 bear
    // the same name: 10,000 films give 5,000 actors and 1,251 directors.
    const int actors = std::max(10, films / 2);
    std::vector<int> actorCount(size_t(actors), 0), realCount(size_t(actors / 4 + 1), 0);
    static const char *genres[] = {"Comédie", "Drame", "Policier", "Western", "Science-fiction", "Aventure", "Horreur", "Animation"};
    std::vector<int> genreCount(8, 0);
    const qint64 base = 315532800;
    for (int f = 0; f < films; ++f) {
        const QString t = titleOf(f);
        // The order of the draws is part of the result: adding, removing or moving one changes the
        // data that follows for a given seed.
        const int a1 = int(rnd() % unsigned(actors)), a2 = int(rnd() % unsigned(actors)), r = int(rnd() % unsigned(actors / 4 + 1));
        const int g = int(rnd() % 8);
        const bool hasDivx = f % 3 == 0;
        // The 18 values bind by position to the 18 question marks. A braced list is evaluated left
        // to right, so the year is drawn before the note.
        run("INSERT INTO movie (titre, titre_vo, real, genre, pays, acteur1, acteur2, avec, annee, duree, resume, "
               "affiche, coulnb, muet, note, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, divx, pret, dtajout, dtmodif, rep_dvd) "
               "VALUES (?,?,?,?,'FRA',?,?,?,?,'95',?,?,?,'0',?,?,'0',?,'0',?,'0','0',?,'0',?,'',?)",
            {t, t.toLower(), person(r), QString::fromUtf8(genres[g]), person(a1), person(a2), person(a1) + ", " + person(a2),
             QString::number(1930 + int(rnd() % 90)), QStringLiteral("Un film de %1 avec %2.").arg(person(r), person(a1)),
             f % 4 ? QStringLiteral("affiche%1.jpg").arg(f) : QStringLiteral("movet.bmp"), cv::Value(f % 17 == 0),
             QString::number(rnd() % 6), f % 2 ? "1" : "0", f % 5 == 0 ? "1" : "0", f % 5 ? "1" : "0",
             hasDivx ? "1" : "0", QString::number(base + f * 3600), "0"});
        // Agrees with the k7 and dvd flags of the movie row: every fifth film is a tape (id "1"),
        // the others are discs (id "5", the ones the benchmark's join selects). Film 15 is tape 3,
        // film 16 is disc 16. The modulo keeps the numbers within a signed 16-bit integer.
        run("INSERT INTO k7 (titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, ordre, achat, face, coffret_nb, dtajout) "
               "VALUES (?, ?, ?, 0, ?, 0, 0, 1, 'Janvier 1980', '0', '1', ?)",
            {t, f % 5 == 0 ? "1" : "5", f % 5 == 0 ? f / 5 % 30000 : 0, f % 5 ? f % 30000 : 0, QString::number(base + f * 3600)});
        if (hasDivx)
            run("INSERT INTO divx (d_titre, d_path, d_ficname, d_tfic, d_nbcd, d_dt, hd, dtajout) VALUES (?, "
                   "'[Répertoires des DivX]', ?, '700 Mo', 1, 'Mars 2004', '0', ?)",
                {t, QStringLiteral("film%1.avi").arg(f), QString::number(base + f * 3600)});
        // When both draws give the same actor, two identical links are written and the count rises
        // by 2, so the totals still equal the rows of listact.
        for (int a : {a1, a2}) {
            run("INSERT INTO listact (titre, nom) VALUES (?, ?)", {t, person(a)});
            ++actorCount[size_t(a)];
        }
        run("INSERT INTO lstreal (titre, nom) VALUES (?, ?)", {t, person(r)});
        ++realCount[size_t(r)];
        run("INSERT INTO lstgenre (titre, nom) VALUES (?, ?)", {t, QString::fromUtf8(genres[g])});
        ++genreCount[size_t(g)];
        // f is a multiple of 10 here, so f % 50 leaves five borrowers. Loans alternate: film 20
        // has h_encours "1", film 10 has "0".
        if (f % 10 == 0)
            run("INSERT INTO histopret (h_titre, h_nom, h_date, h_type_support, h_encours) VALUES (?, ?, ?, '3', ?)",
                {t, person(f % 50), QDateTime(QDate(2020, 1, 1).addDays(f % 1000), QTime(0, 0)), f % 20 ? "0" : "1"});
        // Links each such film to the one before it, in both directions: 21 to 20 and 20 to 21.
        if (f % 20 == 1) {
            run("INSERT INTO FilmsLies (titre, titrelies) VALUES (?, ?)", {t, titleOf(f - 1)});
            run("INSERT INTO FilmsLies (titre, titrelies) VALUES (?, ?)", {titleOf(f - 1), t});
        }
    }
    // Actors and directors that no film drew get no summary row.
    for (int a = 0; a < actors; ++a)
        if (actorCount[size_t(a)])
            run("INSERT INTO acteur (lib_, nbf_) VALUES (?, ?)", {person(a), actorCount[size_t(a)]});
    for (size_t r = 0; r < realCount.size(); ++r)
        if (realCount[r])
            run("INSERT INTO real (lib, nbf) VALUES (?, ?)", {person(int(r)), realCount[r]});
    // Genres are written even with a count of 0; the benchmark updates "Drame" and reads it back,
    // so that row has to exist whatever the size.
    for (int g = 0; g < 8; ++g)
        run("INSERT INTO genre (lib_, nbf_) VALUES (?, ?)", {QString::fromUtf8(genres[g]), genreCount[size_t(g)]});
    // Replacing the object destroys its cache and leaves a null handle, so run cannot insert
    // anything after this.
    run = Inserter(nullptr); // statements finalized before the commit
    db->commitTrans();
    // Comes last so that the planner's statistics describe the filled tables rather than empty
    // ones.
    db->execute("ANALYZE");
}

} // namespace Bench
