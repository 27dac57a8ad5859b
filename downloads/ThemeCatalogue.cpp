/*
 * Turns a catalogue's INI text into download entries in ascending number order. parse has
 * readGroups fold the text into nested maps, takes the count from the "total" group, then passes
 * the address of each numbered group below it to entryFor. A refused address comes back as an
 * empty Entry and is skipped, so one bad item does not cost the others.
 */
#include "ThemeCatalogue.h"

#include "ThemeNames.h"

#include <QMap>
#include <QStringList>

namespace {

using Groups = QMap<QString, QMap<QString, QString>>; // lower-case group -> lower-case key -> value

QString unquoted(const QString& value)
{
    // The length check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

Groups readGroups(const QByteArray& ini)
{
    Groups groups;
    QString group;
    const QList<QByteArray> lines = ini.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        groups[group][key] = unquoted(line.mid(equals + 1).trimmed());
    }
    return groups;
}

} // namespace

ThemeCatalogue::Entry ThemeCatalogue::entryFor(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return Entry();
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    // Cut at the first dot: "pack.v2.zip" gives "pack".
    const QString baseName = fileName.section(QLatin1Char('.'), 0, 0);
    if (!ThemeNames::isSafeName(baseName))
        return Entry();
    return Entry{url, fileName, baseName};
}

QList<ThemeCatalogue::Entry> ThemeCatalogue::parse(const QByteArray& ini)
{
    const Groups groups = readGroups(ini);
    bool numeric = false;
    const qint64 count = groups.value(QStringLiteral("total")).value(QStringLiteral("num")).toLongLong(&numeric);
    if (!numeric || count <= 0)
        return {};

    // The group map sorts its keys as text, "10" before "2"; numeric keys put 2 first.
    QMap<qint64, QString> addresses; // in number order
    // Walking the groups present, not 0 to count - 1, keeps a huge count cheap.
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        bool isNumber = false;
        const qint64 index = group.key().toLongLong(&isNumber);
        // "07" is not group 7: the numbers are written plainly.
        if (!isNumber || index < 0 || index >= count || QString::number(index) != group.key())
            continue;
        const QString address = group.value().value(QStringLiteral("zipfile"));
        if (!address.isEmpty())
            addresses.insert(index, address);
    }
    QList<Entry> entries;
    for (const QString& address : qAsConst(addresses)) {
        const Entry entry = entryFor(address);
        if (!entry.url.isEmpty())
            entries.append(entry);
    }
    return entries;
}
