// The video-file windows on real base files: the record editor's display and save (stored
// quality kept, the quality boxes, a real file chosen with its folder, size and name tags,
// the presence check, the multi-title disc panel), the quick creation window run over several
// films with one gone from the base, and the options' folder rewrite.
#include "EditeurDivx.h"
#include "FenetreCreationRapide.h"
#include "OptionsDivx.h"
#include "CadreEditeur.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"

#include "SupportsTest.h"
#include "TestMain.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::supports;
using Dialogues::vbOK;
using Dialogues::vbYes;

namespace {

// Reads the text a control shows. An index of -1 stands for a control found by its name alone; 0
// or more picks one of several controls sharing the name.
QString texte(cvtest::FormRunner &r, const QString &nom, int index = -1)
{
    return Forms::text(r.find(nom, index));
}

// The quality boxes as "HD HDL 4K 4KL" ticks ("x" or "-") and the selected resolution option.
QString boites(cvtest::FormRunner &r)
{
    QString s;
    for (const char *n : {"DivXHDChk", "DivxHDLightChk", "Divx4KChk", "Divx4KLightChk"})
        s += r.find<QCheckBox>(QLatin1String(n))->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    // The space is added even when no option is selected, so an empty choice reads "---- " with a
    // trailing space, and expected values must keep it.
    s += QLatin1Char(' ');
    // The texts of the checked options are appended without a separator, so two options checked at
    // once would give a string that matches no expected value.
    for (int i = 0; i < 4; ++i)
        if (r.find<QRadioButton>(QStringLiteral("Option5"), i)->isChecked())
            s += r.find<QRadioButton>(QStringLiteral("Option5"), i)->text();
    return s;
}

// Shared by the editor tests except the colourised one: ALIEN has a stored file record, BRAZIL has
// none, and six SERIE films share one disc. Changing a value here shifts the expected strings of
// several tests.
void base(cvtest::BaseBuilder &b)
{
    b.film(QStringLiteral("ALIEN"), {{"divx", "1"}});
    // With hd 2 and hdLight 1 the editor opens on "xx-- 720". The 4K columns are not set here.
    b.divx(QStringLiteral("ALIEN"), {{"d_aq", "2"}, {"hd", "2"}, {"hdLight", "1"}, {"d_tfic", "1,37 Go"}, {"d_path", "D:\\Films\\"}});
    b.film(QStringLiteral("BRAZIL"));
    // Six is the limit that makes the disc full in editeurMultiTitres; with fewer films the
    // warning and the refusal tested there would not be reached.
    for (int i = 0; i < 6; ++i) {
        const QString t = QStringLiteral("SERIE %1").arg(i);
        b.film(t, {{"divx", "1"}}).divx(t, {{"d_titre_dvd", "Séries"}, {"d_tcd1", 3}});
    }
}

} // namespace

// Each test builds its own base and opens its window as a local object, so the window is destroyed
// before cleanup() closes the base under it. The slots ending in _data feed rows to the slot of
// the same name.
class TestFenetresDivx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test; the registry keys then stay available to the tests that
    // read settings back.
    void initTestCase() { RegistreVideotheque::OuvreCles(); }
    // QtTest calls this after each test function and each data row, even when a failed check
    // returned early, so the closing belongs here and not at the end of the tests.
    void cleanup() { cvtest::FermeSupports(); }

    void editeurQualiteGardee();
    void editeurBoites_data();
    void editeurBoites();
    void editeurFichierChoisi_data();
    void editeurFichierChoisi();
    void editeurMultiTitres();
    void editeurColorise_data();
    void editeurColorise();
    void creationRapide();
    void creationRapideDivx();
    void optionsDossier();
};

// A stored HD 720 Light record with the note 2 opens and saves as it was.
void TestFenetresDivx::editeurQualiteGardee()
{
    // The second argument names the film to work on; the window's constructor takes no title, and
    // the checks below find ALIEN's record in it.
    cvtest::OuvreSupports(base, QStringLiteral("ALIEN"));
    FenetreDivx f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(boites(r), QStringLiteral("xx-- 720"));
    QCOMPARE(r.find<QSlider>("Slider1")->value(), 2);
    QCOMPARE(texte(r, "lblAq1") + QLatin1Char(' ') + texte(r, "lblAq2"), QStringLiteral("2/5 Mauvaise"));
    QCOMPARE(texte(r, "Text3"), QStringLiteral("1,37 Go"));
    QVERIFY(!r.find("ChangePath")->isEnabled());
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmDivx_hd720"));
    // The reply is queued before the click because the message appears while the click is still
    // being handled.
    Dialogues::Script script;
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().last().texte, QStringLiteral("Enregistrement terminé avec succès."));
    // The four columns are joined in order: note 2, hd 2 (720), light 1, 4K 0. A save that
    // recomputed the note from the boxes would change the first digit.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT d_aq || hd || hdLight || en4K FROM divx WHERE d_titre = 'ALIEN'")),
             QStringLiteral("2210"));
    // A successful save closes the window; a refused one leaves it loaded, as editeurMultiTitres
    // checks.
    QVERIFY(!f.isLoaded());
}

void TestFenetresDivx::editeurBoites_data()
{
    // The clicks to make in order, as a control name or "name:index"; "Option5:1" is the second
    // resolution option.
    QTest::addColumn<QStringList>("clics");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("actives"); // the resolution options enabled
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("ecrit"); // hd, hdLight, en4K, en4kLight, d_aq

    // All rows start from ALIEN's "xx-- 720" with note 2. One click on 4K clears both HD ticks,
    // leaves 2160 as the only choice and moves the note to 5, so hd, hdLight, en4K, en4kLight and
    // d_aq are written as 0, 0, 1, 0, 5.
    QTest::newRow("4K over HD: 4K stays ticked") << QStringList{"Divx4KChk"} << "--x- 2160" << "2160" << "divx4k" << 5
                                                 << "00105";
    // Going back to HD selects 1080, not the 720 the record had, and hd is written as 3. The other
    // rows and the shared base give 1 for 480 and 2 for 720.
    QTest::newRow("HD again over 4K") << QStringList{"Divx4KChk", "DivXHDChk"} << "x--- 1080" << "4807201080"
                                      << "divxhd" << 5 << "30005";
    // A selected resolution is not enough to store HD: 1080 shows as chosen, but with no box
    // ticked hd is written as 0.
    QTest::newRow("4K off: neither ticked, the HD resolutions offered, 1080 chosen")
        << QStringList{"Divx4KChk", "Divx4KChk"} << "---- 1080" << "4807201080" << "divxhd" << 5 << "00005";
    QTest::newRow("4K off, then 720") << QStringList{"Divx4KChk", "Divx4KChk", "Option5:1"} << "---- 720"
                                      << "4807201080" << "divxhd" << 5 << "00005";
    // Turning HD off differs from turning 4K off: the resolution options are disabled and none
    // stays selected, hence the trailing space and the empty list.
    QTest::newRow("4K off, then HD off") << QStringList{"Divx4KChk", "Divx4KChk", "DivXHDChk", "DivXHDChk"} << "---- "
                                         << "" << "divx" << 5 << "00005";
    QTest::newRow("4K Light") << QStringList{"Divx4KChk", "Divx4KLightChk"} << "--xx 2160" << "2160" << "divx4klight"
                              << 5 << "00115";
    // Changing only the resolution keeps both HD ticks, yet still moves the note from 2 to 5 and
    // writes hd as 1.
    QTest::newRow("480 chosen") << QStringList{"Option5:0"} << "xx-- 480" << "4807201080" << "divxhdlight" << 5
                                << "11005";
}

void TestFenetresDivx::editeurBoites()
{
    // Only the columns needed as variables are fetched; QTEST reads the others by name.
    QFETCH(QStringList, clics);
    QFETCH(QString, image);
    cvtest::OuvreSupports(base, QStringLiteral("ALIEN"));
    FenetreDivx f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Splits "Option5:1" into the name "Option5" and index 1; an entry without a colon, such as
    // "Divx4KChk", is clicked with index -1.
    for (const QString &c : clics)
        r.click(c.section(QLatin1Char(':'), 0, 0), c.contains(QLatin1Char(':')) ? c.section(QLatin1Char(':'), 1).toInt() : -1);
    QTEST(boites(r), "apres");
    // Enabled options are joined without a separator: 480, 720 and 1080 give "4807201080", and an
    // empty string means none is enabled.
    QString actives;
    for (int i = 0; i < 4; ++i)
        if (r.find<QRadioButton>(QStringLiteral("Option5"), i)->isEnabled())
            actives += r.find<QRadioButton>(QStringLiteral("Option5"), i)->text();
    QTEST(actives, "actives");
    // Compared as images, so the check is on the picture's content and not on which object holds
    // it.
    QCOMPARE(r.find<Forms::PictureBox>("Image7")->picture().toImage(), Videotheque::editeurs::Icone(image).toImage());
    QTEST(r.find<QSlider>("Slider1")->value(), "note");
    Dialogues::Script script;
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    QTEST(cvtest::Valeur(QStringLiteral("SELECT hd || hdLight || en4K || en4kLight || d_aq FROM divx WHERE d_titre = 'ALIEN'")), "ecrit");
}

// A real file chosen for a film without a record: name, folder (the video-files folder as its
// token), size, tags, presence through the token, and the row saved.
void TestFenetresDivx::editeurFichierChoisi_data()
{
    QTest::addColumn<QString>("sousDossier"); // "" for the video-files folder itself
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("octets");
    QTest::addColumn<QString>("dossier");     // as shown, "<sub>" standing for the real folder
    QTest::addColumn<QString>("taille");
    QTest::addColumn<QString>("boites");
    QTest::addColumn<int>("langue");

    // 1024 bytes is exactly "1 Ko". The name carries 1080p, expected as HD at 1080, and MULTI,
    // expected as language option 1.
    QTest::newRow("in the video-files folder") << "" << "Brazil.1080p.MULTI.mkv" << 1024 << "[Répertoires des DivX]" << "1 Ko"
                                               << "x--- 1080" << 1;
    // 1000 / 1024 = 0.977, shown as "0,98 Ko" with a decimal comma. The tags are in mixed case:
    // 2160p and LIGHT must tick both 4K boxes, and vostfr must select language option 3.
    QTest::newRow("in a subfolder") << "Anciens" << "brazil.vostfr.2160p.LIGHT.AVI" << 1000 << "<sub>" << "0,98 Ko"
                                    << "--xx 2160" << 3;
}

void TestFenetresDivx::editeurFichierChoisi()
{
    QFETCH(QString, sousDossier);
    QFETCH(QString, nom);
    QFETCH(int, octets);
    QFETCH(QString, dossier);
    cvtest::OuvreSupports(base, QStringLiteral("BRAZIL"));
    // Set before the window opens, since the chosen file's folder is recognised by comparison with
    // it. The path is joined directly to the names below, so it must end with a slash.
    RepDivX = cvtest::DossierDonnees(QStringLiteral("Videos"));
    const QString rep = sousDossier.isEmpty() ? RepDivX : RepDivX + sousDossier + QLatin1Char('/');
    QVERIFY(QDir().mkpath(rep));
    {
        // The inner block closes the file before the editor reads its size; without it, some bytes
        // could still be in the write buffer.
        QFile fichier(rep + nom);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(octets, 'x'));
    }
    FenetreDivx f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // BRAZIL has no record, so these are the editor's starting values: no box, no resolution, note
    // 3 and the second Option1 choice.
    QCOMPARE(boites(r), QStringLiteral("---- "));
    QCOMPARE(r.find<QSlider>("Slider1")->value(), 3);
    QVERIFY(r.find<QRadioButton>("Option1", 1)->isChecked());
    // The path is handed over directly, so no file dialog has to be answered.
    f.PrendFichier(rep + nom);
    QCOMPARE(texte(r, "Text4"), nom);
    // A file directly in the video-files folder shows the token; one in a subfolder shows its full
    // path, trailing slash included.
    QCOMPARE(texte(r, "Text5"), dossier == QLatin1String("<sub>") ? rep : dossier);
    QTEST(texte(r, "Text3"), "taille");
    QTEST(boites(r), "boites");
    // After an HD tag "4K UHD" is unticked and cannot be ticked: a click leaves it off.
    auto *quatreK = r.find<QCheckBox>("Divx4KChk");
    QCOMPARE(quatreK->isEnabled(), !nom.contains(QLatin1String("1080")));
    if (!quatreK->isEnabled()) {
        // A real mouse event is sent here because Qt does not let a disabled widget react to one.
        QTest::mouseClick(quatreK, Qt::LeftButton);
        QTEST(boites(r), "boites");
    }
    for (int i = 0; i < 4; ++i)
        if (r.find<QRadioButton>(QStringLiteral("Option3"), i)->isChecked())
            QTEST(i, "langue");
    // The real folder is remembered here even in the row where the window displays the token.
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire DivX Tmp")), rep);

    // The check resolves the token; a missing file is told.
    Dialogues::Script script;
    // In the first row the window holds only the token, so finding the file proves that it was
    // turned back into the real folder.
    script.repond(vbOK);
    r.click("ButtonEx1", 2);
    QCOMPARE(script.questions().last().texte, QStringLiteral("Le fichier est disponible !"));
    QCOMPARE(r.find("ImgDivXChk")->property("presence").toInt(), 2);
    // Removing the file while the window stays open makes the second check fail with the same name
    // and folder on display.
    QFile::remove(rep + nom);
    script.repond(vbOK);
    r.click("ButtonEx1", 2);
    QCOMPARE(script.questions().last().texte, QStringLiteral("Le fichier est introuvable !"));
    // The row's tag goes into the capture's name, with spaces turned into underscores, so the two
    // rows do not overwrite each other.
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmDivx_fichier_") + QString(QTest::currentDataTag()).replace(' ', '_'));

    script.repond(vbOK);
    // The file is gone by now, and the save still succeeds: presence on disk is no condition for
    // saving.
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().last().texte, QStringLiteral("Enregistrement terminé avec succès."));
    // The folder is stored as displayed, so the first row keeps the token in d_path and not the
    // real path.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT d_ficname || '|' || d_path || '|' || d_tfic FROM divx WHERE d_titre = 'BRAZIL'")),
             nom + QLatin1Char('|') + (dossier == QLatin1String("<sub>") ? rep : dossier) + QLatin1Char('|') + texte(r, "Text3"));
    // Saving the first record also marks the film itself: divx and vu are both 1 in movie, though
    // the base created BRAZIL without them.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT divx || vu FROM movie WHERE titre = 'BRAZIL'")), QStringLiteral("11"));
}

// The disc "Séries" holds 6 films: picking it warns and the save is refused; a new disc is taken.
void TestFenetresDivx::editeurMultiTitres()
{
    cvtest::OuvreSupports(base, QStringLiteral("ALIEN"));
    FenetreDivx f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The disc list can be used only once the multi-title box, Check2, is ticked; ticking it in
    // turn disables the first Option1 choice.
    QVERIFY(!r.find("Combo1")->isEnabled());
    r.click("Check2");
    QVERIFY(r.find("Combo1")->isEnabled());
    QVERIFY(!r.find("Option1", 0)->isEnabled());
    auto *disques = r.find<QComboBox>("Combo1");
    // Six records name the same disc, and the list shows it once.
    QCOMPARE(disques->count(), 1);
    Dialogues::Script script;
    // Queued before the selection, because choosing the disc raises the warning by itself, without
    // a click on a button.
    script.repond(vbOK);
    disques->setCurrentIndex(0);
    QCOMPARE(script.questions().last().texte, QStringLiteral("DVD plein. 6 Films maximum !"));
    QCOMPARE(texte(r, "Label5"), QStringLiteral("6 films sur le DVD"));
    // The warning does not undo the choice: the full disc stays selected, and it is the save below
    // that refuses it.
    QVERIFY(!f.disqueAccepte());
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().last().texte,
             QStringLiteral("Vous ne pouvez pas utiliser ce dvd multi-titres, il est déjà plein !!! (6 films maximum)"));
    QVERIFY(f.isLoaded());

    // A name typed by hand that no record uses has no film count, so the label starts with a space
    // where "6" stood before.
    disques->setEditText(QStringLiteral("Classiques"));
    QCOMPARE(texte(r, "DVDlabel"), QStringLiteral("Classiques"));
    QCOMPARE(texte(r, "Label5"), QStringLiteral(" Film(s) sur le DVD"));
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmDivx_multititres"));
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().last().texte, QStringLiteral("Enregistrement terminé avec succès."));
    // d_tcd1 becomes 3, the value the shared base also gives to films on a multi-title disc.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT d_tcd1 || '|' || d_titre_dvd FROM divx WHERE d_titre = 'ALIEN'")),
             QStringLiteral("3|Classiques"));
}

// "Version colorisée" is offered for a black-and-white film only; what it shows is saved.
void TestFenetresDivx::editeurColorise_data()
{
    QTest::addColumn<bool>("noirEtBlanc");
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<bool>("coche");
    QTest::addColumn<QString>("ecrit");

    QTest::newRow("black and white, colourised") << true << "1" << true << true << "1";
    QTest::newRow("black and white, original") << true << "0" << true << false << "0";
    // The stored "1" is neither shown nor kept: the box is disabled and unticked, and saving
    // writes "0".
    QTest::newRow("colour film: never colourised") << false << "1" << false << false << "0";
}

void TestFenetresDivx::editeurColorise()
{
    QFETCH(bool, noirEtBlanc);
    QFETCH(QString, stocke);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("METROPOLIS"), {{"divx", "1"}, {"coulnb", noirEtBlanc}});
            b.divx(QStringLiteral("METROPOLIS"), {{"repaint", stocke}});
        },
        QStringLiteral("METROPOLIS"));
    FenetreDivx f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTEST(r.find("RepaintCHK")->isEnabled(), "actif");
    QTEST(r.find("RepaintIMG")->isEnabled(), "actif");
    QTEST(r.find<QCheckBox>("RepaintCHK")->isChecked(), "coche");
    Dialogues::Script script;
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    // No WHERE is needed, as METROPOLIS is the only film with a record in this base.
    QTEST(cvtest::Valeur(QStringLiteral("SELECT repaint FROM divx")), "ecrit");
}

// Three DVDs picked, one film gone from the base before the run: two rows, numbered without a
// gap, and the summary counts two.
void TestFenetresDivx::creationRapide()
{
    cvtest::OuvreSupports(
        [](cvtest::BaseBuilder &b) {
            for (const char *t : {"ALIEN", "BRAZIL", "CRASH", "DUNE"})
                b.film(QLatin1String(t));
            // ZARDOZ already has DVD number 56. That makes 57 the next free number and leaves four
            // of the five films without a DVD.
            b.film(QStringLiteral("ZARDOZ"), {{"dvd", "1"}});
            b.k7(QStringLiteral("ZARDOZ"), QStringLiteral("5"), 56);
        },
        QStringLiteral("ALIEN"));
    FenetreCreationRapide f;
    // No animation step while the choices are tested; it is raised to 2 before the run so that the
    // transfer lasts long enough to be observed.
    f.setPasAnimation(0);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(r.find<QRadioButton>("Option2", 0)->isChecked());
    QCOMPARE(texte(r, "frame2"), QStringLiteral("Liste des 5 films sans support Blu-Ray"));
    // No Blu-Ray yet: the first one starts a series of its own.
    QCOMPARE(texte(r, "Label2", 0), QStringLiteral("1"));
    // "--" stands in place of a number for a type that is not selected.
    QCOMPARE(texte(r, "Label2", 2), QStringLiteral("--"));
    // Creation stays disabled while no film is picked.
    QVERIFY(!r.find("ButtonEx1", 0)->isEnabled());

    r.click("Option2", 2);
    QCOMPARE(texte(r, "frame2"), QStringLiteral("Liste des 4 films sans support DVD"));
    auto *offerts = r.find<QListWidget>("DBList1");
    for (const char *t : {"ALIEN", "CRASH", "DUNE"})
        f.Ajoutitre(QLatin1String(t));
    Dialogues::Script script;
    script.repond(vbOK);
    // The trailing space does not make it a new title: it is recognised as a duplicate, while the
    // message quotes it as given.
    f.Ajoutitre(QStringLiteral("CRASH "));
    QCOMPARE(script.questions().last().texte, QStringLiteral(" ' CRASH '  est déjà dans la liste "));
    QCOMPARE(r.find<QListWidget>("List1")->count(), 3);
    // The first number follows the highest used one: 56 + 1 = 57, and three films end at 59.
    QCOMPARE(texte(r, "Label3"), QStringLiteral("Création de 3 DVD du n°57 au n°59"));
    QVERIFY(r.find("Check1", 2)->isEnabled());
    r.click("Check2", 2);
    QCOMPARE(texte(r, "Label3"), QStringLiteral("Création de 3 DVDCopie du n°57 au n°59"));
    QVERIFY(r.find("ButtonEx1", 0)->isEnabled());
    // Picking titles does not take them out of the offered list; it shrinks only after the run.
    QCOMPARE(offerts->count(), 4);
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmQuickSup_dvd"));

    // CRASH goes before the run. The transfer display is looked at halfway through the first film.
    BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre = 'CRASH'"), {}, Dao::FailOnError);
    f.setPasAnimation(2);
    bool vu = false;
    // The timer is armed before the click because the click returns only when the run is over. It
    // fires through the events processed during the transfer; if none were, vu would stay false
    // and the check after the click would fail.
    QTimer::singleShot(100, &f, [&] {
        vu = f.enCours() && Forms::isVisible(r.find("Picture1"));
        cvtest::GardeCapture(r.grab(), QStringLiteral("FrmQuickSup_transfert"));
        // A second run cannot start meanwhile.
        QVERIFY(!r.find("ButtonEx1", 0)->isEnabled());
        // Calls the creation directly, bypassing the disabled button. It must do nothing, and the
        // two rows and the single range checked below confirm it.
        f.CreeSupports();
    });
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    QVERIFY(vu);
    // The range ends at 58, not at the 59 announced before the run: numbers are given only to
    // films still in the base, and CRASH is listed apart.
    QCOMPARE(script.questions().last().texte,
             QStringLiteral("2 DVDCopie ont été créés avec succès.\nDu n°57 au n°58.\n\nFilm(s) absent(s) de la base, non traité(s) : CRASH"));
    QCOMPARE(script.questions().last().titre, QStringLiteral("Création des supports"));
    QCOMPARE(cvtest::LignesK7(), QStringList({"ALIEN 5 numdvd=57/1", "DUNE 5 numdvd=58/1", "ZARDOZ 5 numdvd=56/1"}));
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT face FROM k7 WHERE titre = 'DUNE'")), QStringLiteral("1"));
    // Back to the choice: the films served are offered no more, the next number follows.
    QVERIFY(!f.enCours());
    // Of the four films offered, ALIEN and DUNE are now served and CRASH is deleted, which leaves
    // BRAZIL.
    QCOMPARE(texte(r, "frame2"), QStringLiteral("Liste de 1 film sans support DVD"));
    QCOMPARE(r.find<QListWidget>("List1")->count(), 0);
    QCOMPARE(texte(r, "Label2", 2), QStringLiteral("59"));
    QVERIFY(!r.find<QCheckBox>("Check2", 2)->isChecked());
    r.click("ButtonEx1", 1);
    QVERIFY(!f.isLoaded());
    // The global flag reports the changes outside the window and still holds after it has closed.
    QVERIFY(SupportsModifies);
}

// Video files on one multi-title disc named by the user; "SD" takes no resolution.
void TestFenetresDivx::creationRapideDivx()
{
    cvtest::OuvreSupports(
        [](cvtest::BaseBuilder &b) {
            for (const char *t : {"ALIEN", "BRAZIL"})
                b.film(QLatin1String(t));
            // "Nuit 1" is already taken, so the name "Nuit" typed later has to become "Nuit 2".
            b.film(QStringLiteral("ZARDOZ"), {{"divx", "1"}}).divx(QStringLiteral("ZARDOZ"), {{"d_titre_dvd", "Nuit 1"}, {"d_tcd1", 3}});
        },
        QStringLiteral("ALIEN"));
    FenetreCreationRapide f;
    f.setPasAnimation(0);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    r.click("Option2", 4);
    QVERIFY(r.find<QRadioButton>("Option4", 4)->isChecked());
    QVERIFY(!r.find("Option3", 1)->isEnabled());
    QCOMPARE(texte(r, "Label2", 0), QStringLiteral("--"));
    // Leaving "SD" selects a resolution by itself: the second Option3 choice, which the label
    // gives as 1080p. Returning to "SD" must clear it again.
    r.click("Option4", 0);
    QVERIFY(r.find<QRadioButton>("Option3", 1)->isChecked());
    f.Ajoutitre(QStringLiteral("ALIEN"));
    QCOMPARE(texte(r, "Label3"), QStringLiteral("Création du DivX HD 1080p (Unique)"));
    r.click("Option4", 4);
    QVERIFY(!r.find<QRadioButton>("Option3", 1)->isChecked());
    f.Ajoutitre(QStringLiteral("BRAZIL"));
    r.click("Check1", 4);
    QCOMPARE(texte(r, "Label3"), QStringLiteral("Création du DivX (Multi-titres)"));
    Dialogues::Script script;
    // Replies are used in the order they are queued: first the disc name asked for, then the
    // closing message.
    script.repondTexte(QStringLiteral("Nuit"));
    script.repond(vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().first().titre, QStringLiteral("DVD multi-titres DivX"));
    QCOMPARE(script.questions().last().texte, QStringLiteral(" Le DVD multi-titres DivX 'Nuit 2' a été créé avec 2 films."));
    // Both films must share the disc name and the multi-title value 3, and hd is "0" because "SD"
    // was the last choice.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT COUNT(*) FROM divx WHERE d_titre_dvd = 'Nuit 2' AND d_tcd1 = 3 AND hd = '0'")),
             QStringLiteral("2"));
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = 'BRAZIL'")), QStringLiteral("DivX"));
}

// The options rewrite the folder the records begin with, and store the three values.
void TestFenetresDivx::optionsDossier()
{
    cvtest::OuvreSupports(
        [](cvtest::BaseBuilder &b) {
            int i = 0;
            // Two folders on E: in different letter case, one on D: and one token: only the first
            // two may be rewritten.
            for (const char *d : {"E:\\Films\\", "e:\\Séries\\", "D:\\Films\\", "[Répertoires des DivX]"}) {
                // Titles F1 to F4 follow the order of the list, so sorting by title later returns
                // the folders in that same order.
                const QString t = QStringLiteral("F%1").arg(++i);
                b.film(t, {{"divx", "1"}}).divx(t, {{"d_path", QString::fromUtf8(d)}});
            }
        },
        QStringLiteral("F1"));
    FenetreOptionsDivx f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(r.find<QRadioButton>("Option1", 0)->isChecked());
    QVERIFY(r.find<QCheckBox>("Check1")->isChecked());
    QCOMPARE(texte(r, "Option1", 1), QStringLiteral("Lecteur 'Cinaria Velta'"));
    QVERIFY(r.find<QComboBox>("Combo1")->count() > 0); // the mounted volumes
    // Combo2 takes the beginning to be replaced and Combo1 what replaces it.
    r.find<QComboBox>("Combo2")->setEditText(QStringLiteral("E:\\"));
    r.find<QComboBox>("Combo1")->setEditText(QStringLiteral("/media/films/"));
    r.click("Check3");
    // Check1 was ticked on opening, so this click unticks it; the stored videotheque value and
    // DivXDansVideotheque must both end up false.
    r.click("Check1");
    r.click("Option1", 1);
    cvtest::GardeCapture(r.grab(), QStringLiteral("DivxOpt"));
    Dialogues::Script script;
    script.repond(vbOK);
    QVERIFY(r.find<QCheckBox>("Check3")->isChecked());
    r.click("ButtonEx1", 0);
    // One message in all: the rewrite asks for no confirmation first.
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().last().texte, QStringLiteral("2 fiche(s) DivX mise(s) à jour."));
    QStringList dossiers;
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT d_path FROM divx ORDER BY d_titre"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        dossiers << rs->field(0).value().toString();
    // Only the beginning is replaced and the rest is kept as it was: "E:\Films\" becomes
    // "/media/films/" followed by "Films\", backslash included. "e:" matches "E:" despite its
    // case.
    QCOMPARE(dossiers, QStringList({"/media/films/Films\\", "/media/films/Séries\\", "D:\\Films\\", "[Répertoires des DivX]"}));
    // The settings are read again from storage, so this checks what was written and not what the
    // window holds.
    const ReglagesDivx g = LitReglagesDivx();
    QCOMPARE(g.dossier, QStringLiteral("/media/films/"));
    QCOMPARE(g.programme, 1);
    QVERIFY(!g.videotheque);
    // The running program's globals must follow the stored settings at once, and MajListeFilms is
    // raised as well.
    QVERIFY(!DivXDansVideotheque);
    QVERIFY(MajListeFilms);
    QVERIFY(!f.isLoaded());
}

// The .moc file is included after this because the Q_OBJECT class is declared in a .cpp, so its
// meta-object code has to be compiled along with it.
CV_TEST_MAIN(TestFenetresDivx)
#include "tst_fenetresdivx.moc"
