/*
 * Checks poster and label printing through real PDF files: each printing test points an
 * Impression::Printer at a PDF, lets the program draw, then measures the result with the poppler
 * tools pdfinfo and pdftoppm. The pure geometry and the margin messages are tested without
 * printing, from tables of worked positions in millimetres. The settings window FrmEtiq is driven
 * through its controls, and its effect is read back from the registry wrapper. Those registry
 * values outlive a test, so the tests that use them depend on what ran before.
 */
#include "Affichette.h"
#include "Dialogues.h"
#include "Etiquettes.h"
#include "FormRunner.h"
#include "Printer.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace Videotheque;
using namespace Videotheque::impression;

// Posters and label sheets on real PDF pages: the page's size and orientation from pdfinfo,
// and where the drawing landed from the page rendered at 10 pixels a millimetre.
class TestAffichette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void affiche_data();
    void affiche();
    void afficheVide();
    void etiquettes_data();
    void etiquettes();
    void testEtiquetteSurLaPage_data();
    void testEtiquetteSurLaPage();
    // QtTest runs the slots in declaration order, and this one expects the "Infos" values to be
    // unset. margesRefuseesParLaFenetre saves position 7 and margin 54 under the same names, so it
    // has to stay after this one.
    void reglagesEtiquettes();
    void feuilleDessinee();
    void etiquetteHorsFeuille_data();
    void etiquetteHorsFeuille();
    void margesRefuseesParLaFenetre();

private:
    // The box of the dark pixels of a page, in pixels at 254 dpi (10 a millimetre).
    QRect Encre(const QString &pdf);
    QSizeF TaillePage(const QString &pdf);
    // Holds the PDFs and their rendered pages; QTemporaryDir deletes them all when the test object
    // goes.
    QTemporaryDir m_dir;
    int m_n = 0;
};

void TestAffichette::initTestCase()
{
    RegistreVideotheque::OuvreCles();
}

// Takes the union of all pixels darker than 160 out of 255. The posters' fill, QColor(20, 20,
// 120), comes out at a grey of about 31, well under that limit. A page without ink gives a null
// rectangle, because uniting with a null QRect returns the other operand and nothing is ever
// added.
QRect TestAffichette::Encre(const QString &pdf)
{
    // The counter gives each rendering its own name, so a measurement can't pick up the image of
    // an earlier page.
    const QString image = m_dir.filePath(QStringLiteral("rendu%1").arg(++m_n));
    QProcess p;
    // At 254 dpi a pixel is exactly 0.1 mm. "-gray" writes a .pgm, and "-singlefile" keeps
    // pdftoppm from adding a page number to the name, which the load below relies on.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                         QStringLiteral("-singlefile"), pdf, image});
    p.waitForFinished(60000);
    const QImage page(image + QStringLiteral(".pgm"));
    QRect r;
    for (int y = 0; y < page.height(); ++y) {
        // A .pgm loads as one byte per pixel, so the scan line can be indexed directly by x.
        const uchar *ligne = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (ligne[x] < 160)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

QSizeF TestAffichette::TaillePage(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    // PDF points are 1/72 inch: 595 x 842 pts gives 209.9 x 297.0 mm, which is A4 upright. If
    // pdfinfo printed no size, the default QSizeF is -1 x -1 and the callers' comparisons fail.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72) : QSizeF();
}

void TestAffichette::affiche_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("paysage");
    QTest::addColumn<QRectF>("attendu"); // millimetres
    // Format 0 fits the picture in the page, keeps its proportions and centres it. 200 x 300 on
    // 210 x 297 is limited by the height: 297 high, 198 wide, and (210 - 198) / 2 = 6 mm at the
    // left. The square one is limited by the width, leaving (297 - 210) / 2 = 43.5 mm above it.
    QTest::newRow("affiche portrait pleine page") << QSize(200, 300) << 0 << false << QRectF(6, 0, 198, 297);
    QTest::newRow("photo paysage pleine page") << QSize(300, 200) << 0 << true << QRectF(0, 6, 297, 198);
    QTest::newRow("carree en portrait") << QSize(100, 100) << 0 << false << QRectF(0, 43.5, 210, 210);
    // The other formats fill a fixed box from the top left corner and don't keep the proportions:
    // a 300 x 200 picture at 272 mm wide would be 181.3 high, yet 182 is expected. For a landscape
    // picture the long side of the box lies across.
    QTest::newRow("paysage en DVD Normal") << QSize(300, 200) << 1 << true << QRectF(0, 0, 272, 182);
    QTest::newRow("portrait en DVD Slim") << QSize(200, 300) << 2 << false << QRectF(0, 0, 183, 266);
    QTest::newRow("portrait en BR Slim") << QSize(120, 300) << 4 << false << QRectF(0, 0, 147, 264);
    QTest::newRow("paysage en BR Normal") << QSize(500, 200) << 3 << true << QRectF(0, 0, 268, 148);
}

void TestAffichette::affiche()
{
    QFETCH(QSize, image);
    QFETCH(int, format);
    QFETCH(bool, paysage);
    QFETCH(QRectF, attendu);
    QImage img(image, QImage::Format_RGB32);
    img.fill(QColor(20, 20, 120));
    // Rows with the same format share a file name, so each of them prints over the PDF of the row
    // before.
    const QString pdf = m_dir.filePath(QStringLiteral("affiche%1.pdf").arg(format));
    Impression::Printer p;
    p.choisitPdf(pdf);
    QVERIFY2(ImprimeAffiche(img, format, false, p), qPrintable(p.erreur()));
    QCOMPARE(AfficheEnPaysage(image), paysage);
    const QSizeF page = TaillePage(pdf);
    QVERIFY(qAbs(page.width() - (paysage ? 297 : 210)) < 0.5);
    QVERIFY(qAbs(page.height() - (paysage ? 210 : 297)) < 0.5);
    const QRect encre = Encre(pdf);
    // Ten pixels make a millimetre. The 0.5 mm tolerance below is therefore five pixels, room for
    // rounding and for the smoothing of the edges.
    const QRectF mm(encre.x() / 10.0, encre.y() / 10.0, encre.width() / 10.0, encre.height() / 10.0);
    QVERIFY2(qAbs(mm.x() - attendu.x()) < 0.5 && qAbs(mm.y() - attendu.y()) < 0.5 && qAbs(mm.width() - attendu.width()) < 0.5
                 && qAbs(mm.height() - attendu.height()) < 0.5,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(mm.x()).arg(mm.y()).arg(mm.width()).arg(mm.height())));
}

void TestAffichette::afficheVide()
{
    const QString pdf = m_dir.filePath(QStringLiteral("vide.pdf"));
    Impression::Printer p;
    p.choisitPdf(pdf);
    // A null image has to be refused before the printer starts its document: the return value says
    // so, and the absence of the file shows that no blank page was written.
    QVERIFY(!ImprimeAffiche(QImage(), 0, false, p));
    QVERIFY(!QFile::exists(pdf));
    // The window says so and prints nothing.
    frmAffichette w;
    w.load();
    QVERIFY(w.Image().isNull());
    Dialogues::Script script;
    // The answer is queued before the call, since the message is raised inside ImprimeAffichette;
    // the script also records the text it was asked.
    script.repond(Dialogues::vbOK);
    w.ImprimeAffichette();
    QCOMPARE(script.questions().value(0).texte, QStringLiteral("Aucune image à imprimer."));
}

void TestAffichette::etiquettes_data()
{
    QTest::addColumn<bool>("infos");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("haut");
    QTest::addColumn<QRectF>("attendu"); // millimetres
    // The infos sheet counts down the left column first, six labels to a column, so 7 starts the
    // right column. The steps are 46.4 mm down and 79 mm across: label 6 begins at 5 x 46.4 = 232.
    QTest::newRow("infos 1") << true << 1 << 0 << 0 << QRectF(0, 0, 76.2, 46.4);
    QTest::newRow("infos 6 bas de la colonne gauche") << true << 6 << 0 << 0 << QRectF(0, 232, 76.2, 46.4);
    QTest::newRow("infos 7 haut de la colonne droite") << true << 7 << 0 << 0 << QRectF(79, 0, 76.2, 46.4);
    QTest::newRow("infos 12") << true << 12 << 0 << 0 << QRectF(79, 232, 76.2, 46.4);
    // The margins shift the whole grid: label 8 is second in the right column, at 79 + 5 = 84 and
    // 46.4 + 7 = 53.4.
    QTest::newRow("infos 8 avec marges") << true << 8 << 5 << 7 << QRectF(84, 53.4, 76.2, 46.4);
    // The title sheet is a single column with a step of 17 mm: 10 + 15 x 17 = 265.
    QTest::newRow("titre 16 marges 10") << false << 16 << 10 << 10 << QRectF(10, 265, 145, 17);
    QTest::newRow("titre 1") << false << 1 << 0 << 0 << QRectF(0, 0, 145, 17);
}

void TestAffichette::etiquettes()
{
    QFETCH(bool, infos);
    QFETCH(int, numero);
    QFETCH(int, gauche);
    QFETCH(int, haut);
    QFETCH(QRectF, attendu);
    const QRectF r = RectEtiquette(infos ? FeuilleInfos() : FeuilleTitres(), numero, gauche, haut);
    QVERIFY2(qAbs(r.x() - attendu.x()) < 1e-9 && qAbs(r.y() - attendu.y()) < 1e-9 && qAbs(r.width() - attendu.width()) < 1e-9
                 && qAbs(r.height() - attendu.height()) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(r.x()).arg(r.y())));
}

void TestAffichette::testEtiquetteSurLaPage_data()
{
    QTest::addColumn<bool>("infos");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("haut");
    QTest::addColumn<QRectF>("attendu"); // millimetres; what lies below the paper is not drawn
    // The printed columns are one label width apart, 76.2 mm, whereas RectEtiquette steps by 79;
    // the expected x values here differ from those of etiquettes_data for that reason.
    QTest::newRow("infos 7, margins 0: the right column touches the left one")
        << true << 7 << 0 << 0 << QRectF(76.2, 0, 76.2, 46.4);
    QTest::newRow("infos 12") << true << 12 << 0 << 0 << QRectF(76.2, 232, 76.2, 46.4);
    QTest::newRow("infos 6") << true << 6 << 0 << 0 << QRectF(0, 232, 76.2, 46.4);
    // Third label of the right column: x = 76.2 + 10 = 86.2 and y = 2 x 46.4 + 15 = 107.8.
    QTest::newRow("infos 9") << true << 9 << 10 << 15 << QRectF(86.2, 107.8, 76.2, 46.4);
    QTest::newRow("titre 4") << false << 4 << 20 << 5 << QRectF(20, 56, 145, 17);
    QTest::newRow("titre 16, margins 10") << false << 16 << 10 << 10 << QRectF(10, 265, 145, 17);
    // The label starts at 232 + 60 = 292 mm, so only 5 mm of it are left on a page of 297. Title
    // 16 starts at 255 + 60 = 315, beyond the page, which the height 0 stands for.
    QTest::newRow("infos 12, 60 mm from the top: partly off the paper, drawn")
        << true << 12 << 0 << 60 << QRectF(76.2, 292, 76.2, 5);
    QTest::newRow("titre 16, 60 mm from the top: partly off the paper, drawn")
        << false << 16 << 0 << 60 << QRectF(0, 315, 145, 0);
}

void TestAffichette::testEtiquetteSurLaPage()
{
    QFETCH(bool, infos);
    QFETCH(int, numero);
    QFETCH(int, gauche);
    QFETCH(int, haut);
    QFETCH(QRectF, attendu);
    const FeuilleEtiquettes &f = infos ? FeuilleInfos() : FeuilleTitres();
    const QString pdf = m_dir.filePath(QStringLiteral("etiquette.pdf"));
    // All rows print to the same name. Without this removal the existence check after printing
    // could be met by the PDF of the row before.
    QFile::remove(pdf);
    Impression::Printer p;
    p.choisitPdf(pdf);
    QVERIFY(ImprimeTestEtiquette(f, {numero, gauche, haut}, 10, p));
    QVERIFY(QFileInfo::exists(pdf));
    const QRect encre = Encre(pdf);
    if (attendu.height() <= 0) { // wholly below the paper: a page with nothing on it
        QVERIFY2(encre.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(encre.x()).arg(encre.y())));
        return;
    }
    // The outline, a line of a few printer pixels, on the label's edges.
    QVERIFY2(qAbs(encre.x() / 10.0 - attendu.x()) < 0.4 && qAbs(encre.y() / 10.0 - attendu.y()) < 0.4,
             qPrintable(QStringLiteral("%1 %2").arg(encre.x()).arg(encre.y())));
    QVERIFY2(qAbs(encre.width() / 10.0 - attendu.width()) < 0.4, qPrintable(QString::number(encre.width())));
    QVERIFY2(qAbs(encre.height() / 10.0 - attendu.height()) < 0.4, qPrintable(QString::number(encre.height())));
}

void TestAffichette::reglagesEtiquettes()
{
    // First use: label 1, margins 0; nothing is written before "Valider".
    FrmEtiq w(FeuilleInfos());
    w.load();
    QCOMPARE(w.Selection(), 0);
    QCOMPARE(w.ctl<QSpinBox>(u"Up2")->value(), 0);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Position")), QString());
    // Selection and Selectionne count from 0, while the spin box Up1 and the saved position count
    // from 1: index 8 shows as 9, and 4 in the box selects index 3.
    w.Selectionne(8);
    QCOMPARE(w.ctl<QSpinBox>(u"Up1")->value(), 9);
    w.ctl<QSpinBox>(u"Up1")->setValue(4);
    QCOMPARE(w.Selection(), 3);
    w.ctl<QSpinBox>(u"Up2")->setValue(12);
    w.ctl<QSpinBox>(u"Up3")->setValue(61); // kept within 0 to 60
    w.SauveEtiq();
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Position")), QStringLiteral("4"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Marge Gauche")), QStringLiteral("12"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Marge Haut")), QStringLiteral("60"));
    // A value edited by hand out of its range is brought back into it.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Titre Position"), QStringLiteral("40"));
    // The position is held to the sheet's last label, so 40 becomes 16, and the window opened from
    // it selects index 15.
    QCOMPARE(LitReglageEtiquettes(FeuilleTitres()).position, 16);
    FrmEtiq t(FeuilleTitres());
    t.load();
    QCOMPARE(t.Selection(), 15);
}

// Every label of the sheet's picture shows its four edges on the white paper, the last
// column and the last row included.
void TestAffichette::feuilleDessinee()
{
    for (const FeuilleEtiquettes *f : {&FeuilleInfos(), &FeuilleTitres()}) {
        FrmEtiq w(*f);
        w.load();
        w.Selectionne(f->nombre - 1); // the selected one is black: look at the others
        for (int k = 0; k < f->nombre - 1; ++k) {
            auto *l = w.ctl<QLabel>(u"Label1", k);
            // grab renders the label into a pixmap by itself, so the window needn't be on screen.
            const QImage im = l->grab().toImage();
            const int x = im.width() / 2, y = im.height() / 2;
            // The middle of each side, on the outermost pixel: width - 1 and height - 1 are the
            // last ones inside the image. White paper has a grey of 255, so a value under 200
            // there means that a line was drawn.
            const QPoint bords[] = {{0, y}, {im.width() - 1, y}, {x, 0}, {x, im.height() - 1}};
            for (const QPoint &p : bords)
                QVERIFY2(qGray(im.pixel(p)) < 200,
                         qPrintable(QStringLiteral("%1, label %2: edge at %3,%4 is %5").arg(QString::fromUtf8(f->classe)).arg(k + 1)
                                        .arg(p.x()).arg(p.y()).arg(qGray(im.pixel(p)))));
        }
    }
}

// A label must lie wholly on the A4 paper: the reason gives the margins that fit that label.
void TestAffichette::etiquetteHorsFeuille_data()
{
    QTest::addColumn<bool>("infos");
    QTest::addColumn<int>("numero");
    QTest::addColumn<double>("gauche");
    QTest::addColumn<double>("haut");
    QTest::addColumn<QString>("raison"); // empty: accepted
    // The limits are whole millimetres rounded down. For label 7 the room at the left is 210 - 79
    // - 76.2 = 54.8, hence 54, and above it 297 - 46.4 = 250.6, hence 250.
    const QString infos7 = QStringLiteral("la marge gauche va de 0 à 54 mm et la marge haute de 0 à 250 mm");
    QTest::newRow("infos 7, 54 mm à gauche") << true << 7 << 54.0 << 0.0 << QString();
    QTest::newRow("infos 7, 55 mm à gauche") << true << 7 << 55.0 << 0.0 << infos7;
    QTest::newRow("infos 7, 999 mm à gauche") << true << 7 << 999.0 << 0.0 << infos7;
    QTest::newRow("infos 1, marge négative") << true << 1 << -1.0 << 0.0
                                             << QStringLiteral("la marge gauche va de 0 à 133 mm et la marge haute de 0 à 250 mm");
    // Label 6 ends at 232 + 46.4 = 278.4 mm, which leaves 18.6 above: 18 fits and 19 doesn't.
    QTest::newRow("infos 6, 18 mm en haut") << true << 6 << 0.0 << 18.0 << QString();
    QTest::newRow("infos 6, 19 mm en haut") << true << 6 << 0.0 << 19.0
                                            << QStringLiteral("la marge gauche va de 0 à 133 mm et la marge haute de 0 à 18 mm");
    // Both margins are at their exact limit: 65 + 145 = 210 and 25 + 255 + 17 = 297. A label that
    // ends right on the paper's edge is accepted.
    QTest::newRow("titre 16, 25 mm en haut") << false << 16 << 65.0 << 25.0 << QString();
    QTest::newRow("titre 16, 26 mm en haut") << false << 16 << 0.0 << 26.0
                                             << QStringLiteral("la marge gauche va de 0 à 65 mm et la marge haute de 0 à 25 mm");
}

void TestAffichette::etiquetteHorsFeuille()
{
    QFETCH(bool, infos);
    QFETCH(int, numero);
    QFETCH(double, gauche);
    QFETCH(double, haut);
    QFETCH(QString, raison);
    const QString dit = EtiquetteHorsFeuille(infos ? FeuilleInfos() : FeuilleTitres(), numero, gauche, haut);
    if (raison.isEmpty()) {
        QCOMPARE(dit, QString());
        return;
    }
    // The message opens with the refused values as given, 55.0 being written "55", and the
    // permitted ranges come later in the text.
    QVERIFY2(dit.startsWith(QStringLiteral("Avec une marge gauche de %1 mm et une marge haute de %2 mm, l'étiquette n° %3 "
                                           "sortirait de la feuille.")
                                .arg(gauche)
                                .arg(haut)
                                .arg(numero)),
             qPrintable(dit));
    QVERIFY2(dit.contains(raison), qPrintable(dit));
}

// "Valider" refuses margins that put the chosen label off the sheet: nothing is saved, the
// window stays; the test print draws the label all the same; margins that fit are saved.
void TestAffichette::margesRefuseesParLaFenetre()
{
    // Clears what reglagesEtiquettes saved, so that the check for an unchanged left margin after
    // the refusal compares with an empty value.
    for (const char *v : {"Infos Position", "Infos Marge Gauche", "Infos Marge Haut"})
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleEtiquette, QString::fromLatin1(v), QString());
    Dialogues::Script script;
    // Two answers for two expected messages, the refusal and the test print's own. The count is
    // checked again after the accepted margins to show that saving them asked nothing more.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    FrmEtiq w(FeuilleInfos());
    cvtest::FormRunner r(&w);
    w.Selectionne(6);
    // Index 6 is label 7, whose left margin may go up to 54 mm, so 60 puts it off the sheet.
    w.ctl<QSpinBox>(u"Up2")->setValue(60);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(w.isVisible());
    QCOMPARE(script.questions().size(), 1);
    const Dialogues::Question &q = script.questions().first();
    QVERIFY2(q.texte.contains(QStringLiteral("l'étiquette n° 7 sortirait de la feuille")), qPrintable(q.texte));
    QCOMPARE(q.titre, QStringLiteral("Paramètres des étiquettes"));
    r.click(QStringLiteral("PicButtn1"));
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(script.questions().last().titre, QStringLiteral("Test d'impression"));
    // The test print leaves exactly one file whose name starts with "Test" in the documents
    // folder; a second one there, from whatever source, would fail this.
    QCOMPARE(QDir(Systeme::DossierDocuments()).entryList({QStringLiteral("Test*")}, QDir::Files).size(), 1);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Marge Gauche")), QString());
    w.ctl<QSpinBox>(u"Up2")->setValue(54);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!w.isVisible());
    QCOMPARE(script.questions().size(), 2);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Marge Gauche")), QStringLiteral("54"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QStringLiteral("Infos Position")), QStringLiteral("7"));
}

CV_TEST_MAIN(TestAffichette)
#include "tst_affichette.moc"
