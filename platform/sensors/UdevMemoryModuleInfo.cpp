/*
 * Asks udevadm for the properties of the machine's DMI device and builds one text from the memory
 * modules among them. moduleNames() runs the process within time bounds and passes its output,
 * even a partial one, to namesFromProperties(), which gathers the fields by module number before
 * joining them.
 */
#include "UdevMemoryModuleInfo.h"

#include "DebugLog.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>

UdevMemoryModuleInfo::UdevMemoryModuleInfo(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

QString UdevMemoryModuleInfo::moduleNames()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("udevadm"),
                  {QStringLiteral("info"), QStringLiteral("--query=property"), QStringLiteral("--path=/sys/class/dmi/id")});
    if (!process.waitForStarted(m_timeoutMs)) {
        DebugLog::write(QStringLiteral("memoryModuleName: udevadm not started: ") + process.errorString());
        return QString();
    }
    // The start and the answer have a time bound each, so with the last wait below the call can
    // take about twice m_timeoutMs plus a second.
    if (!process.waitForFinished(m_timeoutMs)) {
        DebugLog::write(QStringLiteral("memoryModuleName: udevadm gave no answer within %1 ms").arg(m_timeoutMs));
        const QByteArray partial = process.readAllStandardOutput();
        process.kill();
        // Lets the killed process end before QProcess is destroyed, which would otherwise have to
        // wait for it itself.
        process.waitForFinished(1000);
        return namesFromProperties(partial);
    }
    return namesFromProperties(process.readAllStandardOutput());
}

QString UdevMemoryModuleInfo::namesFromProperties(const QByteArray& output)
{
    struct Module
    {
        QString manufacturer;
        QString partNumber;
        bool absent = false;
    };
    // MEMORY_DEVICE_0_PART_NUMBER splits into module 0 and field PART_NUMBER.
    static const QRegularExpression key(QStringLiteral("^MEMORY_DEVICE_(\\d+)_([A-Z_]+)$"));
    // Sorted by number, so module 2 comes before module 10 whatever the order of the lines.
    QMap<int, Module> modules;
    const QString text = QString::fromLocal8Bit(output);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QRegularExpressionMatch match = key.match(line.left(equals));
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const int index = match.captured(1).toInt(&ok);
        // toInt fails on a number too large for an int, which drops the line.
        if (!ok || index < 0 || index > 1024)
            continue;
        const QString field = match.captured(2);
        const QString value = line.mid(equals + 1).trimmed();
        Module& module = modules[index];
        if (field == QLatin1String("MANUFACTURER"))
            module.manufacturer = value;
        else if (field == QLatin1String("PART_NUMBER"))
            module.partNumber = value;
        else if (field == QLatin1String("PRESENT") && value == QLatin1String("0"))
            module.absent = true;
    }
    QStringList rows;
    for (const Module& module : qAsConst(modules)) {
        // The trim removes the stray space when one of the two parts is missing; with both missing
        // the row is empty and left out.
        const QString row = (module.manufacturer + QLatin1Char(' ') + module.partNumber).trimmed();
        if (!module.absent && !row.isEmpty())
            rows.append(row);
    }
    return rows.join(QLatin1Char(' ')).trimmed();
}
