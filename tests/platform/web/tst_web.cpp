#include "TestMain.h"

#include "HttpServer.h"
#include "Mesure.h"
#include "ServeurMuet.h"
#include "Web.h"

#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

using cvtest::HttpServer;

namespace {

QByteArray lit(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrit(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A port on which nothing listens: taken from the system, then released.
quint16 portFerme()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace

class TestWeb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.isListening());
        m_server.clearRequests();
    }

    void getReportsStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("page found") << 200 << true;
        QTest::newRow("no content") << 204 << true;
        QTest::newRow("page missing") << 404 << false;
        QTest::newRow("server fault") << 500 << false;
    }
    void getReportsStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, ok);
        m_server.setResponse("/page", {status, "Total : 1520", "text/html; charset=utf-8"});
        const Web::Reponse r = Web::Get(m_server.url("/page"));
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.statut, status);
        QCOMPARE(r.erreur.isEmpty(), ok);
        QVERIFY(!r.delaiDepasse);
        if (status != 204)
            QCOMPARE(r.corps, QByteArray("Total : 1520"));
        QCOMPARE(r.typeContenu, QStringLiteral("text/html; charset=utf-8"));
        if (!ok)
            QVERIFY2(r.erreur.contains(QString::number(status)), qPrintable(r.erreur));
    }

    void getSendsQueryAndNoCacheHeaders()
    {
        m_server.setResponse("/data/listemaj.htm", {200, "x"});
        QVERIFY(Web::Get(m_server.url("/data/listemaj.htm?temps=1700000000")).ok);
        QCOMPARE(m_server.requests().size(), 1);
        const HttpServer::Request req = m_server.requests().first();
        QCOMPARE(req.method, QByteArray("GET"));
        QCOMPARE(req.path, QByteArray("/data/listemaj.htm?temps=1700000000"));
        QCOMPARE(req.header("cache-control"), QByteArray("no-cache"));
        QCOMPARE(req.header("pragma"), QByteArray("no-cache"));
    }

    // The same address asked twice must reach the server twice and see its new answer.
    void getNeverAnswersFromCache()
    {
        int appels = 0;
        m_server.setHandler("/compteur", [&](const HttpServer::Request &) {
            return HttpServer::Response(200, QByteArray::number(++appels))
                .withHeader("Cache-Control", "max-age=3600");
        });
        QCOMPARE(Web::Get(m_server.url("/compteur")).corps, QByteArray("1"));
        QCOMPARE(Web::Get(m_server.url("/compteur")).corps, QByteArray("2"));
        QCOMPARE(m_server.requests().size(), 2);
    }

    void postSendsBodyAndType()
    {
        m_server.setHandler("/api", [](const HttpServer::Request &req) {
            return HttpServer::Response(201, "reçu:" + req.body);
        });
        const QByteArray corps = "titre=L%27%C3%A9t%C3%A9&annee=1999";
        const Web::Reponse r =
            Web::Post(m_server.url("/api"), corps, QStringLiteral("application/x-www-form-urlencoded"));
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.statut, 201);
        QCOMPARE(r.corps, QByteArray("reçu:") + corps);
        const HttpServer::Request req = m_server.requests().last();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.body, corps);
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    }

    void redirectionsFollowedWithinBound()
    {
        m_server.setResponse("/ancien", HttpServer::redirect("/nouveau"));
        m_server.setResponse("/nouveau", {200, "ici"});
        Web::Reponse r = Web::Get(m_server.url("/ancien"));
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.corps, QByteArray("ici"));
        QCOMPARE(r.urlFinale.path(), QStringLiteral("/nouveau"));

        m_server.setResponse("/boucle", HttpServer::redirect("/boucle"));
        r = Web::Get(m_server.url("/boucle"));
        QVERIFY(!r.ok);
        QVERIFY(!r.erreur.isEmpty());
        // The loop is cut after the bound: the first request and at most RedirectionsMax more.
        // Qt sends a request again on its own when the connection it was on got closed, so
        // each may be counted twice; an unbounded loop would still show.
        const auto requetes = m_server.requests();
        const auto boucles = std::count_if(requetes.cbegin(), requetes.cend(), [](const HttpServer::Request &q) {
            return q.path == "/boucle";
        });
        QVERIFY2(boucles <= 2 * (1 + Web::RedirectionsMax), qPrintable(QString::number(boucles)));
    }

    void timeoutIsBoundedAndReported()
    {
        HttpServer::Response lente{200, "trop tard"};
        lente.delayMs = 5000;
        m_server.setResponse("/lente", lente);
        QElapsedTimer t;
        t.start();
        const Web::Reponse r = Web::Get(m_server.url("/lente"), 300);
        QVERIFY(t.elapsed() < 3000);
        QVERIFY(!r.ok);
        QVERIFY(r.delaiDepasse);
        QVERIFY(r.erreur.contains(QStringLiteral("délai")));
    }

    // A request that names a window's closing gives up at a click on the window's close
    // button, whatever its bounds: a download leaves its target as it was, and a request made
    // after the click is not sent.
    void closingWindow_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("page") << false;
        QTest::newRow("download") << true;
    }
    void closingWindow()
    {
        QFETCH(bool, download);
        cvtest::ServeurMuet muet;
        QVERIFY(muet.isListening());
        QWidget fenetre;
        fenetre.resize(200, 80);
        auto *fermer = new QPushButton(QStringLiteral("Fermer"), &fenetre);
        fermer->setGeometry(10, 10, 100, 30);
        bool ferme = false;
        connect(fermer, &QPushButton::clicked, &fenetre, [&] {
            ferme = true;
            fenetre.close();
        });
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        Web::Options options;
        options.silenceMs = 20000;
        options.fermeture = new Systeme::Fermeture(&fenetre, {fermer});
        const QString cible = m_dir.filePath(QStringLiteral("ferme.txt"));
        {
            QFile f(cible);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("avant");
        }
        QElapsedTimer t;
        qint64 clic = -1;
        QTimer::singleShot(300, &fenetre, [&] {
            QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, fermer->geometry().center());
            clic = t.elapsed();
        });
        t.start();
        const QUrl adresse(muet.url(QStringLiteral("/page")));
        const Web::Reponse r = download ? Web::Download(adresse, cible, options, 30000) : Web::Get(adresse, options, 30000);
        QVERIFY(clic >= 0);
        QVERIFY2(t.elapsed() - clic < 3000, qPrintable(QString::number(t.elapsed() - clic)));
        QVERIFY(!r.ok);
        QVERIFY(r.annulee);
        QVERIFY(!r.delaiDepasse);
        QVERIFY2(r.erreur.contains(QStringLiteral("fermée")), qPrintable(r.erreur));
        QFile f(cible);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("avant"));
        QCOMPARE(muet.connexions(), 1);
        t.restart();
        QVERIFY(Web::Get(adresse, options, 30000).annulee);
        QVERIFY(t.elapsed() < 3000);
        QCOMPARE(muet.connexions(), 1); // not even asked
        // The click itself comes once the request is over: the window closes.
        QTRY_VERIFY(ferme);
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(muet.connexions(), 1);
    }

    // The reachability test of a host that does not answer the connection ends at the click
    // on the window's close button too.
    void closingWindowReachability()
    {
        cvtest::ServeurPlein plein;
        if (!plein.bouche())
            QSKIP("the system takes connections beyond a full waiting line");
        QWidget fenetre;
        fenetre.resize(200, 80);
        auto *fermer = new QPushButton(QStringLiteral("Fermer"), &fenetre);
        fermer->setGeometry(10, 10, 100, 30);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *fermeture = new Systeme::Fermeture(&fenetre, {fermer});
        QElapsedTimer t;
        qint64 clic = -1;
        QTimer::singleShot(300, &fenetre, [&] {
            QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, fermer->geometry().center());
            clic = t.elapsed();
        });
        t.start();
        QVERIFY(!Web::HoteAccessible(plein.url(), 0, 20000, fermeture));
        QVERIFY(clic >= 0);
        QVERIFY2(t.elapsed() - clic < 3000, qPrintable(QString::number(t.elapsed() - clic)));
        QVERIFY(fermeture->demandee());
    }

    // A server that takes the connection and then says nothing is given up after the silence
    // bound, long before the request's own bound; one that keeps sending is not.
    void silenceBound_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("page") << false;
        QTest::newRow("download") << true;
    }
    void silenceBound()
    {
        QFETCH(bool, download);
        cvtest::ServeurMuet muet;
        QVERIFY(muet.isListening());
        Web::Options options;
        options.silenceMs = 400;
        const QUrl adresse(muet.url(QStringLiteral("/page")));
        QElapsedTimer t;
        t.start();
        const Web::Reponse r = download ? Web::Download(adresse, m_dir.filePath(QStringLiteral("muet.txt")), options, 30000)
                                        : Web::Get(adresse, options, 30000);
        QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(muet.connexions() > 0);
        QVERIFY(!r.ok);
        QVERIFY(r.delaiDepasse);
        QVERIFY2(r.erreur.contains(QStringLiteral("rien répondu")), qPrintable(r.erreur));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("muet.txt"))));

        // A byte every 100 ms: slow, never silent for long.
        QTcpServer lent;
        QVERIFY(lent.listen(QHostAddress::LocalHost));
        QTimer goutte;
        goutte.setInterval(100);
        connect(&lent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = lent.nextPendingConnection()) {
                s->setParent(&lent);
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
                connect(&goutte, &QTimer::timeout, s, [s] { s->write("x"); });
            }
        });
        goutte.start();
        t.restart();
        const Web::Reponse bavard =
            Web::Get(QUrl(QStringLiteral("http://127.0.0.1:%1/lent").arg(lent.serverPort())), options, 1500);
        QVERIFY2(t.elapsed() >= 1400, qPrintable(bavard.erreur));
        QVERIFY(bavard.delaiDepasse);
        QVERIFY2(bavard.erreur.contains(QStringLiteral("délai imparti")), qPrintable(bavard.erreur));
    }

    // A window of the program opened over the wait (from a timer, as the start menu's tip of
    // the day) may hold the call past its bound: an answer that came in time is still taken.
    // A server that sends its answer, status line and headers included, a few bytes at a time
    // keeps the request alive whatever the bound of silence: the answer comes if it is whole
    // within the request's bound, else the request ends on that bound, not as silent.
    void tricklingServerGetsWholeBound_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<int>("delaiMs");
        QTest::addColumn<bool>("complete");
        QTest::newRow("page in time") << false << 30000 << true;
        QTest::newRow("download in time") << true << 30000 << true;
        QTest::newRow("page too long") << false << 1800 << false;
        QTest::newRow("download too long") << true << 1800 << false;
    }
    void tricklingServerGetsWholeBound()
    {
        QFETCH(bool, download);
        QFETCH(int, delaiMs);
        QFETCH(bool, complete);
        const QByteArray corps("goutte a goutte");
        // 3 bytes every 150 ms: about 3 s for the whole answer, 15 pieces in each second of
        // the bound of silence.
        cvtest::ServeurGoutte goutte("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                                         + QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps,
                                     150, 3);
        QVERIFY(goutte.isListening());
        Web::Options options;
        options.silenceMs = 1000;
        const QString cible = m_dir.filePath(QStringLiteral("goutte.txt"));
        QFile::remove(cible);
        const QUrl adresse(goutte.url(QStringLiteral("/lent")));
        QElapsedTimer t;
        t.start();
        const Web::Reponse r = download ? Web::Download(adresse, cible, options, delaiMs) : Web::Get(adresse, options, delaiMs);
        QVERIFY2(t.elapsed() >= 1700, qPrintable(QString::number(t.elapsed()) + r.erreur));
        if (complete) {
            QVERIFY2(r.ok, qPrintable(r.erreur));
            QCOMPARE(r.statut, 200);
            QCOMPARE(download ? lit(cible) : r.corps, corps);
        } else {
            QVERIFY(!r.ok);
            QVERIFY(r.delaiDepasse);
            QCOMPARE(r.erreur, QStringLiteral("Le serveur n'a pas répondu dans le délai imparti (1,8 s)."));
            QVERIFY(!QFileInfo::exists(cible));
        }
    }

    // A bound of silence changes nothing of what a request that fails to connect reports.
    void connectionErrorsSameWithSilenceBound_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:%1/x").arg(portFerme())
                                 << QStringLiteral("Connexion refusée par le serveur.");
        QTest::newRow("refused, by name") << QStringLiteral("http://localhost:%1/x").arg(portFerme())
                                          << QStringLiteral("Connexion refusée par le serveur.");
        QTest::newRow("unknown host") << QStringLiteral("http://nulle-part.invalid/x")
                                      << QStringLiteral("Serveur introuvable.");
        // The secure handshake goes through the relay: a certificate of no authority is refused
        // as it is without it.
        QTest::newRow("unknown certificate") << QStringLiteral("https") << QStringLiteral("Échec de la connexion sécurisée.");
    }
    void connectionErrorsSameWithSilenceBound()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, erreur);
        QSslServer tls;
        if (adresse == QLatin1String("https")) {
            const QString cle = m_dir.filePath(QStringLiteral("cle.pem"));
            const QString certificat = m_dir.filePath(QStringLiteral("certificat.pem"));
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                           QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), cle, QStringLiteral("-out"), certificat});
            if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0 || !QSslSocket::supportsSsl())
                QSKIP("no openssl to make a certificate, or no TLS in Qt");
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            QFile fc(certificat);
            QFile fk(cle);
            QVERIFY(fc.open(QIODevice::ReadOnly) && fk.open(QIODevice::ReadOnly));
            configuration.setLocalCertificate(QSslCertificate(fc.readAll()));
            configuration.setPrivateKey(QSslKey(fk.readAll(), QSsl::Rsa));
            tls.setSslConfiguration(configuration);
            QVERIFY(tls.listen(QHostAddress::LocalHost));
            adresse = QStringLiteral("https://127.0.0.1:%1/x").arg(tls.serverPort());
        }
        Web::Options options;
        options.silenceMs = 5000;
        for (const Web::Reponse &r : {Web::Get(QUrl(adresse), 10000), Web::Get(QUrl(adresse), options, 10000)}) {
            QVERIFY(!r.ok);
            QCOMPARE(r.statut, 0);
            QVERIFY(!r.delaiDepasse);
            QCOMPARE(r.erreur, erreur);
        }
    }

    // With a bound of silence, a download of some megabytes through a redirection arrives
    // whole, and the address answered is the one redirected to.
    void largeDownloadWithSilenceBound()
    {
        QByteArray donnees(6 * 1024 * 1024 + 123, Qt::Uninitialized);
        for (qsizetype i = 0; i < donnees.size(); ++i)
            donnees[i] = char((i * 7919) >> 3 ^ i);
        m_server.setResponse("/films/bande.mp4", {200, donnees, "video/mp4"});
        m_server.setResponse("/detour", HttpServer::redirect("/films/bande.mp4"));
        Web::Options options;
        options.silenceMs = 5000;
        qint64 dernier = 0;
        options.progression = [&](qint64 recu, qint64) { dernier = recu; };
        const QString cible = m_dir.filePath(QStringLiteral("bande.mp4"));
        const Web::Reponse r = Web::Download(m_server.url("/detour"), cible, options, 60000);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.urlFinale, QUrl(m_server.url("/films/bande.mp4")));
        QCOMPARE(dernier, donnees.size());
        QVERIFY(lit(cible) == donnees);
    }

    // A large download through the relay, read slower than its server sends it, does not sit
    // in memory: each side of the relay waits while the other has much left to write.
    void slowReaderKeepsRelayBounded()
    {
        const qint64 taille = 100LL * 1024 * 1024;
        cvtest::ServeurRapide serveur(taille);
        QVERIFY(serveur.ecoute());
        Web::Options options;
        options.silenceMs = 5000;
        options.progression = [](qint64, qint64) { QThread::msleep(2); };
        const QString cible = m_dir.filePath(QStringLiteral("rapide.mp4"));
        Mesure::remetPointeTelle();
        const double avant = Mesure::memoireResidente();
        const Web::Reponse r = Web::Download(serveur.url(), cible, options, 120000);
        const double enPlus = Mesure::pointeMemoire() - avant;
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(QFileInfo(cible).size(), taille);
        QVERIFY2(enPlus < 40, qPrintable(QStringLiteral("%1 MB more at the peak").arg(enPlus)));
        QFile::remove(cible);
    }

    void answerInTimeUnderAWindowOpenedMeanwhile_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("page") << false;
        QTest::newRow("download") << true;
    }
    void answerInTimeUnderAWindowOpenedMeanwhile()
    {
        QFETCH(bool, download);
        m_server.setResponse("/vite", {200, "à temps"});
        QTimer::singleShot(0, this, [] {
            QEventLoop fenetre;
            QTimer::singleShot(800, &fenetre, &QEventLoop::quit);
            fenetre.exec();
        });
        const QString fichier = m_dir.filePath(QStringLiteral("vite.txt"));
        const Web::Reponse r = download ? Web::Download(m_server.url("/vite"), fichier, 300)
                                        : Web::Get(m_server.url("/vite"), 300);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QVERIFY(!r.delaiDepasse);
        if (download) {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("à temps"));
        } else {
            QCOMPARE(r.corps, QByteArray("à temps"));
        }
    }

    // Every answer is bounded in size and time, however much the server sends.
    void answersBounded_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("page larger than its cap") << false << false << qint64(-1) << 5000 << qint64(1024) << true;
        QTest::newRow("endless page stops at its cap") << false << true << qint64(-1) << 20000 << qint64(4 << 20) << true;
        QTest::newRow("announced length over the cap") << false << true << qint64(2LL << 30) << 20000
                                                       << Web::TailleMaxReponse << true;
        QTest::newRow("endless page stops at the time limit") << false << true << qint64(-1) << 1500
                                                              << qint64(1LL << 40) << false;
        QTest::newRow("download larger than its cap") << true << false << qint64(-1) << 5000 << qint64(1024) << true;
        QTest::newRow("endless download stops at its cap") << true << true << qint64(-1) << 20000 << qint64(8 << 20)
                                                           << true;
        QTest::newRow("endless download stops at the time limit") << true << true << qint64(-1) << 1500
                                                                  << qint64(1LL << 40) << false;
    }
    void answersBounded()
    {
        QFETCH(bool, download);
        QFETCH(bool, endless);
        QFETCH(qint64, announced);
        QFETCH(int, timeoutMs);
        QFETCH(qint64, cap);
        QFETCH(bool, tooLarge);
        cvtest::HttpServer::Response answer(200, QByteArray(4096, 'a'));
        answer.endless = endless;
        answer.announcedLength = announced;
        m_server.setResponse("/grand", answer);
        const QString target = m_dir.filePath(QStringLiteral("grand.bin"));
        QElapsedTimer timer;
        timer.start();
        const Web::Reponse r = download ? Web::Download(m_server.url("/grand"), target, timeoutMs, cap)
                                        : Web::Get(m_server.url("/grand"), timeoutMs, cap);
        QVERIFY(!r.ok);
        QVERIFY(r.corps.isEmpty());
        QCOMPARE(r.tropGrand, tooLarge);
        QCOMPARE(r.delaiDepasse, !tooLarge);
        QVERIFY2(timer.elapsed() < timeoutMs + 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY2(r.erreur.contains(tooLarge ? QStringLiteral("dépasse la taille admise") : QStringLiteral("délai")),
                 qPrintable(r.erreur));
    }

    void redirectToAFileRefused()
    {
        m_server.setResponse("/vers-fichier", cvtest::HttpServer::redirect("file:///etc/passwd"));
        const Web::Reponse r = Web::Get(m_server.url("/vers-fichier"));
        QVERIFY(!r.ok);
        QVERIFY2(r.erreur.contains(QStringLiteral("file:///etc/passwd")), qPrintable(r.erreur));
        QVERIFY2(r.erreur.contains(QStringLiteral("adresse refusée")), qPrintable(r.erreur));
    }

    // An address naming a user or a password is refused before anything is sent, and also as
    // the target of a redirection; no message shows the password.
    void credentialsRefused_data()
    {
        QTest::addColumn<QString>("identifiants");
        QTest::addColumn<bool>("redirection");
        QTest::newRow("user and password") << QStringLiteral("user:secret@") << false;
        QTest::newRow("user alone") << QStringLiteral("secret@") << false;
        QTest::newRow("password alone") << QStringLiteral(":secret@") << false;
        QTest::newRow("redirected to a user and password") << QStringLiteral("user:secret@") << true;
    }
    void credentialsRefused()
    {
        QFETCH(QString, identifiants);
        QFETCH(bool, redirection);
        m_server.setResponse("/page", {200, "page"});
        QString avec = m_server.url("/page");
        avec.replace(QStringLiteral("://"), QStringLiteral("://") + identifiants);
        m_server.setResponse("/renvoi", cvtest::HttpServer::redirect(avec.toUtf8()));
        m_server.clearRequests();
        const Web::Reponse r = Web::Get(QUrl(redirection ? m_server.url("/renvoi") : avec));
        QVERIFY(!r.ok);
        QVERIFY(r.corps.isEmpty());
        QVERIFY2(r.erreur.contains(QStringLiteral("contient un nom d'utilisateur ou un mot de passe")), qPrintable(r.erreur));
        QVERIFY2(!r.erreur.contains(QStringLiteral("secret")), qPrintable(r.erreur));
        for (const auto &requete : m_server.requests()) {
            QCOMPARE(requete.path, QByteArray("/renvoi"));
            for (const auto &[nom, valeur] : requete.headers)
                QVERIFY2(nom.compare("authorization", Qt::CaseInsensitive) != 0, valeur.constData());
        }
        QCOMPARE(m_server.requests().size(), redirection ? 1 : 0);
    }

    void gzipEncodedAnswerIsExpanded()
    {
        HttpServer::Response z{200, QByteArray(5000, 'a') + "fin"};
        z.gzip = true;
        m_server.setResponse("/z", z);
        const Web::Reponse r = Web::Get(m_server.url("/z"));
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.corps, QByteArray(5000, 'a') + "fin");
    }

    void unreachableServerReported()
    {
        const Web::Reponse r =
            Web::Get(QStringLiteral("http://127.0.0.1:%1/x").arg(portFerme()), 5000);
        QVERIFY(!r.ok);
        QCOMPARE(r.statut, 0);
        QVERIFY(!r.delaiDepasse);
        QVERIFY(!r.erreur.isEmpty());
    }

    void onlyWebAddressesAccepted_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("local file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("no scheme") << QStringLiteral("affiches/film.jpg");
        QTest::newRow("empty") << QString();
    }
    void onlyWebAddressesAccepted()
    {
        QFETCH(QString, url);
        const Web::Reponse r = Web::Get(QUrl(url));
        QVERIFY(!r.ok);
        QVERIFY(r.corps.isEmpty());
        QVERIFY(!r.erreur.isEmpty());
    }

    void downloadWritesFile()
    {
        const QByteArray image("\x89PNG\r\n\x1a\nimage", 13);
        m_server.setResponse("/affiches/film.jpg", {200, image, "image/jpeg"});
        const QString cible = m_dir.filePath(QStringLiteral("film.jpg"));
        ecrit(cible, "ancienne");
        const Web::Reponse r = Web::Download(m_server.url("/affiches/film.jpg"), cible);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QVERIFY(r.corps.isEmpty());
        QCOMPARE(lit(cible), image);
    }

    void downloadEmptyAnswerWritesEmptyFile()
    {
        m_server.setResponse("/vide", {200, QByteArray()});
        const QString cible = m_dir.filePath(QStringLiteral("vide.txt"));
        QVERIFY(Web::Download(m_server.url("/vide"), cible).ok);
        QVERIFY(QFileInfo(cible).isFile());
        QCOMPARE(QFileInfo(cible).size(), 0);
    }

    // A failed download leaves the target as it was and no temporary file beside it.
    void failedDownloadLeavesTargetAlone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("existing");
        QTest::newRow("404 page, no file before") << 404 << 0 << false;
        QTest::newRow("404 page, file before") << 404 << 0 << true;
        QTest::newRow("timeout, file before") << 200 << 5000 << true;
    }
    void failedDownloadLeavesTargetAlone()
    {
        QFETCH(int, status);
        QFETCH(int, delayMs);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        HttpServer::Response rep{status, "<html>introuvable</html>", "text/html"};
        rep.delayMs = delayMs;
        m_server.setResponse("/affiches/x.jpg", rep);
        const QString cible = dir.filePath(QStringLiteral("x.jpg"));
        if (existing)
            ecrit(cible, "ancienne");
        const Web::Reponse r = Web::Download(m_server.url("/affiches/x.jpg"), cible, 500);
        QVERIFY(!r.ok);
        QVERIFY(!r.erreur.isEmpty());
        QCOMPARE(QFileInfo::exists(cible), existing);
        if (existing)
            QCOMPARE(lit(cible), QByteArray("ancienne"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), existing ? 1 : 0);
    }

    void downloadIntoMissingFolderFails()
    {
        m_server.setResponse("/a.jpg", {200, "data"});
        const Web::Reponse r =
            Web::Download(m_server.url("/a.jpg"), m_dir.filePath(QStringLiteral("absent/a.jpg")));
        QVERIFY(!r.ok);
        QVERIFY(!r.erreur.isEmpty());
    }

    void serverGivenNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QStringLiteral("film (1999).jpg") << true;
        QTest::newRow("accents") << QStringLiteral("L'été meurtrier.jpg") << true;
        QTest::newRow("leading dot") << QStringLiteral(".cache.jpg") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("climbs up") << QStringLiteral("../x.jpg") << false;
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("sub folder") << QStringLiteral("a/b.jpg") << false;
        QTest::newRow("windows climb") << QStringLiteral("..\\x.jpg") << false;
        QTest::newRow("drive") << QStringLiteral("C:x.jpg") << false;
        QTest::newRow("control char") << QStringLiteral("a\nb.jpg") << false;
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral(".jpg")) << false;
        QTest::newRow("too long") << QString(300, QLatin1Char('a')) << false;
    }
    void serverGivenNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(Web::NomFichierSur(name), safe);
        if (safe)
            return;
        m_server.setResponse("/f", {200, "data"});
        QTemporaryDir dir;
        const QString sous = dir.filePath(QStringLiteral("images"));
        QVERIFY(QDir().mkpath(sous));
        const Web::Reponse r = Web::DownloadDans(m_server.url("/f"), sous, name);
        QVERIFY(!r.ok);
        QVERIFY(!r.erreur.isEmpty());
        QVERIFY(m_server.requests().isEmpty()); // refused before asking
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
        QCOMPARE(QDir(sous).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    }

    void downloadIntoFolderUnderSafeName()
    {
        m_server.setResponse("/f", {200, "data"});
        const Web::Reponse r =
            Web::DownloadDans(m_server.url("/f"), m_dir.path(), QStringLiteral("film (1999).jpg"));
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(lit(m_dir.filePath(QStringLiteral("film (1999).jpg"))), QByteArray("data"));
    }

    void reachability()
    {
        QVERIFY(Web::HoteAccessible(QStringLiteral("127.0.0.1"), m_server.port()));
        QVERIFY(Web::HoteAccessible(m_server.url(QStringLiteral("/data/"))));
        QElapsedTimer t;
        t.start();
        QVERIFY(!Web::HoteAccessible(QStringLiteral("127.0.0.1"), portFerme(), 2000));
        QVERIFY(t.elapsed() < 2500);
        QVERIFY(!Web::HoteAccessible(QString()));
        QVERIFY(!Web::HoteAccessible(QStringLiteral("127.0.0.1"), 70000));
    }

    void gzipExpanded_data()
    {
        QTest::addColumn<QByteArray>("gz");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray json = "{\"id\":1,\"original_title\":\"Amélie\"}\n";
        QByteArray big;
        for (int i = 0; i < 40000; ++i)
            big += "{\"id\":" + QByteArray::number(i) + "}\n";
        QTest::newRow("one line") << HttpServer::gzip(json) << json;
        QTest::newRow("larger than a slice") << HttpServer::gzip(big) << big;
        QTest::newRow("two members end to end")
            << HttpServer::gzip(json) + HttpServer::gzip(big) << json + big;
        QTest::newRow("empty content") << HttpServer::gzip({}) << QByteArray();
    }
    void gzipExpanded()
    {
        QFETCH(QByteArray, gz);
        QFETCH(QByteArray, expected);
        const QString src = m_dir.filePath(QStringLiteral("export.json.gz"));
        const QString dst = m_dir.filePath(QStringLiteral("export.json"));
        ecrit(src, gz);
        const Web::Resultat r = Web::DecompresseGzip(src, dst);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(lit(dst), expected);
    }

    // A small file that expands without end is stopped at the cap, and nothing is kept.
    void gzipExpansionBounded()
    {
        const QString src = m_dir.filePath(QStringLiteral("bombe.gz"));
        const QString dst = m_dir.filePath(QStringLiteral("bombe.txt"));
        ecrit(src, HttpServer::gzip(QByteArray(8 << 20, '\0')));
        QVERIFY(QFileInfo(src).size() < 64 * 1024);
        const Web::Resultat r = Web::DecompresseGzip(src, dst, 1 << 20);
        QVERIFY(!r.ok);
        QVERIFY2(r.erreur.contains(QStringLiteral("taille admise")), qPrintable(r.erreur));
        QVERIFY(!QFileInfo::exists(dst));
        QVERIFY(Web::DecompresseGzip(src, dst, 16 << 20).ok);
        QCOMPARE(QFileInfo(dst).size(), qint64(8 << 20));
    }

    void gzipDamagedRefused_data()
    {
        QTest::addColumn<QByteArray>("gz");
        QByteArray data;
        for (int i = 0; i < 5000; ++i)
            data += "ligne " + QByteArray::number(i * 7919 % 1000) + "\n";
        const QByteArray good = HttpServer::gzip(data);
        QByteArray flipped = good;
        flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
        QByteArray badCrc = good;
        badCrc[badCrc.size() - 6] = static_cast<char>(badCrc[badCrc.size() - 6] ^ 0x01);
        QTest::newRow("byte changed in the stream") << flipped;
        QTest::newRow("checksum wrong") << badCrc;
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("trailer missing") << good.left(good.size() - 4);
        QTest::newRow("not gzip at all") << data;
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage after the end") << good + "GARBAGE";
    }
    void gzipDamagedRefused()
    {
        QFETCH(QByteArray, gz);
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("export.json.gz"));
        const QString dst = dir.filePath(QStringLiteral("export.json"));
        ecrit(src, gz);
        ecrit(dst, "précédent");
        const Web::Resultat r = Web::DecompresseGzip(src, dst);
        QVERIFY(!r.ok);
        QVERIFY(!r.erreur.isEmpty());
        QCOMPARE(lit(dst), QByteArray("précédent"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    void gzipMissingSource()
    {
        const Web::Resultat r = Web::DecompresseGzip(m_dir.filePath(QStringLiteral("absent.gz")),
                                                     m_dir.filePath(QStringLiteral("absent")));
        QVERIFY(!r.ok);
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("absent"))));
    }

    void percentEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plus and slash survive") << QStringLiteral("a+b/c=") << QStringLiteral("a%2Bb%2Fc%3D");
        QTest::newRow("blank") << QStringLiteral("le film") << QStringLiteral("le%20film");
        QTest::newRow("accent as UTF-8") << QStringLiteral("été") << QStringLiteral("%C3%A9t%C3%A9");
        QTest::newRow("unreserved kept") << QStringLiteral("A-z_0.9~") << QStringLiteral("A-z_0.9~");
        QTest::newRow("query characters") << QStringLiteral("a&b?c#d") << QStringLiteral("a%26b%3Fc%23d");
    }
    void percentEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(Web::Encode(text), encoded);
        QCOMPARE(Web::Decode(encoded), text);
    }

    void pageTitleAndText()
    {
        const Web::PageHtml p = Web::LitPageHtml(QStringLiteral(
            "<html><head><title>La page est introuvable</title></head>"
            "<body><p>Total : 1520</p><p>Date : 01/02/2024 : 12</p></body></html>"));
        QCOMPARE(p.titre, QStringLiteral("La page est introuvable"));
        QVERIFY2(p.texte.contains(QStringLiteral("Total : 1520\nDate : 01/02/2024 : 12")),
                 qPrintable(p.texte));
        QVERIFY(!p.texte.contains(QLatin1Char('<')));
    }

    // What a trailer's address or a stream address must be before anything opens it.
    void adresseWebValide_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("valide");
        QTest::newRow("https") << QStringLiteral("https://www.example.org/v/film.mp4") << true;
        QTest::newRow("http in capitals, with a port") << QStringLiteral("HTTP://example.org:8080/x") << true;
        QTest::newRow("no host") << QStringLiteral("https:///film.mp4") << false;
        QTest::newRow("local file") << QStringLiteral("file:///home/film.mp4") << false;
        QTest::newRow("another scheme") << QStringLiteral("ftp://example.org/film.mp4") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("a blank in the host") << QStringLiteral("http://exa mple.org/") << false;
        QTest::newRow("no scheme") << QStringLiteral("www.example.org/film.mp4") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("a user and a password") << QStringLiteral("https://user:secret@www.example.org/v/film.mp4") << false;
        QTest::newRow("a user") << QStringLiteral("http://user@example.org/") << false;
    }
    void adresseWebValide()
    {
        QFETCH(QString, adresse);
        QTEST(Web::AdresseWebValide(adresse), "valide");
    }

private:
    QTemporaryDir m_dir;
    HttpServer m_server;
};

CV_TEST_MAIN(TestWeb)
#include "tst_web.moc"
