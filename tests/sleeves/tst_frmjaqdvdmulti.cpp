// The multi-title video-file sleeve window on a real base: the films of a disc of one, three,
// six and seven files (a disc of more than six is refused, never read past its six places),
// the layout diagram, the options read and saved, the preview drawn with no printer, and the
// print into a real A4 landscape PDF, also when no printer is configured.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmJaqDvdMulti.h"
#include "PdfLu.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Widgets.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frmjaqdvdmulti;

namespace {

// Discs of 1, 3, 6 and 7 files; the files' titles are the films' stored titles.
QString Titre(const QString &disque, int k) { return QStringLiteral("%1 FILM %2").arg(disque).arg(k); }

// Blanks Jaquette0 to Jaquette20, both ends included, so options saved by one test are not read
// back by the next. An empty value stands for "never saved": the options test then finds colour 0
// and the Arial font.
void Efface()
{
    for (int i = 0; i <= 20; ++i)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVDDivX,
                                         QStringLiteral("Jaquette") + QString::number(i), QString());
}

// Reads straight from the settings, past the window and the shared arrays, so a test sees what was
// really stored.
QString Valeur(int i)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVDDivX,
                                          QStringLiteral("Jaquette") + QString::number(i));
}

// Returns the indexes, in rising order, of the layout boxes among the fifteen Shape3 controls that
// are shown. isHidden() tells whether the box itself was hidden, so the answer does not depend on
// the window being on screen.
QList<int> CasesVisibles(frmjaqdvdmulti &f)
{
    QList<int> r;
    for (int i = 0; i < 15; ++i)
        if (!f.control(u"Shape3", i)->isHidden())
            r << i;
    return r;
}

// Stops at the first pixel that is not opaque white. A null image has no pixels and so counts as
// blank, which makes this also a check that a preview exists.
bool NonBlanc(const QImage &i)
{
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in the order declared; init() and cleanup() surround each data
// row, so every row gets a freshly built base and blank options.
class TestFrmJaqDvdMulti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void filmsDuDisque_data();
    void filmsDuDisque();
    void disqueDeSeptRefuse();
    void disposition_data();
    void disposition();
    void optionsLuesEtSauvees();
    void impressionPdf_data();
    void impressionPdf();

private:
    void ouvreSur(const QString &titre);
    // One folder serves the whole run and is deleted with the test object, so init() has to remove
    // the previous row's files itself.
    QTemporaryDir m_dossier;
};

void TestFrmJaqDvdMulti::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmJaqDvdMulti::init()
{
    // The base is closed before its file is removed and rebuilt under the same name.
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    QFile::remove(chemin);
    // A poster for every film, so the layouts show on the preview.
    RepImages = m_dossier.path() + QLatin1Char('/');
    QImage affiche(120, 180, QImage::Format_RGB32);
    affiche.fill(Qt::darkBlue);
    QVERIFY(affiche.save(RepImages + QStringLiteral("affiche.png")));
    {
        // The builder lives in its own block, so it is closed and destroyed before the same file
        // is opened through Dao below.
        cvtest::BaseBuilder b(chemin);
        // Each pair gives a disc name and its number of files: 1 + 3 + 6 + 7 makes 17 films,
        // titled like "TRIO FILM 2".
        for (const auto &[disque, n] : {std::pair{QStringLiteral("SOLO"), 1}, {QStringLiteral("TRIO"), 3},
                                        {QStringLiteral("SIX"), 6}, {QStringLiteral("SEPT"), 7}})
            for (int k = 1; k <= n; ++k) {
                const QString t = Titre(disque, k);
                b.film(t, {{"annee", "1970"}, {"pays", "FRA"}, {"real", "Melville, Jean-Pierre"},
                           {"avec", "Alain Delon, Bourvil"}, {"duree", "100"}, {"divx", "1"},
                           {"affiche", "affiche.png"}});
                // The shared d_titre_dvd value is what groups the files into one disc.
                b.divx(t, {{"d_titre_dvd", disque}});
            }
        // A file of the trio without a film row keeps its own title.
        b.divx(QStringLiteral("TRIO ORPHELIN"), {{"d_titre_dvd", QStringLiteral("TRIO BIS")}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // The film current by default is the second of the trio; tests that need another disc call
    // ouvreSur() again.
    ouvreSur(Titre(QStringLiteral("TRIO"), 2));
    Efface();
    // Setting this path sends the print to a known file. Removing any earlier one lets a test take
    // the file's existence, or its absence, as the result of its own run.
    Jaquettes::FichierPdfImpression = m_dossier.filePath(QStringLiteral("jaquette.pdf"));
    QFile::remove(Jaquettes::FichierPdfImpression);
}

void TestFrmJaqDvdMulti::cleanup()
{
    // The path is shared program state, so it is cleared here and not left for other windows.
    Jaquettes::FichierPdfImpression.clear();
    // The recordset is released before the base it was opened on is closed.
    RsFilms.reset();
    FermeBase();
}

// Makes a film current in both places the program keeps it: the position of RsFilms and
// TitreEnCours. RsFilms must be open, and the index has to be chosen before seek(), which searches
// through the current index.
void TestFrmJaqDvdMulti::ouvreSur(const QString &titre)
{
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {titre});
    TitreEnCours = titre;
}

// "compte" is the real number of files on the disc and "gardes" the number of films kept. They
// differ only past six: the disc of seven reports 7 but holds 6.
void TestFrmJaqDvdMulti::filmsDuDisque_data()
{
    QTest::addColumn<QString>("disque");
    QTest::addColumn<int>("compte");
    QTest::addColumn<int>("gardes");
    QTest::newRow("un film") << "SOLO" << 1 << 1;
    QTest::newRow("six films") << "SIX" << 6 << 6;
    QTest::newRow("sept films: six places") << "SEPT" << 7 << 6;
}

// Loads a disc from the title of its first film and checks the order of the films, their reshaped
// fields, and that the shared recordset is left as it was.
void TestFrmJaqDvdMulti::filmsDuDisque()
{
    QFETCH(QString, disque);
    QFETCH(int, compte);
    QFETCH(int, gardes);
    const QString courant = Titre(disque, 1);
    ouvreSur(courant);
    const auto d = Jaquettes::ChargeFilmsDisque(courant);
    QCOMPARE(d.titreDisque, disque);
    QCOMPARE(d.nbFilms, compte);
    QCOMPARE(int(d.films.size()), gardes);
    // Films are kept from index 0 while titles count from 1, so films[0] of SIX must be "SIX FILM
    // 1".
    for (int k = 0; k < gardes; ++k) {
        QCOMPARE(d.films[size_t(k)].titre, Titre(disque, k + 1));
        // The base stores "Melville, Jean-Pierre"; the loader turns it round for printing.
        QCOMPARE(d.films[size_t(k)].real, QStringLiteral("Jean-Pierre Melville"));
        QCOMPARE(d.films[size_t(k)].annee, QStringLiteral("1970"));
    }
    // The current film is where it was.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), courant);
    // The index matters as much as the position: a later seek by title would search through
    // whichever index was left selected.
    QCOMPARE(RsFilms->index(), QStringLiteral("titre"));
    // A file without a film row keeps its stored title and nothing else.
    const auto orphelin = Jaquettes::ChargeFilmsDisque(QStringLiteral("TRIO ORPHELIN"));
    // The count of 1 also shows that discs are matched on the whole name: "TRIO BIS" does not draw
    // in the three files of "TRIO".
    QCOMPARE(orphelin.nbFilms, 1);
    QCOMPARE(orphelin.films[0].titre, QStringLiteral("TRIO ORPHELIN"));
    QVERIFY(orphelin.films[0].annee.isEmpty());
}

void TestFrmJaqDvdMulti::disqueDeSeptRefuse()
{
    ouvreSur(Titre(QStringLiteral("SEPT"), 3));
    Dialogues::Script script;
    // The answer is queued before the call, because the message is raised while Affiche() runs.
    script.repond(Dialogues::vbOK);
    frmjaqdvdmulti::Affiche();
    QCOMPARE(script.questions().size(), 1);
    // The message gives the true count of 7, not the six places available.
    QVERIFY(script.questions()[0].texte.contains(QStringLiteral("7 films")));
    QVERIFY(!QFile::exists(Jaquettes::FichierPdfImpression));
}

// "valeur" is the step to set in vscroll1, and 0 means the step is left alone, so those rows
// expect the same boxes before and after.
void TestFrmJaqDvdMulti::disposition_data()
{
    QTest::addColumn<QString>("disque");
    QTest::addColumn<QList<int>>("ouverture");
    QTest::addColumn<bool>("pasActif");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QList<int>>("apresPas");
    QTest::newRow("trois: diagonale, puis une rangée") << "TRIO" << QList<int>{0, 5, 6} << true << 32
                                                       << QList<int>{6, 7, 8};
    QTest::newRow("six: deux rangées, pas figé") << "SIX" << QList<int>{0, 1, 2, 3, 4, 5} << false << 0
                                                 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("un: aucune case") << "SOLO" << QList<int>{} << true << 0 << QList<int>{};
}

// Follows one window through opening, a step of the layout, the switch between CD and DVD cases,
// and closing without a print.
void TestFrmJaqDvdMulti::disposition()
{
    QFETCH(QString, disque);
    QFETCH(QList<int>, ouverture);
    QFETCH(bool, pasActif);
    QFETCH(int, valeur);
    QFETCH(QList<int>, apresPas);
    ouvreSur(Titre(disque, 1));
    frmjaqdvdmulti f;
    cvtest::FormRunner r(&f);
    QCOMPARE(CasesVisibles(f), ouverture);
    // The layout number stays 0 until the step is moved, even for three films, where the spin box
    // already stands at 30.
    QCOMPARE(f.disposition(), 0);
    auto *pas = f.ctl<QSpinBox>(u"vscroll1");
    QCOMPARE(pas->isEnabled(), pasActif);
    // The preview is drawn without any printer.
    QVERIFY(NonBlanc(f.apercu()));
    // A copy is kept to compare with the redrawn preview once the step has changed.
    const QImage avant = f.apercu();
    if (valeur != 0) {
        // A spin box signals only a real change. Three films open on 30, so setting 32 is certain
        // to raise the signal that redraws the layout.
        QCOMPARE(pas->value(), disque == QLatin1String("TRIO") ? 30 : pas->value());
        pas->setValue(valeur);
        QCOMPARE(f.disposition(), valeur);
        QVERIFY(f.apercu() != avant);
    }
    QCOMPARE(CasesVisibles(f), apresPas);
    // The DVD case, then back to the CD case, keeps the layout.
    r.click(QStringLiteral("Option1"), 1);
    QVERIFY(f.formatDVD());
    QCOMPARE(CasesVisibles(f), apresPas);
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvdmulti_%1.png").arg(disque));
    f.apercu().save(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvdmulti_%1_dvd.png").arg(disque));
    r.click(QStringLiteral("Option1"), 0);
    f.apercu().save(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvdmulti_%1_cd.png").arg(disque));
    // ButtonEx1 index 1 closes the window without printing; index 0 is the print button.
    r.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!f.isLoaded());
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), Titre(disque, 1));
}

// Runs two windows in turn over the same settings: the first changes and saves, the second reads
// back, then changes without saving.
void TestFrmJaqDvdMulti::optionsLuesEtSauvees()
{
    // A colour saved by a French locale, with a decimal comma, reads back whole.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVDDivX, QStringLiteral("Jaquette5"),
                                     QStringLiteral("65280,6"));
    Dialogues::Script script;
    {
        frmjaqdvdmulti f;
        cvtest::FormRunner r(&f);
        QCOMPARE(CouleursJaquette[3], 0);
        // 65280,6 is read as 65280.6 and rounded to 65281. A reader that stopped at the comma
        // would give 65280.
        QCOMPARE(CouleursJaquette[5], 65281);
        QCOMPARE(PoliceJaquette, QStringLiteral("Arial"));
        // Replies are used in order: the blue goes to the colour dialog of SSRibbon1, the OK to
        // the message that follows the save.
        script.repondCouleur(QColor(0, 0, 255)).repond(Dialogues::vbOK);
        r.click(QStringLiteral("SSRibbon1"), 4);
        QCOMPARE(CouleursJaquette[4], 0xFF0000); // blue in the high byte
        // The swatch acts as a push button and must come back up once the colour is chosen.
        QVERIFY(!f.ctl<Forms::Ribbon>(u"SSRibbon1", 4)->isChecked());
        r.click(QStringLiteral("Check2"));
        r.click(QStringLiteral("Check3"));
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        f.unload();
    }
    QCOMPARE(Valeur(4), QString::number(0xFF0000));
    QCOMPARE(Valeur(11), QStringLiteral("Arial"));
    QCOMPARE(Valeur(12), QStringLiteral("1"));
    QCOMPARE(Valeur(16), QStringLiteral("1"));
    {
        frmjaqdvdmulti f;
        cvtest::FormRunner r(&f);
        QCOMPARE(CouleursJaquette[4], 0xFF0000);
        QVERIFY(f.ctl<QCheckBox>(u"Check2")->isChecked() && f.ctl<QCheckBox>(u"Check3")->isChecked());
        r.click(QStringLiteral("Check2"));
        // Unloading alone writes nothing; only Command4 saves, so the box unticked just before
        // must not reach the settings.
        f.unload();
    }
    QCOMPARE(Valeur(16), QStringLiteral("1")); // not saved: kept as it was
    // No reply left over means that each dialog expected was really shown.
    QCOMPARE(script.reponsesRestantes(), 0);
}

// "format" is the index of Option1 to click: 0 for the CD case, 1 for the DVD case.
void TestFrmJaqDvdMulti::impressionPdf_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("sansImprimante");
    QTest::newRow("CD vers un PDF demandé") << 0 << false;
    QTest::newRow("CD sans imprimante réglée") << 0 << true;
    QTest::newRow("DVD sans imprimante réglée") << 1 << true;
}

void TestFrmJaqDvdMulti::impressionPdf()
{
    QFETCH(int, format);
    QFETCH(bool, sansImprimante);
    // With the path set by init() cleared, the window has to choose the PDF file by itself.
    if (sansImprimante)
        Jaquettes::FichierPdfImpression.clear();
    // The fourth film is current, so a file name or a sheet built from the current film alone
    // would fail the checks below.
    ouvreSur(Titre(QStringLiteral("SIX"), 4));
    TraitJaquette = 2;
    frmjaqdvdmulti f;
    cvtest::FormRunner r(&f);
    r.click(QStringLiteral("Option1"), format);
    // With no printer the sheet goes to a PDF file, and the user is told where.
    Dialogues::Script script;
    if (sansImprimante)
        script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    // The print mode and the output pointer are shared with the drawing code. Left set, they would
    // send the next preview to the printed output.
    QVERIFY(!ImpressionJaquette);
    QVERIFY(SortieJaquette == nullptr);
    // The window is unloaded but the object still lives on the stack, so it can still tell which
    // file it wrote.
    const QString pdf = sansImprimante ? f.pdfImprime() : Jaquettes::FichierPdfImpression;
    QVERIFY2(!pdf.isEmpty(), "no PDF was written");
    QCOMPARE(script.questions().size(), sansImprimante ? 1 : 0);
    if (sansImprimante) {
        QVERIFY(script.questions()[0].texte.contains(pdf));
        // Named after every film of the disc, not the current one only.
        QStringList films;
        for (int k = 1; k <= 6; ++k)
            films << Titre(QStringLiteral("SIX"), k);
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Jaquette DivX - ") + films.join(QStringLiteral(", ")) + QStringLiteral(".pdf"));
    }
    // PDF sizes are in points of 1/72 inch: 297 mm gives 842 and 210 mm gives 595, the width
    // coming first in landscape.
    QCOMPARE(cvtest::PagePdf(pdf), QSize(842, 595)); // A4 landscape
    // The sheet as printed: the disc name and the six films' rows.
    const QString texte = cvtest::TextePdf(pdf);
    QVERIFY2(texte.contains(QStringLiteral("SIX")), qPrintable(texte));
    for (int k = 1; k <= 6; ++k)
        QVERIFY2(texte.contains(Titre(QStringLiteral("SIX"), k)), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Jean-Pierre Melville")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Avec : Alain Delon")), qPrintable(texte));
    // This file has its own name, so the removal of jaquette.pdf in init() would not cover it.
    if (sansImprimante)
        QFile::remove(pdf);
}

CV_TEST_MAIN(TestFrmJaqDvdMulti)
#include "tst_frmjaqdvdmulti.moc"
