#pragma once

// The theme server of the downloader tests: a local HTTP server with catalogues and theme
// archives at the addresses the downloader asks for, and "match.dat" naming folder "F".
#include "MatchFile.h"
#include "TestHttpServer.h"
#include "TestZipBuilder.h"
#include "ThemeStream.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStringList>

struct ThemeServerRig
{
    static QByteArray matchBytes(const QString& folder)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ThemeStream::pin(out);
        out << folder;
        return bytes;
    }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A theme archive as the server has them: "theme_<name>/<name>.theme" and a picture.
    static QByteArray themeArchive(const QString& name)
    {
        TestZipBuilder zip;
        const QByteArray top = "theme_" + name.toUtf8();
        zip.addFolder(top + '/');
        zip.addFile(top + '/' + name.toUtf8() + ".theme", "theme file of " + name.toUtf8());
        zip.addFile(top + "/res/bg.png", QByteArray(3000, 'p'));
        return zip.build();
    }

    // "[total] num=<count>" and one group per address.
    static QByteArray catalogue(const QStringList& addresses)
    {
        QByteArray ini = "[total]\r\nnum=" + QByteArray::number(addresses.size()) + "\r\n";
        for (int i = 0; i < addresses.size(); ++i)
            ini += "[" + QByteArray::number(i) + "]\r\nzipFile=" + addresses.at(i).toUtf8() + "\r\n";
        return ini;
    }

    static QString cataloguePath(int width, int height, const QString& kind)
    {
        return QStringLiteral("/download/MORVANE/F/%1%2/%3/themeInfo.ini").arg(width).arg(height).arg(kind);
    }

    void serve(const QString& path, const QByteArray& body, int status = 200)
    {
        TestHttpServer::Route route;
        route.status = status;
        route.body = body;
        server.setRoute(path, route);
    }

    // An archive at "/archives/theme_<name>.zip"; returns its address.
    QString serveTheme(const QString& name)
    {
        const QString path = QStringLiteral("/archives/theme_%1.zip").arg(name);
        serve(path, themeArchive(name));
        return server.url(path).toString();
    }

    TestHttpServer server;
};
