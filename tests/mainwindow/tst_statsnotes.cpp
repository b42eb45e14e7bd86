// The rating statistics panel: counts on a base with every rating and a stray one, the shares
// written in the bars, and the panel's open and close.
#include "Base.h"
#include "BaseBuilder.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form2.h"
#include "Forms.h"
#include "Historique.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "StatsNotes.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using namespace Videotheque;

class TestStatsNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void comptes();
    void pourcentage_data();
    void pourcentage();
    void ouvertureFermeture();
    void centMilleFilms();
    void aucunFilmNote();

private:
    void base(const QStringList &notes);
};

void TestStatsNotes::init()
{
    RegistreVideotheque::OuvreCles();
    FermeBase();
    RepData = cvtest::DossierDonnees();
    FichierBase = QStringLiteral("BDD_Test.mdb");
    NomBase = QStringLiteral("Test");
    BaseEnEcriture = true;
    ModeSelection = SelectionTous;
    TitreEnCours.clear();
    PremierAffichage = false;
    for (auto &entree : Historique)
        entree = {};
}

void TestStatsNotes::cleanup()
{
    FermeBase();
}

void TestStatsNotes::base(const QStringList &notes)
{
    cvtest::BaseBuilder b(RepData + FichierBase);
    int i = 0;
    for (const QString &note : notes)
        b.film(QStringLiteral("FILM %1").arg(++i), {{"note", note}});
    b.ferme();
}

// Every rating counted in its row; "7" and "x" are set apart rather than indexing past the six.
void TestStatsNotes::comptes()
{
    base({"0", "1", "2", "2", "3", "4", "5", "5", "5", "7", "x", ""});
    auto db = Dao::Database::open(RepData + FichierBase);
    const StatsNotes::Comptes c = StatsNotes::Compte(*db);
    QCOMPARE(c.parNote, (std::array<qint32, 6>{1, 1, 2, 1, 1, 3}));
    QCOMPARE(c.total, 9);
    QCOMPARE(c.horsBornes, 2);
}

void TestStatsNotes::pourcentage_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("texte");
    QTest::newRow("two of three drops the fraction") << 2 << 3 << "66%";
    QTest::newRow("none") << 0 << 3 << "0%";
    QTest::newRow("all") << 3 << 3 << "100%";
    QTest::newRow("large counts do not overflow") << 40000 << 80000 << "50%";
}

void TestStatsNotes::pourcentage()
{
    QFETCH(int, c);
    QFETCH(int, t);
    QFETCH(QString, texte);
    QCOMPARE(StatsNotes::Pourcentage(c, t), texte);
}

// Opening builds six rows of five stars, a bar and a number each; closing removes them all, and
// closing again is harmless.
void TestStatsNotes::ouvertureFermeture()
{
    base({"1", "2", "2", "9"});
    Form2 f;
    f.ChargeBaseComplete();
    StatsNotes::StatsEtoiles(f);
    QVERIFY(Forms::isVisible(f.control("StatEtoiles")));
    QCOMPARE(Forms::text(f.control("statsLabel1")), QStringLiteral("(sur 3 films notés)"));
    QVERIFY(f.hasControl(QStringLiteral("StatsTmp131")));
    QCOMPARE(Forms::text(f.control(QStringLiteral("StatsTmp33"))), QStringLiteral("2"));
    QCOMPARE(Forms::text(f.control(QStringLiteral("StatsTmp23"))), QStringLiteral("66%"));
    // The bar is dark red and its share is written in white over it.
    const QImage barre = f.control(QStringLiteral("StatsTmp23"))->grab().toImage();
    const QColor plein = barre.pixelColor(4, barre.height() / 2);
    QVERIFY2(plein.red() > 90 && plein.red() < 190 && plein.green() < 40 && plein.blue() < 40,
             qPrintable(plein.name()));
    int blancs = 0;
    for (int x = 0; x < barre.width() * 6 / 10; ++x)
        for (int y = 0; y < barre.height(); ++y)
            if (const QColor c = barre.pixelColor(x, y); c.lightness() > 170)
                ++blancs;
    QVERIFY2(blancs > 5, qPrintable(QString::number(blancs)));
    StatsNotes::StatsEtoiles(f); // a second opening rebuilds rather than doubling
    QVERIFY(f.hasControl(QStringLiteral("StatsTmp26")));
    f.ButtonEx1_Click(2);
    QVERIFY(!Forms::isVisible(f.control("StatEtoiles")));
    for (int n = 2; n <= 31; ++n)
        QVERIFY(!f.hasControl(QStringLiteral("StatsTmp1") + QString::number(n)));
    QVERIFY(!f.hasControl(QStringLiteral("StatsTmp26")));
    StatsNotes::StatsEtoilesFerme(f);
}

// At 100,000 films rated alike, the row's count shows all its digits within the panel.
void TestStatsNotes::centMilleFilms()
{
    base({"2"});
    {
        auto db = Dao::Database::open(RepData + FichierBase);
        db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                                   "INSERT INTO movie (titre, note) SELECT 'FILM ' || i, '2' FROM n"),
                    {}, Dao::FailOnError);
    }
    Form2 f;
    f.ChargeBaseComplete();
    StatsNotes::StatsEtoiles(f);
    auto *compte = f.ctl<QLabel>(QStringLiteral("StatsTmp33"));
    QCOMPARE(compte->text(), QStringLiteral("100000"));
    QVERIFY(compte->x() + compte->width() <= f.control("StatEtoiles")->width());
    QVERIFY(compte->sizeHint().width() <= compte->width());
    StatsNotes::StatsEtoilesFerme(f);
}

void TestStatsNotes::aucunFilmNote()
{
    base({"", ""});
    Form2 f;
    f.ChargeBaseComplete();
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    StatsNotes::StatsEtoiles(f);
    QCOMPARE(script.questions().size(), 1);
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Aucun film noté")));
    QVERIFY(!Forms::isVisible(f.control("StatEtoiles")));
}

CV_TEST_MAIN(TestStatsNotes)
#include "tst_statsnotes.moc"
