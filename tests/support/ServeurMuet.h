#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

namespace cvtest {

// A server on 127.0.0.1 that takes every connection and never says a word: the bounds of the
// web calls are tested against it.
class ServeurMuet : public QObject
{
public:
    ServeurMuet()
    {
        m_serveur.listen(QHostAddress::LocalHost);
        connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *c = m_serveur.nextPendingConnection())
                m_pris << c;
        });
    }
    bool isListening() const { return m_serveur.isListening(); }
    // "http://127.0.0.1:<port>" followed by the path.
    QString url(const QString &chemin) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_serveur.serverPort()).arg(chemin);
    }
    // The connections taken so far.
    qsizetype connexions() const { return m_pris.size(); }

private:
    QTcpServer m_serveur;
    QList<QTcpSocket *> m_pris; // children of the server
};

// A server on 127.0.0.1 that sends `reponse` (status line and headers included) to every
// connection a few bytes at a time, one piece every `intervalleMs`, then closes it: slow, and
// never silent for long.
class ServeurGoutte : public QObject
{
public:
    ServeurGoutte(QByteArray reponse, int intervalleMs, int octets = 1) : m_reponse(std::move(reponse))
    {
        m_serveur.listen(QHostAddress::LocalHost);
        connect(&m_serveur, &QTcpServer::newConnection, this, [this, intervalleMs, octets] {
            while (QTcpSocket *c = m_serveur.nextPendingConnection()) {
                auto *goutte = new QTimer(c);
                auto envoye = std::make_shared<qsizetype>(0);
                connect(goutte, &QTimer::timeout, c, [this, c, goutte, envoye, octets] {
                    c->write(m_reponse.mid(*envoye, octets));
                    *envoye += octets;
                    if (*envoye >= m_reponse.size()) {
                        goutte->stop();
                        c->disconnectFromHost();
                    }
                });
                goutte->start(intervalleMs);
            }
        });
    }
    bool isListening() const { return m_serveur.isListening(); }
    QString url(const QString &chemin) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_serveur.serverPort()).arg(chemin);
    }

private:
    QByteArray m_reponse;
    QTcpServer m_serveur;
};

// A listening socket on 127.0.0.1, on a port of the system's choice, with a waiting line of
// `attente`: its descriptor, -1 when none could be made.
inline int ecouteLocale(int attente, quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), n) != 0 || ::listen(fd, attente) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// A server on 127.0.0.1, on a thread of its own, that sends one answer of `taille` bytes as
// fast as its connection takes them.
class ServeurRapide
{
public:
    explicit ServeurRapide(qint64 taille)
    {
        m_ecoute = ecouteLocale(1, m_port);
        if (m_ecoute < 0)
            return;
        m_fil = std::thread([this, taille] {
            const int c = ::accept(m_ecoute, nullptr, nullptr);
            if (c < 0)
                return;
            // The whole request is read first: a socket closed on unread bytes is reset, and
            // what it sent last may be lost on the way.
            const timeval attente{10, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
            QByteArray requete;
            char lu[4096];
            for (ssize_t k = 1; k > 0 && !requete.contains("\r\n\r\n");) {
                k = ::recv(c, lu, sizeof lu, 0);
                requete.append(lu, qMax<ssize_t>(k, 0));
            }
            const QByteArray tete = "HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: "
                                    + QByteArray::number(taille) + "\r\nConnection: close\r\n\r\n";
            const QByteArray morceau(64 * 1024, 'v');
            bool suite = ::send(c, tete.constData(), size_t(tete.size()), MSG_NOSIGNAL) == tete.size();
            for (qint64 envoye = 0; suite && envoye < taille;) {
                const ssize_t k = ::send(c, morceau.constData(), size_t(qMin<qint64>(morceau.size(), taille - envoye)),
                                         MSG_NOSIGNAL);
                suite = k > 0;
                envoye += k;
            }
            // The end of the answer, then the client's own close awaited.
            ::shutdown(c, SHUT_WR);
            while (::recv(c, lu, sizeof lu, 0) > 0) {
            }
            ::close(c);
        });
    }
    ~ServeurRapide()
    {
        if (m_ecoute >= 0)
            ::shutdown(m_ecoute, SHUT_RDWR); // a connection never made ends the wait for it
        if (m_fil.joinable())
            m_fil.join();
        if (m_ecoute >= 0)
            ::close(m_ecoute);
    }
    ServeurRapide(const ServeurRapide &) = delete;
    ServeurRapide &operator=(const ServeurRapide &) = delete;
    bool ecoute() const { return m_port != 0; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/bande.mp4").arg(m_port)); }

private:
    int m_ecoute = -1;
    quint16 m_port = 0;
    std::thread m_fil;
};

// A listening socket on 127.0.0.1 whose waiting line is full and never taken from: a further
// connection stays unanswered (its SYN dropped), as a host out of reach on the network does.
// `bouche()` is false when the system took the connection all the same.
class ServeurPlein
{
public:
    ServeurPlein()
    {
        m_fd = ecouteLocale(0, m_port);
        if (m_fd < 0)
            return;
        m_pleine.connectToHost(QHostAddress::LocalHost, m_port);
        m_pleine.waitForConnected(2000);
        QTcpSocket essai;
        essai.connectToHost(QHostAddress::LocalHost, m_port);
        m_bouche = !essai.waitForConnected(300);
    }
    ~ServeurPlein()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ServeurPlein(const ServeurPlein &) = delete;
    ServeurPlein &operator=(const ServeurPlein &) = delete;
    bool bouche() const { return m_bouche; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    bool m_bouche = false;
    QTcpSocket m_pleine; // the connection that fills the line
};

} // namespace cvtest
