/*
 * Reads requests from local sockets and answers them from scripted routes, one at a time per
 * connection. Incoming bytes collect until a header block is complete; the answer's headers then
 * go out in one write and the body follows in pieces, driven by the socket's bytesWritten signal
 * and, for slow senders, by a timer. The sending flag joins the two halves: it holds back the next
 * request while a body is under way, and tells an abandoned download from a finished one.
 */
#include "TestHttpServer.h"

#include "TestZipBuilder.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 kFeedChunkBytes = 256 * 1024;
// Feeding pauses once this much waits in the socket. One chunk may overshoot it, so an unpaced
// body has at most about 1.25 MB waiting.
constexpr qint64 kSocketBacklogBytes = 1024 * 1024;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// One client socket and the answer going out on it. Owned through m_connections, and deleted by
// drop or the server's destructor, so delayed callbacks look the pointer up there before using it.
struct TestHttpServer::Connection
{
    QTcpSocket* socket = nullptr;
    QByteArray input;
    // The body being sent: held bytes, or a generated body fed as the socket drains.
    QByteArray body;
    // Zero or more: the body is computed while sending and body stays empty. -1: the bytes are
    // held in body.
    qint64 generatedBytes = -1;
    qint64 sent = 0;
    qint64 stopAt = -1; // body bytes after which the connection ends
    bool closeAfterBody = false;
    bool sending = false;
    bool chunked = false;
    bool lastChunkSent = false;
    qint64 pieceBytes = -1; // > 0: one piece per pieceIntervalMs
    int pieceIntervalMs = 0;
    bool pieceDue = false;
};

TestHttpServer::TestHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer()
{
    for (Connection* connection : qAsConst(m_connections)) {
        // Detached first, or abort would emit disconnected into drop, which deletes the connection
        // and changes the list during this loop.
        connection->socket->disconnect(this);
        connection->socket->abort();
        delete connection->socket;
        delete connection;
    }
}

bool TestHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return m_server.serverPort();
}

QUrl TestHttpServer::url(const QString& path) const
{
    // The base address already ends in a slash, so /a and a give the same address.
    return QUrl(baseAddress() + (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path));
}

QString TestHttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void TestHttpServer::setRoute(const QString& path, const Route& route)
{
    m_routes.insert(path, route);
}

int TestHttpServer::requestCount(const QString& path) const
{
    return m_counts.value(path);
}

int TestHttpServer::totalRequests() const
{
    int total = 0;
    for (int count : m_counts)
        total += count;
    return total;
}

int TestHttpServer::abandonedBodies() const
{
    return m_abandonedBodies;
}

QByteArray TestHttpServer::lastRequestHeaders(const QString& path) const
{
    return m_lastHeaders.value(path);
}

void TestHttpServer::fillPattern(char* out, qint64 offset, qint64 size)
{
    for (qint64 i = 0; i < size; ++i) {
        // A byte depends only on its absolute position, so a body fed in pieces equals one made
        // whole. Position 1 gives 2654435761 >> 13 = 324027, whose low byte is 187.
        const quint64 at = quint64(offset + i);
        out[i] = char((at * 2654435761u) >> 13 ^ (at >> 7));
    }
}

QByteArray TestHttpServer::pattern(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    fillPattern(bytes.data(), 0, size);
    return bytes;
}

QByteArray TestHttpServer::gzip(const QByteArray& bytes)
{
    return TestZipBuilder::rawDeflate(bytes, 15 + 16);
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* connection = new Connection;
        connection->socket = socket;
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] { feed(connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { drop(connection); });
    }
}

void TestHttpServer::onReadyRead(Connection* connection)
{
    connection->input += connection->socket->readAll();
    // One request at a time: the next is read once this one's answer is out.
    while (!connection->sending) {
        // An incomplete header block stays in input, and the next readyRead appends to it.
        const int end = connection->input.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = connection->input.left(end + 4);
        connection->input.remove(0, end + 4);
        const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
        // GET /a?b HTTP/1.1 gives /a?b: the query stays part of the path and must be in the
        // route's key too.
        const QString path = words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QString();
        m_counts[path] += 1;
        m_lastHeaders.insert(path, head);
        // A short body can be finished within this call; sending is then false again and the loop
        // takes the next request.
        respond(connection, path, head);
    }
}

void TestHttpServer::respond(Connection* connection, const QString& path, const QByteArray& headers)
{
    Route route;
    if (m_routes.contains(path)) {
        route = m_routes.value(path);
    } else {
        route.status = 404;
        route.body = "<html>not found</html>";
    }
    connection->body = route.generatedBytes >= 0 ? QByteArray() : route.body;
    connection->generatedBytes = route.generatedBytes;
    QByteArray encoding;
    if (route.gzipWhenAsked && headers.toLower().contains("accept-encoding: ") && headers.toLower().contains("gzip")) {
        // Compression needs the whole body, so a generated one is built in memory here and then
        // sent as held bytes. The length below is that of the compressed form.
        const QByteArray plain = route.generatedBytes >= 0 ? pattern(route.generatedBytes) : route.body;
        connection->body = gzip(plain);
        connection->generatedBytes = -1;
        encoding = "gzip";
    }
    const qint64 bodyBytes = connection->generatedBytes >= 0 ? connection->generatedBytes : connection->body.size();

    QByteArray out = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonOf(route.status) + "\r\n";
    // For a body of 5000 bytes, Right declares 5000, TooLarge 6000 and TooSmall 2500; Missing
    // writes no header.
    if (route.length == Length::Right)
        out += "Content-Length: " + QByteArray::number(bodyBytes) + "\r\n";
    else if (route.length == Length::TooLarge)
        out += "Content-Length: " + QByteArray::number(bodyBytes + 1000) + "\r\n";
    else if (route.length == Length::TooSmall)
        out += "Content-Length: " + QByteArray::number(bodyBytes / 2) + "\r\n";
    if (route.chunked)
        out += "Transfer-Encoding: chunked\r\n";
    if (!encoding.isEmpty())
        out += "Content-Encoding: " + encoding + "\r\n";
    if (!route.location.isEmpty())
        out += "Location: " + route.location + "\r\n";
    for (const auto& header : route.headers)
        out += header.first + ": " + header.second + "\r\n";
    // Without a right length the client could misjudge where a following answer starts, so the
    // connection is not used again.
    connection->closeAfterBody = route.length != Length::Right;
    if (connection->closeAfterBody)
        out += "Connection: close\r\n";
    out += "\r\n";
    connection->socket->write(out);
    // sending is still false, so feed does nothing for this answer and a client that gives up is
    // not counted as abandoning a body.
    if (route.stallAfterHeaders)
        return; // headers only; the connection stays open and silent
    connection->sent = 0;
    // A limit beyond the end cuts nothing: 900 on a body of 500 bytes sends all 500.
    connection->stopAt = route.closeAfterBytes >= 0 ? std::min(route.closeAfterBytes, bodyBytes) : bodyBytes;
    connection->chunked = route.chunked;
    connection->lastChunkSent = false;
    connection->pieceBytes = route.pieceBytes;
    connection->pieceIntervalMs = route.pieceIntervalMs;
    // The first piece goes at once; the interval lies between pieces.
    connection->pieceDue = true;
    connection->sending = true;
    feed(connection);
}

// Moves the body on as far as the socket and the pace allow, then ends the answer. It is entered
// repeatedly, from respond, bytesWritten and the piece timer, and leaves whatever cannot be done
// yet to a later call.
void TestHttpServer::feed(Connection* connection)
{
    if (!connection->sending)
        return;
    QTcpSocket* socket = connection->socket;
    const bool paced = connection->pieceBytes > 0;
    while (connection->sent < connection->stopAt && socket->bytesToWrite() < kSocketBacklogBytes) {
        // bytesWritten leads here too; without this check a drained piece would bring the next one
        // at once, whatever the interval.
        if (paced && !connection->pieceDue)
            break;
        const qint64 piece = std::min(paced ? connection->pieceBytes : kFeedChunkBytes, connection->stopAt - connection->sent);
        sendPiece(connection, piece);
        if (paced) {
            connection->pieceDue = false;
            schedulePiece(connection);
        }
    }
    if (connection->sent < connection->stopAt)
        return;
    const qint64 bodyBytes = connection->generatedBytes >= 0 ? connection->generatedBytes : connection->body.size();
    // With a limit of 300 on a body of 1000 this is true, and a chunked body then ends without its
    // closing chunk.
    const bool cut = connection->stopAt < bodyBytes;
    // This point can be reached again while the socket drains, so the flag keeps the closing chunk
    // from going out twice.
    if (connection->chunked && !cut && !connection->lastChunkSent) {
        socket->write("0\r\n\r\n");
        connection->lastChunkSent = true;
    }
    if (cut || connection->closeAfterBody) {
        if (socket->bytesToWrite() > 0)
            return; // closed once the last bytes are out
        // Cleared first, so drop does not count this close as an abandoned body. The disconnect
        // may emit disconnected at once and delete connection, which must not be used after it.
        connection->sending = false;
        socket->disconnectFromHost();
        return;
    }
    connection->sending = false;
    connection->body.clear();
    // Requests that arrived during the body bring no new readyRead, so they are taken up here. The
    // call is queued because feed may be running inside the loop of onReadyRead.
    if (!connection->input.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, connection] {
                if (m_connections.contains(connection))
                    onReadyRead(connection);
            },
            Qt::QueuedConnection);
}

void TestHttpServer::sendPiece(Connection* connection, qint64 bytes)
{
    QByteArray piece;
    if (connection->generatedBytes >= 0) {
        piece.resize(int(bytes));
        fillPattern(piece.data(), connection->sent, bytes);
    } else {
        piece = connection->body.mid(int(connection->sent), int(bytes));
    }
    // The size line is hexadecimal: 256 KB is announced as 40000. sent leaves this framing out, as
    // stopAt does.
    if (connection->chunked)
        piece = QByteArray::number(bytes, 16) + "\r\n" + piece + "\r\n";
    connection->socket->write(piece);
    connection->sent += bytes;
}

void TestHttpServer::schedulePiece(Connection* connection)
{
    if (connection->sent >= connection->stopAt)
        return;
    // The timer is not cancelled when the client leaves, hence the lookup before the pointer is
    // used.
    QTimer::singleShot(connection->pieceIntervalMs, this, [this, connection] {
        if (!m_connections.contains(connection))
            return;
        connection->pieceDue = true;
        feed(connection);
    });
}

void TestHttpServer::drop(Connection* connection)
{
    if (!m_connections.removeOne(connection))
        return;
    if (connection->sending)
        m_abandonedBodies += 1;
    connection->socket->disconnect(this);
    // Deleted later because this runs inside the socket's own disconnected signal.
    connection->socket->deleteLater();
    delete connection;
}
