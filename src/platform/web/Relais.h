#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QTcpServer>

#include <functional>

namespace Web {

// A relay on 127.0.0.1 for the requests that are given up when their server keeps silent.
// The HTTP layer hands over an answer only once its headers are whole, so a server that
// sends them a byte at a time would look silent: the request's network access manager is
// sent through this relay as through a SOCKS5 proxy (no authentication, CONNECT only), and
// every byte that passes, either way, is told to `signe`. The HTTP layer keeps all of HTTP
// (TLS, redirections, lengths); each connection it opens, one per redirection hop, is
// relayed on a socket of its own to the server, through no proxy.
//
// A connection that fails is answered with the SOCKS code that the HTTP layer turns into the
// same error it gives without the relay (refused, host not found). What waits in the relay is
// bounded: a side is not read while the other side has much left to write, so a large
// download never sits in memory. The relay and its connections live as long as the object.
class Relais : public QObject
{
public:
    explicit Relais(std::function<void()> signe);
    ~Relais() override;
    Relais(const Relais &) = delete;
    Relais &operator=(const Relais &) = delete;

    // False when no port could be taken on 127.0.0.1: the request then goes without it.
    bool ecoute() const { return m_serveur.isListening(); }
    // The proxy to set on the request's network access manager.
    QNetworkProxy proxy() const;

private:
    class Liaison;
    QTcpServer m_serveur;
    std::function<void()> m_signe;
};

} // namespace Web
