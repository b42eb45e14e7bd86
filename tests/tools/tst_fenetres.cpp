#include "BaseExclusive.h"
#include "Dialogues.h"
#include "FrmSave.h"
#include "FrmTools.h"
#include "FrmUtils.h"
#include "OutilsTest.h"
#include "Sauvegardes.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSysInfo>

using namespace Videotheque;
using namespace outilstest;

// The maintenance windows as a user drives them: the backups window's list, backup and restore,
// the regeneration window's choice of base and run, and the exclusive opening of a base.
class TestFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listeEtSauvegardeDuneBase();
    void restaurationDepuisLaFenetre();
    void regenerationDepuisLaFenetre();
    void nomInconnuRefuse();
    void baseOccupee();
};

void TestFenetres::init()
{
    Installe();
    BaseManquanteOutils = false;
    Base(QStringLiteral("BDD_Principale"), QStringLiteral("Principale"), 4);
    Base(QStringLiteral("BDD_Films"), QStringLiteral("Films"), 2);
    NomBaseOutils = QStringLiteral("Principale");
    QVERIFY(ChargeTableBases());
}

void TestFenetres::listeEtSauvegardeDuneBase()
{
    EcritFichier(RepSauvegardesOutils + QStringLiteral("ok.sav"), "1\r\n");
    EcritFichier(RepSauvegardesOutils + QStringLiteral("BDD_Films_100.sav"), "x");
    frmSave f;
    f.load();
    QVERIFY(!QFile::exists(RepSauvegardesOutils + QStringLiteral("ok.sav")));
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("1 sauvegarde"));
    // One base: "Une seule" with the active base selected.
    f.ctl<QComboBox>(u"Combo1")->setCurrentText(QStringLiteral("Principale"));
    f.control(u"Option2", 1)->setProperty("checked", true);
    QMetaObject::invokeMethod(f.control(u"Option2", 1), "click");
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("0 sauvegarde"));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    f.Proc_SauvegardeNew();
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, QStringLiteral("La sauvegarde de la base 'Principale' a été effectuée avec succès !"));
    f.AnalyseSaveNew();
    QCOMPARE(f.ctl<QListWidget>(u"List1")->count(), 1);
    QVERIFY(f.ctl<QListWidget>(u"List1")->item(0)->text().startsWith(QStringLiteral("Principale (")));
    QCOMPARE(UnzipTest(RepSauvegardesOutils + f.archivesListees().first()), QString());
}

void TestFenetres::restaurationDepuisLaFenetre()
{
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Principale.dat"));
    QVERIFY(!s.archive.isEmpty());
    QFile::remove(RepDataOutils + QStringLiteral("BDD_Principale.mdb"));
    BaseManquanteOutils = true;
    frmSave f;
    f.load();
    QMetaObject::invokeMethod(f.control(u"Option1", 1), "click");
    QVERIFY(f.modeRestauration());
    QCOMPARE(f.ctl<QListWidget>(u"List1")->currentRow(), 0);
    Dialogues::Script script;
    script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    f.Proc_RestaurationNew();
    QCOMPARE(script.questions().size(), 2);
    QVERIFY(script.questions().at(0).texte.startsWith(QStringLiteral("Voulez-vous vraiment restaurer la sauvegarde 'Principale (")));
    QCOMPARE(script.questions().at(1).texte, QStringLiteral("La restauration a été effectuée avec succès !"));
    QVERIFY(!BaseManquanteOutils);
    QVERIFY(!f.modeRestauration());
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("BDD_Principale.mdb")));
}

void TestFenetres::regenerationDepuisLaFenetre()
{
    {
        cvtest::BaseBuilder b(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("real"), QStringLiteral("Scott, Ridley")}});
        b.film(QStringLiteral("BRAZIL"));
        b.film(QStringLiteral("CASINO"));
    }
    NomBaseOutils = QStringLiteral("Films");
    frmUtils f;
    f.load();
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("3"));
    QCOMPARE(f.ctl<QLabel>(u"Label9")->text(), QStringLiteral("3"));
    QVERIFY(BaseOutils);
    QVERIFY(!RsFilmsOutils);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(f.Regenere());
    QCOMPARE(script.questions().first().texte, QStringLiteral("La base de données 'Films' a été régénérée avec succès !!"));
    QCOMPARE(f.ctl<QLabel>(u"Label10")->text(), QStringLiteral("3 / 3"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.control(u"Image1", i)->isHidden());
    QVERIFY(!BaseOutils);
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.ldb")));
}

void TestFenetres::nomInconnuRefuse()
{
    QVERIFY(Tools::OuvreBaseExclusive(QStringLiteral("Films"), nullptr));
    QVERIFY(RsFilmsOutils);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(!Tools::OuvreBaseExclusive(QStringLiteral("Inconnue"), nullptr));
    QVERIFY(!BaseOutils);
    QCOMPARE(FichierBaseChoisieOutils, QStringLiteral("BDD_Films.mdb"));
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.ldb")));
}

void TestFenetres::baseOccupee()
{
    auto ouverte = Dao::Database::open(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK).repond(Dialogues::vbCancel);
    QVERIFY(!Tools::OuvreBaseExclusive(QStringLiteral("Films"), nullptr));
    QCOMPARE(script.questions().size(), 2);
    // The lock file names this computer, in capitals as Windows writes computer names.
    QCOMPARE(script.questions().first().titre.toLower(),
             (QStringLiteral("Erreur - Base de données déjà ouverte sur : ") + QSysInfo::machineHostName()).toLower());
    ouverte.reset();
    QVERIFY(Tools::OuvreBaseExclusive(QStringLiteral("Films"), nullptr));
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

CV_TEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
