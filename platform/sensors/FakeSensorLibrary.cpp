/*
 * Plays the sensor library from memory. load() makes this instance the current one and hands out
 * static functions, which reach its data through s_current. Tests add sensors, change values and
 * read call counters through the instance, while the bound functions answer from the same data
 * under the same mutex. Raw records and raw names, where set, take the place of the ordinary ones.
 */
#include "FakeSensorLibrary.h"


#include <cstring>

namespace {

// Set by load() and cleared by the destructor. The bound functions use it without a null test, so
// the instance must outlive the last call through them.
FakeSensorLibrary* s_current = nullptr;

// Cuts text to size - 1 bytes and terminates it: "12345" in a field of 4 becomes "123". size must
// be at least 1, or size - 1 wraps round. Bytes after the terminator keep their old content.
void copyField(char* field, std::size_t size, const QByteArray& text)
{
    const std::size_t length = qMin(static_cast<std::size_t>(text.size()), size - 1);
    std::memcpy(field, text.constData(), length);
    field[length] = '\0';
}

} // namespace

FakeSensorLibrary::FakeSensorLibrary() = default;

FakeSensorLibrary::~FakeSensorLibrary()
{
    // A later load() by another instance may have taken over; its binding must survive this one's
    // end.
    if (s_current == this)
        s_current = nullptr;
}

SensorLibFunctions FakeSensorLibrary::load(const QString& path)
{
    SensorLibFunctions functions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loadedPath = path;
    }
    s_current = this;
    functions.init = m_droppedOrdinal == 590 ? nullptr : &FakeSensorLibrary::init;
    functions.close = m_droppedOrdinal == 906 ? nullptr : &FakeSensorLibrary::close;
    functions.sensorCount = m_droppedOrdinal == 883 ? nullptr : &FakeSensorLibrary::sensorCount;
    functions.selectSensor = m_droppedOrdinal == 749 ? nullptr : &FakeSensorLibrary::selectSensor;
    functions.sensorName = m_droppedOrdinal == 618 ? nullptr : &FakeSensorLibrary::sensorName;
    functions.reading = m_droppedOrdinal == 106 ? nullptr : &FakeSensorLibrary::reading;
    functions.refresh = m_droppedOrdinal == 726 ? nullptr : &FakeSensorLibrary::refresh;
    return functions;
}

void FakeSensorLibrary::addSensor(const Sensor& sensor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sensors.append(sensor);
    // One slot for each pair of 512 reading indexes and 8 types, so reading() needs no search.
    // Index 2 with type 3 lands in slot 2 * 8 + 3 - 1 = 18.
    QVector<int> lookup(512 * 8, -1);
    for (int i = 0; i < sensor.readings.size(); ++i) {
        const Reading& r = sensor.readings[i];
        // A reading outside these ranges stays in the sensor but reading() cannot find it. Of two
        // with the same index and type, the later one wins.
        if (r.readingIndex >= 0 && r.readingIndex < 512 && r.readingType >= 1 && r.readingType <= 8)
            lookup[r.readingIndex * 8 + r.readingType - 1] = i;
    }
    // Appended in step with m_sensors under one lock, as both are indexed by sensor number.
    m_lookup.append(lookup);
}

// Changes the readings with this index whatever their type; an unknown sensor or reading is
// ignored. Positions stay the same, so the lookup needs no update.
void FakeSensorLibrary::setValue(int sensorIndex, int readingIndex, double value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sensorIndex < 0 || sensorIndex >= m_sensors.size())
        return;
    for (Reading& r : m_sensors[sensorIndex].readings) {
        if (r.readingIndex == readingIndex)
            r.value = value;
    }
}

// Value and unit change under one lock, so the sensor thread cannot see the new value with the old
// unit.
void FakeSensorLibrary::setValueAndUnit(int sensorIndex, int readingIndex, double value, const QByteArray& unit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sensorIndex < 0 || sensorIndex >= m_sensors.size())
        return;
    for (Reading& r : m_sensors[sensorIndex].readings) {
        if (r.readingIndex == readingIndex) {
            r.value = value;
            r.unit = unit;
        }
    }
}

void FakeSensorLibrary::setInitResult(int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initResult = code;
}

// Takes effect at the next load(), since a table already handed out keeps its pointers. One
// ordinal is held at a time: a second call replaces the first.
void FakeSensorLibrary::dropOrdinal(int ordinal)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_droppedOrdinal = ordinal;
}

int FakeSensorLibrary::initCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initCalls;
}

int FakeSensorLibrary::closeCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closeCalls;
}

int FakeSensorLibrary::refreshCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refreshCalls;
}

QString FakeSensorLibrary::loadedPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loadedPath;
}

void FakeSensorLibrary::setRawRecord(int sensorIndex, int readingIndex, const SensorReadingRecord& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Keyed without the type, so a second record for the same pair replaces the first. The sensor
    // itself must still be added, because reading() checks its index first.
    m_rawRecords.insert(qMakePair(sensorIndex, readingIndex), record);
}

void FakeSensorLibrary::setRawName(int sensorIndex, const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rawNames.insert(sensorIndex, bytes);
}

int FakeSensorLibrary::init(unsigned int /*flags*/)
{
    std::lock_guard<std::mutex> lock(s_current->m_mutex);
    ++s_current->m_initCalls;
    return s_current->m_initResult;
}

void FakeSensorLibrary::close()
{
    std::lock_guard<std::mutex> lock(s_current->m_mutex);
    ++s_current->m_closeCalls;
}

int FakeSensorLibrary::sensorCount()
{
    std::lock_guard<std::mutex> lock(s_current->m_mutex);
    return s_current->m_sensors.size();
}

// Nothing to remember: the other functions get the sensor index with their call.
void FakeSensorLibrary::selectSensor(int /*sensorIndex*/)
{
}

void FakeSensorLibrary::sensorName(int sensorIndex, char* buffer, int size)
{
    std::lock_guard<std::mutex> lock(s_current->m_mutex);
    // The buffer is left untouched here, so the caller must not count on a terminator.
    if (sensorIndex < 0 || sensorIndex >= s_current->m_sensors.size() || size <= 0)
        return;
    const auto raw = s_current->m_rawNames.constFind(sensorIndex);
    if (raw != s_current->m_rawNames.constEnd()) {
        // As a careless library might: as many bytes as fit, no terminator.
        std::memcpy(buffer, raw->constData(), qMin(raw->size(), size));
        return;
    }
    copyField(buffer, static_cast<std::size_t>(size), s_current->m_sensors[sensorIndex].name);
}

bool FakeSensorLibrary::reading(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out)
{
    std::lock_guard<std::mutex> lock(s_current->m_mutex);
    if (sensorIndex < 0 || sensorIndex >= s_current->m_sensors.size())
        return false;
    const auto raw = s_current->m_rawRecords.constFind(qMakePair(sensorIndex, readingIndex));
    if (raw != s_current->m_rawRecords.constEnd()) {
        // A raw record hides the ordinary readings of this index: asking for another type fails
        // instead of falling back to them.
        if (raw->readingType != readingType)
            return false;
        *out = *raw;
        return true;
    }
    // The same bounds as in addSensor(); they keep the slot number within 0 to 4095.
    if (readingIndex < 0 || readingIndex >= 512 || readingType < 1 || readingType > 8)
        return false;
    const int position = s_current->m_lookup[sensorIndex][readingIndex * 8 + readingType - 1];
    if (position >= 0) {
        const Reading& r = s_current->m_sensors[sensorIndex].readings[position];
        out->valid = r.valid ? 1 : 0;
        out->value = r.value;
        copyField(out->unit, sizeof out->unit, r.unit);
        out->sensorKind = r.sensorKind;
        copyField(out->sensorLabel, sizeof out->sensorLabel, r.sensorLabel);
        out->readingKind = r.readingKind;
        copyField(out->readingLabel, sizeof out->readingLabel, r.readingLabel);
        out->readingType = r.readingType;
        return true;
    }
    // Without a match, out keeps what it held.
    return false;
}

// Counts the call and changes no values; those move through the setters.
void FakeSensorLibrary::refresh()
{
    std::lock_guard<std::mutex> lock(s_current->m_mutex);
    ++s_current->m_refreshCalls;
}
