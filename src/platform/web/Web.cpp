/*
 * Carries out HTTP requests to the end within one call, probes hosts, expands gzip files and
 * handles web addresses. The Get, Post and Download forms lead to execute(), which checks the
 * address, sends the request on an access manager of its own and waits in a local event loop while
 * the reply's signals feed the body to memory or to a file. The handlers share a set of flags
 * telling why a request was stopped; once the wait is over, these flags, the HTTP status and the
 * network error are weighed in a fixed order to give one message or success. Files are written
 * through QSaveFile, so a target changes at commit() and not before.
 */
#include "Web.h"

#include "Relais.h"
#include "Systeme.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTextDocument>

#include <zlib.h>

#include <memory>

namespace Web {

namespace {

// Inflate reads and writes in slices of this size: a large export never sits in memory.
constexpr qint64 TailleTranche = 64 * 1024;

// Deleter of the unique_ptr that holds a reply: deletion goes through deleteLater(), since a reply
// may still have events of its own waiting when the pointer lets go.
struct SupprimeReponse
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

// Errors without a case of their own fall to the default, which shows Qt's own text, in whatever
// language Qt gives it.
QString texteErreurReseau(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Connexion refusée par le serveur.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Serveur introuvable.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Le serveur a fermé la connexion.");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("Trop de redirections.");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Redirection refusée vers une adresse moins sûre.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Échec de la connexion sécurisée.");
    default:
        return QStringLiteral("Erreur réseau : %1").arg(reply.errorString());
    }
}

QString erreurEcriture(const QString &path, const QString &cause)
{
    return QStringLiteral("Impossible d'écrire le fichier %1 : %2")
        .arg(QDir::toNativeSeparators(path), cause);
}

bool identifiants(const QUrl &url)
{
    return !url.userInfo().isEmpty();
}

// The host is tested apart from isValid(), since a URL can be valid without one. An address with
// credentials fails here as well, so execute() asks identifiants() again to choose the right
// message.
bool adresseWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && !identifiants(url)
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The message shows the address without its user info, so a password does not end up on the
// screen.
QString refusIdentifiants(const QUrl &url)
{
    return QStringLiteral("L'adresse « %1 » contient un nom d'utilisateur ou un mot de passe : elle est refusée.")
        .arg(url.toString(QUrl::RemoveUserInfo));
}

// Gives 0 when no HTTP answer came: the attribute is then an invalid QVariant, which toInt() turns
// into 0.
int statutHttp(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool statutReussi(int statut)
{
    return statut >= 200 && statut < 300;
}

// Three decimals below one mebibyte, none above, so that a small limit does not read as 0: 524288
// bytes give "0,500" and 33554432 give "32".
QString megaOctets(qint64 taille)
{
    return QLocale(QLocale::French).toString(double(taille) / (1024.0 * 1024.0), 'f', taille < 1024 * 1024 ? 3 : 0);
}

// One request, bounded in time and in size. With `cible`, a 2xx body is streamed into it
// instead of kept.
Reponse execute(const QUrl &url, const QByteArray *corpsPost, const QString &contentType,
                int timeoutMs, QSaveFile *cible, qint64 tailleMax, const Options &options = {})
{
    Reponse r;
    if (!adresseWeb(url)) {
        r.erreur = identifiants(url) ? refusIdentifiants(url)
                                     : QStringLiteral("Adresse web non valide : %1").arg(url.toString(QUrl::RemoveUserInfo));
        return r;
    }
    // A guarded pointer, because the window may be destroyed while the local loop runs; it is
    // tested again before each use after the wait.
    const QPointer<Systeme::Fermeture> fermeture = options.fermeture;
    // Serves both before the request is sent and after the wait. It returns before status and body
    // are filled in, so a cancelled answer carries its flag and its message alone.
    const auto annulation = [&r] {
        r.annulee = true;
        r.erreur = QStringLiteral("La fenêtre a été fermée : la demande est abandonnée.");
        return r;
    };
    if (fermeture && fermeture->demandee())
        return annulation();

    // The server's last sign of life: the connection, a byte either way, its headers, a piece
    // of the body.
    QElapsedTimer signe;
    signe.start();
    // With a bound of silence, the bytes are seen as they pass, before the headers are whole,
    // through a relay of the request's own (unless the request goes through a proxy of the
    // system's: the relay would go around it).
    std::unique_ptr<Relais> relais;
    // Declared after the relay and so destroyed before it: the manager's connections end while the
    // relay they pass through still exists. The relay in turn is declared after `signe`, which its
    // callback restarts.
    QNetworkAccessManager nam;
    // An empty proxy list makes value(0) a default QNetworkProxy, whose type is DefaultProxy and
    // not NoProxy: the request then goes without the relay.
    if (options.silenceMs > 0
        && QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url)).value(0).type() == QNetworkProxy::NoProxy) {
        relais = std::make_unique<Relais>([&signe] { signe.restart(); });
        // When the relay has no port, silence is still watched, but by the reply's own signals
        // alone.
        if (relais->ecoute())
            nam.setProxy(relais->proxy());
    }
    QNetworkRequest req(url);
    // Redirections are followed by Qt itself, except from https down to http, which ends in
    // InsecureRedirectError.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(RedirectionsMax);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Caches and proxies on the way are told the same.
    req.setRawHeader("Cache-Control", "no-cache");
    req.setRawHeader("Pragma", "no-cache");
    // The program names itself and its version to the services it asks.
    const QString version = QCoreApplication::applicationVersion();
    req.setHeader(QNetworkRequest::UserAgentHeader, version.isEmpty() ? QStringLiteral("Cinaria Velta")
                                                                        : QStringLiteral("Cinaria Velta/") + version);
    for (const auto &[nom, valeur] : options.entetes)
        req.setRawHeader(nom, valeur);

    std::unique_ptr<QNetworkReply, SupprimeReponse> reply;
    // The pointer decides the method, not the content: an empty body is still sent as a POST.
    if (corpsPost) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        reply.reset(nam.post(req, *corpsPost));
    } else {
        reply.reset(nam.get(req));
    }

    // What the reply keeps unread is bounded too: the rest waits in the socket. Through the
    // relay, which bounds what waits itself, the reply is read as it comes: a SOCKS connection
    // of the HTTP layer whose reading is held back stalls near the end of a large answer, and
    // the bytes it held are lost when the server closes.
    if (!relais || !relais->ecoute())
        reply->setReadBufferSize(TailleTranche * 16);
    // The bound for the whole request: unlike `signe`, this clock is not restarted when bytes
    // arrive.
    QElapsedTimer chrono;
    chrono.start();
    // Reasons for stopping, raised by the handlers below and read after the wait. Once one of
    // these four is set, lit() takes nothing more from the reply.
    bool ecritureRatee = false;
    bool tropGrand = false;
    bool expire = false;
    bool annulee = false;
    QUrl redirectionRefusee; // a redirection naming a user or a password is not followed
    // Counts the body bytes read, those of an error page that is then dropped included, so the
    // size limit holds whatever the status.
    qint64 recu = 0;
    QByteArray corps;
    // Without an announced length this is false, and the running count in lit() keeps the limit
    // instead.
    const auto annonceTropGrande = [&] {
        const QVariant annonce = reply->header(QNetworkRequest::ContentLengthHeader);
        return annonce.isValid() && annonce.toLongLong() > tailleMax;
    };
    // The reason is set before abort(), because abort() may run the reply's handlers at once and
    // they must already find it.
    const auto abandonne = [&](bool &raison) {
        raison = true;
        reply->abort();
    };
    // The length to compare with `recu`, or -1 when it is unknown; the progress callback and the
    // final completeness check both rest on it.
    const auto annonce = [&]() -> qint64 {
        const QVariant v = reply->header(QNetworkRequest::ContentLengthHeader);
        // A compressed answer announces the compressed length: it says nothing of the body.
        const QByteArray codage = reply->rawHeader("Content-Encoding").trimmed().toLower();
        return v.isValid() && (codage.isEmpty() || codage == "identity") ? v.toLongLong() : -1;
    };
    // Takes what the reply holds now. It runs at each readyRead and once more after the wait, so
    // it must bear being called with nothing to read or after an abort.
    const auto lit = [&] {
        if (!reply->isOpen() || tropGrand || expire || ecritureRatee || annulee) // aborted: nothing more to read
            return;
        // An answer that never ends keeps this handler busy: the time limit is kept here too.
        if (!reply->isFinished() && chrono.elapsed() > timeoutMs)
            return abandonne(expire);
        if (annonceTropGrande())
            return abandonne(tropGrand);
        const QByteArray morceau = reply->readAll();
        recu += morceau.size();
        // Tested before the piece is kept or written: with a limit of 100, 90 bytes received and a
        // piece of 20, the count reaches 110 and the piece is dropped.
        if (recu > tailleMax)
            return abandonne(tropGrand);
        if (!cible) {
            corps += morceau;
            return;
        }
        if (morceau.isEmpty() || !statutReussi(statutHttp(*reply)))
            return; // an error page is not the file asked for
        // Opened at the first piece of a 2xx body, so a refused or failed answer makes no
        // temporary file. An answer with an empty body leaves it closed, and Download() opens it
        // then.
        if (!cible->isOpen() && !cible->open(QIODevice::WriteOnly))
            ecritureRatee = true;
        else if (cible->write(morceau) != morceau.size())
            ecritureRatee = true;
        if (ecritureRatee)
            reply->abort();
        else if (options.progression)
            options.progression(recu, annonce());
    };
    bool muet = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&, lit] {
        signe.restart();
        lit();
    });
    // Stops an answer that announces too much as soon as its headers are in, before its body is
    // read.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        signe.restart();
        if (annonceTropGrande())
            abandonne(tropGrand);
    });
    // Without this, sending a long body would count as silence when there is no relay to see the
    // bytes go.
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), [&] { signe.restart(); });
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl &vers) {
        if (identifiants(vers)) {
            redirectionRefusee = vers;
            reply->abort();
        }
    });
    QTimer veille;
    if (options.silenceMs > 0) {
        // A tenth of the allowed silence, kept between 10 and 250 ms: 1000 gives 100, 20000 gives
        // 250 and 50 gives 10. Silence is thus noticed about one interval late at most, as long as
        // the loop runs.
        veille.setInterval(qBound(10, options.silenceMs / 10, 250));
        QObject::connect(&veille, &QTimer::timeout, reply.get(), [&] {
            if (!reply->isFinished() && signe.elapsed() > options.silenceMs) {
                // Expiry covers both silence and the overall bound; `muet` tells them apart for
                // the message.
                muet = true;
                abandonne(expire);
            }
        });
        veille.start();
    }

    // A reply that is already finished will not emit finished() again, so waiting for it would use
    // up the whole delay.
    if (!reply->isFinished()) {
        // What is left of the bound, not below zero: 30000 ms with 12 already spent leaves 29988.
        const int reste = int(qMax<qint64>(0, timeoutMs - chrono.elapsed()));
        // A window opened over the wait (a modal one, from a timer) holds the loop as long as it
        // stays: only an answer still coming when the wait ends has run out of time.
        const bool finDuDelai = Systeme::Attends(
            reste,
            [&](QEventLoop &loop) { QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit); },
            fermeture);
        // Closing the window comes before the time limit, but an answer that is already complete
        // is kept in both cases.
        if (fermeture && fermeture->demandee() && !reply->isFinished())
            abandonne(annulee);
        else if (finDuDelai && !reply->isFinished())
            abandonne(expire);
    }
    veille.stop();
    if (annulee)
        return annulation();
    // Picks up what arrived after the last readyRead. The time test inside does not apply to a
    // finished reply, and after an abort the call returns at once.
    lit();

    r.statut = statutHttp(*reply);
    r.typeContenu = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    r.urlFinale = reply->url();
    // The body of an error status is kept too, so a caller can read what a service says about its
    // refusal.
    if (!cible && !tropGrand && !expire)
        r.corps = corps;
    // Wanted only to name the target of a redirection that was not followed; the raw Location
    // header stands in when Qt gives no target.
    QString redirection = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
    if (redirection.isEmpty())
        redirection = QString::fromUtf8(reply->rawHeader("Location"));

    // The order of these tests counts. An aborted reply also reports a network error and may
    // already hold status 200, so our own reasons for stopping are tested before both.
    if (!redirectionRefusee.isEmpty()) {
        r.erreur = QStringLiteral("%1 renvoie vers une adresse qui contient un nom d'utilisateur ou un mot de passe : "
                                  "elle est refusée.")
                       .arg(url.toDisplayString());
    } else if (tropGrand) {
        r.tropGrand = true;
        r.erreur = QStringLiteral("La réponse de %1 dépasse la taille admise (%2 Mo) : elle a été abandonnée.")
                       .arg(url.toDisplayString(), megaOctets(tailleMax));
    } else if (expire) {
        r.delaiDepasse = true;
        r.erreur = muet ? QStringLiteral("Le serveur n'a rien répondu pendant %1 s : la demande est abandonnée.")
                              .arg(QLocale(QLocale::French).toString(options.silenceMs / 1000.0))
                        : QStringLiteral("Le serveur n'a pas répondu dans le délai imparti (%1 s).")
                              .arg(QLocale(QLocale::French).toString(timeoutMs / 1000.0));
    } else if (ecritureRatee) {
        r.erreur = erreurEcriture(cible->fileName(), cible->errorString());
    } else if (r.statut >= 300 && r.statut < 400 && !redirection.isEmpty()) {
        r.erreur = QStringLiteral("%1 renvoie vers une adresse refusée : %2")
                       .arg(url.toDisplayString(), AdresseSansIdentifiants(redirection));
    } else if (r.statut != 0 && !statutReussi(r.statut)) {
        // Tested ahead of reply->error(), since Qt also reports a 404 as an error of its own and
        // the status number says more.
        r.erreur = QStringLiteral("Le serveur a répondu par l'erreur HTTP %1.").arg(r.statut);
    } else if (reply->error() != QNetworkReply::NoError) {
        r.erreur = texteErreurReseau(*reply);
    } else if (cible && annonce() >= 0 && recu != annonce()) {
        // For downloads only: 900 bytes received out of 1000 announced is a failure even if Qt saw
        // none.
        r.erreur = QStringLiteral("Transfert incomplet : %1 octets reçus sur %2 annoncés.").arg(recu).arg(annonce());
    } else if (!statutReussi(r.statut)) {
        // Reached with status 0 and no network error: other statuses outside 2xx were dealt with
        // above.
        r.erreur = QStringLiteral("Réponse du serveur non valide.");
    } else {
        r.ok = true;
    }
    return r;
}

} // namespace

// No body pointer makes it a GET, and no target file makes execute() keep the answer in memory.
Reponse Get(const QUrl &url, int timeoutMs, qint64 tailleMax)
{
    return execute(url, nullptr, {}, timeoutMs, nullptr, tailleMax);
}

Reponse Get(const QUrl &url, const Options &options, int timeoutMs, qint64 tailleMax)
{
    return execute(url, nullptr, {}, timeoutMs, nullptr, tailleMax, options);
}

Reponse Post(const QUrl &url, const QByteArray &body, const QString &contentType, int timeoutMs, qint64 tailleMax)
{
    return execute(url, &body, contentType, timeoutMs, nullptr, tailleMax);
}

Reponse Post(const QUrl &url, const QByteArray &body, const QString &contentType, const Options &options,
             int timeoutMs, qint64 tailleMax)
{
    return execute(url, &body, contentType, timeoutMs, nullptr, tailleMax, options);
}

// Default options mean no silence limit, no progress and no window to follow: time and size alone
// bound the transfer.
Reponse Download(const QUrl &url, const QString &targetFile, int timeoutMs, qint64 tailleMax)
{
    return Download(url, targetFile, Options{}, timeoutMs, tailleMax);
}

Reponse Download(const QUrl &url, const QString &targetFile, const Options &options, int timeoutMs, qint64 tailleMax)
{
    // Nothing touches the target until the whole answer is in and good.
    QSaveFile cible(targetFile);
    Reponse r = execute(url, nullptr, {}, timeoutMs, &cible, tailleMax, options);
    if (!r.ok) {
        cible.cancelWriting();
        return r;
    }
    // A 2xx answer with an empty body never opened the file in execute(); opening it here gives an
    // empty target. If commit() fails, success is withdrawn while the status and final address
    // stay filled in.
    if ((!cible.isOpen() && !cible.open(QIODevice::WriteOnly)) || !cible.commit()) {
        r.ok = false;
        r.erreur = erreurEcriture(targetFile, cible.errorString());
    }
    return r;
}

// The name is checked before it is joined to the folder and before a request is sent: "../x" would
// otherwise lead out of the folder.
Reponse DownloadDans(const QUrl &url, const QString &folder, const QString &name, int timeoutMs)
{
    if (!NomFichierSur(name)) {
        Reponse r;
        r.erreur = QStringLiteral("Nom de fichier refusé : %1").arg(name);
        return r;
    }
    return Download(url, QDir(folder).filePath(name), timeoutMs);
}

// The length is counted in UTF-8 bytes, not characters: 128 times "é" makes 256 bytes and is
// refused.
bool NomFichierSur(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A name longer than the file system takes cannot be written anyway.
    if (name.toUtf8().size() > 255)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool HoteAccessible(const QString &host, int port, int timeoutMs, Systeme::Fermeture *fermeture)
{
    if (fermeture && fermeture->demandee())
        return false;
    QString nom = host.trimmed();
    if (nom.contains(QLatin1String("://"))) {
        const QUrl url(nom);
        nom = url.host();
        if (port <= 0)
            port = url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                                ? 443
                                : 80);
    }
    if (port <= 0)
        port = 80;
    // The range is tested before the cast to 16 bits, where 65616 would wrap round to 80.
    if (nom.isEmpty() || port > 65535)
        return false;

    QTcpSocket socket;
    socket.connectToHost(nom, static_cast<quint16>(port));
    // The attempt may already have succeeded or failed here; its signals would then be past and
    // the wait would last its full time.
    if (socket.state() != QAbstractSocket::ConnectedState
        && socket.state() != QAbstractSocket::UnconnectedState) {
        const QPointer<Systeme::Fermeture> suivie = fermeture;
        Systeme::Attends(
            timeoutMs,
            [&](QEventLoop &loop) {
                QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
                // An error ends the wait early, so a refused connection is known without waiting
                // for the delay.
                QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
            },
            suivie);
        if (suivie && suivie->demandee()) {
            socket.abort();
            return false;
        }
    }
    // Read before abort(), which puts the socket back to unconnected.
    const bool joint = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return joint;
}

// Reads a slice, inflates it into a fixed buffer and writes what came out, until the input ends.
// It succeeds if the input stops exactly at the end of a gzip member; each return before commit()
// leaves the target alone.
Resultat DecompresseGzip(const QString &src, const QString &dst, qint64 tailleMax)
{
    Resultat r;
    const QString nomSource = QDir::toNativeSeparators(src);
    QFile entree(src);
    if (!entree.open(QIODevice::ReadOnly)) {
        r.erreur = QStringLiteral("Impossible de lire le fichier %1 : %2")
                       .arg(nomSource, entree.errorString());
        return r;
    }
    const QString endommage = QStringLiteral("Le fichier %1 est endommagé ou n'est pas une archive gzip.")
                                  .arg(nomSource);
    // peek() leaves the two signature bytes in place for inflate(). An empty or one-byte file
    // fails this test as well.
    if (entree.peek(2) != QByteArray("\x1f\x8b", 2)) {
        r.erreur = endommage;
        return r;
    }

    QSaveFile sortie(dst);
    if (!sortie.open(QIODevice::WriteOnly)) {
        r.erreur = erreurEcriture(dst, sortie.errorString());
        return r;
    }

    // Zeroed, which makes zlib use its default allocators and start with no input.
    z_stream z{};
    // 16 + MAX_WBITS: the gzip wrapper, whose CRC-32 and length zlib checks at the end.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        r.erreur = QStringLiteral("Décompression impossible.");
        return r;
    }
    // Frees zlib's state on each return from here on.
    const std::unique_ptr<z_stream, int (*)(z_stream *)> garde(&z, inflateEnd);

    QByteArray lu;
    QByteArray tampon(TailleTranche, Qt::Uninitialized);
    bool abime = false;
    // False at the start, so a stream that stops before its first member ends is refused.
    // `sortiePleine` means the last call filled the buffer: inflate() is then called again before
    // more is read, even with no input left.
    bool finMembre = false;
    bool sortiePleine = false;
    qint64 total = 0;
    for (;;) {
        if (z.avail_in == 0 && !sortiePleine) {
            lu = entree.read(TailleTranche);
            if (lu.isEmpty())
                break;
            z.next_in = reinterpret_cast<Bytef *>(lu.data());
            z.avail_in = static_cast<uInt>(lu.size());
        }
        // There is a byte to look at here: `sortiePleine` is false after a member's end, so the
        // block above has refilled an empty input or left the loop.
        if (finMembre) {
            // Another gzip member follows (files joined end to end): expand it too; anything
            // else after the end is damage.
            if (*z.next_in != 0x1f) {
                abime = true;
                break;
            }
            // Keeps the input position and the gzip mode. `total` is not reset, so the size limit
            // covers all the members together.
            inflateReset(&z);
            finMembre = false;
        }
        z.next_out = reinterpret_cast<Bytef *>(tampon.data());
        z.avail_out = static_cast<uInt>(tampon.size());
        const int etat = inflate(&z, Z_NO_FLUSH);
        // Happens when the last output filled the buffer exactly and nothing was held back: the
        // guess in `sortiePleine` was wrong, and reading goes on.
        if (etat == Z_BUF_ERROR && z.avail_in == 0) {
            sortiePleine = false; // no progress without more input
            continue;
        }
        if (etat != Z_OK && etat != Z_STREAM_END) {
            abime = true;
            break;
        }
        // With a buffer of 65536 and 15536 bytes left free, 50000 were produced. The total is
        // tested before the write, so no more than `tailleMax` bytes reach the temporary file.
        const qint64 produit = tampon.size() - z.avail_out;
        total += produit;
        if (total > tailleMax) {
            sortie.cancelWriting();
            r.erreur = QStringLiteral("Le fichier %1 se décompresse au-delà de la taille admise (%2 Mo) : il est refusé.")
                           .arg(nomSource, megaOctets(tailleMax));
            return r;
        }
        if (sortie.write(tampon.constData(), produit) != produit) {
            r.erreur = erreurEcriture(dst, sortie.errorString());
            sortie.cancelWriting();
            return r;
        }
        finMembre = etat == Z_STREAM_END;
        sortiePleine = z.avail_out == 0 && !finMembre; // inflate may hold more output
    }

    if (abime || !finMembre) {
        // Damaged data, or the file stops before the end of its stream.
        sortie.cancelWriting();
        r.erreur = endommage;
        return r;
    }
    if (!sortie.commit()) {
        r.erreur = erreurEcriture(dst, sortie.errorString());
        return r;
    }
    r.ok = true;
    return r;
}

// The text becomes UTF-8 first: "a b&é" gives "a%20b%26%C3%A9". The result is plain ASCII, so
// fromLatin1() loses nothing.
QString Encode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Decode(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The braces fill PageHtml in its declared order, title then text: swapping its members would swap
// the values without an error.
PageHtml LitPageHtml(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return {doc.metaInformation(QTextDocument::DocumentTitle), doc.toPlainText()};
}

bool AdresseWebValide(const QString &adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    return adresseWeb(url);
}

bool AdresseAvecIdentifiants(const QString &adresse)
{
    return identifiants(QUrl(adresse.trimmed()));
}

QString AdresseSansIdentifiants(const QString &adresse)
{
    const QUrl url(adresse.trimmed());
    if (!identifiants(url))
        return adresse;
    return url.toString(QUrl::RemoveUserInfo);
}

} // namespace Web
