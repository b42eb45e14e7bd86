// The sleeve window of one film held as a video file, on a real base: the options read (with
// the rules of the film's `k7` and `divx` fields on the number, support and video-file boxes)
// and saved, the support facts of the film's disc row, the video file's facts, and the print
// into an A4 landscape PDF, read back in pixels where the age badge stands.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmJaqDvd.h"
#include "PdfLu.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "Vocabulaire.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frmjaqdvd;

namespace {

// Stored with the article last. The sleeve and the PDF's file name put it back in front, as "LE
// CERCLE ROUGE".
const QString Cercle = QStringLiteral("CERCLE ROUGE (LE)");
const QString Alien = QStringLiteral("ALIEN");
const QString Cassette = QStringLiteral("CASSETTE");

// Has to be called before the window is built, since the window reads its options on opening.
void Ecrit(int i, const QString &texte)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVD, QStringLiteral("Jaquette") + QString::number(i),
                                     texte);
}

QString Valeur(int i)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVD,
                                          QStringLiteral("Jaquette") + QString::number(i));
}

// Ticked and enabled are asked separately because a box can be one without the other: for
// Cassette, Check4 can be used but is not ticked.
bool Coche(frmjaqdvd &f, const char16_t *nom) { return f.ctl<QCheckBox>(nom)->isChecked(); }
bool Actif(frmjaqdvd &f, const char16_t *nom) { return f.control(nom)->isEnabled(); }

} // namespace

class TestFrmJaqDvd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void infosDuFilm();
    void optionsSauvees();
    void impressionPdf_data();
    void impressionPdf();
    void badgeDAge_data();
    void badgeDAge();

private:
    void ouvreSur(const QString &titre);
    // One folder serves the whole class, which is why init() deletes the base and the PDF of the
    // run before.
    QTemporaryDir m_dossier;
};

void TestFrmJaqDvd::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmJaqDvd::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    QFile::remove(chemin);
    {
        cvtest::BaseBuilder b(chemin);
        // The three films differ in the fields the window's rules look at: Cercle has k7 5 and
        // divx 1, Alien has k7 5 and divx 0, Cassette has k7 1 and divx 1. Cercle's two rows also
        // carry opposite repaint values, so a test can tell which row was read.
        b.film(Cercle, {{"k7", "5"}, {"divx", "1"}, {"annee", "1970"}, {"pg", "2"}})
            .k7(Cercle, QStringLiteral("5"), 42,
                {{"system", "1"}, {"formats", "1"}, {"stereo", "1"}, {"zone", "2"}, {"repaint", "1"}})
            .divx(Cercle, {{"d_aq", "4"}, {"d_vo", "0"}, {"d_nbcd", "1"}, {"d_tcd1", "1"}, {"repaint", "0"}})
            .film(Alien, {{"k7", "5"}, {"divx", "0"}})
            .film(Cassette, {{"k7", "1"}, {"divx", "1"}})
            .divx(Cassette, {{"d_aq", "3"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    ouvreSur(Cercle);
    // Clears settings 3 to 20, the range these tests use, so that no row inherits the options of
    // another.
    for (int i = 3; i <= 20; ++i)
        Ecrit(i, QString());
    // A shared path that sends the printed sheet to a file. Removing the old file next ensures
    // that a PDF found later comes from the current run.
    Jaquettes::FichierPdfImpression = m_dossier.filePath(QStringLiteral("jaquette.pdf"));
    QFile::remove(Jaquettes::FichierPdfImpression);
}

void TestFrmJaqDvd::cleanup()
{
    Jaquettes::FichierPdfImpression.clear();
    RsFilms.reset();
    FermeBase();
}

// The window takes no film argument; it works from the shared recordset and TitreEnCours. Both are
// set here together, and this must happen before the window is built.
void TestFrmJaqDvd::ouvreSur(const QString &titre)
{
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    TitreEnCours = titre;
}

void TestFrmJaqDvd::ouverture_data()
{
    QTest::addColumn<QString>("film");
    QTest::addColumn<QString>("divxSauve");
    QTest::addColumn<bool>("divxCoche");
    QTest::addColumn<bool>("divxActif");
    QTest::addColumn<bool>("supportActif");
    QTest::newRow("rien d'enregistré") << Cercle << "" << false << true << true;
    // Video file facts take over from the disc's own: with Check4 ticked on opening, Check1 and
    // Check2 are disabled and unticked.
    QTest::newRow("infos DivX enregistrées: numéro et support écartés") << Cercle << "1" << true << true << false;
    // The stored 1 is ignored because Alien's divx field is 0, so there are no video file facts to
    // print.
    QTest::newRow("film sans fichier vidéo") << Alien << "1" << false << false << true;
    // Here it is the film's k7 value of 1 that shuts the two support boxes, while the video file
    // box stays usable.
    QTest::newRow("film sur cassette") << Cassette << "" << false << true << false;
}

void TestFrmJaqDvd::ouverture()
{
    QFETCH(QString, film);
    QFETCH(QString, divxSauve);
    QFETCH(bool, divxCoche);
    QFETCH(bool, divxActif);
    QFETCH(bool, supportActif);
    ouvreSur(film);
    // Both support options are stored as ticked in every row, so a box found unticked can only
    // come from the film's rules.
    Ecrit(15, QStringLiteral("1"));
    Ecrit(16, QStringLiteral("1"));
    Ecrit(17, divxSauve);
    frmjaqdvd f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.caption(), QStringLiteral("Impression jaquette DivX/DVD"));
    for (int i = 3; i <= 10; ++i)
        QCOMPARE(CouleursJaquette[size_t(i)], 0);
    QCOMPARE(PoliceJaquette, QStringLiteral("Arial"));
    QCOMPARE(Coche(f, u"Check4"), divxCoche);
    QCOMPARE(Actif(f, u"Check4"), divxActif);
    QCOMPARE(Actif(f, u"Check1"), supportActif);
    QCOMPARE(Actif(f, u"Check2"), supportActif);
    if (!supportActif)
        QVERIFY(!Coche(f, u"Check1") && !Coche(f, u"Check2"));
    // The shared option array follows Check4 as 1 or 0.
    QCOMPARE(CouleursJaquette[17], divxCoche ? 1 : 0);
    QVERIFY(!f.apercu().isNull());
    // Five letters of the title name the capture, CERCL or CASSE for example, which keeps spaces
    // and brackets out of the file name.
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvd_%1.png").arg(film.left(5)));
    f.apercu().save(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvd_%1_apercu.png").arg(film.left(5)));
    f.unload();
}

void TestFrmJaqDvd::infosDuFilm()
{
    frmjaqdvd f;
    cvtest::FormRunner r(&f);
    // The first disc row: its words, zone, number and colourised flag.
    QCOMPARE(f.infosSupport(), Jaquettes::Chaine(51) + QStringLiteral(" - ") + Jaquettes::Chaine(54)
                                   + QStringLiteral(" - ") + Jaquettes::Chaine(56) + QStringLiteral(" - Zone n°2"));
    QCOMPARE(f.numDVD(), QStringLiteral("42"));
    // The disc row says 1 and the video file row says 0, so this flag shows which of the two is in
    // use.
    QCOMPARE(f.colorise(), QStringLiteral("1"));
    // Ticking the video file's line: its facts and its own colourised flag.
    r.click(QStringLiteral("Check4"));
    QVERIFY(!Actif(f, u"Check1") && !Actif(f, u"Check2"));
    // The wording is built from Cercle's divx row in init(), not from the disc row read before the
    // click.
    QCOMPARE(f.infosSupport(), QStringLiteral("1 CD 700 Mo - Bonne qualité - Langue : VF"));
    QCOMPARE(f.colorise(), QStringLiteral("0"));
    // A second click unticks the box, and the disc's facts and both support boxes must come back.
    r.click(QStringLiteral("Check4"));
    QVERIFY(Actif(f, u"Check1") && Actif(f, u"Check2"));
    QCOMPARE(f.colorise(), QStringLiteral("1"));
    f.unload();
}

void TestFrmJaqDvd::optionsSauvees()
{
    Dialogues::Script script;
    {
        frmjaqdvd f;
        cvtest::FormRunner r(&f);
        // Answers are used in the order queued: the colour for the swatch click, then OK for the
        // message that follows the save.
        script.repondCouleur(QColor(0, 255, 0)).repond(Dialogues::vbOK);
        r.click(QStringLiteral("SSRibbon1"), 8);
        r.click(QStringLiteral("Check1"));
        r.click(QStringLiteral("Check3"));
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        f.unload();
    }
    // Pure green fills the middle byte, which makes 65280 in decimal, the form in which the
    // setting is stored.
    QCOMPARE(Valeur(8), QString::number(0x00FF00));
    QCOMPARE(Valeur(11), QStringLiteral("Arial"));
    // Check3 is kept in setting 12 and Check1 in 15. Check2 and Check4 were not clicked, so 16 and
    // 17 are written as 0 and not left blank.
    QCOMPARE(Valeur(12), QStringLiteral("1"));
    QCOMPARE(Valeur(15), QStringLiteral("1"));
    QCOMPARE(Valeur(16), QStringLiteral("0"));
    QCOMPARE(Valeur(17), QStringLiteral("0"));
    QCOMPARE(Valeur(13), QString()); // never written
    QCOMPARE(Valeur(14), QString());
    frmjaqdvd f;
    cvtest::FormRunner r(&f);
    QCOMPARE(CouleursJaquette[8], 0x00FF00);
    QVERIFY(Coche(f, u"Check1") && Coche(f, u"Check3"));
    f.unload();
}

void TestFrmJaqDvd::impressionPdf_data()
{
    QTest::addColumn<bool>("sansImprimante");
    QTest::newRow("vers un PDF demandé") << false;
    QTest::newRow("sans imprimante réglée") << true;
}

void TestFrmJaqDvd::impressionPdf()
{
    QFETCH(bool, sansImprimante);
    // Undoes the path set by init(), which makes the window fall back on a PDF name of its own.
    if (sansImprimante)
        Jaquettes::FichierPdfImpression.clear();
    frmjaqdvd f;
    cvtest::FormRunner r(&f);
    // Ticked so that the video file's line, looked for in the text below, is printed at all.
    r.click(QStringLiteral("Check4"));
    // With no printer the sheet goes to a PDF file, and the user is told where.
    Dialogues::Script script;
    if (sansImprimante)
        script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    // Printing unloads the window, but the object still lives, so pdfImprime() can be asked for
    // the path afterwards.
    QVERIFY(!f.isLoaded());
    QVERIFY(!ImpressionJaquette);
    const QString pdf = sansImprimante ? f.pdfImprime() : Jaquettes::FichierPdfImpression;
    QVERIFY2(!pdf.isEmpty(), "no PDF was written");
    // One message is due when the window picked the path itself, and none when the caller gave it.
    QCOMPARE(script.questions().size(), sansImprimante ? 1 : 0);
    if (sansImprimante) {
        QVERIFY(script.questions()[0].texte.contains(pdf));
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Jaquette DivX - LE CERCLE ROUGE.pdf"));
    }
    QCOMPARE(cvtest::PagePdf(pdf), QSize(842, 595)); // A4 landscape
    // The title on the front, the back and the spines; the record; the video file's line.
    const QString texte = cvtest::TextePdf(pdf);
    QVERIFY2(texte.count(QStringLiteral("LE CERCLE ROUGE")) >= 2, qPrintable(texte));
    for (const char *lu : {"Année :", "Avec :", "Résumé :", "1 CD 700 Mo - Bonne qualité - Langue : VF"})
        QVERIFY2(texte.contains(QString::fromUtf8(lu)), qPrintable(QString::fromUtf8(lu) + QStringLiteral(" not in: ") + texte));
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Cercle);
    // The window chose this path, so the test deletes the file itself.
    if (sansImprimante)
        QFile::remove(pdf);
}

void TestFrmJaqDvd::badgeDAge_data()
{
    QTest::addColumn<QString>("film");
    QTest::addColumn<bool>("noirEtBlanc");
    QTest::addColumn<bool>("encre");
    // The class comes from the film's pg field: 2 for Cercle, while Alien's record sets none.
    QTest::newRow("classé -12, en couleurs") << Cercle << false << true;
    QTest::newRow("classé -12, en noir et blanc") << Cercle << true << true;
    QTest::newRow("sans classe, en couleurs") << Alien << false << false;
    QTest::newRow("sans classe, en noir et blanc") << Alien << true << false;
}

// The corner of the back where the age badge stands: a classed film's badge shows there, a
// film without class leaves the paper white, in colour as in black and white.
void TestFrmJaqDvd::badgeDAge()
{
    QFETCH(QString, film);
    QFETCH(bool, noirEtBlanc);
    QFETCH(bool, encre);
    ouvreSur(film);
    frmjaqdvd f;
    cvtest::FormRunner r(&f);
    // A click toggles the box, so it is made only when the state on opening is not the one wanted.
    if (Coche(f, u"Check3") != noirEtBlanc)
        r.click(QStringLiteral("Check3"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    constexpr int Ppp = 300;
    const QImage page = cvtest::ImagePdf(Jaquettes::FichierPdfImpression, Ppp);
    QVERIFY2(!page.isNull(), "the sheet could not be read back");
    // A4 landscape, no margins: the sleeve (27 × 12 cm) centred, its back's text area from
    // 13.95 cm across, its foot at 16.1 cm down; the badge's square of 350 twips stands 250
    // twips left of the record's column (300 twips in) and 20 twips above the foot.
    const auto px = [](double cm) { return int(std::lround(cm / 2.54 * Ppp)); };
    // At 300 dots to the inch, 14.02 cm / 2.54 × 300 gives pixel 1656. The area runs from 1656 to
    // 1760 across and 1795 to 1894 down, about 10500 pixels; the badge's side of 350 twips is
    // about 73 of them.
    const QRect coin(QPoint(px(14.02), px(15.2)), QPoint(px(14.9), px(16.04)));
    int taches = 0;
    // QRect's bottom() and right() are the last row and column inside the area, so both loops
    // include them.
    for (int y = coin.top(); y <= coin.bottom(); ++y)
        for (int x = coin.left(); x <= coin.right(); ++x)
            if (qGray(page.pixel(x, y)) < 240)
                ++taches;
    // The two limits differ on purpose: a badge must leave more than 100 dark pixels, but a film
    // without class may not leave a single one.
    if (encre)
        QVERIFY2(taches > 100, qPrintable(QStringLiteral("%1 dark pixels only").arg(taches)));
    else
        QVERIFY2(taches == 0, qPrintable(QStringLiteral("%1 dark pixels where nothing stands").arg(taches)));
}

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp file.
CV_TEST_MAIN(TestFrmJaqDvd)
#include "tst_frmjaqdvd.moc"
