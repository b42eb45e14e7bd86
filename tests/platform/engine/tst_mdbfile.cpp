/*
 * Checks reading of Jet databases against files that JetFile builds in memory with known contents.
 * initTestCase writes the same collection once as Jet 3 and once as Jet 4, and the later tests
 * open those two files by path. From there the way is MdbFile::open, then openTable for a cursor,
 * then next before value, as a cursor starts ahead of its first row. The remaining tests cover
 * wrong use, files that are not usable databases, and that reading leaves a file's bytes
 * unchanged.
 */
#include "Error.h"
#include "JetFile.h"
#include "MdbFile.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using cvtest::JetFile;
using Dao::JetType;
using Dao::MdbFile;

namespace {

// Midnight, so this value tests a date with no time part; the next one has both.
const QDateTime kSortieAmelie(QDate(2001, 4, 25), QTime(0, 0));
const QDateTime kSortieSoir(QDate(1995, 12, 31), QTime(20, 30));

// A collection as Access 97 or 2000 would have saved it: accents (in the code page for
// Jet 3, in compressed text for Jet 4), a character outside Latin-1 (plain UCS-2 for Jet 4),
// a Yes/No, dates, Nulls, an empty text.
QByteArray collection(JetFile::Version version)
{
    using T = JetFile::Type;
    // Column order is relied on elsewhere: titre is index 1 and resume, the last, is index 6. In
    // the rows QVariant() stands for Null, while QString() stands for empty text, and the reader
    // has to keep the two apart.
    JetFile jet(version);
    jet.addTable(QStringLiteral("Films"),
                 {{QStringLiteral("numero"), T::Long},
                  {QStringLiteral("titre"), T::Text, 50},
                  {QStringLiteral("vu"), T::Boolean},
                  {QStringLiteral("sortie"), T::Date},
                  {QStringLiteral("duree"), T::Integer},
                  {QStringLiteral("note"), T::Double},
                  {QStringLiteral("resume"), T::Memo}},
                 {{1, QStringLiteral("Amélie"), true, kSortieAmelie, 122, 8.5,
                   QStringLiteral("Une serveuse à Montmartre")},
                  {2, QStringLiteral("Œuvre à noir"), false, QVariant(), QVariant(), QVariant(), QVariant()},
                  {-3, QString(), true, kSortieSoir, -5, -1.25, QString()}});
    jet.addTable(QStringLiteral("Vide"), {{QStringLiteral("id"), T::Long}}, {});
    return jet.build();
}

// Fingerprint of a file's whole content, for comparing it before and after; the result is empty if
// the file cannot be opened.
QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class TestMdbFile : public QObject
{
    Q_OBJECT

private:
    // Both files live here for the whole run, so a test that changed one would disturb those after
    // it.
    QTemporaryDir m_dir;
    QString m_path;   // Jet 4
    QString m_path97; // Jet 3
    // Turns the version column of the data tables into a path; any text other than "Jet 3" gives
    // the Jet 4 file.
    QString pathOf(const QString &version) const { return version == QLatin1String("Jet 3") ? m_path97 : m_path; }

private Q_SLOTS:
    void initTestCase();
    void tablesLeaveSystemTablesOut();
    void columnsGiveJetTypesAndWidths_data();
    void columnsGiveJetTypesAndWidths();
    void rowsGiveFieldValues_data();
    void rowsGiveFieldValues();
    void valuesByNameIgnoreCase();
    void emptyTableHasNoRow();
    void cursorsOfOneFileInterleave();
    void misuseIsAnError();
    void fileIsNeverWritten();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
};

// Qt Test runs this slot before the others. The two files are closed, and their last bytes
// written, when f and f97 go out of scope at the end.
void TestMdbFile::initTestCase()
{
    m_path = m_dir.filePath(QStringLiteral("autre collection.mdb"));
    m_path97 = m_dir.filePath(QStringLiteral("collection 97.mdb"));
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(collection(JetFile::Version::Jet4));
    QFile f97(m_path97);
    QVERIFY(f97.open(QIODevice::WriteOnly));
    f97.write(collection(JetFile::Version::Jet3));
}

void TestMdbFile::tablesLeaveSystemTablesOut()
{
    QVERIFY(MdbFile::isJetFile(m_path));
    const auto mdb = MdbFile::open(m_path);
    QCOMPARE(mdb->tables(), QStringList({QStringLiteral("Films"), QStringLiteral("Vide")}));
}

void TestMdbFile::columnsGiveJetTypesAndWidths_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("Jet 3") << "Jet 3";
    QTest::newRow("Jet 4") << "Jet 4";
}

// Each column is flattened to "name type size" so that one list comparison covers everything. Both
// versions must give the same list: titre is 50 wide in each, although Jet 4 stores characters in
// two bytes, so the width counts characters. A memo has no fixed width and gives 0. The table is
// asked for in capitals to show that case is ignored.
void TestMdbFile::columnsGiveJetTypesAndWidths()
{
    QFETCH(QString, version);
    const auto mdb = MdbFile::open(pathOf(version));
    QStringList described;
    for (const Dao::MdbColumn &c : mdb->columns(QStringLiteral("FILMS")))
        described.append(QStringLiteral("%1 %2 %3").arg(c.name).arg(int(c.type)).arg(c.size));
    QCOMPARE(described, QStringList({"numero 4 4", "titre 10 50", "vu 1 1", "sortie 8 8", "duree 3 2",
                                     "note 7 8", "resume 12 0"}));
}

void TestMdbFile::rowsGiveFieldValues_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<cv::Value>("expected");

    struct Case
    {
        const char *name;
        int row;
        const char *column;
        cv::Value expected;
    };
    // Row numbers count from 0 in the order collection() adds them, so row 2 is the one with
    // numero -3.
    const Case cases[] = {
        {"long integer", 0, "numero", cv::Value(1)},
        {"negative long", 2, "numero", cv::Value(-3)},
        {"accents", 0, "titre", cv::Value(QStringLiteral("Amélie"))},
        {"text beyond Latin-1", 1, "titre", cv::Value(QStringLiteral("Œuvre à noir"))},
        {"empty text is not Null", 2, "titre", cv::Value(QString())},
        {"yes", 0, "vu", cv::Value(true)},
        {"no", 1, "vu", cv::Value(false)},
        {"date", 0, "sortie", cv::Value(kSortieAmelie)},
        {"date and time", 2, "sortie", cv::Value(kSortieSoir)},
        {"null date", 1, "sortie", cv::Value::null()},
        {"integer", 0, "duree", cv::Value(122)},
        {"negative integer", 2, "duree", cv::Value(-5)},
        {"null integer", 1, "duree", cv::Value::null()},
        {"double", 2, "note", cv::Value(-1.25)},
        {"memo with accents", 0, "resume", cv::Value(QStringLiteral("Une serveuse à Montmartre"))},
        {"null memo", 1, "resume", cv::Value::null()},
    };
    // Each case runs against both files: 16 cases give 32 rows, named like "Jet 3: accents".
    for (const char *version : {"Jet 3", "Jet 4"}) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", version, c.name)
                << QString::fromLatin1(version) << c.row << QString::fromLatin1(c.column) << c.expected;
    }
}

void TestMdbFile::rowsGiveFieldValues()
{
    QFETCH(QString, version);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(cv::Value, expected);
    // The object returned by open() is a temporary that ends with this statement, so the cursor
    // must work without the caller keeping the file object.
    const auto cursor = MdbFile::open(pathOf(version))->openTable(QStringLiteral("Films"));
    // The bound is inclusive because the first next() moves onto row 0; row 2 takes three calls.
    for (int i = 0; i <= row; ++i)
        QVERIFY(cursor->next());
    const cv::Value v = cursor->value(column);
    QVERIFY2(v == expected, qPrintable(v.debugString() + QStringLiteral(" <> ") + expected.debugString()));
}

// Table and column names match in any case, and reading by name gives the same value as reading by
// index.
void TestMdbFile::valuesByNameIgnoreCase()
{
    const auto cursor = MdbFile::open(m_path)->openTable(QStringLiteral("films"));
    QVERIFY(cursor->next());
    QCOMPARE(cursor->columnIndex(QStringLiteral("TITRE")), 1);
    QCOMPARE(cursor->value(QStringLiteral("Titre")), cursor->value(1));
    QVERIFY(cursor->next());
    QVERIFY(cursor->next());
    QVERIFY2(!cursor->next(), "three rows and no more");
}

// Columns come from the table's definition, so they are known even when there is no row.
void TestMdbFile::emptyTableHasNoRow()
{
    const auto cursor = MdbFile::open(m_path)->openTable(QStringLiteral("Vide"));
    QCOMPARE(cursor->columns().size(), 1);
    QVERIFY(!cursor->next());
}

// Each cursor keeps its own position. While b moves on to the second row, a still reads the first,
// and a's next step leads to the second row and not to the third.
void TestMdbFile::cursorsOfOneFileInterleave()
{
    const auto mdb = MdbFile::open(m_path);
    const auto a = mdb->openTable(QStringLiteral("Films"));
    const auto b = mdb->openTable(QStringLiteral("Films"));
    QVERIFY(a->next());
    QVERIFY(b->next());
    QVERIFY(b->next());
    QCOMPARE(a->value(0), cv::Value(1));
    QCOMPARE(b->value(0), cv::Value(2));
    QVERIFY(a->next());
    QCOMPARE(a->value(QStringLiteral("titre")), cv::Value(QStringLiteral("Œuvre à noir")));
}

void TestMdbFile::misuseIsAnError()
{
    const auto mdb = MdbFile::open(m_path);
    // False covers both a call that did not throw and one that threw another number; exceptions of
    // other types pass through and fail the test.
    const auto expectError = [](long number, const auto &call) {
        try {
            call();
        } catch (const cv::Error &e) {
            return e.number() == number;
        }
        return false;
    };
    // A system table cannot be opened by name either: it gives 3078, the same error as a table
    // that does not exist.
    QVERIFY(expectError(3078, [&] { mdb->openTable(QStringLiteral("MSysObjects")); }));
    QVERIFY(expectError(3078, [&] { mdb->columns(QStringLiteral("acteurs")); }));
    const auto cursor = mdb->openTable(QStringLiteral("Films"));
    // No next() yet, so there is no current row to read from.
    QVERIFY(expectError(3021, [&] { cursor->value(0); }));
    QVERIFY(cursor->next());
    QVERIFY(expectError(3265, [&] { cursor->value(QStringLiteral("acteur")); }));
    // The seven columns have indexes 0 to 6, which makes 7 the first one out of range.
    QVERIFY(expectError(3265, [&] { cursor->value(7); }));
}

void TestMdbFile::fileIsNeverWritten()
{
    const QByteArray before = digest(m_path);
    {
        const auto mdb = MdbFile::open(m_path);
        const auto cursor = mdb->openTable(QStringLiteral("Films"));
        while (cursor->next())
            cursor->value(1);
    }
    QCOMPARE(digest(m_path), before);
}

// A missing file gives 3024; one that is there but cannot be read as a Jet database gives 3343,
// however far the reading got.
void TestMdbFile::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("error");

    const QByteArray jet = collection(JetFile::Version::Jet4);
    QTest::newRow("missing file") << QByteArray() << false << 3024;
    QTest::newRow("empty file") << QByteArray() << true << 3343;
    QTest::newRow("text file") << QByteArray("titre;annee\nAmélie;2001\n") << true << 3343;
    // One Jet 4 page is 4096 bytes, so the header is complete here but nothing follows it.
    QTest::newRow("header page only") << jet.left(4096) << true << 3343;
    QTest::newRow("cut inside the header") << jet.left(100) << true << 3343;
    // The byte at 0x14 holds the Jet version. The change is made on a copy, so jet stays whole.
    QTest::newRow("unknown Jet version") << QByteArray(jet).replace(0x14, 1, "\x09") << true << 3343;
}

void TestMdbFile::badFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(int, error);
    const QString path = m_dir.filePath(QStringLiteral("mauvais.mdb"));
    // Every row uses the same path, so the file of the row before must go first, above all for the
    // missing-file row.
    QFile::remove(path);
    if (exists) {
        // The block closes the file, so its content is on disk before MdbFile opens the path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    try {
        MdbFile::open(path);
        QFAIL("a bad file was opened");
    } catch (const cv::Error &e) {
        QCOMPARE(e.number(), long(error));
        QVERIFY(e.description().contains(QStringLiteral("mauvais.mdb")));
    }
    // Refusal must leave the disk as it was: a missing file is not created and a bad one is not
    // deleted.
    QCOMPARE(QFile::exists(path), exists);
}

CV_TEST_MAIN(TestMdbFile)
#include "tst_mdbfile.moc"
