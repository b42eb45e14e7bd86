// Modal windows and the windows they block, as the X server stacks them (a private Xvfb, with
// and without a window manager).
#include "FormRunner.h"
#include "SaisieX.h"
#include "TestMain.h"
#include "WindowServices.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>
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

// A window of the test holding one field, which has the focus.
QLineEdit *AvecChamp(QWidget &fenetre)
{
    auto *champ = new QLineEdit(&fenetre);
    (new QVBoxLayout(&fenetre))->addWidget(champ);
    champ->setFocus();
    return champ;
}

// Waits until the X server gives the window the keyboard, as a user waits before typing.
bool AuClavier(QWidget *w)
{
    return QTest::qWaitFor([w] { return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle(); },
                           10000);
}

// "xyz" typed through the X server, the pointer away from every window.
void TapeXyz()
{
    cvtest::saisiex::deplace(QPoint(1, 1));
    for (unsigned long symbole : {0x78ul, 0x79ul, 0x7aul})
        cvtest::saisiex::touche(symbole);
}

// Opens `modale` with exec(); `pendant` runs once it has the keyboard, then Escape or Enter
// typed through the X server closes it (the test fails when the key did not).
void FermeParLaTouche(QDialog &modale, unsigned long touche, const std::function<void()> &pendant = {})
{
    cvtest::FormRunner::whenModal([&modale, touche, pendant](QWidget *w) {
        QCOMPARE(w, static_cast<QWidget *>(&modale));
        QVERIFY2(AuClavier(w), qPrintable(w->windowTitle() + QStringLiteral(" never got the keyboard")));
        if (pendant)
            pendant();
        QVERIFY2(AuClavier(w), qPrintable(w->windowTitle() + QStringLiteral(" lost the keyboard")));
        cvtest::saisiex::touche(touche);
        if (!QTest::qWaitFor([w] { return !w->isVisible(); }, 10000)) {
            w->hide();
            QFAIL(qPrintable(w->windowTitle() + QStringLiteral(" stayed open: the key did not reach it")));
        }
    });
    modale.exec();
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

    // When a modal window closes, the keys typed next reach the focused field of the window
    // under it: the modal window still up, else the window that was active when it opened.
    void clavierApresFermeture_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("destinataire");
        QTest::newRow("message over the main window, Enter") << "message" << "principale";
        QTest::newRow("modal window over the main window, Escape") << "modale" << "principale";
        QTest::newRow("Qt dialog over a modal window, Escape") << "dialogue sur modale" << "modale";
        QTest::newRow("message over a modal window, Enter") << "message sur modale" << "modale";
        QTest::newRow("message over a modal window while its own window is active, Enter")
            << "message sur modale, sa fenetre active" << "modale";
        QTest::newRow("second modal window without owner, Escape") << "seconde modale" << "modale";
        QTest::newRow("window shown under a modal one, then Escape") << "fenetre sous modale" << "principale";
        QTest::newRow("modal window closed, one without owner opened before the activation came back, Escape")
            << "modale sans proprietaire aussitot" << "principale";
        QTest::newRow("window closed, one modal without owner opened at once, Escape")
            << "fenetre fermee, modale aussitot" << "principale";
    }

    void clavierApresFermeture()
    {
        if (!cvtest::saisiex::disponible())
            QSKIP("needs an X display and the X test extension's library");
        QFETCH(QString, cas);
        QFETCH(QString, destinataire);
        Forms::keepModalsInFront();
        cvtest::saisiex::deplace(QPoint(1, 1));

        QWidget principale;
        QLineEdit *champPrincipal = AvecChamp(principale);
        Prepare(principale, QStringLiteral("principale"), QRect(100, 100, 700, 500), false);
        principale.activateWindow();
        QVERIFY(AuClavier(&principale));

        QDialog modale(&principale);
        QLineEdit *champModal = AvecChamp(modale);
        modale.setWindowTitle(QStringLiteral("Essai modale"));
        modale.resize(400, 200);
        QWidget autre;
        autre.setWindowTitle(QStringLiteral("Essai autre"));
        autre.setGeometry(850, 100, 300, 200);

        // Opens a second window over the modal one, closes it by its key, then types "xyz"
        // while the modal window is still up.
        QString tapeDansLaModale;
        const auto auDessusDeLaModale = [&](QDialog &dessus, unsigned long touche,
                                            const std::function<void()> &avant = {}) {
            FermeParLaTouche(modale, cvtest::saisiex::Echap, [&] {
                if (avant)
                    avant();
                FermeParLaTouche(dessus, touche);
                TapeXyz();
                (void)QTest::qWaitFor([&] { return champModal->text() == QLatin1String("xyz"); }, 10000);
                tapeDansLaModale = champModal->text();
                QVERIFY(AuClavier(&modale));
            });
        };

        if (cas == QLatin1String("message")) {
            QMessageBox message(QMessageBox::Information, QStringLiteral("Essai message"), QStringLiteral("Bonjour"),
                                QMessageBox::Ok, &principale);
            FermeParLaTouche(message, cvtest::saisiex::Entree);
        } else if (cas == QLatin1String("modale")) {
            FermeParLaTouche(modale, cvtest::saisiex::Echap);
        } else if (cas == QLatin1String("dialogue sur modale")) {
            QDialog proprietes(&modale);
            proprietes.setWindowTitle(QStringLiteral("Essai propriétés"));
            proprietes.resize(300, 150);
            auDessusDeLaModale(proprietes, cvtest::saisiex::Echap);
        } else if (cas == QLatin1String("message sur modale")) {
            QMessageBox message(QMessageBox::Warning, QStringLiteral("Essai message"), QStringLiteral("Interdit"),
                                QMessageBox::Ok, &modale);
            auDessusDeLaModale(message, cvtest::saisiex::Entree);
        } else if (cas == QLatin1String("message sur modale, sa fenetre active")) {
            // The modal window's own window (a player's full-screen picture) has the keyboard
            // when the message opens.
            QWidget tenue(&modale, Qt::Window);
            AvecChamp(tenue);
            tenue.setWindowTitle(QStringLiteral("Essai tenue"));
            tenue.setGeometry(850, 500, 300, 150);
            QMessageBox message(QMessageBox::Warning, QStringLiteral("Essai message"), QStringLiteral("Interdit"),
                                QMessageBox::Ok, &modale);
            auDessusDeLaModale(message, cvtest::saisiex::Entree, [&] {
                tenue.show();
                tenue.activateWindow();
                QVERIFY(AuClavier(&tenue));
            });
        } else if (cas == QLatin1String("seconde modale")) {
            QDialog seconde;
            AvecChamp(seconde);
            seconde.setWindowTitle(QStringLiteral("Essai seconde"));
            seconde.setGeometry(500, 500, 300, 150);
            auDessusDeLaModale(seconde, cvtest::saisiex::Echap);
        } else if (cas == QLatin1String("modale sans proprietaire aussitot")) {
            // The next one (the tip of the day after the first-use notes) opens as the first
            // closes, before the X server has given the keyboard back to the window under it:
            // no window of the program is active then.
            QDialog seconde;
            AvecChamp(seconde);
            seconde.setWindowTitle(QStringLiteral("Essai seconde"));
            seconde.setGeometry(500, 500, 300, 150);
            bool sansActive = false;
            QObject::connect(&modale, &QDialog::finished, &seconde, [&] {
                sansActive = !QApplication::activeWindow() || !QApplication::activeWindow()->isVisible();
                FermeParLaTouche(seconde, cvtest::saisiex::Echap);
            });
            // Closed by its own button: a key still held down would reach the second window.
            cvtest::FormRunner::whenModal([&modale](QWidget *w) {
                QVERIFY(AuClavier(w));
                modale.reject();
            });
            modale.exec();
            QVERIFY2(sansActive, "a window was active already when the second modal window opened");
        } else if (cas == QLatin1String("fenetre fermee, modale aussitot")) {
            // The active window closes and a modal window without owner opens at once: the
            // window still up that was last active has the keys after it.
            AvecChamp(autre);
            autre.show();
            autre.activateWindow();
            QVERIFY(AuClavier(&autre));
            QDialog seconde;
            AvecChamp(seconde);
            seconde.setWindowTitle(QStringLiteral("Essai seconde"));
            seconde.setGeometry(500, 500, 300, 150);
            autre.hide();
            FermeParLaTouche(seconde, cvtest::saisiex::Echap);
        } else {
            // A window the program shows meanwhile (a notice's background) goes under the
            // modal one, which keeps the keyboard.
            FermeParLaTouche(modale, cvtest::saisiex::Echap, [&] {
                AvecChamp(autre);
                autre.show();
                QVERIFY(QTest::qWaitForWindowExposed(&autre));
            });
        }
        if (destinataire == QLatin1String("modale")) {
            QCOMPARE(tapeDansLaModale, QStringLiteral("xyz"));
        } else {
            TapeXyz();
            QTRY_COMPARE(champPrincipal->text(), QStringLiteral("xyz"));
        }
    }
};

CV_TEST_MAIN(TestModales)
#include "tst_modales.moc"
