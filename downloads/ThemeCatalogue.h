#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// A theme server's "themeInfo.ini", read as plain values: group "total" with "num", and
// groups "0" .. "num - 1" each with "zipFile", the address of one theme archive. Keys and
// group names match whatever their case (the server's files are written for a reader that
// ignores case). Only groups the file holds are read, in number order, so neither a huge
// "num" nor gaps cost anything. An address is taken when it is http or https with a host
// and its base name (the last path segment up to its first ".") is a safe file name.
// Any thread (pure function).
class ThemeCatalogue
{
public:
    struct Entry
    {
        QUrl url;
        QString fileName; // last path segment, extension included
        QString baseName; // fileName up to its first "."
    };

    static QList<Entry> parse(const QByteArray& ini);
    // The entry for one address, or an entry with an empty url when it is not taken.
    static Entry entryFor(const QString& address);
};
