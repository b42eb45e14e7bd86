/*
 * Checks RegKey, a store with registry-like keys and values, against a real ini file in the test
 * home folder. init() removes that file before each test function and each data row, so a test
 * builds the state it needs. Most tests create or open a key below currentUser(), write through
 * the handle and then look at the result through the same handle, a new one, the raw bytes or the
 * file's inode. One test starts this program again as a child process to check that two processes
 * see each other's writes. The last tests limit the running time for large files and check that
 * files that cannot be used are put aside.
 */
#include "TestMain.h"

#include "RegKey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <sys/stat.h>

using cv::RegKey;

namespace {

// The child run reads and writes the parent's file; a run takes well under a second, the
// bound leaves room for a loaded machine.
constexpr int kChildRunMs = 30000;
// Carries the path of the settings file to the child process. Where it is not set, childProcess()
// skips itself.
const char *const kChildFileVariable = "CV_REGKEY_CHILD_FILE";

// The expected location is worked out here apart from RegKey; fileFollowsCinariaHome() checks that
// RegKey::defaultFile() agrees.
QString settingsPath()
{
    return QDir(cvtest::homePath()).filePath(QStringLiteral("Cinaria Velta.ini"));
}

// Each save writes a new file in the old one's place: a new inode (0 without a file).
ino_t inode()
{
    // stat() wants the name in the file system's own encoding, which encodeName() supplies. A
    // failed call gives 0, so callers first check that the number they compare with is not 0.
    struct stat st {};
    return ::stat(QFile::encodeName(settingsPath()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
}

// A file that cannot be opened reads like an empty one, so a check that some text is absent says
// something only beside one that finds text.
QByteArray LitFichierReglages()
{
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Copies put aside under other names are not touched here; the tests that make them remove
    // them first.
    void init() { QFile::remove(settingsPath()); }

    void fileFollowsCinariaHome()
    {
        QCOMPARE(RegKey::defaultFile(), settingsPath());
        QVERIFY(RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria")).setValue(
                    QStringLiteral("x"), QStringLiteral("1"))
                == RegKey::Success);
        QVERIFY(QFile::exists(settingsPath()));
    }

    void fileInConfigFolderWithoutCinariaHome()
    {
        const QByteArray saved = qgetenv("CINARIA_HOME");
        qunsetenv("CINARIA_HOME");
        // The path is fetched before the variable is restored and compared only afterwards: a
        // failing QCOMPARE leaves the function at once, and the tests that follow would then run
        // without CINARIA_HOME.
        const QString file = RegKey::defaultFile();
        qputenv("CINARIA_HOME", saved);
        QCOMPARE(file, QDir(cvtest::homePath()).filePath(QStringLiteral("config/Ovrin/Cinaria Velta.ini")));
    }

    void namesIgnoreLetterCase()
    {
        const RegKey root = RegKey::currentUser();
        // Starting from -1 makes a call that leaves the status alone show up in the next compare.
        long status = -1;
        const RegKey reglages = root.create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"), &status);
        // QCOMPARE takes two values of one type, so the enumerator is cast to the long that the
        // calls return.
        QCOMPARE(status, long(RegKey::Success));
        QCOMPARE(reglages.setValue(QStringLiteral("Sauve Positions Fenetres"), QStringLiteral("1")), long(RegKey::Success));
        QCOMPARE(reglages.value(QStringLiteral("SAUVE positions fenetres")), QStringLiteral("1"));
        // Writing under another spelling changes the value but not its name: the list below still
        // holds one entry, spelled as it was first written.
        QCOMPARE(reglages.setValue(QStringLiteral("sauve positions FENETRES"), QStringLiteral("0")), long(RegKey::Success));
        QCOMPARE(reglages.valueNames(), QStringList{QStringLiteral("Sauve Positions Fenetres")});

        const RegKey again = root.open(QStringLiteral("SOFTWARE\\ovrin\\CINARIA VELTA\\cinaria"), &status);
        QCOMPARE(status, long(RegKey::Success));
        QCOMPARE(again.value(QStringLiteral("Sauve Positions Fenetres")), QStringLiteral("0"));
        const RegKey program = root.open(RegKey::ProgramKeyPath);
        QCOMPARE(program.subKeyNames(), QStringList{QStringLiteral("Cinaria")});
        // create() on a key that exists in another case opens that key, so no second one appears
        // and the first spelling stays.
        QVERIFY(program.create(QStringLiteral("CINARIA")).exists());
        QCOMPARE(program.subKeyNames(), QStringList{QStringLiteral("Cinaria")});
    }

    // Each text or name here holds something that an ini file or QSettings could change on the
    // way: blanks at the ends, separators, line breaks, escape characters, or text that looks like
    // another type.
    void valuesSurvive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Blanks around an unquoted ini value are lost on reading, so this text has to be
        // protected when it is written.
        QTest::newRow("blanks around") << "Musique Intro" << "  deux blancs  ";
        QTest::newRow("accents") << "Répertoire Données" << "Été à Noël, ça œuvre";
        QTest::newRow("equals and semicolon") << "a=b;c" << "x=1; y=2 ; # pas un commentaire";
        QTest::newRow("line breaks") << "Memo" << "ligne 1\r\nligne 2\nligne 3";
        QTest::newRow("quotes") << "Cite" << "\"entre guillemets\" et 'apostrophes'";
        // QSettings reads an unquoted value with commas as a list of strings, not as one text.
        QTest::newRow("list-like text") << "Liste" << "1, 2, 3";
        // QSettings marks stored variants with a leading @, so a text that begins with one has to
        // be escaped.
        QTest::newRow("leading at sign") << "Arobase" << "@Variant(x)";
        // The backslash is the escape character in QSettings ini values, and here one also ends
        // the text.
        QTest::newRow("Windows path") << "Repertoire Images" << "C:\\Films\\Images\\";
        // QSettings parts group and key with a slash, so one inside a name must not open a new
        // level.
        QTest::newRow("slashes in the name") << "Chemin/Avec\\Barres" << "v";
        // Percent signs introduce escapes in ini key names; "%2F" has to come back as these three
        // characters and not as a slash.
        QTest::newRow("percent in the name") << "100% %2F" << "%25";
        QTest::newRow("section-like text") << "[Cinaria]" << "[FenetrePos]";
        QTest::newRow("empty text") << "Vide" << "";
        QTest::newRow("long text") << "Long" << QString(300, u'x');
        QTest::newRow("boolean-like text") << "Vrai" << "true";
    }
    void valuesSurvive()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QString path = QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Jaquette Double");
        QCOMPARE(RegKey::currentUser().create(path).setValue(name, text), long(RegKey::Success));
        long status = -1;
        // A second handle does the reading, and the list of names must hold exactly this one,
        // which shows a name that was changed or split in the file.
        const RegKey fresh = RegKey::currentUser().open(path);
        QCOMPARE(fresh.value(name, &status), text);
        QCOMPARE(status, long(RegKey::Success));
        QCOMPARE(fresh.valueNames(), QStringList{name});
    }

    void missingValueReadsEmptyWithNotFound()
    {
        const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        long status = -1;
        QCOMPARE(key.value(QStringLiteral("Absent"), &status), QString());
        QCOMPARE(status, long(RegKey::NotFound));
        // An empty value and a missing one both read as an empty text. The status alone tells them
        // apart: Success here, NotFound above.
        QCOMPARE(key.setValue(QStringLiteral("Vide"), QString()), long(RegKey::Success));
        QCOMPARE(key.value(QStringLiteral("Vide"), &status), QString());
        QCOMPARE(status, long(RegKey::Success));
    }

    void deleteValue()
    {
        const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Recherche"));
        key.setValue(QStringLiteral("Critere 1"), QStringLiteral("a"));
        key.setValue(QStringLiteral("Critere 2"), QStringLiteral("b"));
        // Deleting ignores letter case, and the same deletion a second time reports NotFound.
        QCOMPARE(key.deleteValue(QStringLiteral("CRITERE 1")), long(RegKey::Success));
        QCOMPARE(key.deleteValue(QStringLiteral("Critere 1")), long(RegKey::NotFound));
        QCOMPARE(key.valueNames(), QStringList{QStringLiteral("Critere 2")});
    }

    void deletedKeyStaysDeadForOldHandles()
    {
        const RegKey program = RegKey::currentUser().create(RegKey::ProgramKeyPath);
        const RegKey positions = program.create(QStringLiteral("FenetrePos"));
        QCOMPARE(positions.setValue(QStringLiteral("frmannee_Top"), QStringLiteral("120")), long(RegKey::Success));
        // One create() call makes both levels of the path. They sit below FenetrePos, so the
        // deletion further on has to take them along.
        QCOMPARE(positions.create(QStringLiteral("Sous\\Niveau")).setValue(QStringLiteral("x"), QStringLiteral("y")),
                 long(RegKey::Success));
        program.create(QStringLiteral("Cinaria")).setValue(QStringLiteral("Garde"), QStringLiteral("oui"));

        // Afterwards the old handle answers KeyDeleted, while a new lookup by name through the
        // parent answers NotFound.
        QCOMPARE(program.deleteKey(QStringLiteral("fenetrepos")), long(RegKey::Success));
        QVERIFY(!positions.exists());
        // A write through the old handle must fail and must not bring the key back; the parent's
        // list of subkeys below confirms it.
        QCOMPARE(positions.setValue(QStringLiteral("frmannee_Left"), QStringLiteral("1")), long(RegKey::KeyDeleted));
        long status = -1;
        QCOMPARE(positions.value(QStringLiteral("frmannee_Top"), &status), QString());
        QCOMPARE(status, long(RegKey::KeyDeleted));
        QCOMPARE(program.subKeyNames(), QStringList{QStringLiteral("Cinaria")});
        QCOMPARE(program.deleteKey(QStringLiteral("FenetrePos")), long(RegKey::NotFound));

        // Created again: empty, usable through the new handle only.
        const RegKey recreated = program.create(QStringLiteral("FenetrePos"));
        QVERIFY(recreated.exists());
        QCOMPARE(recreated.valueNames(), QStringList());
        QCOMPARE(recreated.subKeyNames(), QStringList());
        QCOMPARE(recreated.setValue(QStringLiteral("frmannee_Top"), QStringLiteral("0")), long(RegKey::Success));
        // A handle belongs to the key it was opened on and not to the path. The new key has the
        // same name, yet the old handle stays dead.
        QCOMPARE(positions.setValue(QStringLiteral("frmannee_Top"), QStringLiteral("5")), long(RegKey::KeyDeleted));
        // The neighbouring key was written before the deletion and has to come through it
        // unchanged.
        QCOMPARE(program.open(QStringLiteral("Cinaria")).value(QStringLiteral("Garde")), QStringLiteral("oui"));
    }

    void emptyKeyExists()
    {
        const RegKey program = RegKey::currentUser().create(RegKey::ProgramKeyPath);
        // No value is written here: create() alone has to make a key that can be opened and
        // listed.
        QVERIFY(!program.create(QStringLiteral("Fiche")).isNull());
        long status = -1;
        QVERIFY(program.open(QStringLiteral("Fiche"), &status).exists());
        QCOMPARE(status, long(RegKey::Success));
        QCOMPARE(program.subKeyNames(), QStringList{QStringLiteral("Fiche")});
    }

    // The file holds the program's settings alone, no line of the store's own; an earlier
    // file's key marks ("%25%25=<id>" in every section) are read past and dropped at the next
    // write, and the keys they kept stay.
    void fileHoldsOnlySettings()
    {
        {
            // The inner block closes the file, so its bytes are on hand before RegKey opens it.
            QFile f(settingsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray ancien = "[General]\n%25%25=racine\n[Cinaria]\n%25%25=a\nLangue=fr\n[Fiche]\n%25%25=b\n";
            QCOMPARE(f.write(ancien), ancien.size());
        }
        const RegKey program = RegKey::currentUser().open(RegKey::ProgramKeyPath);
        QVERIFY(!program.isNull());
        QCOMPARE(program.subKeyNames(), (QStringList{QStringLiteral("Cinaria"), QStringLiteral("Fiche")}));
        // The mark must not appear among the value names.
        QCOMPARE(program.open(QStringLiteral("Cinaria")).valueNames(), QStringList{QStringLiteral("Langue")});
        // Fiche holds nothing but its mark, and that is enough for the key to exist.
        QVERIFY(program.open(QStringLiteral("Fiche")).exists());

        QVERIFY(program.create(QStringLiteral("Vide")).exists());
        QCOMPARE(program.create(QStringLiteral("Jaquette\\Police")).setValue(QStringLiteral("Nom"), QStringLiteral("Arial")),
                 long(RegKey::Success));
        // Vide was created before Jaquette but is listed after it: the names come in alphabetical
        // order.
        QCOMPARE(program.subKeyNames(), (QStringList{QStringLiteral("Cinaria"), QStringLiteral("Fiche"),
                                                     QStringLiteral("Jaquette"), QStringLiteral("Vide")}));
        QFile f(settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texte = f.readAll();
        // Looking for "%25" covers the marks, since no name written here contains a percent sign.
        // On failure the message shows the whole file.
        QVERIFY2(!texte.contains("%25") && texte.contains("Langue=fr") && texte.contains("Nom=Arial"), texte.constData());
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("create");
        QTest::addColumn<long>("status");
        QTest::newRow("missing subkey") << "Software\\Ovrin\\Cinaria Velta\\Absente" << false << long(RegKey::NotFound);
        // init() has removed the file, so even the program's own key is missing until something
        // creates it.
        QTest::newRow("missing program key") << "Software\\Ovrin\\Cinaria Velta" << false << long(RegKey::NotFound);
        QTest::newRow("another program, open") << "Software\\Autre" << false << long(RegKey::NotFound);
        // Outside the program's branch the two calls differ: open() reports NotFound, and create()
        // refuses with AccessDenied.
        QTest::newRow("another program, create") << "Software\\Autre\\X" << true << long(RegKey::AccessDenied);
    }
    void openFailures()
    {
        QFETCH(QString, path);
        QFETCH(bool, create);
        QFETCH(long, status);
        long got = -1;
        // Both calls report through the same status argument and must return a null handle in each
        // row.
        const RegKey key = create ? RegKey::currentUser().create(path, &got) : RegKey::currentUser().open(path, &got);
        QVERIFY(key.isNull());
        QCOMPARE(got, status);
    }

    void levelsAboveTheProgramKey()
    {
        const RegKey ovrin = RegKey::currentUser().create(QStringLiteral("SOFTWARE\\Ovrin"));
        QVERIFY(!ovrin.isNull());
        // A level above the program key can be opened and passed through but takes no values; the
        // program key itself does, as the write below shows.
        QCOMPARE(ovrin.setValue(QStringLiteral("x"), QStringLiteral("y")), long(RegKey::AccessDenied));
        const RegKey program = ovrin.create(QStringLiteral("Cinaria Velta"));
        QCOMPARE(program.setValue(QStringLiteral("Au sommet"), QStringLiteral("1")), long(RegKey::Success));
        QCOMPARE(ovrin.subKeyNames(), QStringList{QStringLiteral("Cinaria Velta")});
        // The path keeps the spelling it was opened with, here SOFTWARE in capitals.
        QCOMPARE(program.path(), QStringLiteral("SOFTWARE\\Ovrin\\Cinaria Velta"));
    }

    void nullHandleFails()
    {
        // A handle that was never opened answers each of these calls with InvalidHandle, and a key
        // created from it is null as well.
        const RegKey none;
        long status = -1;
        QCOMPARE(none.setValue(QStringLiteral("x"), QStringLiteral("y")), long(RegKey::InvalidHandle));
        QCOMPARE(none.value(QStringLiteral("x"), &status), QString());
        QCOMPARE(status, long(RegKey::InvalidHandle));
        QVERIFY(none.create(QStringLiteral("a"), &status).isNull());
        QCOMPARE(status, long(RegKey::InvalidHandle));
    }

    void twoProcessesSeeEachOthersWrites()
    {
        const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        QCOMPARE(key.setValue(QStringLiteral("Du Parent"), QStringLiteral("écrit par le parent")), long(RegKey::Success));
        QCOMPARE(key.setValue(QStringLiteral("A Supprimer"), QStringLiteral("x")), long(RegKey::Success));
        // Reading before the child starts gives the handle a chance to remember the old contents,
        // so an answer that is out of date would show in the reads after the child.
        QCOMPARE(key.value(QStringLiteral("De l'enfant")), QString());

        QProcess child;
        // setProcessEnvironment() replaces the whole environment, so the child's variable is added
        // to a copy of the current one.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFileVariable), key.fileName());
        child.setProcessEnvironment(env);
        // Both output channels go into one, so the failure message below can show all that the
        // child printed.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // A function name on the command line makes Qt Test run that one function only.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childProcess")});
        // This is false when the child fails to start or runs past the limit.
        QVERIFY(child.waitForFinished(kChildRunMs));
        const QByteArray output = child.readAll();
        // The exit code means nothing after a crash, so the exit status is checked with it. A
        // child that skipped would also end with 0; the reads below prove that it wrote.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());

        // The same handle, without reopening, sees the child's writes and deletion.
        QCOMPARE(key.value(QStringLiteral("de l'enfant")), QStringLiteral("écrit par l'enfant"));
        long status = -1;
        QCOMPARE(key.value(QStringLiteral("A Supprimer"), &status), QString());
        QCOMPARE(status, long(RegKey::NotFound));
        QCOMPARE(key.value(QStringLiteral("Du Parent")), QStringLiteral("réécrit par l'enfant"));
    }

    // A file written behind the program's back, in place and at the same size: the next read
    // still gives the new text.
    void sameSizeRewriteIsSeen()
    {
        const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        QCOMPARE(key.setValue(QStringLiteral("Langue"), QStringLiteral("aaaa")), long(RegKey::Success));
        QCOMPARE(key.value(QStringLiteral("Langue")), QStringLiteral("aaaa"));
        QFile f(settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Makes sure that the replacement below has something to replace; without it the file
        // would be written back unchanged.
        QVERIFY(bytes.contains("Langue=aaaa"));
        bytes.replace("Langue=aaaa", "Langue=bbbb");
        // A person or program editing the file comes at least one clock tick later: the file
        // system stamps its times at the kernel's tick, a few milliseconds, not nanoseconds.
        QThread::msleep(30);
        // WriteOnly would empty the file first. Size and inode stay as they were, so the file's
        // times are what gives the change away.
        QVERIFY(f.open(QIODevice::ReadWrite)); // in place: same file, same size
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        QCOMPARE(key.value(QStringLiteral("Langue")), QStringLiteral("bbbb"));
    }

    // Writing the text a value already holds saves nothing (the end of a run writes twenty
    // values, most unchanged, and each save forces the file to the disk); a value another
    // program changed meanwhile is written again, and so is a new one.
    void unchangedValueSavesNothing()
    {
        const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        QCOMPARE(key.setValue(QStringLiteral("Langue"), QStringLiteral("aaaa")), long(RegKey::Success));
        // The inode serves as a save counter: a save puts a new file in place and changes it, and
        // a write in place does not.
        const ino_t avant = inode();
        QVERIFY(avant != 0);
        // The name is in another case and the text is the same, so there is nothing to save.
        QCOMPARE(key.setValue(QStringLiteral("LANGUE"), QStringLiteral("aaaa")), long(RegKey::Success));
        QCOMPARE(inode(), avant); // a save writes a new file in its place
        // Behind the program's back, in place: the same text again is a change to write.
        QFile f(settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        bytes.replace("Langue=aaaa", "Langue=bbbb");
        QThread::msleep(30);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        // The text equals what this program last wrote, but the file now says bbbb. Comparing with
        // a remembered value alone would skip a write that is needed.
        QCOMPARE(key.setValue(QStringLiteral("Langue"), QStringLiteral("aaaa")), long(RegKey::Success));
        QVERIFY(inode() != avant);
        QCOMPARE(RegKey::currentUser().open(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria")).value(QStringLiteral("Langue")),
                 QStringLiteral("aaaa"));
        QVERIFY(LitFichierReglages().contains("Langue=aaaa"));
        // Another value already holds this text, but the name is new, so it has to be saved.
        QCOMPARE(key.setValue(QStringLiteral("Nouvelle"), QStringLiteral("aaaa")), long(RegKey::Success));
        QVERIFY(LitFichierReglages().contains("Nouvelle=aaaa"));
    }

    // The writes made while a group lives are read back at once and saved together when the
    // outermost group ends, merged with what another program wrote meanwhile; afterwards each
    // write saves at once again.
    void writeGroupSavesOnceAtItsEnd()
    {
        const QString path = QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria");
        const RegKey key = RegKey::currentUser().create(path);
        QCOMPARE(key.setValue(QStringLiteral("Avant"), QStringLiteral("x")), long(RegKey::Success));
        const ino_t avant = inode();
        QVERIFY(avant != 0);
        RegKey::WriteGroup groupe;
        {
            // A group inside a group must not save when it ends; the inode checked after this
            // block is still the old one.
            const RegKey::WriteGroup interieur;
            QCOMPARE(key.setValue(QStringLiteral("Dernier Film"), QStringLiteral("ATALANTE (L')")), long(RegKey::Success));
            QCOMPARE(key.deleteValue(QStringLiteral("Avant")), long(RegKey::Success));
            const RegKey positions = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\FenetrePos"));
            QVERIFY(!positions.isNull());
            QCOMPARE(positions.setValue(QStringLiteral("frmTip_Left"), QStringLiteral("6330")), long(RegKey::Success));
        }
        QCOMPARE(key.setValue(QStringLiteral("FontName"), QStringLiteral("Georgia")), long(RegKey::Success));
        // A new handle sees the pending write too, so it is not kept in the first handle alone.
        QCOMPARE(RegKey::currentUser().open(path).value(QStringLiteral("dernier film")), QStringLiteral("ATALANTE (L')"));
        QCOMPARE(key.value(QStringLiteral("Avant")), QString());
        QCOMPARE(inode(), avant);
        const QByteArray disque = LitFichierReglages();
        // Finding the old value shows that the file was really read and that the deletion is still
        // pending; only then does the missing Georgia mean something.
        QVERIFY(disque.contains("Avant=x"));
        QVERIFY(!disque.contains("Georgia"));
        // Another program adds a value meanwhile.
        QThread::msleep(30);
        QFile f(settingsPath());
        // Cinaria is the only section on the disk at this point, so a line added at the end
        // belongs to it and is looked up below as Cinaria/Autre.
        QVERIFY(f.open(QIODevice::Append));
        f.write("Autre=z\n");
        f.close();
        QCOMPARE(groupe.end(), long(RegKey::Success));
        QVERIFY(inode() != avant);
        // QSettings reads the file here without RegKey, so what is checked is the text saved and
        // not what the handles remember.
        const QSettings relu(settingsPath(), QSettings::IniFormat);
        QCOMPARE(relu.value(QStringLiteral("Cinaria/Dernier Film")).toString(), QStringLiteral("ATALANTE (L')"));
        QCOMPARE(relu.value(QStringLiteral("Cinaria/FontName")).toString(), QStringLiteral("Georgia"));
        QCOMPARE(relu.value(QStringLiteral("Cinaria/Autre")).toString(), QStringLiteral("z"));
        // The value was still in the file when the other program added its line, so the merge has
        // to apply the deletion and must not bring Avant back.
        QVERIFY(!relu.contains(QStringLiteral("Cinaria/Avant")));
        QCOMPARE(relu.value(QStringLiteral("FenetrePos/frmTip_Left")).toString(), QStringLiteral("6330"));
        QCOMPARE(groupe.end(), long(RegKey::Success)); // ended once
        const ino_t apres = inode();
        // The group object is still in scope, but end() has closed it, so this write goes to the
        // disk at once.
        QCOMPARE(key.setValue(QStringLiteral("FontName"), QStringLiteral("Verdana")), long(RegKey::Success));
        QVERIFY(inode() != apres);
        QVERIFY(LitFichierReglages().contains("FontName=Verdana"));
    }

    // A large file is parsed once, not on every read: a start reads hundreds of values.
    void largeFileReadOnce_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("bigValueBytes");
        // Just below the bound past which a file is no settings file at all: many short values,
        // or one long one.
        QTest::newRow("valeurs jusqu'à la borne") << int(RegKey::MaxFileSize / 24) << 0;
        // The 4096 bytes held back leave room for the section names, the marks and the ten short
        // values.
        QTest::newRow("une valeur juste sous la borne") << 10 << int(RegKey::MaxFileSize) - 4096;
    }
    void largeFileReadOnce()
    {
        QFETCH(int, keys);
        QFETCH(int, bigValueBytes);
        {
            QFile f(settingsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray text = "[Cinaria]\n%25%25=mark\n";
            for (int i = 0; i < keys; ++i)
                text += "Valeur" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\n";
            if (bigValueBytes)
                text += "Gros=" + QByteArray(bigValueBytes, 'x') + "\n";
            // The leading part is 22 bytes long: 10 for "[General]" and 12 for the mark, each with
            // its line feed.
            QCOMPARE(f.write("[General]\n%25%25=root\n" + text), qint64(text.size()) + 22);
        }
        QElapsedTimer clock;
        clock.start();
        const RegKey key = RegKey::currentUser().open(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        QVERIFY(!key.isNull());
        // The names are asked for in capitals, and i % keys keeps them in range. With 10 keys,
        // turn 299 reads Valeur9 and expects 63.
        for (int i = 0; i < 300; ++i)
            QCOMPARE(key.value(QStringLiteral("VALEUR%1").arg(i % keys)), QString::number((i % keys) * 7));
        // One write between the two loops: reading after the program's own save must be as quick
        // as before it.
        QCOMPARE(key.setValue(QStringLiteral("Valeur0"), QStringLiteral("neuf")), long(RegKey::Success));
        for (int i = 0; i < 300; ++i)
            QCOMPARE(key.value(QStringLiteral("valeur0")), QStringLiteral("neuf"));
        // The long value has to come through the rewrite of the file at its full length.
        if (bigValueBytes)
            QCOMPARE(key.value(QStringLiteral("Gros")).size(), bigValueBytes);
        // Parsing on every read took minutes here; a loaded machine stays well below the bound.
        // The address sanitizer makes every copy of the 50 MB value several times slower.
#ifdef __SANITIZE_ADDRESS__
        const qint64 borne = 60000;
#else
        const qint64 borne = 15000;
#endif
        QVERIFY2(clock.elapsed() < borne, qPrintable(QString::number(clock.elapsed())));
    }

    // A start on a file just below the bound: the program reads a few hundred values and writes
    // a few, each write saving the whole file; it takes a fraction of a second, not the
    // seconds a file of megabytes took.
    void startJustBelowTheBound()
    {
        {
            QFile f(settingsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray text;
            // The loop stops once less than 4096 bytes are left. The last section, 40 short lines,
            // may run past that mark, and the check after the loop confirms that the bound itself
            // holds.
            for (int g = 0; text.size() < RegKey::MaxFileSize - 4096; ++g) {
                text += "[Fenetre" + QByteArray::number(g) + "]\n";
                // The value names its place: section 3, value 5 holds 3005, so a read from the
                // wrong section shows.
                for (int i = 0; i < 40; ++i)
                    text += "Valeur" + QByteArray::number(i) + "=" + QByteArray::number(g * 1000 + i) + "\n";
            }
            QVERIFY(text.size() <= RegKey::MaxFileSize);
            QCOMPARE(f.write(text), qint64(text.size()));
        }
        QElapsedTimer clock;
        clock.start();
        const RegKey root = RegKey::currentUser().open(QStringLiteral("Software\\Ovrin\\Cinaria Velta"));
        QVERIFY(!root.isNull());
        for (int i = 0; i < 300; ++i) {
            const RegKey key = root.open(QStringLiteral("Fenetre%1").arg(i % 50));
            // Turn 123 reads Valeur3 in Fenetre23 and expects 23003. The file must hold at least
            // 50 sections for this.
            QCOMPARE(key.value(QStringLiteral("Valeur%1").arg(i % 40)), QString::number((i % 50) * 1000 + i % 40));
        }
        const RegKey reglages = root.create(QStringLiteral("Cinaria"));
        // Eight different names, since writing the same text again would save nothing and cost no
        // time.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(reglages.setValue(QStringLiteral("Demarrage%1").arg(i), QStringLiteral("oui")), long(RegKey::Success));
        // The file was below the bound, so it must not have been put aside.
        QVERIFY(!QFileInfo::exists(settingsPath() + QStringLiteral(".trop-grand")));
        // A loaded machine stays well below the bound; 8 MB files took 17 s.
#ifdef __SANITIZE_ADDRESS__
        const qint64 borne = 10000;
#else
        const qint64 borne = 2500;
#endif
        QVERIFY2(clock.elapsed() < borne, qPrintable(QString::number(clock.elapsed())));
    }

    // A file far larger than any settings file is not read at all: it is put aside whole and
    // the settings start empty, at once.
    void oversizedFileSetAside()
    {
        const QString copy = settingsPath() + QStringLiteral(".trop-grand");
        // A copy left by an earlier run would otherwise be in the way, as init() removes the
        // settings file only.
        QFile::remove(copy);
        QByteArray text = "[General]\n%25%25=root\n[Cinaria]\n%25%25=mark\nLangue=fr\n";
        // This value alone is as long as the bound, so the file as a whole lies above it.
        text += "Gros=" + QByteArray(int(RegKey::MaxFileSize), 'x') + "\n";
        {
            QFile f(settingsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(text), text.size());
        }
        QElapsedTimer clock;
        clock.start();
        const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        QVERIFY(!key.isNull());
        // The text is in the file but must not be found, since the file was put aside unread.
        QCOMPARE(key.value(QStringLiteral("Langue")), QString());
        QCOMPARE(key.setValue(QStringLiteral("Langue"), QStringLiteral("de")), long(RegKey::Success));
        QCOMPARE(key.value(QStringLiteral("Langue")), QStringLiteral("de"));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // takeSetAside() hands the notice over and clears it, so a second call gives an empty
        // path.
        QCOMPARE(RegKey::takeSetAside().copy, copy);
        QCOMPARE(RegKey::takeSetAside().copy, QString()); // told once
        // The new file holds the new setting and nothing of the long value.
        QVERIFY(QFileInfo(settingsPath()).size() < 4096);
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), text);
    }

    // A file the settings cannot read whole is put aside at once, and the settings start empty.
    void unreadableFileKeptBeforeRewrite_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("keptAside");
        // The length is given because the constructor would otherwise stop at the first zero byte,
        // after 14 bytes, and leave a file that reads well.
        QTest::newRow("octets nuls") << QByteArray("[Cinaria]\nA=1\n\0\0\0\x01\x02garbage", 25) << true;
        // An 0xe9 followed by t is not valid UTF-8. Basic::LitTexte would fall back to
        // Windows-1252 for such bytes; the settings refuse the file instead.
        QTest::newRow("pas du texte UTF-8") << QByteArray("[Cinaria]\nTitre=\xe9t\xe9\xff\xfe\n") << true;
        // The counterpart: a readable file must leave no copy, and its value must still be found.
        QTest::newRow("fichier lisible") << QByteArray("[Cinaria]\nTitre=ete\n") << false;
    }
    void unreadableFileKeptBeforeRewrite()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, keptAside);
        const QString copy = settingsPath() + QStringLiteral(".illisible");
        QFile::remove(copy);
        QFile::remove(copy + QLatin1Char('2'));
        // The second round damages the file again while the first copy is still there, so the new
        // copy has to take the name with a 2 at the end.
        for (int round = 0; round < 2; ++round) {
            {
                QFile f(settingsPath());
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(contents), contents.size());
            }
            const RegKey key = RegKey::currentUser().create(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
            QVERIFY(!key.isNull());
            QCOMPARE(key.setValue(QStringLiteral("Neuf"), QStringLiteral("oui")), long(RegKey::Success));
            QCOMPARE(key.value(QStringLiteral("Neuf")), QStringLiteral("oui"));
            const QString kept = round == 0 ? copy : copy + QLatin1Char('2');
            // Checked both ways: a copy for the damaged files and none for the readable one.
            QCOMPARE(QFile::exists(kept), keptAside);
            // Put aside as it was read, before any write, and said so once; nothing of it is read.
            const RegKey::SetAside aside = RegKey::takeSetAside();
            QCOMPARE(aside.copy, keptAside ? kept : QString());
            QCOMPARE(aside.reason, keptAside ? RegKey::SetAside::Unreadable : RegKey::SetAside::None);
            // The unreadable file begins with a well-formed A=1, and even that must not be taken
            // over.
            QCOMPARE(key.value(QStringLiteral("A")), QString());
            QCOMPARE(key.value(QStringLiteral("Titre")), keptAside ? QString() : QStringLiteral("ete"));
            if (keptAside) {
                QFile k(kept);
                QVERIFY(k.open(QIODevice::ReadOnly));
                QCOMPARE(k.readAll(), contents); // the earlier copy is never overwritten
            }
        }
    }

    // Run by twoProcessesSeeEachOthersWrites in a process of its own.
    void childProcess()
    {
        const QString file = qEnvironmentVariable(kChildFileVariable);
        // In an ordinary run Qt Test reaches this slot as well; the variable is not set then, and
        // the test skips before it opens a file.
        if (file.isEmpty())
            QSKIP("runs only as the child of twoProcessesSeeEachOthersWrites");
        // The path is passed in, so the child works on the very file that the parent's handle
        // uses.
        const RegKey key = RegKey::currentUser(file).open(QStringLiteral("Software\\Ovrin\\Cinaria Velta\\Cinaria"));
        QVERIFY(!key.isNull());
        // The names are in another case than the parent's, so ignoring case has to work across
        // processes as well. The write below must change the parent's value and not add a second
        // one.
        QCOMPARE(key.value(QStringLiteral("du parent")), QStringLiteral("écrit par le parent"));
        QCOMPARE(key.setValue(QStringLiteral("De l'enfant"), QStringLiteral("écrit par l'enfant")), long(RegKey::Success));
        QCOMPARE(key.setValue(QStringLiteral("DU PARENT"), QStringLiteral("réécrit par l'enfant")), long(RegKey::Success));
        QCOMPARE(key.deleteValue(QStringLiteral("a supprimer")), long(RegKey::Success));
    }
};

CV_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
