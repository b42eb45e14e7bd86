// The table recordsets of a save or an import.
#include "Base.h"
#include "BaseBuilder.h"
#include "Error.h"
#include "Import.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;

class TestImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ouvertureEtRecherches();
    void ouvertureDeuxFois();
    void fermetureSansOuverture();
    void tableManquante();
};

void TestImport::init()
{
    FermeBase();
    const QString chemin = cvtest::DossierDonnees() + QStringLiteral("BDD_Import.mdb");
    // The builder is a temporary, destroyed at the end of this statement, so it is gone before the
    // same path is opened below.
    cvtest::BaseBuilder(chemin)
        .film("ALIEN")
        .acteur("ALIEN", "Weaver, Sigourney")
        .pays("ALIEN", "USA", "Etats-Unis")
        .pays("ALIEN", "GBR", "Grande-Bretagne")
        .k7("ALIEN", "5", 3)
        .pret("ALIEN", "Dupont, Jean", "3");
    BaseFilms = Dao::Database::open(chemin);
}

void TestImport::cleanup()
{
    FermeBase();
}

void TestImport::ouvertureEtRecherches()
{
    OuvreTablesImport();
    // Raw pointers taken from the owning globals: the list has to be filled after
    // OuvreTablesImport() and is stale once FermeTablesImport() has run.
    const std::pair<Dao::Recordset *, const char *> attendus[] = {
        {RsImportReal.get(), "real"},         {RsImportComposit.get(), "composit"},
        {RsImportActeur.get(), "acteur"},     {RsImportListAct.get(), "acteur"},
        {RsImportAnnee.get(), "annee"},       {RsImportPays.get(), "abv"},
        {RsImportGenre.get(), "genre"},       {RsImportDivx.get(), "divxtitre"},
        {RsImportHistoPret.get(), "histotitre"}, {RsImportAdresse.get(), "nom"},
        {RsImportK7.get(), "titre"},          {RsImportLstReal.get(), "real"},
        {RsImportLstPays.get(), "pays"},      {RsImportLstGenre.get(), "genre"},
        {RsImportLstCompo.get(), "compo"},
    };
    for (const auto &[rs, index] : attendus) {
        QVERIFY(rs);
        // seek() works on table-type recordsets with a current index, so both are checked before
        // the searches.
        QCOMPARE(rs->type(), Dao::RecordsetType::Table);
        QCOMPARE(rs->index(), QString::fromLatin1(index));
    }
    RsImportPays->seek(QStringLiteral("="), {QStringLiteral("GBR")});
    QVERIFY(!RsImportPays->noMatch());
    QCOMPARE(RsImportPays->value(QStringLiteral("lib_")).toString(), QStringLiteral("Grande-Bretagne"));
    // This index takes two keys, the actor and then the title.
    RsImportListAct->seek(QStringLiteral("="), {QStringLiteral("Weaver, Sigourney"), QStringLiteral("ALIEN")});
    QVERIFY(!RsImportListAct->noMatch());
    // The base holds "Dupont, Jean": the index finds it whatever the case.
    RsImportAdresse->seek(QStringLiteral("="), {QStringLiteral("dupont, jean")});
    QVERIFY(!RsImportAdresse->noMatch());
    FermeTablesImport();
    QVERIFY(!RsImportPays && !RsImportLstCompo && !RsImportReal);
}

void TestImport::ouvertureDeuxFois()
{
    OuvreTablesImport();
    // A recordset kept unchanged from the first opening would still be on index k7; finding titre
    // again shows that the second opening sets everything up afresh.
    RsImportK7->setIndex(QStringLiteral("k7"));
    OuvreTablesImport();
    QCOMPARE(RsImportK7->index(), QStringLiteral("titre"));
    FermeTablesImport();
    QVERIFY(!RsImportK7 && !RsImportActeur);
    // The base can be closed at once: no recordset of the import is left open on it.
    BaseFilms->close();
}

void TestImport::fermetureSansOuverture()
{
    // Closing must accept null pointers, here twice in a row.
    FermeTablesImport();
    FermeTablesImport();
    QVERIFY(!RsImportReal);
}

void TestImport::tableManquante()
{
    // The tables are opened one after the other, histoPret before adresse and K7 after it. With
    // adresse gone the opening stops in between, which is why one recordset is set and the other
    // null.
    BaseFilms->deleteTable(QStringLiteral("adresse"));
    QVERIFY_THROWS_EXCEPTION(cv::Error, OuvreTablesImport());
    // Those opened before the failure stay open, and closing still works.
    QVERIFY(RsImportHistoPret);
    QVERIFY(!RsImportK7);
    FermeTablesImport();
    QVERIFY(!RsImportHistoPret);
}

CV_TEST_MAIN(TestImport)
#include "tst_import.moc"
