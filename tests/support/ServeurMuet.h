#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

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

// A listening socket on 127.0.0.1 whose waiting line is full and never taken from: a further
// connection stays unanswered (its SYN dropped), as a host out of reach on the network does.
// `bouche()` is false when the system took the connection all the same.
class ServeurPlein
{
public:
    ServeurPlein()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), n) != 0 || ::listen(m_fd, 0) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            return;
        m_port = ntohs(a.sin_port);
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
