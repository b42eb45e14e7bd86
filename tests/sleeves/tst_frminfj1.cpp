// The information sheet window of a one-film tape on a real base: its options at first use
// and saved, the tape's technical line, and the prints: one portrait A4 page on plain paper,
// or the card and the strip as two jobs on Avery sheets, each asked for first.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "FormRunner.h"
#include "FrmInfJ1.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using Jaquettes::frminfj1;

namespace {

const QString Tontons = QStringLiteral("TONTONS FLINGUEURS (LES)");

QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFrmInfJ1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void options();
    void impression_data();
    void impression();

private:
    QTemporaryDir m_dossier;
    QString m_pdf, m_pdfTitre;
};

void TestFrmInfJ1::initTestCase() { RegistreVideotheque::OuvreCles(); }

void TestFrmInfJ1::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        b.film(Tontons, {{"k7", "2"}, {"annee", "1963"}, {"genre", "Comédie"}, {"real", "Lautner, Georges"}})
            .k7(Tontons, QStringLiteral("2"), 17, {{"source", "0"}, {"system", "1"}, {"formats", "0"}, {"stereo", "5"},
                                                   {"ld", "1"}, {"type_k7", "E-240"}, {"prix", ""}, {"achat", ""}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {Tontons});
    TitreEnCours = Tontons;
    for (int i = 0; i <= 20; ++i)
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette") + QString::number(i),
                                         QString());
    m_pdf = m_dossier.filePath(QStringLiteral("infos.pdf"));
    m_pdfTitre = m_dossier.filePath(QStringLiteral("infos_titre.pdf"));
    QFile::remove(m_pdf);
    QFile::remove(m_pdfTitre);
    Jaquettes::FichierPdfImpression = m_pdf;
}

void TestFrmInfJ1::cleanup()
{
    RsFilms.reset();
    FermeBase();
}

void TestFrmInfJ1::options()
{
    Dialogues::Script script;
    {
        frminfj1 f;
        cvtest::FormRunner r(&f);
        // First use: the poster printed, everything else off, Arial.
        QVERIFY(f.ctl<QCheckBox>(u"Check4")->isChecked());
        QVERIFY(!f.ctl<QCheckBox>(u"Check1")->isChecked());
        QCOMPARE(f.policeInfos(), QStringLiteral("Arial"));
        QVERIFY(!f.control(u"AveryInfos")->isEnabled());
        r.click(QStringLiteral("Avery"));
        QVERIFY(f.control(u"AveryInfos")->isEnabled() && f.control(u"Command1", 1)->isEnabled());
        r.click(QStringLiteral("Check1"));
        QCOMPARE(f.options()[10], 1);
        QCOMPARE(f.RecupInfosK7(Tontons), QStringLiteral("K7 n°17 - Originale - Pal - VHS - Mono - VL E-240"));
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command4"));
        QCOMPARE(script.questions().last().texte, QStringLiteral("La sauvegarde a été effectuée avec succès"));
        f.unload();
    }
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette10")), QStringLiteral("1"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette12")), QStringLiteral("Arial"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, QStringLiteral("InfosJaquette13")), QStringLiteral("1"));
    frminfj1 f;
    cvtest::FormRunner r(&f);
    QVERIFY(f.ctl<QCheckBox>(u"Check1")->isChecked());
    QVERIFY(!f.ctl<QCheckBox>(u"Avery")->isChecked()); // the label choices are not kept
    QVERIFY(!f.apercuFiche().isNull() && !f.apercuBande().isNull());
    r.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR "/frminfj1.png"));
    f.unload();
}

void TestFrmInfJ1::impression_data()
{
    QTest::addColumn<bool>("avery");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("fiche");
    QTest::addColumn<bool>("bande");
    QTest::newRow("papier ordinaire: une page, sans question") << false << QList<int>{} << QStringList{} << true << false;
    QTest::newRow("étiquettes: deux impressions")
        << true << QList<int>{Dialogues::vbOK, Dialogues::vbOK}
        << QStringList{"Impression Etiquette AVERY 'Infos'", "Impression Etiquette AVERY 'Titre'"} << true << true;
    QTest::newRow("étiquettes, la fiche annulée")
        << true << QList<int>{Dialogues::vbCancel, Dialogues::vbOK}
        << QStringList{"Impression Etiquette AVERY 'Infos'", "Impression Etiquette AVERY 'Titre'"} << false << true;
    QTest::newRow("étiquettes, tout annulé")
        << true << QList<int>{Dialogues::vbCancel, Dialogues::vbCancel}
        << QStringList{"Impression Etiquette AVERY 'Infos'", "Impression Etiquette AVERY 'Titre'"} << false << false;
}

void TestFrmInfJ1::impression()
{
    QFETCH(bool, avery);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, questions);
    QFETCH(bool, fiche);
    QFETCH(bool, bande);
    Dialogues::Script script;
    for (int rep : reponses)
        script.repond(rep);
    frminfj1 f;
    cvtest::FormRunner r(&f);
    if (avery)
        r.click(QStringLiteral("Avery"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    QVERIFY(!ImpressionJaquette);
    QStringList titres;
    for (const Dialogues::Question &q : script.questions())
        titres.append(q.titre);
    QCOMPARE(titres, questions);
    const QByteArray premier = Lit(m_pdf);
    QCOMPARE(!premier.isEmpty(), fiche);
    if (fiche) // A4 portrait
        QVERIFY(premier.contains("/MediaBox [0 0 595") || premier.contains("/MediaBox [0 0 594"));
    QCOMPARE(!Lit(m_pdfTitre).isEmpty(), bande);
}

CV_TEST_MAIN(TestFrmInfJ1)
#include "tst_frminfj1.moc"
