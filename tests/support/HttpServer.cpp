/*
 * Serves HTTP to the tests on the loopback address, from the event loop of its thread, which must
 * run for a request to be answered. The bytes of a connection pile up in m_connections until the
 * request is complete; it is then kept in m_requests, given to answerFor and its response written
 * by send, at once or after a delay. A connection gets one answer: it is closed after it, or, for
 * an endless response, fed until it drops.
 */
#include "HttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>

#include <array>

namespace cvtest {

namespace {

// Requests of the tests are small; anything larger is a fault of the client under test.
constexpr qsizetype MaxRequestBytes = 16 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

quint32 crc32(const QByteArray &data)
{
    // Built once, at the first call: entry i is the byte i put through eight shifts, lowest bit
    // first, so that the loop below handles a whole byte with one lookup.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data)
        crc = table[(crc ^ static_cast<quint8>(ch)) & 0xFF] ^ (crc >> 8);
    // This inversion undoes the starting value when there is no data: empty input gives 0.
    return crc ^ 0xFFFFFFFFu;
}

// Lowest byte first, as gzip wants its numbers: 0x01020304 is written 04 03 02 01.
void appendLe32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

// Names are compared without regard to case. The first match wins when a header is repeated; an
// absent one gives an empty value.
QByteArray HttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

HttpServer::HttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
    // Port 0 lets the system pick a free one, so several test programs can run at the same time.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qWarning("HttpServer: cannot listen on 127.0.0.1: %s", qPrintable(m_server.errorString()));
}

HttpServer::~HttpServer()
{
    close();
}

QString HttpServer::url(const QString &path) const
{
    // The path goes in last, so that a percent code in it, such as "%20", is not taken for a place
    // marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpServer::setResponse(const QByteArray &path, const Response &response)
{
    // The lambda keeps its own copy, and every request for the path gets the same response.
    // Setting a path again replaces its handler.
    m_handlers.insert(path, [response](const Request &) { return response; });
}

void HttpServer::setHandler(const QByteArray &path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
}

void HttpServer::serveFolder(const QString &folder)
{
    m_folder = folder;
}

void HttpServer::close()
{
    m_server.close();
    // The order matters: abort() can emit disconnected, whose slot would touch the map and ask for
    // a second deletion. The sockets are therefore listed, the map emptied and each socket cut off
    // from this object before it is aborted.
    const auto sockets = m_connections.keys();
    m_connections.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

HttpServer::Response HttpServer::redirect(const QByteArray &location, int status)
{
    return Response(status).withHeader("Location", location);
}

QByteArray HttpServer::gzip(const QByteArray &data)
{
    // qCompress gives a 4-byte length, a 2-byte zlib header, the deflate stream and a 4-byte
    // Adler-32; the gzip format wants its own header and a CRC-32 with the length instead.
    // (qCompress gives no stream at all for empty data: an empty final block stands in.)
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    if (data.isEmpty()) {
        out.append("\x03\x00", 2);
    } else {
        const QByteArray z = qCompress(data, 9);
        out.append(z.mid(6, z.size() - 10));
    }
    // The trailer describes the data before compression: its checksum, then its length.
    appendLe32(out, crc32(data));
    appendLe32(out, static_cast<quint32>(data.size()));
    return out;
}

void HttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so all are taken.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The entry must exist before any data is handled, since onReadyRead drops the bytes of a
        // socket it does not find.
        m_connections.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            // The socket is still emitting its signal here, so its deletion waits for the event
            // loop.
            socket->deleteLater();
        });
    }
}

void HttpServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end() || it->answered) {
        // Bytes that come after the request was answered are read and dropped, so a connection
        // never yields a second request.
        socket->readAll();
        return;
    }
    it->received.append(socket->readAll());
    // Parsing starts again from the first byte at each arrival, so it does not matter where the
    // network cut the request.
    const QByteArray buffer = it->received;
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > MaxRequestBytes)
            socket->abort();
        return;
    }

    Request request;
    // Lines are split at the line feed alone; trimmed() then takes off the carriage return.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    // Stays 0 without a Content-Length, and also when its value is not a number; the body is then
    // empty.
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append(qMakePair(name, value));
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    // Checked before waiting for the body, so an oversized announcement ends the connection at
    // once.
    if (contentLength < 0 || contentLength > MaxRequestBytes) {
        socket->abort();
        return;
    }
    // The 4 is the blank line that ends the headers. With 10 bytes announced and 6 received,
    // nothing is recorded yet and the next arrival parses everything again.
    if (buffer.size() - (headerEnd + 4) < contentLength)
        return; // the body is still on its way
    request.body = buffer.mid(headerEnd + 4, contentLength);
    // Marked before the answer is made, which a delay may put off: data that comes meanwhile must
    // not start another request.
    it->answered = true;
    it->received.clear();
    m_requests.append(request);

    const Response response = answerFor(request);
    if (response.delayMs <= 0) {
        send(socket, response);
        return;
    }
    // The client may give up meanwhile: the socket is then gone.
    QPointer<QTcpSocket> guard(socket);
    // Tied to this object, so the timer is dropped if the server is destroyed before the delay
    // ends.
    QTimer::singleShot(response.delayMs, this, [guard, response] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            send(guard, response);
    });
}

HttpServer::Response HttpServer::answerFor(const Request &request) const
{
    const QByteArray withoutQuery = request.path.left(request.path.indexOf('?'));
    // The path with its query is tried first: for "/a?x=1", a handler set for exactly that wins
    // over one set for "/a".
    for (const QByteArray &key : {request.path, withoutQuery}) {
        const auto handler = m_handlers.constFind(key);
        if (handler != m_handlers.constEnd())
            return (*handler)(request);
    }
    if (!m_folder.isEmpty()) {
        const QString relative = QString::fromUtf8(QByteArray::fromPercentEncoding(withoutQuery));
        // cleanPath folds the ".." parts before the prefix test below, so a path that climbs out
        // of the folder ends in the 404. The slash added to the prefix keeps a neighbour such as
        // "www2" from passing for "www".
        const QString file = QDir::cleanPath(m_folder + QLatin1Char('/') + relative);
        QFile f(file);
        if (file.startsWith(QDir::cleanPath(m_folder) + QLatin1Char('/')) && QFileInfo(file).isFile()
            && f.open(QIODevice::ReadOnly)) {
            Response r;
            r.body = f.readAll();
            r.contentType = "application/octet-stream";
            return r;
        }
    }
    Response notFound;
    notFound.status = 404;
    notFound.body = "<html><head><title>404 Not Found</title></head><body>Not Found</body></html>";
    notFound.contentType = "text/html; charset=utf-8";
    return notFound;
}

void HttpServer::send(QTcpSocket *socket, const Response &response)
{
    if (response.endless) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
                          + "\r\nContent-Type: " + response.contentType + "\r\n";
        if (response.announcedLength >= 0)
            head += "Content-Length: " + QByteArray::number(response.announcedLength) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // The block that is sent over and over: the response's own body, or 64 KiB of filler when
        // it has none.
        const QByteArray body = response.body.isEmpty() ? QByteArray(64 * 1024, 'x') : response.body;
        const auto more = [socket, body] {
            // Tops the queue up to four blocks and stops; each bytesWritten calls it again.
            // Without this bound the loop would fill memory, since write() only queues.
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * body.size())
                socket->write(body);
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // The first call fills the queue; the later ones come from the signal.
        more();
        return;
    }
    // Compressed before the headers are written, because Content-Length must count the bytes sent.
    const QByteArray body = response.gzip ? gzip(response.body) : response.body;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                     + reasonPhrase(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    // An announced length of 0 or more replaces the real one, so a test can promise 100 bytes and
    // send 40. With noLength the client knows the end of the body only by the closing of the
    // connection.
    if (!response.noLength)
        out += "Content-Length: "
               + QByteArray::number(response.announcedLength >= 0 ? response.announcedLength : body.size()) + "\r\n";
    if (response.gzip)
        out += "Content-Encoding: gzip\r\n";
    out += "Connection: close\r\n";
    // Added after the fixed headers, not in their place: a name already written above appears
    // twice.
    for (const auto &h : response.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "\r\n";
    out += body;
    socket->write(out);
    // Closes only once the queued bytes have been written, so the answer is not cut short.
    socket->disconnectFromHost();
}

} // namespace cvtest
