/*
 * Stores and fetches short texts by group and key, in two ways: readKey() and writeKey() handle
 * one key per session, while the batch methods keep one QSettings object open over all their rows.
 * Both ways call the guard before QSettings is built, read through textOf() and end their writes
 * in finish(). A null string stands for an absent key throughout, and remarksOrDefaults() relies
 * on it to see which rows still need a default.
 */
#include "SensorNameConfig.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "SettingsFileGuard.h"

#include <QSettings>

namespace {

const QString kRemarkKey = QStringLiteral("group");
const QString kTileKey = QStringLiteral("index");

// A null string for an absent key. A value the INI reader turns into a list (a hand-edited
// line with an unquoted comma) is still the user's text.
QString textOf(const QVariant& value)
{
    // toString() on a list of several items gives an empty string, which would lose the name. A
    // line holding Fan, rear is read as two items and joined back to "Fan, rear".
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.isValid() ? value.toString() : QString();
}

QString readKey(const QString& path, const QString& group, const QString& key)
{
    SettingsFileGuard::setAsideIfUnsafe(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    const QVariant value = settings.value(key);
    settings.endGroup();
    return textOf(value);
}

// sync() has to come before the check, since status() cannot tell of a failed write that has not
// been tried yet.
void finish(QSettings& settings, const QString& path)
{
    settings.sync();
    // A malformed file reads as far as it goes (a format error) and is written all the same.
    if (settings.status() == QSettings::AccessError)
        DebugLog::write(QStringLiteral("SensorNameConfig: cannot write %1").arg(path));
}

void writeKey(const QString& path, const QString& group, const QString& key, const QString& value)
{
    SettingsFileGuard::setAsideIfUnsafe(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    finish(settings, path);
}

// Row 3 becomes the full key "3/group", the same entry readKey() reaches with beginGroup("3"). The
// two forms must stay alike, or single and batch calls would stop seeing each other's remarks.
QString remarkIn(const QSettings& settings, int row)
{
    return textOf(settings.value(SensorNameConfig::rowGroup(row) + QLatin1Char('/') + kRemarkKey));
}

} // namespace

SensorNameConfig::SensorNameConfig()
    : SensorNameConfig(AppPaths::configPath(QString::fromLatin1(kFileName)))
{
}

SensorNameConfig::SensorNameConfig(const QString& filePath)
    : m_filePath(filePath)
{
}

QString SensorNameConfig::remark(const QString& row) const
{
    return readKey(m_filePath, row, kRemarkKey);
}

void SensorNameConfig::setRemark(const QString& row, const QString& text)
{
    writeKey(m_filePath, row, kRemarkKey, text);
}

QStringList SensorNameConfig::remarksOrDefaults(const QStringList& defaults)
{
    SettingsFileGuard::setAsideIfUnsafe(m_filePath);
    QSettings settings(m_filePath, QSettings::IniFormat);
    QStringList result;
    result.reserve(defaults.size());
    bool wrote = false;
    for (int row = 0; row < defaults.size(); ++row) {
        QString text = remarkIn(settings, row);
        // With defaults A and B and a file that holds X for row 0 alone, the result is X, B and
        // row 1 is stored as B. From then on the stored B wins, even if a later call brings
        // another default for that row.
        if (text.isNull()) {
            text = defaults.at(row);
            settings.setValue(rowGroup(row) + QLatin1Char('/') + kRemarkKey, text);
            wrote = true;
        }
        result.append(text);
    }
    // When every row had a remark, nothing was changed and no sync is forced.
    if (wrote)
        finish(settings, m_filePath);
    return result;
}

QStringList SensorNameConfig::remarks(int count) const
{
    SettingsFileGuard::setAsideIfUnsafe(m_filePath);
    const QSettings settings(m_filePath, QSettings::IniFormat);
    QStringList result;
    // A negative count reserves nothing, skips the loop and gives an empty list.
    result.reserve(qMax(0, count));
    for (int row = 0; row < count; ++row)
        result.append(remarkIn(settings, row));
    return result;
}

void SensorNameConfig::setRemarks(const QMap<int, QString>& textsByRow)
{
    // Without rows there is nothing to store, so the file is not even opened. Rows missing from
    // the map keep the remarks they have.
    if (textsByRow.isEmpty())
        return;
    SettingsFileGuard::setAsideIfUnsafe(m_filePath);
    QSettings settings(m_filePath, QSettings::IniFormat);
    for (auto it = textsByRow.begin(); it != textsByRow.end(); ++it)
        settings.setValue(rowGroup(it.key()) + QLatin1Char('/') + kRemarkKey, it.value());
    finish(settings, m_filePath);
}

QString SensorNameConfig::tileChoice(const QString& group) const
{
    // Returned as the stored text, not checked to be a number or to lie inside a list.
    return readKey(m_filePath, group, kTileKey);
}

void SensorNameConfig::setTileChoice(const QString& group, const QString& value)
{
    writeKey(m_filePath, group, kTileKey, value);
}
