// The download benchmark's HTTP server, in a process of its own so that its work does
// not count against the program being measured: serves "/big" (a generated body of the
// size given as the first argument, in bytes), prints its port and runs until its
// standard input closes or it is ended.
#include "TestHttpServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 bytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : qint64(200) * 1000 * 1000;
    TestHttpServer server;
    if (!server.listen())
        return 1;
    TestHttpServer::Route route;
    route.generatedBytes = bytes;
    server.setRoute(QStringLiteral("/big"), route);
    std::printf("%u\n", unsigned(server.port()));
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
