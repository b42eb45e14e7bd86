/*
 * Drives the information, backups and regeneration windows through their own controls, then checks
 * the labels, lists, files on disk, settings and shared globals they leave behind. Each test
 * starts from a fresh pair of bases, so it may delete or rewrite files freely. Message boxes are
 * answered by a Dialogues::Script: the answers are queued before the action that asks, and the
 * questions put are read back afterwards. Globals such as BaseOutils, RsFilmsOutils and
 * BaseManquanteOutils carry state between the tools and the windows, so several tests set them
 * before load() or check them at the end.
 */
#include "Archive.h"
#include "BaseExclusive.h"
#include "Dialogues.h"
#include "Engine.h"
#include "FrmSave.h"
#include "FrmTools.h"
#include "FrmUtils.h"
#include "Infos.h"
#include "OutilsTest.h"
#include "Sauvegardes.h"
#include "Horloge.h"
#include "TailleLimitee.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSysInfo>

#include <optional>

using namespace Videotheque;
using namespace outilstest;

// The maintenance windows as a user drives them: the backups window's list, backup and restore,
// the regeneration window's choice of base and run, and the exclusive opening of a base.
class TestFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test knows this name and runs it before each test function, and again before each data
    // row.
    void init();
    void informationsCompteLaBase();
    void listeEtSauvegardeDuneBase();
    void restaurationDepuisLaFenetre();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row; the _data slot is not a test itself.
    void restaurationDuneBaseSansSaVoisine_data();
    void restaurationDuneBaseSansSaVoisine();
    void sauvegardeGeneraleDepuisLaFenetre_data();
    void sauvegardeGeneraleDepuisLaFenetre();
    void unSeulModeCoche_data();
    void unSeulModeCoche();
    void regenerationDepuisLaFenetre();
    void nomInconnuRefuse();
    void baseOccupee();
};

void TestFenetres::init()
{
    // A failure here makes Qt Test skip the test body, so no test runs on a half-installed pair.
    QVERIFY(InstalleDeuxBases());
}

// « Informations »: the films, those with a support (a tape or disc of a kind the program
// knows, or a video file), with a poster, on loan, each counted once.
void TestFenetres::informationsCompteLaBase()
{
    {
        // The handle lives in this block alone, so the base is closed again before the window
        // reads it.
        auto db = Dao::Database::open(RepDataOutils + QStringLiteral("BDD_Principale.mdb"));
        QStringList titres;
        for (auto rs = db->openRecordset(QStringLiteral("SELECT titre FROM movie ORDER BY titre"), Dao::RecordsetType::Snapshot);
             !rs->eof(); rs->moveNext())
            titres << rs->value(QStringLiteral("titre")).toString();
        // The rows below index titres[0] to titres[3], so the count must hold before they run.
        QCOMPARE(titres.size(), 4);
        // The installed supports are cleared so that the totals come only from the rows inserted
        // below.
        db->execute(QStringLiteral("DELETE FROM k7"));
        db->execute(QStringLiteral("DELETE FROM divx"));
        // All films get MOVET.BMP, which must not count as a poster; only the film given alien.jpg
        // further down should.
        db->execute(QStringLiteral("UPDATE movie SET affiche = 'MOVET.BMP'"));
        const auto support = [&](const QString &titre, const QString &id) {
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numdvd) VALUES (?, ?, 0, 1)"), {titre, id});
        };
        support(titres[0], QStringLiteral("5"));
        support(titres[0], QStringLiteral("1")); // a second support of the same film
        support(titres[1], QStringLiteral("9")); // a kind the program does not know
        db->execute(QStringLiteral("INSERT INTO divx (d_titre) VALUES (?)"), {titres[2]});
        db->execute(QStringLiteral("UPDATE movie SET affiche = 'alien.jpg' WHERE titre = ?"), {titres[3]});
    }
    infos f;
    f.load();
    QCOMPARE(f.ctl<QLabel>(u"Lnbfilms")->text(), QStringLiteral("4"));
    // Two films: titres[0], whose two k7 rows count once, and titres[2] through its divx row.
    // titres[1] has only the unknown kind 9 and is left out. QTRY_COMPARE polls, so the label may
    // be filled after load() returns.
    QTRY_COMPARE(f.ctl<QLabel>(u"Lnbk7")->text(), QStringLiteral("2"));
    QTRY_COMPARE(f.ctl<QLabel>(u"Lnbfaff")->text(), QStringLiteral("1"));
    QTRY_COMPARE(f.ctl<QLabel>(u"LnbPrets")->text(), QStringLiteral("0"));
}

void TestFenetres::listeEtSauvegardeDuneBase()
{
    // A leftover ok.sav must be gone once the window has loaded, and must not be counted as a
    // backup.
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
    // The one archive belongs to Films, so narrowing the scope to Principale brings the count from
    // 1 to 0.
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("0 sauvegarde"));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    f.Proc_SauvegardeNew();
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, QStringLiteral("La sauvegarde de la base 'Principale' a été effectuée avec succès !"));
    // The list is rebuilt explicitly before its rows are read.
    f.AnalyseSaveNew();
    QCOMPARE(f.ctl<QListWidget>(u"List1")->count(), 1);
    QVERIFY(f.ctl<QListWidget>(u"List1")->item(0)->text().startsWith(QStringLiteral("Principale (")));
    // The row's text is for display, so the file name comes from archivesListees(). UnzipTest
    // passes by returning no text.
    QCOMPARE(UnzipTest(RepSauvegardesOutils + f.archivesListees().first()), QString());
}

void TestFenetres::restaurationDepuisLaFenetre()
{
    // A real archive is made while the base still exists, so that the window has something to
    // restore.
    const Tools::Sauvegarde s = Tools::SauvegardeBase(QStringLiteral("BDD_Principale.dat"));
    QVERIFY(!s.archive.isEmpty());
    QFile::remove(RepDataOutils + QStringLiteral("BDD_Principale.mdb"));
    // Set by hand to match the file just removed; a successful restore has to clear it.
    BaseManquanteOutils = true;
    frmSave f;
    f.load();
    QMetaObject::invokeMethod(f.control(u"Option1", 1), "click");
    QVERIFY(f.modeRestauration());
    QCOMPARE(f.ctl<QListWidget>(u"List1")->currentRow(), 0);
    Dialogues::Script script;
    // Answers are used in order: Yes to the confirmation, then OK to the success message.
    script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    f.Proc_RestaurationNew();
    QCOMPARE(script.questions().size(), 2);
    QVERIFY(script.questions().at(0).texte.startsWith(QStringLiteral("Voulez-vous vraiment restaurer la sauvegarde 'Principale (")));
    QCOMPARE(script.questions().at(1).texte, QStringLiteral("La restauration a été effectuée avec succès !"));
    QVERIFY(!BaseManquanteOutils);
    // Success also puts the window back in backup mode.
    QVERIFY(!f.modeRestauration());
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("BDD_Principale.mdb")));
}

// Two bases whose file names share a stem: each one's restore list holds its own archives
// alone, and the entry chosen is its own newest.
void TestFenetres::restaurationDuneBaseSansSaVoisine_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("attendues");
    // The newest comes first: 1650000000 before 1600000000.
    QTest::newRow("Films") << "Films"
                           << QStringList{QStringLiteral("BDD_Films_1650000000.sav"), QStringLiteral("BDD_Films_1600000000.sav")};
    // This name also begins with "BDD_Films_", so matching on that prefix alone would wrongly list
    // it under Films.
    QTest::newRow("Films deux") << "Films deux" << QStringList{QStringLiteral("BDD_Films_2_1700000000.sav")};
}

void TestFenetres::restaurationDuneBaseSansSaVoisine()
{
    QFETCH(QString, base);
    QFETCH(QStringList, attendues);
    // The third base has to be registered and the table reloaded before the window loads, or the
    // combo would not offer it.
    Base(QStringLiteral("BDD_Films_2"), QStringLiteral("Films deux"), 1);
    QVERIFY(ChargeTableBases());
    for (const char *n : {"BDD_Films_1600000000.sav", "BDD_Films_1650000000.sav", "BDD_Films_2_1700000000.sav"})
        EcritFichier(RepSauvegardesOutils + QString::fromLatin1(n), "x");
    frmSave f;
    f.load();
    // On a combo that is not editable, setCurrentText ignores a text it lacks, so its presence is
    // checked first.
    QVERIFY(f.ctl<QComboBox>(u"Combo1")->findText(base) >= 0);
    f.ctl<QComboBox>(u"Combo1")->setCurrentText(base);
    QMetaObject::invokeMethod(f.control(u"Option2", 1), "click");
    QMetaObject::invokeMethod(f.control(u"Option1", 1), "click");
    QVERIFY(f.modeRestauration());
    QCOMPARE(f.archivesListees(), attendues);
    auto *liste = f.ctl<QListWidget>(u"List1");
    QCOMPARE(liste->currentRow(), 0);
    QVERIFY(liste->item(0)->text().startsWith(base + QStringLiteral(" (")));
    // The label takes an "s" only above one: "2 sauvegardes" for Films, "1 sauvegarde" for Films
    // deux.
    const qsizetype n = attendues.size();
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(),
             QString::number(n) + QStringLiteral(" sauvegarde") + (n > 1 ? QStringLiteral("s") : QString()));
}

// « Toutes », « Sauvegarder »: the bases saved, each base not saved told by name and why, and
// the day of the last general backup moved only when every base was saved.
void TestFenetres::sauvegardeGeneraleDepuisLaFenetre_data()
{
    QTest::addColumn<QString>("retiree");   // a base file removed before the window opens
    QTest::addColumn<bool>("sansPlace");    // too little room on the disk for any archive
    QTest::addColumn<QStringList>("sauvees");
    QTest::addColumn<QStringList>("dites");
    QTest::newRow("every base") << QString() << false << QStringList{"Films", "Principale"} << QStringList{};
    QTest::newRow("active base missing") << "BDD_Principale.mdb" << false << QStringList{"Films"}
                                         << QStringList{"Principale"};
    QTest::newRow("other base missing") << "BDD_Films.mdb" << false << QStringList{"Principale"} << QStringList{"Films"};
    QTest::newRow("no room on the disk") << QString() << true << QStringList{} << QStringList{"Films", "Principale"};
}

void TestFenetres::sauvegardeGeneraleDepuisLaFenetre()
{
    QFETCH(QString, retiree);
    QFETCH(bool, sansPlace);
    QFETCH(QStringList, sauvees);
    QFETCH(QStringList, dites);
    if (!retiree.isEmpty()) {
        QVERIFY(QFile::remove(RepDataOutils + retiree));
        // The flag concerns the active base only, so removing the other base's file leaves it
        // false.
        BaseManquanteOutils = retiree == FichierBaseOutils;
    }
    // A known starting value, which lets the end of the test tell a date left alone from one
    // rewritten.
    Reglage(QStringLiteral("Sauvegardes Date"), QStringLiteral("20000"));
    // Room for the settings, not for an archive.
    const QString essai = QDir(cvtest::homePath()).filePath(QStringLiteral("essai.sav"));
    QFile::remove(essai);
    // A trial archive of Films gives a size to measure. Empty text means it was made, which is
    // expected unless that base was removed.
    QCOMPARE(Archive::CreeArchive(essai, RepDataOutils + QStringLiteral("BDD_Films.mdb")).isEmpty(), retiree != "BDD_Films.mdb");
    // With a 9000-byte archive and 500 bytes of settings, this is max(4500, 1500) = 4500: the
    // archive cannot be completed, while the settings can still be written.
    const qint64 place = std::max<qint64>(QFileInfo(essai).size() / 2, 3 * QFileInfo(cv::RegKey::defaultFile()).size());
    QFile::remove(essai);

    frmSave f;
    f.load();
    f.show();
    Dialogues::Script script;
    // One answer is enough, since the whole run must end in a single message, whatever the number
    // of bases that failed.
    script.repond(Dialogues::vbOK);
    cvtest::Horloge horloge;
    {
        // The limit exists only for the row that asks for it, and ends with this block so that the
        // checks below run without it.
        std::optional<cvtest::TailleLimitee> limite;
        if (sansPlace)
            limite.emplace(rlim_t(place));
        QMetaObject::invokeMethod(f.control(u"ButtonEx1", 1), "click");
    }
    horloge.arrete();
    QStringList faites;
    // Field 1 between underscores is the base: "BDD_Films_1650000000.sav" gives "Films". entryList
    // sorts by name, so the result comes in the same order as the expected lists.
    for (const QString &a : QDir(RepSauvegardesOutils).entryList({QStringLiteral("BDD_*.sav")}, QDir::Files))
        faites << a.section(QLatin1Char('_'), 1, 1);
    QCOMPARE(faites, sauvees);
    QCOMPARE(Reglage(QStringLiteral("Sauvegardes Bases")), sauvees.join(QStringLiteral(", ")));
    QCOMPARE(script.questions().size(), 1);
    const QString texte = script.questions().first().texte;
    if (dites.isEmpty()) {
        QCOMPARE(texte, QStringLiteral("La sauvegarde des bases a été effectuée avec succès !"));
        CV_COMPARE_HORLOGE(Reglage(QStringLiteral("Sauvegardes Date")), horloge, cvtest::NumeroJourTexte);
    } else {
        QCOMPARE(script.questions().first().icone, int(Dialogues::vbCritical));
        for (const QString &nom : dites)
            QVERIFY2(texte.contains(QStringLiteral("- ") + nom + QStringLiteral(" : ")), qPrintable(texte));
        // A base that was saved must not appear among the failures, even when another one failed.
        for (const QString &nom : sauvees)
            QVERIFY2(!texte.contains(QStringLiteral("- ") + nom + QStringLiteral(" : ")), qPrintable(texte));
        QCOMPARE(Reglage(QStringLiteral("Sauvegardes Date")), QStringLiteral("20000"));
    }
}

// The mode's two options are exclusive whatever the scope chosen before them (options of a
// frame inside the mode's frame), clicked with the mouse as a user does.
void TestFenetres::unSeulModeCoche_data()
{
    QTest::addColumn<int>("portee");
    QTest::newRow("Toutes") << 0;
    QTest::newRow("Une seule") << 1;
}

void TestFenetres::unSeulModeCoche()
{
    QFETCH(int, portee);
    EcritFichier(RepSauvegardesOutils + QStringLiteral("BDD_Films_100.sav"), "x");
    frmSave f;
    f.load();
    f.show();
    // The mouse events below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Returns the checked state of options 0 and 1 together, so one comparison proves both that
    // the right one is on and that the other is off.
    const auto coches = [&f](const char16_t *nom) {
        return QList<bool>{f.ctl<QRadioButton>(nom, 0)->isChecked(), f.ctl<QRadioButton>(nom, 1)->isChecked()};
    };
    QTest::mouseClick(f.control(u"Option2", portee), Qt::LeftButton);
    QCOMPARE(coches(u"Option2"), (QList<bool>{portee == 0, portee == 1}));
    QTest::mouseClick(f.control(u"Option1", 1), Qt::LeftButton);
    QVERIFY(f.modeRestauration());
    QCOMPARE(coches(u"Option1"), (QList<bool>{false, true}));
    QTest::mouseClick(f.control(u"Option1", 0), Qt::LeftButton);
    QVERIFY(!f.modeRestauration());
    QCOMPARE(coches(u"Option1"), (QList<bool>{true, false}));
    // The scope kept its own choice meanwhile.
    QCOMPARE(coches(u"Option2"), (QList<bool>{portee == 0, portee == 1}));
}

void TestFenetres::regenerationDepuisLaFenetre()
{
    {
        // The builder goes out of scope before the window opens the same base.
        cvtest::BaseBuilder b(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("real"), QStringLiteral("Scott, Ridley")}});
        b.film(QStringLiteral("BRAZIL"));
        b.film(QStringLiteral("CASINO"));
    }
    // The window takes its base from this global, so it is set before load().
    NomBaseOutils = QStringLiteral("Films");
    frmUtils f;
    f.load();
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("3"));
    QCOMPARE(f.ctl<QLabel>(u"Label9")->text(), QStringLiteral("3"));
    QVERIFY(BaseOutils);
    // After load() the base is open but the film recordset is not.
    QVERIFY(!RsFilmsOutils);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(f.Regenere());
    QCOMPARE(script.questions().first().texte, QStringLiteral("La base de données 'Films' a été régénérée avec succès !!"));
    QCOMPARE(f.ctl<QLabel>(u"Label10")->text(), QStringLiteral("3 / 3"));
    // isHidden() is used because the window is never shown: isVisible() would be false for its
    // children whatever their own state.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.control(u"Image1", i)->isHidden());
    // The run must release the base when it ends, and leave no lock file beside it.
    QVERIFY(!BaseOutils);
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.ldb")));
}

void TestFenetres::nomInconnuRefuse()
{
    // A successful opening comes first, so that the refusal below has an open base and recordset
    // to deal with.
    QVERIFY(Tools::OuvreBaseExclusive(QStringLiteral("Films"), nullptr));
    QVERIFY(RsFilmsOutils);
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(!Tools::OuvreBaseExclusive(QStringLiteral("Inconnue"), nullptr));
    // Refusing an unknown name still closes the base opened before, while the chosen file name
    // stays on BDD_Films.mdb.
    QVERIFY(!BaseOutils);
    QCOMPARE(FichierBaseChoisieOutils, QStringLiteral("BDD_Films.mdb"));
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.ldb")));
}

void TestFenetres::baseOccupee()
{
    // Holding this handle keeps the base in use, so the exclusive opening must fail until it is
    // reset.
    auto ouverte = Dao::Database::open(RepDataOutils + QStringLiteral("BDD_Films.mdb"));
    Dialogues::Script script;
    // Two messages are expected: OK answers the first, and Cancel the second, after which the
    // opening gives up and returns false.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbCancel);
    QVERIFY(!Tools::OuvreBaseExclusive(QStringLiteral("Films"), nullptr));
    QCOMPARE(script.questions().size(), 2);
    // The lock file names this computer, in capitals as Windows writes computer names.
    QCOMPARE(script.questions().first().titre.toLower(),
             (QStringLiteral("Erreur - Base de données déjà ouverte sur : ") + QSysInfo::machineHostName()).toLower());
    ouverte.reset();
    QVERIFY(Tools::OuvreBaseExclusive(QStringLiteral("Films"), nullptr));
    // These globals outlive the test, so they are released by hand, the recordset before the base
    // it reads.
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

// The class has Q_OBJECT and is declared in a .cpp, so its moc file has to be included after it.
CV_TEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
