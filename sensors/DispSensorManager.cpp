/*
 * Reads the hardware sensor library into the shared reading list and keeps that list fresh.
 * Construction loads the library, builds the list once (two averages, the library's readings, four
 * disk entries, the sound volume) and classifies it into bindings; only then is m_initialised set.
 * Each later pass, from run() or acquire(), copies the list, overwrites values and units at
 * remembered positions and publishes the copy. Those positions hold only while a pass neither adds
 * nor removes entries. stop() has to end the thread before the library may be closed.
 */
#include "DispSensorManager.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "HardwareIdentifier.h"
#include "ReadingAverager.h"
#include "SensorBindingList.h"
#include "SensorClassifier.h"
#include "SensorExport.h"
#include "SensorReadingList.h"
#include "SensorRecordDecoder.h"
#include "SystemVolume.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>

#include <chrono>
#include <cstring>

namespace {

constexpr int kReadingTypes = 8;
constexpr int kReadingIndexes = 512;
constexpr int kTemperatureType = 1;
constexpr int kDiskSizeType = 130;
constexpr int kUsageType = 7;
// Positions at or above this would collide with the binding list's codes.
constexpr int kMaxReadings = 0xFF00;
constexpr int kStopJoinMs = 10000;

const QString& systemLabel()
{
    static const QString label = QStringLiteral("System");
    return label;
}

const char* const kDiskLabels[4] = {"Disk Total", "Disk Used", "Disk Available", "Disk Load"};

// Builds an entry that the library does not supply. It gets no key in m_positions, so the library
// loop of a refresh does not touch it; its value comes from the averager, the disk totals or the
// volume.
SensorReading ownReading(int readingType, const QString& sensorLabel, const QString& readingLabel,
                         int sensorKind, int readingKind, const QString& unit, double value)
{
    SensorReading r;
    r.sensorIndex = -1; // belongs to no library sensor
    r.sensorLabel = sensorLabel;
    r.readingLabel = readingLabel;
    r.sensorKind = sensorKind;
    r.readingKind = readingKind;
    r.readingType = readingType;
    r.unit = unit;
    r.value = value;
    return r;
}

} // namespace

bool DispSensorManager::ReadingKey::operator==(const ReadingKey& other) const
{
    return sensorIndex == other.sensorIndex && readingType == other.readingType
        && sensorLabel == other.sensorLabel && readingLabel == other.readingLabel;
}

// Mixes the same four fields that operator== compares. A field hashed here must also be compared
// there, or equal keys could hash differently and lookups would miss.
uint qHash(const DispSensorManager::ReadingKey& key, uint seed)
{
    return qHash(key.readingLabel, seed) ^ qHash(key.sensorLabel, seed) ^ (uint(key.sensorIndex) * 31u + uint(key.readingType));
}

DispSensorManager::DispSensorManager(QObject* parent)
    : DispSensorManager(SensorPlatform::linuxDefaults(), parent)
{
}

// Both tables get seven entries so that the watched types 1 to 6 index them directly; entry 0 is
// unused. construct() runs last because it reads m_platform and fills m_watched.
DispSensorManager::DispSensorManager(SensorPlatform platform, QObject* parent)
    : QThread(parent)
    , m_platform(std::move(platform))
    , m_watchSlots(kWatchedTypeCount)
    , m_watched(kWatchedTypeCount)
{
    construct();
}

DispSensorManager::~DispSensorManager()
{
    // The join comes first because a pass may be inside the library, and the lists may be cleared
    // only when no pass can publish to them again.
    stop();
    // The thread has ended: nothing can call into the library any more.
    if (m_initialised && !m_closed) {
        m_lib.close();
        m_closed = true;
    }
    sensorReadingList.clear();
    sensorBindingList.clear();
}

// On failure the object stays usable with m_initialised false: run() then only waits, acquire()
// skips the refresh and the destructor does not close the library. The order counts too, as
// classifyReadings() works on the list and the vendor that enumerateSensors() leaves behind.
void DispSensorManager::construct()
{
    if (loadSensorLibrary() != 0) {
        DebugLog::write(QStringLiteral("Can't init the sensor manager"));
        return;
    }
    m_refreshCount = 0;
    initWatchTable();
    enumerateSensors();
    classifyReadings();
    m_initialised = true;
}

int DispSensorManager::loadSensorLibrary()
{
    QString path = m_platform.libraryPath;
    if (path.isEmpty())
        path = AppPaths::binaryDir() + QStringLiteral("/configure.dat");
    if (m_platform.library)
        m_lib = m_platform.library->load(path);
    if (!m_lib.complete()) {
        DebugLog::write(QStringLiteral("load failed"));
        return -1;
    }
    const int code = m_lib.init(kLibraryInitFlags);
    if (code != 0) {
        DebugLog::write(QStringLiteral("init failed: ") + QString::number(code));
        return -2;
    }
    return 0;
}

// Fills entries 1 to 6, three for the processor and three for the graphics card, each time in the
// order clock, temperature, usage. defaultRange() counts on this order. The leading number of an
// entry is its reading type.
void DispSensorManager::initWatchTable()
{
    const char* const context = "DispSensorManager";
    const QString cpu = QStringLiteral("CPU [#0]:");
    const QString gpu = QStringLiteral("GPU [#0]:");
    m_watched[1] = {6, cpu, QStringLiteral("Core 0 Clock"), QCoreApplication::translate(context, "CPU Freq")};
    m_watched[2] = {1, cpu, QStringLiteral("CPU Die"), QCoreApplication::translate(context, "CPU Temp")};
    m_watched[3] = {7, cpu, QStringLiteral("Total CPU Usage"), QCoreApplication::translate(context, "CPU Usage")};
    m_watched[4] = {6, gpu, QStringLiteral("GPU Clock"), QCoreApplication::translate(context, "GPU Freq")};
    m_watched[5] = {1, gpu, QStringLiteral("GPU Temperature"), QCoreApplication::translate(context, "GPU Temp")};
    m_watched[6] = {7, gpu, QStringLiteral("GPU Core Load"), QCoreApplication::translate(context, "GPU Usage")};
}

void DispSensorManager::fetchSensorName(int sensorIndex, char* name)
{
    std::memset(name, 0, kSensorNameBytes);
    m_lib.selectSensor(sensorIndex);
    m_lib.sensorName(sensorIndex, name, kSensorNameBytes);
}

QString DispSensorManager::sensorNameOf(int sensorIndex)
{
    char name[kSensorNameBytes];
    fetchSensorName(sensorIndex, name);
    return SensorRecordDecoder::text(name, kSensorNameBytes);
}

namespace {

// The text of a fixed field of a library record as it stands, up to its first NUL byte.
QByteArray fieldBytes(const char* field, size_t capacity)
{
    return QByteArray(field, int(::strnlen(field, capacity)));
}

// Lengths are compared before bytes, so a kept "CPU" (3) does not match "CPU Die" (7) although it
// is a prefix. strnlen bounds the scan for a field that fills its whole capacity without a NUL.
bool sameField(const QByteArray& kept, const char* field, size_t capacity)
{
    const size_t length = ::strnlen(field, capacity);
    return size_t(kept.size()) == length && std::memcmp(kept.constData(), field, length) == 0;
}

} // namespace

// Compares raw bytes with the memo and decodes the labels for a hash lookup only when they differ.
// A miss is remembered as well: -1 stays in the memo, so a reading unknown at start-up costs one
// lookup and not one per pass.
int DispSensorManager::positionOf(const SensorReadingRecord& record, int sensorIndex, SlotMemo& memo) const
{
    if (memo.readingType == record.readingType && sameField(memo.sensorLabel, record.sensorLabel, sizeof record.sensorLabel)
        && sameField(memo.readingLabel, record.readingLabel, sizeof record.readingLabel))
        return memo.position;
    memo.readingType = record.readingType;
    memo.sensorLabel = fieldBytes(record.sensorLabel, sizeof record.sensorLabel);
    memo.readingLabel = fieldBytes(record.readingLabel, sizeof record.readingLabel);
    const ReadingKey key{sensorIndex, record.readingType,
                         SensorRecordDecoder::text(record.sensorLabel, sizeof record.sensorLabel),
                         SensorRecordDecoder::text(record.readingLabel, sizeof record.readingLabel)};
    memo.position = m_positions.value(key, -1);
    return memo.position;
}

const QString& DispSensorManager::unitOf(const SensorReadingRecord& record, SlotMemo& memo)
{
    if (!sameField(memo.unitBytes, record.unit, sizeof record.unit)) {
        memo.unitBytes = fieldBytes(record.unit, sizeof record.unit);
        memo.unit = SensorRecordDecoder::text(record.unit, sizeof record.unit);
    }
    return memo.unit;
}

void DispSensorManager::enumerateSensors()
{
    QVector<SensorReading> list;
    m_positions.clear();
    m_slotMemos.clear(); // their positions are those of the list made here
    // The averages take positions 0 and 1 with both kinds set to 11 and types 128 and 129, which
    // is what ReadingAverager looks for. They stay 0 until the first refresh.
    list.append(ownReading(128, QStringLiteral("Core Average Clock"), QStringLiteral("Core Average Clock"), 11, 11,
                           QStringLiteral("MHz"), 0.0));
    list.append(ownReading(129, QStringLiteral("CPU Average Volt"), QStringLiteral("CPU Average Volt"), 11, 11,
                           QStringLiteral("V"), 0.0));

    if (m_platform.memory)
        m_facts.memoryName = m_platform.memory->moduleNames();

    const int sensors = m_lib.sensorCount();
    m_lib.refresh();
    bool vendorDecided = false;
    int sharedKeys = 0;
    QString firstShared;
    SensorReadingRecord record;
    for (int i = 0; i < sensors; ++i) {
        const QString name = sensorNameOf(i);
        if (!vendorDecided)
            vendorDecided = HardwareIdentifier::decideVendor(name, &m_facts.cpuVendor);
        for (int j = 0; j < kReadingIndexes; ++j) {
            std::memset(&record, 0, sizeof record);
            for (int t = 1; t <= kReadingTypes; ++t) {
                if (!m_lib.reading(t, i, j, &record) || !record.valid)
                    continue;
                if (list.size() >= kMaxReadings) {
                    DebugLog::write(QStringLiteral("DispSensorManager::enumerateSensors: reading list full"));
                    break;
                }
                const SensorReading reading = SensorRecordDecoder::decode(record, i, name);
                const ReadingKey key{i, reading.readingType, reading.sensorLabel, reading.readingLabel};
                if (!m_positions.contains(key))
                    m_positions.insert(key, list.size());
                else if (++sharedKeys == 1)
                    firstShared = reading.sensorName + QStringLiteral(" | ") + reading.readingLabel;
                list.append(reading);
            }
        }
    }

    // A refresh finds a reading by its key, so of readings sharing one only the first
    // would ever change: the library must not give any, and says so once if it does.
    if (sharedKeys > 0) {
        DebugLog::write(QStringLiteral("DispSensorManager::enumerateSensors: %1 readings share their sensor and labels "
                                       "with an earlier one and keep their first value, first: %2")
                            .arg(sharedKeys)
                            .arg(firstShared));
    }

    m_facts.hasIntegratedGpu = HardwareIdentifier::integratedGpu(m_facts.cpuVendor, list);
    m_facts.driveSensorNames = HardwareIdentifier::driveSensorNames(list);

    const DiskTotals::Totals disk = DiskTotals::compute(m_platform.volumes ? m_platform.volumes() : QVector<DiskTotals::Volume>());
    const double diskValues[4] = {double(disk.totalGb), double(disk.usedGb), double(disk.availableGb), double(disk.loadPercent)};
    // Indexes 0 to 2 are sizes of type 130 in GB; index 3 is the load, a usage reading of type 7
    // in percent. The positions are kept so that writeDiskTotals() need not search.
    for (int k = 0; k < 4; ++k) {
        const int type = k < 3 ? kDiskSizeType : kUsageType;
        const QString unit = k < 3 ? QStringLiteral("GB") : QStringLiteral("%");
        list.append(ownReading(type, systemLabel(), QString::fromLatin1(kDiskLabels[k]), 0, 0, unit, diskValues[k]));
        m_diskPositions[k] = firstSystemPosition(list, type, QString::fromLatin1(kDiskLabels[k]));
    }

    // This moves the volume source out of m_platform, so it works for one enumeration only;
    // construct() is the sole caller.
    m_systemVolume = std::make_unique<SystemVolume>(std::move(m_platform.volume));
    m_systemVolume->initEndpoint();
    list.append(ownReading(kUsageType, systemLabel(), QStringLiteral("Sound Volume"), 0, 0, QStringLiteral("%"),
                           m_systemVolume->volume()));
    m_soundPosition = firstSystemPosition(list, kUsageType, QStringLiteral("Sound Volume"));

    sensorReadingList.reset(list);
}

int DispSensorManager::firstSystemPosition(const QVector<SensorReading>& readings, int readingType,
                                           const QString& readingLabel) const
{
    for (int i = 0; i < readings.size(); ++i) {
        const SensorReading& r = readings.at(i);
        if (r.readingType == readingType && r.sensorLabel == systemLabel() && r.readingLabel == readingLabel)
            return i;
    }
    return -1;
}

// Works on a private copy and publishes it at the end, so readers of the list never see half a
// pass. The lock keeps two passes from using m_lib, m_slotMemos and m_refreshCount at the same
// time.
void DispSensorManager::refreshReadings()
{
    std::lock_guard<std::mutex> lock(m_refreshMutex);
    QVector<SensorReading> work = sensorReadingList.snapshot();
    if (work.isEmpty())
        return;
    // Read once, so that a setFahrenheit() call during the pass cannot mix both units in one list.
    const bool fahrenheit = m_fahrenheit.load();
    const QString celsiusUnit = QStringLiteral("\u00B0C");
    const QString fahrenheitUnit = QStringLiteral("\u00B0F");

    const int sensors = m_lib.sensorCount();
    m_lib.refresh();
    SensorReadingRecord record;
    std::memset(&record, 0, sizeof record);
    // Each reading index starts from a cleared record. Nearly every call answers "no such
    // reading" without writing it, so it is cleared again only after a call that filled it:
    // the same record for the library, without some ten thousand clears a pass.
    bool recordFilled = false;
    char name[kSensorNameBytes];
    for (int i = 0; i < sensors; ++i) {
        fetchSensorName(i, name); // the library's order of calls; the name itself is not needed
        for (int j = 0; j < kReadingIndexes; ++j) {
            if (recordFilled) {
                std::memset(&record, 0, sizeof record);
                recordFilled = false;
            }
            for (int t = 1; t <= kReadingTypes; ++t) {
                if (!m_lib.reading(t, i, j, &record))
                    continue;
                recordFilled = true;
                if (!record.valid)
                    continue;
                // The slot number keeps sensor, index and type in separate bits: the type is at
                // most 8 and fits the low byte, the index is below 512. Sensor 2, index 3, type 1
                // gives 0x200000301. At first use operator[] makes an empty memo with position -1.
                SlotMemo& memo = m_slotMemos[(quint64(quint32(i)) << 32) | (quint64(j) << 8) | quint64(t)];
                const int position = positionOf(record, i, memo);
                if (position < 0 || position >= work.size())
                    continue; // a reading that was not there at start-up
                double value = SensorRecordDecoder::finiteOrZero(record.value);
                QString unit;
                if (t == kTemperatureType) {
                    unit = fahrenheit ? fahrenheitUnit : celsiusUnit;
                    // Converted afresh from the library's value in each pass, not from the list,
                    // so the result does not compound: 50 becomes 122 every time.
                    if (fahrenheit)
                        value = SensorRecordDecoder::finiteOrZero(value * 9.0 / 5.0 + 32.0);
                } else {
                    unit = unitOf(record, memo);
                }
                SensorReading& entry = work[position];
                entry.value = value;
                if (entry.unit != unit)
                    entry.unit = unit;
            }
        }
    }

    // Has to follow the library loop, because the averages are formed from the values just written
    // to work.
    ReadingAverager::updateAverages(&work);
    if (m_soundPosition >= 0 && m_systemVolume)
        work[m_soundPosition].value = m_systemVolume->volume();
    // The count reaches 60 about once a minute at one pass a second. Passes forced by acquire()
    // count as well, so it can come sooner. The first totals are already in the list from
    // enumerateSensors().
    if (++m_refreshCount >= kDiskRefreshPasses) {
        writeDiskTotals(&work);
        m_refreshCount = 0;
    }
    if (!sensorReadingList.publish(work))
        DebugLog::write(QStringLiteral("DispSensorManager::refreshReadings: reading list changed shape"));
}

// Replaces values only; labels, types and units stay as enumerateSensors() set them. A position of
// -1 means that the entry was not found and is skipped.
void DispSensorManager::writeDiskTotals(QVector<SensorReading>* readings)
{
    const DiskTotals::Totals disk = DiskTotals::compute(m_platform.volumes ? m_platform.volumes() : QVector<DiskTotals::Volume>());
    const double values[4] = {double(disk.totalGb), double(disk.usedGb), double(disk.availableGb), double(disk.loadPercent)};
    for (int k = 0; k < 4; ++k) {
        if (m_diskPositions[k] >= 0 && m_diskPositions[k] < readings->size())
            (*readings)[m_diskPositions[k]].value = values[k];
    }
}

// Runs once, on the finished list. The device facts and the network adapter must be in m_facts
// before the classifier is called, since it takes them as input.
void DispSensorManager::classifyReadings()
{
    const QVector<SensorReading> list = sensorReadingList.snapshot();
    const QString adapter = m_platform.graphics ? m_platform.graphics->firstAdapterName() : QString();
    HardwareIdentifier::detectDevices(list, adapter, &m_facts);
    m_facts.networkAdapter = HardwareIdentifier::networkAdapterName(list);
    sensorBindingList.assign(SensorClassifier::classify(list, m_facts));
}

// The first pass starts at once and the wait follows it, so the period is the time of a pass plus
// one second. updateDisplayData is emitted from this thread after the refresh lock is released;
// under Qt's automatic connection, receivers living in the GUI thread get it queued.
void DispSensorManager::run()
{
    DebugLog::write(QStringLiteral("enter: ") + QStringLiteral("DispSensorManager::run"));
    for (;;) {
        if (m_initialised) {
            refreshReadings();
            emit updateDisplayData();
        }
        if (waitForStop(kRefreshIntervalMs))
            return;
    }
}

bool DispSensorManager::waitForStop(int ms)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // The predicate makes a stop requested before the wait count at once and ignores spurious
    // wake-ups. On a timeout its value, false, is returned and run() goes on.
    return m_stopCondition.wait_for(lock, std::chrono::milliseconds(ms), [this]() { return m_stopRequested; });
}

// The flag is set under m_stopMutex so that waitForStop() cannot miss it between its test and its
// sleep. It is not reset, so a thread started after stop() ends after one pass. A call from the
// sensor thread itself returns without joining, as a thread cannot wait for its own end.
void DispSensorManager::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stopRequested = true;
        m_stopCondition.notify_all();
    }
    if (!isRunning() || currentThread() == this)
        return;
    if (!wait(QDeadlineTimer(kStopJoinMs))) {
        // Only a library call that never returns gets here; leaving would abort the program.
        DebugLog::write(QStringLiteral("DispSensorManager::stop: the sensor thread is still in a library call"));
        wait();
    }
}

void DispSensorManager::setFahrenheit(bool on)
{
    m_fahrenheit.store(on);
}

// Refreshes on the caller's thread, waiting first for a pass under way, so a new user finds
// current values without waiting for the next second. The signal goes out even when the library
// failed to load and no pass is made.
void DispSensorManager::acquire(int watchedType)
{
    if (watchedType < 1 || watchedType > 6) {
        DebugLog::write(QStringLiteral("DispSensorManager::acquire") + QStringLiteral(": type not exist"));
        return;
    }
    m_watchSlots[watchedType].value = -1.0;
    ++m_watchSlots[watchedType].refCount;
    if (m_initialised)
        refreshReadings();
    emit updateDisplayData();
}

void DispSensorManager::release(int watchedType)
{
    if (watchedType < 1 || watchedType > 6)
        return;
    if (m_watchSlots[watchedType].refCount <= 0) {
        DebugLog::write(QStringLiteral("DispSensorManager::release") + QStringLiteral(": something wrong int refCount"));
        return;
    }
    --m_watchSlots[watchedType].refCount;
}

int DispSensorManager::refCount(int watchedType) const
{
    if (watchedType < 1 || watchedType > 6)
        return 0;
    return m_watchSlots[watchedType].refCount;
}

// Types 1 and 4 are clocks and get 0 to 10000, 2 and 5 are temperatures and get 0 to 120; any
// other number, even one outside 1 to 6, gets 0 to 100.
void DispSensorManager::defaultRange(int watchedType, double* min, double* max)
{
    *min = 0;
    if (watchedType == 1 || watchedType == 4)
        *max = 10000;
    else if (watchedType == 2 || watchedType == 5)
        *max = 120;
    else
        *max = 100;
}

// Entry n of the result belongs to watched type n + 1. If the library did not load, the table was
// never filled and six empty names come back.
QStringList DispSensorManager::displayNames() const
{
    QStringList names;
    for (int type = 1; type < kWatchedTypeCount; ++type)
        names.append(m_watched[type].displayName);
    return names;
}

QString DispSensorManager::exportProposedName()
{
    return QStringLiteral("./SensorInfo") + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMddhhmm"));
}

void DispSensorManager::setSaveFileChooser(SaveFileChooser chooser)
{
    m_saveFileChooser = std::move(chooser);
}

bool DispSensorManager::exportSensorInfo()
{
    if (!m_saveFileChooser) {
        DebugLog::write(QStringLiteral("DispSensorManager::exportSensorInfo: no save dialog"));
        return false;
    }
    const QString path = m_saveFileChooser(tr("Save"), exportProposedName(), tr("info(*.txt)"));
    if (path.isEmpty())
        return false;
    return exportSensorInfoTo(path);
}

// Writes from one snapshot, so the values belong together even while the sensor thread publishes
// further passes.
bool DispSensorManager::exportSensorInfoTo(const QString& path)
{
    QString error;
    if (!SensorExport::write(path, SensorExport::text(sensorReadingList.snapshot()), &error)) {
        DebugLog::write(QStringLiteral("DispSensorManager::exportSensorInfo: cannot write ") + path + QStringLiteral(": ") + error);
        return false;
    }
    return true;
}
