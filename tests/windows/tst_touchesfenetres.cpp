// Escape in the windows of the program whose design has a Cancel-like button (« Annuler »,
// « Fermer »): opened as the menus open them, on a small real base, Escape typed where the
// focus is presses that button and the window goes.
#include "BaseRecherche.h"
#include "FenetresProgramme.h"
#include "Fenetres.h"
#include "Form.h"
#include "FormRunner.h"
#include "Ouvreurs.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;

class TestTouchesFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { EnregistreFenetresProgramme(); }
    void cleanup() { cvtest::FermeBaseRecherche(); }

    void echapFerme_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("jaquette"); // the sleeve window's number, -1 for a window by name
        QTest::newRow("settings") << "Config" << -1;
        QTest::newRow("search") << "frmrecherche" << -1;
        const char *const jaquettes[] = {"frmjaq",          "frmjaqdbl",        "frmjaqtri",    "frminfj1",
                                         "frminfj2",        "frmjaqdvd2",       "frmjaqdvddbl", "frmjaqdvdtri",
                                         "frmjaqbrmulti",   "frmjaqdvdcentral", "frmjaqdvd",    "frmjaqdvdmulti",
                                         "frmjaqdisquedivx"};
        for (int i = 0; i < int(std::size(jaquettes)); ++i)
            QTest::newRow(jaquettes[i]) << QStringLiteral("jaquette") << i;
    }
    void echapFerme()
    {
        QFETCH(QString, nom);
        QFETCH(int, jaquette);
        cvtest::OuvreBaseRecherche();
        QString vue;
        bool fermee = false;
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            vue = w->objectName();
            QTest::qWait(100); // its activation has run
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_Escape);
            QCoreApplication::processEvents();
            fermee = !w->isVisible();
            if (fermee)
                return;
            if (auto *f = qobject_cast<Forms::Form *>(w))
                f->unload();
            else
                w->close();
        });
        if (jaquette >= 0) {
            qint16 code = 1;
            Editions::OuvreFenetreJaquette(Editions::FenetreJaquette(jaquette), code);
        } else {
            OuvreFenetre(nom);
        }
        QVERIFY2(fermee, qPrintable(vue + QStringLiteral(" stays open on Escape")));
    }
};

CV_TEST_MAIN(TestTouchesFenetres)
#include "tst_touchesfenetres.moc"
