// The start-up and the maker's server: a server that accepts the connection and never answers
// keeps no window away. The real program is started on this test's home, its web settings
// pointing at a silent server of this machine.
#include "Basic.h"
#include "Dialogues.h"
#include "Reglages.h"
#include "ServicesWeb.h"
#include "EnLigne.h"
#include "Horloge.h"
#include "HttpServer.h"
#include "PageWeb.h"
#include "Secrets.h"
#include "ShellTest.h"
#include "Telechargement.h"
#include "Systeme.h"
#include "TestMain.h"

#include <algorithm>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using namespace Videotheque;

namespace {

// Accepts every connection and reads nothing: the server of a publisher that hangs, or a
// proxy that holds the line.
class ServeurMuet
{
public:
    ServeurMuet()
    {
        m_serveur.listen(QHostAddress::LocalHost);
        QObject::connect(&m_serveur, &QTcpServer::newConnection, &m_serveur, [this] {
            while (QTcpSocket *s = m_serveur.nextPendingConnection())
                m_connexions << s; // kept open, never answered
        });
    }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_serveur.serverPort()); }
    bool ecoute() const { return m_serveur.isListening(); }
    int connexions() const { return int(m_connexions.size()); }

private:
    QTcpServer m_serveur;
    QList<QTcpSocket *> m_connexions; // children of the server
};

// A computer where the program already ran, nothing due at start, every web address on the
// silent server and no web setting known yet (so that every look-up is made).
void PrepareReglages(const QString &adresse)
{
    shelltest::DejaUtilise();
    for (const ReglageAdresse &r : ReglagesAdresses())
        EcritReglage(r.reglage, adresse);
}

// The start-up's look-ups on the settings prepared, the user answering the messages: how long
// they took; -1 when the settings could not be read.
qint64 DureeConsultations(Dialogues::Script &script)
{
    if (!ChargeReglages())
        return -1;
    script.repond(Dialogues::vbOK);
    QElapsedTimer chrono;
    chrono.start();
    ConsultationsWebDemarrage(Echeance(DelaiWebDemarrageMs));
    return chrono.elapsed();
}

// The files and pages asked of the server, without their time stamps.
QStringList CheminsDemandes(const cvtest::HttpServer &serveur)
{
    QStringList chemins;
    for (const cvtest::HttpServer::Request &r : serveur.requests())
        chemins << QString::fromLatin1(r.path.left(r.path.indexOf('?')));
    return chemins;
}

std::optional<qint64> Moment(const QString &chrono, const QByteArray &nom)
{
    QFile f(chrono);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    while (!f.atEnd()) {
        const QList<QByteArray> champs = f.readLine().trimmed().split(' ');
        if (champs.size() >= 2 && champs.at(0) == nom)
            return champs.at(1).toLongLong();
    }
    return std::nullopt;
}

} // namespace

class TestDemarrageReseau : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chargementSansReseau();
    void consultationsBornees();
    void pageDuJourMuette_data();
    void pageDuJourMuette();
    void serveurQuiRepond();
    void menuAvantLeServeur();
};

// The settings loader itself asks nothing of the network.
void TestDemarrageReseau::chargementSansReseau()
{
    ServeurMuet serveur;
    QVERIFY(serveur.ecoute());
    PrepareReglages(serveur.adresse());
    QElapsedTimer chrono;
    chrono.start();
    QVERIFY(ChargeReglages());
    QCOMPARE(serveur.connexions(), 0);
    QVERIFY2(chrono.elapsed() < 5000, qPrintable(QString::number(chrono.elapsed())));
    // Nothing is known of the server until the look-ups have asked it.
    QVERIFY(EnLigneActif);
    QVERIFY(!ServeurAccessible);
}

// The look-ups share one bound, whatever the number of files and pages they ask for.
void TestDemarrageReseau::consultationsBornees()
{
    ServeurMuet serveur;
    PrepareReglages(serveur.adresse());
    Dialogues::Script script;
    const qint64 duree = DureeConsultations(script);
    QVERIFY(duree >= 0);
    QVERIFY2(duree < DelaiWebDemarrageMs + 1500, qPrintable(QString::number(duree)));
    QVERIFY(serveur.connexions() > 0);
    QVERIFY(!ServeurAccessible);
    QVERIFY(!TMDBActif);
    // The daily check was not made, and the user is told so once.
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte, MessageTimeoutPage);
    QCOMPARE(LitReglage(QStringLiteral("WebOnLine")), QStringLiteral("0"));
}

void TestDemarrageReseau::pageDuJourMuette_data()
{
    QTest::addColumn<QByteArray>("chemin");
    QTest::newRow("liste du jour") << QByteArray("/data/listemaj.htm");
    QTest::newRow("derniere version") << QByteArray("/data/derniereversion.htm");
}

// A page of the daily check that never comes gets the page window's whole bound, however
// little of the look-ups' shared bound the files before it left; its time-out is told once,
// at that bound. The server answers every other file at once (not found).
void TestDemarrageReseau::pageDuJourMuette()
{
    QFETCH(QByteArray, chemin);
    cvtest::HttpServer serveur;
    serveur.setHandler(chemin, [](const cvtest::HttpServer::Request &) {
        cvtest::HttpServer::Response r(200, "<html><body>9.99</body></html>", "text/html");
        r.delayMs = DelaiPageMs + 10000;
        return r;
    });
    PrepareReglages(serveur.url());
    Dialogues::Script script;
    const qint64 duree = DureeConsultations(script);
    qInfo("look-ups ended after %lld ms", duree);
    const QStringList chemins = CheminsDemandes(serveur);
    QVERIFY2(chemins.contains(QString::fromLatin1(chemin)), qPrintable(chemins.join(QLatin1Char(' '))));
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte, MessageTimeoutPage);
    // Far beyond the look-ups' shared bound; a coarse timer may end the page's wait a little early.
    QVERIFY2(duree > DelaiPageMs * 9 / 10, qPrintable(QString::number(duree)));
    QVERIFY(DerniereVersion.isEmpty());
}

// A server that answers gets every look-up made, however long they take together: the bound
// is for silence only. Each answer is held until a third of the bound has passed by the
// client's own clock since its last answer, so the eight files and pages outlast the bound
// more than twice whatever the machine's load, and each answer still has two thirds of the
// bound to arrive in.
void TestDemarrageReseau::serveurQuiRepond()
{
    // Each file answers once a third of the bound has passed: two thirds of it left for a busy
    // machine, and the look-ups still last longer than one bound.
    constexpr int BorneMs = 6000;
    Echeance echeance; // set when the look-ups start; the copy handed to them shares it
    cvtest::HttpServer serveur;
    const QByteArray cle = "0123456789abcdef0123456789abcdef";
    const QByteArray partenaire = "100043982026";
    const QByteArray modeles = "http://s/search?q=xxxxx\nhttp://s/movie?c=xxxxx\nhttp://s/video?m=xxxxx\n";
    const QByteArray tmdb = "http://t/search?k=KKKKK\nhttp://t/page?p=PPPPP\nhttp://t/infos/MMMMM\n"
                            "http://t/credits/MMMMM\nhttp://t/daily/DDDDD\nhttp://t/small/\nhttp://t/original/\n"
                            "abcdef0123456789abcdef0123456789";
    const auto fichier = [&](const QByteArray &chemin, const QByteArray &corps) {
        serveur.setHandler(chemin, [&echeance, corps](const cvtest::HttpServer::Request &) {
            cvtest::HttpServer::Response r(200, corps);
            r.delayMs = std::max(1, echeance.delaiDans(BorneMs) - BorneMs * 2 / 3);
            return r;
        });
    };
    fichier("/cinariavelta/cnranotification.txt", "3|Une nouvelle notice");
    fichier("/data/allocine.txt", modeles);
    fichier("/data/allocinenew.txt", modeles + partenaire + "\n" + cle);
    fichier("/data/themoviedb.txt", tmdb);
    fichier("/data/listemaj.htm", "<html><body>Total : 1520<br>Date : 17/12/2026 : 12 films</body></html>");
    fichier("/data/derniereversion.htm", "<html><body>0.1</body></html>");
    PrepareReglages(serveur.url());
    EcritReglage(QStringLiteral("Infos Ovrin"), QStringLiteral("2"));
    QVERIFY(ChargeReglages());

    // A server that answers in time is told nothing: a message fails the test at once rather
    // than waiting for an answer.
    Dialogues::Script script;
    QElapsedTimer chrono;
    chrono.start();
    echeance = Echeance(BorneMs);
    cvtest::Horloge horloge;
    ConsultationsWebDemarrage(echeance);
    horloge.arrete();
    qInfo("look-ups made in %lld ms", chrono.elapsed());
    QVERIFY2(chrono.elapsed() > BorneMs, qPrintable(QString::number(chrono.elapsed())));

    const QStringList chemins = CheminsDemandes(serveur);
    for (const char *chemin : {"/cinariavelta/cnranotification.txt", "/data/allocine.txt", "/data/allocinenew.txt",
                               "/data/themoviedb.txt", "/data/listemaj.htm", "/data/derniereversion.htm"})
        QVERIFY2(chemins.contains(QLatin1String(chemin)), qPrintable(chemins.join(QLatin1Char(' '))));
    QVERIFY(EnLigneActif);
    QVERIFY(InfoUrgenteAAfficher);
    QCOMPARE(NumInfoUrgente, qint16(3));
    // The 13 settings of the three files.
    QCOMPARE(LitReglage(QStringLiteral("Allocine Search")), QStringLiteral("http://s/search?q=xxxxx"));
    QCOMPARE(LitReglage(QStringLiteral("Allocine Movie")), QStringLiteral("http://s/movie?c=xxxxx"));
    QCOMPARE(LitReglage(QStringLiteral("Allocine Video")), QStringLiteral("http://s/video?m=xxxxx"));
    QCOMPARE(Secrets::Lit(Secrets::ReglagePartenaire), QString::fromLatin1(partenaire));
    QCOMPARE(Secrets::Lit(Secrets::ReglageCleSecrete), QString::fromLatin1(cle));
    const QStringList attendus = QString::fromLatin1(tmdb).split(QLatin1Char('\n'));
    const QStringList reglages = ReglagesTMDB();
    for (qsizetype i = 0; i < reglages.size(); ++i)
        QCOMPARE(Secrets::EstSecret(reglages.at(i)) ? Secrets::Lit(reglages.at(i)) : LitReglage(reglages.at(i)),
                 attendus.at(i));
    QVERIFY(TMDBActif);
    // The daily check was made and read.
    CV_COMPARE_HORLOGE(LitReglage(QStringLiteral("WebOnLine")), horloge, cvtest::NumeroJourTexte);
    QVERIFY(ServeurAccessible);
    QCOMPARE(WebNbFilms, QStringLiteral("1520"));
}

namespace {

// The real program started on the settings prepared, until its start menu is ready: the time
// from the start, or nothing when the menu never came.
std::optional<qint64> DureeJusquAuMenu()
{
    const QString chrono = QDir(cvtest::homePath()).filePath(QStringLiteral("chrono.txt"));
    QFile::remove(chrono);
    QProcess programme;
    QProcessEnvironment env = shelltest::EnvironnementProgramme();
    env.insert(QStringLiteral("CINARIA_CHRONO"), chrono);
    programme.setProcessEnvironment(env);
    programme.setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 debut = QDateTime::currentMSecsSinceEpoch();
    programme.start(QCoreApplication::applicationDirPath() + QStringLiteral("/cinaria-velta"), {});
    if (!programme.waitForStarted(10000))
        return std::nullopt;
    // Well past the bound, so that a slow machine shows its figure rather than a timeout.
    QDeadlineTimer attente(20000);
    std::optional<qint64> menu;
    while (!attente.hasExpired() && programme.state() == QProcess::Running && !(menu = Moment(chrono, "menu")))
        QTest::qWait(10); // a silent server accepts meanwhile
    programme.kill();
    programme.waitForFinished(10000);
    if (!menu)
        return std::nullopt;
    return *menu - debut;
}

} // namespace

// The real program: its start menu does not wait for a silent server.
// A busy machine slows every start: the same start against a port that refuses at once is
// timed beside it, and the silent server may cost no more than seven tenths of its bound of
// silence over it.
void TestDemarrageReseau::menuAvantLeServeur()
{
    QString refus;
    {
        QTcpServer ferme;
        QVERIFY(ferme.listen(QHostAddress::LocalHost));
        refus = QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort());
    }
    PrepareReglages(refus);
    const std::optional<qint64> temoin = DureeJusquAuMenu();
    QVERIFY2(temoin, "the start menu never became ready (refused port)");

    ServeurMuet serveur;
    PrepareReglages(serveur.adresse());
    const std::optional<qint64> duree = DureeJusquAuMenu();
    QVERIFY2(duree, "the start menu never became ready (silent server)");
    qInfo("start menu ready after %lld ms with a silent server (%d connections), %lld ms with a refused port",
          *duree, serveur.connexions(), *temoin);
    // A menu that waited for the silent server would come a whole bound of silence later.
    QVERIFY2(*duree < *temoin + DelaiWebDemarrageMs * 7 / 10,
             qPrintable(QStringLiteral("%1 ms (refused port: %2 ms)").arg(*duree).arg(*temoin)));
}

CV_TEST_MAIN(TestDemarrageReseau)
#include "tst_demarrage_reseau.moc"
