// The words the sleeves print for the support codes of a `k7` row, and the language lists.
#include "TestMain.h"
#include "Vocabulaire.h"

#include <QtTest>

using namespace Jaquettes;

// QtTest runs a test slot once per row of the slot with the same name plus _data, so a new case is
// a new row and needs no new code. mots checks one code of one list; langues checks a whole string
// of codes, two characters each.
class TestVocabulaire : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mots_data();
    void mots();
    void langues_data();
    void langues();
};

void TestVocabulaire::mots_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<int>("entree"); // its entry of the string table, 0 when none
    // Code 5 means Mono for K7 and DVD but Dolby 2.0 for Blu-Ray, so these three rows fail as soon
    // as one list is read in place of another.
    QTest::newRow("son de K7 5") << int(Liste::SonK7) << "5" << "Mono" << 20;
    QTest::newRow("son de DVD 5") << int(Liste::SonDVD) << "5" << "Mono" << 60;
    QTest::newRow("son de Blu-Ray 5") << int(Liste::SonHD) << "5" << "Dolby 2.0" << 155;
    QTest::newRow("langue 16") << int(Liste::Langue) << "16" << "Canadien" << 97;
    QTest::newRow("langue 00") << int(Liste::Langue) << "00" << "Français" << 81;
    QTest::newRow("résolution 6") << int(Liste::ResolutionHD) << "6" << "2160p" << 166;
    // The blanks around the code must not count: " 1 " gives the word of code 1.
    QTest::newRow("source de K7 en blancs") << int(Liste::SourceK7) << " 1 " << "Copie" << 2;
    QTest::newRow("version de K7") << int(Liste::VersionK7) << "1" << "VL" << 23;
    QTest::newRow("format HD") << int(Liste::FormatHD) << "2" << "2:40:1" << 142;
    QTest::newRow("système DVD") << int(Liste::SystemeDVD) << "4" << "WideScreen" << 54;
    // Out of its own list: nothing, never the word of the next list.
    QTest::newRow("son de DVD 7: hors liste") << int(Liste::SonDVD) << "7" << "" << 0;
    // Together with the row for 16 above, this fixes the upper end of the languages: 16 has a
    // word, 17 has none.
    QTest::newRow("langue 17: hors liste") << int(Liste::Langue) << "17" << "" << 0;
    QTest::newRow("source de K7 3: pas le système") << int(Liste::SourceK7) << "3" << "" << 0;
    QTest::newRow("code vide") << int(Liste::SonHD) << "" << "" << 0;
    QTest::newRow("code négatif") << int(Liste::SonHD) << "-1" << "" << 0;
    QTest::newRow("code qui n'est pas un nombre") << int(Liste::SonHD) << "x" << "" << 0;
}

void TestVocabulaire::mots()
{
    QFETCH(int, liste);
    QFETCH(QString, code);
    QFETCH(QString, mot);
    QFETCH(int, entree);
    QCOMPARE(Mot(Liste(liste), code), mot);
    // The word must also be the text of its table entry, which catches a table whose entries have
    // shifted. Rows that expect no word carry 0 and skip this.
    if (entree > 0)
        QCOMPARE(Chaine(entree), mot);
}

void TestVocabulaire::langues_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("liste");
    QTest::newRow("français puis anglais") << "0001" << "Français, Anglais";
    QTest::newRow("vide") << "" << "";
    QTest::newRow("un seul caractère") << "0" << "";
    QTest::newRow("caractère impair en trop ignoré") << "000" << "Français";
    // 99 has no word and must leave no separator behind either.
    QTest::newRow("code inconnu laissé de côté") << "009916" << "Français, Canadien";
    // The first five words with their separators take 48 characters, so only two letters of the
    // sixth fit and the last two codes leave no trace.
    QTest::newRow("coupée à 50 caractères, même dans un mot")
        << "0001020304050607" << QStringLiteral("Français, Anglais, Allemand, Espagnol, Italien, Po");
}

void TestVocabulaire::langues()
{
    QFETCH(QString, codes);
    QFETCH(QString, liste);
    QCOMPARE(Langues(codes), liste);
}

CV_TEST_MAIN(TestVocabulaire)
#include "tst_vocabulaire.moc"
