/*
 * Gives each typed getter and setter its group and key and passes them to read() or write(), so
 * opening the file is not repeated in each accessor. hasAutoRun() opens the file itself because it
 * asks whether a key exists, not what it holds. Limits are applied on the way out, by readIndex(),
 * qBound or the check in language(); the setters store the number they are given. Wherever the
 * file is opened, the guard runs before the QSettings object is built, since it has to act before
 * Qt reads the file.
 */
#include "BaseInfoConfig.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "SettingsFileGuard.h"

#include <QSettings>
#include <QtGlobal>

namespace {

const QString kAutoRunGroup = QStringLiteral("autoRun");
const QString kMinimizeGroup = QStringLiteral("minimize");
const QString kLanguageGroup = QStringLiteral("language");
const QString kTempGroup = QStringLiteral("temp");
const QString kStateKey = QStringLiteral("state");
const QString kTypeKey = QStringLiteral("type");
// This spelling is the key in users' files; changing it would make a stored unit read as absent,
// that is 0.
const QString kUnitKey = QStringLiteral("uint");
const QString kBrightnessKey = QStringLiteral("brightness");
const QString kPathKey = QStringLiteral("path");
const QString kLandscapeKey = QStringLiteral("landscape");
const QString kPortraitKey = QStringLiteral("portrait");
const QString kLandscapeThemeKey = QStringLiteral("LandscapeTheme");
const QString kPortraitThemeKey = QStringLiteral("PortraitTheme");

} // namespace

QString BaseInfoConfig::filePath() const
{
    return AppPaths::configPath(QString::fromLatin1(kFileName));
}

QVariant BaseInfoConfig::read(const QString& group, const QString& key) const
{
    // A file that was set aside has been renamed by now, so QSettings finds none and the key comes
    // back as an invalid QVariant.
    SettingsFileGuard::setAsideIfUnsafe(filePath());
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(group);
    const QVariant value = settings.value(key);
    settings.endGroup();
    return value;
}

int BaseInfoConfig::readIndex(const QString& group, const QString& key, int count) const
{
    // An absent key or text that is no number converts to 0. With count 4, a stored 7 gives 3 and
    // -2 gives 0. count must be at least 1, or the upper bound falls below the lower one.
    return qBound(0, read(group, key).toInt(), count - 1);
}

void BaseInfoConfig::write(const QString& group, const QString& key, const QVariant& value)
{
    // Needed for a write too: QSettings reads the existing file to keep its other keys.
    SettingsFileGuard::setAsideIfUnsafe(filePath());
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    // Writes now rather than in the destructor, so that the status checked next covers this write.
    // A failure is logged and not returned to the caller.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        DebugLog::write(QStringLiteral("BaseInfoConfig: cannot write %1 to %2").arg(key, filePath()));
}

bool BaseInfoConfig::hasAutoRun() const
{
    SettingsFileGuard::setAsideIfUnsafe(filePath());
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(kAutoRunGroup);
    // autoRun() gives false both for a stored false and for an absent key; contains() tells the
    // two apart.
    const bool present = settings.contains(kStateKey);
    settings.endGroup();
    return present;
}

bool BaseInfoConfig::autoRun() const
{
    return read(kAutoRunGroup, kStateKey).toBool();
}

void BaseInfoConfig::setAutoRun(bool on)
{
    write(kAutoRunGroup, kStateKey, on);
}

bool BaseInfoConfig::minimize() const
{
    return read(kMinimizeGroup, kStateKey).toBool();
}

void BaseInfoConfig::setMinimize(bool on)
{
    write(kMinimizeGroup, kStateKey, on);
}

int BaseInfoConfig::language() const
{
    const QVariant value = read(kLanguageGroup, kTypeKey);
    if (!value.isValid())
        return 0;
    bool isNumber = false;
    const int index = value.toInt(&isNumber);
    // Not clamped as readIndex() does: a stored 14 would become 13 and silently pick another
    // language. It gives kSourceLanguage instead, as does text that is no number.
    return isNumber && index >= 0 && index < kLanguageCount ? index : kSourceLanguage;
}

void BaseInfoConfig::setLanguage(int index)
{
    write(kLanguageGroup, kTypeKey, index);
}

int BaseInfoConfig::temp() const
{
    return readIndex(kTempGroup, kUnitKey, kUnitCount);
}

void BaseInfoConfig::setTemp(int index)
{
    write(kTempGroup, kUnitKey, index);
}

int BaseInfoConfig::brightness(const QString& group) const
{
    return qBound(0, read(group, kBrightnessKey).toInt(), kMaxStoredBrightness);
}

void BaseInfoConfig::setBrightness(const QString& group, int stored)
{
    // Expects percent plus kBrightnessOffset. A bare 40 would be stored as it is and read back by
    // brightnessPercent() as 100 %.
    write(group, kBrightnessKey, stored);
}

int BaseInfoConfig::brightnessPercent(int stored)
{
    // Stored 0 (absent) gives 100, 100 gives 0, 150 gives 50, and 230 is first cut to 200 and
    // gives 100. The result stays within 0..100 for any input.
    if (stored < kBrightnessOffset)
        return 100;
    return qMin(stored, kMaxStoredBrightness) - kBrightnessOffset;
}

QString BaseInfoConfig::path(const QString& group) const
{
    return read(group, kPathKey).toString();
}

void BaseInfoConfig::setPath(const QString& group, const QString& file)
{
    write(group, kPathKey, file);
}

int BaseInfoConfig::landscape(const QString& group) const
{
    return readIndex(group, kLandscapeKey, kRotationCount);
}

void BaseInfoConfig::setLandscape(const QString& group, int rotation)
{
    write(group, kLandscapeKey, rotation);
}

int BaseInfoConfig::portrait(const QString& group) const
{
    return readIndex(group, kPortraitKey, kRotationCount);
}

void BaseInfoConfig::setPortrait(const QString& group, int rotation)
{
    write(group, kPortraitKey, rotation);
}

QString BaseInfoConfig::landscapeTheme(const QString& group) const
{
    return read(group, kLandscapeThemeKey).toString();
}

void BaseInfoConfig::setLandscapeTheme(const QString& group, const QString& file)
{
    write(group, kLandscapeThemeKey, file);
}

QString BaseInfoConfig::portraitTheme(const QString& group) const
{
    return read(group, kPortraitThemeKey).toString();
}

void BaseInfoConfig::setPortraitTheme(const QString& group, const QString& file)
{
    write(group, kPortraitThemeKey, file);
}
