// Escape in the windows of the programs whose design has a Cancel-like button (« Annuler »,
// « Fermer », « Quitter »), and Enter in those whose button is also the default one: opened as
// the menus open them, on a small real base, the key typed where the focus is presses that
// button and the window goes.
#include "BaseRecherche.h"
#include "Collections.h"
#include "FenetresProgramme.h"
#include "Fenetres.h"
#include "Form.h"
#include "FormRunner.h"
#include "FrmSave.h"
#include "frmAide.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;

// Each row opens one window modally and a handler set beforehand types the key while that window
// is up. The handler leaves its findings in two locals, read once the opening call has returned.
class TestTouchesFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { EnregistreFenetresProgramme(); }
    // Qt Test calls this after every row, failed ones included, so each row starts by opening its
    // own base.
    void cleanup() { cvtest::FermeBaseRecherche(); }

    void echapFerme_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("jaquette"); // the sleeve window's number, -1 for a window by name
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("focus"); // the control given the focus first, "" where it is
        // Held as int because the "touche" column is declared int and Qt Test checks the type of
        // each streamed value against its column.
        const int echap = Qt::Key_Escape, entree = Qt::Key_Return;
        QTest::newRow("settings") << "Config" << -1 << echap << "";
        QTest::newRow("search") << "frmrecherche" << -1 << echap << "";
        QTest::newRow("new film") << "Newmov" << -1 << echap << "";
        QTest::newRow("DVD support") << "FrmDVD" << -1 << echap << "";
        QTest::newRow("DVD HD support") << "FrmDVDHD" << -1 << echap << "";
        QTest::newRow("support chooser") << "FrmChoixSup" << -1 << echap << "";
        QTest::newRow("support chooser, a button focused") << "FrmChoixSup" << -1 << echap << "chameleonButton5_6";
        QTest::newRow("picture import") << "FrmRecAff" << -1 << echap << "";
        QTest::newRow("poster and photos") << "VisuAff" << -1 << echap << "";
        QTest::newRow("year") << "frmannee" << -1 << echap << "";
        QTest::newRow("year, in the year box") << "frmannee" << -1 << echap << "Text1";
        QTest::newRow("backups (maintenance)") << "frmSave" << -1 << echap << "";
        QTest::newRow("help") << "frmAide" << -1 << echap << "";
        QTest::newRow("reference base notice") << "BDDTesselBrume" << -1 << echap << "";
        QTest::newRow("reference base notice, Enter") << "BDDTesselBrume" << -1 << entree << "";
        QTest::newRow("tip of the day") << "frmTip" << -1 << echap << "";
        QTest::newRow("tip of the day, Enter on its box") << "frmTip" << -1 << entree << "chkLoadTipsAtStartup";
        QTest::newRow("first use") << "frmRichTxt" << -1 << echap << "";
        QTest::newRow("first use, Enter in its text") << "frmRichTxt" << -1 << entree << "RTB1";
        const char *const jaquettes[] = {"frmjaq",          "frmjaqdbl",        "frmjaqtri",    "frminfj1",
                                         "frminfj2",        "frmjaqdvd2",       "frmjaqdvddbl", "frmjaqdvdtri",
                                         "frmjaqbrmulti",   "frmjaqdvdcentral", "frmjaqdvd",    "frmjaqdvdmulti",
                                         "frmjaqdisquedivx"};
        // The index is the window's number and the array gives only the row's label, so the order
        // must follow Editions::FenetreJaquette: i = 2 opens FenetreJaquette(2) under the label
        // "frmjaqtri".
        for (int i = 0; i < int(std::size(jaquettes)); ++i)
            QTest::newRow(jaquettes[i]) << QStringLiteral("jaquette") << i << echap << "";
    }
    void echapFerme()
    {
        QFETCH(QString, nom);
        QFETCH(int, jaquette);
        QFETCH(int, touche);
        QFETCH(QString, focus);
        cvtest::OuvreBaseRecherche();
        QString vue;
        bool fermee = false;
        // Set before the window is opened, since the opening call does not return until the window
        // has gone. Capturing by reference works because the locals outlive that call.
        cvtest::FormRunner::whenModal([&](QWidget *w) {
            vue = w->objectName();
            QTest::qWait(100); // its activation has run
            if (!focus.isEmpty()) {
                QWidget *c = w->findChild<QWidget *>(focus);
                QVERIFY2(c, qPrintable(focus));
                c->setFocus();
                // Focus may arrive late, and the key's target is chosen from it just below, so the
                // row waits for it.
                QTRY_COMPARE(QApplication::focusWidget(), c);
            }
            // The focus widget may be null or belong to another window; the key then goes to the
            // window itself. With "Text1" focused in frmannee, Escape is sent to that box and must
            // still close the window.
            QWidget *ici = QApplication::focusWidget();
            QTest::keyClick(ici && ici->window() == w ? ici : w, Qt::Key(touche));
            QCoreApplication::processEvents();
            // Read before the forced closing below, which would otherwise count as a success.
            fermee = !w->isVisible();
            if (fermee)
                return;
            // A window the key left open is closed here, or its modal loop would keep the test
            // from going on.
            if (auto *f = qobject_cast<Forms::Form *>(w))
                f->unload();
            else
                w->close();
        });
        // Tested first: sleeve rows all carry the name "jaquette", which is not used to open them.
        if (jaquette >= 0) {
            qint16 code = 1;
            Editions::OuvreFenetreJaquette(Editions::FenetreJaquette(jaquette), code);
        } else if (nom == QLatin1String("frmSave")) {
            // The temporary lives until the end of the full expression, thus until showModal
            // returns.
            frmSave().showModal();
        } else if (nom == QLatin1String("frmAide")) {
            // The help program reads its own settings, which say where the main one lives.
            RegistreVideotheque::OuvreClesOutils(QStringLiteral("Aide Cinaria Velta"));
            RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire"),
                                             QStringLiteral("/opt/cinaria/"));
            frmAide().showModal();
            // Run once the help window has returned, so that the following rows do not go on with
            // the keys opened for the help program.
            RegistreVideotheque::OuvreCles();
        } else if (nom == QLatin1String("BDDTesselBrume")) {
            BDDTesselBrume().showModal();
        } else {
            OuvreFenetre(nom);
        }
        // fermee starts false, so the row also fails if the handler never ran; the message then
        // has no window name.
        QVERIFY2(fermee, qPrintable(vue + QStringLiteral(" stays open")));
    }
};

CV_TEST_MAIN(TestTouchesFenetres)
#include "tst_touchesfenetres.moc"
