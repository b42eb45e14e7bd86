// Modal windows and the windows they block, as the X server stacks them (a private Xvfb, with
// and without a window manager).
#include "SaisieX.h"
#include "TestMain.h"
#include "WindowServices.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

namespace {

// The topmost of the test's windows on the screen.
QString Dessus()
{
    QString dessus;
    for (const QString &t : cvtest::saisiex::titresPile()) {
        if (t.startsWith(QLatin1String("Essai ")))
            dessus = t;
    }
    return dessus;
}

// A window of the test, titled, at its place; modal or not.
void Prepare(QWidget &fenetre, const QString &titre, const QRect &place, bool modale)
{
    fenetre.setWindowTitle(QStringLiteral("Essai ") + titre);
    if (modale)
        fenetre.setWindowModality(Qt::ApplicationModal);
    fenetre.setGeometry(place);
    fenetre.show();
}

} // namespace

class TestModales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A window shown while a modal window is open (the start menu's background under a
    // message) goes behind it; when a second modal window closes, the first stands in front
    // again of the window shown meanwhile.
    void modaleDevant()
    {
        if (!cvtest::saisiex::disponible())
            QSKIP("needs an X display and the X test extension's library");
        Forms::keepModalsInFront();
        QDialog message;
        Prepare(message, QStringLiteral("message"), QRect(300, 300, 300, 120), true);
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        QTRY_COMPARE(Dessus(), QStringLiteral("Essai message"));

        QWidget fond;
        Prepare(fond, QStringLiteral("fond"), QRect(0, 0, 900, 800), false);
        QVERIFY(QTest::qWaitForWindowExposed(&fond));
        QTRY_COMPARE(Dessus(), QStringLiteral("Essai message"));

        QDialog second;
        Prepare(second, QStringLiteral("second"), QRect(350, 350, 200, 100), true);
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTRY_COMPARE(Dessus(), QStringLiteral("Essai second"));
        // Something brings the blocked window forward meanwhile.
        fond.raise();
        QTRY_COMPARE(Dessus(), QStringLiteral("Essai fond"));
        second.hide();
        QTRY_COMPARE(Dessus(), QStringLiteral("Essai message"));
        QTRY_COMPARE(QApplication::activeWindow(), &message);
    }
};

CV_TEST_MAIN(TestModales)
#include "tst_modales.moc"
