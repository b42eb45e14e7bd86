// The windows a start opens over the start menu, as the X server stacks them: the real program
// started on this test's home, under a real X display (with and without a window manager), the
// maker's server on this machine.
#include "HttpServer.h"
#include "Reglages.h"
#include "SaisieX.h"
#include "ShellTest.h"
#include "TestMain.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>

#include <functional>
#include <optional>

using namespace Videotheque;

namespace {

const QString TitreMenu = QStringLiteral("Cinaria Velta - la vidéothèque de vos films");
const QString TitreAstuce = QStringLiteral("Astuce du jour");

// The program's windows on the screen, the lowest first.
QStringList Programme()
{
    QStringList titres;
    for (const QString &t : cvtest::saisiex::titresPile()) {
        if (t.startsWith(QLatin1String("Cinaria Velta")) || t == TitreAstuce)
            titres << t;
    }
    return titres;
}

QString Dessus()
{
    const QStringList titres = Programme();
    return titres.isEmpty() ? QString() : titres.constLast();
}

std::optional<cvtest::saisiex::FenetreX> Fenetre(const QString &titre)
{
    for (const cvtest::saisiex::FenetreX &f : cvtest::saisiex::pile()) {
        if (f.titre == titre)
            return f;
    }
    return std::nullopt;
}

} // namespace

class TestDemarrageFenetres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageDevantAstuce_data();
    void messageDevantAstuce();
};

void TestDemarrageFenetres::messageDevantAstuce_data()
{
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("titre");
    QTest::newRow("urgent notice") << QByteArray("/cinariavelta/cnranotification.txt") << QByteArray("0|x")
                                   << QStringLiteral("Cinaria Velta");
    QTest::newRow("new version") << QByteArray("/data/derniereversion.htm")
                                 << QByteArray("<html><body>9.99</body></html>")
                                 << QStringLiteral("Cinaria Velta - Nouvelle version 9.99");
}

// The tip of the day and the full-screen background are due at start, and the start-up's
// look-ups open a message: the message stands in front of every window it blocks, the tip
// waits for it, and once it is answered the tip comes in front, then the menu.
void TestDemarrageFenetres::messageDevantAstuce()
{
    if (!cvtest::saisiex::disponible())
        QSKIP("needs an X display and the X test extension's library");
    QFETCH(QByteArray, chemin);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, titre);
    cvtest::HttpServer serveur;
    serveur.setHandler(chemin, [contenu](const cvtest::HttpServer::Request &) {
        return cvtest::HttpServer::Response(200, contenu, "text/html");
    });
    shelltest::DejaUtilise();
    for (const ReglageAdresse &r : ReglagesAdresses())
        EcritReglage(r.reglage, serveur.url());
    EcritReglage(QStringLiteral("Astuces du jour"), QStringLiteral("1"));
    EcritReglage(QStringLiteral("Plein Ecran"), QStringLiteral("1"));

    QProcess programme;
    programme.setProcessEnvironment(shelltest::EnvironnementProgramme());
    programme.setProcessChannelMode(QProcess::ForwardedChannels);
    programme.start(QCoreApplication::applicationDirPath() + QStringLiteral("/cinaria-velta"), {});
    QVERIFY(programme.waitForStarted(10000));
    const auto fin = qScopeGuard([&programme] {
        programme.kill();
        programme.waitForFinished(10000);
    });

    // The message, or the tip first: a machine too busy for the look-ups to end within the
    // tip's 200 ms has the tip opened while a look-up waits, and that look-up (with its
    // message) goes on once the tip is closed. Either way neither stays hidden.
    const auto attend = [](const std::function<bool()> &vrai) {
        for (QDeadlineTimer attente(60000); !vrai() && !attente.hasExpired();)
            QTest::qWait(50);
        return vrai();
    };
    QVERIFY2(attend([&] { return Programme().contains(titre) || Programme().contains(TitreAstuce); }),
             qPrintable(Programme().join(QLatin1String(" | "))));
    bool astuceVue = false;
    if (!Programme().contains(titre)) {
        QCOMPARE(Dessus(), TitreAstuce);
        cvtest::saisiex::touche(cvtest::saisiex::Echap);
        QVERIFY2(attend([&] { return Programme().contains(titre); }), qPrintable(Programme().join(QLatin1String(" | "))));
        astuceVue = true;
    }
    QVERIFY2(attend([] { return Programme().contains(TitreMenu); }), qPrintable(Programme().join(QLatin1String(" | "))));
    // Whatever the menu opens meanwhile (its background, its timer's windows) stays behind.
    QTest::qWait(1000);
    QCOMPARE(Dessus(), titre);
    QVERIFY2(!Programme().contains(TitreAstuce), qPrintable(Programme().join(QLatin1String(" | "))));
    if (chemin.endsWith("derniereversion.htm"))
        return; // each of its buttons ends the program or asks again
    // The message's OK, at the bottom right of the box, answers a click.
    const std::optional<cvtest::saisiex::FenetreX> message = Fenetre(titre);
    QVERIFY(message);
    cvtest::saisiex::clique(QPoint(message->place.right() - 50, message->place.bottom() - 24));
    if (!astuceVue) {
        QVERIFY2(attend([] { return Dessus() == TitreAstuce; }), qPrintable(Programme().join(QLatin1String(" | "))));
        QVERIFY(!Programme().contains(titre));
        cvtest::saisiex::touche(cvtest::saisiex::Echap);
    }
    QVERIFY2(attend([&] { return !Programme().contains(TitreAstuce) && !Programme().contains(titre); }),
             qPrintable(Programme().join(QLatin1String(" | "))));
    QVERIFY2(attend([] { return Dessus() == TitreMenu; }), qPrintable(Programme().join(QLatin1String(" | "))));
}

CV_TEST_MAIN(TestDemarrageFenetres)
#include "tst_demarrage_fenetres.moc"
