/*
 * Tests the Systeme layer against the real system: folders, trash, copies, locks, programs,
 * hand-offs to the desktop, waits and bounded reads. Slots with a matching "_data" slot run once
 * per row, the others once, and most build their files in a temporary folder or under
 * cvtest::homePath(). The environment is process-wide, so changes to it go through EnvTemporaire,
 * whose destructor undoes them even when a check returns early from the slot. Where a message box
 * may come up, a Dialogues::Script is filled with the answers before the call and then asked which
 * questions were shown.
 */
#include "Dialogues.h"
#include "Ouvreur.h"
#include "PlafondMemoire.h"
#include "RegKey.h"
#include "TestMain.h"

#include "FichiersBornes.h"
#include "NomsFichiers.h"
#include "Systeme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Sets an environment variable for one scope and puts the old value back.
class EnvTemporaire
{
public:
    // A null value removes the variable for the scope, while a pointer to an empty array sets it
    // empty. The value is read only here, so it need not outlive the constructor.
    EnvTemporaire(const char *name, const QByteArray *value) : m_name(name)
    {
        // Asked apart from the value because qgetenv gives an empty array both for a variable that
        // is unset and for one set to nothing; the destructor must tell the two apart.
        m_had = qEnvironmentVariableIsSet(name);
        m_old = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Several of these objects in one scope are undone in reverse order of declaration, so two on
    // the same variable would still end at the first value.
    ~EnvTemporaire()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char *m_name;
    bool m_had = false;
    QByteArray m_old;
};

// Gives the whole content of a file, or an empty array when it cannot be opened. Callers can
// therefore poll for a file that another program has yet to write, but cannot tell a missing file
// from an empty one.
QByteArray lit(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// QtTest calls the private slots one after the other in a single process, so whatever a slot
// leaves in the environment, the working folder or the settings is seen by those after it. A
// failed QVERIFY or QCOMPARE returns from the slot at once, and only destructors still run then.
class TestSysteme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A file copied whole with its permissions; never over a file that is there, and nothing
    // left of a copy that could not be made.
    void copieFichier_data()
    {
        // The first two columns say which files exist before the call; "copie" is both the
        // expected return value and the choice of checks made afterwards.
        QTest::addColumn<bool>("cibleLa");
        QTest::addColumn<bool>("sourceLa");
        QTest::addColumn<bool>("copie");
        QTest::newRow("copie entière") << false << true << true;
        QTest::newRow("cible déjà là") << true << true << false;
        QTest::newRow("source absente") << false << false << false;
    }
    void copieFichier()
    {
        QFETCH(bool, cibleLa);
        QFETCH(bool, sourceLa);
        QFETCH(bool, copie);
        QTemporaryDir dossier;
        const QString source = dossier.filePath(QStringLiteral("BDD_Source.mdb"));
        const QString cible = dossier.filePath(QStringLiteral("copie/BDD_Source.mdb"));
        // The target's folder is made in every row: the row with a target already there has to
        // write into it, and in the others a refusal cannot come from a missing folder.
        QDir().mkpath(dossier.filePath(QStringLiteral("copie")));
        QByteArray contenu;
        for (int i = 0; i < 300000; ++i)
            contenu += QByteArray::number(i * 7919) + ' ';
        if (sourceLa) {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
            f.close();
            // Set after the writing is done. Read-only for owner and group differs from what a new
            // file usually gets, so finding it on the copy shows that the permissions were carried
            // over.
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
        }
        if (cibleLa) {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The text differs from the source's content, so an overwrite would show; the file is
            // flushed and closed at the end of this block, before the copy is tried.
            f.write("déjà là");
        }
        QCOMPARE(Systeme::CopieFichier(source, cible), copie);
        QFile f(cible);
        if (copie) {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contenu);
            // Only the owner and group read and write bits are compared. Qt also reports bits for
            // the current user, which would make a plain equality fail.
            QCOMPARE(f.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup),
                     QFile::ReadOwner | QFile::ReadGroup);
        } else if (cibleLa) {
            // The refusal must leave the earlier file as it was, byte for byte.
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("déjà là"));
        } else {
            // With no source, not even an empty target may appear.
            QVERIFY(!QFile::exists(cible));
        }
    }
    void foldersUnderCinariaHome()
    {
        const QString home = cvtest::homePath();
        // These paths hold with the environment the test program starts with, CINARIA_HOME
        // included; the next test removes that variable and gets other places.
        QCOMPARE(Systeme::DossierDocuments(), home + QStringLiteral("/Documents"));
        QCOMPARE(Systeme::DossierDocumentsPartages(), home + QStringLiteral("/Public"));
        QCOMPARE(Systeme::DossierConfig(), home);
        // The returned path must exist as a folder as well, so callers can write into it without
        // making it first.
        QVERIFY(QFileInfo(Systeme::DossierDocuments()).isDir());
        QVERIFY(QFileInfo(Systeme::DossierDocumentsPartages()).isDir());
    }

    void foldersFromTheDesktopWithoutOverride()
    {
        // Without the override the folders come from the desktop's own rules. The home is still
        // the test one, which keeps the real user's folders out of it.
        const EnvTemporaire sansHome("CINARIA_HOME", nullptr);
        const QString home = cvtest::homePath();
        // Only the start of the path is checked, since the desktop may give the documents folder a
        // name of its own; the path is printed on failure.
        QVERIFY2(Systeme::DossierDocuments().startsWith(home + QLatin1Char('/')),
                 qPrintable(Systeme::DossierDocuments()));
        QVERIFY(!Systeme::DossierDocumentsPartages().isEmpty());
        QCOMPARE(Systeme::DossierConfig(), home + QStringLiteral("/config/Ovrin"));
    }

    // What is kept from one run to the next lies in the user's cache folder.
    void cacheFolder()
    {
        const QString home = cvtest::homePath();
        // First case: the override is in force and the cache is a direct subfolder of it.
        QCOMPARE(Systeme::DossierCache(), home + QStringLiteral("/Cache"));
        QVERIFY(QFileInfo(Systeme::DossierCache()).isDir());
        // Second case: with the override gone, XDG_CACHE_HOME decides, and the program adds a
        // folder of its own name below it. Both variables come back at the end of the slot.
        const EnvTemporaire sansHome("CINARIA_HOME", nullptr);
        const QByteArray cache = (home + QStringLiteral("/xdgcache")).toUtf8();
        const EnvTemporaire xdg("XDG_CACHE_HOME", &cache);
        QCOMPARE(Systeme::DossierCache(), home + QStringLiteral("/xdgcache/cinaria-velta"));
        QVERIFY(QFileInfo(Systeme::DossierCache()).isDir());
        // A cache inside the temporary folder would not last from one run to the next.
        QVERIFY(!Systeme::DossierCache().startsWith(Systeme::DossierTemp()));
    }

    void privateTemporaryFolder()
    {
        const QString t = Systeme::DossierTemp();
        QVERIFY(!t.isEmpty());
        QVERIFY(QFileInfo(t).isDir());
        // A second call must give the same folder, not make another: callers build paths from
        // separate calls and expect to find their files again.
        QCOMPARE(Systeme::DossierTemp(), t);
        // The shared temporary root itself is not acceptable. Both sides are cleaned first, so
        // that a trailing slash or a doubled separator does not make equal paths look different.
        QVERIFY(QDir::cleanPath(t) != QDir::cleanPath(QDir::tempPath()));
        QVERIFY(QFileInfo(t).fileName().startsWith(QStringLiteral("cinaria-velta-")));
    }

    void libFolder()
    {
        // This folder does not exist, which shows that the variable's value is returned as given.
        const QByteArray lib = "/chemin/vers/lib";
        {
            const EnvTemporaire env("CINARIA_LIB", &lib);
            QCOMPARE(Systeme::DossierLib(), QStringLiteral("/chemin/vers/lib"));
        }
        // The inner block has ended, so its value is already undone when this object removes the
        // variable and the default beside the program is checked.
        const EnvTemporaire sans("CINARIA_LIB", nullptr);
        QCOMPARE(Systeme::DossierLib(), QCoreApplication::applicationDirPath() + QStringLiteral("/lib"));
        QCOMPARE(Systeme::DossierProgramme(), QCoreApplication::applicationDirPath());
    }

    void trash()
    {
        // The name has an accent and a blank, so the path must get through the move to the trash
        // unaltered.
        const QString f = Systeme::DossierDocuments() + QStringLiteral("/à jeter.txt");
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        Systeme::Resultat r = Systeme::VersCorbeille(f);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QVERIFY(!QFileInfo::exists(f));

        // The file is gone by now, so the same call meets a missing file: it must fail and say why
        // instead of reporting success.
        r = Systeme::VersCorbeille(f);
        QVERIFY(!r.ok);
        QVERIFY(!r.erreur.isEmpty());
    }

    // A home that has no "~/.local/share" yet: the trash is made there, the working folder
    // gets nothing.
    void trashOfANewHome()
    {
        // Declared before the two environment objects, so it is destroyed after them: HOME has its
        // old value again before the folder it pointed to is deleted.
        QTemporaryDir maison;
        QVERIFY(maison.isValid());
        const QByteArray chemin = maison.path().toLocal8Bit();
        const EnvTemporaire home("HOME", &chemin);
        // When set, XDG_DATA_HOME takes precedence over "~/.local/share", and the trash would be
        // made outside this home.
        const EnvTemporaire donnees("XDG_DATA_HOME", nullptr);
        // An empty folder made the current one for the call: a trash built from a relative path
        // would land here and be found by the last check.
        QTemporaryDir travail;
        const QString avant = QDir::currentPath();
        QVERIFY(QDir::setCurrent(travail.path()));
        const QString f = maison.filePath(QStringLiteral("analyse.jpg"));
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("image");
        file.close();
        const Systeme::Resultat r = Systeme::VersCorbeille(f);
        // The working folder is put back before the result is checked, because a failed check
        // leaves the slot and would keep the process in a folder about to be deleted.
        QVERIFY(QDir::setCurrent(avant));
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QVERIFY(!QFileInfo::exists(f));
        const QString corbeille = maison.filePath(QStringLiteral(".local/share/Trash"));
        // The layout is that of the freedesktop.org trash: the file itself goes under "files", and
        // a "trashinfo" of the same name under "info" lets a file manager restore it.
        QCOMPARE(lit(corbeille + QStringLiteral("/files/analyse.jpg")), QByteArray("image"));
        QVERIFY(QFileInfo::exists(corbeille + QStringLiteral("/info/analyse.jpg.trashinfo")));
        QCOMPARE(QDir(travail.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A home whose "~/.local" is a file: no trash can be made, the file stays and the user is told.
    void trashThatCannotBeMade()
    {
        QTemporaryDir maison;
        const QByteArray chemin = maison.path().toLocal8Bit();
        const EnvTemporaire home("HOME", &chemin);
        const EnvTemporaire donnees("XDG_DATA_HOME", nullptr);
        // A plain file at this place makes the creation of any folder below "~/.local" fail,
        // whatever rights the user running the tests has.
        QFile bouchon(maison.filePath(QStringLiteral(".local")));
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        const QString f = maison.filePath(QStringLiteral("analyse.jpg"));
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("image");
        file.close();
        QTemporaryDir travail;
        const QString avant = QDir::currentPath();
        QVERIFY(QDir::setCurrent(travail.path()));
        const Systeme::Resultat refus = Systeme::VersCorbeille(f);
        // Put back before the checks, for the same reason as in the test above.
        QVERIFY(QDir::setCurrent(avant));
        QVERIFY(!refus.ok);
        QVERIFY2(refus.erreur.startsWith(QStringLiteral("Impossible de placer")), qPrintable(refus.erreur));
        // A refused move must leave the file in place with its content; the next check shows that
        // nothing was dropped into the working folder either.
        QCOMPARE(lit(f), QByteArray("image"));
        QCOMPARE(QDir(travail.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::newRow("plain") << QStringLiteral("Jaquette - ALIEN") << QStringLiteral("Jaquette - ALIEN");
        // Separators and leading dots go, so the result is a bare name that cannot lead to another
        // folder.
        QTest::newRow("climbing out") << QStringLiteral("../../../x") << QStringLiteral("x");
        // Each of the nine reserved characters stands between two letters and becomes one blank,
        // so the ten letters stay apart.
        QTest::newRow("separators and reserved") << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j")
                                                 << QStringLiteral("a b c d e f g h i j");
        // Tab and line feed become blanks. The last control character leaves nothing behind, not
        // even a blank at the end.
        QTest::newRow("control characters") << QStringLiteral("Un\tdeux\nTrois\x01") << QStringLiteral("Un deux Trois");
        // Nothing usable is left of the dots, so the fallback name is taken, as for an empty text
        // in the next row.
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("défaut");
        QTest::newRow("empty") << QString() << QStringLiteral("défaut");
        // The colon turns into a blank between two others, and the three end up as one; accented
        // letters are not touched.
        QTest::newRow("accents kept") << QStringLiteral("Été : À bout de souffle") << QStringLiteral("Été À bout de souffle");
        // With no blank to go back to, the cut falls at exactly 120 characters. In the next row
        // that cut comes right after the 24th "MOT, " (24 × 5 = 120), and the comma and blank left
        // at the end are dropped, which gives 118.
        QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(120, QLatin1Char('x'));
        // A long text is cut at a blank, without the separator left before it.
        QTest::newRow("long, cut between words") << QStringLiteral("MOT, ").repeated(40)
                                                 << QStringLiteral("MOT, ").repeated(23) + QStringLiteral("MOT");
        // The prefix takes 11 characters and each repeat 14, so seven repeats reach 109 and the
        // limit of 120 falls inside the eighth, after "DERNIER MET". The name goes back to the
        // blank before that word and ends at 116 characters.
        QTest::newRow("long, cut inside a word") << QStringLiteral("Jaquette - ") + QStringLiteral("DERNIER METRO ").repeated(9)
                                                 << QStringLiteral("Jaquette - ") + QStringLiteral("DERNIER METRO ").repeated(7)
                                                        + QStringLiteral("DERNIER");
    }
    void fileNames()
    {
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        // The second argument is the name used when cleaning leaves nothing of the text.
        QCOMPARE(Systeme::NomFichierPropre(texte, QStringLiteral("défaut")), nom);
    }

    void freePaths()
    {
        QTemporaryDir d;
        const QString pdf = d.filePath(QStringLiteral("Jaquette - ALIEN.pdf"));
        // A path that nothing occupies comes back unchanged, without a number.
        QCOMPARE(Systeme::CheminLibre(pdf), pdf);
        // Opening for writing is enough to create the files, and each is closed at the end of its
        // turn.
        for (const QString &f : {pdf, d.filePath(QStringLiteral("Jaquette - ALIEN (2).pdf"))}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The number goes before the extension and starts at 2. With the plain name and "(2)" both
        // taken, the first free one is "(3)".
        QCOMPARE(Systeme::CheminLibre(pdf), d.filePath(QStringLiteral("Jaquette - ALIEN (3).pdf")));
    }

    void singleInstance()
    {
        {
            // The lock belongs to the object, not to the process: a second object of the same name
            // is refused even here, while another name is independent.
            Systeme::InstanceUnique premier(QStringLiteral("cinaria-velta-test"));
            QVERIFY(premier.acquise());
            Systeme::InstanceUnique second(QStringLiteral("cinaria-velta-test"));
            QVERIFY(!second.acquise());
            Systeme::InstanceUnique autreProgramme(QStringLiteral("rarozo-cinaria-test"));
            QVERIFY(autreProgramme.acquise());
        }
        // The objects above are destroyed at the end of their block, which frees the name, so it
        // can be taken again at once.
        Systeme::InstanceUnique apres(QStringLiteral("cinaria-velta-test"));
        QVERIFY(apres.acquise());
    }

    // A program that crashed leaves its lock file behind; the next start takes it over.
    void singleInstanceAfterCrash()
    {
        // A short program is run to its end just to get a process number that was real and now
        // belongs to nothing. Waiting for its end matters: the lock of a live process would not be
        // taken over.
        QProcess mort;
        mort.start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.1")});
        QVERIFY(mort.waitForStarted(5000));
        const qint64 pid = mort.processId();
        QVERIFY(mort.waitForFinished(5000));
        QString fichier;
        {
            // Made only to learn where the lock file lies. It must be destroyed before the file is
            // written by hand, or its own lock would be in the way.
            Systeme::InstanceUnique sonde(QStringLiteral("cinaria-crash-test"));
            fichier = sonde.fichier();
        }
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The forged lock holds process number, program name and host name, one per line. The host
        // must be this one, since a process number says nothing about another machine.
        f.write(QByteArray::number(pid) + "\ncinaria-velta\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        f.close();
        Systeme::InstanceUnique reprise(QStringLiteral("cinaria-crash-test"));
        QVERIFY(reprise.acquise());
    }

    void screenAndNames()
    {
        // The values depend on the machine, so the checks ask only that there is a usable one:
        // sizes above zero and names that are not empty.
        QVERIFY(Systeme::LargeurEcran() > 0);
        QVERIFY(Systeme::HauteurEcran() > 0);
        QVERIFY(Systeme::PixelsParPouce() > 0);
        QVERIFY(!Systeme::NomOrdinateur().isEmpty());
        QVERIFY(!Systeme::NomUtilisateur().isEmpty());
    }

    // Arguments reach the program one by one, blanks and shell characters untouched.
    void detachedProgramGetsArgumentsAsGiven()
    {
        const QString sortie = Systeme::DossierTemp() + QStringLiteral("/args.txt");
        // With "sh -c", the first argument after the script becomes $0 and the rest "$@". The
        // output path is thus $0, and the last three arguments are printed one per line as the
        // shell received them.
        const QStringList args = {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' \"$@\" > \"$0\""),
                                  sortie, QStringLiteral("Mon film.avi"),
                                  QStringLiteral("a;rm -rf x"), QStringLiteral("$HOME")};
        QVERIFY(Systeme::LanceProgramme(QStringLiteral("/bin/sh"), args));
        // The program is detached and its end is not reported, so the file is polled for up to
        // five seconds. "$HOME" must come out as these five characters: an expansion would mean
        // that a shell had reread the arguments.
        QTRY_COMPARE_WITH_TIMEOUT(lit(sortie), QByteArray("Mon film.avi\na;rm -rf x\n$HOME\n"), 5000);
        // A program that cannot be started is reported by the return value straight away.
        QVERIFY(!Systeme::LanceProgramme(QStringLiteral("/nulle/part/programme"), {}));
    }

    void waitedProgram_data()
    {
        // "code" is -1 in both rows where the program gives no exit code, either because it was
        // stopped waiting for or because it did not start.
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("demarre");
        QTest::addColumn<bool>("termine");
        QTest::addColumn<int>("code");
        QTest::newRow("ends with code") << QStringLiteral("/bin/sh") << QStringList{QStringLiteral("-c"), QStringLiteral("exit 3")} << true << true << 3;
        QTest::newRow("runs past the bound") << QStringLiteral("/bin/sleep") << QStringList{QStringLiteral("10")} << true << false << -1;
        QTest::newRow("missing program") << QStringLiteral("/nulle/part/programme") << QStringList{} << false << false << -1;
    }
    void waitedProgram()
    {
        QFETCH(QString, programme);
        QFETCH(QStringList, args);
        QFETCH(bool, demarre);
        QFETCH(bool, termine);
        QFETCH(int, code);
        QElapsedTimer t;
        t.start();
        // The bound is 500 ms and the long program sleeps for ten seconds, so coming back within
        // the three seconds checked next shows that the bound was kept.
        const Systeme::Execution e = Systeme::ExecuteEtAttend(programme, args, 500);
        QVERIFY(t.elapsed() < 3000);
        QCOMPARE(e.demarre, demarre);
        QCOMPARE(e.termine, termine);
        QCOMPARE(e.codeSortie, code);
        // An error text goes with a program that did not start or did not end in time. One that
        // ended with code 3 has no error: its code is for the caller to judge.
        QCOMPARE(e.erreur.isEmpty(), termine);
    }

    void mailto_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // Empty parts are left out of the address along with their "?" or "&".
        QTest::newRow("address only") << QStringLiteral("support@exemple.fr") << QString() << QString()
                                      << QStringLiteral("mailto:support@exemple.fr");
        QTest::newRow("subject with apostrophe and colon")
            << QStringLiteral("support@exemple.fr") << QStringLiteral("Demande d'aide : Cinaria Velta 2.79")
            << QString()
            << QStringLiteral("mailto:support@exemple.fr?subject=Demande%20d%27aide%20%3A%20Cinaria%20Velta%202.79");
        // A line feed becomes the pair %0D%0A that mail uses. "+", "&", "=" and "?" are encoded,
        // since raw ones could be read as part of the address's own syntax.
        QTest::newRow("body with breaks and query characters")
            << QStringLiteral("support@exemple.fr") << QStringLiteral("Été")
            << QStringLiteral("Ligne 1\nA+B & C=D?")
            << QStringLiteral("mailto:support@exemple.fr?subject=%C3%89t%C3%A9&body=Ligne%201%0D%0AA%2BB%20%26%20C%3DD%3F");
        // A break that is already a pair stays one pair. With no subject, the body is the first
        // field and so follows "?", not "&".
        QTest::newRow("windows breaks kept single")
            << QStringLiteral("a@b.fr") << QString() << QStringLiteral("x\r\ny")
            << QStringLiteral("mailto:a@b.fr?body=x%0D%0Ay");
        // "?" and "=" are encoded in the recipient while "@" is kept, so the whole text stays in
        // the recipient's part and no copy field comes into being.
        QTest::newRow("recipient cannot add fields")
            << QStringLiteral("a@b.fr?cc=c@d.fr") << QString() << QString()
            << QStringLiteral("mailto:a@b.fr%3Fcc%3Dc@d.fr");
    }
    void mailto()
    {
        QFETCH(QString, to);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, expected);
        const QString adresse = Systeme::AdresseMailto(to, subject, body);
        QCOMPARE(adresse, expected);
        // Strict parsing rejects characters that should have been encoded, which a tolerant parser
        // would quietly repair.
        QVERIFY(QUrl::fromEncoded(adresse.toLatin1(), QUrl::StrictMode).isValid());
    }

    // A hand-off that nothing could take says so, with what and where; one taken says nothing.
    void remises_data()
    {
        // "genre" picks the Systeme call to make: "fichier", "dossier", "page", and anything else
        // is a mail.
        QTest::addColumn<QString>("genre");
        QTest::addColumn<int>("sortie"); // the opener's exit code; -1: no opener on the PATH
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<QStringList>("morceaux"); // of the message, when one is shown
        // Built in the form shown to the user; it must name the same folder as the one made in the
        // test itself.
        const QString dossier = QDir::toNativeSeparators(cvtest::homePath() + QStringLiteral("/Exports"));
        QTest::newRow("file taken") << "fichier" << 0 << true << QStringList();
        // The opener's code shapes the message: 3 is told as no program being there for the file,
        // while 4, further down, is quoted as a number.
        QTest::newRow("file, no program for its type")
            << "fichier" << 3 << false
            << QStringList{QStringLiteral("Le fichier « Liste des films.pdf » n'a pas pu être ouvert."),
                           QStringLiteral("Aucun programme de ce bureau n'est prévu pour l'ouvrir."),
                           QStringLiteral("Il se trouve dans le dossier :\n") + dossier};
        QTest::newRow("file, no opener")
            << "fichier" << -1 << false
            << QStringList{QStringLiteral("Liste des films.pdf"), QStringLiteral("paquet xdg-utils"), dossier};
        QTest::newRow("folder, program failed")
            << "dossier" << 4 << false
            << QStringList{QStringLiteral("Le dossier suivant n'a pas pu être ouvert :\n") + dossier,
                           QStringLiteral("a échoué (code 4)")};
        QTest::newRow("web page, no opener")
            << "page" << -1 << false
            << QStringList{QStringLiteral("L'adresse suivante n'a pas pu être ouverte :\nhttp://127.0.0.1/page?a=1")};
        QTest::newRow("mail, no program")
            << "courriel" << 3 << false
            << QStringList{QStringLiteral("Le message à support@exemple.fr n'a pas pu être préparé")};
        QTest::newRow("mail taken") << "courriel" << 0 << true << QStringList();
    }
    void remises()
    {
        QFETCH(QString, genre);
        QFETCH(int, sortie);
        QFETCH(bool, ouvert);
        QFETCH(QStringList, morceaux);
        const QString dossier = cvtest::homePath() + QStringLiteral("/Exports");
        QVERIFY(QDir().mkpath(dossier));
        const QString fichier = dossier + QStringLiteral("/Liste des films.pdf");
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        // -1 is no exit code, so the opener is made with 0 and then withdrawn by the next step.
        cvtest::Ouvreur ouvreur(qMax(0, sortie));
        if (sortie < 0)
            ouvreur.retire();
        Dialogues::Script script;
        // The answer is queued only when a message is expected and must be there before the call,
        // because the box is shown and answered inside it.
        if (!ouvert)
            script.repond(Dialogues::vbOK);
        bool ok = false;
        // What the opener should receive as its argument. It stays empty for the web page, whose
        // record is then not compared.
        QString attendu;
        if (genre == QLatin1String("fichier")) {
            ok = Systeme::OuvreFichier(fichier);
            attendu = fichier;
        } else if (genre == QLatin1String("dossier")) {
            ok = Systeme::OuvreDossier(dossier);
            attendu = dossier;
        } else if (genre == QLatin1String("page")) {
            ok = Systeme::OuvreUrl(QStringLiteral("http://127.0.0.1/page?a=1"));
        } else {
            ok = Systeme::OuvreCourriel(QStringLiteral("support@exemple.fr"), QStringLiteral("Sujet"),
                                        QStringLiteral("Ligne 1\nLigne 2"));
            // The text handed over is the encoded address, with the line break of the body already
            // turned into %0D%0A.
            attendu = QStringLiteral("mailto:support@exemple.fr?subject=Sujet&body=Ligne%201%0D%0ALigne%202");
        }
        QCOMPARE(ok, ouvert);
        // The opener can have recorded something only if it was on the PATH. The list must hold
        // exactly one entry: a second attempt would show.
        if (sortie >= 0 && !attendu.isEmpty())
            QCOMPARE(ouvreur.remises(), QStringList{attendu});
        // One message for a failure and none for a success. The loop below relies on this count
        // when it takes the first question, since only the failing rows list pieces of text.
        QCOMPARE(script.questions().size(), ouvert ? 0 : 1);
        for (const QString &morceau : morceaux) {
            QVERIFY2(script.questions().first().texte.contains(morceau), qPrintable(script.questions().first().texte));
            QCOMPARE(script.questions().first().titre, QStringLiteral("Ouverture impossible"));
        }
    }

    // An opener that runs the program in the foreground has taken the file: the wait ends at
    // its bound and the program goes on.
    void remiseQuiDure()
    {
        const QString dossier = cvtest::homePath() + QStringLiteral("/lent");
        QVERIFY(QDir().mkpath(dossier));
        QFile script(dossier + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // "exec" puts sleep in the place of the shell, and both are named by full path because the
        // PATH set below holds this folder alone.
        script.write("#!/bin/sh\nexec /bin/sleep 10\n");
        script.close();
        // Without the execute right, the file would not be run as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = QFile::encodeName(dossier);
        // The whole PATH is replaced, so the opener found is this slow one and not the machine's
        // own.
        EnvTemporaire chemin("PATH", &path);
        Dialogues::Script questions;
        QElapsedTimer t;
        t.start();
        QVERIFY(Systeme::OuvreDossier(dossier));
        // The two seconds are room for a busy machine on top of the bound.
        QVERIFY(t.elapsed() < Systeme::DelaiOuvreurMs + 2000);
        // No answer was queued: running past the bound counts as taken and must not bring up a
        // message.
        QVERIFY(questions.questions().isEmpty());
    }

    // A wait that names a window's closing ends at a click on one of its closing controls,
    // and only there: the clicks made meanwhile, that one too, are held until the wait is over
    // and then given back in their order, so that the control's own handler closes the window.
    // A later wait naming it does not start.
    void attenteFermeture_data()
    {
        // Each entry is one action made during the wait: a click on the named button, or "glisse",
        // a press on the closing button released over the other one. "fermee" tells whether that
        // should end the wait.
        QTest::addColumn<QStringList>("clics");
        QTest::addColumn<bool>("fermee");
        QTest::newRow("fermer") << QStringList{QStringLiteral("fermer")} << true;
        QTest::newRow("autre") << QStringList{QStringLiteral("autre")} << false;
        QTest::newRow("autre puis fermer") << QStringList{QStringLiteral("autre"), QStringLiteral("fermer")} << true;
        QTest::newRow("fermer inactif") << QStringList{QStringLiteral("inactif")} << false;
        QTest::newRow("appui sur fermer, relâché ailleurs") << QStringList{QStringLiteral("glisse")} << false;
    }
    void attenteFermeture()
    {
        QFETCH(QStringList, clics);
        QFETCH(bool, fermee);
        QWidget fenetre;
        fenetre.resize(400, 100);
        auto *fermer = new QPushButton(QStringLiteral("Fermer"), &fenetre);
        // The three buttons lie side by side without overlapping, so a click at the centre of one
        // cannot reach another.
        fermer->setGeometry(10, 10, 100, 30);
        auto *autre = new QPushButton(QStringLiteral("Autre"), &fenetre);
        autre->setGeometry(150, 10, 100, 30);
        auto *inactif = new QPushButton(QStringLiteral("Annuler"), &fenetre);
        inactif->setGeometry(290, 10, 100, 30);
        inactif->setEnabled(false);
        fenetre.show();
        // Needed before the clicks: they are sent to the native window, which exists only once the
        // window has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // The closing controls are "Fermer" and the disabled "Annuler"; "Autre" is left out, so a
        // click on it must not end the wait.
        auto *fermeture = new Systeme::Fermeture(&fenetre, {fermer, inactif});
        QStringList recus;
        // The handlers only note the clicks and do not close anything, so the order of delivery
        // can be read from the list and the window is still there for the end of the test.
        connect(fermer, &QPushButton::clicked, this, [&] { recus << QStringLiteral("fermer"); });
        connect(autre, &QPushButton::clicked, this, [&] { recus << QStringLiteral("autre"); });
        // A widget's geometry is relative to its parent, here the window itself, so the centre can
        // be used directly as a position in the window.
        const auto centre = [](QWidget *w) { return w->geometry().center(); };
        QStringList pendant;
        // Stays at -1 if the timer does not fire during the wait, in which case the check after it
        // fails rather than passing without any click made.
        qint64 dernierClic = -1;
        QElapsedTimer t;
        // Set before the wait begins, the timer fires inside the wait's own event loop, about 100
        // ms in. The captured locals outlive it.
        QTimer::singleShot(100, this, [&] {
            // The clicks go to the QWindow and not to the buttons, so they take the path of input
            // from the window system, where the wait can hold them.
            QWindow *w = fenetre.windowHandle();
            for (const QString &c : std::as_const(clics)) {
                if (c == QLatin1String("glisse")) {
                    QTest::mousePress(w, Qt::LeftButton, {}, centre(fermer));
                    QTest::mouseRelease(w, Qt::LeftButton, {}, centre(autre));
                } else {
                    QTest::mouseClick(w, Qt::LeftButton, {}, centre(c == QLatin1String("fermer") ? fermer
                                                                     : c == QLatin1String("autre") ? autre
                                                                                                   : inactif));
                }
            }
            dernierClic = t.elapsed();
            // A copy taken right after the clicks, still inside the wait: it must be empty, as no
            // handler may run before the wait is over.
            pendant = recus;
        });
        t.start();
        // Returns true when the full time has run out and false when the closing cut it short,
        // hence the comparison with the opposite of "fermee" below.
        const bool expire = Systeme::Attends(1500, [](QEventLoop &) {}, fermeture);
        const qint64 duree = t.elapsed();
        QVERIFY(dernierClic >= 0);
        QCOMPARE(pendant, QStringList());
        // Still empty once the wait has returned: the held clicks are delivered by the event loop,
        // which does not run again until the checks that let it.
        QCOMPARE(recus, QStringList());
        QCOMPARE(fermeture->demandee(), fermee);
        QCOMPARE(expire, !fermee);
        if (fermee) {
            // Well short of the wait's 1,500 ms, with room for a busy machine.
            QVERIFY2(duree - dernierClic < 700, qPrintable(QStringLiteral("%1 ms after the click").arg(duree - dernierClic)));
            t.restart();
            // The request for closing is remembered, so this wait returns false at once instead of
            // lasting another 1,500 ms.
            QVERIFY(!Systeme::Attends(1500, [](QEventLoop &) {}, fermeture));
            QVERIFY(t.elapsed() < 700);
        }
        // A disabled button sends no click, nor does one whose press is released elsewhere. For
        // "autre" then "fermer", both are expected, in that order.
        QStringList attendus = clics;
        attendus.removeAll(QStringLiteral("inactif"));
        attendus.removeAll(QStringLiteral("glisse"));
        // Runs the event loop until the clicks arrive, so this is where they are given back.
        QTRY_COMPARE(recus, attendus);
        // Shown again, the window waits afresh.
        fenetre.hide();
        fenetre.show();
        // Hiding and showing the window must clear the remembered request, or a reused window
        // would cut short its next wait.
        QVERIFY(!fermeture->demandee());
    }

    // The clicks given back by a wait that named a closing still wait while a later wait runs,
    // one that names no closing too: they come when the waiting is over.
    void attentesSuccessives()
    {
        QWidget fenetre;
        fenetre.resize(200, 100);
        auto *bouton = new QPushButton(QStringLiteral("Autre"), &fenetre);
        bouton->setGeometry(10, 10, 100, 30);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // With no closing control named, no click can end the wait, so the waits below run their
        // full time and return true.
        auto *fermeture = new Systeme::Fermeture(&fenetre, {});
        int clics = 0;
        connect(bouton, &QPushButton::clicked, this, [&] { ++clics; });
        // At 50 ms the click falls within the first wait of 200 ms; the two later waits must not
        // let it through while their event loops run.
        QTimer::singleShot(50, this, [&] { QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, bouton->geometry().center()); });
        QVERIFY(Systeme::Attends(200, [](QEventLoop &) {}, fermeture));
        QVERIFY(Systeme::Attends(200, [](QEventLoop &) {}));
        QVERIFY(Systeme::Attends(200, [](QEventLoop &) {}, fermeture));
        // The waits follow one another with no event loop between them, so the click is still held
        // after all three.
        QCOMPARE(clics, 0);
        // Delivered once the ordinary event loop runs, and the count must be 1.
        QTRY_COMPARE(clics, 1);
    }

    // The held input goes to a window a modal one blocks no more than the platform's would.
    void attenteFermetureSousModale()
    {
        QWidget fenetre;
        fenetre.resize(200, 100);
        auto *bouton = new QPushButton(QStringLiteral("Autre"), &fenetre);
        bouton->setGeometry(10, 10, 100, 30);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *fermeture = new Systeme::Fermeture(&fenetre, {});
        int clics = 0;
        connect(bouton, &QPushButton::clicked, this, [&] { ++clics; });
        QTimer::singleShot(50, this, [&] { QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, bouton->geometry().center()); });
        // The click is made and held during this wait. No event loop runs between its return and
        // the modal window's showing, so the click is still to be given back when the block
        // begins.
        QVERIFY(Systeme::Attends(300, [](QEventLoop &) {}, fermeture));
        QWidget modale;
        // Set before the window is shown, since a change of modality has no effect on a visible
        // one.
        modale.setWindowModality(Qt::ApplicationModal);
        modale.show();
        // Gives the held click ample time to be handed on; being aimed at a window under an
        // application-modal one, it must not reach the button.
        QTest::qWait(100);
        QCOMPARE(clics, 0);
    }

    void openingMissingThings()
    {
        Dialogues::Script script;
        // Three answers for four calls: each of them must return false, but one does so without a
        // message.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        QVERIFY(!Systeme::OuvreFichier(cvtest::homePath() + QStringLiteral("/absent.avi")));
        QVERIFY(!Systeme::OuvreDossier(cvtest::homePath() + QStringLiteral("/absent")));
        QVERIFY(!Systeme::OuvreUrl(QString()));
        QVERIFY(!Systeme::JoueAvecLecteurSysteme({}));
        QCOMPARE(script.questions().size(), 3);
        // The first question belongs to the missing file, the first call made; its message gives
        // the full path in native form.
        QVERIFY(script.questions().at(0).texte.contains(QStringLiteral("introuvable")));
        QVERIFY(script.questions().at(0).texte.contains(QDir::toNativeSeparators(cvtest::homePath() + QStringLiteral("/absent.avi"))));
    }

    // Files named from outside are read only when they are regular files within the bound, in
    // chunks; each refusal names the file. The bound of pictures is a setting in megabytes.
    void fichiersBornes_data()
    {
        QTest::addColumn<QString>("genre");
        // The bound in bytes; the messages give it in megabytes, rounded down.
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QString>("erreur"); // %1: the file; empty: read whole
        QTest::newRow("within the bound") << "petit" << qint64(8 << 20) << "";
        // The small file is exactly 3 << 20 bytes, 3,145,728, and a size equal to the bound is
        // accepted.
        QTest::newRow("exactly the bound") << "petit" << qint64(3 << 20) << "";
        // The bound is 3,145,727 bytes, one short of 3 MB, and so reads as "2 Mo" in the message.
        QTest::newRow("one byte over") << "petit" << qint64((3 << 20) - 1) << "Le fichier « %1 » dépasse la taille permise (2 Mo).";
        QTest::newRow("sparse file of 10 GB") << "creux" << qint64(200 << 20)
                                              << "Le fichier « %1 » dépasse la taille permise (200 Mo).";
        // A device has no meaningful size to hold against the bound, so what refuses it is the
        // check that it is a regular file, made on the target of the link.
        QTest::newRow("link to an endless device") << "zero" << qint64(200 << 20) << "« %1 » n'est pas un fichier ordinaire.";
        QTest::newRow("folder") << "dossier" << qint64(200 << 20) << "« %1 » n'est pas un fichier ordinaire.";
        QTest::newRow("missing") << "absent" << qint64(200 << 20) << "Le fichier « %1 » est introuvable.";
    }
    void fichiersBornes()
    {
        QFETCH(QString, genre);
        QFETCH(qint64, max);
        QFETCH(QString, erreur);
        QTemporaryDir dir;
        const QString chemin = dir.filePath(QStringLiteral("fichier.jpg"));
        QByteArray contenu;
        if (genre == QLatin1String("petit")) {
            // Rising numbers make each stretch of the content different, so a chunk lost, repeated
            // or misplaced in reading would show. The text is then cut to the exact size.
            for (int i = 0; contenu.size() < (3 << 20); ++i)
                contenu += QByteArray::number(i) + ' ';
            contenu.truncate(3 << 20);
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size());
        } else if (genre == QLatin1String("creux")) {
            QFile f(chemin);
            // Resizing an empty file leaves a hole: it measures 10 GB but takes up almost no disk
            // space.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(10LL << 30));
        } else if (genre == QLatin1String("zero")) {
            // The name looks like a picture's, but reading through it would go on without end.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
        } else if (genre == QLatin1String("dossier")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fichier.jpg")));
        }
        if (genre == QLatin1String("petit") && max < contenu.size())
            contenu.clear();
        const QString attendu = erreur.isEmpty() ? QString() : erreur.arg(chemin);
        // Set up after the test's own data and kept to the end of the slot: a read that tried to
        // load the 10 GB file or the endless device would meet this 512 MB limit.
        cvtest::PlafondMemoire plafond(512LL << 20);
        const Systeme::Lecture lue = Systeme::LitFichierBorne(chemin, max);
        QCOMPARE(lue.erreur, attendu);
        // On a refusal no bytes come back, not even a first part.
        QCOMPARE(lue.octets, erreur.isEmpty() ? contenu : QByteArray());
        const QString copie = dir.filePath(QStringLiteral("copie.jpg"));
        // The bounded copy must refuse the same files with the same words as the read.
        QCOMPARE(Systeme::CopieFichierBornee(chemin, copie, max), attendu);
        // The copy exists only when there was no error, so a refusal leaves no partial file.
        QCOMPARE(QFileInfo::exists(copie), erreur.isEmpty());
    }

    void tailleDesImagesReglee()
    {
        cv::RegKey cle = cv::RegKey::currentUser().create(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
        // With no value stored the bound is 200 MB, so this check must come before the first one
        // is written.
        QCOMPARE(Systeme::TailleMaxImages(), 200 * Systeme::Mo);
        // Blanks around the number are ignored: " 7 " gives 7. Zero, a negative number and a word
        // each fall back to 200.
        for (const auto &[texte, mo] : {std::pair{"50", 50}, {" 7 ", 7}, {"0", 200}, {"-3", 200}, {"beaucoup", 200}}) {
            cle.setValue(Systeme::ReglageTailleImages, QString::fromLatin1(texte));
            // The setting is changed within one run and each new value must count at once, so the
            // bound cannot be read a single time and kept.
            QCOMPARE(Systeme::TailleMaxImages(), mo * Systeme::Mo);
        }
        // Removed so that the default is in force again for whatever reads the setting later.
        cle.deleteValue(Systeme::ReglageTailleImages);
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so its moc output has to
// be included here, after the class.
CV_TEST_MAIN(TestSysteme)
#include "tst_system.moc"
