#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace cvtest {

// A small HTTP/1.1 server on 127.0.0.1 for tests: the web services of the program are pointed
// at it, so no test leaves the machine.
//
//   cvtest::HttpServer server;                       // listens on a free port at once
//   server.setResponse("/data/page.htm", {200, "Total : 12"});
//   server.setHandler("/compteur", [&](const auto &) { return Response{200, QByteArray::number(++n)}; });
//   server.serveFolder(fixtures);                    // other paths: files of that folder, else 404
//   Web::Get(server.url("/data/page.htm?temps=1"));
//   server.requests().last().path                    // "/data/page.htm?temps=1"
//
// A path is matched with its query first, then without it; a canned answer may wait before
// it is sent (timeouts) and may be sent gzip-encoded. Each connection carries one request and
// is closed after the answer. Everything runs in the test's own thread: the client's local
// event loop is what drives the server.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Response
    {
        Response(int status_ = 200, QByteArray body_ = {},
                 QByteArray contentType_ = "text/plain; charset=utf-8")
            : status(status_), body(std::move(body_)), contentType(std::move(contentType_))
        {
        }
        // Adds a header to send as given.
        Response &withHeader(const QByteArray &name, const QByteArray &value)
        {
            headers.append(qMakePair(name, value));
            return *this;
        }

        int status = 200;
        QByteArray body;
        QByteArray contentType;
        Headers headers; // extra headers, sent as given
        int delayMs = 0; // wait before answering
        bool gzip = false; // body sent with Content-Encoding: gzip
        // The body sent again and again, never ending, until the client goes; with
        // `announcedLength` >= 0 the headers claim that length (also for a plain body: a
        // length longer than the body sent is a transfer cut short).
        bool endless = false;
        qint64 announcedLength = -1;
        // No Content-Length at all: the end of the connection ends the body.
        bool noLength = false;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path; // with its query
        Headers headers;
        QByteArray body;
        // The first header of that name, without regard to case; empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    using Handler = std::function<Response(const Request &)>;

    explicit HttpServer(QObject *parent = nullptr);
    ~HttpServer() override;

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>" followed by the path.
    QString url(const QString &path = QStringLiteral("/")) const;

    void setResponse(const QByteArray &path, const Response &response);
    void setHandler(const QByteArray &path, Handler handler);
    // Answers any other path with the file of that name under the folder.
    void serveFolder(const QString &folder);

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // Stops listening and drops every open connection (the destructor does it too).
    void close();

    // A redirection to `location`.
    static Response redirect(const QByteArray &location, int status = 302);
    // Data in the gzip file format, for fixtures.
    static QByteArray gzip(const QByteArray &data);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Response answerFor(const Request &request) const;
    static void send(QTcpSocket *socket, const Response &response);

    QTcpServer m_server;
    QHash<QByteArray, Handler> m_handlers;
    QString m_folder;
    QList<Request> m_requests;
    struct Connection
    {
        QByteArray received;
        bool answered = false;
    };
    QHash<QTcpSocket *, Connection> m_connections;
};

} // namespace cvtest
