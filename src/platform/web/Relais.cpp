#include "Relais.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

#include <initializer_list>
#include <limits>

namespace Web {

namespace {

constexpr char VersionSocks = 5;
constexpr char SansAuthentification = 0;
constexpr char AucuneMethode = char(0xFF);
constexpr char CommandeConnexion = 1;
constexpr char TypeIPv4 = 1;
constexpr char TypeNom = 3;
constexpr char TypeIPv6 = 4;

// The reply codes, as the HTTP layer reads them: 4 is its "host not found", 5 its "connection
// refused"; 1 would be read as a failed name lookup whenever the request named a host.
enum Code : char {
    Reussie = 0,
    ReseauInaccessible = 3,
    HoteInaccessible = 4,
    Refusee = 5,
    CommandeInconnue = 7,
    TypeAdresseInconnu = 8,
};

// A side is read in slices of this size, and no longer read while the other side has this
// much left to write: the socket buffers are bounded by it too.
constexpr qint64 Tranche = 64 * 1024;
constexpr qint64 EnAttenteMax = 4 * Tranche;
// The longest greeting and request the protocol admits (255 methods, a 255-byte name).
constexpr qsizetype PoigneeMax = (2 + 255) + (5 + 255 + 2);

QByteArray octets(std::initializer_list<char> liste)
{
    return QByteArray(liste.begin(), qsizetype(liste.size()));
}

QByteArray enOctets(quint16 valeur)
{
    QByteArray octets(2, Qt::Uninitialized);
    qToBigEndian(valeur, octets.data());
    return octets;
}

} // namespace

// One connection of the HTTP layer: the greeting and the CONNECT request, then the bytes
// relayed both ways until either side closes.
class Relais::Liaison : public QObject
{
public:
    Liaison(QTcpSocket *client, const std::function<void()> &signe, QObject *parent)
        : QObject(parent), m_client(client), m_serveur(new QTcpSocket(this)), m_signe(signe)
    {
        m_client->setParent(this);
        m_client->setReadBufferSize(EnAttenteMax);
        m_serveur->setProxy(QNetworkProxy::NoProxy);
        m_serveur->setReadBufferSize(EnAttenteMax);

        connect(m_client, &QTcpSocket::readyRead, this, [this] {
            if (m_etape == Etape::Relais)
                pompe(m_client, m_serveur);
            else if (m_etape == Etape::Salut || m_etape == Etape::Demande)
                litPoignee();
        });
        connect(m_serveur, &QTcpSocket::readyRead, this, [this] {
            if (m_etape == Etape::Relais)
                pompe(m_serveur, m_client);
        });
        // Written on one side: the other side may be read again.
        connect(m_client, &QTcpSocket::bytesWritten, this, [this] {
            if (m_etape == Etape::Relais)
                pompe(m_serveur, m_client);
        });
        connect(m_serveur, &QTcpSocket::bytesWritten, this, [this] {
            m_signe(); // the server took them
            if (m_etape == Etape::Relais)
                pompe(m_client, m_serveur);
        });
        connect(m_serveur, &QTcpSocket::connected, this, [this] { connecte(); });
        connect(m_serveur, &QTcpSocket::errorOccurred, this, [this] {
            if (m_etape == Etape::Connexion)
                echoue();
        });
        connect(m_client, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState etat) {
            if (etat == QAbstractSocket::UnconnectedState)
                ferme(m_client, m_serveur);
        });
        connect(m_serveur, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState etat) {
            if (etat == QAbstractSocket::UnconnectedState && m_etape != Etape::Connexion)
                ferme(m_serveur, m_client);
        });
        litPoignee();
    }

private:
    enum class Etape { Salut, Demande, Connexion, Relais, Fin };

    void litPoignee()
    {
        m_poignee += m_client->read(PoigneeMax + 1 - m_poignee.size());
        if (m_etape == Etape::Salut)
            salut();
        if (m_etape == Etape::Demande)
            demande();
        if ((m_etape == Etape::Salut || m_etape == Etape::Demande) && m_poignee.size() > PoigneeMax)
            m_client->abort();
    }

    void salut()
    {
        if (m_poignee.size() < 2)
            return;
        const qsizetype fin = 2 + uchar(m_poignee.at(1));
        if (m_poignee.size() < fin)
            return;
        if (m_poignee.at(0) != VersionSocks || !m_poignee.mid(2, fin - 2).contains(SansAuthentification)) {
            m_etape = Etape::Fin;
            m_client->write(octets({VersionSocks, AucuneMethode}));
            m_client->disconnectFromHost();
            return;
        }
        m_client->write(octets({VersionSocks, SansAuthentification}));
        m_poignee.remove(0, fin);
        m_etape = Etape::Demande;
    }

    void demande()
    {
        if (m_poignee.size() < 5)
            return;
        qsizetype longueur = 0;
        switch (m_poignee.at(3)) {
        case TypeIPv4:
            longueur = 4;
            break;
        case TypeIPv6:
            longueur = 16;
            break;
        case TypeNom:
            longueur = 1 + uchar(m_poignee.at(4));
            break;
        default:
            return repond(TypeAdresseInconnu);
        }
        const qsizetype fin = 4 + longueur + 2;
        if (m_poignee.size() < fin)
            return;
        if (m_poignee.at(0) != VersionSocks || m_poignee.at(1) != CommandeConnexion)
            return repond(CommandeInconnue);
        const char *adresse = m_poignee.constData() + 4;
        QString hote;
        if (m_poignee.at(3) == TypeIPv4)
            hote = QHostAddress(qFromBigEndian<quint32>(adresse)).toString();
        else if (m_poignee.at(3) == TypeIPv6)
            hote = QHostAddress(reinterpret_cast<const quint8 *>(adresse)).toString();
        else
            hote = QString::fromLatin1(adresse + 1, longueur - 1); // already in its ASCII form
        const quint16 port = qFromBigEndian<quint16>(adresse + longueur);
        m_poignee.remove(0, fin);
        m_etape = Etape::Connexion;
        m_serveur->connectToHost(hote, port);
    }

    // A request that cannot be met: its code, and the connection closed.
    void repond(char code)
    {
        m_etape = Etape::Fin;
        m_client->write(octets({VersionSocks, code, 0, TypeIPv4, 0, 0, 0, 0, 0, 0}));
        m_client->disconnectFromHost();
    }

    void echoue()
    {
        switch (m_serveur->error()) {
        case QAbstractSocket::HostNotFoundError:
            return repond(HoteInaccessible);
        case QAbstractSocket::ConnectionRefusedError:
            return repond(Refusee);
        default:
            return repond(ReseauInaccessible);
        }
    }

    void connecte()
    {
        m_signe(); // the server took the connection
        QByteArray reponse = octets({VersionSocks, Reussie, 0});
        const QHostAddress locale = m_serveur->localAddress();
        bool v4 = false;
        const quint32 ipv4 = locale.toIPv4Address(&v4);
        if (v4) {
            reponse += TypeIPv4;
            QByteArray octets(4, Qt::Uninitialized);
            qToBigEndian(ipv4, octets.data());
            reponse += octets;
        } else {
            reponse += TypeIPv6;
            const Q_IPV6ADDR ipv6 = locale.toIPv6Address();
            reponse += QByteArray(reinterpret_cast<const char *>(ipv6.c), 16);
        }
        reponse += enOctets(m_serveur->localPort());
        m_client->write(reponse);
        m_etape = Etape::Relais;
        // What the client sent after its request goes first.
        if (!m_poignee.isEmpty())
            m_serveur->write(m_poignee);
        m_poignee.clear();
        pompe(m_client, m_serveur);
    }

    // Passes what `de` holds on to `vers` while `vers` has less than `plafond` left to write.
    void pompe(QTcpSocket *de, QTcpSocket *vers, qint64 plafond = EnAttenteMax)
    {
        while (de->bytesAvailable() > 0 && vers->bytesToWrite() < plafond) {
            const QByteArray morceau = de->read(Tranche);
            if (morceau.isEmpty())
                break;
            vers->write(morceau);
            if (de == m_serveur)
                m_signe();
        }
    }

    // `de` has closed: what it left is passed on (it is no more than its read buffer), then the
    // other side is closed once it has written it.
    void ferme(QTcpSocket *de, QTcpSocket *vers)
    {
        if (m_etape == Etape::Relais) {
            m_etape = Etape::Fin;
            pompe(de, vers, std::numeric_limits<qint64>::max());
        }
        m_etape = Etape::Fin;
        if (vers->state() == QAbstractSocket::ConnectedState)
            vers->disconnectFromHost();
        else if (vers->state() != QAbstractSocket::ClosingState)
            vers->abort();
        if (m_client->state() == QAbstractSocket::UnconnectedState
            && m_serveur->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    QTcpSocket *m_client;
    QTcpSocket *m_serveur;
    const std::function<void()> &m_signe; // the relay's, which outlives its connections
    QByteArray m_poignee; // the greeting and the request, as far as they came
    Etape m_etape = Etape::Salut;
};

Relais::Relais(std::function<void()> signe) : m_signe(std::move(signe))
{
    m_serveur.setProxy(QNetworkProxy::NoProxy);
    m_serveur.listen(QHostAddress::LocalHost, 0);
    connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = m_serveur.nextPendingConnection())
            new Liaison(client, m_signe, this);
    });
}

Relais::~Relais()
{
    // The connections go before the callback they hold.
    m_serveur.close();
    qDeleteAll(findChildren<Liaison *>(Qt::FindDirectChildrenOnly));
}

QNetworkProxy Relais::proxy() const
{
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, m_serveur.serverAddress().toString(), m_serveur.serverPort());
}

} // namespace Web
