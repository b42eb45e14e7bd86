#include "Sheet.h"
#include "TestMain.h"

#include <QProcess>
#include <QTemporaryDir>

// Workbooks read back as the spreadsheet programs read them: the archive checked by Info-ZIP,
// the cells, their fonts and the shared texts in the sheet's XML.
class TestSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellulesEtPolices();
    void cheminImpossible();

private:
    static QByteArray Partie(const QString &classeur, const QString &partie);
    QTemporaryDir m_dir;
};

QByteArray TestSheet::Partie(const QString &classeur, const QString &partie)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), classeur, partie});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

void TestSheet::cellulesEtPolices()
{
    const QString chemin = m_dir.filePath(QStringLiteral("essai.xlsx"));
    {
        Sheet::Classeur c(chemin);
        c.ecrit(1, 3, QStringLiteral("Titre é"), {QStringLiteral("Verdana"), 14, true, QColor(0, 0, 192)});
        c.ecrit(4, 1, QStringLiteral("TITRE"), {QString(), 12, true, QColor(192, 0, 0)});
        c.ecrit(5, 28, QStringLiteral("valeur"));
        c.ecrit(6, 1, QString()); // an empty value leaves the cell empty
        QCOMPARE(c.ferme(), QString());
    }
    QProcess t;
    t.start(QStringLiteral("unzip"), {QStringLiteral("-t"), chemin});
    QVERIFY(t.waitForFinished(30000));
    QCOMPARE(t.exitCode(), 0);
    const QByteArray feuille = Partie(chemin, QStringLiteral("xl/worksheets/sheet1.xml"));
    QVERIFY(feuille.contains("r=\"C1\""));
    QVERIFY(feuille.contains("r=\"A4\""));
    QVERIFY(feuille.contains("r=\"AB5\""));
    QVERIFY(!feuille.contains("r=\"A6\""));
    // Texts are kept in their cells.
    QVERIFY(feuille.contains("Titre \xc3\xa9"));
    const QByteArray styles = Partie(chemin, QStringLiteral("xl/styles.xml"));
    QVERIFY(styles.contains("Verdana"));
    QVERIFY(styles.contains("FF0000C0"));
    QVERIFY(styles.contains("FFC00000"));
}

void TestSheet::cheminImpossible()
{
    Sheet::Classeur c(m_dir.filePath(QStringLiteral("absent/essai.xlsx")));
    c.ecrit(1, 1, QStringLiteral("x"));
    QVERIFY(!c.ferme().isEmpty());
}

CV_TEST_MAIN(TestSheet)
#include "tst_sheet.moc"
