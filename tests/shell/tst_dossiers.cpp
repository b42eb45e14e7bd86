/*
 * Runs the program's folder set-up against documents folders emptied before each test, and checks
 * what it leaves on disk, in the settings and in the Rep... globals. Most tests call
 * DisposeDossiers first, then compare its folders, links, desktop entries and stored paths with
 * the ones expected, a Script standing in for the user wherever a message may come. Others spoil
 * one element beforehand (a lost folder, an old link, a newer picture) and check which are
 * repaired and which are kept. The picture tests build small zip archives in a scratch folder and
 * unpack them with DecompresseJeuImages or the installers.
 */
#include "Dialogues.h"
#include "Dossiers.h"
#include "Forms.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <zip.h>

using namespace Dialogues;
using namespace Videotheque;

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the rows for the
// test of the same name, which then runs once per row and reads its columns with QFETCH.
class TestDossiers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void dispositionSurHomeVide();
    void iconeExistanteGardee();
    void dossierMediaDeconnecte();
    void dossierParDefautManquantSansMessage();
    void sauvegardesSurDisqueExterne_data();
    void sauvegardesSurDisqueExterne();
    void dataIntrouvableAvecDefaut();
    void dataImpossibleACreer();
    void raccourcisRemplacesEnMode1();
    void raccourcisDesDocuments_data();
    void raccourcisDesDocuments();
    void entreesBureauDesProgrammes_data();
    void entreesBureauDesProgrammes();
    void entreesBureauRemplaceesEnMode1();
    void jeuImagesRefuseLesCheminsSortants();
    void jeuImagesBorne_data();
    void jeuImagesBorne();
    void jeuImagesNeSuitPasLesLiens();
    void affichesParDefautInstalleesUneFois();
    void imageSansAfficheRafraichie();

private:
    // The expected folders are worked out from the system's document folders rather than read from
    // the program's globals, so a wrong global shows up. Both end with a slash, and names are
    // appended to them directly.
    static QString Partage() { return Systeme::DossierDocumentsPartages() + QStringLiteral("/Cinaria Velta Partage/"); }
    static QString Utilisateur() { return Systeme::DossierDocuments() + QStringLiteral("/Cinaria Velta/"); }
};

namespace {

// The file is closed, and so flushed, when f goes out of scope: the caller can use it as soon as
// this returns. WriteOnly empties a file already there. A failed check leaves this helper only;
// the calling test is marked failed but runs on.
void EcritFichier(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// A zip archive of the given entries, each holding its own name.
void EcritZip(const QString &chemin, const QStringList &entrees)
{
    int erreur = 0;
    zip_t *zip = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    QVERIFY(zip);
    // The names' bytes are kept in this list because libzip takes the pointers as they are: the
    // last argument 0 of zip_source_buffer says the buffer stays the caller's, and it is read only
    // when zip_close writes the archive. The bytes must therefore live until then.
    QList<QByteArray> contenus;
    for (const QString &e : entrees)
        contenus << e.toUtf8();
    for (const QByteArray &c : contenus) {
        zip_source_t *source = zip_source_buffer(zip, c.constData(), zip_uint64_t(c.size()), 0);
        QVERIFY(zip_file_add(zip, c.constData(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    QCOMPARE(zip_close(zip), 0);
}

// Same as EcritZip with contents chosen by the caller. Those contents are not copied either, so
// the list passed in must live until zip_close, which a temporary in the call does. The name can
// be a passing temporary, since libzip keeps its own copy of it.
void EcritZipContenus(const QString &chemin, const QList<QPair<QString, QByteArray>> &entrees)
{
    int erreur = 0;
    zip_t *zip = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    QVERIFY(zip);
    for (const auto &[nom, contenu] : entrees) {
        zip_source_t *source = zip_source_buffer(zip, contenu.constData(), zip_uint64_t(contenu.size()), 0);
        // Raw: the library would refuse to write a name with a control character as UTF-8.
        QVERIFY(zip_file_add(zip, nom.toUtf8().constData(), source, ZIP_FL_ENC_RAW) >= 0);
    }
    QCOMPARE(zip_close(zip), 0);
}

} // namespace

// The ecrit column serves twice: it chooses the bytes put in the entry and says whether the
// picture must be written. The sizes are those before packing: 200 * 1024 is 204800 bytes, the
// second row is one byte past the cap, and 8 << 20 is 8388608 zeros.
void TestDossiers::jeuImagesBorne_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<bool>("ecrit");
    QTest::newRow("ordinary picture") << "movet.bmp" << qint64(200 * 1024) << true;
    QTest::newRow("entry over its size cap") << "enorme.bmp" << qint64(TailleMaxImageJeu + 1) << false;
    QTest::newRow("entry that grows too much") << "bombe.bmp" << qint64(8 << 20) << false;
    // The name holds the character of code 1 between "mov" and "et". With only 100 bytes of
    // content, its size gives no ground for refusing it.
    QTest::newRow("control character in the name") << QStringLiteral("mov%1et.bmp").arg(QChar(1)) << qint64(100) << false;
}

void TestDossiers::jeuImagesBorne()
{
    QFETCH(QString, nom);
    QFETCH(qint64, taille);
    QFETCH(bool, ecrit);
    const QString racine = shelltest::DossierVide(QStringLiteral("jeuborne"));
    const QString cible = racine + QStringLiteral("Images/");
    QVERIFY(QDir().mkpath(cible));
    // Zeros pack a thousand times smaller; an ordinary picture is given bytes that do not pack.
    QByteArray contenu(taille, '\0');
    if (ecrit)
        for (qsizetype i = 0; i < contenu.size(); ++i)
            contenu[i] = char((i * 7919) % 251);
    const QString archive = racine + QStringLiteral("jeu.zip");
    EcritZipContenus(archive, {{nom, contenu}});
    // Proves the archive is what the row needs before it is unpacked. The ordinary one must stay
    // under 204800 + 4096 = 208896 bytes; the refused ones must be under 1 << 20 = 1048576 bytes,
    // so that a small archive hides a large picture.
    QVERIFY(QFileInfo(archive).size() < (ecrit ? taille + 4096 : (1 << 20)));
    // The result is the number of pictures written. The folder is counted as well, so that an
    // entry reported as refused but left there, whole or in part, fails the test.
    QCOMPARE(DecompresseJeuImages(archive, cible), ecrit ? 1 : 0);
    QCOMPARE(QDir(cible).entryList(QDir::Files).size(), ecrit ? 1 : 0);
}

// A link planted in the folder under an entry's name is replaced, and what it points to is left
// alone.
void TestDossiers::jeuImagesNeSuitPasLesLiens()
{
    const QString racine = shelltest::DossierVide(QStringLiteral("jeulien"));
    const QString cible = racine + QStringLiteral("Images/");
    QVERIFY(QDir().mkpath(cible));
    const QString victime = racine + QStringLiteral("precieux.txt");
    EcritFichier(victime, "a garder");
    // The link bears the very name of the archive's entry. An unpacking that simply opened that
    // path for writing would go through the link and put "image" in place of "a garder".
    QVERIFY(QFile::link(victime, cible + QStringLiteral("movet.bmp")));
    const QString archive = racine + QStringLiteral("jeu.zip");
    EcritZipContenus(archive, {{QStringLiteral("movet.bmp"), QByteArray("image")}});
    QCOMPARE(DecompresseJeuImages(archive, cible), 1);
    QFile f(victime);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("a garder"));
    // The content read back below would be the same through a link, so the path itself is checked
    // to be a plain file now.
    QVERIFY(!QFileInfo(cible + QStringLiteral("movet.bmp")).isSymLink());
    QFile image(cible + QStringLiteral("movet.bmp"));
    QVERIFY(image.open(QIODevice::ReadOnly));
    QCOMPARE(image.readAll(), QByteArray("image"));
}

// Qt Test calls this before each test and each data row, so settings and folders of one do not
// reach the next. removeRecursively deletes a link without entering it, which matters because some
// tests link to the test's home itself. The Rep... globals are not reset: a test calls
// DisposeDossiers or assigns them before relying on them.
void TestDossiers::init()
{
    shelltest::EffaceReglages();
    QDir(Systeme::DossierDocuments()).removeRecursively();
    QDir(Systeme::DossierDocumentsPartages()).removeRecursively();
}

void TestDossiers::dispositionSurHomeVide()
{
    // The script must exist before the call whose messages it takes. It is given no answer here: a
    // first start on an empty home has nothing to ask.
    Script script;
    QVERIFY(DisposeDossiers());
    QVERIFY(script.questions().isEmpty());

    QCOMPARE(RepPartage, Partage());
    QCOMPARE(RepUtilisateur, Utilisateur());
    QCOMPARE(RepData, Utilisateur() + QStringLiteral("Data/"));
    QCOMPARE(RepLib, Systeme::DossierLib() + QLatin1Char('/'));
    for (const QString &dossier : {RepPartage, RepUtilisateur, RepData, Partage() + QStringLiteral("Images/"),
                                   Partage() + QStringLiteral("Musiques/"), Partage() + QStringLiteral("Bandes Annonces/"),
                                   Partage() + QStringLiteral("DivX/")})
        QVERIFY2(QFileInfo(dossier).isDir(), qPrintable(dossier));
    // The backups folder waits until a backup is due.
    QVERIFY(!QFileInfo::exists(Utilisateur() + QStringLiteral("Sauvegardes")));
    // The path of the backups is stored although its folder has not been made, so the setting
    // alone does not prove that the folder exists.
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Sauvegardes")), Utilisateur() + QStringLiteral("Sauvegardes/"));
    QCOMPARE(LitReglage(QStringLiteral("Repertoire User")), Utilisateur());
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Images")), Partage() + QStringLiteral("Images/"));

    // The user's link has another name than the folder it leads to: "Affiches et Photos" points to
    // "Images". symLinkTarget gives the path without a final slash, hence the comparison with
    // "Images" and not "Images/".
    const QFileInfo affiches(Utilisateur() + QStringLiteral("Affiches et Photos"));
    QVERIFY(affiches.isSymLink());
    QCOMPARE(affiches.symLinkTarget(), Partage() + QStringLiteral("Images"));
    for (const char *lien : {"Musiques", "DivX", "Bandes Annonces"})
        QVERIFY2(QFileInfo(Utilisateur() + QString::fromLatin1(lien)).isSymLink(), lien);
    // The programs' shortcuts are desktop entries (entreesBureauDesProgrammes).
    for (const char *programme : {"Cinaria Velta", "Rarozo Cinaria Velta", "Aide Cinaria Velta"})
        QVERIFY2(QFileInfo(Utilisateur() + QString::fromLatin1(programme) + QStringLiteral(".desktop")).isFile(), programme);

    QFile icone(Partage() + QStringLiteral("Images/.directory"));
    QVERIFY(icone.open(QIODevice::ReadOnly));
    // The whole file is compared, so a further key or a missing last line break fails too. The
    // icon is an absolute path in the program's lib folder, and the next check makes sure that the
    // picture is there.
    QCOMPARE(QString::fromUtf8(icone.readAll()),
             QStringLiteral("[Desktop Entry]\nIcon=") + RepLib + QStringLiteral("dossiers/Affiches.png\n"));
    QVERIFY(QFileInfo::exists(RepLib + QStringLiteral("dossiers/Affiches.png")));
    for (const QString &dossier : {RepMusiques, RepDivX, RepBandesAnnonces, RepPartage, RepUtilisateur})
        QVERIFY2(QFileInfo::exists(dossier + QStringLiteral(".directory")), qPrintable(dossier));
}

// A folder that already has its .directory file keeps it as it is: the set-up adds an icon only
// where there is none.
void TestDossiers::iconeExistanteGardee()
{
    QVERIFY(QDir().mkpath(Partage() + QStringLiteral("Musiques")));
    QFile icone(Partage() + QStringLiteral("Musiques/.directory"));
    QVERIFY(icone.open(QIODevice::WriteOnly));
    icone.write("[Desktop Entry]\nIcon=folder-music\n");
    // Closing puts the bytes on disk before DisposeDossiers looks at the file, and lets the same
    // object be opened again for reading.
    icone.close();
    QVERIFY(DisposeDossiers());
    QVERIFY(icone.open(QIODevice::ReadOnly));
    QCOMPARE(icone.readAll(), QByteArray("[Desktop Entry]\nIcon=folder-music\n"));
}

void TestDossiers::dossierMediaDeconnecte()
{
    RegistreVideotheque::OuvreCles();
    // A path whose first folder does not exist plays the part of an unplugged disk.
    const QString debranche = QStringLiteral("/nonexistent/disque/Images/");
    EcritReglage(QStringLiteral("Repertoire Images"), debranche);
    Script script;
    script.repond(vbOK);
    QVERIFY(DisposeDossiers());
    QCOMPARE(script.questions().size(), 1);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.texte, QStringLiteral("Le dossier des 'Affiches et photos' est introuvable.\n") + debranche
                          + QStringLiteral("\n\nIl est réinitialisé avec celui par défaut : \n") + Partage()
                          + QStringLiteral("Images/"));
    QCOMPARE(q.titre, QStringLiteral("Cinaria Velta - Erreur dossier"));
    QCOMPARE(q.icone, int(vbExclamation));
    // The default must replace the lost folder in three places: the global used by this run, the
    // stored setting, and the disk, where the folder has to exist.
    QCOMPARE(RepImages, Partage() + QStringLiteral("Images/"));
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Images")), RepImages);
    QVERIFY(QFileInfo(RepImages).isDir());
}

// The missing folder is itself the default one, so there is no other choice to announce:
// VerifieDossier gives the same path back without a message. Compare dossierMediaDeconnecte, where
// a folder chosen elsewhere is lost and the user is told.
void TestDossiers::dossierParDefautManquantSansMessage()
{
    QVERIFY(DisposeDossiers());
    QDir(RepMusiques).removeRecursively();
    Script script;
    QCOMPARE(VerifieDossier(RepMusiques, QStringLiteral("REPMUS")), Partage() + QStringLiteral("Musiques/"));
    QVERIFY(script.questions().isEmpty());
}

// Both answers end the same way. Cancel gives up the external disk; OK claims it is connected, but
// the path still cannot be found. Either way a second message follows and the default folder is
// taken.
void TestDossiers::sauvegardesSurDisqueExterne_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("cancel") << int(vbCancel);
    QTest::newRow("OK but still disconnected") << int(vbOK);
}

void TestDossiers::sauvegardesSurDisqueExterne()
{
    QFETCH(int, reponse);
    QVERIFY(DisposeDossiers());
    const QString externe = QStringLiteral("/nonexistent/usb/Sauvegardes/");
    // The global is set to the external path first, so that the check on it at the end proves
    // VerifieDossier changed it.
    RepSauvegardes = externe;
    Script script;
    // The answers are used in the order given: the row's own for the first message, then OK for
    // the one saying that the folder is still missing.
    script.repond(reponse).repond(vbOK);
    QCOMPARE(VerifieDossier(externe, QStringLiteral("RepSav")), Utilisateur() + QStringLiteral("Sauvegardes/"));
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(script.questions().at(0).texte,
             QStringLiteral("Le dossier des 'Sauvegardes' est introuvable.\n") + externe
                 + QStringLiteral("\n\nSi c'est un disque externe, connectez-le et cliquez sur 'OK'"));
    QCOMPARE(script.questions().at(0).boutons, int(vbOKCancel));
    QVERIFY(script.questions().at(1).texte.startsWith(
        QStringLiteral("Le dossier des 'Sauvegardes' est toujours introuvable.\n") + externe));
    QCOMPARE(RepSauvegardes, Utilisateur() + QStringLiteral("Sauvegardes/"));
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Sauvegardes")), RepSauvegardes);
}

void TestDossiers::dataIntrouvableAvecDefaut()
{
    // The default Data folder is made beforehand, and this decides the outcome: the unreachable
    // folder of the setting is given up for it with one message, and the start goes on. In
    // dataImpossibleACreer there is no such folder to fall back on.
    QVERIFY(QDir().mkpath(Utilisateur() + QStringLiteral("Data")));
    RegistreVideotheque::OuvreCles();
    EcritReglage(QStringLiteral("Data Repertoire"), QStringLiteral("/nonexistent/reseau/Data/"));
    Script script;
    script.repond(vbOK);
    QVERIFY(DisposeDossiers());
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().constFirst().texte,
             QStringLiteral("Dossier /nonexistent/reseau/Data/ introuvable !!!!\nLe dossier par défaut sera sélectionné."));
    QCOMPARE(script.questions().constFirst().titre, QStringLiteral("ERREUR"));
    QCOMPARE(RepData, Utilisateur() + QStringLiteral("Data/"));
    QCOMPARE(LitReglage(QStringLiteral("Data Repertoire")), RepData);
}

void TestDossiers::dataImpossibleACreer()
{
    // A plain file where a folder of the path should be: nothing can be made below it.
    const QString fichier = cvtest::homePath() + QStringLiteral("/pas-un-dossier");
    // A file in the middle of the path stops the creation whatever rights the test runs with,
    // which a folder closed by its permissions would not do for an administrator.
    EcritFichier(fichier, "x");
    RegistreVideotheque::OuvreCles();
    EcritReglage(QStringLiteral("Data Repertoire"), fichier + QStringLiteral("/Data/"));
    Script script;
    script.repond(vbOK);
    // False tells the caller that the start cannot go on, and the message has already warned the
    // user that the program closes.
    QVERIFY(!DisposeDossiers());
    QCOMPARE(script.questions().size(), 1);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.titre, QStringLiteral("ERREUR"));
    QCOMPARE(q.icone, int(vbCritical));
    QVERIFY(q.texte.contains(fichier + QStringLiteral("/Data/")));
    QVERIFY(q.texte.contains(QStringLiteral("Le logiciel va se fermer.")));
}

void TestDossiers::raccourcisRemplacesEnMode1()
{
    QVERIFY(DisposeDossiers());
    const QString lien = Utilisateur() + QStringLiteral("Musiques");
    // QFile::link fails when the name is taken, so the link made by the set-up has to go first.
    // The new one leads to the test's home, a target the set-up would not choose, so it shows
    // whether CreeRaccourcis touched it.
    QFile::remove(lien);
    QVERIFY(QFile::link(cvtest::homePath(), lien));
    // Mode 0 only adds what is missing and leaves a link that leads elsewhere; mode 1 makes it
    // again with the right target.
    CreeRaccourcis(0);
    QCOMPARE(QFileInfo(lien).symLinkTarget(), cvtest::homePath());
    CreeRaccourcis(1);
    QCOMPARE(QFileInfo(lien).symLinkTarget(), Partage() + QStringLiteral("Musiques"));
}

void TestDossiers::raccourcisDesDocuments_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("document");
    QTest::newRow("Doc") << "Fonctions spéciales (Doc)" << "Fonctions Speciales.doc";
    QTest::newRow("Pdf") << "Fonctions spéciales (Pdf)" << "Fonctions Speciales.pdf";
}

// The documents' shortcuts point into the program folder, made even where the document is not
// there yet; mode 1 makes them again after a move of the program.
void TestDossiers::raccourcisDesDocuments()
{
    QFETCH(QString, nom);
    QFETCH(QString, document);
    QVERIFY(DisposeDossiers());
    const QString lien = Utilisateur() + nom;
    // Makes sure the document is really absent, so that the link dangles. QFileInfo::exists
    // follows links and would answer false for it, which is why the link is checked with
    // isSymLink.
    QVERIFY(!QFileInfo::exists(RepProgramme + document));
    QVERIFY(QFileInfo(lien).isSymLink());
    QCOMPARE(QFileInfo(lien).symLinkTarget(), RepProgramme + document);
    QFile::remove(lien);
    QVERIFY(QFile::link(cvtest::homePath(), lien));
    CreeRaccourcis(1);
    QCOMPARE(QFileInfo(lien).symLinkTarget(), RepProgramme + document);
}

namespace {

// The keys of a desktop entry's group, as a file manager reads them.
QMap<QString, QString> LitEntree(const QString &chemin)
{
    QMap<QString, QString> cles;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return cles;
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // value(0) gives an empty string for an empty file instead of failing. A file without the
    // heading returns no keys, as an unreadable one does, so the comparisons in the tests then
    // fail on empty values.
    if (lignes.value(0) != QLatin1String("[Desktop Entry]"))
        return cles;
    // The line is cut at its first '=' only: "Icon=/a=b.png" gives the key "Icon" and the value
    // "/a=b.png". A key found twice keeps its last value.
    for (const QString &l : lignes.mid(1))
        cles.insert(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
    return cles;
}

// What desktop-file-validate says of an entry: empty when it passes.
QString Validation(const QString &chemin)
{
    // A missing tool is reported as text, not as a pass: the tests want an empty result, so they
    // fail with this reason instead of skipping the check unnoticed.
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (outil.isEmpty())
        return QStringLiteral("desktop-file-validate is missing (desktop-file-utils)");
    QProcess p;
    p.start(outil, {chemin});
    if (!p.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not end");
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    // Passing takes both an exit code of 0 and no output. A mere warning therefore counts as a
    // failure and comes back with " (exit 0)" after it.
    return p.exitCode() == 0 && sortie.isEmpty() ? QString() : sortie + QStringLiteral(" (exit %1)").arg(p.exitCode());
}

} // namespace

// The programs' shortcuts made by the first start are desktop entries that start the program
// with its icon; the folders' stay links.
void TestDossiers::entreesBureauDesProgrammes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("icone");
    QTest::newRow("main program") << "Cinaria Velta" << "cinaria-velta" << "cinaria";
    QTest::newRow("maintenance") << "Rarozo Cinaria Velta" << "rarozo-cinaria" << "rarozo";
    QTest::newRow("help") << "Aide Cinaria Velta" << "aide-cinaria-velta" << "aide";
}

void TestDossiers::entreesBureauDesProgrammes()
{
    QFETCH(QString, nom);
    QFETCH(QString, programme);
    QFETCH(QString, icone);
    QVERIFY(DisposeDossiers());
    const QString entree = Utilisateur() + nom + QStringLiteral(".desktop");
    // Nothing may remain under the bare name, where a plain link would be. The next checks go in
    // pairs because isFile follows links: a link to a file would pass it, and only isSymLink tells
    // them apart.
    QVERIFY(!QFileInfo::exists(Utilisateur() + nom));
    QVERIFY(QFileInfo(entree).isFile());
    QVERIFY(!QFileInfo(entree).isSymLink());
    QVERIFY(QFileInfo(entree).isExecutable());
    const QMap<QString, QString> cles = LitEntree(entree);
    QCOMPARE(cles.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(cles.value(QStringLiteral("Name")), nom);
    // The quotes belong to the value. Without them a program folder with a space in its path would
    // be split into a command and arguments.
    QCOMPARE(cles.value(QStringLiteral("Exec")),
             QLatin1Char('"') + Systeme::DossierProgramme() + QLatin1Char('/') + programme + QLatin1Char('"'));
    const QString image = cles.value(QStringLiteral("Icon"));
    QCOMPARE(image, Forms::programIconFile(icone));
    // The icon is loaded, not just looked for: a missing or unreadable picture gives a null image
    // of size 0 x 0.
    QCOMPARE(QImage(image).size(), QSize(256, 256));
    const QString avis = Validation(entree);
    QVERIFY2(avis.isEmpty(), qPrintable(avis));
    QVERIFY(QFileInfo(Utilisateur() + QStringLiteral("Musiques")).isSymLink());
}

// Mode 1 writes the entries again (a program folder moved since), and puts an entry in place
// of the link an earlier version made.
void TestDossiers::entreesBureauRemplaceesEnMode1()
{
    QVERIFY(DisposeDossiers());
    const QString entree = Utilisateur() + QStringLiteral("Cinaria Velta.desktop");
    // The path /ancien/ marks this entry as the old one, so reading Exec back tells whether the
    // entry was rewritten.
    EcritFichier(entree, "[Desktop Entry]\nType=Application\nName=Cinaria Velta\nExec=/ancien/cinaria-velta\n");
    const QString ancienLien = Utilisateur() + QStringLiteral("Aide Cinaria Velta");
    // The set-up has just made the new entry for the help; it is removed and a link put under the
    // bare name, which gives the folder the look it had before desktop entries.
    QFile::remove(Utilisateur() + QStringLiteral("Aide Cinaria Velta.desktop"));
    QVERIFY(QFile::link(RepProgramme + QStringLiteral("aide-cinaria-velta"), ancienLien));
    // Mode 0 treats the two differently: the entry already there keeps its old Exec, while the
    // link gives way to an entry even in this mode. Only mode 1, further down, rewrites the
    // existing entry.
    CreeRaccourcis(0);
    QCOMPARE(LitEntree(entree).value(QStringLiteral("Exec")), QStringLiteral("/ancien/cinaria-velta"));
    QVERIFY(!QFileInfo(ancienLien).isSymLink());
    QVERIFY(QFileInfo(ancienLien + QStringLiteral(".desktop")).isExecutable());
    CreeRaccourcis(1);
    QCOMPARE(LitEntree(entree).value(QStringLiteral("Exec")),
             QLatin1Char('"') + Systeme::DossierProgramme() + QStringLiteral("/cinaria-velta\""));
    QVERIFY(QFileInfo(entree).isExecutable());
    const QString avis = Validation(entree);
    QVERIFY2(avis.isEmpty(), qPrintable(avis));
}

// Of the five entries only the plain file name is unpacked. Any path is refused, even
// "sous/x.bmp", which would stay inside the target folder.
void TestDossiers::jeuImagesRefuseLesCheminsSortants()
{
    const QString racine = shelltest::DossierVide(QStringLiteral("jeu"));
    const QString cible = racine + QStringLiteral("Images/");
    QVERIFY(QDir().mkpath(cible));
    const QString archive = racine + QStringLiteral("affiches.zip");
    EcritZip(archive, {QStringLiteral("movet.bmp"), QStringLiteral("../evasion.bmp"), QStringLiteral("sous/x.bmp"),
                       QStringLiteral("/absolu.bmp"), QStringLiteral("..")});
    QCOMPARE(DecompresseJeuImages(archive, cible), 1);
    // Folders are listed too, so that a "sous" folder made for the refused entry would be seen.
    // "../evasion.bmp" would have landed in racine, checked next.
    QCOMPARE(QDir(cible).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"movet.bmp"});
    QVERIFY(!QFileInfo::exists(racine + QStringLiteral("evasion.bmp")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/absolu.bmp")));
    // An archive that cannot be opened gives -1, distinct from the 0 of an archive read without a
    // picture being taken.
    QCOMPARE(DecompresseJeuImages(racine + QStringLiteral("absente.zip"), cible), -1);
}

void TestDossiers::affichesParDefautInstalleesUneFois()
{
    RepLib = shelltest::DossierVide(QStringLiteral("lib"));
    RepImages = shelltest::DossierVide(QStringLiteral("images"));
    EcritZip(RepLib + QString::fromLatin1(JeuAffichesDefaut), {QStringLiteral("movet.bmp"), QStringLiteral("a.jpg")});
    InstalleAffichesDefaut();
    QVERIFY(QFileInfo::exists(RepImages + QStringLiteral("a.jpg")));
    // Plays a user who deletes one of the default pictures. The second call must not bring it
    // back, though the archive is still in the lib folder.
    QFile::remove(RepImages + QStringLiteral("a.jpg"));
    InstalleAffichesDefaut();
    QVERIFY(!QFileInfo::exists(RepImages + QStringLiteral("a.jpg")));
}

void TestDossiers::imageSansAfficheRafraichie()
{
    RepLib = shelltest::DossierVide(QStringLiteral("lib2"));
    RepImages = shelltest::DossierVide(QStringLiteral("images2"));
    // The contents differ in length so that a size tells which version is installed: "v1" has 2
    // bytes, "v2 plus long" has 12.
    EcritFichier(RepLib + QStringLiteral("movet.bmp"), "v1");
    EcritFichier(RepLib + QStringLiteral("movet1.bmp"), "w1");
    InstalleImagesSansAffiche();
    QCOMPARE(QFileInfo(RepImages + QStringLiteral("movet.bmp")).size(), 2);
    QVERIFY(QFileInfo::exists(RepImages + QStringLiteral("movet1.bmp")));

    EcritFichier(RepLib + QStringLiteral("movet.bmp"), "v2 plus long");
    EcritFichier(RepLib + QStringLiteral("movet1.bmp"), "w2 plus long");
    QFile lib(RepLib + QStringLiteral("movet.bmp"));
    // Setting a file's time needs it open, and ReadWrite keeps its content; WriteOnly would empty
    // it and the size of 12 expected below would be lost.
    QVERIFY(lib.open(QIODevice::ReadWrite));
    // A day ahead makes the lib copy clearly newer than the installed one; two writes so close
    // together might otherwise bear the same time. Only movet.bmp is given this date.
    QVERIFY(lib.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    lib.close();
    InstalleImagesSansAffiche();
    // The newer movet.bmp was copied over the installed one, from 2 to 12 bytes. The installed
    // movet1.bmp still has its first 2 bytes although its lib copy was rewritten.
    QCOMPARE(QFileInfo(RepImages + QStringLiteral("movet.bmp")).size(), 12);
    QCOMPARE(QFileInfo(RepImages + QStringLiteral("movet1.bmp")).size(), 2);
}

CV_TEST_MAIN(TestDossiers)
#include "tst_dossiers.moc"
