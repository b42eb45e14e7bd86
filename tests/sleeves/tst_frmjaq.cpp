// The single-film tape sleeve window on a real base: the tape's information line read from
// the row of the film's own version, the case sizes and the custom scale saved and read
// back, the boxes of a film without tape, and the print into a real A4 PDF.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FicheEtat.h"
#include "FormRunner.h"
#include "FrmInfJ1.h"
#include "FrmJaq.h"
#include "FrmJaqDVD2.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frmjaq;

namespace {

const QString Tontons = QStringLiteral("TONTONS FLINGUEURS (LES)");

// Reads one saved setting directly from the registry: Valeur(14) is the value "Jaquette14".
QString Valeur(int i)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("Jaquette") + QString::number(i));
}

} // namespace

// Unlike a fixture built once for all, the base depends on the test: init() only blanks the
// settings and the PDF, and each test calls base() with the version it wants before it builds a
// window. The windows read the film through the globals RsFilms and TitreEnCours, which base()
// sets together.
class TestFrmJaq : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void informationsDuSupport_data();
    void informationsDuSupport();
    void boitiersEtEchelle();
    void impressionPdf();
    void filmAbsentRefuse();
    void sansImprimante();
    void distributionEtResumeEntiers();

private:
    // A helper and not a test: it is outside the slots, so Qt Test does not run it by itself.
    void base(const QString &k7);
    QTemporaryDir m_dossier;
};

void TestFrmJaq::initTestCase() { RegistreVideotheque::OuvreCles(); }

// Builds a base with one film and two tape rows, versions "1" and "2", then makes that film the
// current one. The k7 argument goes into the film's own field and decides which row the window
// must use; "0" fits neither.
void TestFrmJaq::base(const QString &k7)
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        // A French-version tape first, then the original version.
        b.film(Tontons, {{"k7", k7}, {"annee", "1963"}})
            .k7(Tontons, QStringLiteral("1"), 5, {{"source", "1"}, {"system", "1"}, {"formats", "0"}, {"stereo", "0"},
                                                  {"ld", "0"}, {"type_k7", "E-180"}, {"achat", ""}, {"repaint", "1"}})
            .k7(Tontons, QStringLiteral("2"), 17, {{"source", "0"}, {"system", "1"}, {"formats", "1"}, {"stereo", "5"},
                                                   {"ld", "1"}, {"type_k7", "E-240"}, {"prix", "12"}, {"achat", "05/1998"}});
        // Closed before the same file is opened through Dao.
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Tontons});
    TitreEnCours = Tontons;
    // No picture files are carried over from an earlier test.
    FichiersImages = {};
}

// Blanks values 0 to 20 so that a window opens as at first use, and removes the last PDF, whose
// presence or absence is a result in itself.
void TestFrmJaq::init()
{
    for (int i = 0; i <= 20; ++i)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, QStringLiteral("Jaquette") + QString::number(i),
                                         QString());
    Jaquettes::FichierPdfImpression = m_dossier.filePath(QStringLiteral("k7.pdf"));
    QFile::remove(Jaquettes::FichierPdfImpression);
}

void TestFrmJaq::cleanup()
{
    RsFilms.reset();
    FermeBase();
}

void TestFrmJaq::informationsDuSupport_data()
{
    QTest::addColumn<QString>("k7");
    QTest::addColumn<QString>("infos");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("repaint");
    QTest::addColumn<bool>("casesActives");
    // Codes 0, 1, 1, 5 and 1 of row "2" give the words before the "!"; the tape type, the price
    // with its euro sign and the purchase date follow it. Taking the first row found would give
    // number 5 instead of 17.
    QTest::newRow("version originale: la ligne de son propre support")
        << "2" << "Originale - Pal - SVHS - Mono - VL!E-240 12 € 05/1998" << "17" << "0" << true;
    // Row "1" has no price and an empty purchase date, so only the tape type stands after the "!".
    QTest::newRow("version française") << "1" << "Copie - Pal - VHS - Hifi Stéréo - VN!E-180" << "5" << "1" << true;
    // Both tape rows still exist here, but the film points to neither, so nothing may be read from
    // them.
    QTest::newRow("pas de K7: cases désactivées") << "0" << "" << "" << "0" << false;
}

void TestFrmJaq::informationsDuSupport()
{
    QFETCH(QString, k7);
    QFETCH(QString, infos);
    QFETCH(QString, numero);
    QFETCH(QString, repaint);
    QFETCH(bool, casesActives);
    base(k7);
    // Both options are saved as ticked before the window is built, because it reads them while
    // opening. For the film without a tape the window must override them: boxes clear and locked,
    // and the shared option 15 back to 0.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, QStringLiteral("Jaquette15"), QStringLiteral("1"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, QStringLiteral("Jaquette16"), QStringLiteral("1"));
    frmjaq f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.caption(), QStringLiteral("Impression jaquette simple"));
    QCOMPARE(f.infosK7(), infos);
    QCOMPARE(f.numK7(), numero);
    QCOMPARE(f.repaintK7(), repaint);
    for (const char16_t *nom : {u"Check1", u"Check2"}) {
        QCOMPARE(f.control(nom)->isEnabled(), casesActives);
        QCOMPARE(f.ctl<QCheckBox>(nom)->isChecked(), casesActives);
    }
    QCOMPARE(CouleursJaquette[15], casesActives ? 1 : 0);
    QVERIFY(!f.apercu().isNull());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaq_%1.png").arg(k7));
    f.unload();
}

void TestFrmJaq::boitiersEtEchelle()
{
    base(QStringLiteral("2"));
    Dialogues::Script script;
    {
        // This window ends with its block, so the one built further down has to take its values
        // from the registry.
        frmjaq f;
        cvtest::FormRunner r(&f);
        // First use: the large case at 100 %, the custom scale locked.
        QVERIFY(f.ctl<QRadioButton>(u"Option2", 0)->isChecked());
        QCOMPARE(Forms::text(f.control(u"Label3")), QStringLiteral("100"));
        QVERIFY(!f.control(u"UpDown1")->isEnabled());
        r.click(QStringLiteral("Option2"), 1);
        QCOMPARE(Forms::text(f.control(u"Label3")), QStringLiteral("96"));
        // Choice 3 is the custom scale: it starts at 100 and unlocks the arrows.
        r.click(QStringLiteral("Option2"), 3);
        QCOMPARE(Forms::text(f.control(u"Label3")), QStringLiteral("100"));
        QVERIFY(f.control(u"UpDown1")->isEnabled());
        auto *pourcent = f.ctl<QSpinBox>(u"UpDown1");
        // Each step takes off 2 %, so eight steps bring 100 down to 84.
        for (int i = 0; i < 8; ++i)
            pourcent->stepDown();
        QCOMPARE(Forms::text(f.control(u"Label3")), QStringLiteral("84"));
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        f.unload();
    }
    // Value 13 is the index of the chosen case and value 14 its percentage. Value 17 stays blank,
    // as init() left it.
    QCOMPARE(Valeur(13), QStringLiteral("3"));
    QCOMPARE(Valeur(14), QStringLiteral("84"));
    QCOMPARE(Valeur(11), QStringLiteral("Arial"));
    QCOMPARE(Valeur(17), QString());
    {
        frmjaq f;
        cvtest::FormRunner r(&f);
        QVERIFY(f.ctl<QRadioButton>(u"Option2", 3)->isChecked());
        QCOMPARE(Forms::text(f.control(u"Label3")), QStringLiteral("84"));
        // The window shows a whole percentage, while the drawing gets a factor: 84 becomes 0.84.
        QCOMPARE(f.donnees().echelle, 0.84);
        f.unload();
    }
}

void TestFrmJaq::impressionPdf()
{
    base(QStringLiteral("2"));
    frmjaq f;
    cvtest::FormRunner r(&f);
    r.click(QStringLiteral("Option2"), 2); // small case: 92 %
    r.click(QStringLiteral("ButtonEx1"), 0);
    // Printing unloads the window, but the object is still there, so the scale used and the path
    // of the PDF can be read afterwards.
    QVERIFY(!f.isLoaded());
    QCOMPARE(f.tranche().zoom, 0.92);
    QCOMPARE(f.pdfImprime(), Jaquettes::FichierPdfImpression);
    QFile pdf(Jaquettes::FichierPdfImpression);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray contenu = pdf.readAll();
    QVERIFY(contenu.startsWith("%PDF-"));
    // The long side of A4 comes first, so the page is landscape: 297 mm is about 841.9 points,
    // which may be written as 841 with decimals or rounded to 842.
    QVERIFY(contenu.contains("/MediaBox [0 0 841") || contenu.contains("/MediaBox [0 0 842"));
}

// A current title the film table does not stand on: told, and no sleeve of another film.
void TestFrmJaq::filmAbsentRefuse()
{
    base(QStringLiteral("2"));
    // Only the title changes; the recordset still stands on TONTONS. A window that trusted the
    // recordset alone would print the wrong film.
    TitreEnCours = QStringLiteral("ALIEN");
    Dialogues::Script script;
    // One answer for each of the three windows tried below, the tape sleeve, the DVD sleeve and
    // the information sheet, as each must give the same message.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    frmjaq::Affiche();
    qint16 code = 1;
    Jaquettes::frmjaqdvd2::ChargeFrm(code);
    Jaquettes::frminfj1::Affiche();
    QCOMPARE(script.questions().size(), 3);
    for (const Dialogues::Question &q : script.questions())
        QCOMPARE(q.texte, QStringLiteral("Le film 'ALIEN' n'est pas dans la base de données."));
    // init() removed this file, so finding it would mean that one of the refused windows had
    // printed.
    QVERIFY(!QFile::exists(Jaquettes::FichierPdfImpression));
}

// With no printer, the PDF is named after the sleeve's kind and its film.
void TestFrmJaq::sansImprimante()
{
    base(QStringLiteral("2"));
    // Undoes the path set by init(), so that the window has to find a name for the PDF itself.
    Jaquettes::FichierPdfImpression.clear();
    frmjaq f;
    cvtest::FormRunner r(&f);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    const QString pdf = f.pdfImprime();
    QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Jaquette K7 - LES TONTONS FLINGUEURS.pdf"));
    // The message has to tell the user where the file is. value(0) gives an empty question if none
    // was asked, so the test fails instead of reading past the end.
    QVERIFY(script.questions().value(0).texte.contains(pdf));
    // The window chose this path, and init() removes only k7.pdf, so the file is deleted here.
    QFile::remove(pdf);
}

// The record's labels show a long cast and summary cut short with "…"; the sleeve takes both
// as stored.
void TestFrmJaq::distributionEtResumeEntiers()
{
    base(QStringLiteral("2"));
    const QString avec = QStringLiteral("Louis JOUVET, FERNANDEL, RAIMU, Jean GABIN, Michel SIMON, Arletty, Pierre "
                                        "FRESNAY, Harry BAUR, Danielle DARRIEUX, Michèle MORGAN");
    const QString resume = QStringLiteral("Une première phrase.\r\nUne deuxième, bien plus longue que la place de la "
                                          "fiche, qui se lit jusqu'au bout sur la jaquette.");
    // The values fill the question marks in order: cast, summary, then the title that selects the
    // row.
    BaseFilms->execute(QStringLiteral("UPDATE movie SET avec = ?, resume = ? WHERE titre = ?"), {avec, resume, Tontons});
    // Finds the film again, so that the recordset reads the row as it is after the update.
    RsFilms->seek(QStringLiteral("="), {Tontons});
    // Labels with shortened texts, as the record's window shows them. The stored texts differ from
    // these, so the comparisons below tell which of the two was taken.
    static const Forms::ControlSpec etiquettes[] = {
        {Forms::Kind::Label, "ltitre", -1, 0, 0, 3000, 255, "TONTONS FLINGUEURS (LES)", {}, {}},
        {Forms::Kind::Label, "linter", -1, 0, 300, 3000, 255, "Louis JOUVET, FERNANDEL, RAIMU, …", {}, {}},
        {Forms::Kind::Label, "lresume", -1, 0, 600, 3000, 255, "Une première phrase. Une …", {}, {}},
    };
    // The form has to be loaded when FicheCourante() is called; otherwise the shortened labels
    // would not be there to be chosen by mistake.
    Forms::Form fiche({"Form2", "Cinaria Velta", 4000, 1500}, etiquettes);
    fiche.show();
    QVERIFY(fiche.isLoaded());
    const Jaquettes::FicheJaquette f = Jaquettes::FicheCourante();
    // The title keeps its stored form here, with the article at the end.
    QCOMPARE(f.titre, QStringLiteral("TONTONS FLINGUEURS (LES)"));
    QCOMPARE(f.avec, avec);
    QCOMPARE(f.resume, resume);
}

CV_TEST_MAIN(TestFrmJaq)
#include "tst_frmjaq.moc"
