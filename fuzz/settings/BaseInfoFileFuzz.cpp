// "baseInfo.cfg" from any bytes, read through every getter of the settings store: no
// value Qt's INI reader would unpack through QDataStream reaches Qt (the file is set
// aside first, or the run dies of std::bad_alloc or an allocation past the limit), no
// getter returns a number outside its range, and a file the guard left in place gives
// Qt no value that came out of a stream.
#include "AppPaths.h"
#include "BaseInfoConfig.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

const QString kResolution = QStringLiteral("480320");
const QString kDevice = QStringLiteral("480320COM5");

// Text values read as strings, lists of two or more strings, byte arrays, rectangles,
// sizes, points or nothing; anything else came out of a stream.
bool unpackedFromStream(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QRect:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return false;
    case QMetaType::QStringList:
        return value.toStringList().size() < 2;
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        return std::any_of(items.begin(), items.end(), unpackedFromStream);
    }
    default:
        return true;
    }
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

void readEveryKey(const BaseInfoConfig& config)
{
    const bool present = config.hasAutoRun();
    if (!present && config.autoRun())
        __builtin_trap();
    (void)config.minimize();
    const int language = config.language();
    if (language != BaseInfoConfig::kSourceLanguage && !within(language, 0, BaseInfoConfig::kLanguageCount - 1))
        __builtin_trap();
    if (!within(config.temp(), 0, BaseInfoConfig::kUnitCount - 1))
        __builtin_trap();
    if (!within(config.brightness(kResolution), 0, BaseInfoConfig::kMaxStoredBrightness))
        __builtin_trap();
    if (!within(config.landscape(kDevice), 0, BaseInfoConfig::kRotationCount - 1)
        || !within(config.portrait(kResolution), 0, BaseInfoConfig::kRotationCount - 1))
        __builtin_trap();
    (void)config.path(kDevice);
    (void)config.landscapeTheme(kDevice);
    (void)config.portraitTheme(kDevice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir* folder = [] {
        auto* made = new QTemporaryDir;
        // A writable program folder keeps the settings beside it.
        AppPaths::init(made->path());
        // The guard's line for every file it sets aside is no finding.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return made;
    }();
    (void)folder;
    static qint64 run = 0;
    const BaseInfoConfig config;
    const QString path = config.filePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        // Qt keeps a settings file it has read and reloads it only when its size or time
        // stamp changes: every input gets a time stamp of its own.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000 + ++run), QFileDevice::FileModificationTime);
    }

    readEveryKey(config);

    if (QFile::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys()) {
            if (unpackedFromStream(settings.value(key)))
                __builtin_trap();
        }
    }
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".unreadable"));
    return 0;
}
