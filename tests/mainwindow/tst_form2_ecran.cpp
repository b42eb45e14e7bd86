// The main window on the screen: it fills the screen maximised, so that dragging its title
// leaves it in place; under a desktop with panels it fills what they leave.
#include "Base.h"
#include "BaseBuilder.h"
#include "EtatFenetre.h"
#include "Form2.h"
#include "NewFen.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

using namespace Videotheque;

class TestForm2Ecran : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        cvtest::EtatFenetreDeDepart();
        cvtest::BaseBuilder b(RepData + FichierBase);
        b.film(QStringLiteral("ALIEN")).film(QStringLiteral("BRAZIL"));
        b.ferme();
    }

    void cleanup() { FermeBase(); }

    void titreNeDeplacePas()
    {
        Form2 f;
        f.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.isMaximized());
        QCOMPARE(f.geometry(), f.screen()->availableGeometry());
        const QPoint avant = f.pos();
        QVERIFY(!NewFen::DeplaceFenetre(&f));
        // A drag of the title picture, as the user does it.
        QWidget *titre = f.control(u"imgTitleMain");
        QVERIFY(titre);
        const QPoint depart = titre->rect().center();
        QTest::mousePress(titre, Qt::LeftButton, {}, depart);
        for (int pas = 1; pas <= 5; ++pas) {
            QMouseEvent mouvement(QEvent::MouseMove, QPointF(depart + QPoint(20 * pas, 15 * pas)),
                                  QPointF(titre->mapToGlobal(depart + QPoint(20 * pas, 15 * pas))), Qt::NoButton,
                                  Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(titre, &mouvement);
        }
        QTest::mouseRelease(titre, Qt::LeftButton, {}, depart + QPoint(100, 75));
        QCOMPARE(f.pos(), avant);
        QVERIFY(f.isMaximized());
    }

    // Panels along the bottom of the screen: the window takes what they leave, its status bar
    // in sight, and a framed window centres on that part too.
    void zoneDeTravail()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop's work area is told by an X display");
        QScreen *ecran = QGuiApplication::primaryScreen();
        const QRect tout = ecran->geometry();
        const QRect zone(tout.left(), tout.top(), tout.width(), tout.height() - 48);
        const auto xprop = [](const QStringList &arguments) {
            QProcess p;
            p.start(QStringLiteral("xprop"), arguments);
            return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        QVERIFY(xprop({QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                       QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                       QStringLiteral("%1, %2, %3, %4").arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height())}));
        const auto retire = qScopeGuard([&] { xprop({QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_WORKAREA")}); });
        QTRY_COMPARE_WITH_TIMEOUT(ecran->availableGeometry(), zone, 30000);

        Form2 f;
        f.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.geometry(), zone);
        const QRect barre = f.control(u"BarreEtat")->geometry();
        QVERIFY2(barre.bottom() < f.height() && barre.bottom() >= f.height() - 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(barre.bottom()).arg(f.height())));

        QWidget boite;
        boite.resize(400, 300);
        CentreFenetre(&boite);
        QCOMPARE(boite.pos(), QPoint(zone.x() + (zone.width() - 400) / 2, zone.y() + (zone.height() - 300) / 2));
    }
};

CV_TEST_MAIN(TestForm2Ecran)
#include "tst_form2_ecran.moc"
