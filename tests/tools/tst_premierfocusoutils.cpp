// Where the keys go in each window of the maintenance program as it opens, as its start
// window's buttons open it: Enter or Space typed at once must never press a button that deletes.
#include "Demarrage.h"
#include "FrmSauveTout.h"
#include "FrmTools.h"
#include "MiseEnPage.h"
#include "OutilsTest.h"

#include <QtTest>

using namespace Videotheque;
using namespace outilstest;

class TestPremierFocusOutils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InstalleDeuxBases());
        Tools::EnregistreFenetresOutils();
    }
    void premierFocus_data();
    void premierFocus();
};

void TestPremierFocusOutils::premierFocus_data()
{
    QTest::addColumn<int>("bouton"); // the start window's button; -1 the start window, -2 the backup of every base
    QTest::addColumn<QString>("focus"); // "window: control" for each window the opening shows
    QTest::newRow("frmTools") << -1 << "frmTools: ButtonEx1";
    QTest::newRow("frmsauvetout") << -2 << "";
    QTest::newRow("regeneration") << 0 << "frmUtils: Combo1";
    QTest::newRow("backups") << 1 << "frmSave: Option2_0";
    QTest::newRow("about") << 2 << "infos: ButtonEx1";
    QTest::newRow("pictures folder") << 3 << "FrmAnalys: Combo1";
    QTest::newRow("list exports") << 4 << "frmEdListe: Combo1";
    QTest::newRow("supports check") << 5 << "QMessageBox: « OK » | frmVerif: Combo1";
    QTest::newRow("raw editor, its warning") << 6 << "QMessageBox: « Annuler »";
    QTest::newRow("quick deletion") << 7 << "frmSup: Combo1";
}

void TestPremierFocusOutils::premierFocus()
{
    QFETCH(int, bouton);
    QFETCH(QString, focus);
    // The start window behind a button is up before the walk: only what the button opens is seen.
    frmTools outils;
    if (bouton >= 0) {
        outils.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&outils));
    }
    const cvtest::Parcours p = cvtest::ParcourtFenetres(
        [&] {
            if (bouton == -2)
                frmsauvetout().showModal();
            else if (bouton == -1)
                outils.showModal();
            else
                outils.ButtonEx2_Click(bouton);
        },
        [](const QString &) { return QStringList(); });
    outils.unload();
    QStringList vus;
    for (const auto &[fenetre, controle] : p.focus)
        vus << fenetre + QStringLiteral(": ") + controle;
    QCOMPARE(vus.join(QStringLiteral(" | ")), focus);
}

CV_TEST_MAIN(TestPremierFocusOutils)
#include "tst_premierfocusoutils.moc"
