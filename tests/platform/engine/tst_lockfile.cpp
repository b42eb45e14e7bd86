/*
 * Checks how connections to a database file register themselves in its lock file, one fixed-size
 * entry each, and how a reader tells live entries from stale ones. Most tests take entries in this
 * process through LockFile::acquire and then read the file back with readEntries. Where a second
 * process matters, Helper starts this same executable on holdEntryHelper; the two sides talk
 * through pipes, a HOLDING line on output for ready and the end of input for let go. The tests
 * share one temporary folder and mostly one base path, so each must let go of its connections
 * before the next begins.
 */
#include "Basic.h"
#include "Error.h"
#include "LockFile.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using Dao::LockFile;

namespace {

// The helper process is this executable run on the slot holdEntryHelper, told by the
// environment which base to hold.
const char *const kHelperBaseVar = "CV_LOCKFILE_HELPER_BASE";
// Any non-empty value asks for an exclusive hold; an empty or unset one asks for a shared hold.
const char *const kHelperExclusiveVar = "CV_LOCKFILE_HELPER_EXCLUSIVE";
// The helper outlives no test: it lets go when its parent closes its input, or after this.
constexpr int kHelperLifetimeMs = 30000;
// Starting a process and opening a file take a few milliseconds; a slow machine gets room.
constexpr int kHelperStartMs = 10000;

// Owns one child process that holds an entry. Construct it, call waitReady, then end it either
// with release, which lets the child clean up, or with kill, which does not.
class Helper
{
public:
    // Starting is asynchronous: when the constructor returns, the child may not have reached
    // acquire yet, so nothing may be assumed about the lock file before waitReady has returned
    // true.
    explicit Helper(const QString &basePath, bool exclusive = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHelperBaseVar), basePath);
        // The variable is set for a shared hold too, as empty text, so a value inherited from the
        // parent's environment cannot turn the hold exclusive.
        env.insert(QString::fromLatin1(kHelperExclusiveVar), exclusive ? QStringLiteral("1") : QString());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("holdEntryHelper")});
    }
    ~Helper()
    {
        // Covers a test that returned early on a failed check. Waiting after the kill matters:
        // only once the child is gone are its locks dropped, and the next test uses the same base
        // path.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kHelperStartMs);
        }
    }
    // True once the helper holds its entry.
    bool waitReady()
    {
        // Output is gathered across reads because the word can arrive split, "HOL" then "DING",
        // and other test output may come before it. The time limit applies to each wait for new
        // output, not to the whole loop; a child that ends early also makes the wait fail.
        while (!m_output.contains("HOLDING")) {
            if (!m_process.waitForReadyRead(kHelperStartMs))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }
    // Closing the pipe gives the child an end of input, so its read returns 0, its loop ends and
    // its lock is destroyed in the ordinary way. True needs both an end within the time limit and
    // exit code 0.
    bool release()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(kHelperStartMs) && m_process.exitCode() == 0;
    }
    // The child gets no chance to run a destructor, so its entry stays written in the file while
    // the system drops the lock on it.
    bool kill()
    {
        m_process.kill();
        return m_process.waitForFinished(kHelperStartMs);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

QList<bool> liveness(const QList<LockFile::LockEntry> &entries)
{
    QList<bool> live;
    for (const auto &e : entries)
        live.append(e.live);
    return live;
}

// Pads a name with zero bytes to the width of one half of an entry: "Admin" is 5 bytes and gains
// 27 to make 32. The text must not be longer than kNameSize.
QByteArray field(const QByteArray &text)
{
    return text + QByteArray(LockFile::kNameSize - text.size(), '\0');
}

} // namespace

class TestLockFile : public QObject
{
    Q_OBJECT

private:
    // The folder is shared by all tests of the run. No base is created in it, since the lock tests
    // need only a path to derive the lock file's name from.
    QTemporaryDir m_dir;
    QString base(const QString &name = QStringLiteral("BDD_Principale.mdb")) const
    {
        return m_dir.filePath(name);
    }

private Q_SLOTS:
    // Has to be a test slot so that the child can be told to run it by name; in an ordinary run it
    // skips itself.
    void holdEntryHelper();

    void pathFor_data();
    void pathFor();

    void entryLayout();
    void sameProcessConnectionsSeeEachOther();
    void releasedEntryIsReusedAndLastCloserRemovesFile();
    void otherProcessHoldsEntry();
    void killedHolderLeavesNoLiveEntry();
    void exclusiveRefusals_data();
    void exclusiveRefusals();
    void exclusiveHolderInOtherProcess();
    void cannotCreate_data();
    void cannotCreate();
    void readEntriesOfWrittenFile_data();
    void readEntriesOfWrittenFile();
    void readEntriesOfMissingFile();
};

void TestLockFile::holdEntryHelper()
{
    const QString basePath = qEnvironmentVariable(kHelperBaseVar);
    if (basePath.isEmpty())
        QSKIP("helper process of the multi-process tests");
    // The lock must live until the function returns. Should acquire throw, HOLDING is never
    // printed and the parent's waitReady gives false instead of testing against an entry that is
    // not there.
    auto lock = LockFile::acquire(basePath, !qEnvironmentVariableIsEmpty(kHelperExclusiveVar));
    fputs("HOLDING\n", stdout);
    // Output to a pipe is buffered in blocks, so without the flush the line would stay in the
    // child and the parent would wait in vain.
    fflush(stdout);
    struct pollfd in = {STDIN_FILENO, POLLIN, 0};
    // A result of 0 is the time limit and -1 an error; both end the hold. A closed pipe also wakes
    // poll, and the read below then tells it from data. Data is thrown away and starts the wait
    // afresh.
    while (::poll(&in, 1, kHelperLifetimeMs) > 0) {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0)
            break;
    }
}

// Only the last extension of the file name is replaced, so films.2024.mdb keeps its .2024. A dot
// in a folder name or at the start of the file name does not begin an extension; there .ldb is
// appended.
void TestLockFile::pathFor_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ldb");
    QTest::newRow("collection base") << "/d/BDD_Principale.mdb" << "/d/BDD_Principale.ldb";
    QTest::newRow("upper-case extension") << "/d/FILMS.MDB" << "/d/FILMS.ldb";
    QTest::newRow("dots in the name") << "/d/films.2024.mdb" << "/d/films.2024.ldb";
    QTest::newRow("no extension") << "/d/films" << "/d/films.ldb";
    QTest::newRow("dotted folder") << "/d.x/films" << "/d.x/films.ldb";
    QTest::newRow("bare file name") << "films.mdb" << "films.ldb";
    QTest::newRow("hidden file") << "/d/.films" << "/d/.films.ldb";
}

void TestLockFile::pathFor()
{
    QFETCH(QString, base);
    QFETCH(QString, ldb);
    QCOMPARE(LockFile::pathFor(base), ldb);
}

// Pins the bytes on disk: one connection gives exactly one entry, the computer name in the first
// 32 bytes and the user name in the rest.
void TestLockFile::entryLayout()
{
    auto lock = LockFile::acquire(base(), false);
    QFile f(LockFile::pathFor(base()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), LockFile::kEntrySize);
    QCOMPARE(bytes.left(32), field(Basic::VersCp1252(LockFile::computerName())));
    QCOMPARE(bytes.mid(32), field("Admin"));

    // A foreign handle cannot take the entry's byte: that is how a reader tells it is in use.
    struct flock fl = {};
    // A read lock is asked for because the handle is open for reading only; it is refused just
    // where another handle holds a write lock. F_OFD_SETLK ties locks to the open file, not the
    // process, so the conflict shows even within one process. It also requires l_pid to be 0,
    // which the empty initialiser ensures.
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = LockFile::kEntryLockBase;
    fl.l_len = 1;
    QCOMPARE(::fcntl(f.handle(), F_OFD_SETLK, &fl), -1);
    // The next byte stands for the second entry, which nobody has taken, so the same request
    // succeeds there.
    fl.l_start = LockFile::kEntryLockBase + 1;
    QCOMPARE(::fcntl(f.handle(), F_OFD_SETLK, &fl), 0);
}

void TestLockFile::sameProcessConnectionsSeeEachOther()
{
    auto first = LockFile::acquire(base(), false);
    auto second = LockFile::acquire(base(), false);
    QCOMPARE(first->index(), 0);
    QCOMPARE(second->index(), 1);

    const auto entries = LockFile::readEntries(LockFile::pathFor(base()));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(liveness(entries), QList<bool>({true, true}));
    for (const auto &e : entries) {
        QCOMPARE(e.computer, LockFile::computerName());
        QCOMPARE(e.user, QStringLiteral("Admin"));
    }
}

void TestLockFile::releasedEntryIsReusedAndLastCloserRemovesFile()
{
    const QString ldb = LockFile::pathFor(base());
    auto first = LockFile::acquire(base(), false);
    auto second = LockFile::acquire(base(), false);
    // Letting go frees the entry without shortening the file: two entries are still read, the
    // first no longer live.
    first.reset();
    QVERIFY(QFile::exists(ldb));
    QCOMPARE(liveness(LockFile::readEntries(ldb)), QList<bool>({false, true}));

    auto third = LockFile::acquire(base(), false);
    // The freed first place is taken again instead of a third being added at index 2.
    QCOMPARE(third->index(), 0);
    third.reset();
    QVERIFY(QFile::exists(ldb));
    second.reset();
    QVERIFY2(!QFile::exists(ldb), "the last connection leaves no lock file");
}

void TestLockFile::otherProcessHoldsEntry()
{
    const QString ldb = LockFile::pathFor(base());
    Helper helper(base());
    QVERIFY(helper.waitReady());
    QCOMPARE(liveness(LockFile::readEntries(ldb)), QList<bool>({true}));

    auto mine = LockFile::acquire(base(), false);
    QCOMPARE(mine->index(), 1);
    QCOMPARE(liveness(LockFile::readEntries(ldb)), QList<bool>({true, true}));

    QVERIFY(helper.release());
    QCOMPARE(liveness(LockFile::readEntries(ldb)), QList<bool>({false, true}));
    QVERIFY2(QFile::exists(ldb), "the file stays while this process is connected");
    mine.reset();
    QVERIFY(!QFile::exists(ldb));
}

void TestLockFile::killedHolderLeavesNoLiveEntry()
{
    const QString ldb = LockFile::pathFor(base());
    {
        // The inner block ends the Helper object before the file is examined, so nothing of the
        // child is left running.
        Helper helper(base());
        QVERIFY(helper.waitReady());
        QVERIFY(helper.kill());
    }
    QVERIFY2(QFile::exists(ldb), "a killed connection cannot remove its file");
    QCOMPARE(liveness(LockFile::readEntries(ldb)), QList<bool>({false}));

    // An exclusive connection succeeds beside the dead entry and takes its place, index 0, so only
    // live entries count as other connections.
    auto mine = LockFile::acquire(base(), true);
    QCOMPARE(mine->index(), 0);
    mine.reset();
    QVERIFY2(!QFile::exists(ldb), "stale entries do not keep the file");
}

// The error follows from what the first connection holds: 3356 when it is exclusive, whatever the
// second asks for, and 3045 when it is shared and the second wants to be alone.
void TestLockFile::exclusiveRefusals_data()
{
    QTest::addColumn<bool>("firstExclusive");
    QTest::addColumn<bool>("secondExclusive");
    QTest::addColumn<int>("error");
    QTest::newRow("exclusive while another is connected") << false << true << 3045;
    QTest::newRow("shared while another has it alone") << true << false << 3356;
    QTest::newRow("exclusive while another has it alone") << true << true << 3356;
}

void TestLockFile::exclusiveRefusals()
{
    QFETCH(bool, firstExclusive);
    QFETCH(bool, secondExclusive);
    QFETCH(int, error);
    auto first = LockFile::acquire(base(), firstExclusive);
    // QFAIL returns from the test, so reaching the checks after the block means that the refusal
    // came as a cv::Error.
    try {
        auto second = LockFile::acquire(base(), secondExclusive);
        QFAIL("the second connection was let in");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), error);
        if (error == 3356)
            QVERIFY2(e.description().contains(QStringLiteral("'%1'").arg(LockFile::computerName())),
                     qPrintable(e.description()));
    }
    // The refused attempt left the first connection's entry alone and added none.
    QCOMPARE(liveness(LockFile::readEntries(LockFile::pathFor(base()))), QList<bool>({true}));
    first.reset();
    QVERIFY(!QFile::exists(LockFile::pathFor(base())));
}

void TestLockFile::exclusiveHolderInOtherProcess()
{
    Helper helper(base(), true);
    QVERIFY(helper.waitReady());
    try {
        auto mine = LockFile::acquire(base(), false);
        QFAIL("a shared connection was let in beside an exclusive one");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3356L);
    }
    // Once the exclusive holder has gone, exclusive access is granted and starts again at the
    // first entry.
    QVERIFY(helper.release());
    auto mine = LockFile::acquire(base(), true);
    QCOMPARE(mine->index(), 0);
}

void TestLockFile::cannotCreate_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only folder") << "lecture" << true;
    QTest::newRow("folder missing") << "" << false;
}

void TestLockFile::cannotCreate()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QString basePath = m_dir.filePath(QStringLiteral("absent/films.mdb"));
    if (readOnly) {
        // Permission bits do not stop the super-user, so acquire would succeed there and the row
        // would prove nothing.
        if (::geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        QVERIFY(QDir(m_dir.path()).mkdir(folder));
        basePath = m_dir.filePath(folder + QStringLiteral("/films.mdb"));
        // Read and search rights remain, so the folder can be entered but no file can be created
        // in it.
        QVERIFY(QFile::setPermissions(m_dir.filePath(folder),
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    try {
        auto lock = LockFile::acquire(basePath, false);
        QFAIL("a lock file was made where none can be");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), 3051L);
    }
    // Write permission is given back so that the temporary folder can be emptied and removed at
    // the end.
    if (readOnly)
        QFile::setPermissions(m_dir.filePath(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestLockFile::readEntriesOfWrittenFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("computers");

    const QByteArray poste = field("POSTE1") + field("Admin");
    // \xC9 is É in code page 1252; the escape ends before the T because T is no hexadecimal digit.
    const QByteArray accent = field("SALLE-\xC9T\xC9") + field("Admin");
    QTest::newRow("names in the code page") << poste + accent
                                            << QStringList{"POSTE1", QStringLiteral("SALLE-ÉTÉ")};
    // 64 + 32 + 1 = 97 bytes: the second entry has its whole computer name and one byte of the
    // user name, which is enough for it to count.
    QTest::newRow("partial entry whose user half began") << poste + field("BUREAU") + "A"
                                                         << QStringList{"POSTE1", "BUREAU"};
    // The length 10 is given because a plain C string would stop at the first zero byte. With 64 +
    // 10 bytes the second entry ends inside its computer name and is left out.
    QTest::newRow("partial entry without user half") << poste + QByteArray("BUREAU\0\0\0\0", 10)
                                                     << QStringList{"POSTE1"};
    // A name of 32 characters leaves no room for a closing zero byte, so the reader must stop at
    // the field's end and not run on into "Admin".
    QTest::newRow("name filling its field") << QByteArray(32, 'X') + field("Admin")
                                            << QStringList{QString(32, u'X')};
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestLockFile::readEntriesOfWrittenFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, computers);
    const QString ldb = m_dir.filePath(QStringLiteral("ecrit.ldb"));
    QFile f(ldb);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    // Closing writes out the buffered bytes; readEntries opens the file by its path and must find
    // them there.
    f.close();

    const auto entries = LockFile::readEntries(ldb);
    QStringList read;
    for (const auto &e : entries) {
        QCOMPARE(e.index, int(read.size()));
        QVERIFY2(!e.live, "nobody holds a hand-written file");
        read.append(e.computer);
    }
    QCOMPARE(read, computers);
    QFile::remove(ldb);
}

// A missing lock file means no connections: the result is an empty list and not an error.
void TestLockFile::readEntriesOfMissingFile()
{
    QVERIFY(LockFile::readEntries(m_dir.filePath(QStringLiteral("absent.ldb"))).isEmpty());
}

CV_TEST_MAIN(TestLockFile)
#include "tst_lockfile.moc"
