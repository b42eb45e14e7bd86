/*
 * Exercises the data layer that gives SQLite bases the behaviour of Jet and DAO: statement
 * rewriting, text folding, SQL functions, recordsets, transactions, locking and compaction. Bases
 * are built in one temporary folder, many of them by makeBase, then driven through Dao::Database
 * while raw sqlite3 connections, threads or child processes stand in for other programs. Results
 * are checked from outside where it matters: file bytes, elapsed times, SQLite's trace and plans,
 * or a plain computation of the same answer. The executable has two roles: with CV_ENGINE_PEER
 * set, main runs a small command server on a shared base instead of the tests. Time limits lean on
 * a writer's wait of about 5 s and a reader's longer one, so holds and bounds must change
 * together.
 */
#include "Basic.h"
#include "Engine.h"
#include "JetErrors.h"
#include "JetFile.h"
#include "JetSql.h"
#include "JetText.h"
#include "KeyPlaces.h"
#include "LockFile.h"
#include "PlanRequete.h"
#include "Scalaire.h"
#include "SqliteUtil.h"
#include "TailleLimitee.h"
#include "TestMain.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using Dao::Database;
using Dao::IndexDef;
using Dao::RecordsetType;
using Dao::TableDef;

namespace {

// A small collection: movie with its title index, k7 with a composite index, and a
// name table whose counter index is descending.
std::unique_ptr<Database> makeBase(const QString &path)
{
    // Everything goes into one transaction, so the base is committed once at the end rather than
    // after each statement. The callers that drop the returned pointer close the base at that
    // point, which leaves a finished file to reopen or damage.
    auto db = Database::create(path);
    db->beginTrans();
    // The widths are relied on by other tests: vu holds one character, titre fifty, dtajout
    // twenty. Widening dtajout to 36 or more would let a doubled title fit and empty
    // failOnErrorSkipsRows of its point.
    db->execute("CREATE TABLE movie (titre TEXT(50), vu TEXT(1), pg TEXT(1), coulnb YESNO, resume MEMO, dtajout TEXT(20))");
    // Uniqueness follows the text rule, not the bytes, so 'ECRAN' collides with 'Écran' and
    // 'alien' with 'ALIEN'. Several tests provoke error 3022 or a rollback through this index.
    db->execute("CREATE UNIQUE INDEX titre ON movie (titre)");
    db->execute("CREATE TABLE k7 (titre TEXT(50), id TEXT(1), num INTEGER, numdvd SHORT, ordre LONG)");
    db->execute("CREATE INDEX idtitre ON [K7] ([id],[titre]);");
    db->execute("CREATE INDEX dvdordre ON [K7] ([numdvd],[ordre]);");
    db->execute("CREATE TABLE acteur (lib_ TEXT(50), nbf_ LONG)");
    db->execute("CREATE INDEX nbfilms ON [acteur] ([nbf_] DESC,[lib_]);");
    // The titles go in out of title order on purpose of the checks: rowids 1 to 6 are ALIEN, ÉTÉ
    // MEURTRIER (L'), ETOILE, brazil, ZORRO, Écran, while the title order is ALIEN, brazil, Écran,
    // ÉTÉ MEURTRIER (L'), ETOILE, ZORRO. A list that came back in rowid order, or in plain byte
    // order, would therefore be noticed.
    const char *titles[] = {"ALIEN", "ÉTÉ MEURTRIER (L')", "ETOILE", "brazil", "ZORRO", "Écran"};
    for (const char *t : titles)
        db->execute("INSERT INTO movie (titre, vu, pg, coulnb) VALUES (?, '0', '0', false)", {t});
    // By (id, titre) these four rows read 1 ALIEN, 5 ALIEN, 5 brazil, 5 ZORRO. By (numdvd, ordre)
    // they read (0,1) ALIEN, (3,1) ALIEN, (3,2) ZORRO, (7,1) brazil. The seek tests depend on both
    // orders.
    db->execute("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('ALIEN', '5', 0, 3, 1)");
    db->execute("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('ALIEN', '1', 12, 0, 1)");
    db->execute("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('ZORRO', '5', 0, 3, 2)");
    db->execute("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('brazil', '5', 0, 7, 1)");
    db->commitTrans();
    return db;
}

// The small collection with a table of a thousand numbers, for readings as long as wanted.
std::unique_ptr<Database> makeBaseWithNumbers(const QString &path)
{
    // The numbers 0 to 999 are inserted in order into a new table, so the row holding i has rowid
    // i + 1 and a read in rowid order gives i at place i. bookmarkOfRowDeletedElsewhere uses that
    // to find the row 500 at marks[500].
    auto db = makeBase(path);
    db->beginTrans();
    db->execute("CREATE TABLE n (i LONG)");
    for (int i = 0; i < 1000; ++i)
        db->execute("INSERT INTO n (i) VALUES (?)", {i});
    db->commitTrans();
    return db;
}

// A reading of a billion rows on `reader`'s thread (many seconds, the base held for reading
// all along, unless it is stopped): its error number, 0 if it ended. `started` is set first.
std::future<long> longReading(Database &reader, std::atomic<bool> &started)
{
    // The task holds references to the reader and the flag, so both must outlive it. A future from
    // std::async with this policy waits for the task in its destructor, so a failed check that
    // leaves the caller early still waits for the reading to end.
    return std::async(std::launch::async, [&reader, &started]() -> long {
        // The flag says that the thread runs, not that the statement has begun. An interruption
        // sent right after it can come too early, which is why callers repeat it or pause first.
        started = true;
        try {
            // Three copies of the thousand-row table joined without a condition give 1000 x 1000 x
            // 1000 rows to count.
            auto rs = reader.openRecordset(QStringLiteral("select count(*) as c from n as a, n as b, n as c"), RecordsetType::Snapshot);
            // A count without grouping gives one row even over nothing, so a normal end returns 0.
            // The -1 would mean that the result itself was missing, and cannot be taken for an
            // error number of the engine.
            return rs->eof() ? -1 : 0;
        } catch (const cv::Error &e) {
            return e.number();
        }
    });
}

using cvtest::scalar;

// Walks the recordset from its first row whatever its position was, and leaves it at eof. A caller
// that wants the former row again has to move back to it.
QStringList column(Dao::Recordset &rs, const QString &name)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.value(name).toString();
    return out;
}

// What a program sharing a base does, one command a line: "ecris T" adds the film T,
// "lis T" seeks it on the film table's title index.
QByteArray act(Database &db, Dao::Recordset &films, const QByteArray &command)
{
    // The title is what follows the first blank: in "ecris BETA" the blank is at 5, so mid(6)
    // gives BETA. Later blanks stay in the title.
    const QString titre = QString::fromUtf8(command.mid(command.indexOf(' ') + 1));
    // Errors become an answer line instead of leaving the function. In the peer process an
    // exception would otherwise escape from a slot run by the event loop, and the tests would see
    // a dead process rather than the reason.
    try {
        if (command.startsWith("ecris ")) {
            db.execute("INSERT INTO movie (titre, vu) VALUES (?, '0')", {titre}, Dao::FailOnError);
            return "ok";
        }
        // Whatever does not start with "ecris " is taken as a seek. The caller must have set the
        // title index on `films` beforehand, since the key is compared with that index.
        films.seek("=", {titre});
        return films.noMatch() ? "absent" : "trouve";
    } catch (const cv::Error &e) {
        return "erreur " + QByteArray::number(e.number()) + ' ' + e.description().toUtf8();
    }
}

// The second program of a shared base, run as a process of its own: its film table and a
// list read part way stay open while its event loop waits for the next command.
int sharingPeer(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The variable that selects this role also carries the path of the base. The open table, the
    // index and the half-read list are the state under test: a peer that kept a read lock while
    // idle would block the other program's writes.
    auto db = Database::open(qEnvironmentVariable("CV_ENGINE_PEER"));
    auto films = db->openRecordset("movie");
    films->setIndex("titre");
    auto liste = db->openRecordset("select * from movie order by titre", RecordsetType::Snapshot);
    liste->moveNext();
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A read of 0 means that the other side closed the pipe. Quitting then ends exec with 0,
        // the exit code that twoProgramsShareABase checks after closing its write channel.
        if (n <= 0) {
            app.quit();
            return;
        }
        // A pipe does not keep the limits of the writes: one read may bring half a command or
        // several. Bytes gather here and the loop answers each complete line, so with "lis A\nlis"
        // the first command runs and "lis" waits for its end.
        pending.append(buffer, n);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray answer = act(*db, *films, pending.left(end)) + '\n';
            // The line leaves the buffer together with its newline, hence end + 1. Without that
            // step the loop would find the same newline again and answer for ever.
            pending.remove(0, end + 1);
            ::write(STDOUT_FILENO, answer.constData(), size_t(answer.size()));
        }
    });
    ::write(STDOUT_FILENO, "pret\n", 5);
    // The line "pret" has gone out by now, with the base, the table and the list already open. The
    // parent waits for it, so its first command meets a peer that really holds its recordsets.
    return app.exec();
}

} // namespace

// Qt Test calls the private slots in the order declared, and uses a slot named x_data to fill the
// rows with which x is then run. The cases share no base, but they share the folder, so a name
// used twice would meet a file already there.
class TestEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The folder lives as long as the test object and is removed with it. Tests that run once for
    // each data row put the data tag or a parameter into the name, and strip the characters that
    // do not suit a file name.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void dialect_data();
    void dialect();
    void absentColumnsInStatements_data();
    void absentColumnsInStatements();
    void absentColumnsOnABase();
    void collation();
    void foldedUtf8_data();
    void foldedUtf8();
    void foldedSet();
    void textRuleEverywhere_data();
    void textRuleEverywhere();
    void orderByExpression_data();
    void orderByExpression();
    void likeAndFunctions_data();
    void likeAndFunctions();
    void clngOfValue_data();
    void clngOfValue();
    void textSetInStatement();
    void textSetPlaces();
    void valOfText_data();
    void valOfText();
    void dateTextAsQtWritesIt();
    void instrPlaces_data();
    void instrPlaces();
    void instrStatementFoldsOnce();
    void instrFindsWhatUpperCasingHolds();
    void likeTimeBounded_data();
    void likeTimeBounded();
    void messagesNameTheFile();
    void readerWaitsOutALongWrite();
    void writerOpenGivesUpWithinItsWait();
    void twoProgramsShareABase();
    void writerWaitsThenGivesUp_data();
    void writerWaitsThenGivesUp();
    void readerInterrupted();
    void busyHookStopsReader();
    void readerWithoutWaiting();
    void pageCache_data();
    void pageCache();
    void shellExtension_data();
    void shellExtension();
    void columnRules_data();
    void columnRules();
    void failOnErrorSkipsRows();
    void seekCompositeAndPartial();
    void seekDescendingIndex();
    void bookmarkAcrossIndexChange();
    void bookmarkOfRowDeletedElsewhere_data();
    void bookmarkOfRowDeletedElsewhere();
    void cloneOfAWholeDynaset();
    void listAndClonesSettledOnOneKeyset();
    void keysetReadInSlicesWhileIdle_data();
    void keysetReadInSlicesWhileIdle();
    void keyPlacesFindTheFirstPlace_data();
    void keyPlacesFindTheFirstPlace();
    void deleteWhileWalking();
    void editOfARowDeletedMeanwhile_data();
    void editOfARowDeletedMeanwhile();
    void longWalk_data();
    void longWalk();
    void recordCountRules();
    void rowsKnownByRowidReadInBlocks_data();
    void rowsKnownByRowidReadInBlocks();
    void rowsKeepEveryType();
    void snapshotKeepsWhatItRead();
    void adoptedKeyset_data();
    void adoptedKeyset();
    void snapshotOfLongRows();
    void dynasetEditAndFind();
    void storedQueries();
    void ddlAndDropColumn();
    void expressionAndPartialIndexes();
    void transactionsRollBack();
    void openStatementsAcrossWrites_data();
    void openStatementsAcrossWrites();
    void listReadsOnAcrossAWrite_data();
    void listReadsOnAcrossAWrite();
    void compaction();
    void failuresSaidInFrench_data();
    void failuresSaidInFrench();
    void damagedCopyRefused_data();
    void damagedCopyRefused();
    void badFilesUntouched_data();
    void badFilesUntouched();
    void lockFileHeldWhileOpen();
    void realAccessFileReadOnly();
};

// Pairs of a Jet statement and the exact SQLite text it must become. The comparison is of strings,
// so blanks, quotes and the place of COLLATE are part of what is fixed here.
void TestEngine::dialect_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("sqlite");
    QTest::newRow("delete star") << "DELETE * FROM [jaquette]" << "DELETE FROM \"jaquette\"";
    QTest::newRow("brackets with blank") << "select * from [avec affiche] order by titre"
                                         << "select * from \"avec affiche\" order by titre";
    // A Jet Yes is stored as -1, not 1. Writing true as 1 would match none of the stored rows.
    QTest::newRow("true false") << "select titre, coulnb from movie where coulnb=true order by titre"
                                << "select titre, coulnb from movie where coulnb=-1 order by titre";
    // Jet date literals put the month first. The result is year first with a midnight time added,
    // the form dates have in the base, so a comparison of texts is also a comparison of moments.
    QTest::newRow("date literal") << "select * from histopret where h_date >= #03/25/2024#"
                                  << "select * from histopret where h_date >= '2024-03-25 00:00:00'";
    // The operator & becomes ||, and the literals are marked with the text collation because an
    // expression in SQLite does not take one from a concatenated column. The columns themselves
    // are left as named.
    QTest::newRow("ampersand") << "select titre & ' (' & annee & ')' from movie"
                               << "select titre || ' (' COLLATE JETTEXT || annee || ')' COLLATE JETTEXT from movie";
    // TOP stands at the head in Jet and LIMIT at the end in SQLite. It must land before the
    // closing semicolon here, and before the closing parenthesis when the select is a subquery, as
    // in the next row.
    QTest::newRow("top n") << "select top 5 titre from movie order by titre;"
                           << "select titre from movie order by titre LIMIT 5;";
    QTest::newRow("top in subquery") << "select * from k7 where titre in (select top 2 titre from movie)"
                                     << "select * from k7 where titre in (select titre from movie LIMIT 2)";
    QTest::newRow("distinctrow") << "select distinctrow titre from movie" << "select titre from movie";
    // In Jet double quotes enclose text, while in SQLite they enclose a name. The literal changes
    // quotes, and the apostrophe inside it has to be doubled, or it would end the text after the
    // L.
    QTest::newRow("double-quoted text") << "select * from movie where titre = \"L'ÉTÉ\""
                                        << "select * from movie where titre = 'L''ÉTÉ'";
    // The functions are renamed to the jet_ ones registered on the connection. A function result
    // has no collation in SQLite, so a comparison with it names JETTEXT; the comparison of
    // jet_instr with 0 is between numbers and gets none.
    QTest::newRow("functions") << "select * from movie where instr(1,titre,'A')>0 and left(rep_ima,3)='C:\\'"
                               << "select * from movie where jet_instr(1,titre,'A')>0 and jet_left(rep_ima,3) COLLATE "
                                  "JETTEXT='C:\\' COLLATE JETTEXT";
    QTest::newRow("clng alias") << "select clng(dtajout) as c0 ,titre as c1 from k7"
                                << "select jet_clng(dtajout) as c0 ,titre as c1 from k7";
    // A question mark inside quotes is a LIKE wildcard, not a parameter. Only the one outside the
    // literal is a place for a bound value.
    QTest::newRow("question mark inside literal stays") << "select * from movie where titre like 'A?C*' and vu = ?"
                                                        << "select * from movie where titre like 'A?C*' COLLATE JETTEXT and vu = ?";
    QTest::newRow("column named true after dot") << "select m.true from m" << "select m.true from m";
    // A plain column brings its own collation and type rules to a comparison. Adding COLLATE to
    // the parameter would override them, so these comparisons, BETWEEN and IN included, go through
    // with nothing but their quoting changed.
    QTest::newRow("value against a plain column keeps the column's rule")
        << "update k7 set numdvd = ? where [k7].[numdvd] between ? and 3 and ? = ordre and id in ('5', ?)"
        << "update k7 set numdvd = ? where \"k7\".\"numdvd\" between ? and 3 and ? = ordre and id in ('5', ?)";
    // Neither side is a plain column here, so nothing would supply the text rule. Without the
    // added collation SQLite would compare bytes, and 'A' would differ from 'a'.
    QTest::newRow("value against an expression takes the text rule")
        << "select * from k7 where titre & 'x' = ? and ? = ?"
        << "select * from k7 where titre || 'x' COLLATE JETTEXT = ? COLLATE JETTEXT and ? COLLATE JETTEXT = ? COLLATE JETTEXT";
    // Double quotes become single ones even around names. SQLite reads a single-quoted word as an
    // identifier where a literal cannot stand, such as after a dot, after AS or after FROM, so the
    // statement keeps its meaning.
    QTest::newRow("quoted names stay names") << "select t.\"a\" as \"b\" from \"t\"" << "select t.'a' as 'b' from 't'";
}

void TestEngine::dialect()
{
    QFETCH(QString, jet);
    QFETCH(QString, sqlite);
    // The rewriting works on text alone: it needs no base and does not check that the tables
    // exist.
    QCOMPARE(Dao::JetSql::rewrite(jet), sqlite);
}

// A base kept on an older layout: each column it lacks reads as its value wherever a
// statement names it, and writes leave it out with the placeholders keeping their numbers.
void TestEngine::absentColumnsInStatements_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("sqlite");
    // In the select list the value gets an alias, so callers can still read the result by the
    // column's name. Inside ORDER BY it is placed bare, since an alias there would not be valid
    // SQL.
    QTest::newRow("selected, keeps its name") << "select titre, dtmodif from movie order by val(dtmodif) desc"
                                              << "select titre, '' COLLATE JETTEXT AS \"dtmodif\" from movie order by jet_val('') desc";
    QTest::newRow("compared") << "SELECT Count(*) FROM movie WHERE muet = '1'"
                              << "SELECT Count(*) FROM movie WHERE '0' COLLATE JETTEXT = '1' COLLATE JETTEXT";
    // The number is written as a CAST because SQLite reads a bare integer in ORDER BY as the
    // position of a result column: ORDER BY 0 would be refused as out of range. A CAST is an
    // expression and sorts as a constant.
    QTest::newRow("number, ordered")
        << "select top 3 titre, numdvdbr from k7 order by numdvdbr, titre"
        << "select titre, CAST(0 AS INTEGER) AS \"numdvdbr\" from k7 order by CAST(0 AS INTEGER), titre LIMIT 3";
    // The prefix is an alias, so the lookup must go from k to k7 and from m to movie before asking
    // which columns are absent. The prefix disappears with the column, as a constant has no table.
    QTest::newRow("alias in a join")
        << "select m.titre, k.numdvdbr from movie as m inner join k7 k on m.titre = k.titre where k.numdvdbr > 0 or m.muet = '1'"
        << "select m.titre, CAST(0 AS INTEGER) AS \"numdvdbr\" from movie as m inner join k7 k on m.titre = k.titre "
           "where CAST(0 AS INTEGER) > 0 or '0' COLLATE JETTEXT = '1' COLLATE JETTEXT";
    QTest::newRow("another table's column stays")
        << "select k7.titre from k7, movie where movie.titre = k7.titre and k7.ordre = 1"
        << "select k7.titre from k7, movie where movie.titre = k7.titre and k7.ordre = 1";
    // Dropping a placeholder would shift the ones after it. They are therefore numbered by their
    // place in the original: of four values the second now has no use, and the title is still the
    // fourth.
    QTest::newRow("update leaves it out") << "UPDATE movie SET vu = ?, dtmodif = ?, resume = ? WHERE titre = ?"
                                          << "UPDATE movie SET vu = ?1, resume = ?3 WHERE titre = ?4";
    // An UPDATE needs at least one assignment. Setting rowid to itself changes nothing, yet still
    // finds and counts the row, so the caller gets the same count as on a complete base.
    QTest::newRow("update of it alone") << "UPDATE movie SET dtmodif = ?, muet = ? WHERE titre = ?"
                                        << "UPDATE movie SET rowid = rowid WHERE titre = ?3";
    QTest::newRow("insert leaves it out") << "INSERT INTO movie (titre, dtmodif, vu, muet) VALUES (?, ?, '0', ?)"
                                          << "INSERT INTO movie (titre, vu) VALUES (?1, '0')";
    // The column and the select item in the same position go together. Leaving the '1' in would
    // give SQLite two values for one column.
    QTest::newRow("insert select") << "insert into movie (titre, muet) select titre, '1' from k7 where numdvdbr = 0"
                                   << "insert into movie (titre) select titre from k7 where CAST(0 AS INTEGER) = 0";
    // Once the column is a constant, the comparison has no plain column left, so the parameter
    // takes the text collation. No placeholder was dropped, so they stay unnumbered.
    QTest::newRow("subquery") << "select titre from movie where titre in (select titre from k7 where numdvdbr = ?) and vu = ?"
                              << "select titre from movie where titre in (select titre from k7 where CAST(0 AS INTEGER) = ? COLLATE JETTEXT) "
                                 "and vu = ?";
    // The same word is not a column reference when it follows AS or stands before a parenthesis,
    // and a column absent from movie says nothing about acteur. The text must come back unchanged.
    QTest::newRow("named after as, called, or another table") << "select dtmodif(titre) as muet from acteur"
                                                              << "select dtmodif(titre) as muet from acteur";
}

void TestEngine::absentColumnsInStatements()
{
    QFETCH(QString, jet);
    QFETCH(QString, sqlite);
    // The keys are in lower case, and the lookup lowers what it is given, because names in a
    // statement may come in any case.
    const QHash<QString, QHash<QString, cv::Value>> lacks{
        {"movie", {{"dtmodif", cv::Value(QString())}, {"muet", cv::Value(QStringLiteral("0"))}}},
        {"k7", {{"numdvdbr", cv::Value(qint64(0))}}}};
    // A null answer means that the column exists and must be left alone. Otherwise the pointer
    // goes into `lacks`, which stays alive and unchanged for the whole parse.
    const auto absent = [&](const QString &table, const QString &column) -> const cv::Value * {
        const auto t = lacks.constFind(table.toLower());
        if (t == lacks.constEnd())
            return nullptr;
        const auto c = t->constFind(column.toLower());
        return c == t->constEnd() ? nullptr : &*c;
    };
    QCOMPARE(Dao::JetSql::parse(jet, absent).sql, sqlite);
}

// The same on a real base: reads, counts, joins, searches and writes naming what the base
// lacks run without error, write what the base has, and leave its layout as it is.
void TestEngine::absentColumnsOnABase()
{
    const QString file = path("ancienne.mdb");
    // The base is built and closed, then opened again, so the columns declared absent next are
    // known to the new connection alone and not to the file.
    makeBase(file).reset();
    auto db = Database::open(file);
    db->setAbsentColumn("movie", Dao::FieldDef::text("dtmodif", 20), cv::Value(QString()));
    db->setAbsentColumn("movie", Dao::FieldDef::text("muet", 1), cv::Value(QStringLiteral("0")));
    db->setAbsentColumn("k7", Dao::FieldDef::of("numdvdbr", Dao::DataType::Integer), cv::Value(qint64(0)));
    try {
        auto recent = db->openRecordset("select top 2 titre, dtmodif from movie order by val(dtmodif) desc, titre",
                                        RecordsetType::Snapshot);
        // With an empty dtmodif in each row, val gives 0 everywhere and the first sort key decides
        // nothing. The title breaks the tie, so ALIEN comes first.
        QCOMPARE(recent->value("titre").toString(), QString("ALIEN"));
        QCOMPARE(recent->value("dtmodif").toString(), QString());
        const auto count = [&](const char *sql) {
            return db->openRecordset(sql, RecordsetType::Snapshot)->field(0).value().toLongLong();
        };
        // The declared value '0' is what the comparison sees: no film matches '1' and the six
        // films match '0'.
        QCOMPARE(count("SELECT Count(*) FROM movie WHERE muet = '1'"), 0);
        QCOMPARE(count("SELECT Count(*) FROM movie WHERE muet = '0'"), 6);
        auto join = db->openRecordset("select m.titre, k.numdvdbr from movie as m inner join k7 k on m.titre = k.titre "
                                      "order by k.numdvdbr, m.titre", RecordsetType::Snapshot);
        QCOMPARE(join->value("numdvdbr").toLongLong(), 0);
        QCOMPARE(join->recordCount() > 0, true);

        // Three values are passed though the second has no column. If the placeholders were
        // renumbered, "123" would be taken for the title and the count would be 0 instead of 1.
        QCOMPARE(db->execute("UPDATE movie SET resume = ?, dtmodif = ? WHERE titre = ?", {"lu", "123", "ALIEN"},
                             Dao::FailOnError), 1L);
        QCOMPARE(scalar(db->handle(), "select count(*) from movie where resume = 'lu' and titre = 'ALIEN'"), qint64(1));
        // Nothing left to set: the row is found and counted, nothing changes.
        QCOMPARE(db->execute("UPDATE movie SET dtmodif = ?, muet = ? WHERE titre = ?", {"123", "1", "ZORRO"},
                             Dao::FailOnError), 1L);
        db->execute("INSERT INTO movie (titre, dtmodif, muet, vu) VALUES (?, ?, ?, ?)", {"NOUVEAU", "1", "1", "1"},
                    Dao::FailOnError);
        QCOMPARE(scalar(db->handle(), "select count(*) from movie where titre = 'NOUVEAU' and vu = '1'"), qint64(1));

        // A film saved through its table: what the base has is written.
        auto films = db->openRecordset("movie");
        films->setIndex("titre");
        films->seek("=", {"ZORRO"});
        films->edit();
        // Assigning an absent column is accepted and then dropped. After update it reads again as
        // its declared value, the empty text, not as the 456 just given.
        films->setValue("dtmodif", cv::Value(QStringLiteral("456")));
        films->setValue("resume", cv::Value(QStringLiteral("écrit")));
        films->update();
        QCOMPARE(films->value("dtmodif").toString(), QString());
        QCOMPARE(scalar(db->handle(), "select count(*) from movie where resume = 'écrit' and titre = 'ZORRO'"), qint64(1));

        auto dyn = db->openRecordset("select * from movie order by titre", RecordsetType::Dynaset);
        // A search condition goes through the same replacement as a statement, so a find may name
        // the absent column too.
        dyn->findFirst("muet = '0' and titre = 'ZORRO'");
        QVERIFY(!dyn->noMatch());
    } catch (const cv::Error &e) {
        QFAIL(qPrintable(e.description()));
    }
    // Six films of the small collection and the one inserted above. The updates must not have
    // added or removed a row.
    QCOMPARE(scalar(db->handle(), "select count(*) from movie"), qint64(7));
    QVERIFY(!db->tableDef("movie").field("dtmodif"));
    QVERIFY(!db->tableDef("k7").field("numdvdbr"));
}

// The fold of UTF-8 bytes gives the bytes of foldText on the decoded text, trimmed or not,
// whatever the bytes hold.
void TestEngine::foldedUtf8_data()
{
    // Well-formed text of several scripts, then byte sequences that are not valid UTF-8. For the
    // latter the decoder puts replacement characters, and folding the bytes directly must give the
    // same ones in the same number.
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("ASCII") << QByteArray("Alien, le 8e PASSAGER");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("accents") << QByteArray("ÉTÉ MEURTRIER (L') à Noël, çà et là");
    QTest::newRow("ligatures") << QByteArray("Œuvre, Æon, Straße, ﬁlm, Øresund, Łódź");
    QTest::newRow("Latin Extended Additional") << QByteArray("Ḿẞṩ Ỳên");
    QTest::newRow("non-Latin") << QByteArray("Солярис, Ελλάδα, 七人の侍, שלום");
    QTest::newRow("fullwidth letters") << QByteArray("ＡＢＣ");
    QTest::newRow("beyond 16 bits") << QByteArray("Film 🎬 𝐀");
    // The length is given because the one-argument constructor stops at the first zero byte and
    // would leave just "a".
    QTest::newRow("embedded NUL") << QByteArray("a\0B", 3);
    QTest::newRow("lone continuation byte") << QByteArray("Caf\xa9 noir");
    QTest::newRow("truncated sequence at the end") << QByteArray("Caf\xc3");
    QTest::newRow("truncated sequence before a blank") << QByteArray("Caf\xe2\x82 ");
    QTest::newRow("overlong form") << QByteArray("a\xc0\x80z");
    QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80z");
    QTest::newRow("beyond U+10FFFF") << QByteArray("a\xf5\x80\x80\x80z");
    QTest::newRow("Latin-1 bytes") << QByteArray("\xc9t\xe9");
    QTest::newRow("ASCII blanks around") << QByteArray(" \t Zorro \r\n");
    QTest::newRow("only blanks") << QByteArray(" \t ");
    // QString::trimmed removes Unicode blanks as well as ASCII ones, so the byte version must
    // recognise blanks of two and three bytes at both ends.
    QTest::newRow("no-break space at the end") << QByteArray("Zorro\xc2\xa0");
    QTest::newRow("ideographic space first") << QByteArray("\xe3\x80\x80Zorro");
    QTest::newRow("next line and em space") << QByteArray("\xc2\x85 Zorro \xe2\x80\x83");
    QTest::newRow("accent at both ends") << QByteArray("é Zorro é ");
    QTest::newRow("non-blank of a blank's lead byte") << QByteArray("\xc2\xa9 Zorro \xe2\x82\xac");
}

void TestEngine::foldedUtf8()
{
    QFETCH(QByteArray, octets);
    const QString texte = QString::fromUtf8(octets);
    for (const bool trimmed : {false, true}) {
        // The output starts with some text already in it, which shows that the function appends
        // and leaves what precedes untouched.
        std::string plie = "avant";
        Dao::appendFoldedUtf8(plie, octets.constData(), octets.size(), trimmed);
        // The expected text is made the long way: decode, trim if asked, fold, encode again. The
        // direct function must agree with it byte for byte.
        const QString attendu = Dao::foldText(trimmed ? texte.trimmed() : texte);
        QCOMPARE(QByteArray::fromStdString(plie), "avant" + attendu.toUtf8());
    }
}

// Keys numbered as they first come, found again however many, the empty key among them.
void TestEngine::foldedSet()
{
    Dao::FoldedSet set;
    QCOMPARE(set.find("a"), qsizetype(-1));
    // The empty key is a key like the others and takes place 0. That is why the title at index i
    // is expected at place i + 1 below.
    QCOMPARE(set.insert(""), std::make_pair(qsizetype(0), true));
    std::vector<std::string> cles;
    // 7919 has no common factor with 50000, so i * 7919 % 50000 takes each value once and the keys
    // are distinct without being in order. The 0 to 12 letters added make their lengths vary.
    for (int i = 0; i < 50000; ++i)
        cles.push_back("titre " + std::to_string(i * 7919 % 50000) + std::string(size_t(i % 13), 'x'));
    for (size_t i = 0; i < cles.size(); ++i)
        QCOMPARE(set.insert(cles[i]), std::make_pair(qsizetype(i + 1), true));
    QCOMPARE(set.size(), qsizetype(cles.size() + 1));
    // Looking again after the last insertion catches a place lost or moved while the set grew. A
    // second insert must return the first place with false and leave the size alone.
    for (size_t i = 0; i < cles.size(); ++i) {
        QCOMPARE(set.find(cles[i]), qsizetype(i + 1));
        QCOMPARE(set.insert(cles[i]), std::make_pair(qsizetype(i + 1), false));
    }
    QCOMPARE(set.find(""), qsizetype(0));
    // Near misses: "titre" is a prefix shared by the keys, and cles[5], "titre 39595" with five x,
    // gets a sixth. Its number occurs once, so no other key can equal it.
    QCOMPARE(set.find("titre"), qsizetype(-1));
    QCOMPARE(set.find(cles[5] + "x"), qsizetype(-1));
    QCOMPARE(set.size(), qsizetype(cles.size() + 1));
}

void TestEngine::collation()
{
    QCOMPARE(Dao::compareText("É", "é"), 0);
    QCOMPARE(Dao::compareText("ÉTÉ", "ete"), 0);
    QVERIFY(Dao::compareText("Écran", "Fable") < 0);
    // The ligature folds to two letters, so texts of different lengths can be equal. Code that
    // compares lengths first would be wrong under this rule.
    QVERIFY(Dao::compareText("Œuvre", "OEUVRE") == 0);
    QVERIFY(Dao::compareText("10", "9") < 0); // numbers stored as text compare as text

    auto db = makeBase(path("coll.mdb"));
    auto rs = db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot);
    // After folding the keys are alien, brazil, ecran, ete meurtrier (l'), etoile, zorro: the
    // accent and the case play no part, and "ete" comes before "eto".
    QCOMPARE(column(*rs, "titre"), (QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZORRO"}));
    auto eq = db->openRecordset("select titre from movie where titre = 'ecran'", RecordsetType::Snapshot);
    QVERIFY(!eq->eof());
    QCOMPARE(eq->value("TITRE").toString(), QString("Écran"));
    // the unique index refuses a title differing only in case or accents
    QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute("INSERT INTO movie (titre) VALUES ('ECRAN')", Dao::Params(), Dao::FailOnError));
    // The same refusal as above, this time with its number: 3022 is the Jet error for a duplicate
    // key, which callers test. The table name comes in another case and must be found as well.
    try {
        db->execute("INSERT INTO Movie (titre) VALUES ('alien')", {}, Dao::FailOnError);
        QFAIL("duplicate accepted");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3022L);
    }
}

void TestEngine::textRuleEverywhere_data()
{
    // Comparisons in which at least one side is an expression, a literal or a parameter. SQLite
    // would compare those by bytes unless the rewriting names the collation, so the values are
    // written in another case or without accents.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("function result against a literal") << "left(titre, 3) = 'ali'" << QStringList{} << QStringList{"ALIEN"};
    QTest::newRow("literal against a function result") << "'BRAZ' = left(titre, 4)" << QStringList{} << QStringList{"brazil"};
    QTest::newRow("trim on either side of or") << "trim(titre) = 'western' or Trim(titre) = 'zorro'" << QStringList{}
                                               << QStringList{"ZORRO"};
    QTest::newRow("path prefix in another case") << "left(titre & '\\', 6) = 'ALIEN\\'" << QStringList{}
                                                 << QStringList{"ALIEN"};
    // The two comparisons of constants are true for each row under the text rule, so the list
    // depends on the last condition: brazil is already past 'B', which leaves ALIEN.
    QTest::newRow("literal against literal") << "'a' = 'A' and 'é' = 'E' and titre < 'B'" << QStringList{}
                                             << QStringList{"ALIEN"};
    QTest::newRow("parameter against parameter") << "? = ? and titre like 'z*'" << QStringList{"École", "ECOLE"}
                                                 << QStringList{"ZORRO"};
    QTest::newRow("parameter against function result") << "ucase(titre) = ?" << QStringList{"écran"}
                                                       << QStringList{"Écran"};
    QTest::newRow("in over a function result") << "trim(titre) in ('zorro', ?)" << QStringList{"alien"}
                                               << QStringList{"ALIEN", "ZORRO"};
    QTest::newRow("between over a function result") << "left(titre, 1) between 'a' and 'c'" << QStringList{}
                                                    << QStringList{"ALIEN", "brazil"};
    // In bytes the accented capitals come after every ASCII letter and would drop out of "less
    // than f". Under the text rule the titles in e are kept and ZORRO alone is left out.
    QTest::newRow("less than over a function result") << "ucase(titre) < 'f'" << QStringList{}
                                                      << QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE"};
    QTest::newRow("nz and iif results") << "nz(resume, 'x') = 'X' and iif(vu = '0', 'oui', 'non') = 'OUI' and titre > 'y'"
                                        << QStringList{} << QStringList{"ZORRO"};
}

void TestEngine::textRuleEverywhere()
{
    QFETCH(QString, where);
    QFETCH(QStringList, params);
    QFETCH(QStringList, titles);
    // Each data row has its own file, named after its tag with the blanks removed.
    auto db = makeBase(path(QStringLiteral("rule%1.mdb").arg(QTest::currentDataTag()).remove(u' ')));
    Dao::Params values;
    for (const QString &p : params)
        values.push_back(cv::Value(p));
    auto rs = db->openRecordset("select titre from movie where " + where + " order by titre", RecordsetType::Snapshot,
                                values);
    QCOMPARE(column(*rs, "titre"), titles);
}

void TestEngine::orderByExpression_data()
{
    // Expressions that lose the collation of the column they are made from. In byte order brazil
    // would follow ZORRO, and Écran would come last; the expected order is that of the plain
    // column.
    QTest::addColumn<QString>("order");
    QTest::newRow("trim") << "trim(titre)";
    QTest::newRow("ucase") << "ucase(titre)";
    QTest::newRow("lcase descending") << "lcase(titre) desc";
    QTest::newRow("concatenation with a literal") << "titre & ''";
}

void TestEngine::orderByExpression()
{
    QFETCH(QString, order);
    auto db = makeBase(path(QStringLiteral("order%1.mdb").arg(QTest::currentDataTag()).remove(u' ')));
    auto rs = db->openRecordset("select titre from movie order by " + order, RecordsetType::Snapshot);
    QStringList expected{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZORRO"};
    // The titles differ from one another once folded, so there are no ties and the descending
    // order is the exact reverse.
    if (order.endsWith(QLatin1String("desc")))
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(column(*rs, "titre"), expected);
}

void TestEngine::likeAndFunctions_data()
{
    // Each condition is picked to separate a few of the six titles, so a pattern that matches too
    // much fails as surely as one that misses.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("star wildcard, any case") << "titre like 'e*'" << QStringList{"Écran", "ÉTÉ MEURTRIER (L')", "ETOILE"};
    QTest::newRow("question wildcard") << "titre like '?LIEN'" << QStringList{"ALIEN"};
    QTest::newRow("character list") << "titre like '[a-b]*'" << QStringList{"ALIEN", "brazil"};
    // The negated list excludes the folded initials a to e. Écran and ÉTÉ must count as e here,
    // which leaves ZORRO.
    QTest::newRow("negated list") << "titre like '[!a-e]*'" << QStringList{"ZORRO"};
    QTest::newRow("instr ignores case") << "instr(1, titre, 'raz') > 0" << QStringList{"brazil"};
    QTest::newRow("instr ignores accents") << "instr(1, titre, 'ete m') > 0" << QStringList{"ÉTÉ MEURTRIER (L')"};
    // The last argument 0 asks for a binary search. It finds raz in brazil and LIE in ALIEN
    // because the case agrees; without it the searches ignore case and accents.
    QTest::newRow("instr binary keeps case") << "instr(1, titre, 'raz', 0) > 0 or instr(1, titre, 'LIE', 0) > 0"
                                             << QStringList{"ALIEN", "brazil"};
    QTest::newRow("ucase and len") << "ucase(titre) = 'BRAZIL' and len(titre) = 6" << QStringList{"brazil"};
    // Positions count from 1: three characters from the second of ALIEN are LIE, and the last two
    // of ZORRO are RO.
    QTest::newRow("mid and right") << "mid(titre, 2, 3) = 'LIE' or right(titre, 2) = 'RO'" << QStringList{"ALIEN", "ZORRO"};
    QTest::newRow("iif nz isnull") << "iif(isnull(resume), nz(resume, 'x'), 'y') = 'x' and titre < 'B'"
                                   << QStringList{"ALIEN"};
    // The column stands alone as a condition. No is stored as 0, so NOT gives true.
    QTest::newRow("bare yes/no column") << "not coulnb and titre = 'zorro'" << QStringList{"ZORRO"};
    QTest::newRow("concatenation") << "titre & '!' = 'ALIEN!'" << QStringList{"ALIEN"};
}

void TestEngine::likeAndFunctions()
{
    QFETCH(QString, where);
    QFETCH(QStringList, titles);
    // The tag "bare yes/no column" holds a slash, which would name a folder that does not exist,
    // so it is removed along with the blanks.
    auto db = makeBase(path(QStringLiteral("like%1.mdb").arg(QTest::currentDataTag()).remove(u' ').remove(u'/')));
    auto rs = db->openRecordset("select titre from movie where " + where + " order by titre", RecordsetType::Snapshot);
    QCOMPARE(column(*rs, "titre"), titles);
}

// Val of a stored text, plain digits (read at once) and every other form alike: a whole number
// as an integer, anything else as a double.
void TestEngine::valOfText_data()
{
    // The flag tells whether SQLite must see an integer or a real, which matters for sorting and
    // display as much as the value does.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "1234567890" << true << 1234567890.0;
    QTest::newRow("nine digits") << "999999999" << true << 999999999.0;
    QTest::newRow("leading zeros") << "0042" << true << 42.0;
    QTest::newRow("fifteen digits") << "123456789012345" << true << 123456789012345.0;
    QTest::newRow("sixteen digits") << "1234567890123456" << true << 1234567890123456.0;
    // A double holds whole numbers exactly up to 2 to the 53rd, 9007199254740992. The
    // sixteen-digit value above is below it and stays an integer; this one is past it and comes
    // back as a real.
    QTest::newRow("past a double's whole numbers") << "12345678901234567" << false << 12345678901234567.0;
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("a blank first") << " 1900000000" << true << 1900000000.0;
    // Val skips blanks between digits, so "12 34" is 1234, and in the next row it stops at the
    // first letter, so "12a" is 12.
    QTest::newRow("blanks within") << "12 34" << true << 1234.0;
    QTest::newRow("letters after") << "12a" << true << 12.0;
    QTest::newRow("sign") << "-7" << true << -7.0;
    QTest::newRow("decimal") << "1.5" << false << 1.5;
    QTest::newRow("hexadecimal") << "&H1F" << true << 31.0;
    QTest::newRow("no number") << "abc" << true << 0.0;
}

void TestEngine::valOfText()
{
    QFETCH(QString, text);
    QFETCH(bool, integer);
    QFETCH(double, value);
    auto db = makeBase(path(QStringLiteral("val%1.mdb").arg(QTest::currentDataTag()).remove(u' ').remove(u'\'')));
    // The function is called through the raw API rather than a recordset, since the storage class
    // of the result has to be seen before a conversion hides it.
    sqlite3_stmt *st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db->handle(), "select jet_val(?1)", -1, &st, nullptr), SQLITE_OK);
    const QByteArray t = text.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    // The type is read before the value: SQLite gives it a meaning only as long as the column has
    // not been converted by another access.
    const int type = sqlite3_column_type(st, 0);
    const double v = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    QCOMPARE(type, integer ? SQLITE_INTEGER : SQLITE_FLOAT);
    QCOMPARE(v, value);
}

// CLng of a stored value, plain digits and whole numbers (read at once) and every other form
// alike: Basic's CLng, its overflow and mismatch errors included.
void TestEngine::clngOfValue_data()
{
    // The expected results are not written here. The test computes them with Basic::CLng, so the
    // rows are just inputs near a limit: the last Long, one past it, more digits than a Long
    // needs, or a value halfway between two whole numbers.
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("digits") << QVariant(QStringLiteral("851904000"));
    QTest::newRow("leading zeros") << QVariant(QStringLiteral("0042"));
    QTest::newRow("the largest Long") << QVariant(QStringLiteral("2147483647"));
    QTest::newRow("one past it") << QVariant(QStringLiteral("2147483648"));
    // Eleven digits, yet the value is 12. A shortcut that judged overflow by the number of digits
    // would refuse it.
    QTest::newRow("eleven digits") << QVariant(QStringLiteral("00000000012"));
    QTest::newRow("twelve digits past a Long") << QVariant(QStringLiteral("999999999999"));
    QTest::newRow("empty") << QVariant(QString());
    QTest::newRow("a blank first") << QVariant(QStringLiteral(" 12"));
    QTest::newRow("letters after") << QVariant(QStringLiteral("12a"));
    QTest::newRow("sign") << QVariant(QStringLiteral("-7"));
    QTest::newRow("half to even") << QVariant(QStringLiteral("2.5"));
    QTest::newRow("whole number") << QVariant(qint64(851904000));
    QTest::newRow("negative whole number") << QVariant(qint64(-2147483648LL));
    QTest::newRow("whole number past a Long") << QVariant(qint64(3000000000LL));
    QTest::newRow("real") << QVariant(1.5);
}

void TestEngine::clngOfValue()
{
    QFETCH(QVariant, stored);
    auto db = makeBase(path(QStringLiteral("clng%1.mdb").arg(QTest::currentDataTag()).remove(u' ').remove(u'\'')));
    sqlite3_stmt *st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db->handle(), "select jet_clng(?1)", -1, &st, nullptr), SQLITE_OK);
    // The stored value is given twice, once bound to the SQL function with its own storage class
    // and once to Basic::CLng. The two branches must stay in step, or the comparison would be
    // between different inputs.
    cv::Value valeur;
    if (stored.typeId() == QMetaType::QString) {
        const QByteArray t = stored.toString().toUtf8();
        sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        valeur = cv::Value(stored.toString());
    } else if (stored.typeId() == QMetaType::Double) {
        sqlite3_bind_double(st, 1, stored.toDouble());
        valeur = cv::Value(stored.toDouble());
    } else {
        sqlite3_bind_int64(st, 1, stored.toLongLong());
        valeur = cv::Value(double(stored.toLongLong()));
    }
    // An error raised inside an SQL function makes the step return something other than
    // SQLITE_ROW. That is turned into "erreur", the same word as for an exception of Basic::CLng,
    // so both failures compare equal.
    const int rc = sqlite3_step(st);
    const qint64 lu = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    QString attendu;
    try {
        attendu = QString::number(Basic::CLng(valeur));
    } catch (const cv::Error &) {
        attendu = QStringLiteral("erreur");
    }
    QCOMPARE(rc == SQLITE_ROW ? QString::number(lu) : QStringLiteral("erreur"), attendu);
}

// A set of texts bound by pointer: its members byte for byte (no folding of case or accents,
// no trimming), Null never; a text bound in its place is refused, not read as a set.
void TestEngine::textSetInStatement()
{
    auto db = makeBase(path(QStringLiteral("textset.mdb")));
    Dao::detail::exec(db->handle(), QStringLiteral("CREATE TABLE t (x TEXT COLLATE JETTEXT)"));
    // The entries are SQL literals, quotes included, so that NULL can be written without them and
    // be a true Null. The column has the text collation, under which an ordinary IN would also
    // accept 'alien' and 'ETE'.
    for (const char *x : {"'ALIEN'", "'alien'", "'Été'", "'ETE'", "' ALIEN'", "''", "NULL"})
        Dao::detail::exec(db->handle(), QStringLiteral("INSERT INTO t (x) VALUES (%1)").arg(QString::fromUtf8(x)));
    Dao::detail::TextSet set;
    set.add(QByteArrayView("ALIEN"));
    set.add(QStringLiteral("Été").toUtf8());
    // The statement is declared after the set, so it is destroyed first and does not outlive the
    // data whose pointer is bound to it.
    Dao::detail::Stmt st(db->handle(), QStringLiteral("SELECT x FROM t WHERE jet_in_set(?1, x) ORDER BY rowid"));
    set.bind(st, 1);
    QStringList vus;
    while (st.step())
        vus << st.text(0);
    QCOMPARE(vus, (QStringList{QStringLiteral("ALIEN"), QStringLiteral("Été")}));

    // The pointer passes under a type that SQL text cannot imitate. A text bound to the same
    // parameter must raise an error when the statement runs, rather than be searched for the
    // value.
    Dao::detail::Stmt texte(db->handle(), QStringLiteral("SELECT jet_in_set(?1, 'ALIEN')"));
    texte.bind(1, cv::Value(QStringLiteral("ALIEN")));
    QVERIFY_THROWS_EXCEPTION(cv::Error, texte.step());
}

// The places of texts added past every growth of the table, and the texts that differ by a
// byte or an end left absent.
void TestEngine::textSetPlaces()
{
    // Texts are numbered in the order they are added, so the number i lies at place i. Each place
    // is checked at insertion and a sample again after the last one, when the table has reached
    // its full size.
    Dao::detail::TextSet t;
    for (int i = 0; i < 5000; ++i)
        QCOMPARE(t.add(QByteArray::number(i) + " film"), qsizetype(i));
    // Adding a text already present returns its first place and does not count again, as the size
    // of 5000 then shows.
    QCOMPARE(t.add("17 film"), qsizetype(17));
    QCOMPARE(t.size(), qsizetype(5000));
    for (int i = 0; i < 5000; i += 7)
        QCOMPARE(t.place(QByteArray::number(i) + " film"), qsizetype(i));
    // One byte short, one byte long, a blank in front, the first number not added, and the empty
    // text: a comparison by prefix or by hash alone would let one of them through.
    for (const char *absent : {"17 fil", "17 filmm", " 17 film", "5000 film", ""})
        QVERIFY(!t.contains(absent));
    QCOMPARE(Dao::detail::TextSet().place("17 film"), qsizetype(-1));
}

// A date is stored as the text Qt's own format gives, through the whole range of years, and
// reads back as the same moment.
void TestEngine::dateTextAsQtWritesIt()
{
    // The list holds a leap day, years with fewer than four digits, years outside 1 to 9999 and an
    // invalid moment. Each must give the same text as Qt's toString, even where that text is empty
    // or has another length.
    const QList<QDateTime> moments{
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
        QDateTime(QDate(1, 1, 1), QTime(0, 0, 1)),        QDateTime(QDate(999, 9, 9), QTime(9, 9, 9)),
        QDateTime(QDate(9999, 12, 31), QTime(12, 0)),     QDateTime(QDate(2026, 7, 14), QTime(8, 5, 3), Qt::UTC),
        QDateTime(QDate(10000, 1, 1), QTime(0, 0)),       QDateTime(QDate(-44, 3, 15), QTime(12, 0)),
        QDateTime()};
    for (const QDateTime &m : moments) {
        const QString texte = Dao::detail::dateText(m);
        QCOMPARE(texte, m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // Reading back is asked for years 1 to 9999 only, where the year has four digits. The text
        // keeps no time zone, so the UTC moment comes back as a local one with the same date and
        // clock time.
        if (m.isValid() && m.date().year() >= 1 && m.date().year() <= 9999)
            QCOMPARE(Dao::detail::parseDateText(texte), QDateTime(m.date(), m.time()));
    }
}

void TestEngine::instrPlaces_data()
{
    // Places count from 1 in the UTF-16 units of the original text, and 0 means not found. Folding
    // can change the length of a text, so the rows with ligatures check the way back from the
    // folded place to the original one.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("place");
    QTest::newRow("case aside") << 1 << "Le Retour" << "RETOUR" << 4;
    QTest::newRow("accents aside, both ways") << 1 << "L'ÉTÉ MEURTRIER" << "eté m" << 3;
    QTest::newRow("absent") << 1 << "Brazil" << "zil!" << 0;
    QTest::newRow("at the very end") << 1 << "Brazil" << "IL" << 5;
    QTest::newRow("longer than the text") << 1 << "Ami" << "Amiral" << 0;
    // An A stands at 1 and at 4. The search begins at 3, and the answer is still counted from the
    // beginning of the text: 4, not 2.
    QTest::newRow("from a start past the first") << 3 << "abcabc" << "A" << 4;
    QTest::newRow("start past the end") << 8 << "abcabc" << "a" << 0;
    QTest::newRow("empty find gives the start") << 2 << "abc" << "" << 2;
    // In the original the P is the ninth character. The folded text has one letter more, since the
    // ligature became two, and an answer taken from it would be 10.
    QTest::newRow("ligature in the text before") << 1 << "Cœur de Paris" << "paris" << 9;
    QTest::newRow("ligature matched by its letters") << 1 << "Sœur Sourire" << "soeur" << 1;
    QTest::newRow("sharp s matched by two letters") << 1 << "Straße Nord" << "STRASSE" << 1;
    QTest::newRow("ligature in the find") << 1 << "MANOEUVRE" << "manœuvre" << 1;
    QTest::newRow("a character beyond 16 bits") << 1 << QStringLiteral("Bal 🎬 du soir") << QStringLiteral("🎬 DU") << 5;
    // The film symbol takes two UTF-16 units and the blank a third, so the word begins at 4.
    QTest::newRow("after a character beyond 16 bits") << 1 << QStringLiteral("🎬 Été") << QStringLiteral("ete") << 4;
    // The search begins at the u of the first word, after its C and ligature, so that word can no
    // longer match and the second one, at 9, is found.
    QTest::newRow("from a start inside ligatures") << 3 << "Cœur de Cœur" << "COEUR" << 9;
    // The match starts at the second half of the ligature. There is no place for half a character,
    // so the ligature's own place, 2, is given.
    QTest::newRow("inside a ligature's letters") << 1 << "Sœur" << "eur" << 2;
    QTest::newRow("plain text, accented find") << 1 << "L'ETE" << "été" << 3;
    QTest::newRow("plain text, a find no plain letter matches") << 1 << "omega" << "Ω" << 0;
    QTest::newRow("start past the end of an accented text") << 5 << "été" << "e" << 0;
    // One past the last of three characters is still a valid start for an empty search text, which
    // gives the start back. A start beyond the end for a real text gives 0, as in the row before.
    QTest::newRow("empty find just past an accented text") << 4 << "été" << "" << 4;
    QTest::newRow("quote, percent and underscore are plain characters") << 1 << "A 100% l'_ECOLE" << "% L'_e" << 6;
    QTest::newRow("percent is no wildcard") << 1 << "A 100 L'ECOLE" << "100%" << 0;
}

// InStr with text comparison: the place in the original text, whatever the folding did.
void TestEngine::instrPlaces()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, place);
    QCOMPARE(Dao::instrText(start, text, find), place);
    // The same through SQL, where the text is read in place as the base stores it.
    sqlite3 *db = nullptr;
    // A bare in-memory connection with the functions registered is enough; no base is made. The
    // text is bound as UTF-8 here, so the places have to be converted to the units that the first
    // check used.
    QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
    Dao::JetSql::registerFunctions(db);
    sqlite3_stmt *st = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT jet_instr(?, ?, ?, 1)", -1, &st, nullptr), SQLITE_OK);
    const QByteArray t = text.toUtf8(), f = find.toUtf8();
    sqlite3_bind_int(st, 1, start);
    sqlite3_bind_text(st, 2, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, f.constData(), int(f.size()), SQLITE_TRANSIENT);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    const int parSql = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    QCOMPARE(parSql, place);
}

// One statement over many rows folds its text once; run again with another text, it finds
// that one, not the first.
void TestEngine::instrStatementFoldsOnce()
{
    auto db = makeBase(path("instr.mdb"));
    const QString sql = QStringLiteral("select titre from movie where instr(1, titre, ?, 1) > 0 order by titre");
    // The SQL text is the same for each call and the parameter alone changes, so a folded text
    // remembered from an earlier run would show up as the earlier list. The last search finds
    // nothing, which also checks that an empty result is not replaced by an older one.
    auto titres = [&](const QString &find) {
        auto rs = db->openRecordset(sql, RecordsetType::Snapshot, {find});
        return column(*rs, QStringLiteral("titre"));
    };
    QCOMPARE(titres(QStringLiteral("e")), (QStringList{"ALIEN", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE"}));
    QCOMPARE(titres(QStringLiteral("ÉT")), (QStringList{"ÉTÉ MEURTRIER (L')", "ETOILE"}));
    QCOMPARE(titres(QStringLiteral("r")), (QStringList{"brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ZORRO"}));
    QCOMPARE(titres(QStringLiteral("x")), QStringList{});
}

// Where InStr is said to find a text in whatever upper-cases to hold it, it does: for every
// character that upper-cases to something else, alone, twice, between letters and beside the
// next such character, every piece of the upper case of each. Ordinary texts keep it.
void TestEngine::instrFindsWhatUpperCasingHolds()
{
    std::vector<QString> changent;
    // The whole Unicode range is tried, and the characters kept are those that upper-casing
    // changes. Surrogates are left out, as half a pair is not a character.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const QString un = QString::fromUcs4(&c, 1);
        if (!QChar::isSurrogate(c) && un.toUpper() != un)
            changent.push_back(un);
    }
    // Guards against an empty check: if the collection came out small, the loops below would
    // succeed without proving much.
    QVERIFY(changent.size() > 1000);
    int sans = 0;
    for (size_t i = 0; i < changent.size(); ++i) {
        const QString &c = changent[i];
        // Four settings for each character, because upper-casing may lengthen a text and a piece
        // can then straddle two characters. The modulo pairs the last character with the first.
        for (const QString &texte : {c, c + c, QStringLiteral("a") + c + QStringLiteral("b"), c + changent[(i + 1) % changent.size()]}) {
            const QString haut = texte.toUpper();
            const QByteArray octets = texte.toUtf8();
            // The two loops go through each non-empty piece of the upper-cased text by start and
            // length.
            for (qsizetype debut = 0; debut < haut.size(); ++debut)
                for (qsizetype n = 1; debut + n <= haut.size(); ++n) {
                    const QStringView cherche = QStringView(haut).sliced(debut, n);
                    // The predicate may decline a piece, which is then counted and skipped. Where
                    // it accepts one, both searches below, on UTF-16 and on the stored UTF-8
                    // bytes, must find it; a place above 0 is enough.
                    if (!Dao::instrFindsUpperCased(cherche)) {
                        ++sans;
                        continue;
                    }
                    const QString message = texte + QStringLiteral(" / ") + cherche.toString();
                    QVERIFY2(Dao::instrText(1, texte, cherche) > 0, qPrintable(message));
                    QVERIFY2(Dao::FoldedNeedle(cherche).placeIn(1, octets.constData(), int(octets.size())) > 0, qPrintable(message));
                }
        }
    }
    // Some pieces are not sure to be found ("FI" of "ﬁ", whose InStr reads "f").
    QVERIFY(sans > 0);
    QVERIFY(!Dao::instrFindsUpperCased(u"FILM"));
    for (const char16_t *ordinaire : {u"E", u"KUROSAWA", u"RIDLEY SCOTT", u"ÉPICE", u"PAUL DURAND", u"ŒUVRE"})
        QVERIFY2(Dao::instrFindsUpperCased(ordinaire), qPrintable(QString::fromUtf16(ordinaire)));
}

// Patterns with many runs of `*` over a long memo: the matcher must not backtrack.
void TestEngine::likeTimeBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    const QString as(1000, u'a');
    // Three letters can be placed among a thousand in about 166 million ways. A matcher that tried
    // them before giving up on the missing b would run far past the limit of one second.
    QTest::newRow("no match after many stars") << as << "*a*a*a*b" << false;
    QTest::newRow("many stars then a match") << as + u'b' << "*a*a*a*a*a*a*b" << true;
    // The # stands for a digit and the text has none, so the pattern fails at its very end, after
    // the earlier stars have offered their many choices.
    QTest::newRow("stars and single characters") << as << "*?a*?*a?*#*" << false;
    // The negated list [!a-c] takes the É just before the z, and the first list takes one of the
    // letters a.
    QTest::newRow("lists between stars") << as + QStringLiteral("Éz") << "*[a-c]*[!a-c]z" << true;
    QTest::newRow("unclosed list is a plain bracket") << "x[" << "x[ab" << true;
}

void TestEngine::likeTimeBounded()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Dao::jetLike(text, pattern), matches);
    // The limit is wide for a linear match, so a loaded machine does not fail it, and still far
    // below what a backtracking one would need.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

// A damaged page, a busy base and a missing folder are told with the file they concern.
void TestEngine::messagesNameTheFile()
{
    const QString file = path("abimee.mdb");
    {
        auto db = makeBase(file);
        db->beginTrans();
        // Titles of 200 characters spread the table and its index over many pages, so that the
        // damage below has data to fall on.
        for (int i = 0; i < 300; ++i)
            db->execute("INSERT INTO k7 (titre, id, num) VALUES (?, '1', ?)", {QString(200, u'k'), i});
        db->commitTrans();
    }
    {
        // Garbage over every page but the catalogue's.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        // The writing starts at offset 8192 and advances by 8192, filling 4096 bytes each time, so
        // the first two pages are left as they were. The condition keeps the file from growing.
        for (qint64 at = 8192; at + 4096 <= size; at += 8192) {
            f.seek(at);
            f.write(QByteArray(4096, '\xA5'));
        }
    }
    QString message;
    try {
        auto db = Database::open(file);
        // Which table lies on a damaged page depends on the layout of the file, so the three are
        // read to the end until one fails. The first error leaves the loop.
        for (const char *table : {"movie", "k7", "acteur"}) {
            auto rs = db->openRecordset(QStringLiteral("select * from %1 order by titre").arg(QLatin1String(table)),
                                        RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                rs->value(0);
        }
    } catch (const cv::Error &e) {
        message = e.description();
    }
    // The message must name the file and must not show the text of the statement that met the
    // damage, which would mean nothing to the user.
    QVERIFY2(message.contains(file), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("select"), Qt::CaseInsensitive), qPrintable(message));

    try {
        Database::create(path("absent/nouvelle.mdb"));
        QFAIL("created in a missing folder");
    } catch (const cv::Error &e) {
        // 3044 is the number for a path that is not valid. The folder is what is missing, so the
        // message names it and does not speak of exclusive use.
        QCOMPARE(e.number(), 3044L);
        QVERIFY2(e.description().contains(path("absent")), qPrintable(e.description()));
        QVERIFY(!e.description().contains(QLatin1String("exclusif")));
    }
}

namespace {

// Another connection holds `file` locked for `holdMs` from its return (a save that keeps
// every reader out); its thread is joined by the caller.
std::thread holdLocked(const QString &file, int holdMs, bool &held)
{
    // The promise makes the function return after the lock has been tried, not merely after the
    // thread has started. Without it the caller might open the base before the peer holds it and
    // measure nothing.
    std::promise<bool> taken;
    std::future<bool> result = taken.get_future();
    // The path and the time are copied, since the thread goes on after this function has returned
    // and its arguments may be gone.
    std::thread peer([file, holdMs, taken = std::move(taken)]() mutable {
        sqlite3 *db = nullptr;
        const bool ok = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                        && sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // The answer is given before the pause, so the time of the hold runs from the moment the
        // caller may go on. On a failure the thread ends at once and `held` is false.
        taken.set_value(ok);
        if (ok) {
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(db);
    });
    held = result.get();
    return peer;
}

} // namespace

// A peer holding the base for a save longer than a writer's wait: an open that only reads
// waits it out instead of refusing the base.
void TestEngine::readerWaitsOutALongWrite()
{
    const QString file = path("longue.mdb");
    makeBase(file);
    // Longer than the wait of a writer and shorter than that of a reader, so the open succeeds
    // only if it uses the reader's wait.
    constexpr int holdMs = 7000;
    bool locked = false;
    std::thread peer = holdLocked(file, holdMs, locked);
    QElapsedTimer timer;
    timer.start();
    QString failure;
    long films = -1;
    try {
        auto db = Database::open(file, Dao::OpenMode::ReadOnly);
        auto rs = db->openRecordset(QStringLiteral("select count(*) from movie"), RecordsetType::Snapshot);
        films = rs->field(0).value().toString().toLong();
    } catch (const cv::Error &e) {
        // The message is kept and judged after the join. A failed check returns from the test, and
        // destroying a thread that is still joinable would end the whole program.
        failure = e.description();
    }
    const qint64 waited = timer.elapsed();
    peer.join();
    QVERIFY(locked);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(films >= 0);
    // The margin of 1500 ms covers the time between the lock and the start of the timer. The
    // remaining 5500 ms is still beyond a writer's wait.
    QVERIFY2(waited >= holdMs - 1500, qPrintable(QString::number(waited)));
}

// An open for writing waits for the base no longer than its writes do: a base another program
// holds locked is told within that wait, not after the long one of a reader (at start-up
// nothing shows meanwhile).
void TestEngine::writerOpenGivesUpWithinItsWait()
{
    const QString file = path("tenue.mdb");
    makeBase(file);
    bool locked = false;
    // Nine seconds is well past the expected wait, so the open has to give up on its own and
    // cannot succeed because the peer has finished.
    std::thread peer = holdLocked(file, 9000, locked);
    QElapsedTimer timer;
    timer.start();
    cv::Error failure(0, QString());
    try {
        Database::open(file, Dao::OpenMode::Shared);
    } catch (const cv::Error &e) {
        failure = e;
    }
    const qint64 waited = timer.elapsed();
    peer.join();
    QVERIFY(locked);
    QCOMPARE(failure.number(), Dao::Err::Verrouille);
    QVERIFY2(failure.description().contains(QStringLiteral("ne l'a pas libérée pendant l'attente")),
             qPrintable(failure.description()));
    // The bounds enclose a wait of about 5 s: at least 4.5 s shows that it did wait, and less than
    // 7 s that it used neither the reader's wait nor two waits in a row.
    QVERIFY2(waited >= 4500 && waited < 7000, qPrintable(QString::number(waited)));
    // Once the peer is done, the base opens.
    QVERIFY(Database::open(file, Dao::OpenMode::Shared)->isOpen());
}

// Two programs on one base, each with its film table and a list read part way: each writes
// while the other waits for events, and reads the other's film.
void TestEngine::twoProgramsShareABase()
{
    const QString file = path("partagee.mdb");
    makeBase(file);
    QProcess peer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child is this same executable. The variable sends its main into sharingPeer with this
    // base, and it is set in a copy of the environment, so the tests' own process is not affected.
    env.insert("CV_ENGINE_PEER", file);
    peer.setProcessEnvironment(env);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QCoreApplication::applicationFilePath(), QStringList{});
    // A check that fails returns at once. The guard then kills the child, which would otherwise
    // wait for commands and keep the base open.
    const auto stop = qScopeGuard([&] {
        if (peer.state() != QProcess::NotRunning) {
            peer.kill();
            peer.waitForFinished();
        }
    });
    // Answers are awaited in an event loop, as the program waits while idle.
    auto answer = [&] {
        // The line already received is tested for before waiting, so an answer that came early is
        // not missed. After 20 s without a signal the loop ends and an empty line fails the
        // comparison. The wait runs an event loop, which lets this side's pending reads be
        // settled.
        QSignalSpy spy(&peer, &QProcess::readyReadStandardOutput);
        while (!peer.canReadLine() && spy.wait(20000)) {
        }
        return peer.readLine().trimmed();
    };
    QCOMPARE(answer(), QByteArray("pret"));

    auto db = Database::open(file);
    auto films = db->openRecordset("movie");
    films->setIndex("titre");
    auto liste = db->openRecordset("select * from movie order by titre", RecordsetType::Snapshot);
    liste->moveNext();

    QElapsedTimer timer;
    timer.start();
    // The peer writes while this program has a table and a half-read list open. Then the roles
    // change, and each side seeks the film written by the other on a recordset opened before it.
    peer.write("ecris BETA\n");
    QCOMPARE(answer(), QByteArray("ok"));
    const qint64 peerWrite = timer.elapsed();
    timer.restart();
    QCOMPARE(act(*db, *films, "ecris ALPHA"), QByteArray("ok"));
    const qint64 ownWrite = timer.elapsed();
    QCOMPARE(act(*db, *films, "lis BETA"), QByteArray("trouve"));
    peer.write("lis ALPHA\n");
    QCOMPARE(answer(), QByteArray("trouve"));
    qInfo("writes: other program %lld ms, this one %lld ms", peerWrite, ownWrite);
    // Two seconds is below the 5 s wait for a lock, so a write that had to wait until its limit
    // would be seen even if it got through afterwards.
    QVERIFY(peerWrite < 2000 && ownWrite < 2000);

    // The list read part way walks on through the rows it had.
    QStringList walk;
    for (liste->moveFirst(); !liste->eof(); liste->moveNext())
        walk << liste->value("titre").toString();
    // The two new films are taken out before comparing: the point is that the six rows of the
    // start are there in order, whether or not the list shows the additions.
    walk.removeAll("ALPHA");
    walk.removeAll("BETA");
    QCOMPARE(walk, (QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZORRO"}));

    // Closing the pipe is the order to stop: the peer reads 0 bytes and quits its loop. An exit
    // code of 0 means that it ended that way and not by a crash.
    peer.closeWriteChannel();
    QVERIFY(peer.waitForFinished(10000));
    QCOMPARE(peer.exitCode(), 0);
}

void TestEngine::writerWaitsThenGivesUp_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("single statement") << false;
    QTest::newRow("transaction that read first") << true;
}

// Another program holds the base for writing: a write waits for it within the lock timeout,
// even while a list of this connection is read part way, and gives up past it with a
// message that tells why. A transaction that only reads stops no one.
void TestEngine::writerWaitsThenGivesUp()
{
    QFETCH(bool, inTransaction);
    const QString file = path(inTransaction ? "attente-t.mdb" : "attente-s.mdb");
    auto db = makeBase(file);
    {
        // First part: a transaction that has read its table to the end must hold no lock. Another
        // connection takes the base exclusively in the middle of it, without a wait of its own.
        db->beginTrans();
        auto compte = db->openRecordset("select count(*) as n from k7", RecordsetType::Snapshot);
        QCOMPARE(column(*compte, "n"), QStringList{"4"});
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const int rc = sqlite3_exec(other, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
        db->commitTrans();
        QCOMPARE(rc, SQLITE_OK);
    }
    auto liste = db->openRecordset("select * from movie order by titre", RecordsetType::Snapshot);
    liste->moveNext();

    int n = 0;
    // The first hold is shorter than the writer's wait and the second longer, so one run sees the
    // write get through and the other sees it give up.
    for (const int holdMs : {1500, 8000}) {
        std::promise<bool> held;
        // BEGIN IMMEDIATE reserves the base for writing but still lets others read, which is what
        // the recordsets of this connection need. The thread uses variables of this pass by
        // reference and is joined before the pass ends.
        std::thread peer([&] {
            sqlite3 *other = nullptr;
            const bool ok = sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                            && sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            held.set_value(ok);
            if (ok) {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            }
            sqlite3_close_v2(other);
        });
        QVERIFY(held.get_future().get());
        QElapsedTimer timer;
        timer.start();
        QString failure;
        try {
            // A transaction that begins with a read must turn into a writing one while the peer
            // holds the reservation. The list is left part way on purpose of the case, so a
            // statement is still open when the write waits.
            if (inTransaction) {
                db->beginTrans();
                auto avant = db->openRecordset("select * from k7 order by titre", RecordsetType::Dynaset);
                avant->moveNext();
            }
            db->execute("INSERT INTO k7 (titre, id, num) VALUES (?, '1', 1)", {QStringLiteral("ATTENTE %1").arg(++n)},
                        Dao::FailOnError);
            if (inTransaction)
                db->commitTrans();
        } catch (const cv::Error &e) {
            // The transaction is undone here, so that the checks after the loop do not run inside
            // one left open.
            failure = e.description();
            if (inTransaction)
                db->rollback();
        }
        const qint64 waited = timer.elapsed();
        peer.join();
        if (holdMs < 5000) {
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QVERIFY2(waited >= holdMs - 300, qPrintable(QString::number(waited)));
        } else {
            // The message has to say that the wait ended and name the file. The time lies between
            // 4.5 s and 7 s, which shows that the write stopped before the peer let go at 8 s.
            QVERIFY2(failure.contains("ne l'a pas libérée pendant l'attente") && failure.contains(file), qPrintable(failure));
            QVERIFY2(waited >= 4500 && waited < holdMs - 1000, qPrintable(QString::number(waited)));
        }
    }
    auto rs = db->openRecordset("select titre from k7 where titre like 'ATTENTE*'", RecordsetType::Snapshot);
    // Two writes were tried and numbered 1 and 2. The second gave up, and nothing of it may be
    // left in the table.
    QCOMPARE(column(*rs, "titre"), QStringList{"ATTENTE 1"});
    QCOMPARE(column(*liste, "titre"), (QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZORRO"}));
}

// A reader thread's long statement is stopped from another thread: it ends with the engine's
// interruption error, and the reader answers the next statement.
void TestEngine::readerInterrupted()
{
    auto db = makeBaseWithNumbers(path("interrompue.mdb"));
    auto lecteur = db->openReader();
    QVERIFY(lecteur);
    // The count is taken before, because the comparison below is with this value and not with 0.
    const quint64 avant = lecteur->interruptions();
    std::atomic<bool> commence{false};
    auto fin = longReading(*lecteur, commence);
    QElapsedTimer t;
    t.start();
    // Asked again until it ends: a stop asked before the statement began would be lost.
    while (fin.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready && t.elapsed() < 60000) {
        if (commence)
            lecteur->interrupt();
    }
    // The 60 s in the loop is just a way out if interruption does not work. In that case this call
    // would wait for the billion rows, and the number would then be wrong.
    QCOMPARE(fin.get(), Dao::Err::OperationAnnulee);
    QVERIFY(lecteur->interruptions() > avant);
    auto rs = lecteur->openRecordset(QStringLiteral("select count(*) as c from movie"), RecordsetType::Snapshot);
    QCOMPARE(rs->value(QStringLiteral("c")).toString(), QStringLiteral("6"));
    // The window's own connection was never stopped.
    QCOMPARE(db->interruptions(), quint64(0));
}

// A reader opened without waiting beside its own connection's write: while the write is in
// that connection's cache the reader opens and reads what is committed; while a write holds
// the file it is refused at once (3218, not after the readers' 30 s); once open, its
// statements wait out a short write as any reader's.
void TestEngine::readerWithoutWaiting()
{
    const QString fichier = path("sansattente.mdb");
    auto db = makeBaseWithNumbers(fichier);
    // The number of rows committed at the start. The reader must see this number both beside the
    // unfinished insert and after its rollback.
    const qint64 lignes = scalar(db->handle(), "SELECT count(*) FROM k7");
    db->beginTrans();
    // One small row stays in the connection's memory until the commit, so the file is reserved but
    // not yet locked against readers. That is why a reader may still open here.
    db->execute("INSERT INTO k7 (titre, id, num) VALUES ('EN COURS', '1', 1)", {}, Dao::FailOnError);
    {
        auto lecteur = db->openReader(false);
        QVERIFY(lecteur);
        QCOMPARE(scalar(lecteur->handle(), "SELECT count(*) FROM k7"), lignes);
    }
    db->rollback();

    // A second connection is needed for the exclusive lock: it stands for the moment when a write
    // really goes to the file.
    sqlite3 *autre = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(fichier).constData(), &autre, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto fermeAutre = qScopeGuard([autre] { sqlite3_close(autre); });
    QCOMPARE(sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QElapsedTimer t;
    t.start();
    long erreur = 0;
    try {
        db->openReader(false);
    } catch (const cv::Error &e) {
        erreur = e.number();
    }
    QCOMPARE(erreur, Dao::Err::Verrouille);
    // Well below both waits, so the refusal cannot be the end of a wait that was shortened.
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(sqlite3_exec(autre, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    // This reader is opened while the base is free. Not waiting concerns the opening alone: its
    // first statement below meets a locked base and must wait.
    auto lecteur = db->openReader(false);
    QVERIFY(lecteur);
    QCOMPARE(sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The commit comes from another thread after 300 ms, while this one waits in the count. Each
    // thread uses its own connection meanwhile, and fin.get ends the sharing before the guard
    // closes `autre`.
    auto fin = std::async(std::launch::async, [autre] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return sqlite3_exec(autre, "COMMIT", nullptr, nullptr, nullptr);
    });
    QCOMPARE(scalar(lecteur->handle(), "SELECT count(*) FROM k7"), lignes);
    QCOMPARE(fin.get(), SQLITE_OK);
}

// A write that finds the base held by a reader thread's long statement calls the connection's
// busy hook before it waits: the hook stops the reader and the write lands at once instead of
// waiting for the reading (or failing after its 5 s). Without a hook again, the connection
// waits as before (a short reading waited out).
void TestEngine::busyHookStopsReader()
{
    auto db = makeBaseWithNumbers(path("occupee.mdb"));
    auto lecteur = db->openReader();
    QVERIFY(lecteur);
    std::atomic<int> appels{0};
    // The hook is the one thing that can free the base here, as the long reading would hold it for
    // many seconds. It uses `lecteur` by reference, so the reader must stay alive as long as the
    // hook is set.
    db->setBusyHook([&] {
        ++appels;
        lecteur->interrupt();
    });
    std::atomic<bool> commence{false};
    auto fin = longReading(*lecteur, commence);
    while (!commence)
        std::this_thread::yield();
    // `commence` is set before the statement starts. Without this pause the write could find the
    // base free, and the hook would not be called.
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the reading under way
    QElapsedTimer t;
    t.start();
    QString echec;
    try {
        db->beginTrans();
        db->execute("INSERT INTO k7 (titre, id, num) VALUES ('OCCUPEE', '1', 1)", {}, Dao::FailOnError);
        db->commitTrans();
    } catch (const cv::Error &e) {
        echec = e.description();
        // An error may come before the transaction began, or leave it open. The depth tells which,
        // so that rollback is called only when there is something to undo.
        if (db->transactionDepth() > 0)
            db->rollback();
    }
    const qint64 attente = t.elapsed();
    QVERIFY2(echec.isEmpty(), qPrintable(echec));
    // The reading must have ended by the interruption. An end with 0 would mean that the write had
    // simply waited for it.
    QCOMPARE(fin.get(), Dao::Err::OperationAnnulee);
    QVERIFY(appels > 0);
    QVERIFY2(attente < 2000, qPrintable(QString::number(attente)));
    QCOMPARE(lecteur->openRecordset(QStringLiteral("select count(*) as c from k7 where titre = 'OCCUPEE'"), RecordsetType::Snapshot)
                 ->value(QStringLiteral("c"))
                 .toString(),
             QStringLiteral("1"));

    // The hook taken away: a write waits for a short reading and never stops it.
    db->setBusyHook({});
    const int avant = appels;
    // The condition on c keeps 5 of its 1000 rows, so 5 million are counted: long enough to meet
    // the write, short enough for the writer's wait. An error would come back negative and could
    // not pass for a count.
    auto court = std::async(std::launch::async, [&]() -> long {
        try {
            auto rs = lecteur->openRecordset(QStringLiteral("select count(*) as c from n as a, n as b, n as c where c.i < 5"), RecordsetType::Snapshot);
            return rs->value(QStringLiteral("c")).toLongLong();
        } catch (const cv::Error &e) {
            return -e.number();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    db->execute("DELETE * FROM k7 WHERE titre = 'OCCUPEE'", {}, Dao::FailOnError);
    // The full count shows that the reading was not cut short by the write, and the unchanged
    // number of calls that the old hook was not used.
    QCOMPARE(court.get(), 5L * 1000 * 1000);
    QCOMPARE(appels.load(), avant);
}

// A base's connection keeps a page cache larger than SQLite's default: a base of about 7 MB
// (over three times that default) walked along an index, each row looked up in the table, is
// read from the file on the first pass only. A reader, new at each reading, keeps the default.
void TestEngine::pageCache_data()
{
    // The second value is the size of the cache in KiB, expected after opening the base in each
    // way.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kib");
    QTest::newRow("read-write") << "shared" << int(Database::PageCacheKiB);
    QTest::newRow("read-only") << "readonly" << int(Database::PageCacheKiB);
    QTest::newRow("exclusive") << "exclusive" << int(Database::PageCacheKiB);
    // 2000 KiB is the size SQLite uses when none is set.
    QTest::newRow("reader of an open base") << "reader" << 2000;
}

void TestEngine::pageCache()
{
    QFETCH(QString, how);
    QFETCH(int, kib);
    const QString file = path(QStringLiteral("cache-%1.mdb").arg(how));
    {
        auto made = Database::create(file);
        // SQLite reports a cache size given in KiB as a negative number; a positive one would be a
        // number of pages.
        QCOMPARE(scalar(made->handle(), "PRAGMA cache_size"), qint64(-Database::PageCacheKiB));
        made->execute("CREATE TABLE films (cle TEXT(10), texte MEMO)");
        made->execute("CREATE INDEX cle ON films (cle)");
        // Keys in another order than the rows: the walk along the index jumps between pages.
        QCOMPARE(sqlite3_exec(made->handle(),
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16000) "
                              "INSERT INTO films (cle, texte) SELECT printf('%08d', (i * 7919) % 16007), "
                              "hex(randomblob(200)) FROM n",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    }
    // `owner` is declared first, so the connection that a reader came from is destroyed after the
    // reader.
    std::unique_ptr<Database> owner;
    std::unique_ptr<Database> db;
    if (how == QLatin1String("reader")) {
        owner = Database::open(file);
        db = owner->openReader();
    } else {
        db = Database::open(file, how == QLatin1String("readonly")    ? Dao::OpenMode::ReadOnly
                                  : how == QLatin1String("exclusive") ? Dao::OpenMode::Exclusive
                                                                      : Dao::OpenMode::Shared);
    }
    QVERIFY(db);
    QCOMPARE(scalar(db->handle(), "PRAGMA cache_size"), qint64(-kib));
    // INDEXED BY makes SQLite use this index or refuse the statement, so the walk cannot silently
    // become a plain read of the table. The index bears the name of the table, a dollar sign and
    // its own name.
    const char *walk = "SELECT sum(length(texte)) FROM films INDEXED BY \"films$cle\" WHERE cle >= ''";
    // Three times 2000 KiB is 6,144,000 bytes. A smaller base might fit the default cache partly,
    // and the second pass would then tell the two sizes apart less clearly.
    QVERIFY(scalar(db->handle(), "PRAGMA page_count") * 4096 > 3 * 2000 * 1024);
    // SQLite counts the pages it had to fetch. The first call sets the counter back to zero, the
    // second reads it after the walk; opening and earlier statements are thus left out.
    const auto missesOfAPass = [&] {
        int misses = 0, highest = 0;
        sqlite3_db_status(db->handle(), SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 1);
        const qint64 total = scalar(db->handle(), walk);
        sqlite3_db_status(db->handle(), SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 1);
        return std::pair{total, misses};
    };
    const auto first = missesOfAPass();
    // 200 random bytes written in hexadecimal make 400 characters, times 16000 rows: 6,400,000.
    // The sum proves that the walk went through each row.
    QCOMPARE(first.first, qint64(16000 * 400));
    QVERIFY2(first.second > 1000, qPrintable(QString::number(first.second)));
    const auto second = missesOfAPass();
    QCOMPARE(second.first, first.first);
    // With the larger cache the second pass needs no page from the file. With the default one,
    // pages have been pushed out by the jumps between index and table and must be fetched again.
    if (kib == Database::PageCacheKiB)
        QCOMPARE(second.second, 0);
    else
        QVERIFY2(second.second > 1000, qPrintable(QString::number(second.second)));
}

// The stock sqlite3 program with the extension loaded reads and writes a base under the same
// text rule and column rules as the program.
void TestEngine::shellExtension_data()
{
    // The base must keep its rules when another program opens it, so these rows speak plain SQL to
    // the sqlite3 shell and expect the same order, equality and refusals.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("output"); // expected on stdout, or in the error for a refusal
    QTest::addColumn<bool>("refused");
    QTest::newRow("integrity check") << "PRAGMA integrity_check" << "ok" << false;
    QTest::newRow("equal ignores case and accents") << "SELECT titre FROM movie WHERE titre = 'ecran'" << "Écran" << false;
    QTest::newRow("collation by name") << "SELECT 'Œuvre' = 'oeuvre' COLLATE JETTEXT" << "1" << false;
    QTest::newRow("ordered as the program orders")
        << "SELECT group_concat(titre, '|') FROM (SELECT titre FROM movie ORDER BY titre)"
        << "ALIEN|brazil|Écran|ÉTÉ MEURTRIER (L')|ETOILE|ZORRO" << false;
    QTest::newRow("stored query calling Jet functions") << "SELECT u FROM majuscules" << "ZORRO" << false;
    // One character more than titre may hold, and 3163 is the number for a field too small. The
    // refusal comes from the base itself, since no Dao code runs in the shell.
    QTest::newRow("over-long text refused on insert")
        << "INSERT INTO movie (titre, vu, pg, coulnb) VALUES ('" + QString(51, u'A') + "', '0', '0', 0)" << "3163" << true;
    QTest::newRow("over-long text refused on update") << "UPDATE movie SET vu = 'xx' WHERE titre = 'alien'" << "3163"
                                                      << true;
}

void TestEngine::shellExtension()
{
    QFETCH(QString, sql);
    QFETCH(QString, output);
    QFETCH(bool, refused);
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    QVERIFY2(!shell.isEmpty(), "the sqlite3 program (Debian package sqlite3) is needed");
    const QString file = path(QStringLiteral("shell%1.mdb").arg(QTest::currentDataTag()).remove(u' '));
    {
        // The block closes the base before the shell opens it, with a stored query that calls
        // ucase and left. The shell can run it only if the extension supplies those functions.
        auto db = makeBase(file);
        db->createQueryDef("majuscules", "select ucase(titre) as u from movie where left(titre, 1) = 'z'");
    }
    // The whole file is kept in memory, so that after a refusal the bytes can be compared and not
    // merely the rows.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QProcess p;
    // The extension is loaded before the statement runs, and -bail makes the shell stop at the
    // first error with an exit code other than 0.
    p.start(shell, {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".load ") + QStringLiteral(CV_JET_EXTENSION),
                    file, sql});
    QVERIFY(p.waitForFinished(20000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (refused) {
        QVERIFY2(p.exitCode() != 0, qPrintable(out));
        QVERIFY2(err.contains(output), qPrintable(err));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == before); // nothing written
    } else {
        QVERIFY2(p.exitCode() == 0, qPrintable(err));
        QCOMPARE(out, output);
    }
}

void TestEngine::columnRules_data()
{
    // For each column and value, the Jet number expected, or 0 where the value is accepted. The
    // same number must come from a recordset and from a statement.
    QTest::addColumn<QString>("column");
    QTest::addColumn<cv::Value>("value");
    QTest::addColumn<long>("error");
    QTest::newRow("text too long") << "titre" << cv::Value(QString(51, u'A')) << 3163L;
    QTest::newRow("zero length refused") << "vu" << cv::Value("") << 3315L;
    QTest::newRow("required refuses Null") << "vu" << cv::Value::null() << 3314L;
    // A 16-bit integer ends at 32767 and a 32-bit one at 2147483647. Both overflows give 3349,
    // while a text that is no number gives 3421.
    QTest::newRow("integer is 16-bit") << "num" << cv::Value(40000) << 3349L;
    QTest::newRow("long is 32-bit") << "ordre" << cv::Value(qint64(3000000000LL)) << 3349L;
    QTest::newRow("text in a number") << "num" << cv::Value("douze") << 3421L;
    QTest::newRow("fits") << "titre" << cv::Value(QString(50, u'A')) << 0L;
}

void TestEngine::columnRules()
{
    QFETCH(QString, column);
    QFETCH(cv::Value, value);
    QFETCH(long, error);
    auto db = Database::create(path(QStringLiteral("rules%1.mdb").arg(QTest::currentDataTag()).remove(u' ').remove(u'/')));
    Dao::TableDef t;
    t.name = "movie";
    Dao::FieldDef vu = Dao::FieldDef::text("vu", 1);
    vu.required = true;
    vu.allowZeroLength = false;
    // A default is kept as an expression, so the text 0 is written with its own quotes. The new
    // record and the insert that leaves vu out must both show it without them.
    vu.defaultValue = "\"0\"";
    t.fields = {Dao::FieldDef::text("titre", 50), vu, Dao::FieldDef::of("num", Dao::DataType::Integer),
                Dao::FieldDef::of("ordre", Dao::DataType::Long), Dao::FieldDef::of("coulnb", Dao::DataType::Boolean)};
    db->createTable(t);
    QCOMPARE(db->tableDef("MOVIE").field("vu")->allowZeroLength, false);

    // through a recordset: refused at assignment or update, with the Jet number
    auto rs = db->openRecordset("movie");
    rs->addNew();
    QCOMPARE(rs->value("vu").toString(), QString("0")); // the default shows in the new record
    long got = 0;
    // The refusal may come on the assignment or on the update. The test accepts either, as callers
    // have both inside one handler, and looks at the number alone.
    try {
        rs->setValue(column, value);
        rs->update();
    } catch (const cv::Error &e) {
        got = e.number();
    }
    QCOMPARE(got, error);
    rs->cancelUpdate();

    // through SQL: refused with fail-on-error, the row skipped without it
    db->execute("INSERT INTO movie (titre, vu) VALUES ('X', '1')", {}, Dao::FailOnError);
    got = 0;
    // The statement applies the value to the whole table. There is no unique index on it, so in
    // the accepted case several rows may receive the same title.
    try {
        db->execute(QStringLiteral("UPDATE movie SET %1 = ?").arg(column), {value}, Dao::FailOnError);
    } catch (const cv::Error &e) {
        got = e.number();
    }
    QCOMPARE(got, error);
    QCOMPARE(db->execute(QStringLiteral("UPDATE movie SET %1 = ?").arg(column), {value}), error ? 0L : 2L); // the recordset added one row when it fits

    // defaults, Null and Yes/No read back
    db->execute("INSERT INTO movie (titre, coulnb) VALUES ('D', true)");
    auto d = db->openRecordset("select * from movie where titre = 'd'", RecordsetType::Snapshot);
    // The insert named neither vu nor num: the first gets its default, the second, having none, is
    // Null.
    QCOMPARE(d->value("vu"), cv::Value("0"));
    QVERIFY(d->value("num").isNull());
    QCOMPARE(d->value("coulnb"), cv::Value(true));
}

void TestEngine::failOnErrorSkipsRows()
{
    auto db = makeBase(path("skip.mdb"));
    // Without the option the row that breaks the width rule is skipped, the others written.
    const long n = db->execute("UPDATE movie SET dtajout = titre & titre");
    // ÉTÉ MEURTRIER (L') has 18 characters, so doubled it needs 36 and dtajout has 20. The other
    // titles give 12 at most and are written: five rows of six.
    QCOMPARE(n, 5L);
    QCOMPARE(db->recordsAffected(), 5L);
    auto rs = db->openRecordset("select dtajout from movie where titre = 'ÉTÉ MEURTRIER (L'')'", RecordsetType::Snapshot);
    // The row passed over keeps its former Null; no shortened text is stored. Asking for failure
    // on error turns the same statement into an exception.
    QVERIFY(rs->value("dtajout").isNull());
    QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute("UPDATE movie SET dtajout = titre & titre", Dao::Params(), Dao::FailOnError));
    // a statement error is reported either way
    try {
        // Skipping concerns rows that break a rule. An unknown table makes the whole statement
        // invalid, which is told as 3078 even without the option.
        db->execute("UPDATE nothere SET a = 1");
        QFAIL("no error");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3078L);
    }
}

void TestEngine::seekCompositeAndPartial()
{
    auto db = makeBase(path("seek.mdb"));
    auto k7 = db->openRecordset("K7");
    QCOMPARE(k7->type(), RecordsetType::Table);
    // Index names are found in any case, here IDTITRE for idtitre. The seeks that follow compare
    // their keys with its two columns in order.
    k7->setIndex("IDTITRE");
    k7->seek("=", {"5", "zorro"});
    QVERIFY(!k7->noMatch());
    QCOMPARE(k7->value("titre").toString(), QString("ZORRO"));
    // A seek that finds nothing leaves no current record, so reading a field must fail rather than
    // show the former row.
    k7->seek("=", {"5", "nothing"});
    QVERIFY(k7->noMatch());
    QVERIFY_THROWS_EXCEPTION(cv::Error, k7->value("titre"));
    // partial key: the first row of id 5 in title order, then the walk goes on in order
    k7->seek(">=", {"5"});
    QVERIFY(!k7->noMatch());
    QStringList walk;
    for (; !k7->eof(); k7->moveNext())
        walk << k7->value("id").toString() + k7->value("titre").toString();
    QCOMPARE(walk, (QStringList{"5ALIEN", "5brazil", "5ZORRO"}));
    // The first row after (1, ALIEN) is (5, ALIEN): same title, next id. With > and >= the seek
    // goes forward to the first row that suits, with < and <= back to the last one.
    k7->seek(">", {"1", "ALIEN"});
    QCOMPARE(k7->value("titre").toString(), QString("ALIEN"));
    QCOMPARE(k7->value("id").toString(), QString("5"));
    // A partial key compares its one column, so the rows of id 5 are equal to it and not before
    // it. The last row below them is the one of id 1.
    k7->seek("<", {"5"});
    QCOMPARE(k7->value("id").toString(), QString("1"));
    // Among the titles of id 5, brazil comes before BZ and ZORRO after it, so the last row not
    // beyond the key is brazil. Case plays no part.
    k7->seek("<=", {"5", "BZ"});
    QCOMPARE(k7->value("titre").toString(), QString("brazil"));
    k7->seek(">", {"5", "ZORRO"});
    QVERIFY(k7->noMatch());
    // a numeric key on a composite index with Null-free values
    k7->setIndex("dvdordre");
    // The pairs in order are (0,1), (3,1), (3,2), (7,1). The key (3,2) is there itself, and >=
    // stops on it.
    k7->seek(">=", {3, 2});
    QCOMPARE(k7->value("titre").toString(), QString("ZORRO"));
    // titles in any letter case and accents
    auto movie = db->openRecordset("movie");
    movie->setIndex("titre");
    movie->seek("=", {"ete meurtrier (l')"});
    QVERIFY(!movie->noMatch());
    // Digits sort before letters, so the key lies before the whole list and the first row, ALIEN,
    // is found.
    movie->seek(">=", {"0zzzz"});
    QCOMPARE(movie->value("titre").toString(), QString("ALIEN"));
}

void TestEngine::seekDescendingIndex()
{
    auto db = makeBase(path("desc.mdb"));
    // In the order of the index, nbf_ falling and then lib_ rising, these rows are C 10, A 3, B 3,
    // D 1, E Null. SQLite treats Null as the smallest value, so it comes last when falling.
    db->execute("INSERT INTO acteur (lib_, nbf_) VALUES ('B', 3), ('A', 3), ('C', 10), ('D', 1), ('E', NULL)");
    auto rs = db->openRecordset("acteur");
    rs->setIndex("nbfilms");
    QCOMPARE(column(*rs, "lib_"), (QStringList{"C", "A", "B", "D", "E"}));
    // The key gives the first of two columns. Both A and B have 3, and the seek takes the first of
    // them in index order.
    rs->seek("=", {3});
    QCOMPARE(rs->value("lib_").toString(), QString("A"));
    rs->moveNext();
    QCOMPARE(rs->value("lib_").toString(), QString("B"));
    rs->moveNext();
    QCOMPARE(rs->value("lib_").toString(), QString("D"));
    rs->moveNext();
    QCOMPARE(rs->value("lib_").toString(), QString("E"));
    // From E two steps back pass D and reach B, the second row of the value 3. Rows with equal
    // first keys must be told apart in this direction too.
    rs->movePrevious();
    rs->movePrevious();
    QCOMPARE(rs->value("lib_").toString(), QString("B"));
    rs->moveLast();
    QCOMPARE(rs->value("lib_").toString(), QString("E"));
    // Positions count from 0, so the last of five rows is at 4.
    QCOMPARE(rs->absolutePosition(), 4L);
}

void TestEngine::bookmarkAcrossIndexChange()
{
    auto db = makeBase(path("bm.mdb"));
    auto rs = db->openRecordset("movie");
    rs->setIndex("titre");
    rs->seek("=", {"ETOILE"});
    // The bookmark names the row and not its place in an order; longWalk compares bookmarks with
    // rowids. It therefore remains good when the index is taken away and set again.
    const Dao::Bookmark b = rs->bookmark();
    rs->setIndex("");
    rs->moveLast();
    rs->setIndex("titre");
    rs->setBookmark(b);
    QCOMPARE(rs->value("titre").toString(), QString("ETOILE"));
    rs->moveNext();
    QCOMPARE(rs->value("titre").toString(), QString("ZORRO"));
    // A clone starts on the row where its source stands, here ZORRO, and with the same index.
    auto clone = rs->clone();
    QCOMPARE(clone->value("titre").toString(), QString("ZORRO"));
    QCOMPARE(clone->index(), QString("titre"));
}

void TestEngine::bookmarkOfRowDeletedElsewhere_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("readWhole"); // every row read before the deletion, else the bookmarks alone
    QTest::addColumn<bool>("gone");
    QTest::newRow("table") << int(RecordsetType::Table) << false << true;
    QTest::newRow("snapshot, bookmarks alone") << int(RecordsetType::Snapshot) << false << true;
    QTest::newRow("dynaset, bookmarks alone") << int(RecordsetType::Dynaset) << false << true;
    QTest::newRow("snapshot read whole: its copy") << int(RecordsetType::Snapshot) << true << false;
}

// Another program (the sqlite3 shell with the extension) deletes a row whose bookmark this one
// keeps, as a list keeps them: going to it is refused with 3159 and the current record stays the
// one it was (a snapshot read whole keeps its copy of the row).
void TestEngine::bookmarkOfRowDeletedElsewhere()
{
    QFETCH(int, type);
    QFETCH(bool, readWhole);
    QFETCH(bool, gone);
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    QVERIFY2(!shell.isEmpty(), "the sqlite3 program (Debian package sqlite3) is needed");
    const QString file = path(QStringLiteral("signet%1.mdb").arg(QTest::currentDataTag()).remove(u' ').remove(u',').remove(u':'));
    auto db = makeBaseWithNumbers(file);
    const auto t = RecordsetType(type);
    auto rs = t == RecordsetType::Table ? db->openRecordset("n") : db->openRecordset("select i from n", t);
    std::vector<Dao::Bookmark> marks;
    if (readWhole) {
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            marks.push_back(rs->bookmark());
    } else {
        // The bookmarks are obtained without reading the fields of the rows, so a snapshot has no
        // copy of row 500 to fall back on.
        marks = rs->bookmarksAfter();
    }
    QCOMPARE(marks.size(), size_t(1000));
    // The recordset is put on a known row. After the refused move it must still be there, with i
    // equal to 3.
    rs->setBookmark(marks[3]);

    // The event loop waits while the other program writes, as the program waits for the user.
    QProcess p;
    // Waiting through the signal runs an event loop, in which this program's pending statement
    // lets the base go. The shell has a timeout of its own of 20 s, so it may wait for that
    // moment.
    QSignalSpy fin(&p, &QProcess::finished);
    p.start(shell, {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), QStringLiteral("-cmd"),
                    QStringLiteral(".load ") + QStringLiteral(CV_JET_EXTENSION), file,
                    QStringLiteral("DELETE FROM n WHERE i = 500")});
    QVERIFY(fin.wait(30000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

    long error = 0;
    try {
        rs->setBookmark(marks[500]);
    } catch (const cv::Error &e) {
        error = e.number();
    }
    QVERIFY(rs->hasCurrent());
    // Three of the kinds are refused and stay on row 3. The snapshot that was read whole goes to
    // its own copy and shows 500, although the base no longer has the row.
    QCOMPARE(error, gone ? long(Dao::Err::SignetIncorrect) : 0L);
    QCOMPARE(rs->value("i").toLongLong(), gone ? 3LL : 500LL);
    // The row after the deleted one is still reached by its bookmark: a deletion does not shift
    // the others.
    rs->setBookmark(marks[501]);
    QCOMPARE(rs->value("i").toLongLong(), 501LL);
}

// A dynaset that SQLite sorts itself (no index gives the order), read to its end, then cloned:
// the clone walks the same rows in the same order, with the values as they are now, and a
// film added since is in neither, as a DAO clone shares its recordset's rows.
void TestEngine::cloneOfAWholeDynaset()
{
    auto db = makeBase(path("clone.mdb"));
    // The column pg has the same value in the six rows, so the titles decide, in falling order. No
    // index begins with pg, which leaves the sort to SQLite.
    auto rs = db->openRecordset("select * from movie order by pg, titre desc", RecordsetType::Dynaset);
    rs->moveLast();
    QCOMPARE(rs->recordCount(), 6L);
    // The film comes after the list has been read to its end. Neither the list nor a clone made
    // later may show it, or their rows would no longer agree.
    db->execute("INSERT INTO movie (titre, vu, pg, coulnb) VALUES ('BETA', '0', '0', false)", {}, Dao::FailOnError);
    db->execute("UPDATE movie SET vu = '1' WHERE titre = 'ALIEN'", {}, Dao::FailOnError);
    auto clone = rs->clone();
    const QStringList ordre{"ZORRO", "ETOILE", "ÉTÉ MEURTRIER (L')", "Écran", "brazil", "ALIEN"};
    QCOMPARE(column(*clone, "titre"), ordre);
    QCOMPARE(column(*rs, "titre"), ordre);
    clone->moveLast();
    // ALIEN is last in this order. Its vu was changed after the list was read, and a dynaset shows
    // the value that the base holds now.
    QCOMPARE(clone->value("vu").toString(), QString("1"));
}

// A list and its clones, their statements pending (a list panel over the films' list), are
// settled together when the program waits: the rowids of the statement are asked of SQLite
// once, not once a recordset, and each still walks every row in order from where it stood.
void TestEngine::listAndClonesSettledOnOneKeyset()
{
    auto db = makeBase(path("clones.mdb"));
    const QStringList ordre = column(*db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot), "titre");
    auto liste = db->openRecordset("select titre, vu from movie order by titre", RecordsetType::Snapshot);
    // The list stands on its second row when it is cloned, so `copie` starts there as well, and
    // `autre` goes one further. These places are checked after the settling.
    liste->moveNext();
    auto copie = liste->clone();
    auto autre = liste->clone();
    autre->moveNext();
    QVERIFY(liste->statementPending() && copie->statementPending() && autre->statementPending());
    int lectures = 0;
    // SQLite calls the function at the start of each statement. It is a plain C callback that can
    // capture nothing, so the counter travels as a pointer, and only statements that read the
    // rowids are counted.
    sqlite3_trace_v2(
        db->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void *compte, void *stmt, void *) {
            if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(stmt))).startsWith("SELECT cv_rowid_ FROM"))
                ++*static_cast<int *>(compte);
            return 0;
        },
        &lectures);
    db->settleCursors();
    // The trace is taken away before the walks below, which run statements of their own, and
    // before the counter goes out of scope.
    sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
    QCOMPARE(lectures, 1);
    QVERIFY(!liste->statementPending() && !copie->statementPending() && !autre->statementPending());
    QCOMPARE(liste->value("titre").toString(), ordre.at(1));
    QCOMPARE(autre->value("titre").toString(), ordre.at(2));
    QCOMPARE(column(*liste, "titre"), ordre);
    QCOMPARE(column(*copie, "titre"), ordre);
    QCOMPARE(column(*autre, "titre"), ordre);
}

void TestEngine::keyPlacesFindTheFirstPlace_data()
{
    QTest::addColumn<QList<qint64>>("keys");
    QTest::addColumn<QList<int>>("steps");
    QList<qint64> ascending, descending, repeated, random;
    // The seed is fixed, so a failure comes back with the same numbers.
    QRandomGenerator g(7);
    // Keys rising, falling, repeated (37 different values) and drawn from 120 multiples of
    // 1000003. The repeated ones matter most, as the first place has to win over the later ones.
    for (int i = 0; i < 1000; ++i) {
        ascending << i * 3;
        descending << 5000 - i;
        repeated << i % 37;
        random << qint64(g.bounded(-60, 60)) * 1000003;
    }
    // Looked at after each step: runs of every length merged in every order.
    const QList<int> growing{1, 1, 1, 7, 2, 100, 3, 3, 383, 499};
    QTest::newRow("ascending") << ascending << growing;
    QTest::newRow("descending") << descending << growing;
    QTest::newRow("repeated keys") << repeated << growing;
    QTest::newRow("random") << random << growing;
    QTest::newRow("one row at a time") << random.mid(0, 200) << QList<int>(200, 1);
    QTest::newRow("all at once") << repeated << QList<int>{1000};
}

void TestEngine::keyPlacesFindTheFirstPlace()
{
    // The first place of each key among the places known so far, as a look through them all
    // finds it; a key not there yet is not found.
    QFETCH(QList<qint64>, keys);
    QFETCH(QList<int>, steps);
    // The places keep no keys: they ask keyAt for the one at a place. The same object is used with
    // a growing count, so what it has sorted so far must be joined correctly with the newcomers.
    Dao::KeyPlaces places;
    const auto keyAt = [&](size_t i) { return keys[qsizetype(i)]; };
    size_t count = 0;
    for (const int step : steps) {
        count += size_t(step);
        for (const qint64 key : keys) {
            // A plain search from the beginning gives the answer to match, limited to the places
            // known so far. A key further on is in the list but must not be found yet.
            const auto first = std::find(keys.begin(), keys.begin() + qsizetype(count), key);
            const long expected = first == keys.begin() + qsizetype(count) ? -1 : long(first - keys.begin());
            QCOMPARE(places.find(key, count, keyAt), expected);
        }
        // -1 is in none of the lists: the keys are zero or more, or multiples of 1000003.
        QCOMPARE(places.find(-1, count, keyAt), -1L);
    }
    // After clearing, the count may begin again from 1 although it had reached 1000. Nothing of
    // the former places may remain.
    places.clear();
    QCOMPARE(places.find(keys.first(), 1, keyAt), 0L);
}

void TestEngine::keysetReadInSlicesWhileIdle_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("idle to the end") << "";
    QTest::newRow("write of the list's table") << "write";
    QTest::newRow("move to the last row") << "last";
    QTest::newRow("another program writes") << "other";
}

// While the program idles, the rowids of a long list are read a slice at a time, events
// answered in between, along one statement: the list and its clone end with the rows in the
// same order; a write or a move that needs the rest reads it at once first; another program's
// write waits for the reading and then lands.
void TestEngine::keysetReadInSlicesWhileIdle()
{
    QFETCH(QString, meanwhile);
    // Two full slices and a rest, so the reading takes at least three turns whatever the size of a
    // slice is.
    const qint64 films = 2 * qint64(Database::KeysetSlice) + 1000;
    const QString file = path(QStringLiteral("tranches-%1.mdb").arg(meanwhile));
    auto db = Database::create(file);
    db->execute("CREATE TABLE movie (titre TEXT(50), vu TEXT(1))");
    db->execute("CREATE INDEX titre ON movie (titre)");
    // Titles in another order than the rows (7919 is prime to the count).
    const QByteArray fill = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                           "INSERT INTO movie (titre, vu) SELECT printf('FILM %07d', (i * 7919) % %1), '0' FROM n")
                                .arg(films)
                                .toUtf8();
    QCOMPARE(sqlite3_exec(db->handle(), fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The order to match is read directly, before the lists are opened and before the trace counts
    // anything.
    QStringList ordre;
    {
        Dao::detail::Stmt st(db->handle(), "SELECT titre FROM movie ORDER BY titre");
        while (st.step())
            ordre << st.text(0);
    }
    QCOMPARE(ordre.size(), qsizetype(films));

    auto liste = db->openRecordset("select titre, vu from movie order by titre", RecordsetType::Snapshot);
    liste->moveNext();
    auto copie = liste->clone();
    QVERIFY(liste->statementPending() && copie->statementPending());
    // The rowids read between two waits for events, and the statements reading them.
    struct Lectures
    {
        qint64 now = 0, most = 0;
        int slices = 0, statements = 0;
    } lectures;
    // Two events are asked for: the start of a statement and each row it gives. Both pass the
    // statement, whose text tells the reading of the rowids from the others.
    sqlite3_trace_v2(
        db->handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW,
        [](unsigned type, void *data, void *stmt, void *) {
            if (!QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(stmt))).startsWith("SELECT cv_rowid_ FROM"))
                return 0;
            auto *l = static_cast<Lectures *>(data);
            if (type == SQLITE_TRACE_STMT)
                ++l->statements;
            else
                ++l->now;
            return 0;
        },
        &lectures);
    const auto untrace = qScopeGuard([&] { sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr); });
    QObject watch; // connected after the base's own watch: told after its slice
    // The dispatcher announces that it is about to wait. The rows counted since the previous wait
    // are then one slice; a wait with no rows read is not counted.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &watch, [&lectures] {
        if (lectures.now == 0)
            return;
        lectures.most = std::max(lectures.most, lectures.now);
        ++lectures.slices;
        lectures.now = 0;
    });
    const auto settled = [&] { return !liste->statementPending() && !copie->statementPending(); };
    // The program idle (QTest's waits never let the thread block) until `done`, 30 s at most.
    const auto idleUntil = [](const std::function<bool()> &done) {
        QEventLoop wait;
        QTimer look;
        look.callOnTimeout(&wait, [&] {
            if (done())
                wait.quit();
        });
        look.start(5);
        QTimer::singleShot(30000, &wait, &QEventLoop::quit);
        wait.exec();
        return done();
    };
    if (meanwhile.isEmpty()) {
        QVERIFY(idleUntil(settled));
        // With two full slices and a thousand rows more, fewer than three turns would mean that a
        // turn had read too much, which the next check measures directly.
        QVERIFY2(lectures.slices >= 3, qPrintable(QString::number(lectures.slices)));
        QVERIFY2(lectures.most <= qint64(Database::KeysetSlice), qPrintable(QString::number(lectures.most)));
    } else {
        // The event must fall in the middle: one slice read and the list not yet complete.
        // Otherwise the case would be the same as the first one.
        QVERIFY(idleUntil([&] { return lectures.slices >= 1; }));
        QVERIFY(!settled());
        if (meanwhile == "write") {
            // The statement writes the table that the list reads, so the remaining rowids are
            // needed before it. The list is settled when execute returns, without another turn of
            // the loop.
            db->execute("INSERT INTO movie (titre, vu) VALUES ('AAA', '0')");
            QVERIFY(settled());
        } else if (meanwhile == "last") {
            liste->moveLast();
            QCOMPARE(liste->value("titre").toString(), ordre.back());
        } else {
            // -1 is no result code of SQLite, so it can mean that the peer has not finished.
            std::atomic<int> rc = -1;
            std::thread peer([&] {
                sqlite3 *other = nullptr;
                sqlite3_open(QFile::encodeName(file).constData(), &other);
                // A plain connection does not know the collation and functions that the base's
                // tables use, so they are registered before it writes.
                Dao::JetSql::registerFunctions(other);
                sqlite3_busy_timeout(other, 30000);
                rc = sqlite3_exec(other, "INSERT INTO movie (titre, vu) VALUES ('AAA', '0')", nullptr, nullptr, nullptr);
                sqlite3_close(other);
            });
            // The guard joins the thread even if a check below fails and returns.
            const auto join = qScopeGuard([&] { peer.join(); });
            QVERIFY(idleUntil([&] { return rc != -1; }));
            QCOMPARE(rc.load(), SQLITE_OK);
            // It landed once the lists no longer held the base.
            QVERIFY(settled());
        }
        QVERIFY(idleUntil(settled));
    }
    // One statement for the two recordsets and for each slice: the reading goes on from where it
    // stopped, whatever came in between.
    QCOMPARE(lectures.statements, 1);
    // The list stood on its second row at the start. Settling must not move it, except where the
    // test itself went to the last row.
    if (meanwhile != "last")
        QCOMPARE(liste->value("titre").toString(), ordre.at(1));
    QCOMPARE(column(*liste, "titre"), ordre);
    QCOMPARE(column(*copie, "titre"), ordre);
}

void TestEngine::deleteWhileWalking()
{
    auto db = makeBase(path("del.mdb"));
    auto rs = db->openRecordset("movie");
    rs->setIndex("titre");
    QStringList kept;
    while (!rs->eof()) {
        // The comparison of the first letter is exact, so Écran and ÉTÉ MEURTRIER (L') go, with
        // ALIEN, and ETOILE stays.
        if (rs->value("titre").toString().startsWith("É") || rs->value("titre").toString() == "ALIEN") {
            rs->deleteRecord();
            // the deleted record is no longer readable until the next move
            QVERIFY_THROWS_EXCEPTION(cv::Error, rs->value("titre"));
        } else {
            kept << rs->value("titre").toString();
        }
        // The same call follows a deletion and a kept row. After a deletion it goes to the next
        // row and does not pass over one.
        rs->moveNext();
    }
    QCOMPARE(kept, (QStringList{"brazil", "ETOILE", "ZORRO"}));
    QCOMPARE(rs->recordCount(), 3L);
    // the same on a dynaset
    auto dyn = db->openRecordset("select * from movie order by titre", RecordsetType::Dynaset);
    // The dynaset stands on brazil, its first row. After the deletion the next row is ETOILE.
    dyn->deleteRecord();
    dyn->moveNext();
    QCOMPARE(dyn->value("titre").toString(), QString("ETOILE"));
}

// Another program deletes the row a recordset stands on: its edit is refused as a deleted
// record, nothing is written anywhere, and the recordset goes on.
void TestEngine::editOfARowDeletedMeanwhile_data()
{
    // The second value says whether a field is read before the deletion. Without it a table
    // recordset knows its row from the index alone, which is another way to reach the error.
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("fieldsRead");
    QTest::newRow("table, champs lus avant") << true << true;
    QTest::newRow("table, index seul") << true << false;
    QTest::newRow("dynaset") << false << true;
}

void TestEngine::editOfARowDeletedMeanwhile()
{
    QFETCH(bool, table);
    QFETCH(bool, fieldsRead);
    const QString file = path(QStringLiteral("suppr%1%2.mdb").arg(int(table)).arg(int(fieldsRead)));
    auto db = makeBase(file);
    std::unique_ptr<Dao::Recordset> rs;
    if (table) {
        rs = db->openRecordset("movie");
        rs->setIndex("titre");
        rs->seek("=", {"ETOILE"});
        QVERIFY(!rs->noMatch());
    } else {
        rs = db->openRecordset("select * from movie order by titre", RecordsetType::Dynaset);
        rs->findFirst("titre = 'ETOILE'");
        QVERIFY(!rs->noMatch());
    }
    if (fieldsRead)
        QCOMPARE(rs->value("vu").toString(), QString("0"));
    // The program waits for events between the two: its pending reads are settled.
    db->settleCursors();
    // A second connection of the same program plays the other one. Settling just before matters: a
    // read still pending would hold the base and the deletion would have to wait.
    auto other = Database::open(file);
    other->execute("DELETE FROM movie WHERE titre = 'ETOILE'", {}, Dao::FailOnError);
    long error = 0;
    // The three calls are in one block, since the deleted row may be noticed at any of them.
    // Whichever it is, the number must be the one for a deleted record.
    try {
        rs->edit();
        rs->setValue("resume", cv::Value(QStringLiteral("écrit dans le vide")));
        rs->update();
    } catch (const cv::Error &e) {
        error = e.number();
    }
    QCOMPARE(error, Dao::Err::EnregistrementSupprime);
    // The text must not have landed on a neighbouring row, and the film must not have come back:
    // no resume is filled and five films remain.
    QCOMPARE(scalar(db->handle(), "select count(*) from movie where resume is not null"), qint64(0));
    QCOMPARE(scalar(db->handle(), "select count(*) from movie"), qint64(5));
    // The same recordset moves on and writes the next row.
    rs->moveFirst();
    rs->edit();
    rs->setValue("resume", cv::Value(QStringLiteral("écrit")));
    rs->update();
    QCOMPARE(scalar(db->handle(), "select count(*) from movie where resume = 'écrit'"), qint64(1));
}

void TestEngine::longWalk_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("whole walk") << "";
    QTest::newRow("other table written") << "other";
    QTest::newRow("row ahead deleted") << "delete";
    QTest::newRow("row added ahead") << "insert";
    QTest::newRow("program idle") << "idle";
    QTest::newRow("one step back") << "back";
}

// A walk along a non-unique index over thousands of rows, where rows of equal keys (the
// same name in other cases and accents) straddle every place where the walk changes the
// way it reads: each row comes once, in index order, the rows of equal keys by rowid, and
// the walk follows a change made part way.
void TestEngine::longWalk()
{
    QFETCH(QString, action);
    const QString file = path(QStringLiteral("walk-%1.mdb").arg(QTest::currentDataTag()).replace(u' ', u'-'));
    // The spelling and the rowid of a row. Names that differ only in spelling are equal for the
    // index, so the rowid is needed to tell them apart.
    struct Name
    {
        QString lib;
        qint64 rowid;
    };
    std::vector<Name> expected;
    {
        auto db = Database::create(file);
        db->execute("CREATE TABLE nom (lib TEXT(30), n LONG)");
        db->execute("CREATE INDEX lib ON nom (lib)");
        db->execute("CREATE TABLE autre (x LONG)");
        db->beginTrans();
        // Seven spellings that fold to the same text. In a group they follow one another from a
        // different starting point, so the order of the spellings cannot stand in for that of the
        // rowids.
        const QStringList forms{"etoile%1", "ÉTOILE%1", "Etoile%1", "étoile%1", "ETOILE%1", "Étoile%1", "eToile%1"};
        qint64 rowid = 0;
        // Groups of 1 to 7 equal names, written from the last name to the first.
        for (int g = 700; g-- > 0;) {
            // Group g has g % 7 + 1 rows, which makes 28 rows for seven groups and 2800 for the
            // 700. The rowids are counted along, as they rise by one in a new table.
            for (int k = 0; k <= g % 7; ++k) {
                const QString lib = forms[(g + k) % forms.size()].arg(g, 4, 10, QChar(u'0'));
                db->execute("INSERT INTO nom (lib, n) VALUES (?, ?)", {lib, qint64(g)});
                expected.push_back({lib, ++rowid});
            }
        }
        db->commitTrans();
    }
    // The base is opened again, so the walk begins with nothing of the writing left in memory.
    auto db = Database::open(file);
    auto rs = db->openRecordset("nom");
    rs->setIndex("lib");
    std::vector<Name> seen;
    for (; !rs->eof(); rs->moveNext()) {
        seen.push_back({rs->value("lib").toString(), rs->bookmark()});
        // The change comes once, on the 1500th row, which is the first of the six named 0376. The
        // names 0600 and 0650 used below are thus still ahead.
        if (seen.size() != 1500)
            continue;
        if (action == "other") {
            db->execute("INSERT INTO autre (x) VALUES (1)", {}, Dao::FailOnError);
        } else if (action == "delete") {
            // Texts compare as the index orders them: the six forms of the name go.
            QCOMPARE(db->execute("DELETE FROM nom WHERE lib = 'etoile0600'"), 6L);
            std::erase_if(expected, [](const Name &n) { return Dao::compareText(n.lib, "etoile0600") == 0; });
        } else if (action == "insert") {
            // The new row has the highest rowid, one more than the rows so far, and so comes last
            // among those named 0650.
            expected.push_back({"étoile0650", qint64(expected.size()) + 1});
            db->execute("INSERT INTO nom (lib, n) VALUES ('étoile0650', 650)", {}, Dao::FailOnError);
        } else if (action == "idle") {
            // Waiting for events lets the base go: another connection writes at once.
            QEventLoop wait;
            QTimer::singleShot(20, &wait, &QEventLoop::quit);
            wait.exec();
            sqlite3 *other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &other), SQLITE_OK);
            const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
            Dao::JetSql::registerFunctions(other);
            // With no wait allowed, the write succeeds only if this connection holds no lock at
            // that moment. The column it changes is not in the index, so the expected order stays.
            sqlite3_busy_timeout(other, 0);
            const int rc = sqlite3_exec(other, "UPDATE nom SET n = n + 1 WHERE rowid = 2000", nullptr, nullptr, nullptr);
            QVERIFY2(rc == SQLITE_OK, sqlite3_errmsg(other));
        } else if (action == "back") {
            // One step back and one forward must land on the rows just seen, even when the step
            // changes the way the rows are read.
            rs->movePrevious();
            QCOMPARE(rs->bookmark(), seen[seen.size() - 2].rowid);
            rs->moveNext();
            QCOMPARE(rs->bookmark(), seen.back().rowid);
        }
    }
    // The expected order is made without the index: by folded name, then by rowid. The list was
    // written from the last name to the first, so it cannot be right by chance.
    std::stable_sort(expected.begin(), expected.end(), [](const Name &a, const Name &b) {
        const int c = Dao::compareText(a.lib, b.lib);
        return c != 0 ? c < 0 : a.rowid < b.rowid;
    });
    QCOMPARE(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        QVERIFY2(seen[i].rowid == expected[i].rowid && seen[i].lib == expected[i].lib,
                 qPrintable(QStringLiteral("row %1: %2 (%3), expected %4 (%5)")
                                .arg(i)
                                .arg(seen[i].lib)
                                .arg(seen[i].rowid)
                                .arg(expected[i].lib)
                                .arg(expected[i].rowid)));
}

void TestEngine::rowsKnownByRowidReadInBlocks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change"); // run on the base once the list is known by rowid
    QTest::addColumn<QString>("move");
    // For each kind of list, a change made once its rows are known by rowid, and a way of moving.
    // The moduli spread the changed or deleted rows, so a block of several rows has gaps in
    // various places.
    QTest::newRow("dynaset idle, forward") << "dynaset" << "" << "forward";
    QTest::newRow("dynaset, rows changed") << "dynaset" << "UPDATE movie SET vu = '1' WHERE rowid % 7 = 0" << "forward";
    QTest::newRow("dynaset, rows deleted") << "dynaset" << "DELETE FROM movie WHERE rowid % 5 = 0" << "forward";
    QTest::newRow("dynaset, rows deleted, backward") << "dynaset" << "DELETE FROM movie WHERE rowid % 3 = 0" << "backward";
    QTest::newRow("dynaset, rows changed, far place") << "dynaset" << "UPDATE movie SET vu = '1' WHERE rowid % 2 = 0" << "place";
    QTest::newRow("snapshot idle, bookmarks") << "snapshot" << "" << "bookmark";
    QTest::newRow("snapshot idle, far place") << "snapshot" << "" << "place";
}

// A list whose rows are known by their rowids alone (settled while the program waits, or by
// a write) reads them again as the walk reaches them, several in one statement: each row still
// shows as the base holds it, deleted rows are passed over, in either direction.
void TestEngine::rowsKnownByRowidReadInBlocks()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    QFETCH(QString, move);
    constexpr int Films = 700;
    auto db = Database::create(path(QStringLiteral("blocs%1.mdb").arg(QTest::currentDataTag()).remove(QRegularExpression("[^a-z0-9.]"))));
    db->beginTrans();
    db->execute("CREATE TABLE movie (titre TEXT(50), vu TEXT(1), annee LONG)");
    db->execute("CREATE UNIQUE INDEX titre ON movie (titre)");
    // The titles fall as the rowids rise: rowid 1 is FILM 0700 and rowid 700 is FILM 0001. Rows
    // that are neighbours in the list are looked up from the far end of the table backwards.
    for (int i = 0; i < Films; ++i)
        db->execute("INSERT INTO movie (titre, vu, annee) VALUES (?, '0', ?)",
                    {QStringLiteral("FILM %1").arg(Films - i, 4, 10, QLatin1Char('0')), 1900 + i});
    db->commitTrans();
    const bool snapshot = kind == "snapshot";
    auto rs = db->openRecordset("select titre, vu, annee from movie order by titre",
                                snapshot ? RecordsetType::Snapshot : RecordsetType::Dynaset);
    // Some rows are read in the ordinary way first. Settling then fixes the rest as rowids, and
    // the walk must join both parts without a seam.
    for (int i = 0; i < 10; ++i)
        rs->moveNext();
    db->settleCursors();
    QVERIFY(!rs->statementPending());
    if (!change.isEmpty())
        QVERIFY(db->execute(change) > 0);
    // What the base holds, in the list's order, the rows deleted left out.
    QStringList expected;
    std::vector<Dao::Bookmark> marks;
    // A new list, opened after the change, gives what should be seen. It also gives the bookmarks
    // for the case that jumps from one to the next.
    for (auto check = db->openRecordset("select titre, vu, annee from movie order by titre", RecordsetType::Snapshot);
         !check->eof(); check->moveNext()) {
        expected << check->value("titre").toString() + u'|' + check->value("vu").toString() + u'|' + check->value("annee").toString();
        marks.push_back(check->bookmark());
    }
    const auto here = [&rs] {
        return rs->value("titre").toString() + u'|' + rs->value("vu").toString() + u'|' + rs->value("annee").toString();
    };
    QStringList seen;
    if (move == "forward") {
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            seen << here();
    } else if (move == "backward") {
        // Going backward the rows are put in front, so the result can be compared with the same
        // list.
        for (rs->moveLast(); !rs->bof(); rs->movePrevious())
            seen.prepend(here());
    } else if (move == "bookmark") {
        for (auto i = marks.rbegin(); i != marks.rend(); ++i) {
            rs->setBookmark(*i);
            seen.prepend(here());
        }
    } else {
        // Far jumps in both directions, next to each other and to the ends, where a block read
        // around one place cannot serve the next. Those cases delete nothing, so the 700 places
        // exist.
        for (const int p : {int(expected.size()) - 1, 600, 3, 599, 0}) {
            rs->setAbsolutePosition(p);
            QCOMPARE(here(), expected.at(p));
        }
        return;
    }
    QCOMPARE(seen, expected);
}

void TestEngine::adoptedKeyset_data()
{
    QTest::addColumn<QString>("ecritAvant"); // the table this connection writes since, if any
    QTest::addColumn<bool>("autreListe");
    QTest::addColumn<bool>("autreProgramme");
    QTest::addColumn<bool>("enAttente"); // the list opened before the write, still pending
    QTest::newRow("taken") << QString() << false << false << false;
    // A write since to the table it reads, of this connection or another: the rows may have
    // changed, they are read again.
    QTest::newRow("written since") << QStringLiteral("movie") << false << false << false;
    QTest::newRow("written since by another program") << QString() << false << true << false;
    // A list pending at the write settles on the rowids taken, as the rows stood before it.
    QTest::newRow("written while listed") << QStringLiteral("movie") << false << false << true;
    // A write of this connection to another table leaves its rows as they were.
    QTest::newRow("another table written since") << QStringLiteral("k7") << false << false << false;
    // Another statement's list is read as its own.
    QTest::newRow("another statement") << QString() << true << false << false;
}

// Rowids known from a connection closed since (a list read again after a deletion of its
// own): the list takes them in place of reading its rows again, while the base is unchanged.
void TestEngine::adoptedKeyset()
{
    QFETCH(QString, ecritAvant);
    QFETCH(bool, autreListe);
    QFETCH(bool, autreProgramme);
    QFETCH(bool, enAttente);
    const QString fichier = path(QStringLiteral("adopte-%1.mdb").arg(QTest::currentDataTag()).replace(u' ', u'-'));
    std::vector<qint64> lignes;
    QStringList titres;
    {
        auto db = makeBase(fichier);
        auto rs = db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot);
        // The bookmarks of the six films in title order, used below as the rowids that an earlier
        // list would have kept.
        lignes = rs->bookmarksAfter();
        // The third in order, Écran, is deleted in the base and taken from the list of rowids
        // alike, so the list still describes the base as it is when closed.
        db->execute("DELETE FROM movie WHERE rowid = ?", {cv::Value(lignes[2])}, Dao::FailOnError);
        lignes.erase(lignes.begin() + 2);
        auto reste = db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot);
        titres = column(*reste, "titre");
    }
    auto db = Database::open(fichier);
    auto rs = db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot);
    auto autre = db->openRecordset("select titre from movie order by titre desc", RecordsetType::Snapshot);
    // Marked: a row the list does not have, to tell whether the rowids were taken.
    std::vector<qint64> marques = lignes;
    marques.pop_back();
    // The rowids are handed over under the statement of one of two lists that differ by their
    // order. Given for the other statement, they must not serve this one.
    db->adoptKeyset(autreListe ? *autre : *rs, std::make_shared<const std::vector<qint64>>(marques));
    // No statement left pending, which would keep another program from writing.
    rs.reset();
    autre.reset();
    // Opened before the write, the list is still pending when the write comes and has to settle
    // then.
    if (enAttente)
        rs = db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot);
    // A title written: a pending list of titles cannot read on across it.
    if (ecritAvant == u"movie")
        db->execute("UPDATE movie SET titre = titre WHERE titre = ?", {titres.first()}, Dao::FailOnError);
    if (ecritAvant == u"k7") {
        // As a statement and through a recordset's edit.
        db->execute("UPDATE k7 SET num = 0 WHERE num IS NULL", {}, Dao::FailOnError);
        auto k7 = db->openRecordset("k7");
        k7->edit();
        k7->setValue("ordre", 9);
        k7->update();
    }
    if (autreProgramme)
        Database::open(fichier)->execute("UPDATE movie SET vu = '1' WHERE titre = ?", {titres.first()}, Dao::FailOnError);
    if (!enAttente)
        rs = db->openRecordset("select titre from movie order by titre", RecordsetType::Snapshot);
    rs->moveLast();
    // The rowids serve unless this connection wrote movie with no list pending, another program
    // wrote, or they belonged to the other statement.
    const bool pris = (ecritAvant != u"movie" || enAttente) && !autreListe && !autreProgramme;
    // Four rows if the marked rowids were taken, five if the base was read again. In the first
    // case the titles lack the last one, ZORRO.
    QCOMPARE(rs->recordCount(), long(pris ? marques.size() : lignes.size()));
    QCOMPARE(column(*rs, "titre"), pris ? titres.mid(0, titres.size() - 1) : titres);
}

void TestEngine::recordCountRules()
{
    auto db = makeBase(path("count.mdb"));
    auto table = db->openRecordset("movie");
    QCOMPARE(table->recordCount(), 6L); // exact on a table
    {
        // and after another connection's commits, as another program's
        auto autre = Database::open(path("count.mdb"));
        autre->execute("INSERT INTO movie (titre, vu, pg, coulnb) VALUES ('BETA', '0', '0', false)", {}, Dao::FailOnError);
        // The table recordset was opened before the other connection wrote. The count must come
        // from the base as it is now, not from one remembered at the opening.
        QCOMPARE(table->recordCount(), 7L);
        autre->execute("DELETE FROM movie WHERE titre = 'BETA'", {}, Dao::FailOnError);
        QCOMPARE(table->recordCount(), 6L);
    }
    auto snap = db->openRecordset("select * from movie order by titre", RecordsetType::Snapshot);
    QCOMPARE(snap->recordCount(), 1L); // rows visited so far
    snap->moveNext();
    QCOMPARE(snap->recordCount(), 2L);
    snap->moveLast();
    QCOMPARE(snap->recordCount(), 6L);
    // Rows 1 and 2 were visited and the move went straight to row 6, so three have their values
    // and the other three are places known by rowid.
    QCOMPARE(snap->rowsHeld(), 3L); // the rows passed over on the way are known by rowid only
    // SQLite's LIMIT is no table alias, and a row read again after a write keeps it out
    auto limited = db->openRecordset("select titre from movie order by titre limit 2", RecordsetType::Snapshot);
    QCOMPARE(column(*limited, "titre"), (QStringList{"ALIEN", "brazil"}));
    auto dyn = db->openRecordset("select titre, vu from movie order by titre limit 2", RecordsetType::Dynaset);
    // The first of the two rows was read at the opening and brazil is still to come. Read again by
    // its rowid, it must show the new value, with the LIMIT of the list left out of that second
    // statement.
    db->execute("UPDATE movie SET vu = '1' WHERE titre = 'brazil'", {}, Dao::FailOnError);
    dyn->moveNext();
    QCOMPARE(dyn->value("vu").toString(), QString("1"));
    QCOMPARE(snap->absolutePosition(), 5L);
    auto empty = db->openRecordset("select * from movie where titre = 'none'", RecordsetType::Snapshot);
    QVERIFY(empty->bof() && empty->eof());
    QCOMPARE(empty->recordCount(), 0L);
    QVERIFY_THROWS_EXCEPTION(cv::Error, empty->moveNext());
}

// Every kind of value a row holds reads back from a dynaset or a snapshot as the table gives
// it (type and value), the long ones and the expressions too, and again after a clone.
void TestEngine::rowsKeepEveryType()
{
    auto db = makeBase(path("types.mdb"));
    db->execute("CREATE TABLE tous (t TEXT(50), m MEMO, b YESNO, o BYTE, i SHORT, l LONG, s SINGLE, d DOUBLE, c CURRENCY, "
                "dt DATETIME)");
    // 70,003 characters, and about twice as many bytes, since é takes two in UTF-8. A length kept
    // in 16 bits would not hold it.
    const QString longText = QString(70000, u'é') + "fin";
    db->execute("INSERT INTO tous VALUES ('Été', ?, true, 200, -3, 123456, 1.5, -2.25, 10.5, #03/25/2024 14:30:15#)", {longText});
    db->execute("INSERT INTO tous VALUES ('', '', false, 0, 0, 0, 0, 0, 0, #01/01/1900#)");
    db->execute("INSERT INTO tous (t) VALUES (Null)");
    const QStringList names{"t", "m", "b", "o", "i", "l", "s", "d", "c", "dt"};
    std::vector<std::vector<cv::Value>> expected;
    auto table = db->openRecordset("tous");
    // The values to match are read through the table recordset. A query must give the same type as
    // well as the same content, so they are kept as cv::Value and not as text.
    for (; !table->eof(); table->moveNext()) {
        auto &row = expected.emplace_back();
        for (const QString &n : names)
            row.push_back(table->value(n));
    }
    QCOMPARE(expected.size(), size_t(3));
    // Checks the reference itself: without it, a type lost on both paths would pass unseen. The
    // second row tells an empty text from the Null of the third.
    QVERIFY(expected[0][1].toString() == longText && expected[0][2].isBool() && expected[0][9].isDate());
    QVERIFY(expected[1][0].isText() && expected[2][0].isNull() && expected[2][9].isNull());
    for (const auto type : {RecordsetType::Snapshot, RecordsetType::Dynaset}) {
        // Four result columns belong to no table and have no declared type: a whole number, a
        // real, a text and Null.
        auto rs = db->openRecordset("select *, 1 + 1 as n, 2.5 as x, 'a' || t as e, null as z from tous", type);
        auto check = [&](Dao::Recordset &r, const char *what) {
            size_t i = 0;
            for (r.moveFirst(); !r.eof(); r.moveNext(), ++i) {
                for (int c = 0; c < names.size(); ++c)
                    QVERIFY2(r.value(names[c]) == expected[i][size_t(c)], qPrintable(QStringLiteral("%1 %2").arg(what, names[c])));
                QVERIFY(r.value("n") == cv::Value(qint64(2)) && r.value("x") == cv::Value(2.5) && r.value("z").isNull());
                // Joining a text with Null gives Null, so the third row has no value for e while
                // the others have the letter a before their title.
                QVERIFY(r.value("e") == (i == 2 ? cv::Value::null() : cv::Value("a" + expected[i][0].toString())));
            }
            QCOMPARE(i, size_t(3));
        };
        check(*rs, "read");
        rs->moveLast();
        // The clone is made after the whole list has been read, and the source is checked once
        // more afterwards, so a clone that disturbed its source's rows would be noticed.
        auto copy = rs->clone();
        check(*copy, "clone");
        check(*rs, "read again");
    }
}

// A snapshot keeps the values of the rows it read: a write after them changes nothing it
// shows, where a dynaset shows the row as written, longer or shorter than it was.
void TestEngine::snapshotKeepsWhatItRead()
{
    auto db = makeBase(path("snapkeeps.mdb"));
    auto snap = db->openRecordset("select titre, vu, resume from movie order by titre", RecordsetType::Snapshot);
    auto dyn = db->openRecordset("select titre, vu, resume from movie order by titre", RecordsetType::Dynaset);
    // column reads both recordsets to the end before the first write. The snapshot has its values
    // by then; the dynaset goes back to the base for them.
    const QStringList titles = column(*snap, "titre");
    QCOMPARE(column(*dyn, "titre"), titles);
    db->execute("UPDATE movie SET vu = '1', resume = 'un résumé bien plus long que rien'");
    QCOMPARE(column(*snap, "vu"), QStringList(6, "0"));
    // The summaries were Null when read, and toString gives the empty text for that.
    QCOMPARE(column(*snap, "resume"), QStringList(6, QString()));
    QCOMPARE(column(*dyn, "vu"), QStringList(6, "1"));
    QCOMPARE(column(*dyn, "resume"), QStringList(6, "un résumé bien plus long que rien"));
    db->execute("UPDATE movie SET resume = 'court' WHERE titre = 'zorro'");
    db->execute("UPDATE movie SET resume = Null WHERE titre = 'alien'");
    // Three lengths follow one another in the same rows: the long text replaced Null, a shorter
    // one replaces it for ZORRO, and Null comes back for ALIEN. Each must show without remains of
    // the former one.
    QCOMPARE(column(*dyn, "resume"),
             (QStringList{QString(), "un résumé bien plus long que rien", "un résumé bien plus long que rien",
                          "un résumé bien plus long que rien", "un résumé bien plus long que rien", "court"}));
    dyn->moveFirst();
    QVERIFY(dyn->value("resume").isNull());
    QCOMPARE(column(*snap, "titre"), titles);
    QCOMPARE(snap->recordCount(), 6L);
}

// A snapshot of long rows fills many blocks of cells, the later ones several megabytes each:
// every value reads back as it was written, forward, backward and in a clone.
void TestEngine::snapshotOfLongRows()
{
    auto db = makeBase(path("longrows.mdb"));
    db->execute("DELETE FROM movie", {}, Dao::FailOnError);
    const int films = 400;
    // The number is padded to four digits, so the order of the titles is also the order of i and
    // the place in the walk gives the film.
    const auto title = [](int i) { return QString("Film %1").arg(i, 4, 10, QChar('0')); };
    // One summary of 3 MB: a row wider than a block, with offsets of 32 bits.
    const auto summary = [](int i) { return QString("été ") + QString(i == 7 ? 3000000 : 16000 + i, QChar(u'a' + i % 26)); };
    db->beginTrans();
    for (int i = 0; i < films; ++i)
        db->execute("INSERT INTO movie (titre, vu, coulnb, dtajout, resume) VALUES (?, '0', ?, ?, ?)",
                    {title(i), cv::Value(i % 2 == 1), i % 3 == 0 ? cv::Value::null() : cv::Value(QString::number(1900 + i % 100)),
                     summary(i)},
                    Dao::FailOnError);
    db->commitTrans();
    auto snap = db->openRecordset("select titre, resume, coulnb, dtajout, len(resume) as n from movie order by titre",
                                  RecordsetType::Snapshot);
    const auto check = [&](Dao::Recordset &rs, int i) {
        QCOMPARE(rs.value("titre").toString(), title(i));
        QCOMPARE(rs.value("resume").toString(), summary(i));
        QCOMPARE(rs.value("coulnb").toBool(), i % 2 == 1);
        // A third of the dates are Null. They take no text in the row, and the columns after them
        // must still be found.
        QCOMPARE(rs.value("dtajout").isNull(), i % 3 == 0);
        if (i % 3 != 0)
            QCOMPARE(rs.value("dtajout").toString(), QString::number(1900 + i % 100));
        // len counts characters, not bytes. The texts hold no character beyond 16 bits, so the
        // count equals the size of the QString.
        QCOMPARE(rs.value("n").toLongLong(), qint64(summary(i).size()));
    };
    int i = 0;
    for (; !snap->eof(); snap->moveNext(), ++i)
        check(*snap, i);
    QCOMPARE(i, films);
    auto clone = snap->clone();
    // The source is closed before the clone is read, so the clone must keep the stored rows alive
    // by itself.
    snap->close();
    for (clone->moveLast(), i = films - 1; !clone->bof(); clone->movePrevious(), --i)
        check(*clone, i);
    // The walk backward ends before the first row, so the counter has gone one below 0. A higher
    // value would mean that rows were missed.
    QCOMPARE(i, -1);
}

void TestEngine::dynasetEditAndFind()
{
    auto db = makeBase(path("dyn.mdb"));
    // No type is given, and a select on one table opens as a dynaset, with its parameter bound by
    // place.
    auto rs = db->openRecordset("select titre, vu from movie where pg = ? order by titre", {"0"});
    QCOMPARE(rs->type(), RecordsetType::Dynaset);
    // The pattern ignores accents: both ÉTÉ MEURTRIER (L') and ETOILE begin with et, in that
    // order.
    rs->findFirst("titre like 'et*'");
    QVERIFY(!rs->noMatch());
    QCOMPARE((*rs)["titre"].value().toString(), QString("ÉTÉ MEURTRIER (L')"));
    rs->findNext("titre like 'et*'");
    QCOMPARE(rs->value("titre").toString(), QString("ETOILE"));
    // A search without result sets noMatch and leaves the current record where it was, unlike a
    // seek.
    rs->findNext("titre = ?", {"nothing"});
    QVERIFY(rs->noMatch());
    QCOMPARE(rs->value("titre").toString(), QString("ETOILE"));
    rs->edit();
    // The field is a reference to the record being edited, and assigning to it does what setValue
    // does. The name may come in any case.
    rs->field("VU") = cv::Value("1");
    rs->update();
    QCOMPARE(rs->value("vu").toString(), QString("1"));
    // a change made by a statement shows when the dynaset row is visited again
    db->execute("UPDATE movie SET vu = '2' WHERE titre = 'ALIEN'");
    rs->moveFirst();
    QCOMPARE(rs->value("vu").toString(), QString("2"));
    // The search from the end finds the film edited above. ALIEN no longer counts, as its vu is
    // now 2.
    rs->findLast("vu = '1'");
    QCOMPARE(rs->value("titre").toString(), QString("ETOILE"));
    auto snap = db->openRecordset("select * from movie", RecordsetType::Snapshot);
    QVERIFY_THROWS_EXCEPTION(cv::Error, snap->edit());
    auto join = db->openRecordset("select movie.titre, k7.id from movie, k7 where movie.titre = k7.titre");
    // A row made from two tables has no single row to write back to, so the recordset says that it
    // cannot be updated.
    QVERIFY(!join->updatable());
}

void TestEngine::storedQueries()
{
    auto db = makeBase(path("queries.mdb"));
    db->createQueryDef("avec dvd", "select titre from movie where titre in (select titre from k7 where id='5') order by titre");
    QVERIFY(db->hasQuery("AVEC DVD"));
    QCOMPARE(db->queryDef("Avec Dvd").sql,
             QString("select titre from movie where titre in (select titre from k7 where id='5') order by titre"));
    auto rs = db->openRecordset("avec DVD");
    QCOMPARE(column(*rs, "titre"), (QStringList{"ALIEN", "brazil", "ZORRO"}));
    // A stored query can stand where a table would, with brackets for the blank in its name. The
    // three titles on id 5 are narrowed by the outer condition.
    auto brackets = db->openRecordset("select * from [avec dvd] where titre > 'b'", RecordsetType::Snapshot);
    QCOMPARE(column(*brackets, "titre"), (QStringList{"brazil", "ZORRO"}));
    // The three are movie, k7 and acteur: a stored query is not counted among the tables.
    QCOMPARE(db->tableDefs().size(), size_t(3));
    db->deleteQueryDef("avec dvd");
    QVERIFY(!db->hasQuery("avec dvd"));
    try {
        // Once deleted, the name is unknown as a table and as a query, which gives the same number
        // as a missing table.
        db->openRecordset("avec dvd");
        QFAIL("opened");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3078L);
    }
}

void TestEngine::ddlAndDropColumn()
{
    auto db = makeBase(path("ddl.mdb"));
    // The steps a program takes to change the width of a column that Jet cannot alter in place:
    // copy it aside, drop it, add it again wider, copy back and drop the copy. The statements mix
    // cases, brackets and the word COLUMN present or left out.
    db->execute("alter table [K7] ADD COLUMN rtmp TEXT(2)");
    db->execute("update [k7] set rtmp = id", {}, Dao::FailOnError);
    db->execute("alter table k7 ADD coffret_nb TEXT(1)");
    db->execute("alter table [k7] DROP COLUMN coffret_nb", {}, Dao::FailOnError);
    db->execute("alter table [k7] ADD COLUMN coffret_nb TEXT(2)", {}, Dao::FailOnError);
    db->execute("update [k7] set coffret_nb=rtmp", {}, Dao::FailOnError);
    db->execute("alter table [k7] DROP COLUMN rtmp", {}, Dao::FailOnError);
    const Dao::TableDef k7 = db->tableDef("k7");
    QStringList names;
    for (const Dao::FieldDef &f : k7.fields)
        names << f.name + ":" + QString::number(int(f.type)) + ":" + QString::number(f.size);
    // Each entry is name, type number and width. INTEGER in a CREATE TABLE gives the 32-bit type,
    // the same 4 as LONG, and SHORT the 16-bit one, 3. The column added last stands at the end
    // with its new width.
    QCOMPARE(names, (QStringList{"titre:10:50", "id:10:1", "num:4:0", "numdvd:3:0", "ordre:4:0", "coffret_nb:10:2"}));
    // The two indexes of k7 must have survived the changes of columns, with their fields.
    QVERIFY(k7.index("IDTITRE"));
    QCOMPARE(k7.index("dvdordre")->fields.size(), size_t(2));
    auto rs = db->openRecordset("select coffret_nb from k7 where titre = 'zorro'", RecordsetType::Snapshot);
    QCOMPARE(rs->value("coffret_nb").toString(), QString("5"));
    // the counter index of a name table keeps its direction
    QVERIFY(db->tableDef("acteur").index("nbfilms")->fields.front().descending);
    db->execute("DROP INDEX nbfilms on [acteur]", {}, Dao::FailOnError);
    QVERIFY(!db->tableDef("acteur").index("nbfilms"));
    db->execute("CREATE TABLE stars (id TEXT(1), lib TEXT(25))");
    db->execute("INSERT into stars (id,lib) VALUES('0','Aucun intérêt')");
    db->execute("DROP TABLE stars");
    QVERIFY(!db->hasTable("stars"));
    // an indexed column is not dropped
    QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute("alter table k7 drop column num_unknown"));
}

// An index on an expression and one on some rows: created from the Jet dialect, read back in
// SQLite's text, and walked by the queries that repeat them.
void TestEngine::expressionAndPartialIndexes()
{
    auto db = makeBase(path("exprindex.mdb"));
    // The first field has no name but an expression and a direction; the second is a plain column.
    // The other index has a condition, so it covers only some of the films.
    IndexDef ajout{QStringLiteral("ajout"), {{QString(), true, QStringLiteral("val([dtajout])")}, {QStringLiteral("titre")}}};
    IndexDef vus{QStringLiteral("vus"), {{QStringLiteral("titre")}}};
    vus.where = QStringLiteral("vu='1' and pg<'1'");
    db->createIndex("movie", ajout);
    db->createIndex("movie", vus);
    const TableDef movie = db->tableDef("movie");
    const IndexDef *lu = movie.index("ajout");
    QVERIFY(lu);
    QCOMPARE(lu->fields.size(), size_t(2));
    QVERIFY(lu->fields[0].name.isEmpty());
    // The expression comes back in the form SQLite keeps: the function renamed and the column in
    // double quotes.
    QCOMPARE(lu->fields[0].expression, QStringLiteral("jet_val(\"dtajout\")"));
    QVERIFY(lu->fields[0].descending);
    // The test is on whole column names in any case. "ajout" is part of dtajout but is not a
    // column that the expression reads.
    QVERIFY(lu->fields[0].uses("DTAJOUT") && !lu->fields[0].uses("ajout"));
    QCOMPARE(lu->fields[1].name, QStringLiteral("titre"));
    QVERIFY(lu->where.isEmpty());
    QCOMPARE(movie.index("vus")->where, QStringLiteral("vu='1' and pg<'1'"));
    QVERIFY(movie.index("titre")->fields.front().expression.isEmpty());
    // The column an expression reads is not dropped.
    try {
        db->execute("alter table movie drop column dtajout");
        QFAIL("dropped");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3280L);
    }
    // The plan must be the index and nothing else. A sort added to it would mean that the order of
    // the index was not recognised as the one asked for.
    QCOMPARE(cvtest::PlanRequete(db->handle(), "select titre from movie order by val(dtajout) desc, titre"), QStringLiteral("SCAN movie USING INDEX movie$ajout"));
    QCOMPARE(cvtest::PlanRequete(db->handle(), "select titre from movie where vu='1' and pg<'1' order by titre"),
             QStringLiteral("SCAN movie USING INDEX movie$vus"));
    // Times by value through the index: nine digits after ten, a time beyond 2038 first.
    db->execute("UPDATE movie SET dtajout = '999999999' WHERE titre = 'ALIEN'", {}, Dao::FailOnError);
    db->execute("UPDATE movie SET dtajout = '1000000000' WHERE titre = 'ZORRO'", {}, Dao::FailOnError);
    db->execute("UPDATE movie SET dtajout = '4102444800', vu = '1' WHERE titre = 'brazil'", {}, Dao::FailOnError);
    auto rs = db->openRecordset("select titre from movie where dtajout <> '' order by val(dtajout) desc, titre",
                                RecordsetType::Snapshot);
    QCOMPARE(column(*rs, "titre"), (QStringList{"brazil", "ZORRO", "ALIEN"}));
    auto v = db->openRecordset("select titre from movie where vu='1' and pg<'1' order by titre", RecordsetType::Snapshot);
    QCOMPARE(column(*v, "titre"), QStringList{"brazil"});
}

void TestEngine::transactionsRollBack()
{
    auto db = makeBase(path("trans.mdb"));
    db->beginTrans();
    // Two levels: the deletion belongs to the outer transaction and the update to the inner one.
    // The first rollback must undo the update alone, and the second the deletion.
    db->execute("DELETE * FROM [K7]");
    db->beginTrans();
    db->execute("UPDATE movie SET vu = '1'");
    db->rollback();
    auto inner = db->openRecordset("select count(*) as n from movie where vu = '1'", RecordsetType::Snapshot);
    QCOMPARE(inner->value("n").toLongLong(), 0LL);
    db->rollback();
    auto k7 = db->openRecordset("k7");
    QCOMPARE(k7->recordCount(), 4L);
    // a failure inside a transaction leaves the base as it was once rolled back
    db->beginTrans();
    try {
        db->execute("INSERT INTO movie (titre) VALUES ('NEW')", {}, Dao::FailOnError);
        // The title collides with ALIEN, so the commit is not reached and the handler undoes the
        // first insert as well. The count at the end is 6, without NEW.
        db->execute("INSERT INTO movie (titre) VALUES ('alien')", {}, Dao::FailOnError);
        db->commitTrans();
    } catch (const cv::Error &) {
        db->rollback();
    }
    auto m = db->openRecordset("movie");
    QCOMPARE(m->recordCount(), 6L);
}

void TestEngine::openStatementsAcrossWrites_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("walk");
    const QStringList all{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZORRO"};
    QTest::newRow("transaction with nothing written") << "empty commit" << all;
    QTest::newRow("rollback with nothing written") << "empty rollback" << all;
    QTest::newRow("other table written") << "k7" << all;
    QTest::newRow("other table written in a transaction") << "k7 committed" << all;
    QTest::newRow("row ahead deleted") << "delete"
                                       << QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ZORRO"};
    // ZORRO has not been read yet when it is renamed. It keeps its place at the end, and since its
    // values are fetched afterwards, even a snapshot shows the new title.
    QTest::newRow("row ahead renamed keeps its place")
        << "rename" << QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZZ TOP"};
    QTest::newRow("row added is not in the set") << "insert" << all;
    QTest::newRow("row deleted then rolled back") << "delete rolled back" << all;
}

// A recordset read part way is not read further by a write: the rest stays pending when
// the write concerns other tables, and becomes a keyset of rowids when it touches the
// recordset's own table.
void TestEngine::openStatementsAcrossWrites()
{
    QFETCH(QString, action);
    QFETCH(QStringList, walk);
    const QString sql = "select * from movie order by titre";
    // The same steps for three ways of opening the list. The stored query is read-only, but its
    // rows must behave like those of the others.
    for (const char *kind : {"snapshot", "dynaset", "stored query"}) {
        auto db = makeBase(path(QStringLiteral("open-%1-%2.mdb").arg(QTest::currentDataTag()).arg(kind)));
        std::unique_ptr<Dao::Recordset> rs;
        if (qstrcmp(kind, "stored query") == 0) {
            db->createQueryDef("titres", sql);
            rs = db->openRecordset("titres");
            QVERIFY(!rs->updatable()); // stored queries stay read-only
        } else {
            rs = db->openRecordset(sql, qstrcmp(kind, "snapshot") == 0 ? RecordsetType::Snapshot : RecordsetType::Dynaset);
        }
        QStringList seen{rs->value("titre").toString()};
        rs->moveNext();
        seen << rs->value("titre").toString();

        if (action == "empty commit" || action == "empty rollback") {
            db->beginTrans();
            action == "empty commit" ? db->commitTrans() : db->rollback();
        } else if (action.startsWith("k7")) {
            if (action == "k7 committed")
                db->beginTrans();
            db->execute("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES ('ETOILE', '5', 0, 9, 1)", {}, Dao::FailOnError);
            if (action == "k7 committed")
                db->commitTrans();
        } else if (action == "delete") {
            QCOMPARE(db->execute("DELETE FROM movie WHERE titre = 'etoile'"), 1L);
        } else if (action == "rename") {
            db->execute("UPDATE movie SET titre = 'ZZ TOP' WHERE titre = 'ZORRO'", {}, Dao::FailOnError);
        } else if (action == "insert") {
            db->execute("INSERT INTO movie (titre) VALUES ('BETA')", {}, Dao::FailOnError);
        } else if (action == "delete rolled back") {
            db->beginTrans();
            db->execute("DELETE FROM movie WHERE titre = 'etoile'");
            db->rollback();
        }
        // The write must not have made the recordset read its remaining rows: the two visited are
        // held, and the current one is still brazil.
        QVERIFY2(rs->rowsHeld() == 2, kind);
        QCOMPARE(rs->value("titre").toString(), QString("brazil"));
        for (rs->moveNext(); !rs->eof(); rs->moveNext())
            seen << rs->value("titre").toString();
        QVERIFY2(seen == walk, qPrintable(QStringLiteral("%1: %2").arg(kind, seen.join(" | "))));
    }
}

// `pending` says whether the list's statement must still be open after the write. An empty walk
// means that the order is not compared.
void TestEngine::listReadsOnAcrossAWrite_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QStringList>("walk");
    const QString byTitle = "select * from movie order by titre";
    const QStringList all{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZORRO"};
    QTest::newRow("column neither sorted nor filtered") << byTitle << "UPDATE movie SET vu = '1' WHERE titre = 'zorro'" << true << all;
    QTest::newRow("two such columns, rows already read too")
        << byTitle << "UPDATE movie SET vu = '1', resume = 'vu' WHERE titre IN ('zorro', 'alien')" << true << all;
    QTest::newRow("sorted column") << byTitle << "UPDATE movie SET titre = 'ZZ TOP', vu = '1' WHERE titre = 'zorro'" << false
                                   << QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZZ TOP"};
    // The write takes ZORRO out of the condition, yet the row remains in the list: its set of rows
    // was fixed by the settling, before the write.
    QTest::newRow("filtered column") << "select * from movie where pg = '0' order by titre"
                                     << "UPDATE movie SET pg = '1', vu = '1' WHERE titre = 'zorro'" << false << all;
    QTest::newRow("indexed column") << byTitle << "UPDATE movie SET dtajout = '5', vu = '1' WHERE titre = 'zorro'" << false << all;
    QTest::newRow("row added") << byTitle << "INSERT INTO movie (titre, vu) VALUES ('ZEBRE', '1')" << false << all;
    QTest::newRow("column neither sorted nor filtered, edited on the table")
        << byTitle << "edit zorro: vu" << true << all;
    QTest::newRow("sorted column edited on the table") << byTitle << "edit zorro: titre" << false
                                                        << QStringList{"ALIEN", "brazil", "Écran", "ÉTÉ MEURTRIER (L')", "ETOILE", "ZZ TOP"};
    // SQLite has already sorted the whole result for this list, and the values it would still give
    // were read before the write, so it cannot read on.
    QTest::newRow("list sorted by SQLite") << "select * from movie order by dtajout desc, titre"
                                            << "UPDATE movie SET vu = '1' WHERE titre = 'zorro'" << false << QStringList();
    // The column written is shown under the name of another one. The test must go by the real
    // column, and reads pg where the list has no vu.
    QTest::newRow("column renamed in the list") << "select titre, vu as pg from movie order by titre"
                                                << "UPDATE movie SET vu = '1' WHERE titre = 'zorro'" << false << all;
}

// A list read part way reads on along its statement across a write that changes none of the
// columns it is sorted or filtered by (nor an indexed one): the rows it has still to give are
// the same, in the same order, and show as written. Other writes settle it as a keyset.
void TestEngine::listReadsOnAcrossAWrite()
{
    QFETCH(QString, list);
    QFETCH(QString, write);
    QFETCH(bool, pending);
    QFETCH(QStringList, walk);
    for (const auto type : {RecordsetType::Snapshot, RecordsetType::Dynaset}) {
        const bool snapshot = type == RecordsetType::Snapshot;
        auto db = makeBase(path(QStringLiteral("suite-%1-%2.mdb").arg(QTest::currentDataTag()).arg(int(type))).remove(u' '));
        // The index exists for this test alone. It makes dtajout an indexed column, so an update
        // of it has to settle the list.
        db->execute("CREATE INDEX derajout ON movie (dtajout DESC)");
        auto rs = db->openRecordset(list, type);
        rs->moveNext();
        const QString second = rs->value("titre").toString();
        QVERIFY(rs->statementPending());
        // This form stands for an edit through a table recordset instead of a statement. Both ways
        // of writing must be judged by the columns changed.
        if (write.startsWith("edit zorro: ")) {
            auto films = db->openRecordset("movie");
            films->setIndex("titre");
            films->seek("=", {"zorro"});
            films->edit();
            films->setValue("vu", "1");
            if (write.endsWith("titre"))
                films->setValue("titre", "ZZ TOP");
            films->update();
        } else {
            db->execute(write, {}, Dao::FailOnError);
        }
        QVERIFY2(rs->statementPending() == pending, snapshot ? "snapshot" : "dynaset");
        QCOMPARE(rs->value("titre").toString(), second);
        QStringList seen;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            // With a write to both films, ALIEN was read before it and ZORRO is read after. The
            // snapshot thus shows 0 for the first and 1 for the second, and the dynaset 1 for
            // both.
            seen << rs->value("titre").toString();
            // A row read before the write keeps its values in a snapshot only.
            if (((seen.last() == "ZORRO" || seen.last() == "ZZ TOP") && write.contains("zorro"))
                || (seen.last() == "ALIEN" && write.contains("alien")))
                QCOMPARE(rs->value(rs->fieldIndex("vu") >= 0 ? "vu" : "pg").toString(),
                         QString(snapshot && seen.last() == "ALIEN" ? "0" : "1"));
        }
        if (!walk.isEmpty())
            QCOMPARE(seen, walk);
        // The same distinction on the memo: the last row is fetched after the write and shows it,
        // while the first keeps its empty text in a snapshot.
        if (write.contains("resume")) {
            rs->moveLast();
            QCOMPARE(rs->value("resume").toString(), QString("vu"));
            rs->moveFirst();
            QCOMPARE(rs->value("resume").toString(), QString(snapshot ? "" : "vu"));
        }
    }
}

void TestEngine::compaction()
{
    {
        auto db = makeBase(path("compact.mdb"));
        db->createQueryDef("titres", "select titre from movie order by titre");
        // The deletion leaves ALIEN alone, as the other titles come after B. The copies must have
        // this one film, the stored query and the width of the column.
        db->execute("DELETE FROM movie WHERE titre > 'B'");
    }
    // Source and target are the same file, which is refused before the base is touched; compacting
    // in place has a function of its own.
    QVERIFY_THROWS_EXCEPTION(cv::Error, Dao::CompactDatabase(path("compact.mdb"), path("compact.mdb")));
    // Each disk step recorded in order: a power cut after any of them leaves a whole base.
    QStringList steps;
    bool refuseSync = true;
    // The three disk steps are replaced by functions that note their call and then do the real
    // work, so the order can be compared as a list.
    Dao::DiskOps ops;
    ops.sync = [&](const QString &f) {
        steps << "sync " + QFileInfo(f).fileName();
        return !refuseSync && Dao::syncFile(f);
    };
    ops.rename = [&](const QString &from, const QString &to) {
        steps << "rename " + QFileInfo(from).fileName() + " " + QFileInfo(to).fileName();
        return Dao::renameFile(from, to);
    };
    ops.syncDir = [&](const QString &d) {
        steps << (QFileInfo(d) == QFileInfo(m_dir.path()) ? "sync folder" : "sync " + d);
        return Dao::syncFolder(d);
    };
    QFile base(path("compact.mdb"));
    QVERIFY(base.open(QIODevice::ReadOnly));
    const QByteArray before = base.readAll();
    base.close();
    // The first attempt runs with a sync that reports failure. The copy must then be given up: no
    // rename follows, the base has the same bytes, and the temporary file is gone.
    QVERIFY_THROWS_EXCEPTION(cv::Error, Dao::CompactInPlace(path("compact.mdb"), ops));
    QCOMPARE(steps, QStringList{"sync compact.mdb.compact"});
    QVERIFY(base.open(QIODevice::ReadOnly));
    QCOMPARE(base.readAll(), before);
    base.close();
    QVERIFY(!QFile::exists(path("compact.mdb.compact")));

    refuseSync = false;
    steps.clear();
    Dao::CompactDatabase(path("compact.mdb"), path("compact2.mdb"), ops);
    // For a new file there is nothing to replace, so its content and then the folder's entry are
    // put on the disk, without a rename.
    QCOMPARE(steps, (QStringList{"sync compact2.mdb", "sync folder"}));
    steps.clear();
    Dao::CompactInPlace(path("compact.mdb"), ops);
    // The content goes to the disk before the rename, or a power cut could leave the base's name
    // on an incomplete file. The folder comes last, since it is what records the rename.
    QCOMPARE(steps, (QStringList{"sync compact.mdb.compact", "rename compact.mdb.compact compact.mdb", "sync folder"}));
    for (const char *name : {"compact.mdb", "compact2.mdb"}) {
        auto db = Database::open(path(name));
        auto rs = db->openRecordset("titres");
        QCOMPARE(column(*rs, "titre"), (QStringList{"ALIEN"}));
        QCOMPARE(db->tableDef("movie").field("titre")->size, 50);
    }
    QVERIFY(!QFile::exists(path("compact.mdb.compact")));
}

// The failures a user meets on a write, said in French whatever call met them: SQLite's own
// English words never reach the message.
void TestEngine::failuresSaidInFrench_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<long>("numero");
    QTest::addColumn<QString>("texte");
    QTest::newRow("no room left, on an insert") << "plein" << Dao::Err::ErreurDisque << "Erreur de lecture ou d'écriture du disque";
    QTest::newRow("no room left, on the commit") << "plein au commit" << Dao::Err::ErreurDisque
                                                 << "Erreur de lecture ou d'écriture du disque";
    QTest::newRow("database full") << "pages" << Dao::Err::DisquePlein << "Le disque est plein";
    QTest::newRow("read-only file") << "lecture seule" << Dao::Err::LectureSeule << "lecture seule";
    QTest::newRow("held by another program") << "verrou" << Dao::Err::Verrouille << "un autre programme utilise la base";
}

void TestEngine::failuresSaidInFrench()
{
    QFETCH(QString, cas);
    QFETCH(long, numero);
    QFETCH(QString, texte);
    const QString file = path("ecriture.mdb");
    // The five cases use the same file name, so the base left by the case before is removed first.
    QFile::remove(file);
    makeBase(file)->close();
    cv::Error erreur(0, QString());
    bool tenue = false;
    std::thread pair;
    try {
        if (cas == QLatin1String("pages")) {
            // SQLite's own "database or disk is full", from a raw connection.
            sqlite3 *brut = nullptr;
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &brut, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            const auto ferme = qScopeGuard([brut] { sqlite3_close_v2(brut); });
            sqlite3_extended_result_codes(brut, 1);
            // The limit on the number of pages gives SQLITE_FULL without filling a disk. The rows
            // of 400 characters soon reach it, and the loop ends at the first code other than
            // SQLITE_OK.
            int rc = sqlite3_exec(brut, "CREATE TABLE t (x TEXT); PRAGMA max_page_count = 13", nullptr, nullptr, nullptr);
            for (int i = 0; i < 2000 && rc == SQLITE_OK; ++i)
                rc = sqlite3_exec(brut, "INSERT INTO t VALUES (hex(randomblob(200)))", nullptr,
                                  nullptr, nullptr);
            // With extended codes on, the lower byte holds the basic one. The error is then built
            // from the raw connection and thrown, so it meets the same checks as the others.
            QCOMPARE(rc & 0xff, SQLITE_FULL);
            throw Dao::sqliteError(brut, rc);
        }
        auto db = Database::open(file, cas == QLatin1String("lecture seule") ? Dao::OpenMode::ReadOnly : Dao::OpenMode::Shared);
        // Held for 8 s, longer than the write waits, so the write has to give up.
        if (cas == QLatin1String("verrou"))
            pair = holdLocked(file, 8000, tenue);
        if (cas.startsWith(QLatin1String("plein"))) {
            // Room for a few more pages: a file cannot grow past them, as on a full disk.
            const auto taille = rlim_t(QFileInfo(file).size() + 3 * 4096 + 1000);
            cvtest::TailleLimitee limite(taille);
            const bool auCommit = cas.endsWith(QLatin1String("commit"));
            // Inside a transaction the rows may wait in memory and the lack of room appears at the
            // commit. Without one, each insert commits by itself and meets it directly.
            if (auCommit)
                db->beginTrans();
            for (int i = 0; i < 2000; ++i)
                db->execute("INSERT INTO k7 (titre, id, num) VALUES (?, '1', ?)", {QString(50, u'k'), i});
            if (auCommit)
                db->commitTrans();
        } else {
            db->execute("INSERT INTO k7 (titre, id, num) VALUES ('X', '1', 1)");
        }
        QFAIL("the write went through");
    } catch (const cv::Error &e) {
        erreur = e;
    }
    // The join comes before the checks, because a failed one would return with the thread still
    // running.
    if (pair.joinable())
        pair.join();
    QCOMPARE(erreur.number(), numero);
    QVERIFY2(erreur.description().contains(texte), qPrintable(erreur.description()));
    // sqlite3_errstr gives SQLite's own English sentence for each code. None of the six may appear
    // in the message.
    for (const int c : {SQLITE_FULL, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_READONLY, SQLITE_IOERR, SQLITE_ERROR})
        QVERIFY2(!erreur.description().contains(QString::fromUtf8(sqlite3_errstr(c))), qPrintable(erreur.description()));
}

void TestEngine::damagedCopyRefused_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("page overwritten") << QByteArray("page");
    QTest::newRow("file cut in half") << QByteArray("cut");
    QTest::newRow("rows lost, pages sound") << QByteArray("rows");
}

// What reached the disk is checked before it replaces the base: a copy damaged on its way is
// refused, and the base stays as it was.
void TestEngine::damagedCopyRefused()
{
    QFETCH(QByteArray, damage);
    const QString file = path(QStringLiteral("abime_%1.mdb").arg(QString::fromLatin1(damage)));
    {
        auto db = makeBase(file);
        db->beginTrans();
        // Enough rows to spread the base over a number of pages, so that its middle lies in data.
        for (int i = 0; i < 400; ++i)
            db->execute("INSERT INTO k7 (titre, id, num, numdvd, ordre) VALUES (?, '5', ?, 1, 1)",
                        {QStringLiteral("Film numéro %1 avec un titre assez long").arg(i), i});
        db->commitTrans();
    }
    QFile base(file);
    QVERIFY(base.open(QIODevice::ReadOnly));
    const QByteArray before = base.readAll();
    base.close();
    QStringList steps;
    Dao::DiskOps ops;
    // The damage is done inside the sync step, after the copy was written and before it takes the
    // base's place. The function still reports success, so the error can come only from a later
    // look at the file.
    ops.sync = [&](const QString &f) {
        steps << "sync " + QFileInfo(f).fileName();
        QFile copy(f);
        if (damage == "rows") {
            // A row is removed through SQLite itself, which leaves the structure correct. A check
            // of the pages alone would accept this copy.
            sqlite3 *db = nullptr;
            sqlite3_open(QFile::encodeName(f).constData(), &db);
            Dao::JetSql::registerFunctions(db);
            sqlite3_exec(db, "DELETE FROM k7 WHERE num = 7", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else if (copy.open(QIODevice::ReadWrite)) {
            // Half the size brought down to a whole page: a file of 50,000 bytes gives 25,000 and
            // then 24,576, which is six pages of 4096.
            const qint64 half = copy.size() / 2 / 4096 * 4096;
            if (damage == "cut") {
                copy.resize(half);
            } else {
                copy.seek(half);
                copy.write(QByteArray(4096, '\x5a'));
            }
        }
        return true;
    };
    ops.rename = [&](const QString &from, const QString &to) {
        steps << "rename";
        return Dao::renameFile(from, to);
    };
    try {
        Dao::CompactInPlace(file, ops);
        QFAIL("damaged copy taken");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3343L);
    }
    // The sync is the only step noted, so the rename was not reached and the base could not have
    // been replaced.
    QCOMPARE(steps, QStringList{"sync " + QFileInfo(file).fileName() + ".compact"});
    QVERIFY(!QFile::exists(file + ".compact"));
    QVERIFY(base.open(QIODevice::ReadOnly));
    QCOMPARE(base.readAll(), before);
}

void TestEngine::badFilesUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<long>("error");
    // 3343 is the number for a file whose format is not recognised, and 3024 for a file not found.
    // In the last two rows the content is a mark that tells the test what to prepare.
    QTest::newRow("text file") << QByteArray("Ceci n'est pas une base\n") << 3343L;
    QTest::newRow("empty file") << QByteArray() << 3343L;
    QTest::newRow("truncated base") << QByteArray("truncate") << 3343L;
    QTest::newRow("missing file") << QByteArray("missing") << 3024L;
}

void TestEngine::badFilesUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(long, error);
    const QString file = path(QStringLiteral("bad_%1.mdb").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    if (content == "truncate") {
        {
            auto db = makeBase(file);
            db->beginTrans();
            for (int i = 0; i < 200; ++i)
                db->execute("INSERT INTO k7 (titre, id) VALUES (?, '1')", {QString(40, QChar(u'a' + i % 26))});
            db->commitTrans();
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // From here `content` holds the first half of a real base instead of the mark, and is what
        // the file is compared with at the end.
        content = f.read(f.size() / 2);
        f.close();
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    } else if (content != "missing") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    long got = 0;
    try {
        Database::open(file);
    } catch (const cv::Error &e) {
        got = e.number();
    }
    QCOMPARE(got, error);
    if (content == "missing") {
        // Opening must not create what it does not find, as SQLite does by default.
        QVERIFY(!QFile::exists(file));
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A refused file keeps its bytes. The empty one matters here, since SQLite takes an empty
        // file for a new base and could write its header into it.
        QCOMPARE(f.readAll(), content);
    }
    // The lock file is made at opening, so a failed opening has to remove it or not make it at
    // all.
    QVERIFY(!QFile::exists(Dao::LockFile::pathFor(file)));
}

void TestEngine::lockFileHeldWhileOpen()
{
    const QString file = path("locked.mdb");
    {
        auto db = makeBase(file);
        QVERIFY(QFile::exists(Dao::LockFile::pathFor(file)));
        // The exclusive opening is refused while `db` is alive, even from the same process. The
        // lock file goes when the block ends, as the next check shows.
        QVERIFY_THROWS_EXCEPTION(cv::Error, Database::open(file, Dao::OpenMode::Exclusive));
    }
    QVERIFY(!QFile::exists(Dao::LockFile::pathFor(file)));
    auto ro = Database::open(file, Dao::OpenMode::ReadOnly);
    QVERIFY(ro->isReadOnly());
    try {
        ro->execute("DELETE FROM movie");
        QFAIL("written");
    } catch (const cv::Error &e) {
        // The base is writable on disk, but the mode of opening forbids it: 3027 is the number for
        // a base or object that is read-only.
        QCOMPARE(e.number(), 3027L);
    }
}

void TestEngine::realAccessFileReadOnly()
{
    using T = cvtest::JetFile::Type;
    // The test writes a small file in the Access format itself, so no sample file is needed. Its
    // rows and widths are known and can be compared.
    cvtest::JetFile jet;
    jet.addTable("movie", {{"titre", T::Text, 50}, {"coulnb", T::Boolean, 0}},
                 {{QString("ALIEN"), false}, {QString("ÉTÉ"), true}});
    const QString file = path("real.mdb");
    QVERIFY(jet.write(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    {
        auto db = Database::open(file);
        // The file is opened without asking for read-only, and the engine chooses it on seeing the
        // format. Names are still found in any case, as in its own bases.
        QVERIFY(db->isForeign() && db->isReadOnly());
        QCOMPARE(db->tableDef("MOVIE").field("titre")->size, 50);
        auto rs = db->openRecordset("Movie");
        QCOMPARE(column(*rs, "TITRE"), (QStringList{"ALIEN", "ÉTÉ"}));
        rs->moveFirst();
        QVERIFY_THROWS_EXCEPTION(cv::Error, rs->edit());
        QVERIFY_THROWS_EXCEPTION(cv::Error, db->execute("DELETE FROM movie"));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Neither the reading nor the two refused writes may have changed a byte of the user's file.
    QCOMPARE(f.readAll(), before);
}

int main(int argc, char **argv)
{
    // The role is decided first, before a home or an application object is made: sharingPeer
    // creates its own QCoreApplication, and a process can have one application object at a time.
    if (qEnvironmentVariableIsSet("CV_ENGINE_PEER"))
        return sharingPeer(argc, argv);
    // Made before the application and the test object, so it is also destroyed after them.
    cvtest::IsolatedHome home;
    QApplication app(argc, argv);
    TestEngine tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return cvtest::runFailingOnWarnings(&tc, argc, argv);
}
#include "tst_engine.moc"
