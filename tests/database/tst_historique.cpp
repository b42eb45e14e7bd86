// The viewing-history file of a base: reading at the opening, adding a film shown, removing a
// film about to be deleted or renamed.
#include "BaseBuilder.h"
#include "Historique.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QFile>
#include <QtTest>

using namespace Videotheque;

namespace {

// Replaces the whole file and ends every line with CRLF, the last one too. A failed open marks the
// test as failed but returns from this helper alone, so the caller goes on.
void ecritLignes(const QStringList &lignes)
{
    QFile f(FichierHistorique());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &l : lignes)
        f.write(l.toUtf8() + "\r\n");
}

// Gives the marker "<absent>" when the file cannot be opened. The CRLF after the last line leaves
// one empty piece at the end of the split, and that single piece is dropped: a further blank line
// at the end would still show.
QStringList litLignes()
{
    QFile f(FichierHistorique());
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<absent>")};
    const QByteArray contenu = f.readAll();
    QStringList lignes = QString::fromUtf8(contenu).split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QStringList numerotes(const QString &prefixe, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << prefixe + QString::number(i);
    return l;
}

// The two tables are globals that outlive a test function, so titles read by one row would
// otherwise still be there for the next. The cells are blanked and the tables keep their size.
void videHistorique()
{
    for (auto &entree : Historique)
        entree.fill(QString());
    LignesHistorique.fill(QString());
}

} // namespace

class TestHistorique : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void chemin();
    void lectureAOuverture_data();
    void lectureAOuverture();
    void fichierAbsentCree();
    void ajout_data();
    void ajout();
    void retrait_data();
    void retrait();
    void afficheEtSupprime();
    void fichierInutilisable();
    void fichierWindows1252();
};

// Runs before every data row. RepData and FichierBase must be set before FichierHistorique() is
// called, since the path is made from both; the file is then removed, so no history is left from
// an earlier row.
void TestHistorique::init()
{
    RepData = cvtest::DossierDonnees();
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    QFile::remove(FichierHistorique());
    videHistorique();
    TitreEnCours.clear();
}

void TestHistorique::chemin()
{
    QCOMPARE(FichierHistorique(), RepData + QStringLiteral("BDD_Principale.hst"));
}

void TestHistorique::lectureAOuverture_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("titres");   // titles 1 to 10 after the reading
    QTest::addColumn<QStringList>("lignes");   // LignesHistorique 1 to 20 after the reading

    auto vide = [](int n) { return QStringList(n, QString()); };
    // A blank line keeps its place, so ALIEN is title 2 and not title 1. Titles are trimmed,
    // whereas the kept lines hold their blanks.
    QTest::newRow("first line blank, second a title")
        << QStringList{QStringLiteral("   "), QStringLiteral("  ALIEN  ")}
        << (QStringList{QString(), QStringLiteral("ALIEN")} + vide(8))
        << (QStringList{QStringLiteral("   "), QStringLiteral("  ALIEN  ")} + vide(18));
    QTest::newRow("15 lines: 10 titles, 15 lines kept")
        << numerotes(QStringLiteral("FILM "), 15) << numerotes(QStringLiteral("FILM "), 10)
        << (numerotes(QStringLiteral("FILM "), 15) + vide(5));
    QTest::newRow("25 lines edited by hand: the first 20 kept")
        << numerotes(QStringLiteral("F"), 25) << numerotes(QStringLiteral("F"), 10) << numerotes(QStringLiteral("F"), 20);
}

void TestHistorique::lectureAOuverture()
{
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, titres);
    QFETCH(QStringList, lignes);
    ecritLignes(fichier);
    // Every title and mark is filled first: with a file of 2 lines, titles 3 to 10 must come back
    // empty, which shows that the reading resets the whole table.
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        Historique[size_t(n)][HistoriqueTitre] = QStringLiteral("AVANT");
        Historique[size_t(n)][HistoriqueMarque] = QStringLiteral("*");
    }
    ChargeHistorique();
    QStringList lus;
    for (int n = 1; n <= HistoriqueEntrees; ++n) {
        lus << Historique[size_t(n)][HistoriqueTitre];
        QVERIFY(Historique[size_t(n)][HistoriqueMarque].isEmpty());
    }
    QCOMPARE(lus, titres);
    // Place 0 is left out, as lines are counted from 1; the 20 expected cells also require the
    // table to have 21.
    QStringList table(LignesHistorique.begin() + 1, LignesHistorique.end());
    QCOMPARE(table, lignes);
}

void TestHistorique::fichierAbsentCree()
{
    Historique[3][HistoriqueTitre] = QStringLiteral("GARDE");
    LignesHistorique[2] = QStringLiteral("LIGNE");
    // Without a file, the reading creates one holding a line of one blank and leaves both tables
    // as they were, unlike a successful reading, which overwrites them.
    ChargeHistorique();
    QCOMPARE(litLignes(), QStringList{QStringLiteral(" ")});
    QCOMPARE(Historique[3][HistoriqueTitre], QStringLiteral("GARDE"));
    QCOMPARE(LignesHistorique[2], QStringLiteral("LIGNE"));
}

void TestHistorique::ajout_data()
{
    QTest::addColumn<QStringList>("avant"); // {"<absent>"} for no file
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("apres");

    QTest::newRow("new base: the blank line goes") << QStringList{QStringLiteral(" ")} << "ALIEN"
                                                   << QStringList{QStringLiteral("ALIEN")};
    QTest::newRow("no file yet") << QStringList{QStringLiteral("<absent>")} << "ALIEN"
                                 << QStringList{QStringLiteral("ALIEN")};
    // The new title goes first and the list stays at 20: NEUF, then F1 to F19, with F20 dropped.
    QTest::newRow("twenty listed: the oldest goes")
        << numerotes(QStringLiteral("F"), 20) << "NEUF"
        << (QStringList{QStringLiteral("NEUF")} + numerotes(QStringLiteral("F"), 19));
    QTest::newRow("listed on line 20: unchanged") << numerotes(QStringLiteral("F"), 20) << "F20"
                                                  << numerotes(QStringLiteral("F"), 20);
    // The comparison ignores the blanks around a line, yet the line is not rewritten trimmed.
    QTest::newRow("listed with blanks around it: unchanged")
        << QStringList{QStringLiteral("  ALIEN "), QStringLiteral("BRAZIL")} << "ALIEN"
        << QStringList{QStringLiteral("  ALIEN "), QStringLiteral("BRAZIL")};
    QTest::newRow("case differs: another title")
        << QStringList{QStringLiteral("ALIEN")} << "Alien"
        << QStringList{QStringLiteral("Alien"), QStringLiteral("ALIEN")};
    QTest::newRow("empty title, short file: nothing written")
        << QStringList{QStringLiteral("ALIEN")} << "" << QStringList{QStringLiteral("ALIEN")};
}

void TestHistorique::ajout()
{
    QFETCH(QStringList, avant);
    QFETCH(QString, titre);
    QFETCH(QStringList, apres);
    if (avant != QStringList{QStringLiteral("<absent>")})
        ecritLignes(avant);
    TitreEnCours = titre;
    // ChargeHistorique() is not called before, so the tables are empty here: the titles kept must
    // come from the file itself, and the one added from TitreEnCours.
    EcritFichierHistorique();
    QCOMPARE(litLignes(), apres);
}

void TestHistorique::retrait_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<QStringList>("titresApres"); // title history 1 to 10

    const QStringList dix = numerotes(QStringLiteral("F"), 10);
    QStringList sansF5 = dix;
    sansF5.removeAt(4);
    QTest::newRow("listed on line 5: the later lines move up")
        << dix << "F5" << sansF5 << (sansF5 + QStringList{QString()});
    QStringList sansF10 = dix;
    sansF10.removeLast();
    QTest::newRow("only in place 10: emptied") << dix << "F10" << sansF10 << (sansF10 + QStringList{QString()});
    // The file and the titles part ways here: the file loses its blank line, but the table keeps
    // the gap, with B still title 3.
    QTest::newRow("not listed: file rewritten without blank lines")
        << QStringList{QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("B")} << "Z"
        << QStringList{QStringLiteral("A"), QStringLiteral("B")}
        << (QStringList{QStringLiteral("A"), QString(), QStringLiteral("B")} + QStringList(7, QString()));
}

void TestHistorique::retrait()
{
    QFETCH(QStringList, fichier);
    QFETCH(QString, titre);
    QFETCH(QStringList, apres);
    QFETCH(QStringList, titresApres);
    ecritLignes(fichier);
    // The tables must be loaded before the removal, because titresApres checks the titles in
    // memory as well as the file.
    ChargeHistorique();
    Historique[1][HistoriqueMarque] = QStringLiteral("*");
    TitreEnCours = titre;
    RetireHistorique();
    QCOMPARE(litLignes(), apres);
    QStringList titres;
    for (int n = 1; n <= HistoriqueEntrees; ++n)
        titres << Historique[size_t(n)][HistoriqueTitre];
    QCOMPARE(titres, titresApres);
}

void TestHistorique::afficheEtSupprime()
{
    // Shown, hence added, then deleted: the file holds again what it held, at most 19 lines.
    const QStringList vingt = numerotes(QStringLiteral("F"), 20);
    ecritLignes(vingt);
    TitreEnCours = QStringLiteral("NOUVEAU");
    // The file now holds NOUVEAU and F1 to F19. F20 is lost for good: taking NOUVEAU out again
    // leaves 19 lines, not 20.
    EcritFichierHistorique();
    RetireHistorique();
    QCOMPARE(litLignes(), numerotes(QStringLiteral("F"), 19));
}

void TestHistorique::fichierInutilisable()
{
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QDir().mkpath(FichierHistorique()));
    // A reading that succeeds would replace this title, so its survival shows that a failed one
    // leaves it alone.
    Historique[1][HistoriqueTitre] = QStringLiteral("GARDE");
    ChargeHistorique();
    TitreEnCours = QStringLiteral("BRAZIL");
    EcritFichierHistorique();
    RetireHistorique();
    QCOMPARE(Historique[1][HistoriqueTitre], QStringLiteral("GARDE"));
    QVERIFY(QFileInfo(FichierHistorique()).isDir());
    // The folder has to go here: QFile::remove() in init() does not delete folders, and later
    // tests could not open their file.
    QDir(FichierHistorique()).removeRecursively();
}

void TestHistorique::fichierWindows1252()
{
    QFile f(FichierHistorique());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Byte C9 is É in Windows-1252. In UTF-8 it would open a two-byte sequence, which the V after
    // it cannot complete, so the reading has to fall back on the older encoding. The hexadecimal
    // escape stops at V, which is no hexadecimal digit.
    f.write("ETE MEURTRIER (L')\r\nR\xc9VE\r\n");
    f.close();
    ChargeHistorique();
    QCOMPARE(Historique[2][HistoriqueTitre], QStringLiteral("RÉVE"));
}

CV_TEST_MAIN(TestHistorique)
#include "tst_historique.moc"
