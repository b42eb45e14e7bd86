// The two-film disc sleeve window on a small base: its caption by entry code, the options it
// loads and saves under "Jaquette DVD Double", the year box, the film order by the arrows and
// by drops on the preview, the posters-only switch, and "Imprimer" into a real PDF file; the
// program's current film never moves.
#include "Base.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "FrmJaqDvdDbl.h"
#include "Ouvreurs.h"
#include "Recordset.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Jaquettes;
using namespace Videotheque;

namespace {

// The year is part of this title and Brazil has none, a difference caseAnnee() relies on.
const QString Alien = QStringLiteral("ALIEN (1979)");
const QString Brazil = QStringLiteral("BRAZIL");

// Writes one numbered option of this window only. The year setting lives under another key,
// CleReglages, and is written separately.
void Reglage(int n, const QString &texte)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVDDouble, QStringLiteral("Jaquette") + QString::number(n), texte);
}

// Used after a save to check the stored text itself, apart from what a window makes of it.
QString Lu(int n)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVDDouble, QStringLiteral("Jaquette") + QString::number(n));
}

} // namespace

class TestFrmJaqDvdDbl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void legende_data();
    void legende();
    void sansReglages();
    void sauvegarde();
    void caseAnnee_data();
    void caseAnnee();
    void fleches();
    void depots_data();
    void depots();
    void impressionPdf();
    void impressionRefusee();

private:
    // Also the place for the plain file that impressionRefusee() puts where a folder is expected.
    QTemporaryDir m_dir;
};

void TestFrmJaqDvdDbl::initTestCase()
{
    RegistreVideotheque::OuvreCles();
    RepImages = m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
    QDir().mkpath(RepImages);
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkGreen);
    QVERIFY(affiche.save(RepImages + QStringLiteral("alien.png")));
    QVERIFY(affiche.save(RepImages + QStringLiteral("MOVET.BMP"), "BMP"));
}

void TestFrmJaqDvdDbl::init()
{
    // Closed first because the builder is about to write a new base at the path of the previous
    // one.
    FermeBase();
    const QString chemin = m_dir.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        b.film(Alien, {{"annee", QStringLiteral("1979")}, {"dvd", "1"}, {"affiche", QStringLiteral("alien.png")},
                       {"resume", QStringLiteral("Un cargo spatial reçoit un signal.")}})
            .film(Brazil, {{"annee", QStringLiteral("1985")}, {"dvd", "1"}})
            .film(QStringLiteral("CASABLANCA"), {{"annee", QStringLiteral("1942")}})
            .k7(Alien, QStringLiteral("5"), 7)
            .k7(Brazil, QStringLiteral("5"), 7);
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    // The shared recordset is parked on a film outside the sleeve, so that any move made by the
    // window shows up in cleanup().
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("CASABLANCA")});
    TitresChoisis.fill(QString());
    TitresChoisis[1] = Alien;
    TitresChoisis[2] = Brazil;
    // Runs to 24, as the case format is kept in 23 and the posters-only switch in 24.
    for (int n = 0; n < 25; ++n)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVDDouble, QStringLiteral("Jaquette") + QString::number(n), QString());
    // The year box writes this setting as soon as it is changed, so it has to be reset for each
    // run.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"), QStringLiteral("0"));
}

void TestFrmJaqDvdDbl::cleanup()
{
    // Whatever the window did, the program's current film is where it was.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("CASABLANCA"));
    RsFilms.reset();
    FermeBase();
}

void TestFrmJaqDvdDbl::legende_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("personnalisee");
    QTest::newRow("DVD") << 1 << "Impression jaquette DVD double" << false;
    // Code 101 opens a custom DVDHD sleeve, although 1 alone stands for a plain DVD; the code
    // decides both the caption and options().personnalisee.
    QTest::newRow("DVD HD personnalisée") << 101 << "Impression jaquette DVDHD double" << true;
    QTest::newRow("Blu-Ray") << 3 << "Impression jaquette Blu-Ray double" << false;
}

void TestFrmJaqDvdDbl::legende()
{
    QFETCH(int, code);
    QFETCH(QString, legende);
    QFETCH(bool, personnalisee);
    FrmJaqDvdDbl f(static_cast<qint16>(code));
    cvtest::FormRunner r(&f);
    QCOMPARE(f.caption(), legende);
    QCOMPARE(f.options().personnalisee, personnalisee);
}

void TestFrmJaqDvdDbl::sansReglages()
{
    FrmJaqDvdDbl f(1);
    cvtest::FormRunner r(&f);
    QCOMPARE(f.options().police, QStringLiteral("Arial"));
    QCOMPARE(f.options().format, FormatBoitier::DVD);
    // Option4's index is the case format: 0 is DVD here, and sauvegarde() shows 3 to be
    // BluRaySlim.
    QVERIFY(r.find<QRadioButton>(QStringLiteral("Option4"), 0)->isChecked());
    QVERIFY(!f.affichesSeules());
    for (int n = 0; n <= 12; ++n)
        QCOMPARE(f.options().couleurs[static_cast<size_t>(n)], 0);
    // List entry 1 is the upper film: slot 2 of the titles.
    QCOMPARE(f.titres(), (QStringList{Alien, Brazil}));
    QVERIFY(!f.apercu().isNull());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvddbl.png"));
}

void TestFrmJaqDvdDbl::sauvegarde()
{
    // These values differ from the defaults seen in sansReglages(), so finding them in the window
    // proves that they were loaded.
    Reglage(5, QStringLiteral("255"));
    Reglage(23, QStringLiteral("2"));
    Reglage(24, QStringLiteral("1"));
    Reglage(15, QStringLiteral("0"));
    Reglage(18, QStringLiteral("Times New Roman"));
    Reglage(20, QStringLiteral("7")); // not a choice the window offers
    {
        FrmJaqDvdDbl f(1);
        cvtest::FormRunner r(&f);
        QCOMPARE(f.options().couleurs[5], 255);
        QCOMPARE(f.options().format, FormatBoitier::BluRay);
        QVERIFY(f.affichesSeules());
        QCOMPARE(f.options().police, QStringLiteral("Times New Roman"));
        r.click(QStringLiteral("Option4"), 3);
        // Check3 is kept in setting 17, which is read back as 1 below.
        r.click(QStringLiteral("Check3"));
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(s.questions().size(), 1);
        QCOMPARE(s.questions()[0].texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        QCOMPARE(s.questions()[0].titre, QStringLiteral("Sauvegarde de la configuration"));
    }
    // The clicked index 3 replaces the 2 stored at the start, while the colour and the font come
    // back as they were loaded.
    QCOMPARE(Lu(23), QStringLiteral("3"));
    QCOMPARE(Lu(17), QStringLiteral("1"));
    QCOMPARE(Lu(5), QStringLiteral("255"));
    QCOMPARE(Lu(18), QStringLiteral("Times New Roman"));
    // The stored 7 matches no choice, so the window falls back on 0 and the save writes that
    // instead.
    QCOMPARE(Lu(20), QStringLiteral("0"));
    QCOMPARE(Lu(21), QStringLiteral("1"));
    // The drawing of the DVD case never switches the disc number option on by itself.
    QCOMPARE(Lu(15), QStringLiteral("0"));
    // Options changed and not saved are not kept.
    {
        // This window picks format 0 and is destroyed without Command4; the next one must still
        // open on 3, the last format saved.
        FrmJaqDvdDbl f(1);
        cvtest::FormRunner r(&f);
        r.click(QStringLiteral("Option4"), 0);
    }
    FrmJaqDvdDbl f(1);
    cvtest::FormRunner r(&f);
    QCOMPARE(f.options().format, FormatBoitier::BluRaySlim);
}

void TestFrmJaqDvdDbl::caseAnnee_data()
{
    QTest::addColumn<QString>("titre1");
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("cochee");
    QTest::newRow("titre avec son année") << Alien << "1" << true << true;
    // The sleeve holds CASABLANCA and BRAZIL, neither with a year, so the box is hidden. It still
    // follows the setting and is ticked underneath.
    QTest::newRow("aucun titre avec son année") << "CASABLANCA" << "1" << false << true;
    QTest::newRow("réglage à 0") << Alien << "0" << true << false;
}

void TestFrmJaqDvdDbl::caseAnnee()
{
    QFETCH(QString, titre1);
    QFETCH(QString, reglage);
    QFETCH(bool, visible);
    QFETCH(bool, cochee);
    // The title is replaced before the window is built, because the box's visibility is judged on
    // the titles found at opening.
    TitresChoisis[1] = titre1;
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"), reglage);
    FrmJaqDvdDbl f(1);
    cvtest::FormRunner r(&f);
    auto *c = r.find<QCheckBox>(QStringLiteral("Check6"));
    // isVisibleTo() tells whether the box itself was hidden, whether or not the window is on
    // screen.
    QCOMPARE(c->isVisibleTo(&f), visible);
    QCOMPARE(c->isChecked(), cochee);
    if (!visible)
        return;
    // Ticking it writes the setting at once and takes the year out of the drawn title.
    const QImage avant = f.apercu();
    // The row decides the direction: a box that opened ticked is unticked and stores 0, one that
    // opened unticked stores 1.
    c->setChecked(!cochee);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre")),
             cochee ? QStringLiteral("0") : QStringLiteral("1"));
    // The preview must be redrawn at once with the title changed, without a save or a new window.
    QVERIFY(f.apercu() != avant);
}

void TestFrmJaqDvdDbl::fleches()
{
    FrmJaqDvdDbl f(1);
    cvtest::FormRunner r(&f);
    auto *liste = r.find<QListWidget>(QStringLiteral("List1"));
    // The arrows act on the selected entry, so one has to be selected first.
    liste->setCurrentRow(0);
    r.click(QStringLiteral("UpDown2"), 0); // up on the first: nothing moves
    QCOMPARE(f.titres(), (QStringList{Alien, Brazil}));
    r.click(QStringLiteral("UpDown2"), 1);
    QCOMPARE(f.titres(), (QStringList{Brazil, Alien}));
    // The new order is written back to the shared titles: entry 0 of the list is slot 1 and entry
    // 1 is slot 2.
    QCOMPARE(TitresChoisis[1], Brazil);
    QCOMPARE(TitresChoisis[2], Alien);
    // No row is selected again here. The selection has followed Alien to the last entry; had it
    // stayed on the first, this click would have swapped the films back.
    r.click(QStringLiteral("UpDown2"), 1); // down on the last: nothing moves
    QCOMPARE(f.titres(), (QStringList{Brazil, Alien}));
}

void TestFrmJaqDvdDbl::depots_data()
{
    QTest::addColumn<bool>("affiches");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<QStringList>("ordre");
    // Upright preview: the upper half shows entry 1.
    QTest::newRow("entrée 0 sur la moitié haute") << false << Alien << 0.5 << 0.25 << QStringList{Brazil, Alien};
    // Brazil is entry 1 and already stands in the upper half, so dropping it there leaves the
    // order alone.
    QTest::newRow("entrée 1 sur la moitié haute: rien") << false << Brazil << 0.5 << 0.25 << QStringList{Alien, Brazil};
    QTest::newRow("entrée 1 sur la moitié basse") << false << Brazil << 0.5 << 0.75 << QStringList{Brazil, Alien};
    // Exactly half way down belongs to neither half, so the drop is ignored.
    QTest::newRow("au milieu: rien") << false << Alien << 0.5 << 0.5 << QStringList{Alien, Brazil};
    // Posters only: left and right halves.
    QTest::newRow("affiches: entrée 0 à gauche") << true << Alien << 0.25 << 0.9 << QStringList{Brazil, Alien};
    // Only the horizontal position counts in this layout: 0.75 is the right half, where Alien
    // already is, and the height of 0.1 plays no part.
    QTest::newRow("affiches: entrée 0 à droite: rien") << true << Alien << 0.75 << 0.1 << QStringList{Alien, Brazil};
}

void TestFrmJaqDvdDbl::depots()
{
    QFETCH(bool, affiches);
    QFETCH(QString, titre);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(QStringList, ordre);
    FrmJaqDvdDbl f(1);
    cvtest::FormRunner r(&f);
    // Set before the preview is measured, since the switch decides whether the halves are upper
    // and lower or left and right.
    r.find<QCheckBox>(QStringLiteral("Check7"))->setChecked(affiches);
    const QWidget *boite = r.find(QStringLiteral("Picture1"));
    // The fractions are turned into a point inside the preview, so the rows hold whatever its size
    // in pixels.
    f.deposeTitre(titre, QPointF(boite->width() * fx, boite->height() * fy));
    QCOMPARE(f.titres(), ordre);
}

void TestFrmJaqDvdDbl::impressionPdf()
{
    const QString pdf = m_dir.filePath(QStringLiteral("jaquette.pdf"));
    auto f = std::make_unique<FrmJaqDvdDbl>(1);
    cvtest::FormRunner r(f.get());
    f->setFichierPdf(pdf);
    QVERIFY(f->ImprimeEtFerme());
    // Printing closes the window without deleting it, so its state can still be read through the
    // pointer.
    QVERIFY(!f->isVisible());
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // False if the tool is not installed or takes more than 30 seconds, and the test then stops
    // before reading any text.
    QVERIFY(texte.waitForFinished(30000));
    const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
    // Both titles are looked for, as a sheet with only one of the films would still be a valid
    // PDF.
    QVERIFY2(contenu.contains(QStringLiteral("ALIEN")) && contenu.contains(QStringLiteral("BRAZIL")), qPrintable(contenu));
    QVERIFY2(contenu.contains(QStringLiteral("Un cargo spatial")), qPrintable(contenu));
}

void TestFrmJaqDvdDbl::impressionRefusee()
{
    // A file where the folder should be: the sheet cannot be written, the user is told so and
    // the window stays open.
    QFile bouchon(m_dir.filePath(QStringLiteral("bouchon")));
    // Opening for writing creates the file. A path that goes through it as if it were a folder
    // cannot be opened, whatever the user's rights.
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    FrmJaqDvdDbl f(1);
    cvtest::FormRunner r(&f);
    f.setFichierPdf(m_dir.filePath(QStringLiteral("bouchon/jaquette.pdf")));
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    // A failed print returns false, and the message queued for above must have been shown exactly
    // once and name the path.
    QVERIFY(!f.ImprimeEtFerme());
    QCOMPARE(s.questions().size(), 1);
    QVERIFY2(s.questions()[0].texte.contains(QStringLiteral("bouchon")), qPrintable(s.questions()[0].texte));
    // The opposite of impressionPdf(): the window closes only after a sheet has been written.
    QVERIFY(f.isVisible());
}

// Q_OBJECT in a .cpp file needs its moc output included here, or the test class would not link.
CV_TEST_MAIN(TestFrmJaqDvdDbl)
#include "tst_frmjaqdvddbl.moc"
