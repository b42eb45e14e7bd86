// Every window of the maintenance program, opened as its start window's buttons open it, at the
// screen size the test runs with: each caption reads whole, no two controls overlap but those the
// design overlaps on purpose, and the window fits the screen. The messages and choosers a window
// opens over itself on its way are looked at too.
#include "Demarrage.h"
#include "FrmSauveTout.h"
#include "FrmTools.h"
#include "MiseEnPage.h"
#include "OutilsTest.h"

#include <QtTest>

using namespace Videotheque;
using namespace outilstest;

namespace {

// The frame of every window: the title picture runs under the caption and the pictures at its
// ends; the close picture sits on the right end piece.
const QStringList CadreCommun{"imgTitleMain / imgTitleRight", "imgTitleMain / imgTitleClose", "imgTitleMain / lblTitle",
                              "imgTitleLeft / lblTitle", "imgTitleRight / imgTitleClose",
                              "imgTitleMain / imgTitleMinimize", "imgTitleRight / imgTitleMinimize"};

QStringList Permis(const QString &) { return CadreCommun; }

} // namespace

class TestMisesEnPageOutils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fenetre_data();
    void fenetre();
    void sauvegardeGenerale();
};

void TestMisesEnPageOutils::initTestCase()
{
    QVERIFY(InstalleDeuxBases());
    Tools::EnregistreFenetresOutils();
}

void TestMisesEnPageOutils::fenetre_data()
{
    QTest::addColumn<int>("bouton"); // the start window's button, -1 for the start window alone
    QTest::newRow("frmTools") << -1;
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("bouton %1").arg(i))) << i;
}

void TestMisesEnPageOutils::fenetre()
{
    QFETCH(int, bouton);
    const cvtest::Parcours p = cvtest::ParcourtFenetres(
        [&] {
            frmTools outils;
            if (bouton < 0) {
                outils.showModal();
                return;
            }
            outils.showModeless();
            QTest::qWait(200);
            outils.ButtonEx2_Click(bouton);
            outils.unload();
        },
        Permis);
    qDebug().noquote() << QTest::currentDataTag() << "->" << p.vues.join(QStringLiteral(", "));
    QVERIFY2(!p.vues.isEmpty(), "no window came up");
    QVERIFY2(p.fautes.isEmpty(), qPrintable(p.fautes.join(QLatin1Char('\n'))));
}

// The window of the backup of every base, which the programs show on their own (at the first
// start, at the end of a session): its captions read whole and its controls stay apart too.
void TestMisesEnPageOutils::sauvegardeGenerale()
{
    frmsauvetout fenetre;
    fenetre.load();
    const QStringList coupes = cvtest::Fautes(&fenetre, CadreCommun);
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QLatin1Char('\n'))));
}

CV_TEST_MAIN(TestMisesEnPageOutils)
#include "tst_misesenpageoutils.moc"
