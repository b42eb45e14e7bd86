// The two-film tape sleeve window on a small base: the options it loads and saves under
// "Jaquette Double", the layouts and the posters-only sleeve that exists in landscape alone,
// the case sizes and the custom percentage, a custom sleeve's tape boxes, and "Imprimer" into a
// real PDF sheet in the layout's orientation; the program's current film never moves.
#include "Base.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "FrmJaqDbl.h"
#include "Ouvreurs.h"
#include "Recordset.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Jaquettes;
using namespace Videotheque;

namespace {

const QString Alien = QStringLiteral("ALIEN (1979)");
const QString Brazil = QStringLiteral("BRAZIL");

// The number completes the setting's name, so 21 gives "Jaquette21". A test calls this before it
// builds FrmJaqDbl, because the window is expected to open on the values already stored.
void Reglage(int n, const QString &texte)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDouble, QStringLiteral("Jaquette") + QString::number(n), texte);
}

// Asks the registry module directly and not the window, so a test sees what a save really wrote.
QString Lu(int n)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDouble, QStringLiteral("Jaquette") + QString::number(n));
}

} // namespace

// QtTest runs initTestCase() once, then init() and cleanup() around each test and each data row,
// so a test may change settings or titles without restoring them. A slot ending in _data only
// supplies the rows of the test it is named after.
class TestFrmJaqDbl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sansReglages();
    void disposition_data();
    void disposition();
    void affichesSeulesEnPaysage();
    void boitiers_data();
    void boitiers();
    void personnalisee();
    void sauvegarde();
    void impressionPdf_data();
    void impressionPdf();

private:
    // Holds the images, the base and the printed PDF, and is deleted with its contents when the
    // test object goes.
    QTemporaryDir m_dir;
};

void TestFrmJaqDbl::initTestCase()
{
    RegistreVideotheque::OuvreCles();
    // The closing slash matters: the image name is appended to this path as it stands.
    RepImages = m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
    QDir().mkpath(RepImages);
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkRed);
    QVERIFY(affiche.save(RepImages + QStringLiteral("alien.png")));
}

void TestFrmJaqDbl::init()
{
    // The base is rebuilt at the same path for each run, so the one left open before must be
    // closed first.
    FermeBase();
    const QString chemin = m_dir.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        // The block ends the builder's life before the finished file is opened through Dao below.
        cvtest::BaseBuilder b(chemin);
        b.film(Alien, {{"annee", QStringLiteral("1979")}, {"k7", "1"}, {"affiche", QStringLiteral("alien.png")},
                       {"resume", QStringLiteral("Un cargo spatial reçoit un signal.")}})
            .film(Brazil, {{"annee", QStringLiteral("1985")}, {"k7", "1"}})
            .film(QStringLiteral("CASABLANCA"), {{"annee", QStringLiteral("1942")}})
            .k7(Alien, QStringLiteral("1"), 4)
            .k7(Brazil, QStringLiteral("1"), 4);
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // A table recordset seeks through its current index, so the index has to be chosen before
    // seek().
    RsFilms->setIndex(QStringLiteral("titre"));
    // CASABLANCA is on neither half of the sleeve. If the window moved this shared recordset to
    // Alien or Brazil, cleanup() would see another title.
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("CASABLANCA")});
    // Clears slot 0 as well, where personnalisee() leaves a "*" that would otherwise turn later
    // sleeves into custom ones.
    TitresChoisis.fill(QString());
    TitresChoisis[1] = Alien;
    TitresChoisis[2] = Brazil;
    // Numbers 0 to 22 cover each setting these tests write or read, the highest being 21.
    for (int n = 0; n < 23; ++n)
        Reglage(n, QString());
}

void TestFrmJaqDbl::cleanup()
{
    // The title has to be read before the recordset is released, and the recordset is released
    // before its base closes.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("CASABLANCA"));
    RsFilms.reset();
    FermeBase();
}

void TestFrmJaqDbl::sansReglages()
{
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.caption(), QStringLiteral("Impression jaquette double"));
    QVERIFY(f.coteACote());
    QCOMPARE(f.pourcentage(), 100);
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option2"), 0)->isChecked());
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option1"), 0)->isChecked());
    // The percentage arrows belong to the custom size alone, which is Option2 at index 3; here
    // index 0 is chosen.
    QVERIFY(!r.find<QSpinBox>(QStringLiteral("UpDown1"))->isEnabled());
    for (const char *c : {"Check1", "Check2", "Check3", "Check4", "Check5"})
        QVERIFY2(!r.find<QCheckBox>(QString::fromLatin1(c))->isChecked(), c);
    QCOMPARE(f.options().police, QStringLiteral("Arial"));
    // A landscape preview: wider than tall, and drawn.
    const QWidget *boite = r.find(QStringLiteral("Picture1"));
    QVERIFY(boite->width() > boite->height());
    QVERIFY(!f.apercu().isNull());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdbl_paysage.png"));
}

void TestFrmJaqDbl::disposition_data()
{
    QTest::addColumn<QString>("valeur21");
    QTest::addColumn<QString>("valeur19");
    QTest::addColumn<bool>("coteACote");
    QTest::addColumn<bool>("affiches");
    // Posters only was stored as 1, but the portrait layout cannot show it, so Check4 must open
    // unticked and Check5 disabled.
    QTest::newRow("verticale: affiches oubliées") << "0" << "1" << false << false;
    QTest::newRow("horizontale") << "1" << "1" << true << true;
    QTest::newRow("valeur vide: horizontale") << "" << "0" << true << false;
}

void TestFrmJaqDbl::disposition()
{
    QFETCH(QString, valeur21);
    QFETCH(QString, valeur19);
    QFETCH(bool, coteACote);
    QFETCH(bool, affiches);
    Reglage(21, valeur21);
    Reglage(19, valeur19);
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.coteACote(), coteACote);
    QCOMPARE(r.find<QCheckBox>(QStringLiteral("Check4"))->isChecked(), affiches);
    // Check5 depends on Check4: it can be used only in the row where posters only is ticked.
    QCOMPARE(r.find<QCheckBox>(QStringLiteral("Check5"))->isEnabled(), affiches);
    const QWidget *boite = r.find(QStringLiteral("Picture1"));
    QCOMPARE(boite->width() > boite->height(), coteACote);
    if (!coteACote)
        r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdbl_portrait.png"));
}

void TestFrmJaqDbl::affichesSeulesEnPaysage()
{
    Reglage(21, QStringLiteral("0"));
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    // Starting in portrait is what gives the next click something to prove: ticking Check4 must
    // turn the layout by itself.
    QVERIFY(!f.coteACote());
    r.click(QStringLiteral("Check4"));
    QVERIFY(f.coteACote());
    QVERIFY(f.options().affichesSeules);
    // Back to the portrait layout: the posters-only choice goes.
    r.click(QStringLiteral("Option3"), 1);
    QVERIFY(!f.coteACote());
    QVERIFY(!r.find<QCheckBox>(QStringLiteral("Check4"))->isChecked());
}

void TestFrmJaqDbl::boitiers_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<bool>("fleches");
    QTest::newRow("Grand Boitier") << 0 << 100 << false;
    QTest::newRow("Boitier Moyen") << 1 << 96 << false;
    QTest::newRow("Petit Boitier") << 2 << 92 << false;
    // Custom starts at 100 here because init() has cleared setting 14, where sauvegarde() finds
    // the stored percentage.
    QTest::newRow("Personnalisée") << 3 << 100 << true;
}

void TestFrmJaqDbl::boitiers()
{
    QFETCH(int, option);
    QFETCH(int, pourcentage);
    QFETCH(bool, fleches);
    // Opens on index 2, so the window starts at 92 and the rows for the other sizes have to change
    // the percentage, to 96 for index 1 for example.
    Reglage(13, QStringLiteral("2"));
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.pourcentage(), 92);
    const QImage avant = f.apercu();
    r.click(QStringLiteral("Option2"), option);
    QCOMPARE(f.pourcentage(), pourcentage);
    auto *fleche = r.find<QSpinBox>(QStringLiteral("UpDown1"));
    QCOMPARE(fleche->isEnabled(), fleches);
    QCOMPARE(f.apercu(), avant); // the preview is always at 30 %
    if (fleches) {
        // 50 is the floor: asking for 40 gives 50, while 76 is within the range and is kept.
        fleche->setValue(40);
        QCOMPARE(f.pourcentage(), 50);
        fleche->setValue(76);
        QCOMPARE(f.pourcentage(), 76);
    }
}

void TestFrmJaqDbl::personnalisee()
{
    // A "*" in slot 0 marks the custom sleeve. Check1 and Check2 are then disabled and unticked,
    // even though settings 15 and 16 are stored as 1.
    TitresChoisis[0] = QStringLiteral("*");
    Reglage(15, QStringLiteral("1"));
    Reglage(16, QStringLiteral("1"));
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    for (const char *c : {"Check1", "Check2"}) {
        QVERIFY(!r.find<QCheckBox>(QString::fromLatin1(c))->isEnabled());
        QVERIFY(!r.find<QCheckBox>(QString::fromLatin1(c))->isChecked());
    }
    // What was stored stays stored.
    Dialogues::Script s;
    // The answer is queued before the click, ready for the message that the save brings up.
    s.repond(Dialogues::vbOK);
    r.click(QStringLiteral("Command4"));
    // The boxes show unticked at this point, so a save that simply copied them would have replaced
    // both values with 0.
    QCOMPARE(Lu(15), QStringLiteral("1"));
    QCOMPARE(Lu(16), QStringLiteral("1"));
}

void TestFrmJaqDbl::sauvegarde()
{
    // A colour the test never touches, stored first to show that a save carries loaded values over
    // unchanged.
    Reglage(9, QStringLiteral("65280"));
    {
        FrmJaqDbl f;
        cvtest::FormRunner r(&f);
        QCOMPARE(f.options().couleurs[9], 65280);
        r.click(QStringLiteral("Option3"), 1);
        r.click(QStringLiteral("Option2"), 3);
        // The custom size is picked just before, as it is the choice that enables these arrows.
        r.find<QSpinBox>(QStringLiteral("UpDown1"))->setValue(80);
        r.click(QStringLiteral("Option1"), 1);
        r.click(QStringLiteral("Check1"));
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(s.questions().size(), 1);
        QCOMPARE(s.questions()[0].texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
    }
    // Option3 at index 1 is stored as 0, the portrait value. Option2 and Option1 are stored as the
    // index clicked, 3 and 1.
    QCOMPARE(Lu(21), QStringLiteral("0"));
    QCOMPARE(Lu(13), QStringLiteral("3"));
    QCOMPARE(Lu(14), QStringLiteral("80"));
    QCOMPARE(Lu(20), QStringLiteral("1"));
    QCOMPARE(Lu(15), QStringLiteral("1"));
    QCOMPARE(Lu(9), QStringLiteral("65280"));
    // No font was stored or chosen, so the default the window opened with is what gets written.
    QCOMPARE(Lu(18), QStringLiteral("Arial"));
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    // This second window has only the registry to go by, so it proves that the saved values are
    // also read back.
    QVERIFY(!f.coteACote());
    QCOMPARE(f.pourcentage(), 80);
    QVERIFY(r.find<QSpinBox>(QStringLiteral("UpDown1"))->isEnabled());
}

void TestFrmJaqDbl::impressionPdf_data()
{
    QTest::addColumn<QString>("valeur21");
    QTest::addColumn<QString>("page");
    // A4 in points, at 72 to the inch: 297 mm / 25.4 × 72 is 841.9 and 210 mm gives 595.3, hence
    // 842 by 595 in landscape.
    QTest::newRow("horizontale: paysage") << "1" << "842 x 595";
    QTest::newRow("verticale: portrait") << "0" << "595 x 842";
}

void TestFrmJaqDbl::impressionPdf()
{
    QFETCH(QString, valeur21);
    QFETCH(QString, page);
    Reglage(21, valeur21);
    const QString pdf = m_dir.filePath(QStringLiteral("jaquette_k7.pdf"));
    FrmJaqDbl f;
    cvtest::FormRunner r(&f);
    // The target file must be set before printing; ImprimeEtFerme() then returns true once the
    // sheet is written.
    f.setFichierPdf(pdf);
    QVERIFY(f.ImprimeEtFerme());
    QProcess texte;
    // The "-" sends the extracted text to standard output. The tool must be installed: if it
    // cannot start, waitForFinished() returns false and the test fails there.
    texte.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(texte.waitForFinished(30000));
    const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
    QVERIFY2(contenu.contains(QStringLiteral("Un cargo spatial")), qPrintable(contenu));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(i.contains(page), qPrintable(i));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end.
CV_TEST_MAIN(TestFrmJaqDbl)
#include "tst_frmjaqdbl.moc"
