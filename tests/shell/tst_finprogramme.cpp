#include "Dialogues.h"
#include "FinProgramme.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

using namespace Videotheque;

class TestFinProgramme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void reglagesEcritsEnMode0();
    void fichiersTemporairesSupprimes();
    void regenerationDemandeeALaSortie();
};

void TestFinProgramme::init()
{
    shelltest::EffaceReglages();
    RepData = shelltest::DossierVide(QStringLiteral("data"));
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    NbFilms = 0;
}

void TestFinProgramme::reglagesEcritsEnMode0()
{
    TitreEnCours = QStringLiteral("QUAI DES BRUMES (LE)");
    InfosBullesImages = false;
    AstucesAuDemarrage = true;
    TraitJaquette = 4;
    CouleurLed = 2;
    PleinEcran = true;
    BruitageActif = false;
    PanneauDetail = false;
    PanneauDetailMobile = true;
    PanneauDetailY = 312.5f;
    TypeBarMemo = 2;
    PoliceNom = QStringLiteral("Verdana");
    PoliceTaille = 16;
    PoliceGras = false;
    PoliceInterligne = 150;

    Dialogues::Script script;
    FinProgramme(0);
    QVERIFY(script.questions().isEmpty());
    const QList<std::pair<const char *, QString>> attendus = {
        {"Dernier Film", QStringLiteral("QUAI DES BRUMES (LE)")},
        {"Infos Bulles Images", QStringLiteral("0")},
        {"Astuces du jour", QStringLiteral("1")},
        {"TraitJaquette", QStringLiteral("4")},
        {"CouleurLed", QStringLiteral("2")},
        {"Plein Ecran", QStringLiteral("1")},
        {"Bruitage", QStringLiteral("0")},
        {"Panneau detail", QStringLiteral("0")},
        {"Panneau detail mobile", QStringLiteral("1")},
        {"Panneau detail Y", QStringLiteral("312.5")},
        {"Bar Memo", QStringLiteral("2")},
        {"FontName", QStringLiteral("Verdana")},
        {"FontSize", QStringLiteral("16")},
        {"FontBold", QStringLiteral("0")},
        {"FontInterligne", QStringLiteral("150")},
    };
    for (const auto &[nom, valeur] : attendus)
        QCOMPARE(LitReglage(QString::fromLatin1(nom)), valeur);
    QVERIFY(!LitReglage(QStringLiteral("Derniere Utilisation")).isEmpty());
}

void TestFinProgramme::fichiersTemporairesSupprimes()
{
    const QDir temp(Systeme::DossierTemp());
    QFile fichier(temp.filePath(QString::fromLatin1(FichierTempSiteFilms)));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    QVERIFY(temp.mkpath(QStringLiteral("cnravmc/pages")));
    QFile page(temp.filePath(QStringLiteral("cnravmc/pages/p.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    FinProgramme(0);
    QVERIFY(!fichier.exists());
    QVERIFY(!temp.exists(QStringLiteral("cnravmc")));
    // Nothing there: the next quit goes through silently.
    Dialogues::Script script;
    FinProgramme(0);
    QVERIFY(script.questions().isEmpty());
}

void TestFinProgramme::regenerationDemandeeALaSortie()
{
    QFile base(RepData + FichierBase);
    QVERIFY(base.open(QIODevice::WriteOnly));
    QVERIFY(base.resize(600000));
    base.close();
    NbFilms = 100; // threshold 950000
    FinProgramme(0);
    QVERIFY(LitReglage(QStringLiteral("Regeneration Base")).isEmpty());
    NbFilms = 10; // threshold 545000
    FinProgramme(0);
    QCOMPARE(LitReglage(QStringLiteral("Regeneration Base")), QStringLiteral("1"));
}

CV_TEST_MAIN(TestFinProgramme)
#include "tst_finprogramme.moc"
