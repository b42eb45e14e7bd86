// The support editor windows on real base files: what each kind shows for a stored row and for
// a new support, the films of a shared disc, the save from the window with the `k7` row and the
// film's flag checked after it, boxes that refuse what cannot be stored, the Blu-Ray 4K box,
// and the support chooser's choices after the film's flags.
#include "EditeurSupport.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "Pictures.h"
#include "Widgets.h"

#include "SupportsTest.h"
#include "TestMain.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::supports;

class TestEditeurSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { cvtest::FermeSupports(); }

    void affichage_data();
    void affichage();
    void enregistreDepuisLaFenetre_data();
    void enregistreDepuisLaFenetre();
    void quatreK();
    void images_data();
    void images();
    void choixSupport_data();
    void choixSupport();
    void autreSupport_data();
    void autreSupport();
    void dateAchat_data();
    void dateAchat();
};

namespace {

void base(cvtest::BaseBuilder &b)
{
    b.film(QStringLiteral("ALIEN"), {{QStringLiteral("coulnb"), true}});
    b.film(QStringLiteral("BRAZIL"));
    b.film(QStringLiteral("CRASH"));
    b.k7(QStringLiteral("ALIEN"), K7VO, 3, {{QStringLiteral("stereo"), "2"}, {QStringLiteral("type_k7"), "E180"}});
    b.k7(QStringLiteral("ALIEN"), Dvd, 7,
         {{QStringLiteral("ordre"), 2}, {QStringLiteral("langues"), "000117"}, {QStringLiteral("zone"), "1"},
          {QStringLiteral("coffret"), "2"}, {QStringLiteral("coffret_nb"), "3"}, {QStringLiteral("prix"), "12"}});
    b.k7(QStringLiteral("BRAZIL"), Dvd, 7, {{QStringLiteral("ordre"), 1}});
    b.k7(QStringLiteral("CRASH"), Dvd, 7, {{QStringLiteral("ordre"), 3}});
    b.k7(QStringLiteral("BRAZIL"), DvdHD, 4);
}

QString texte(cvtest::FormRunner &r, const QString &nom)
{
    return Forms::text(r.find(nom));
}

} // namespace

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
                                         << "Francais,Anglais,Autre" << false;
    QTest::newRow("K7 VO") << "ALIEN" << K7VF << "3" << false << QStringList{"1 - ALIEN"} << "Dolby" << "" << false;
    QTest::newRow("nouveau DVD HD") << "ALIEN" << DvdHD << "" << true << QStringList{} << "DTS HD" << "Francais,Anglais"
                                    << true;
    QTest::newRow("nouveau Blu-Ray") << "CRASH" << BluRay << "" << true << QStringList{} << "DTS HD"
                                     << "Francais,Anglais" << false;
    QTest::newRow("nouveau CDV") << "CRASH" << CdvVF << "" << true << QStringList{} << "Hifi-Stéréo" << "Francais" << false;
}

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
    QCOMPARE(r.find<QLineEdit>("Text9")->isReadOnly(), automatique);
    auto *combo = r.find<QComboBox>("Combo1");
    QStringList vus;
    for (int i = 0; i < combo->count(); ++i)
        vus << combo->itemText(i);
    QCOMPARE(vus, films);
    QCOMPARE(Forms::isVisible(r.find("Command2")), films.size() > 1 && id == Dvd);
    QCOMPARE(r.find<QComboBox>("CboSon")->currentText(), son);
    QStringList cochees;
    auto *liste = r.find<QListWidget>("List1");
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            cochees << liste->item(i)->text();
    QCOMPARE(cochees.join(QLatin1Char(',')), langues);
    QCOMPARE(Forms::isVisible(r.find("ButtonEx1", 2)), separee);
    if (id == K7VF) {
        QVERIFY(r.find<QCheckBox>("VoCHK")->isChecked());
        QCOMPARE(texte(r, "TextType"), QStringLiteral("E180"));
    }
    if (id == Dvd) {
        QCOMPARE(r.find<QComboBox>("DvdZone")->currentIndex(), 1);
        QCOMPARE(r.find<QComboBox>("CboCoffret")->currentText(), QStringLiteral("DVD Coffret"));
        QCOMPARE(r.find("UpDown1")->property("value").toInt(), 3);
        QVERIFY(r.find("RepaintCHK")->isEnabled()); // ALIEN is black and white
    }
    cvtest::GardeCapture(r.grab(), QStringLiteral("%1_%2").arg(f.className(), QString(QTest::currentDataTag()).replace(' ', '_')));
}

void TestEditeurSupport::enregistreDepuisLaFenetre_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("numero"); // typed; empty keeps automatic numbering
    QTest::addColumn<QString>("achat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("k7");
    QTest::addColumn<QString>("drapeau");

    const QStringList avant{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/2", "BRAZIL 5 numdvd=7/1", "BRAZIL 6 numdvd=4/1",
                            "CRASH 5 numdvd=7/3"};
    QTest::newRow("nouveau Blu-Ray numéroté") << "CRASH" << BluRay << "" << "Mars 2020"
                                              << "Enregistrement du Blu-ray n° 1  terminé avec succès.\nN° d'ordre sur le support : 1"
                                              << QStringList(avant + QStringList{"CRASH 7 numdvdbr=1/1"})
                                              << "dvdbr";
    QTest::newRow("DVD déplacé sur un numéro libre")
        << "ALIEN" << Dvd << "9" << "01/02/2020" << "Enregistrement du DVD n° 9  terminé avec succès.\nN° d'ordre sur le support : 1"
        << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=9/1", "BRAZIL 5 numdvd=7/1", "BRAZIL 6 numdvd=4/1", "CRASH 5 numdvd=7/2"}
        << "dvd";
    QTest::newRow("numéro hors des 16 bits") << "ALIEN" << Dvd << "40000" << "" << "Le numéro « 40000 » ne convient pas : tapez un nombre entier de 1 à 32767."
                                             << avant << "";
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
    if (!numero.isEmpty()) {
        r.find<QCheckBox>("Check1")->setChecked(false);
        r.find<QLineEdit>("Text9")->setText(numero);
    }
    r.find<QLineEdit>("Text1")->setText(achat);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, message);
    QCOMPARE(cvtest::LignesK7(), k7);
    QCOMPARE(f.isLoaded(), drapeau.isEmpty());
    if (!drapeau.isEmpty())
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT %1 FROM movie WHERE titre = ?").arg(drapeau), {titre}),
                 QStringLiteral("1"));
}

void TestEditeurSupport::quatreK()
{
    cvtest::OuvreSupports(base, QStringLiteral("CRASH"));
    FenetreSupport f(BluRay);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    r.click("Check4K");
    QCOMPARE(r.find<QComboBox>("CboFace")->currentText(), QStringLiteral("2160p"));
    QCOMPARE(r.find<QComboBox>("CboSon")->currentText(), QStringLiteral("Dolby Atmos"));
    r.click("Check3D");
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click("ButtonEx1", 0);
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = 'CRASH'")),
             QStringLiteral("Blu-Ray 4K 3D"));
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT en4K & en3D & face & stereo FROM k7 WHERE id = '7'")),
             QStringLiteral("1167"));

    // Showing the stored 4K row keeps its resolution and sound.
    FenetreSupport g(BluRay);
    cvtest::FormRunner s(&g);
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QVERIFY(s.find<QCheckBox>("Check4K")->isChecked());
    QCOMPARE(s.find<QComboBox>("CboFace")->currentText(), QStringLiteral("2160p"));
    cvtest::GardeCapture(s.grab(), QStringLiteral("FrmDVDHD_bluray_4K"));
}

// The disc picture follows the kind, the version, the source of a DVD and the Blu-Ray's boxes;
// the small picture beside the list of films is the kind's entry of the picture store.
void TestEditeurSupport::images_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("clics"); // boxes clicked, or "CboFace=<index>"
    QTest::addColumn<QString>("icone");
    QTest::addColumn<int>("image");

    QTest::newRow("DVD original") << "ALIEN" << Dvd << QStringList{} << "dvd" << 0;
    QTest::newRow("DVD copie") << "ALIEN" << Dvd << QStringList{"CboFace=1"} << "dvdcopie" << 0;
    QTest::newRow("DVD de nouveau original") << "ALIEN" << Dvd << QStringList{"CboFace=3", "CboFace=0"} << "dvd" << 0;
    QTest::newRow("K7 VO enregistrée") << "ALIEN" << K7VF << QStringList{} << "k7_vo" << 4;
    QTest::newRow("K7 passée en VF") << "ALIEN" << K7VF << QStringList{"VoCHK"} << "video_tape" << 4;
    QTest::newRow("DVD HD") << "BRAZIL" << DvdHD << QStringList{} << "dvdhd" << 1;
    QTest::newRow("Blu-Ray") << "CRASH" << BluRay << QStringList{} << "dvdbr" << 2;
    QTest::newRow("Blu-Ray 3D") << "CRASH" << BluRay << QStringList{"Check3D"} << "dvdbr3D" << 3;
    QTest::newRow("Blu-Ray 4K") << "CRASH" << BluRay << QStringList{"Check4K"} << "dvdbr4K" << 9;
    QTest::newRow("Blu-Ray 4K 3D") << "CRASH" << BluRay << QStringList{"Check3D", "Check4K"} << "dvdbr4K3D" << 10;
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
    for (const QString &c : clics) {
        if (c.startsWith(QLatin1String("CboFace=")))
            r.find<QComboBox>("CboFace")->setCurrentIndex(c.mid(8).toInt());
        else
            r.click(c);
    }
    QCOMPARE(f.IconeSupport(), icone);
    QCOMPARE(f.ImageSupport(), image);
    const QImage disque = r.find<Forms::PictureBox>("Image1")->picture().toImage();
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
    QTest::newRow("DUNE first on disc 7") << "DUNE" << false << "00007" << "00007 - 1 : BRAZIL" << 4 << 1
                                          << "Enregistrement du DVD n° 7  terminé avec succès.\nN° d'ordre sur le support : 1"
                                          << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/3", "BRAZIL 5 numdvd=7/2",
                                                         "BRAZIL 6 numdvd=4/1", "CRASH 5 numdvd=7/4", "DUNE 5 numdvd=7/1"};
    QTest::newRow("by title, CRASH moved to 1 on its disc")
        << "CRASH" << true << "cr" << "CRASH                                              : 00007 - 3" << 3 << 1
        << "Enregistrement du DVD n° 7  terminé avec succès.\nN° d'ordre sur le support : 1"
        << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=7/3", "BRAZIL 5 numdvd=7/2", "BRAZIL 6 numdvd=4/1",
                       "CRASH 5 numdvd=7/1", "DUNE 5 numdvd=9/1"};
    QTest::newRow("ALIEN to DUNE's disc, 7 closes up") << "ALIEN" << false << "00009" << "00009 - 1 : DUNE" << 2 << 2
                                                       << "Enregistrement du DVD n° 9  terminé avec succès.\nN° d'ordre sur le support : 2"
                                                       << QStringList{"ALIEN 2 num=3/1", "ALIEN 5 numdvd=9/2", "BRAZIL 5 numdvd=7/1",
                                                                      "BRAZIL 6 numdvd=4/1", "CRASH 5 numdvd=7/2", "DUNE 5 numdvd=9/1"};
    QTest::newRow("full disc refused") << "ZARDOZ" << false << "00007" << "00007 - 1 : BRAZIL" << 5 << 5
                                       << "4 Films maximum sur un support !" << avant;
}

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
    if (titre != QLatin1String("ZARDOZ"))
        BaseFilms->execute(QStringLiteral("DELETE FROM k7 WHERE titre = 'FILM 4'"), {}, Dao::FailOnError);
    FenetreSupport f(Dvd);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(texte(r, "Command1"), titre == QLatin1String("ZARDOZ") ? QStringLiteral("Ajout sur un autre DVD")
                                                                    : QStringLiteral("Changement de l'ordre ou de DVD"));
    r.click("Command1");
    QVERIFY(Forms::isVisible(r.find("SSPanel2")));
    QVERIFY(!r.find("ButtonEx1", 0)->isEnabled());
    if (parTitre)
        r.click("Option3");
    auto *liste = r.find<QListWidget>("List3");
    r.type("List3", frappe);
    QTEST(liste->currentItem() ? liste->currentItem()->text() : QString(), "choisie");
    QTEST(r.find<QSpinBox>("UpDown2")->value(), "propose");
    r.find<QSpinBox>("UpDown2")->setValue(place);
    cvtest::GardeCapture(r.grab(), QStringLiteral("FrmDVD_panneau_") + QString(QTest::currentDataTag()).replace(' ', '_'));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click("ButtonEx2", 0);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, message);
    QStringList k7 = cvtest::LignesK7();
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
    QTest::addColumn<QString>("achat");

    QTest::newRow("DVD, month of a day") << Dvd << "15/03/2005" << 0 << "" << "Mars 2005";
    QTest::newRow("tape, day from the calendar") << K7VF << "" << 1 << "2004-02-29" << "29/02/2004";
    QTest::newRow("Blu-Ray, no date: this month")
        << BluRay << "n'importe" << 0 << ""
        << QLocale(QLocale::French).monthName(QDate::currentDate().month()).replace(0, 1, QLocale(QLocale::French).monthName(QDate::currentDate().month()).at(0).toUpper())
               + QStringLiteral(" %1").arg(QDate::currentDate().year());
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
    r.click("Option4", option);
    auto *calendrier = r.find<QCalendarWidget>("MonthView1");
    QCOMPARE(calendrier->isVisible(), option == 1);
    if (option == 1) {
        cvtest::GardeCapture(r.grab(), QStringLiteral("FrmK7_calendrier"));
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

CV_TEST_MAIN(TestEditeurSupport)
#include "tst_editeursupport.moc"
