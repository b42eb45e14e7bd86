// The keyboard after a modal window closes, typed through the X server with the pointer away
// from every window (keys then go where the focus is, not under the pointer): a message box
// over the title editor, and a dialog of Qt's over a modal window (as the printer's properties
// over the print dialog). Run under Xvfb with no window manager and with openbox; offscreen it
// is skipped.
#include "EditeurTitre.h"
#include "EditeursTest.h"
#include "FormRunner.h"
#include "SaisieX.h"
#include "TestMain.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QtTest>

using namespace Videotheque;
namespace x = cvtest::saisiex;

namespace {

// The keys of "xyz", one after the other.
void tapeXyz()
{
    for (unsigned long symbole : {0x78ul, 0x79ul, 0x7aul})
        x::touche(symbole);
}

// Waits until the X server gives the window the keyboard, as a user waits for a window to
// show before typing (a window that never gets it fails on its first key).
void attendLeClavier(QWidget *w)
{
    (void)QTest::qWaitFor([w] { return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle(); }, 10000);
}

// A window that the key typed did not close is closed here, so that the test goes on.
void fermeSinon(QWidget *w)
{
    if (QTest::qWaitFor([w] { return !w->isVisible(); }, 10000))
        return;
    w->close();
    QFAIL(qPrintable(w->windowTitle() + QStringLiteral(" stayed open: the key did not reach it")));
}

} // namespace

class TestRetourClavier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (!x::disponible())
            QSKIP("the X server's input is needed (QT_QPA_PLATFORM=xcb under Xvfb)");
        x::deplace(QPoint(1, 1));
    }

    // "+" refused with a message; Enter on it, then "xyz" goes on in the title.
    void apresUnMessage()
    {
        cvtest::OuvreCollection([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("FILM")); }, QStringLiteral("FILM"));
        frmtitre f;
        f.showModeless();
        attendLeClavier(&f);
        auto *titre = f.ctl<QLineEdit>(u"Text1");
        QTRY_VERIFY(titre->hasFocus());
        titre->end(false);
        QString message;
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            attendLeClavier(box);
            message = box->text();
            x::touche(x::Entree);
            fermeSinon(box);
        });
        x::touche(x::PlusPave);
        QTRY_COMPARE(message, QStringLiteral("Les caractères +& sont interdits dans le titre du film."));
        QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &f);
        tapeXyz();
        QTRY_COMPARE(titre->text(), QStringLiteral("FILMXYZ"));
        f.unload();
    }

    // A dialog opened over a modal window and closed by Escape: the keys go back to the field
    // of the window under it.
    void apresUnDialogueSurUneFenetreModale()
    {
        QDialog fenetre;
        fenetre.setWindowTitle(QStringLiteral("Impression"));
        auto *champ = new QLineEdit(&fenetre);
        (new QVBoxLayout(&fenetre))->addWidget(champ);
        fenetre.resize(400, 200);
        QString tape;
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            QCOMPARE(w, static_cast<QWidget *>(&fenetre));
            attendLeClavier(&fenetre);
            champ->setFocus();
            QDialog proprietes(&fenetre);
            proprietes.setWindowTitle(QStringLiteral("Propriétés"));
            proprietes.resize(300, 150);
            cvtest::FormRunner::whenModal([&](QWidget *p) {
                attendLeClavier(p);
                x::touche(x::Echap);
                fermeSinon(p);
            });
            proprietes.exec();
            tapeXyz();
            QTRY_COMPARE(champ->text(), QStringLiteral("xyz"));
            tape = champ->text();
            fenetre.reject();
        });
        fenetre.exec();
        QCOMPARE(tape, QStringLiteral("xyz"));
    }
};

CV_TEST_MAIN(TestRetourClavier)
#include "tst_retourclavier.moc"
