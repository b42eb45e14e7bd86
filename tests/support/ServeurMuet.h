#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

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

} // namespace cvtest
