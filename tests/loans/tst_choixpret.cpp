// The loans menu: each button closes the menu before its window opens, Esc closes it alone.
#include "Fenetres.h"
#include "FrmChoixPret.h"
#include "TestMain.h"
#include "Widgets.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

using namespace Videotheque::prets;

// Drives the loans menu with a click or a key press while the call that opened it is still
// running. Stub openers registered under the names in FrmChoixPret::Fenetres record which window
// was asked for, and in the button test they also look for a menu still on screen. Both tests
// queue their input with a zero timer before calling Affiche(), then take the stubs out again at
// the end.
class TestChoixPret : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boutons_data();
    void boutons();
    void echapFerme();
};

void TestChoixPret::boutons_data()
{
    // The index of the button in the PicButtn1 array; index 3, for example, must open ImpPret.
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("lending") << 0 << "frmPret";
    QTest::newRow("returns") << 1 << "frmRetourPret";
    QTest::newRow("address book") << 2 << "frmAdresse";
    QTest::newRow("printouts") << 3 << "ImpPret";
}

void TestChoixPret::boutons()
{
    QFETCH(int, bouton);
    QFETCH(QString, fenetre);
    QStringList ouvertes;
    // Starts at true, so the check at the end also fails when no opener ran at all.
    bool menuVisible = true;
    for (const char *nom : FrmChoixPret::Fenetres) {
        const QString n = QString::fromLatin1(nom);
        Videotheque::EnregistreFenetre(n, [&, n] {
            ouvertes << n;
            menuVisible = false;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("FrmChoixPret") && w->isVisible())
                    menuVisible = true;
        });
    }
    // The click has to be queued first: the checks come straight after Affiche(), so the timer
    // must fire in an event loop run inside that call.
    QTimer::singleShot(0, [bouton] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<FrmChoixPret *>(w); menu && menu->isVisible())
                menu->ctl<Forms::PictureButton>(u"PicButtn1", bouton)->click();
    });
    FrmChoixPret::Affiche();
    QCOMPARE(ouvertes, QStringList{fenetre});
    QVERIFY(!menuVisible);
    for (const char *nom : FrmChoixPret::Fenetres)
        Videotheque::RetireFenetre(QString::fromLatin1(nom));
}

void TestChoixPret::echapFerme()
{
    QStringList ouvertes;
    for (const char *nom : FrmChoixPret::Fenetres)
        Videotheque::EnregistreFenetre(QString::fromLatin1(nom), [&ouvertes, nom] { ouvertes << QString::fromLatin1(nom); });
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<FrmChoixPret *>(w); menu && menu->isVisible())
                QTest::keyClick(menu, Qt::Key_Escape);
    });
    FrmChoixPret::Affiche();
    QVERIFY(ouvertes.isEmpty());
    for (const char *nom : FrmChoixPret::Fenetres)
        Videotheque::RetireFenetre(QString::fromLatin1(nom));
}

CV_TEST_MAIN(TestChoixPret)
#include "tst_choixpret.moc"
