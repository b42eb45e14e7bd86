// The main window on the screen: it fills the screen maximised, so that dragging its title
// leaves it in place.
#include "Base.h"
#include "BaseBuilder.h"
#include "EtatFenetre.h"
#include "Form2.h"
#include "NewFen.h"
#include "TestMain.h"
#include "Videotheque.h"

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
        QCOMPARE(f.geometry(), f.screen()->geometry());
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
};

CV_TEST_MAIN(TestForm2Ecran)
#include "tst_form2_ecran.moc"
