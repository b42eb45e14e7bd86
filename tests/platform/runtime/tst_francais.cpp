// The French writing rules the windows share: a word agreed with its count, a date in a sentence.
#include "Francais.h"
#include "TestMain.h"

#include <QtTest>

class TestFrancais : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nombres_data();
    void nombres();
    void dates_data();
    void dates();
};

// An empty pluriel means the singular with an s added. Words that need more than that, such as
// "pays disponible", bring their plural in full.
void TestFrancais::nombres_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("singulier");
    QTest::addColumn<QString>("pluriel");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("des");
    // French treats 0 as singular, so the plural begins at 2. The same limit chooses between "de"
    // and "des" in the last column.
    QTest::newRow("aucune année") << qint64(0) << "année" << "" << "0 année" << "de 0 année";
    QTest::newRow("un acteur") << qint64(1) << "acteur" << "" << "1 acteur" << "de 1 acteur";
    QTest::newRow("deux acteurs") << qint64(2) << "acteur" << "" << "2 acteurs" << "des 2 acteurs";
    QTest::newRow("un pays, invariable") << qint64(1) << "pays disponible" << "pays disponibles" << "1 pays disponible"
                                         << "de 1 pays disponible";
    QTest::newRow("douze pays") << qint64(12) << "pays disponible" << "pays disponibles" << "12 pays disponibles"
                                << "des 12 pays disponibles";
    // The digits are not grouped here, unlike Basic::Format with "#,##0".
    QTest::newRow("mille films") << qint64(1000) << "film" << "" << "1000 films" << "des 1000 films";
}

void TestFrancais::nombres()
{
    QFETCH(qint64, n);
    QFETCH(QString, singulier);
    QFETCH(QString, pluriel);
    QFETCH(QString, nombre);
    QFETCH(QString, des);
    QCOMPARE(Francais::Nombre(n, singulier, pluriel), nombre);
    QCOMPARE(Francais::DesNombre(n, singulier, pluriel), des);
    // The phrase has to fit behind another word as it is, with the blank supplied by the caller.
    QCOMPARE(QStringLiteral("Liste ") + Francais::DesNombre(n, singulier, pluriel), QStringLiteral("Liste ") + des);
}

void TestFrancais::dates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("avecJour");
    QTest::addColumn<QString>("texte");
    // The first of the month becomes the ordinal 1er, while 15 and 18 stay plain numbers. avecJour
    // puts the weekday in front.
    QTest::newRow("le premier du mois") << QDate(2020, 3, 1) << true << "dimanche 1er mars 2020";
    QTest::newRow("un autre jour") << QDate(2026, 12, 15) << true << "mardi 15 décembre 2026";
    QTest::newRow("sans le jour") << QDate(2026, 12, 18) << false << "18 décembre 2026";
    QTest::newRow("août, premier") << QDate(2021, 8, 1) << false << "1er août 2021";
    // An invalid date gives an empty text, even with the weekday asked for.
    QTest::newRow("date invalide") << QDate() << true << "";
}

void TestFrancais::dates()
{
    QFETCH(QDate, date);
    QFETCH(bool, avecJour);
    QFETCH(QString, texte);
    QCOMPARE(Francais::DateEnLettres(date, avecJour), texte);
}

CV_TEST_MAIN(TestFrancais)
#include "tst_francais.moc"
