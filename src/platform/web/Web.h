#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "Systeme.h"

#include <functional>

// Synchronous web access for a program whose handlers run on the window thread: each call runs
// a local event loop until the answer is in, so the windows keep painting, and each call is
// bounded in time. User input is held back while a call runs (it is handled afterwards), so a
// click cannot start a second request from inside the first one.
//
// Every call makes its own network access manager: requests are few and far between, and the
// layer then keeps no state at all. Nothing is ever taken from or kept in a cache.
namespace Web {

// A page gets 30 seconds (600 ticks of 50 ms); every request gets the same unless its caller
// says otherwise.
inline constexpr int DelaiRequeteMs = 30000;
// The daily export of the film database and the posters are larger than a page: they get
// more time on a slow line.
inline constexpr int DelaiTelechargementMs = 120000;
// A redirection chain longer than this is a loop.
inline constexpr int RedirectionsMax = 10;
// The most an answer may hold, from its announced length and while it is read: a page or a
// service's answer, and a downloaded file (the film database's daily export, a poster). A
// larger answer is abandoned with a French message, and nothing of it is kept.
inline constexpr qint64 TailleMaxReponse = 32LL * 1024 * 1024;
inline constexpr qint64 TailleMaxTelechargement = 1024LL * 1024 * 1024;
// A web server that does not accept a connection within 3 seconds is taken as out of reach:
// a server on the network answers well within that.
inline constexpr int DelaiAccessibiliteMs = 3000;

struct Reponse
{
    bool ok = false; // transfer complete and HTTP status 2xx (and, for a download, file written)
    int statut = 0; // HTTP status of the last answer, 0 when none came
    QByteArray corps; // body of the answer (empty for a download)
    QString typeContenu; // Content-Type header as sent
    QString erreur; // French text, empty when ok
    bool delaiDepasse = false; // the bound ran out before the answer was complete
    bool tropGrand = false; // the answer was larger than its kind of request admits
    bool annulee = false; // the window named by the request was closed meanwhile
    QUrl urlFinale; // the address answered after redirections
};

// What a caller may add to a request: header lines (set after the layer's own, so a service
// that wants its own User-Agent gets it), and a progress callback told the bytes received so
// far and the announced length (-1 when the answer announces none) each time a piece arrives.
// With `silenceMs`, the request is also given up once no byte has passed to or from the
// server for that long (a connection taken and never answered, a transfer that stalls),
// whatever its bound; a server that keeps sending, however slowly, its headers too, has the
// request's whole bound.
// With `fermeture`, the closing of its window asked during the wait gives the request up at
// once (`annulee`, nothing written), and a request made after is not sent.
struct Options
{
    QList<QPair<QByteArray, QByteArray>> entetes;
    std::function<void(qint64 recu, qint64 annonce)> progression;
    int silenceMs = 0;
    QPointer<Systeme::Fermeture> fermeture;
};

// A GET of the address. Only http and https addresses are accepted.
Reponse Get(const QUrl &url, int timeoutMs = DelaiRequeteMs, qint64 tailleMax = TailleMaxReponse);
Reponse Get(const QUrl &url, const Options &options, int timeoutMs = DelaiRequeteMs,
            qint64 tailleMax = TailleMaxReponse);
// A POST of `body`, sent as given, with the given Content-Type.
Reponse Post(const QUrl &url, const QByteArray &body, const QString &contentType,
             int timeoutMs = DelaiRequeteMs, qint64 tailleMax = TailleMaxReponse);
Reponse Post(const QUrl &url, const QByteArray &body, const QString &contentType, const Options &options,
             int timeoutMs = DelaiRequeteMs, qint64 tailleMax = TailleMaxReponse);
// Saves the resource at the address into `targetFile` (full path, overwritten). The file is
// written through a temporary file beside it: when the answer is not a 2xx status or the
// transfer fails, the target is left as it was.
// A body shorter than its announced length is a failed transfer too; without an announced
// length the end of the stream ends the file.
Reponse Download(const QUrl &url, const QString &targetFile, int timeoutMs = DelaiTelechargementMs,
                 qint64 tailleMax = TailleMaxTelechargement);
Reponse Download(const QUrl &url, const QString &targetFile, const Options &options,
                 int timeoutMs = DelaiTelechargementMs, qint64 tailleMax = TailleMaxTelechargement);
// Download into `folder` under a file name that came from a server or a page: refused unless
// it is a plain file name (NomFichierSur).
Reponse DownloadDans(const QUrl &url, const QString &folder, const QString &name,
                     int timeoutMs = DelaiTelechargementMs);

// True when `name` is a plain file name that stays inside the folder it is joined to: not
// empty, not "." or "..", no slash or backslash, no drive colon, no control character.
bool NomFichierSur(const QString &name);

// Whether a web host answers: a TCP connection to its web port (80, or 443 for an https
// address). `host` is a host name, an address, or a URL whose host and port are used. A test
// that cannot be made (no name resolution, no network) answers false. With `fermeture`, the
// closing of its window asked meanwhile ends the test at once (false).
bool HoteAccessible(const QString &host, int port = 0, int timeoutMs = DelaiAccessibiliteMs,
                    Systeme::Fermeture *fermeture = nullptr);

struct Resultat
{
    bool ok = false;
    QString erreur; // French text, empty when ok
};

// Expands the gzip file `src` into `dst` (overwritten). A file that is not gzip, is damaged, is
// cut short or expands beyond `tailleMax` is refused with an error and leaves `dst` as it was.
Resultat DecompresseGzip(const QString &src, const QString &dst, qint64 tailleMax = 4 * TailleMaxTelechargement);

// Percent-encoding of a text for a query value or a path segment (UTF-8; everything but the
// unreserved characters A-Z a-z 0-9 - . _ ~ is encoded, so "+" and "/" survive).
QString Encode(const QString &text);
// The reverse (a "+" stays a plus).
QString Decode(const QString &text);

// The title and the rendered text of an HTML page (what a browser's document gives as its
// title and its body's text); needs the GUI application object.
struct PageHtml
{
    QString titre;
    QString texte;
};
PageHtml LitPageHtml(const QString &html);

// An address of the web: http or https, with a host, well formed as it stands, and naming no
// user nor password (a request would hand them to the server, a message would show them).
bool AdresseWebValide(const QString &adresse);
// Whether the address names a user or a password before its host.
bool AdresseAvecIdentifiants(const QString &adresse);
// The address as a message may show it: without the user and password it may name.
QString AdresseSansIdentifiants(const QString &adresse);

} // namespace Web
