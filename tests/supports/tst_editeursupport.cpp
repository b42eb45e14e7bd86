// The support editor windows on real base files: what each kind shows for a stored row and for
// a new support, the films of a shared disc, the save from the window with the `k7` row and the
// film's flag checked after it, boxes that refuse what cannot be stored, the Blu-Ray 4K box,
// and the support chooser's choices after the film's flags.
#include "EditeurSupport.h"
#include "ChoiceGroup.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "Pictures.h"
#include "Widgets.h"

#include "Horloge.h"
#include "SupportsTest.h"
#include "TestMain.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::supports;

// Each test takes the same path: OuvreSupports fills a base and names the current film, then a
// FenetreSupport is built from the kind's id alone, so the base must be open before the
// constructor runs. A FormRunner finds and clicks the controls by name, with an index for those
// that come in arrays, and a Dialogues::Script holds the answers to message boxes. What was saved
// is read back from the base with SQL or LignesK7, not from the window.
class TestEditeurSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also when a QVERIFY has
    // returned early. The windows are locals of the test, so they are already destroyed when the
    // base is closed.
    void cleanup() { cvtest::FermeSupports(); }

    void affichage_data();
    void affichage();
    void enregistreDepuisLaFenetre_data();
    void enregistreDepuisLaFenetre();
    void quatreK();
    void clicsSurLesChoix_data();
    void clicsSurLesChoix();
    void codesAffiches_data();
    void codesAffiches();
    void coffret_data();
    void coffret();
    void images_data();
    void images();
    void choixSupport_data();
    void choixSupport();
    void autreSupport_data();
    void autreSupport();
    void dateAchat_data();
    void dateAchat();
    void uneLangueSurUnCdv();
    void ordresDesFilmsDuDisque_data();
    void ordresDesFilmsDuDisque();
};

namespace {

// The starting base of most tests. CRASH has a DVD and nothing else, so its DVD window opens on a
// stored row and its window of any other kind on a new support. No Blu-Ray is stored at all, which
// is why the first one saved gets number 1.
void base(cvtest::BaseBuilder &b)
{
    b.film(QStringLiteral("ALIEN"), {{QStringLiteral("coulnb"), true}});
    b.film(QStringLiteral("BRAZIL"));
    b.film(QStringLiteral("CRASH"));
    b.k7(QStringLiteral("ALIEN"), K7VO, 3, {{QStringLiteral("stereo"), "2"}, {QStringLiteral("type_k7"), "E180"}});
    // DVD 7 carries three films, and ALIEN is stored before BRAZIL although its place is 2 and
    // BRAZIL's is 1. A list that followed the order of insertion instead of `ordre` would
    // therefore fail the tests. The zone, the edition and the box count differ from what a bare
    // row holds, so that affichage can recognise them.
    b.k7(QStringLiteral("ALIEN"), Dvd, 7,
         {{QStringLiteral("ordre"), 2}, {QStringLiteral("langues"), "000117"}, {QStringLiteral("zone"), "1"},
          {QStringLiteral("coffret"), "2"}, {QStringLiteral("coffret_nb"), "3"}, {QStringLiteral("prix"), "12"}});
    b.k7(QStringLiteral("BRAZIL"), Dvd, 7, {{QStringLiteral("ordre"), 1}});
    b.k7(QStringLiteral("CRASH"), Dvd, 7, {{QStringLiteral("ordre"), 3}});
    // No `ordre` is given here; the expected lists show this row as "BRAZIL 6 numdvd=4/1", so it
    // counts as place 1.
    b.k7(QStringLiteral("BRAZIL"), DvdHD, 4);
}

QString texte(cvtest::FormRunner &r, const QString &nom)
{
    return Forms::text(r.find(nom));
}

// The caption of the item a picker shows chosen: its label alone is bold and its picture alone
// the lit mark; "" when none is, "<faute>" when the group shows anything else.
QString choisi(cvtest::FormRunner &r, const QString &cadre)
{
    auto *g = r.find<Forms::ChoiceGroup>(cadre);
    if (!g)
        return QStringLiteral("<absent>");
    // The marks are turned into QImage because the comparison has to be made on pixels: two
    // pictures are equal when their content is, wherever they were loaded from.
    const QImage allume = Forms::ChoiceGroup::mark(true).toImage(), eteint = Forms::ChoiceGroup::mark(false).toImage();
    QString vu;
    for (int i = 0; i < g->count(); ++i) {
        const bool gras = g->label(i)->font().bold();
        const QImage marque = g->picture(i)->picture().toImage();
        // Two rules are checked for each item: it is bold exactly when its index is the group's
        // code, and its mark is lit exactly when it is bold. The second is skipped for a disabled
        // item, whose picture may differ from both marks. With a code beyond the list, such as 12,
        // no index matches, so no label may be bold and `vu` stays empty.
        if (gras != (i == g->code()) || (g->isItemEnabled(i) && marque != (gras ? allume : eteint)))
            return QStringLiteral("<faute>");
        if (gras)
            vu = g->label(i)->text();
    }
    return vu;
}

} // namespace

// The first two rows open a stored support, whose number is shown and whose automatic box is
// unticked. The others open a kind the film does not have: empty number, automatic box ticked, no
// films listed, and the sound and languages a new support of that kind starts with.
void TestEditeurSupport::affichage_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("automatique");
    QTest::addColumn<QStringList>("films");
    QTest::addColumn<QString>("son");
    QTest::addColumn<QString>("langues"); // ticked items
    QTest::addColumn<bool>("separee");    // "Passage en numérotation séparée" shown

    QTest::newRow("DVD 7 à trois films") << "ALIEN" << Dvd << "7" << false
                                         << QStringList{"1 - BRAZIL", "2 - ALIEN", "3 - CRASH"} << "Dolby Digital 5.1"
                                         << "Français,Anglais,Autre" << false;
    // The window is asked for K7VF but the film's tape is stored as K7VO: one window serves both
    // versions, and it must find the VO row and tick VoCHK.
    QTest::newRow("K7 VO") << "ALIEN" << K7VF << "3" << false << QStringList{"1 - ALIEN"} << "Dolby" << "" << false;
    QTest::newRow("nouveau DVD HD") << "ALIEN" << DvdHD << "" << true << QStringList{} << "DTS HD" << "Français,Anglais"
                                    << true;
    QTest::newRow("nouveau Blu-Ray") << "CRASH" << BluRay << "" << true << QStringList{} << "DTS HD"
                                     << "Français,Anglais" << false;
    QTest::newRow("nouveau CDV") << "CRASH" << CdvVF << "" << true << QStringList{} << "Hifi-Stéréo" << "Français" << false;
}

// Compares the controls common to all kinds first, then those that belong to the tape or to the
// DVD, since a control looked up in the wrong window would not be there to read.
void TestEditeurSupport::affichage()
{
    QFETCH(QString, titre);
    QFETCH(QString, id);
    QFETCH(QString, numero);
    QFETCH(bool, automatique);
    QFETCH(QStringList, films);
    QFETCH(QString, son);
    QFETCH(QString, langues);
    QFETCH(bool, separee);

    cvtest::OuvreSupports(base, titre);
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(texte(r, "Text9"), numero);
    QCOMPARE(r.find<QCheckBox>("Check1")->isChecked(), automatique);
    // The number can be typed only when numbering is not automatic, so the read-only state must
    // follow the box.
    QCOMPARE(r.find<QLineEdit>("Text9")->isReadOnly(), automatique);
    auto *combo = r.find<QComboBox>("Combo1");
    QStringList vus;
    for (int i = 0; i < combo->count(); ++i)
        vus << combo->itemText(i);
    QCOMPARE(vus, films);
    // The button appears only for a DVD that holds several films; in this table only disc 7, with
    // its three, satisfies both conditions.
    QCOMPARE(Forms::isVisible(r.find("Command2")), films.size() > 1 && id == Dvd);
    QCOMPARE(choisi(r, "FrameSon"), son);
    QStringList cochees;
    auto *liste = r.find<QListWidget>("List1");
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            cochees << liste->item(i)->text();
    // The ticked captions are joined in the order of the list, so the expected text must name the
    // languages in that order too.
    QCOMPARE(cochees.join(QLatin1Char(',')), langues);
    QCOMPARE(Forms::isVisible(r.find("ButtonEx1", 2)), separee);
    if (id == K7VF) {
        QVERIFY(r.find<QCheckBox>("VoCHK")->isChecked());
        QCOMPARE(texte(r, "TextType"), QStringLiteral("E180"));
    }
    // The only DVD row of the table is ALIEN's, so these values are the ones base() stores: zone 1
    // gives index 1, edition 2 the box set, and a count of 3 leaves the spin box enabled with the
    // plural "DVDs" after it.
    if (id == Dvd) {
        QCOMPARE(r.find<QComboBox>("DvdZone")->currentIndex(), 1);
        QCOMPARE(choisi(r, "FrameCoffret"), QStringLiteral("DVD Coffret"));
        QCOMPARE(r.find("UpDown1")->property("value").toInt(), 3);
        QVERIFY(r.find("UpDown1")->isEnabled());
        QCOMPARE(texte(r, "Label2"), QStringLiteral("DVDs"));
        QVERIFY(r.find("RepaintCHK")->isEnabled()); // ALIEN is black and white
    }
    cvtest::GardeCapture(r.grab(), QStringLiteral("%1_%2").arg(f.className(), QString(QTest::currentDataTag()).replace(' ', '_')));
}

// The first two rows are saves that succeed, the last two are refusals. A refusal is marked by an
// empty `drapeau`, and its expected rows are `avant`, the base untouched.
void TestEditeurSupport::enregistreDepuisLaFenetre_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("numero"); // typed; empty keeps automatic numbering
    QTest::addColumn<QString>("achat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("k7");
    QTest::addColumn<QString>("drapeau");

    // Each line reads title, kind id, number column, then number/place: "ALIEN 5 numdvd=7/2" is
    // ALIEN's DVD, second on disc 7. The lines are sorted by title and then by kind, and an
    // expected list has to keep that order; "CRASH 7" can simply be appended because it comes
    // after "CRASH 5".
    const QStringList avant{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/2", "BRAZIL 5 numdvd=7/1", "BRAZIL 6 numdvd=4/1",
                            "CRASH 5 numdvd=7/3"};
    QTest::newRow("nouveau Blu-Ray numéroté") << "CRASH" << BluRay << "" << "Mars 2020"
                                              << "Enregistrement du Blu-ray n° 1 terminé avec succès.\nN° d'ordre sur le support : 1"
                                              << QStringList(avant + QStringList{"CRASH 7 numdvdbr=1/1"})
                                              << "dvdbr";
    // Moving a film also renumbers the disc it leaves: ALIEN goes from 7/2 to 9/1, BRAZIL stays at
    // 7/1, and CRASH closes the gap from 7/3 to 7/2.
    QTest::newRow("DVD déplacé sur un numéro libre")
        << "ALIEN" << Dvd << "9" << "01/02/2020" << "Enregistrement du DVD n° 9 terminé avec succès.\nN° d'ordre sur le support : 1"
        << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=9/1", "BRAZIL 5 numdvd=7/1", "BRAZIL 6 numdvd=4/1", "CRASH 5 numdvd=7/2"}
        << "dvd";
    // 40000 is a whole number but exceeds 32767, the largest the number box accepts, so the
    // message quotes what was typed and nothing is written.
    QTest::newRow("numéro hors des 16 bits") << "ALIEN" << Dvd << "40000" << "" << "Le numéro « 40000 » ne convient pas : tapez un nombre entier de 1 à 32767."
                                             << avant << "";
    // The text has the right shape, dd/mm/yyyy, but February has no 30th; the date must be checked
    // as a calendar date and not only by its pattern.
    QTest::newRow("date impossible") << "CRASH" << BluRay << "" << "30/02/2020"
                                     << "La date d'achat « 30/02/2020 » n'est pas une date : tapez-la jj/mm/aaaa, ou le mois et l'année (Décembre 2026)."
                                     << avant << "";
}

void TestEditeurSupport::enregistreDepuisLaFenetre()
{
    QFETCH(QString, titre);
    QFETCH(QString, id);
    QFETCH(QString, numero);
    QFETCH(QString, achat);
    QFETCH(QString, message);
    QFETCH(QStringList, k7);
    QFETCH(QString, drapeau);

    cvtest::OuvreSupports(base, titre);
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // An empty `numero` leaves the numbering as the window set it. Otherwise the automatic box is
    // cleared first, since the number field is read-only while it is ticked.
    if (!numero.isEmpty()) {
        r.find<QCheckBox>("Check1")->setChecked(false);
        r.find<QLineEdit>("Text9")->setText(numero);
    }
    r.find<QLineEdit>("Text1")->setText(achat);
    Dialogues::Script script;
    // One answer is scripted because success and refusal each show a single message; the size
    // check below fails if a second box appears.
    script.repond(Dialogues::vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, message);
    QCOMPARE(cvtest::LignesK7(), k7);
    // A successful save closes the window, while a refused one leaves it open with what was typed.
    QCOMPARE(f.isLoaded(), drapeau.isEmpty());
    // The flag's column name goes into the SQL text, because a placeholder can stand for a value
    // but not for a column; the title is bound. The flag checked is the one of the kind saved,
    // "dvdbr" for the Blu-Ray and "dvd" for the DVD.
    if (!drapeau.isEmpty())
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT %1 FROM movie WHERE titre = ?").arg(drapeau), {titre}),
                 QStringLiteral("1"));
}

// Ticking 4K alone must choose the matching resolution and sound. The disc is then made 3D as well
// and saved, and a second window is opened on the same base to check that reading the row back
// gives the same state.
void TestEditeurSupport::quatreK()
{
    cvtest::OuvreSupports(base, QStringLiteral("CRASH"));
    FenetreSupport f(BluRay);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    r.click("Check4K");
    QCOMPARE(choisi(r, "FrameFace"), QStringLiteral("2160p"));
    QCOMPARE(choisi(r, "FrameSon"), QStringLiteral("Dolby Atmos"));
    r.click("Check3D");
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click("ButtonEx1", 0);
    // The film's own record gets a text that names the support last saved, with both options in
    // it, 4K before 3D.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = 'CRASH'")),
             QStringLiteral("Blu-Ray 4K 3D"));
    // The four columns are glued into one text: en4K 1, en3D 1, face 6 (2160p) and stereo 7 (Dolby
    // Atmos) give "1167". Filtering on the kind alone is enough, as base() stores no Blu-Ray.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT en4K & en3D & face & stereo FROM k7 WHERE id = '7'")),
             QStringLiteral("1167"));

    // Showing the stored 4K row keeps its resolution and sound.
    FenetreSupport g(BluRay);
    cvtest::FormRunner s(&g);
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(s.find<QCheckBox>("Check4K")->isChecked());
    QCOMPARE(choisi(s, "FrameFace"), QStringLiteral("2160p"));
    cvtest::GardeCapture(s.grab(), QStringLiteral("FrmDVDHD_bluray_4K"));
}

// A click on an item's picture or on its label chooses it, a second click keeps it, a Blu-Ray
// item takes no click in a DVD HD; the save stores the index chosen.
void TestEditeurSupport::clicsSurLesChoix_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("cadre");
    QTest::addColumn<QString>("cible"); // the picture or the label clicked
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("code");

    QTest::newRow("DVD: label Pal") << Dvd << "FrameSysteme" << "Label28" << 1 << "Pal" << "system" << "1";
    QTest::newRow("DVD: label Secam") << Dvd << "FrameSysteme" << "Label28" << 0 << "Secam" << "system" << "0";
    QTest::newRow("DVD: picture 2:35") << Dvd << "FrameFormat" << "Image21" << 4 << "2:35" << "formats" << "4";
    QTest::newRow("DVD: label Collector") << Dvd << "FrameCoffret" << "Label40" << 3 << "DVD Collector" << "coffret" << "3";
    QTest::newRow("DVD: picture Source TNT") << Dvd << "FrameFace" << "Image24" << 4 << "Source TNT" << "face" << "4";
    QTest::newRow("Blu-Ray: label DTS:X") << BluRay << "FrameSon" << "Label12" << 8 << "DTS:X" << "stereo" << "8";
    QTest::newRow("Blu-Ray: picture Combo") << BluRay << "FrameCoffret" << "Image23" << 4 << "Blu-Ray Combo" << "coffret" << "4";
    QTest::newRow("DVD HD: Dolby Atmos refused") << DvdHD << "FrameSon" << "Image22" << 7 << "DTS HD" << "stereo" << "1";
    QTest::newRow("DVD HD: 2160i refused") << DvdHD << "FrameFace" << "Label41" << 7 << "1080p" << "face" << "0";
    QTest::newRow("DVD HD: label 720i") << DvdHD << "FrameFace" << "Label41" << 4 << "720i" << "face" << "4";
    QTest::newRow("K7: label TV") << K7VF << "FrameSource" << "LabelSource" << 2 << "TV" << "source" << "2";
    // The column name need not resemble the frame's: the speed of a tape is stored in `ld`.
    QTest::newRow("K7: picture Longue durée") << K7VF << "FrameVitesse" << "ImageVitesse" << 1 << "Longue durée" << "ld" << "1";
    QTest::newRow("K7: label Betamax") << K7VF << "FrameFormat" << "Label30" << 5 << "Betamax" << "formats" << "5";
    QTest::newRow("CDV: picture Mono") << CdvVF << "FrameSon" << "Image22" << 4 << "Mono" << "stereo" << "4";
}

void TestEditeurSupport::clicsSurLesChoix()
{
    QFETCH(QString, id);
    QFETCH(QString, cadre);
    QFETCH(QString, cible);
    QFETCH(int, index);
    QFETCH(QString, choix);
    QFETCH(QString, colonne);
    QFETCH(QString, code);

    cvtest::OuvreSupports(base, QStringLiteral("CRASH"));
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    r.click(cible, index);
    QCOMPARE(choisi(r, cadre), choix);
    // The items behave as radio buttons and not as boxes: the second click must not clear the
    // choice. For a refused item it checks that the refusal holds again.
    r.click(cible, index);
    QCOMPARE(choisi(r, cadre), choix);
    Dialogues::Script script;
    // Up to three questions are answered with their default button, because the number of
    // questions depends on the kind and on the numbers in use. The count is not checked here; what
    // matters is that the save goes through and closes the window.
    script.parDefaut().parDefaut().parDefaut();
    r.click("ButtonEx1", 0);
    QVERIFY(!f.isLoaded());
    // CRASH has no row of kinds 1 to 4 in base(), so for a disc window only the bound id can
    // match. For a tape or a video CD the list finds the row whichever of those ids the save gave
    // it. CRASH's DVD, kind 5, is matched only when the DVD window itself is tested.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT %1 FROM k7 WHERE titre = 'CRASH' AND id IN ('1', '2', '3', '4', ?)").arg(colonne),
                            {id}),
             code);
}

// A stored row shows each code chosen in its group; a code that names no item shows none chosen
// and is saved back as it was.
void TestEditeurSupport::codesAffiches_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("colonnes"); // "column=code"
    QTest::addColumn<QStringList>("choix");    // son, format, système, coffret, type or résolution

    QTest::newRow("Blu-Ray, last items") << BluRay
                                         << QStringList{"stereo=8", "formats=6", "system=1", "coffret=4", "face=7"}
                                         << QStringList{"DTS:X", "1:33 4/3", "Ntsc", "Blu-Ray Combo", "2160i"};
    QTest::newRow("DVD, first items") << Dvd << QStringList{"stereo=0", "formats=0", "system=0", "coffret=0", "face=0"}
                                      << QStringList{"DTS", "1:33 (4/3)", "Secam", "DVD Simple", "Original"};
    QTest::newRow("DVD, codes beyond the lists") << Dvd << QStringList{"stereo=12", "formats=9", "system=3", "coffret=1", "face=9"}
                                                 << QStringList{"", "", "", "DVD Double", ""};
}

// The window is opened on a row made of the given codes and saved without a change, so any code
// that the display replaced by a default would show up in the final comparison.
void TestEditeurSupport::codesAffiches()
{
    QFETCH(QString, id);
    QFETCH(QStringList, colonnes);
    QFETCH(QStringList, choix);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("DUNE"));
            cvtest::Champs champs;
            // Each entry is cut at the "=": "stereo=8" gives the column "stereo" and the value
            // "8".
            for (const QString &c : colonnes)
                champs.emplace_back(c.section(QLatin1Char('='), 0, 0), cv::Value(c.section(QLatin1Char('='), 1)));
            b.k7(QStringLiteral("DUNE"), id, 5, champs);
        },
        QStringLiteral("DUNE"));
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList vus;
    // The frames are visited in the order of the `choix` column; a new frame has to be added at
    // the same position in both.
    for (const char *cadre : {"FrameSon", "FrameFormat", "FrameSysteme", "FrameCoffret", "FrameFace"})
        vus << choisi(r, QLatin1String(cadre));
    QCOMPARE(vus, choix);
    cvtest::GardeCapture(r.grab(), QStringLiteral("choix_%1").arg(QString(QTest::currentDataTag()).replace(' ', '_')));
    Dialogues::Script script;
    script.parDefaut().parDefaut().parDefaut();
    r.click("ButtonEx1", 0);
    QVERIFY(!f.isLoaded());
    // The entries are rebuilt as "column=code" from the base, so that they can be compared
    // directly with the table, and a failure names the column.
    QStringList stockes;
    for (const QString &c : colonnes)
        stockes << c.section(QLatin1Char('='), 0, 0) + QLatin1Char('=')
                       + cvtest::Valeur(QStringLiteral("SELECT %1 FROM k7 WHERE titre = 'DUNE'").arg(c.section(QLatin1Char('='), 0, 0)));
    QCOMPARE(stockes, colonnes);
}

// The box count serves the box set alone: choosing it enables the count and gives it the focus,
// any other edition puts it back to 1 and disables it; the word after it is "DVDs" for a DVD box
// of more than one disc, the kind's word for a Blu-Ray whatever the count.
void TestEditeurSupport::coffret_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("mot");

    QTest::newRow("DVD") << Dvd << "DVDs";
    QTest::newRow("Blu-Ray") << BluRay << "Blu-Ray";
}

// Goes to the box set, to another edition and back again before saving, so that the count is
// checked each time the choice changes and not just when the window opens.
void TestEditeurSupport::coffret()
{
    QFETCH(QString, id);
    QFETCH(QString, mot);
    cvtest::OuvreSupports(base, QStringLiteral("CRASH"));
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *nb = r.find<QSpinBox>("UpDown1");
    QVERIFY(!nb->isEnabled());
    r.click("Label40", 2);
    QVERIFY(nb->isEnabled());
    // Focus may arrive only after events have been processed, so the check is retried for a while
    // instead of being made once.
    QTRY_VERIFY(nb->hasFocus());
    nb->setValue(3);
    QCOMPARE(texte(r, "Label2"), mot);
    // Item 1 is an edition that is not the box set: the 3 set above must be dropped, and with a
    // count of 1 the word goes back to the singular "DVD".
    r.click("Image23", 1);
    QCOMPARE(nb->value(), 1);
    QVERIFY(!nb->isEnabled());
    QCOMPARE(texte(r, "Label2"), id == Dvd ? QStringLiteral("DVD") : mot);
    // The box set is chosen before the count is set, because choosing another edition had put it
    // back to 1 and disabled it. Edition 2 with 4 discs is then stored as "2/4".
    r.click("Label40", 2);
    nb->setValue(4);
    Dialogues::Script script;
    script.parDefaut().parDefaut().parDefaut();
    r.click("ButtonEx1", 0);
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT coffret & '/' & coffret_nb FROM k7 WHERE titre = 'CRASH' AND id = ?"), {id}),
             QStringLiteral("2/4"));
}

// The disc picture follows the kind, the version, the source of a DVD and the Blu-Ray's boxes;
// the small picture beside the list of films is the kind's entry of the picture store.
void TestEditeurSupport::images_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("clics"); // boxes clicked, or "Image24=<index>" (a source)
    QTest::addColumn<QString>("icone");
    QTest::addColumn<int>("image");

    QTest::newRow("DVD original") << "ALIEN" << Dvd << QStringList{} << "dvd" << 0;
    QTest::newRow("DVD copie") << "ALIEN" << Dvd << QStringList{"Image24=1"} << "dvdcopie" << 0;
    // Checks that the picture also follows a return to the first source, and not just a departure
    // from it.
    QTest::newRow("DVD de nouveau original") << "ALIEN" << Dvd << QStringList{"Image24=3", "Image24=0"} << "dvd" << 0;
    QTest::newRow("K7 VO enregistrée") << "ALIEN" << K7VF << QStringList{} << "k7_vo" << 4;
    // ALIEN's tape opens as VO with the box already ticked, so this click unticks it.
    QTest::newRow("K7 passée en VF") << "ALIEN" << K7VF << QStringList{"VoCHK"} << "video_tape" << 4;
    QTest::newRow("DVD HD") << "BRAZIL" << DvdHD << QStringList{} << "dvdhd" << 1;
    QTest::newRow("Blu-Ray") << "CRASH" << BluRay << QStringList{} << "dvdbr" << 2;
    QTest::newRow("Blu-Ray 3D") << "CRASH" << BluRay << QStringList{"Check3D"} << "dvdbr3D" << 3;
    QTest::newRow("Blu-Ray 4K") << "CRASH" << BluRay << QStringList{"Check4K"} << "dvdbr4K" << 9;
    QTest::newRow("Blu-Ray 4K 3D") << "CRASH" << BluRay << QStringList{"Check3D", "Check4K"} << "dvdbr4K3D" << 10;
    // Two clicks tick and then untick the box, which must bring back the plain Blu-Ray picture.
    QTest::newRow("Blu-Ray 3D retiré") << "CRASH" << BluRay << QStringList{"Check3D", "Check3D"} << "dvdbr" << 2;
    QTest::newRow("CDV") << "CRASH" << CdvVF << QStringList{} << "cdv" << 5;
    QTest::newRow("CDV VO") << "CRASH" << CdvVF << QStringList{"VoCHK"} << "cdvvo" << 5;
}

void TestEditeurSupport::images()
{
    QFETCH(QString, titre);
    QFETCH(QString, id);
    QFETCH(QStringList, clics);
    QFETCH(QString, icone);
    QFETCH(int, image);

    cvtest::OuvreSupports(base, titre);
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The clicks are played in order. "Image24=" is eight characters long, so mid(8) leaves the
    // index: "Image24=3" clicks the fourth source. Any other entry is the name of a box.
    for (const QString &c : clics) {
        if (c.startsWith(QLatin1String("Image24=")))
            r.click(QStringLiteral("Image24"), c.mid(8).toInt());
        else
            r.click(c);
    }
    QCOMPARE(f.IconeSupport(), icone);
    QCOMPARE(f.ImageSupport(), image);
    const QImage disque = r.find<Forms::PictureBox>("Image1")->picture().toImage();
    // Two null images compare equal, so without this check a picture missing both from the window
    // and from the store would pass the next line.
    QVERIFY(!disque.isNull());
    QCOMPARE(disque, Forms::Icons().icon(icone).toImage());
    QCOMPARE(r.find<Forms::PictureBox>("Image2")->picture().toImage(),
             Forms::Pays().picture(QStringLiteral("Image3"), image).toImage());
    // What was typed stays through a double click on the pictures (the slideshow, when its
    // pictures are installed, opens over the window).
    Forms::setText(r.find("Text3"), QStringLiteral("9,90"));
    QTest::mouseDClick(r.find("Image1"), Qt::LeftButton);
    QCOMPARE(texte(r, "Text3"), QStringLiteral("9,90"));
    QCOMPARE(f.IconeSupport(), icone);
}

// The seven values are the enabled states of the chooser's buttons, in index order. For ALIEN,
// buttons 2 and 3 are greyed and the others stay available; CRASH has no flag and every button is
// enabled.
void TestEditeurSupport::choixSupport_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QList<bool>>("actifs");

    QTest::newRow("ALIEN: K7 et DVD") << "ALIEN" << QList<bool>{true, true, false, false, true, true, true};
    QTest::newRow("CRASH: rien") << "CRASH" << QList<bool>{true, true, true, true, true, true, true};
}

void TestEditeurSupport::choixSupport()
{
    QFETCH(QString, titre);
    QFETCH(QList<bool>, actifs);
    // The flags are written on the film and no `k7` row is created, so the chooser's answer can
    // come only from the film's record.
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("ALIEN"), {{QStringLiteral("k7"), "2"}, {QStringLiteral("dvd"), "1"}});
            b.film(QStringLiteral("CRASH"));
        },
        titre);
    FenetreChoixSupport f;
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(r.find("chameleonButton5", i)->isEnabled(), actifs[i]);
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmChoixSup_") + titre);
}

// The panel "Ajout sur un autre DVD": the discs listed by number or by title, the type-ahead,
// the place chosen on the disc, and the save that moves the film there.
void TestEditeurSupport::autreSupport_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("parTitre");
    QTest::addColumn<QString>("frappe");   // typed in the list
    QTest::addColumn<QString>("choisie");  // the line selected then
    QTest::addColumn<int>("propose");      // the place proposed
    QTest::addColumn<int>("place");        // the place chosen
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("k7");

    const QStringList avant{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/2", "BRAZIL 5 numdvd=7/1", "BRAZIL 6 numdvd=4/1",
                            "CRASH 5 numdvd=7/3", "DUNE 5 numdvd=9/1"};
    // Putting DUNE first pushes the other films down by one: BRAZIL 1 to 2, ALIEN 2 to 3, CRASH 3
    // to 4. Disc 9, where DUNE was alone, disappears.
    QTest::newRow("DUNE first on disc 7") << "DUNE" << false << "00007" << "00007 - 1 : BRAZIL" << 4 << 1
                                          << "Enregistrement du DVD n° 7 terminé avec succès.\nN° d'ordre sur le support : 1"
                                          << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/3", "BRAZIL 5 numdvd=7/2",
                                                         "BRAZIL 6 numdvd=4/1", "CRASH 5 numdvd=7/4", "DUNE 5 numdvd=7/1"};
    // A move within the same disc: CRASH goes from 3 to 1 and the two films before it move down,
    // with no gap and no duplicate place. The lower-case "cr" also shows that the search ignores
    // case.
    QTest::newRow("by title, CRASH moved to 1 on its disc")
        << "CRASH" << true << "cr" << "CRASH                                              : 00007 - 3" << 3 << 1
        << "Enregistrement du DVD n° 7 terminé avec succès.\nN° d'ordre sur le support : 1"
        << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/3", "BRAZIL 5 numdvd=7/2", "BRAZIL 6 numdvd=4/1",
                       "CRASH 5 numdvd=7/1", "DUNE 5 numdvd=9/1"};
    // Both discs change: ALIEN takes place 2 after DUNE on disc 9, and CRASH moves from 7/3 to
    // 7/2.
    QTest::newRow("ALIEN to DUNE's disc, 7 closes up") << "ALIEN" << false << "00009" << "00009 - 1 : DUNE" << 2 << 2
                                                       << "Enregistrement du DVD n° 9 terminé avec succès.\nN° d'ordre sur le support : 2"
                                                       << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=9/2", "BRAZIL 5 numdvd=7/1",
                                                                      "BRAZIL 6 numdvd=4/1", "CRASH 5 numdvd=7/2", "DUNE 5 numdvd=9/1"};
    // Disc 7 has four films in this row, FILM 4 included, so the place proposed is 5 and the save
    // is refused at the limit of four.
    QTest::newRow("full disc refused") << "ZARDOZ" << false << "00007" << "00007 - 1 : BRAZIL" << 5 << 5
                                       << "4 Films maximum sur un support !" << avant;
    // A film on no disc: the list's focus chooses nothing, and "Valider" untouched writes nothing.
    QTest::newRow("nothing chosen") << "ZARDOZ" << false << "" << "" << 0 << 0 << "" << avant;
    QTest::newRow("nothing chosen, by title") << "ZARDOZ" << true << "" << "" << 0 << 0 << "" << avant;
}

// `choisie`, `propose` and `k7` are not fetched here: QTEST reads the column by its name and
// compares it with the value given.
void TestEditeurSupport::autreSupport()
{
    QFETCH(QString, titre);
    QFETCH(bool, parTitre);
    QFETCH(QString, frappe);
    QFETCH(int, place);
    QFETCH(QString, message);
    cvtest::OuvreSupports(
        [](cvtest::BaseBuilder &b) {
            base(b);
            b.film(QStringLiteral("DUNE"));
            b.k7(QStringLiteral("DUNE"), Dvd, 9);
            b.film(QStringLiteral("ZARDOZ"));
            b.film(QStringLiteral("FILM 4"));
            b.k7(QStringLiteral("FILM 4"), Dvd, 7, {{QStringLiteral("ordre"), 4}});
        },
        titre);
    // FILM 4 fills disc 7 and is wanted only by the row that expects the refusal. It is deleted
    // once the base is open, and before the window is built and shows the discs.
    if (!message.contains(QLatin1String("maximum")))
        BaseFilms->execute(QStringLiteral("DELETE FROM k7 WHERE titre = 'FILM 4'"), {}, Dao::FailOnError);
    FenetreSupport f(Dvd);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The caption depends on whether the film already has a DVD; ZARDOZ is the only film of the
    // table without one.
    QCOMPARE(texte(r, "Command1"), titre == QLatin1String("ZARDOZ") ? QStringLiteral("Ajout sur un autre DVD")
                                                                    : QStringLiteral("Changement de l'ordre ou de DVD"));
    r.click("Command1");
    QVERIFY(Forms::isVisible(r.find("SSPanel2")));
    // While the panel is open the window's own save button is disabled, so the save can go only
    // through the panel's button.
    QVERIFY(!r.find("ButtonEx1", 0)->isEnabled());
    // The sort is chosen before typing, because the text is matched against the start of the
    // lines: a number such as "00007" in one order, a title in the other.
    if (parTitre)
        r.click("Option3");
    auto *liste = r.find<QListWidget>("List3");
    r.type("List3", frappe);
    const QList<QListWidgetItem *> choisies = liste->selectedItems();
    QTEST(choisies.isEmpty() ? QString() : choisies.first()->text(), "choisie");
    // With no line selected the panel must describe no disc: an empty label and an empty list of
    // films. No place is set in that case, so the zeros of the table are never compared.
    if (choisies.isEmpty()) {
        QCOMPARE(texte(r, "Label5"), QString());
        QCOMPARE(r.find<QComboBox>("Combo2")->count(), 0);
    } else {
        QTEST(r.find<QSpinBox>("UpDown2")->value(), "propose");
        r.find<QSpinBox>("UpDown2")->setValue(place);
    }
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmDVD_panneau_") + QString(QTest::currentDataTag()).replace(' ', '_'));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click("ButtonEx2", 0);
    // A save or a refusal shows one message. With nothing chosen there is none, and the panel just
    // closes.
    QCOMPARE(script.questions().size(), message.isEmpty() ? 0 : 1);
    if (message.isEmpty())
        QVERIFY(!Forms::isVisible(r.find("SSPanel2")));
    else
        QCOMPARE(script.questions().first().texte, message);
    if (message.contains(QLatin1String("maximum")))
        QCOMPARE(script.questions().first().titre, QStringLiteral("Vérification support"));
    QStringList k7 = cvtest::LignesK7();
    // Removing the filler film lets the refused row be compared with the same `avant` as the
    // others.
    k7.removeIf([](const QString &l) { return l.startsWith(QLatin1String("FILM 4")); });
    QTEST(k7, "k7");
}

// "Mois" writes the month and the year in words; "Jour" opens the calendar, whose day is written
// "dd/mm/yyyy"; the save takes the text.
void TestEditeurSupport::dateAchat_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("option"); // 0 "Mois", 1 "Jour"
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("achat"); // empty: the month of the click

    QTest::newRow("DVD, month of a day") << Dvd << "15/03/2005" << 0 << "" << "Mars 2005";
    QTest::newRow("tape, day from the calendar") << K7VF << "" << 1 << "2004-02-29" << "29/02/2004";
    QTest::newRow("Blu-Ray, no date: this month") << BluRay << "n'importe" << 0 << "" << "";
}

void TestEditeurSupport::dateAchat()
{
    QFETCH(QString, id);
    QFETCH(QString, tape);
    QFETCH(int, option);
    QFETCH(QString, date);
    QFETCH(QString, achat);
    cvtest::OuvreSupports(base, QStringLiteral("CRASH"));
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    r.find<QLineEdit>("Text1")->setText(tape);
    // The clock is started just before the click and stopped just after it, so that the expected
    // month comes from the moment of the click and not from a later reading of the time.
    cvtest::Horloge horloge;
    r.click("Option4", option);
    horloge.arrete();
    if (achat.isEmpty()) {
        CV_COMPARE_HORLOGE(texte(r, "Text1"), horloge, [](const QDateTime &m) {
            // QLocale gives French month names in lower case, while the window writes a capital:
            // "mars" in 2020 has to become "Mars 2020".
            const QString nom = QLocale(QLocale::French).monthName(m.date().month());
            return nom.left(1).toUpper() + nom.mid(1) + QStringLiteral(" %1").arg(m.date().year());
        });
        achat = texte(r, "Text1"); // what the save is to keep
    }
    auto *calendrier = r.find<QCalendarWidget>("MonthView1");
    QCOMPARE(calendrier->isVisible(), option == 1);
    if (option == 1) {
        cvtest::GardeCapture(r.grab(), QStringLiteral("FrmK7_calendrier"));
        // The calendar's signal is emitted directly with the wanted day, which avoids having to
        // find the cell of that day on the screen. The window must write the date and hide the
        // calendar before the call returns.
        Q_EMIT calendrier->clicked(QDate::fromString(date, Qt::ISODate));
        QVERIFY(!calendrier->isVisible());
    }
    QCOMPARE(texte(r, "Text1"), achat);
    // Enter on every question: a freed number taken, then the closing message.
    Dialogues::Script script;
    script.parDefaut().parDefaut().parDefaut();
    r.click("ButtonEx1", 0);
    QVERIFY(!f.isLoaded());
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT achat FROM k7 WHERE titre = 'CRASH' AND id = ?"), {id}), achat);
}

// A video CD carries one language: ticking a second one is refused with a message and the
// first stays ticked.
void TestEditeurSupport::uneLangueSurUnCdv()
{
    cvtest::OuvreSupports(base, QStringLiteral("CRASH"));
    FenetreSupport f(CdvVF);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *liste = r.find<QListWidget>("List1");
    // Reads the list afresh at each call, so the same check can be made before the refusal, after
    // it and after the unticking.
    const auto cochees = [liste] {
        QStringList c;
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->checkState() == Qt::Checked)
                c << liste->item(i)->text();
        return c;
    };
    QCOMPARE(cochees(), QStringList{QStringLiteral("Français")});
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    // The change itself opens the message box, and the window has undone it by the time this call
    // returns.
    liste->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, QStringLiteral("une sélection seulement !!!"));
    QCOMPARE(script.questions().first().titre, QStringLiteral("Sélection Langue"));
    QCOMPARE(script.questions().first().icone, int(Dialogues::vbInformation));
    QCOMPARE(cochees(), QStringList{QStringLiteral("Français")});
    // Unticking is never refused.
    liste->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(cochees(), QStringList{});
    // The count is still 1: no new message came up, even though the disc is now left without a
    // language.
    QCOMPARE(script.questions().size(), 1);
}

// The films of the disc, in the editor's list and in the panel of another disc: a DVD writes
// its places as they are, a DVD HD and a Blu-Ray on two digits.
void TestEditeurSupport::ordresDesFilmsDuDisque_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QStringList>("panneau");
    QTest::newRow("DVD") << Dvd << QStringList{"1 - BRAZIL", "2 - ALIEN"} << QStringList{"1 : BRAZIL", "2 : ALIEN"};
    QTest::newRow("DVD HD") << DvdHD << QStringList{"01 - BRAZIL", "02 - ALIEN"}
                            << QStringList{"01 : BRAZIL", "02 : ALIEN"};
    QTest::newRow("Blu-Ray") << BluRay << QStringList{"01 - BRAZIL", "02 - ALIEN"}
                             << QStringList{"01 : BRAZIL", "02 : ALIEN"};
}

// ALIEN is stored first but has place 2, so both lists must sort by place to show BRAZIL on top.
void TestEditeurSupport::ordresDesFilmsDuDisque()
{
    QFETCH(QString, id);
    QFETCH(QStringList, liste);
    QFETCH(QStringList, panneau);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("ALIEN")).film(QStringLiteral("BRAZIL"));
            b.k7(QStringLiteral("ALIEN"), id, 5, {{QStringLiteral("ordre"), 2}});
            b.k7(QStringLiteral("BRAZIL"), id, 5, {{QStringLiteral("ordre"), 1}});
        },
        QStringLiteral("ALIEN"));
    FenetreSupport f(id);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto elements = [](QComboBox *c) {
        QStringList vus;
        for (int i = 0; i < c->count(); ++i)
            vus << c->itemText(i);
        return vus;
    };
    QCOMPARE(elements(r.find<QComboBox>("Combo1")), liste);
    r.click("Command1");
    QVERIFY(Forms::isVisible(r.find("SSPanel2")));
    // No disc is selected by hand: ALIEN is already on disc 5, and opening the panel must show the
    // films of that disc at once.
    QCOMPARE(elements(r.find<QComboBox>("Combo2")), panneau);
}

CV_TEST_MAIN(TestEditeurSupport)
#include "tst_editeursupport.moc"
