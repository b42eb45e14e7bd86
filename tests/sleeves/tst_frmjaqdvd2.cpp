// The single-film disc sleeve window on a real base: the type it opens on (3D and 4K marks
// of the Blu-Ray row), its options read and saved, the colourised flag of the disc's own
// row, the preview, and the print into a real A4 PDF.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FicheEtat.h"
#include "FormRunner.h"
#include "FrmJaqDVD2.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frmjaqdvd2;

namespace {

const QString Cercle = QStringLiteral("CERCLE ROUGE (LE)");

void Efface()
{
    for (int i = 0; i <= 20; ++i)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVD2,
                                         QStringLiteral("Jaquette DVD2") + QString::number(i), QString());
}

QString Valeur(int i)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVD2,
                                          QStringLiteral("Jaquette DVD2") + QString::number(i));
}

bool Coche(frmjaqdvd2 &f, const char16_t *nom) { return f.ctl<QCheckBox>(nom)->isChecked(); }

} // namespace

class TestFrmJaqDVD2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void optionsLuesEtSauvees();
    void impressionPdf();
    void sansImprimante_data();
    void sansImprimante();

private:
    QTemporaryDir m_dossier;
};

void TestFrmJaqDVD2::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmJaqDVD2::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        // The tape comes first and is colourised; the discs are not.
        b.film(Cercle, {{"dvd", "1"}, {"dvdbr", "1"}, {"k7", "1"}, {"annee", "1970"}, {"pg", "2"}})
            .k7(Cercle, QStringLiteral("1"), 3, {{"repaint", "1"}})
            .k7(Cercle, QStringLiteral("5"), 42, {{"repaint", "0"}, {"zone", "2"}, {"stereo", "1"}, {"langues", "0001"}})
            .k7(Cercle, QStringLiteral("7"), 7, {{"en3D", "1"}, {"en4K", "1"}, {"repaint", "0"}})
            .film(QStringLiteral("ALIEN"), {{"dvdhd", "0"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Cercle});
    TitreEnCours = Cercle;
    FichiersImages = {};
    Efface();
    Jaquettes::FichierPdfImpression = m_dossier.filePath(QStringLiteral("jaquette.pdf"));
    QFile::remove(Jaquettes::FichierPdfImpression);
}

void TestFrmJaqDVD2::cleanup()
{
    RsFilms.reset();
    FermeBase();
}

void TestFrmJaqDVD2::ouverture_data()
{
    QTest::addColumn<QString>("film");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("caseNumero");
    QTest::addColumn<bool>("numeroActif");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("repaint");
    QTest::newRow("DVD") << Cercle << 1 << "Impression jaquette DVD" << "Imprimer n° DVD" << true << 0 << "0";
    QTest::newRow("film sans support (20) comme un DVD") << Cercle << 20 << "Impression jaquette DVD"
                                                         << "Imprimer n° DVD" << true << 0 << "0";
    QTest::newRow("Blu-Ray marqué 3D et 4K") << Cercle << 3 << "Impression jaquette Blu-Ray 4K 3D"
                                             << "Imprimer n° DVDBR 3D 4K" << true << 2 << "0";
    QTest::newRow("DVD HD d'un film qui n'en a pas") << QStringLiteral("ALIEN") << 2
                                                     << "Impression jaquette DVD HD" << "Imprimer n° DVDHD"
                                                     << false << 2 << "";
}

void TestFrmJaqDVD2::ouverture()
{
    QFETCH(QString, film);
    QFETCH(int, code);
    QFETCH(QString, legende);
    QFETCH(QString, caseNumero);
    QFETCH(bool, numeroActif);
    QFETCH(int, format);
    QFETCH(QString, repaint);
    RsFilms->seek(QStringLiteral("="), {film});
    TitreEnCours = film;
    // A slim format saved earlier is not the one an opening starts on.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVD2, QStringLiteral("Jaquette DVD2") + "17", "3");
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVD2, QStringLiteral("Jaquette DVD2") + "15", "1");
    frmjaqdvd2 f(code);
    cvtest::FormRunner r(&f);
    QCOMPARE(f.caption(), legende);
    QCOMPARE(Forms::text(f.control(u"Check1")), caseNumero);
    QCOMPARE(f.control(u"Check1")->isEnabled(), numeroActif);
    QCOMPARE(Coche(f, u"Check1"), numeroActif);
    QCOMPARE(CouleursJaquette[15], numeroActif ? 1 : 0);
    QCOMPARE(CouleursJaquette[17], qint64(format));
    QVERIFY(f.ctl<QRadioButton>(u"Option1", format)->isChecked());
    // The drawings see 1, 2 or 3 once the window is open.
    QVERIFY(f.typeJaquette() >= 1 && f.typeJaquette() <= 3);
    // The colourised flag comes from the disc's own row, not from the tape listed first.
    QCOMPARE(f.repaint(), repaint);
    QVERIFY(!f.apercu().isNull());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frmjaqdvd2_%1.png").arg(code));
    f.unload();
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), film);
}

void TestFrmJaqDVD2::optionsLuesEtSauvees()
{
    Dialogues::Script script;
    {
        // First use: every swatch black, every option off, the font Arial.
        frmjaqdvd2 f(1);
        cvtest::FormRunner r(&f);
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(CouleursJaquette[size_t(i)], 0);
        QCOMPARE(PoliceJaquette, QStringLiteral("Arial"));
        QVERIFY(!Coche(f, u"Check2") && !Coche(f, u"Check3") && !Coche(f, u"Check4"));
        // A colour, two boxes, the slim case, then save.
        script.repondCouleur(QColor(255, 0, 0)).repond(Dialogues::vbOK);
        r.click(QStringLiteral("SSRibbon1"), 3);
        QCOMPARE(CouleursJaquette[3], 255); // red in the low byte
        r.click(QStringLiteral("Check2"));
        r.click(QStringLiteral("Check3"));
        r.click(QStringLiteral("Option1"), 1);
        QCOMPARE(CouleursJaquette[17], 1);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        QCOMPARE(script.questions().last().titre, QStringLiteral("Sauvegarde de la configuration"));
        QCOMPARE(script.questions().last().icone, int(Dialogues::vbInformation));
        f.unload();
    }
    QCOMPARE(Valeur(3), QStringLiteral("255"));
    QCOMPARE(Valeur(11), QStringLiteral("Arial"));
    QCOMPARE(Valeur(12), QStringLiteral("1"));
    QCOMPARE(Valeur(13), QStringLiteral("0"));
    QCOMPARE(Valeur(16), QStringLiteral("1"));
    QCOMPARE(Valeur(17), QStringLiteral("1"));
    QCOMPARE(Valeur(18), QString()); // never written
    {
        // Options changed and not saved are not kept.
        frmjaqdvd2 f(1);
        cvtest::FormRunner r(&f);
        QCOMPARE(CouleursJaquette[3], 255);
        QVERIFY(Coche(f, u"Check2") && Coche(f, u"Check3"));
        QCOMPARE(CouleursJaquette[17], 0); // the DVD opens on the normal case
        r.click(QStringLiteral("Check2"));
        f.unload();
    }
    QCOMPARE(Valeur(16), QStringLiteral("1"));
    QCOMPARE(script.reponsesRestantes(), 0);
}

void TestFrmJaqDVD2::impressionPdf()
{
    TraitJaquette = 2;
    frmjaqdvd2 f(1);
    cvtest::FormRunner r(&f);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    QVERIFY(!ImpressionJaquette);
    QVERIFY(SortieJaquette == nullptr);
    QFile pdf(Jaquettes::FichierPdfImpression);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray contenu = pdf.readAll();
    QVERIFY(contenu.startsWith("%PDF-"));
    const QRegularExpression boite(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto m = boite.match(QString::fromLatin1(contenu));
    QVERIFY(m.hasMatch());
    // A4 landscape: 297 x 210 mm.
    QCOMPARE(qRound(m.captured(1).toDouble()), 842);
    QCOMPARE(qRound(m.captured(2).toDouble()), 595);
    QCOMPARE(f.tranche().zoom, 1.0);
}

void TestFrmJaqDVD2::sansImprimante_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("DVD") << 1 << "Jaquette DVD - LE CERCLE ROUGE.pdf";
    QTest::newRow("Blu-Ray") << 3 << "Jaquette Blu-Ray - LE CERCLE ROUGE.pdf";
}

// With no printer, the PDF is named after the sleeve's kind and its film, so that the DVD
// and the tape sleeves of one film are two files.
void TestFrmJaqDVD2::sansImprimante()
{
    QFETCH(int, code);
    QFETCH(QString, fichier);
    Jaquettes::FichierPdfImpression.clear();
    frmjaqdvd2 f(static_cast<qint16>(code));
    cvtest::FormRunner r(&f);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    const QString pdf = f.pdfImprime();
    QCOMPARE(QFileInfo(pdf).fileName(), fichier);
    QVERIFY(script.questions().value(0).texte.contains(pdf));
    QFile::remove(pdf);
}

CV_TEST_MAIN(TestFrmJaqDVD2)
#include "tst_frmjaqdvd2.moc"
