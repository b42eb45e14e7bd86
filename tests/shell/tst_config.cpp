/*
 * Drives the Config dialog through its controls and compares the outcome with the program's global
 * settings, the settings file and the folders on disk. init() rebuilds the folders, one base and a
 * set of globals before each test, and cleanup() closes the base after it. A test first sets
 * globals or files, then builds a Config with a FormRunner on it, clicks, and reads the results
 * back. Message boxes and pickers are answered by a Script: its replies are queued in order before
 * the click that needs them, and the questions it recorded are checked afterwards. The globals
 * belong to the whole process, so a value the dialog must show has to be set before Config is
 * constructed.
 */
#include "BandeAnnonce.h"
#include "Base.h"
#include "Config.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "EcritureRefusee.h"
#include "LockFile.h"
#include "Engine.h"
#include "FormRunner.h"
#include "Horloge.h"
#include "Fenetres.h"
#include "LcdDisplay.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTextStream>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Dialogues;
using namespace Videotheque;

// Qt Test runs these private slots in the order of their declaration. A slot whose name ends in
// "_data" is no test of its own: it supplies the rows for the slot of the same name without the
// suffix.
class TestConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both run around every data row too, so the five rows of the two refusal and backup tables
    // each start from a fresh folder tree.
    void init();
    void cleanup();

    void chargement();
    void affichetteUnique();
    void couleursLed_data();
    void couleursLed();
    void valider();
    void validerEnUneEcriture();
    void reglagesNonEcritsDitsUneFois();
    void racineNonPrise();
    void annuler();
    void positionsReinitialisees();
    void lecteurCD();
    void creationBase();
    void creationRefusee_data();
    void creationRefusee();
    void baseSansDescripteurAdoptee();
    void suppressionGardeLesSauvegardes();
    void activationDoubleClic();
    void dossierDesBases();
    void sauvegardeSansDossier();
    void sauvegardeBaseOuverteAilleurs();
    void sauvegardeMaintenant_data();
    void sauvegardeMaintenant();
    void avisFondEcranUneFois();
    void choixImage();
    void couleurDegrade();
    void validerActiveLaBaseDuNouveauDossier();
    void boutonsSelonActivation();
    void capture();
};

namespace {

// Ends with a slash so that a file name can be appended directly.
QString Lib()
{
    return Systeme::DossierLib() + QLatin1Char('/');
}

// Writes the lines separated and ended by a newline. A failed QVERIFY leaves only this helper: the
// test is marked as failed, but its caller goes on.
void EcritTexte(const QString &chemin, const QStringList &lignes)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    // The stream is a temporary, so it flushes into the file at the end of this statement, while
    // the file is still open.
    QTextStream(&f) << lignes.join(QLatin1Char('\n')) << '\n';
}

// Gives an empty list when the file cannot be opened, so a missing descriptor shows up as a failed
// comparison. Blank lines are dropped, among them the empty part after the last newline:
// "Films\n00/00/0000\n" gives two entries.
QStringList LitLignes(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A base of the data folder: a copy of a base of the Lib folder and its descriptor.
void AjouteBase(const QString &souche, const QString &nom, const QString &modele = QStringLiteral("BDD_Principale.mdb"))
{
    const QString base = RepData + souche + QStringLiteral(".mdb");
    // QFile::copy() refuses to overwrite, so an earlier file of the same name has to go first.
    QFile::remove(base);
    QVERIFY(QFile::copy(Lib() + modele, base));
    // The copy takes over the permissions of its source. Without this a read-only file of the Lib
    // folder would give a base that cannot be written.
    QFile::setPermissions(base, QFile::permissions(base) | QFileDevice::WriteOwner);
    // The descriptor holds the name on its first line and the date of the last backup on its
    // second, here the value for a base without one.
    EcritTexte(RepData + souche + QStringLiteral(".dat"), {nom, QStringLiteral("00/00/0000")});
}

QListWidget *Liste(Config &c)
{
    return c.ctl<QListWidget>(u"ListDBCNRAv");
}

// Row of the base with this name, or -1 when the list does not have it. The tests use -1 to prove
// that a base is not listed.
int Ligne(Config &c, const QString &nom)
{
    QListWidget *l = Liste(c);
    for (int i = 0; i < l->count(); ++i) {
        // The space after the name keeps a longer name from matching: "Films " is not the start of
        // "Films2 ...".
        if (l->item(i)->data(Qt::UserRole).toString().startsWith(nom + QLatin1Char(' ')))
            return i;
    }
    return -1;
}

QString Texte(Config &c, const char *nom, int index = -1)
{
    return Forms::text(c.control(nom, index));
}

// A maintenance program of the test: writes "ok.sav" with the given text, or nothing.
void FauxProgrammeMaintenance(const QString &marqueur)
{
    // RepProgramme is the test's own folder from init(), so the script is found there in place of
    // an installed program.
    const QString chemin = RepProgramme + QStringLiteral("rarozo-cinaria");
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream s(&f);
    s << "#!/bin/sh\n";
    // The path is quoted because the user folder, "Cinaria Velta", contains a space. The marker is
    // the format of printf, so it should hold no percent sign. With an empty marker the script has
    // nothing but its first line and ends without writing a file.
    if (!marqueur.isEmpty())
        s << "printf '" << marqueur << "' > '" << RepSauvegardes << "ok.sav'\n";
    // Closing the file makes the stream flush its buffer, so the script is complete before it
    // becomes executable.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

void TestConfig::init()
{
    // The settings are cleared first, so that an empty LitReglage() later proves that the dialog
    // wrote nothing under that name.
    shelltest::EffaceReglages();
    // Set again for each test because valider() points it at a folder of its own.
    RepLib = Lib();
    RepUtilisateur = shelltest::DossierVide(QStringLiteral("Cinaria Velta"));
    RepPartage = shelltest::DossierVide(QStringLiteral("Partage"));
    RepData = RepUtilisateur + QStringLiteral("Data/");
    RepSauvegardes = RepUtilisateur + QStringLiteral("Sauvegardes/");
    RepImages = RepPartage + QStringLiteral("Images/");
    RepMusiques = RepPartage + QStringLiteral("Musiques/");
    RepDivX = RepPartage + QStringLiteral("DivX/");
    RepBandesAnnonces = RepPartage + QStringLiteral("Bandes Annonces/");
    RepProgramme = shelltest::DossierVide(QStringLiteral("Programme"));
    // The folders must exist before AjouteBase() copies a base into RepData.
    for (const QString &d : {RepData, RepSauvegardes, RepImages, RepMusiques, RepDivX, RepBandesAnnonces})
        QDir().mkpath(d);
    AjouteBase(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"));
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    NomBase = QStringLiteral("Principale");
    DateSauveBase = QStringLiteral("00/00/0000");
    BaseEnEcriture = true;
    LecteurCD = QStringLiteral("  ");
    LecteurCDDetecte = QStringLiteral("  ");
    // The tests that change the two backup numbers use others than these, 7 and 3 or 12 and 4, so
    // a value left untouched cannot pass for a new one.
    PeriodeSauvegardes = 5;
    SauvegardesAGarder = 10;
    CouleurLed = 1;
    // Red is in the low byte: 255 + 256 * 192 + 65536 * 192 = 12632319, the colour (255, 192,
    // 192).
    CouleurDegrade = 12632319;
    AffichetteMnu = QStringLiteral("0");
    AffichetteMnuRep.clear();
    AffichetteMnuSecondes = QStringLiteral("2");
    FondEcran.clear();
    FondEcranRep.clear();
    Utilisateur = QStringLiteral("Utilisateur");
    SauvePositionsFenetres = true;
    PremierAffichage = true;
    // All four start at false, so a true found after a click was set by the dialog.
    MajListeFilms = BaseChangee = RelireSelection = AffichettesModifiees = false;
    Config::AvisFondEcranDonne = true; // the notice has its own test
}

void TestConfig::cleanup()
{
    // Runs after a failed test as well. A base opened by OuvreBase() or by an activation is closed
    // before the next init() replaces its file.
    FermeBase();
}

void TestConfig::chargement()
{
    // These five switches, and LecteurBA below, are not assigned by init(), so the test gives each
    // the value it expects to see in the dialog.
    BruitageActif = false;
    MusiqueIntroActive = true;
    AstucesAuDemarrage = true;
    PleinEcran = false;
    AfficheUtilisateur = true;
    PeriodeSauvegardes = 7;
    SauvegardesAGarder = 3;
    Utilisateur = QStringLiteral("Camille");
    LecteurBA = QStringLiteral("1");
    EcritReglage(QStringLiteral("Message Jaquettes Personnalisées"), QStringLiteral("1"));
    // Neither 0 nor 1, to check that Check9 stays unticked for such a value.
    EcritReglage(QStringLiteral("Test Fenetre courante"), QStringLiteral("2"));
    AjouteBase(QStringLiteral("BDD_Films"), QStringLiteral("Films"));

    // Everything the dialog shows on opening is set above this line.
    Config c;
    cvtest::FormRunner runner(&c);
    QCOMPARE(c.caption(), QStringLiteral("Configuration de Cinaria Velta"));
    QCOMPARE(Texte(c, "Text3"), RepImages);
    QCOMPARE(c.control(u"Text3")->toolTip(), RepImages);
    QCOMPARE(Texte(c, "Text2"), RepSauvegardes);
    QCOMPARE(Texte(c, "Text7"), RepData);
    QCOMPARE(Texte(c, "Label19"), QStringLiteral("7"));
    QCOMPARE(Texte(c, "Label35"), QStringLiteral("3"));
    QCOMPARE(Texte(c, "Label14"), QStringLiteral("Principale"));
    QCOMPARE(Texte(c, "Label26"), QStringLiteral("BDD_Principale.mdb"));
    QCOMPARE(Texte(c, "Text1"), QStringLiteral("Camille"));
    // One entry for each letter from C to Z, which makes 24.
    QCOMPARE(c.ctl<QComboBox>(u"Combo2")->count(), 24);
    QCOMPARE(c.ctl<QComboBox>(u"Combo2")->itemText(0), QStringLiteral("C:"));
    // No CD-ROM drive is ever found here: both controls are greyed.
    QVERIFY(!c.control(u"Combo1")->isEnabled());
    QVERIFY(!c.control(u"Check2")->isEnabled());
    QVERIFY(!c.ctl<QCheckBox>(u"Check1")->isChecked());
    QVERIFY(c.ctl<QCheckBox>(u"Check4")->isChecked());
    QVERIFY(c.ctl<QCheckBox>(u"Check3")->isChecked());
    QVERIFY(c.ctl<QCheckBox>(u"Check5")->isChecked());
    QVERIFY(c.ctl<QCheckBox>(u"InfosJaqPerso")->isChecked());
    QVERIFY2(!c.ctl<QCheckBox>(u"Check9")->isChecked(), "a value other than 0 and 1 counts as 0");
    // The index chosen follows PleinEcran: false ticks index 1 here, while valider() picks index 0
    // and finds "1" saved for "Plein Ecran".
    QVERIFY(c.ctl<QRadioButton>(u"Option3", 1)->isChecked());
    QVERIFY(c.ctl<QRadioButton>(u"Option1", 0)->isChecked());
    // Without a wallpaper Option1 stands at index 0 and the button that picks the picture is
    // greyed.
    QVERIFY(!c.control(u"Command4", 0)->isEnabled());
    QVERIFY(c.ctl<QRadioButton>(u"Option2", 0)->isChecked());
    QCOMPARE(c.ModeAffichettes, QStringLiteral("0"));
    QCOMPARE(c.ctl<Forms::LcdDisplay>(u"LCD1")->text(1), QStringLiteral("00"));
    QVERIFY(!Texte(c, "Label1").isEmpty());
    // Unticked test box: the dialog's own bar ends in red.
    QCOMPARE(c.ctl<Forms::GradientBar>(u"ABar1")->endColour(), QColor(255, 0, 0));

    QCOMPARE(Liste(c)->count(), 2);
    // The list opens on the active base, whatever row it has, so the row is looked up by name.
    QCOMPARE(Liste(c)->currentRow(), Ligne(c, QStringLiteral("Principale")));
    QCOMPARE(Texte(c, "Label22"), QStringLiteral("Principale"));
    QCOMPARE(Texte(c, "Label29"), QStringLiteral("BDD_Principale.mdb"));
    QVERIFY2(!c.control(u"Command5")->isEnabled(), "the active base cannot be activated again");
    QVERIFY(!c.control(u"Command6")->isEnabled());
    // Moving the selection only refreshes the details and the buttons. Films is not the active
    // base, so it may be activated or deleted.
    Liste(c)->setCurrentRow(Ligne(c, QStringLiteral("Films")));
    QCOMPARE(Texte(c, "Label22"), QStringLiteral("Films"));
    QCOMPARE(Texte(c, "Label28"), QStringLiteral("00/00/0000"));
    QVERIFY(c.control(u"Command5")->isEnabled());
    QVERIFY(c.control(u"Command6")->isEnabled());
}

void TestConfig::affichetteUnique()
{
    // The name and its folder are kept in two globals. The dialog shows the first as the label's
    // text and the second as its tooltip.
    AffichetteMnu = QStringLiteral("affiche.jpg");
    AffichetteMnuRep = RepImages;
    Config c;
    cvtest::FormRunner runner(&c);
    QVERIFY(c.ctl<QRadioButton>(u"Option2", 2)->isChecked());
    QCOMPARE(Texte(c, "Label5"), QStringLiteral("affiche.jpg"));
    QCOMPARE(c.control(u"Label5")->toolTip(), RepImages);
    QVERIFY(!c.control(u"UpDown1")->isEnabled());

    // Leaving the single poster mode empties the label and gives back the interval control, which
    // has no use with one fixed poster.
    runner.click(QStringLiteral("Option2"), 0);
    QCOMPARE(Texte(c, "Label5"), QString());
    QVERIFY(c.control(u"UpDown1")->isEnabled());
    // A wrong text is put in the label on purpose. Returning to mode 2 must show "affiche.jpg"
    // again, which proves that the name comes from the saved value and not from the label.
    c.ctl<QLabel>(u"Label5")->setText(QStringLiteral("autre.jpg"));
    runner.click(QStringLiteral("Option2"), 2);
    QCOMPARE(Texte(c, "Label5"), QStringLiteral("affiche.jpg"));
    QCOMPARE(c.ModeAffichettes, QStringLiteral("2"));
}

void TestConfig::couleursLed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("allume");
    QTest::addColumn<QColor>("eteint");
    QTest::newRow("red") << 0 << QColor(255, 0, 0) << QColor(128, 0, 0);
    QTest::newRow("green") << 1 << QColor(0, 255, 0) << QColor(0, 128, 0);
    // Blue does not follow the other two rows, where the unlit shade is the lit one at half
    // strength.
    QTest::newRow("blue") << 2 << QColor(192, 192, 255) << QColor(0, 0, 192);
    // Lit and unlit segments are then the same colour.
    QTest::newRow("unknown code is black") << 7 << QColor(0, 0, 0) << QColor(0, 0, 0);
}

void TestConfig::couleursLed()
{
    QFETCH(int, code);
    QFETCH(QColor, allume);
    QFETCH(QColor, eteint);
    Config c;
    // No click is simulated here, so the dialog is loaded directly, without a runner, and the code
    // goes straight to LedColor().
    c.load();
    c.LedColor(static_cast<qint16>(code));
    QCOMPARE(c.ctl<Forms::LcdDisplay>(u"LCD1")->litColour(), allume);
    QCOMPARE(c.ctl<Forms::LcdDisplay>(u"LCD1")->unlitColour(), eteint);
}

void TestConfig::valider()
{
    // Given without its final slash: the dialog has to add it, both in RepImages and in the
    // settings.
    const QString images = RepPartage + QStringLiteral("Affiches");
    QDir().mkpath(images);
    // A small Lib folder of the test's own, with text files under the picture names. It must be in
    // place before the validation, which copies the pictures from RepLib into the new images
    // folder.
    RepLib = shelltest::DossierVide(QStringLiteral("Lib"));
    EcritTexte(RepLib + QStringLiteral("movet.bmp"), {QStringLiteral("sans affiche")});
    EcritTexte(RepLib + QStringLiteral("movet1.bmp"), {QStringLiteral("sans photo")});
    Config c;
    cvtest::FormRunner runner(&c);
    Forms::setText(c.control(u"Text3"), images);
    // A name made of spaces is not kept: "Utilisateur" is what gets saved.
    Forms::setText(c.control(u"Text1"), QStringLiteral("   "));
    c.ctl<QSpinBox>(u"UpDown2")->setValue(12);
    c.ctl<QSpinBox>(u"UpDown3")->setValue(4);
    // The colour buttons act on the global at once, before any validation: CouleurLed goes from 1
    // to 0 here.
    runner.click(QStringLiteral("SSRibbon2"));
    QCOMPARE(CouleurLed, qint16(0));
    runner.click(QStringLiteral("Option2"), 2);
    c.ctl<QCheckBox>(u"Check10")->click();
    runner.click(QStringLiteral("Option3"), 0);
    runner.click(QStringLiteral("Command1"));

    // Index 0 of ButtonEx1 validates the dialog and index 1 cancels it.
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!c.isLoaded());
    QCOMPARE(RepImages, images + QLatin1Char('/'));
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Images")), images + QLatin1Char('/'));
    QVERIFY2(QFile::exists(RepImages + QStringLiteral("movet.bmp")), "the no-poster pictures follow the folder");
    QVERIFY(RelireSelection);
    QCOMPARE(LitReglage(QStringLiteral("Utilisateur")), QStringLiteral("Utilisateur"));
    QCOMPARE(LitReglage(QStringLiteral("Sauvegardes Periode")), QStringLiteral("12"));
    QCOMPARE(PeriodeSauvegardes, qint16(12));
    QCOMPARE(LitReglage(QStringLiteral("Sauvegardes a garder")), QStringLiteral("4"));
    QCOMPARE(LitReglage(QStringLiteral("CouleurLed")), QStringLiteral("0"));
    QCOMPARE(LitReglage(QStringLiteral("Plein Ecran")), QStringLiteral("1"));
    QCOMPARE(LitReglage(QStringLiteral("Lecteur BA")), QStringLiteral("0"));
    QCOMPARE(LitReglage(QStringLiteral("CouleurDegrade")), QStringLiteral("12632319"));
    // An empty wallpaper name is stored as the word "rien", and so is its folder.
    QCOMPARE(LitReglage(QStringLiteral("Fond Ecran")), QStringLiteral("rien"));
    QCOMPARE(LitReglage(QStringLiteral("Fond Ecran Rep")), QStringLiteral("rien"));
    // LecteurCD holds two spaces, as no drive was found, and nothing readable is stored for it.
    QCOMPARE(LitReglage(QStringLiteral("Lecteur CD-Rom")), QString());
    QVERIFY2(LitReglage(QStringLiteral("AffichetteMnu")).isEmpty(), "single poster mode without a file");
    // The global started at "0", the value of another mode, so empty shows that the mode without a
    // file was taken over.
    QCOMPARE(AffichetteMnu, QString());
    QVERIFY(AffichettesModifiees);
    QCOMPARE(LitReglage(QStringLiteral("FontName")), PoliceNom);
    QVERIFY(!AstucesEnAttente);
    // The media folders, the changed one first, get their icon.
    const std::pair<QString, const char *> icones[] = {
        {RepImages, "Affiches"}, {RepMusiques, "Musiques"}, {RepDivX, "Divx"}, {RepBandesAnnonces, "BandesAnnonces"}};
    for (const auto &[dossier, icone] : icones) {
        QFile f(dossier + QString::fromLatin1(FichierIconeDossier));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(dossier));
        QVERIFY2(f.readAll().contains(QByteArray("dossiers/") + icone + ".png"), qPrintable(dossier));
    }
}

// « Valider » writes the window's values in one save of the settings file: a program killed
// meanwhile finds them all old or all new. Each save writes a new file beside the old one
// ("<file>.XXXXXX") and puts it in its place.
void TestConfig::validerEnUneEcriture()
{
    // This first write creates the settings file, so the validation below replaces an existing
    // one.
    EcritReglage(QStringLiteral("Utilisateur"), QStringLiteral("Avant"));
    const QFileInfo fichier(cv::RegKey::defaultFile());
    Config c;
    cvtest::FormRunner runner(&c);
    Forms::setText(c.control(u"Text1"), QStringLiteral("Après"));
    c.ctl<QSpinBox>(u"UpDown2")->setValue(12);
    c.ctl<QSpinBox>(u"UpDown3")->setValue(4);
    runner.click(QStringLiteral("SSRibbon2"));

    // Non-blocking, so that the read loop further down ends when the queue is empty instead of
    // waiting for another event.
    const int veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(veille >= 0);
    // QVERIFY returns from the function on failure; the guard closes the descriptor on those paths
    // too.
    const auto ferme = qScopeGuard([veille] { ::close(veille); });
    // The folder is watched, not the file, because each save creates a new file beside it. The
    // watch starts after the other clicks, so that a save made by one of them is not counted.
    // Moving the new file into place is a different event from IN_CREATE and does not count twice.
    QVERIFY(inotify_add_watch(veille, QFile::encodeName(fichier.absolutePath()).constData(), IN_CREATE) >= 0);
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!c.isLoaded());
    QCOMPARE(LitReglage(QStringLiteral("Utilisateur")), QStringLiteral("Après"));
    QCOMPARE(LitReglage(QStringLiteral("Sauvegardes Periode")), QStringLiteral("12"));

    int mises = 0;
    // The kernel fills the buffer with records that are read in place, hence the alignment.
    alignas(inotify_event) char tampon[64 * 1024];
    // One read can return several records of different lengths. The outer loop empties the queue,
    // the inner one walks through the records of a single read.
    for (ssize_t n; (n = ::read(veille, tampon, sizeof tampon)) > 0;)
        for (ssize_t i = 0; i < n;) {
            // The record is a fixed header followed by the file name.
            const auto *e = reinterpret_cast<const inotify_event *>(tampon + i);
            // Counts the temporary files only. For a settings file named "a.conf", "a.conf.Xy12ab"
            // counts, while "a.conf.lock" and files of other names do not.
            if ((e->mask & IN_CREATE) && e->len > 0
                && QFile::decodeName(e->name).startsWith(fichier.fileName() + QLatin1Char('.'))
                && !QFile::decodeName(e->name).endsWith(QLatin1String(".lock")))
                ++mises;
            // The length includes the zero bytes that pad the name, so header plus length lands
            // exactly on the next record.
            i += ssize_t(sizeof(inotify_event) + e->len);
        }
    // Two would mean that some values were written apart from the others, and zero that the save
    // did not go through a new file.
    QCOMPARE(mises, 1);
}

// A settings file that cannot be written: « Valider » says once that the values changed will
// be lost; a second « Valider » says nothing more.
void TestConfig::reglagesNonEcritsDitsUneFois()
{
    EcritReglage(QStringLiteral("Utilisateur"), QStringLiteral("Avant"));
    Script script;
    // One reply for two validations: only the first may ask anything.
    script.repond(vbOK);
    {
        // Writing is refused for as long as this object lives. The block ends it before the write
        // that follows.
        cvtest::EcritureRefusee refus(cv::RegKey::defaultFile());
        QVERIFY(refus.refusee());
        // Two different names, so that the second validation also has a changed value to lose.
        for (const QString &nom : {QStringLiteral("Un"), QStringLiteral("Deux")}) {
            // A new dialog for each round: the fact that the warning was given has to outlast the
            // Config that gave it.
            Config c;
            cvtest::FormRunner runner(&c);
            Forms::setText(c.control(u"Text1"), nom);
            runner.click(QStringLiteral("ButtonEx1"), 0);
            QVERIFY(!c.isLoaded());
        }
    }
    // What the file refused waits in Qt's cache of it: written now, it leaves no trace for the
    // next test, whose settings start from no file.
    EcritReglage(QStringLiteral("Essai"), QStringLiteral("1"));
    QCOMPARE(script.questions().size(), 1);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.icone, int(vbExclamation));
    QVERIFY2(q.texte.startsWith(QStringLiteral("Les réglages ne peuvent pas être enregistrés : le fichier '")
                                + QDir::toNativeSeparators(cv::RegKey::defaultFile()) + QLatin1Char('\'')),
             qPrintable(q.texte));
    QVERIFY(q.texte.contains(QStringLiteral("seront perdus")));
}

void TestConfig::racineNonPrise()
{
    const QString avant = RepImages;
    Config c;
    cvtest::FormRunner runner(&c);
    // The root folder is refused as a media folder. The dialog still validates, but keeps the
    // former folder and writes no setting for it.
    Forms::setText(c.control(u"Text3"), QStringLiteral("/"));
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(RepImages, avant);
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Images")), QString());
    QVERIFY2(RelireSelection, "the main window still reads its selection again");
}

void TestConfig::annuler()
{
    Config c;
    cvtest::FormRunner runner(&c);
    // Changes CouleurLed from 1 to 2 immediately. Cancelling does not bring the old value back, it
    // only leaves the settings file alone.
    runner.click(QStringLiteral("SSRibbon4"));
    {
        // In a block of its own, so that the scripted reply serves this one message and no longer
        // exists when the dialog is cancelled.
        Script script;
        script.repond(vbOK);
        runner.click(QStringLiteral("Command8"));
        QCOMPARE(script.questions().constFirst().texte, QStringLiteral("La police de l'écran principal a été réinitialisée."));
    }
    Forms::setText(c.control(u"Text4"), QStringLiteral("/tmp/ailleurs"));
    // Index 1 cancels: the folder typed just above must not reach the settings.
    runner.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!c.isLoaded());
    QCOMPARE(LitReglage(QStringLiteral("Repertoire Musiques")), QString());
    QCOMPARE(LitReglage(QStringLiteral("CouleurLed")), QString());
    QVERIFY2(CouleurLed == 2, "the LED colour stays for the run");
    QCOMPARE(PoliceNom, QStringLiteral("Times New Roman"));
}

void TestConfig::positionsReinitialisees()
{
    // Stores a window position first, so that the last check sees a key that really was removed
    // and not one that never existed.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleFenetrePos, QStringLiteral("frmTip_Top"), QStringLiteral("600"));
    Config c;
    cvtest::FormRunner runner(&c);
    QVERIFY(c.ctl<QCheckBox>(u"Check6")->isChecked());
    Script script;
    script.repond(vbYes);
    runner.click(QStringLiteral("Command2"));
    QCOMPARE(script.questions().constFirst().texte,
             QStringLiteral("Êtes-vous sûr de vouloir réinitialiser les positions des fenêtres ?"));
    QVERIFY(!c.ctl<QCheckBox>(u"Check6")->isChecked());
    // Ticked again by hand after the reset. The validation must still save "0": a reset asked for
    // in this dialog wins over the box.
    c.ctl<QCheckBox>(u"Check6")->setChecked(true);
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(LitReglage(QStringLiteral("Sauve Positions Fenetres")), QStringLiteral("0"));
    // The whole key has to be gone, not just the value written at the start.
    QVERIFY(!RegistreVideotheque::CleProduit.open(QStringLiteral("FenetrePos")).exists());
}

void TestConfig::lecteurCD()
{
    const QString base = RepData + FichierBase;
    {
        // The function under test works on an open database, without a dialog. The block closes
        // the database and its recordset before the test ends.
        auto db = Dao::Database::open(base);
        const QString ajout = QStringLiteral("INSERT INTO movie (titre, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, divx, pret, rep_ima) "
                                             "VALUES (?, '0', '0', '0', '0', '0', '0', '0', '0', '0', ?)");
        // Three paths: the old drive in lower case, in upper case, and another drive that must
        // stay untouched.
        db->execute(ajout, {QStringLiteral("ESSAI MINUSCULE"), QStringLiteral("e:\\ba\\un.avi")}, Dao::FailOnError);
        db->execute(ajout, {QStringLiteral("ESSAI MAJUSCULE"), QStringLiteral("E:\\ba\\deux.avi")}, Dao::FailOnError);
        db->execute(ajout, {QStringLiteral("ESSAI AUTRE"), QStringLiteral("C:\\ba\\trois.avi")}, Dao::FailOnError);
        // The old letter is matched whatever its case, and the new one is stored in upper case
        // although it is passed as "f:". Two rows change, and the count returned must say so.
        QCOMPARE(Config::MajLecteurBandesAnnonces(*db, QStringLiteral("E:"), QStringLiteral("f:")), 2L);
        // The asterisk is the wildcard of this SQL dialect. Sorted by title the rows come as
        // AUTRE, MAJUSCULE, MINUSCULE, hence the order of the paths expected below.
        auto rs = db->openRecordset(QStringLiteral("SELECT titre, rep_ima FROM movie WHERE titre LIKE 'ESSAI*' ORDER BY titre"),
                                    Dao::RecordsetType::Snapshot);
        QStringList chemins;
        for (; !rs->eof(); rs->moveNext())
            chemins << rs->field(QStringLiteral("rep_ima")).value().toString();
        QCOMPARE(chemins, (QStringList{QStringLiteral("C:\\ba\\trois.avi"), QStringLiteral("F:\\ba\\deux.avi"),
                                       QStringLiteral("F:\\ba\\un.avi")}));
    }
}

void TestConfig::creationBase()
{
    Config c;
    cvtest::FormRunner runner(&c);
    // The field takes the keys one by one: the hyphen is dropped and the letters become capitals,
    // giving "FILMSX", and the backspace then removes the X.
    runner.type(QStringLiteral("tNewDB"), QStringLiteral("fi-lmsx"));
    runner.key(QStringLiteral("tNewDB"), Qt::Key_Backspace);
    QCOMPARE(Texte(c, "tNewDB"), QStringLiteral("FILMS"));
    {
        Script script;
        script.repond(vbOK);
        runner.click(QStringLiteral("Command7"));
        // The field holds "FILMS", but the base is named "Films", with only the first letter as a
        // capital.
        QCOMPARE(script.questions().constFirst().texte, QStringLiteral("Création de la base de données 'Films' réussie !"));
    }
    QVERIFY(QFile::exists(RepData + QStringLiteral("BDD_Films.mdb")));
    QCOMPARE(LitLignes(RepData + QStringLiteral("BDD_Films.dat")), (QStringList{QStringLiteral("Films"), QStringLiteral("00/00/0000")}));
    QVERIFY(QFile::exists(RepData + QStringLiteral("BDD_Films.hst")));
    QVERIFY(Ligne(c, QStringLiteral("Films")) >= 0);
    // Creating a base adds it to the list without selecting or activating it.
    QCOMPARE(Texte(c, "Label22"), QStringLiteral("Principale"));
    QCOMPARE(NomBase, QStringLiteral("Principale"));

    Script script;
    script.repond(vbOK);
    // The name is still in the field after the success, so the same click now meets an existing
    // base.
    runner.click(QStringLiteral("Command7"));
    QCOMPARE(script.questions().constFirst().texte, QStringLiteral("Ce nom est déjà utilisé !"));
    QCOMPARE(script.questions().constFirst().icone, int(vbCritical));
}

void TestConfig::creationRefusee_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reste");
    // The message shows the name as the field holds it, in capitals, and a refused name is cleared
    // from the field.
    QTest::newRow("reserved name in any case")
        << "principale" << "'PRINCIPALE' est un nom réservé ! Merci de choisir un autre nom." << "";
    QTest::newRow("reference base") << "Brume" << "'BRUME' est un nom réservé ! Merci de choisir un autre nom." << "";
    // Films2 is already there when this row runs. A search by the start of the name would wrongly
    // report "Films" as taken. After a success the field keeps its text.
    QTest::newRow("a longer name does not block a shorter one") << "Films" << "Création de la base de données 'Films' réussie !"
                                                                << "FILMS";
}

void TestConfig::creationRefusee()
{
    QFETCH(QString, saisie);
    QFETCH(QString, message);
    QFETCH(QString, reste);
    AjouteBase(QStringLiteral("BDD_Films2"), QStringLiteral("Films2"));
    Config c;
    cvtest::FormRunner runner(&c);
    runner.type(QStringLiteral("tNewDB"), saisie);
    // The same single reply serves a refusal and a success, since each shows one message.
    Script script;
    script.repond(vbOK);
    runner.click(QStringLiteral("Command7"));
    QCOMPARE(script.questions().constFirst().texte, message);
    QCOMPARE(Texte(c, "tNewDB"), reste);
}

void TestConfig::baseSansDescripteurAdoptee()
{
    // A base file with no descriptor beside it, which the list therefore leaves out.
    QVERIFY(QFile::copy(Lib() + QStringLiteral("BDD_Tessel.mdb"), RepData + QStringLiteral("BDD_X.mdb")));
    QFile::setPermissions(RepData + QStringLiteral("BDD_X.mdb"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The size is the witness that the file was kept: creating a base under the same name must
    // adopt it and only make it known to the list.
    const qint64 taille = QFileInfo(RepData + QStringLiteral("BDD_X.mdb")).size();
    Config c;
    cvtest::FormRunner runner(&c);
    QCOMPARE(Ligne(c, QStringLiteral("X")), -1);
    runner.type(QStringLiteral("tNewDB"), QStringLiteral("x"));
    Script script;
    script.repond(vbOK);
    runner.click(QStringLiteral("Command7"));
    QVERIFY(Ligne(c, QStringLiteral("X")) >= 0);
    QCOMPARE(QFileInfo(RepData + QStringLiteral("BDD_X.mdb")).size(), taille);
}

void TestConfig::suppressionGardeLesSauvegardes()
{
    AjouteBase(QStringLiteral("BDD_Films"), QStringLiteral("Films"));
    // Companion files of the base in the data folder, all of which have to disappear with it.
    for (const char *f : {"BDD_Films.hst", "BDD_Films.bak", "BDD_Films_sauve_1.mdb", "BDD_Films_sauve_2.mdb"})
        EcritTexte(RepData + QLatin1String(f), {QStringLiteral("x")});
    // Three backups of Films and one of Films2. The last one starts alike but belongs to another
    // base, so the question must speak of 3 and not 4.
    for (const char *f : {"BDD_Films_1700000000.sav", "BDD_Films_1700000100.sav", "BDD_Films_1700000200.sav",
                          "BDD_Films2_1700000000.sav"})
        EcritTexte(RepSauvegardes + QLatin1String(f), {QStringLiteral("x")});
    Config c;
    cvtest::FormRunner runner(&c);
    Liste(c)->setCurrentRow(Ligne(c, QStringLiteral("Films")));
    Script script;
    // Yes to deleting the base, no to deleting its backups, then OK on the closing message.
    script.repond(vbYes).repond(vbNo).repond(vbOK);
    runner.click(QStringLiteral("Command6"));
    QCOMPARE(script.questions().size(), 3);
    QCOMPARE(script.questions()[0].texte, QStringLiteral("Êtes-vous sûr de vouloir supprimer la base 'Films'"));
    // The second button is the default, so pressing Enter by reflex does not delete the base.
    QCOMPARE(script.questions()[0].boutonParDefaut, 2);
    QCOMPARE(script.questions()[1].texte,
             QStringLiteral("3 sauvegardes ont été trouvées. Voulez-vous les supprimer aussi ?"));
    QCOMPARE(script.questions()[2].texte, QStringLiteral("Base de données 'Films' supprimée."));
    QCOMPARE(QDir(RepData).entryList({QStringLiteral("BDD_Films*")}, QDir::Files), QStringList());
    // The three backups kept plus the one of Films2.
    QCOMPARE(QDir(RepSauvegardes).entryList(QDir::Files).size(), 4);
    QCOMPARE(Ligne(c, QStringLiteral("Films")), -1);
}

void TestConfig::activationDoubleClic()
{
    AjouteBase(QStringLiteral("BDD_Tessel"), QStringLiteral("Tessel"), QStringLiteral("BDD_Tessel.mdb"));
    Config c;
    cvtest::FormRunner runner(&c);
    Liste(c)->setCurrentRow(Ligne(c, QStringLiteral("Tessel")));
    Script script;
    script.repond(vbYes);
    // The signal is emitted directly in place of a real double click. The row has to be current
    // already, as set above.
    Q_EMIT Liste(c)->itemDoubleClicked(Liste(c)->currentItem());
    QCOMPARE(script.questions().constFirst().texte, QStringLiteral("Êtes-vous sûr de vouloir activer la base 'Tessel'"));
    // An accepted activation closes the dialog by itself, without ButtonEx1, and writes the
    // settings at once.
    QVERIFY(!c.isLoaded());
    QCOMPARE(NomBase, QStringLiteral("Tessel"));
    QCOMPARE(FichierBase, QStringLiteral("BDD_Tessel.mdb"));
    QCOMPARE(LitReglage(QStringLiteral("Data BDD")), QStringLiteral("BDD_Tessel.mdb"));
    QCOMPARE(LitReglage(QStringLiteral("Data Name")), QStringLiteral("Tessel"));
    // The new base is not just recorded in the settings: it is opened along with its film
    // recordset.
    QVERIFY(BaseFilms && RsFilms);
    QVERIFY(BaseChangee);
    QVERIFY(MajListeFilms);
}

void TestConfig::dossierDesBases()
{
    const QString ailleurs = shelltest::DossierVide(QStringLiteral("Ailleurs"));
    Config c;
    cvtest::FormRunner runner(&c);
    // The path is typed without its final slash, and RepData must get it back. Setting the text
    // alone changes nothing visible to the test; the Return key commits it.
    c.ctl<QLineEdit>(u"Text7")->setText(ailleurs.chopped(1));
    runner.key(QStringLiteral("Text7"), Qt::Key_Return);
    QVERIFY(c.DossierBasesChange);
    QCOMPARE(RepData, ailleurs);
    // The chosen folder was empty, so the dialog has to put a main base and its descriptor there.
    QVERIFY(QFile::exists(ailleurs + QStringLiteral("BDD_Principale.mdb")));
    QCOMPARE(LitLignes(ailleurs + QStringLiteral("BDD_Principale.dat")),
             (QStringList{QStringLiteral("Principale"), QStringLiteral("00/00/0000")}));
    QCOMPARE(Liste(c)->count(), 1);
    QVERIFY2(c.control(u"Command5")->isEnabled(), "the base of another folder may be activated");

    runner.click(QStringLiteral("ButtonEx1"), 1);
    // Cancelling restores the former folder in the global, but the files created in the other one
    // stay.
    QCOMPARE(RepData, RepUtilisateur + QStringLiteral("Data/"));
    QVERIFY(QFile::exists(ailleurs + QStringLiteral("BDD_Principale.mdb")));
    QCOMPARE(LitReglage(QStringLiteral("Data Repertoire")), QString());
}

void TestConfig::sauvegardeSansDossier()
{
    QVERIFY(OuvreBase());
    // Removed after init() created it, and before the dialog opens.
    QDir(RepSauvegardes).removeRecursively();
    Config c;
    cvtest::FormRunner runner(&c);
    Script script;
    script.repond(vbOK);
    runner.click(QStringLiteral("chameleonButton5"), 0);
    // A single question: the missing folder is reported before any confirmation is asked, and the
    // open base is left open.
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().constFirst().texte, QStringLiteral("Dossier des sauvegardes non trouvé !\n") + RepSauvegardes);
    QVERIFY(BaseFilms && BaseFilms->isOpen());
}

void TestConfig::sauvegardeBaseOuverteAilleurs()
{
    QVERIFY(OuvreBase());
    // The current title is noted so that the end of the test can check that the recordset still
    // stands on the same film.
    TitreEnCours = RsFilms->field(QStringLiteral("titre")).value().toString();
    // Holds a lock in the data folder under the name of another base until the end of the test.
    // That is enough for the dialog to count a base as open.
    const auto autre = Dao::LockFile::acquire(RepData + QStringLiteral("BDD_Autre.mdb"), false);
    Config c;
    cvtest::FormRunner runner(&c);
    Script script;
    script.repond(vbOK);
    runner.click(QStringLiteral("chameleonButton5"), 0);
    QCOMPARE(script.questions().constFirst().texte,
             QStringLiteral("Au moins une base de données est actuellement ouverte.\nLa sauvegarde générale n'a pas été effectuée !"));
    QVERIFY(BaseFilms && BaseFilms->isOpen());
    QCOMPARE(RsFilms->field(QStringLiteral("titre")).value().toString(), TitreEnCours);
}

void TestConfig::sauvegardeMaintenant_data()
{
    QTest::addColumn<QString>("marqueur");
    QTest::addColumn<bool>("annoncee");
    // The marker decides the outcome: the program ends normally in both rows, but only the written
    // file counts as a successful backup.
    QTest::newRow("marker written") << "1" << true;
    QTest::newRow("ended without the marker") << "" << false;
}

void TestConfig::sauvegardeMaintenant()
{
    QFETCH(QString, marqueur);
    QFETCH(bool, annoncee);
    // The script must be in place before the click that starts it. The base is opened next, to
    // check that it is open again afterwards.
    FauxProgrammeMaintenance(marqueur);
    QVERIFY(OuvreBase());
    Config c;
    cvtest::FormRunner runner(&c);
    Script script;
    // The second reply answers the closing message, whichever of the two it is.
    script.repond(vbYes).repond(vbOK);
    // Notes the time around the click. The date is then looked for among the texts of that span
    // rather than compared with a single one, which could differ around midnight.
    cvtest::Horloge horloge;
    runner.click(QStringLiteral("chameleonButton5"), 0);
    horloge.arrete();
    QCOMPARE(script.questions().first().texte, QStringLiteral("La sauvegarde de toutes les bases va être effectuée. Êtes-vous sûr ?"));
    QCOMPARE(script.questions().size(), 2);
    const bool dite = script.questions().last().texte == QStringLiteral("Sauvegardes effectuées.");
    QCOMPARE(dite, annoncee);
    // Without the marker DateSauveBase keeps "00/00/0000", which is no day of the span, so the
    // test is false in that row as expected.
    QCOMPARE(horloge.valeurs(cvtest::JourTexte).contains(DateSauveBase), annoncee);
    QVERIFY(BaseFilms && BaseFilms->isOpen());
}

void TestConfig::avisFondEcranUneFois()
{
    // init() sets this to true to silence the notice in the other tests. It is a static member, so
    // it keeps its value from one dialog to the next.
    Config::AvisFondEcranDonne = false;
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        Config c;
        cvtest::FormRunner runner(&c);
        Script script;
        // The second opening has no reply queued, as no notice may appear.
        if (ouverture == 0)
            script.repond(vbOK);
        // Choosing a picture as wallpaper triggers the notice; going back to index 0 must not add
        // another.
        runner.click(QStringLiteral("Option1"), 1);
        runner.click(QStringLiteral("Option1"), 0);
        QCOMPARE(script.questions().size(), ouverture == 0 ? 1 : 0);
        if (ouverture == 0) {
            QCOMPARE(script.questions().constFirst().texte, QStringLiteral("Changement effectif au prochain démarrage"));
            QCOMPARE(script.questions().constFirst().titre, QStringLiteral(" Fond d'écran "));
        }
        runner.click(QStringLiteral("ButtonEx1"), 1);
    }
}

void TestConfig::choixImage()
{
    const QString dossier = RepPartage + QStringLiteral("Fonds/");
    QDir().mkpath(dossier);
    // Plain text is enough, since the test looks only at the name and the folder of the file.
    EcritTexte(dossier + QStringLiteral("ciel.jpg"), {QStringLiteral("image")});
    Config c;
    cvtest::FormRunner runner(&c);
    // Needed first: the picture button is greyed as long as index 0 is selected.
    runner.click(QStringLiteral("Option1"), 1);
    Script script;
    // The first search returns the file, the second is cancelled.
    script.repondTexte(dossier + QStringLiteral("ciel.jpg")).annule();
    runner.click(QStringLiteral("Command4"), 0);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.titre, QStringLiteral("Recherche du fichier Image"));
    QCOMPARE(q.defaut, RepImages);
    QCOMPARE(Texte(c, "Label7"), QStringLiteral("ciel.jpg"));
    QCOMPARE(c.control(u"Label7")->toolTip(), dossier);
    runner.click(QStringLiteral("Command4"), 0);
    // The search starts in the images folder while nothing is chosen, then in the folder of the
    // last choice. Cancelling it leaves the label as it was.
    QCOMPARE(script.questions().last().defaut, dossier);
    QCOMPARE(Texte(c, "Label7"), QStringLiteral("ciel.jpg"));
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(LitReglage(QStringLiteral("Fond Ecran")), QStringLiteral("ciel.jpg"));
    QCOMPARE(LitReglage(QStringLiteral("Fond Ecran Rep")), dossier);
    QVERIFY2(FondEcran.isEmpty(), "the wallpaper changes at the next start");
}

void TestConfig::couleurDegrade()
{
    Config c;
    cvtest::FormRunner runner(&c);
    auto *barre = c.ctl<Forms::GradientBar>(u"ABar1");
    Script script;
    script.repondCouleur(QColor(10, 20, 30));
    runner.click(QStringLiteral("SSRibbon1"));
    QCOMPARE(c.ctl<Forms::Ribbon>(u"SSRibbon1")->colour(), QColor(10, 20, 30));
    // The button springs back after use instead of staying pressed.
    QVERIFY(!c.ctl<Forms::Ribbon>(u"SSRibbon1")->value());
    // The chosen colour shows on the bar only while Check9 is ticked; unticked, the bar ends in
    // red.
    QCOMPARE(barre->endColour(), QColor(255, 0, 0));
    c.ctl<QCheckBox>(u"Check9")->click();
    QCOMPARE(barre->endColour(), QColor(10, 20, 30));
    // Restores the default colour, (255, 192, 192), and the bar follows at once because Check9 is
    // ticked.
    runner.click(QStringLiteral("Command1"));
    QCOMPARE(barre->endColour(), QColor(255, 192, 192));
    c.ctl<QCheckBox>(u"Check9")->click();
    QCOMPARE(barre->endColour(), QColor(255, 0, 0));
    runner.click(QStringLiteral("ButtonEx1"), 0);
    // The chosen (10, 20, 30) was replaced by the default, so the value saved is 255 + 49152 +
    // 12582912 = 12632319.
    QCOMPARE(LitReglage(QStringLiteral("CouleurDegrade")), QString::number(255 + 256 * 192 + 65536 * 192));
    QCOMPARE(LitReglage(QStringLiteral("Test Fenetre courante")), QStringLiteral("0"));
}

void TestConfig::validerActiveLaBaseDuNouveauDossier()
{
    const QString ailleurs = shelltest::DossierVide(QStringLiteral("Ailleurs"));
    Config c;
    cvtest::FormRunner runner(&c);
    Script script;
    // The replies follow the order of the questions: first the confirmation, then the folder
    // picker.
    script.repond(vbYes).repondTexte(ailleurs);
    runner.click(QStringLiteral("Command3"), 6);
    QCOMPARE(script.questions()[1].titre, QStringLiteral("Sélectionnez le répertoire des Bases de Données"));
    QVERIFY(c.DossierBasesChange);
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!c.isLoaded());
    // Unlike cancelling, validating keeps the new folder, saves it and opens the base found there.
    QCOMPARE(RepData, ailleurs);
    QCOMPARE(LitReglage(QStringLiteral("Data Repertoire")), ailleurs);
    QCOMPARE(LitReglage(QStringLiteral("Data BDD")), QStringLiteral("BDD_Principale.mdb"));
    QVERIFY(BaseFilms && BaseFilms->path().startsWith(ailleurs));
    QVERIFY(BaseChangee);
}

void TestConfig::boutonsSelonActivation()
{
    Config c;
    cvtest::FormRunner runner(&c);
    c.activateWindow();
    // Activation goes through the window system and takes effect later, so the state is awaited
    // and not read once.
    QTRY_VERIFY(c.isActiveWindow());
    QVERIFY(c.control(u"ButtonEx1", 0)->isEnabled());
    // Another window of the program in front greys them.
    Forms::Form dessus(Forms::FormSpec{"frmDessus", "Dessus", 1500, 900}, {});
    dessus.showModeless();
    QTRY_VERIFY(!c.control(u"ButtonEx1", 0)->isEnabled());
    QVERIFY(!c.control(u"ButtonEx1", 1)->isEnabled());
    // The other window has to go before the dialog is brought back to the front.
    dessus.unload();
    c.activateWindow();
    QTRY_VERIFY2(c.control(u"ButtonEx1", 0)->isEnabled(), "coming back to the dialog gives its buttons back");
    QVERIFY(c.control(u"ButtonEx1", 1)->isEnabled());
    // A message box over it is no other window: the buttons stay as they are.
    cvtest::FormRunner::whenModal([](QWidget *box) { qobject_cast<QDialog *>(box)->reject(); });
    // This call returns only once the box is closed, which is why the callback that rejects it is
    // registered beforehand.
    Dialogues::MsgBox(QStringLiteral("Avis"), Dialogues::vbInformation, {}, &c);
    QVERIFY(c.control(u"ButtonEx1", 0)->isEnabled());
    QVERIFY(c.control(u"ButtonEx1", 1)->isEnabled());
}

void TestConfig::capture()
{
    AjouteBase(QStringLiteral("BDD_Tessel"), QStringLiteral("Tessel"), QStringLiteral("BDD_Tessel.mdb"));
    AjouteBase(QStringLiteral("BDD_Films"), QStringLiteral("Films"));
    // A poster and a wallpaper are named so that the picture shows the dialog with these fields
    // filled.
    AffichetteMnu = QStringLiteral("affiche.jpg");
    FondEcran = QStringLiteral("fond.jpg");
    FondEcranRep = RepImages;
    Config c;
    cvtest::FormRunner runner(&c);
    // The picture is compared with nothing: the test fails only if it cannot be saved.
    QVERIFY(runner.saveScreenshot(QStringLiteral("/tmp/config.png")));
}

// Supplies the program's entry point. The moc file included after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
CV_TEST_MAIN(TestConfig)
#include "tst_config.moc"
