/*
 * Checks the start-up conditions and the way out of the provisional menu. A data table feeds
 * `VerifieDemarrage` a folder, a screen width and a resolution in ppi, while a `Script` set up
 * beforehand answers the message box the call may raise. The return value is compared first, then
 * the recorded question. The last test shows the real menu, clicks its quit button and waits for
 * the window to be destroyed and the current title to reach the settings.
 */
#include "Demarrage.h"
#include "Dialogues.h"
#include "Form.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

using namespace Dialogues;

class TestDemarrage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verifications_data();
    void verifications();
    void menuProvisoireQuitteParLeSauveur();
};

namespace {
const QString Racine = QStringLiteral("L'installation ne doit pas être faite à la racine du disque. Veuillez réinstaller le "
                                      "programme.");
const QString Resolution = QStringLiteral("La résolution de l'écran doit être de 1024x768 minimum");
const QString Polices120 = QStringLiteral(
    "Attention ! Votre configuration d'affichage est en 'grandes polices (120 ppp)' et non pas en 'polices normales "
    "(96 ppp)'.\nLe logiciel ne fonctionnera pas correctement au niveau de l'affichage des données.\n"
    "Voulez-vous quand même exécuter le logiciel ?");
// Markers for the `reponse` column rather than button codes: one queues no answer, the other
// accepts the box's default button.
constexpr int SansReponse = 0;
constexpr int Entree = -1;
} // namespace

void TestDemarrage::verifications_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("ppp");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("demarre");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");

    // Held as an int because QTest requires each value streamed into a row to have exactly its
    // column's type; the `int(...)` casts serve the same end.
    const int critique = vbCritical;
    QTest::newRow("program at the root") << "/" << 1280 << 96 << int(vbOK) << false << Racine << critique;
    QTest::newRow("root with blanks around") << " / " << 1280 << 96 << int(vbOK) << false << Racine << critique;
    QTest::newRow("one level below the root") << "/opt" << 1280 << 96 << SansReponse << true << QString() << 0;
    // This row and the next pin the limit: 1023 is refused, 1024 passes without a question.
    QTest::newRow("1023 pixels wide") << "/opt/cv" << 1023 << 96 << int(vbOK) << false << Resolution << critique;
    QTest::newRow("1024 pixels wide") << "/opt/cv" << 1024 << 96 << SansReponse << true << QString() << 0;
    QTest::newRow("no screen at all") << "/opt/cv" << 0 << 96 << int(vbOK) << false << Resolution << critique;
    QTest::newRow("96 ppi asks nothing") << "/opt/cv" << 1920 << 96 << SansReponse << true << QString() << 0;
    QTest::newRow("72 ppi asks nothing") << "/opt/cv" << 1920 << 72 << SansReponse << true << QString() << 0;
    QTest::newRow("120 ppi, Enter ends") << "/opt/cv" << 1920 << 120 << Entree << false << Polices120
                                         << int(vbYesNo + vbCritical + vbDefaultButton2);
    QTest::newRow("120 ppi, No ends") << "/opt/cv" << 1920 << 120 << int(vbNo) << false << Polices120
                                      << int(vbYesNo + vbCritical + vbDefaultButton2);
    QTest::newRow("120 ppi, Yes goes on") << "/opt/cv" << 1920 << 120 << int(vbYes) << true << Polices120
                                          << int(vbYesNo + vbCritical + vbDefaultButton2);
}

void TestDemarrage::verifications()
{
    QFETCH(QString, dossier);
    QFETCH(int, largeur);
    QFETCH(int, ppp);
    QFETCH(int, reponse);
    QFETCH(bool, demarre);
    QFETCH(QString, message);
    QFETCH(int, style);

    Script script;
    if (reponse == Entree)
        script.parDefaut();
    else if (reponse != SansReponse)
        script.repond(reponse);
    QCOMPARE(Videotheque::VerifieDemarrage(dossier, largeur, ppp), demarre);
    // An empty expected message means that no box may appear, so there is no question left to
    // compare.
    if (message.isEmpty()) {
        QVERIFY(script.questions().isEmpty());
        return;
    }
    QCOMPARE(script.questions().size(), 1);
    const Question &q = script.questions().constFirst();
    QCOMPARE(q.texte, message);
    QCOMPARE(q.titre, QStringLiteral("Cinaria Velta"));
    // Rebuilds the single style sum from the recorded parts. With button 2 as default, (2 - 1) *
    // vbDefaultButton2 adds the flag once; with button 1 the term is zero.
    QCOMPARE(q.boutons + q.icone + (q.boutonParDefaut - 1) * vbDefaultButton2, style);
}

void TestDemarrage::menuProvisoireQuitteParLeSauveur()
{
    shelltest::EffaceReglages();
    // Set before the click, since this is the title expected under "Dernier Film" at the end.
    Videotheque::TitreEnCours = QStringLiteral("CASABLANCA");
    Videotheque::AfficheMenuProvisoire();
    // A QPointer turns null when its object is deleted, which lets the wait below detect the
    // menu's destruction without touching a dangling pointer.
    QPointer<Forms::Form> menu;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMnuProvisoire") && w->isVisible())
            menu = qobject_cast<Forms::Form *>(w);
    QVERIFY(menu);
    QVERIFY(menu->ctl<QAbstractButton>(u"cmdQuitter"));
    menu->ctl<QAbstractButton>(u"cmdQuitter")->click();
    // QTRY keeps the event loop running while it waits, so a deferred deletion can take place.
    QTRY_VERIFY(menu.isNull());
    QTRY_COMPARE(Videotheque::LitReglage(QStringLiteral("Dernier Film")), QStringLiteral("CASABLANCA"));
}

CV_TEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
