#include "ThemeFileReader.h"

#include "DebugLog.h"
#include "ThemeSectionTag.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace {

qint64 bytesLeft(const QIODevice& device)
{
    return device.size() - device.pos();
}

int tagOf(const QByteArray& payload)
{
    if (payload.size() < 4)
        return ThemeSectionTag::kNone;
    return qFromBigEndian<qint32>(payload.constData());
}

} // namespace

ThemeFileContent ThemeFileReader::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugLog::write(QStringLiteral("ThemeFileReader::readFile: cannot open ") + path);
        ThemeFileContent content;
        content.outcome = ThemeFileContent::Outcome::Unreadable;
        return content;
    }
    return read(file);
}

ThemeFileContent ThemeFileReader::parse(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

ThemeFileContent ThemeFileReader::read(QIODevice& device)
{
    ThemeFileContent content;
    while (bytesLeft(device) > 0) {
        char lengthBytes[4];
        if (bytesLeft(device) < 4 || device.read(lengthBytes, 4) != 4) {
            content.outcome = ThemeFileContent::Outcome::StrayBytes;
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(lengthBytes);
        if (length < 4)
            continue;
        const qint64 payloadBytes = qint64(length) - 4;
        if (payloadBytes > bytesLeft(device) || payloadBytes > kMaxSectionBytes) {
            DebugLog::write(QStringLiteral("data corrupted"));
            content.outcome = ThemeFileContent::Outcome::Truncated;
            break;
        }
        ThemeSectionBlock block;
        block.payload = device.read(payloadBytes);
        if (block.payload.size() != payloadBytes) {
            DebugLog::write(QStringLiteral("data corrupted"));
            content.outcome = ThemeFileContent::Outcome::Truncated;
            break;
        }
        block.tag = tagOf(block.payload);
        content.sections.append(block);
        if (content.sections.size() >= kMaxSections && bytesLeft(device) > 0) {
            DebugLog::write(QStringLiteral("data corrupted"));
            content.outcome = ThemeFileContent::Outcome::Truncated;
            break;
        }
    }
    return content;
}
