#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1, port 0, for the download tests and the
// download benchmark. Each path answers as its Route says; unknown paths get 404. Keeps
// connections alive between requests unless a route ends its connection, and counts the
// requests per path. Large bodies are written as the socket drains, so a generated body
// of hundreds of MB (or one too long to ever end) costs no memory.
// Thread of the object (the test's GUI thread).
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    // The Content-Length header: the body's size, none, 1000 bytes more than the body, or
    // half the body (which only a chunked body can get past the client).
    enum class Length { Right, Missing, TooLarge, TooSmall };

    struct Route
    {
        int status = 200;
        QByteArray body;
        qint64 generatedBytes = -1; // >= 0: the body is pattern(generatedBytes) instead
        Length length = Length::Right;
        bool gzipWhenAsked = false; // gzip-encode when the request accepts gzip
        QByteArray location;        // a Location header (redirects)
        qint64 closeAfterBytes = -1; // >= 0: the connection is cut after that many body bytes
        bool stallAfterHeaders = false;
        bool chunked = false;        // chunked transfer coding, with Length's header beside it
        qint64 pieceBytes = -1;      // > 0: a slow sender, pieces of this size ...
        int pieceIntervalMs = 0;     // ... this far apart
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    explicit TestHttpServer(QObject* parent = nullptr);
    ~TestHttpServer() override;

    bool listen();
    quint16 port() const;
    QUrl url(const QString& path) const;
    QString baseAddress() const; // "http://127.0.0.1:<port>/"

    void setRoute(const QString& path, const Route& route);
    int requestCount(const QString& path) const;
    int totalRequests() const;
    // Connections the client closed while their body was still being sent.
    int abandonedBodies() const;
    // The raw header block of the last request for path.
    QByteArray lastRequestHeaders(const QString& path) const;

    // The generated body: the same bytes for the same size, not compressible to nothing.
    static QByteArray pattern(qint64 size);
    static void fillPattern(char* out, qint64 offset, qint64 size);
    static QByteArray gzip(const QByteArray& bytes);

private:
    struct Connection;

    void onNewConnection();
    void onReadyRead(Connection* connection);
    void respond(Connection* connection, const QString& path, const QByteArray& headers);
    void feed(Connection* connection);
    void sendPiece(Connection* connection, qint64 bytes);
    void schedulePiece(Connection* connection);
    void drop(Connection* connection);

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QString, int> m_counts;
    QHash<QString, QByteArray> m_lastHeaders;
    QList<Connection*> m_connections;
    int m_abandonedBodies = 0;
};
