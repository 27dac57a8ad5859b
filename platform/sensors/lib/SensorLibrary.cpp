/*
 * Holds the scanned sensors and answers index-based calls on them. Init builds the file tree, the
 * sampler on top of it and the sensor list; refresh then updates the values in place, and lookups
 * copy them into the caller's buffers. One mutex covers the list, the sampler and the selection,
 * while the reading counts are also published through atomics. Before init and after close the
 * list is empty, so refresh does nothing and lookups find nothing.
 */
#include "SensorLibrary.h"

#include "HardwareScanner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::string SensorLibrary::rootFromEnvironment()
{
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* root = std::getenv("SENSORLIB_SYSROOT");
    return root ? std::string(root) : std::string();
}

int SensorLibrary::init(unsigned int /*flags*/, const std::string& root)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tree = std::make_unique<SysfsTree>(root);
    // The sampler keeps a reference to the tree, so the tree is made first and must outlive it. A
    // fresh sampler also drops the counter history of an earlier init.
    m_sampler = std::make_unique<ReadingSampler>(*m_tree);
    m_sensors = HardwareScanner(*m_tree).scan();
    m_selected = -1;
    // Done once the list is final; the refresh below changes values but not the number of
    // readings.
    publishCounts();
    // A first pass, so the program's first read already sees totals and clocks.
    m_sampler->refresh(&m_sensors);
    return 0;
}

void SensorLibrary::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts are published again right after the list is emptied, so they drop to 0 with it. The
    // sampler goes before the tree it refers to.
    m_sensors.clear();
    publishCounts();
    m_sampler.reset();
    m_tree.reset();
    m_selected = -1;
}

int SensorLibrary::sensorCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_sensors.size());
}

void SensorLibrary::refresh()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sampler)
        m_sampler->refresh(&m_sensors);
}

void SensorLibrary::selectSensor(int sensorIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The index is stored unchecked, so it may name no sensor.
    m_selected = sensorIndex;
}

void SensorLibrary::sensorName(int sensorIndex, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t index = static_cast<std::size_t>(sensorIndex);
    // The sign is tested on the original int. An unknown index yields an empty string, not an
    // untouched buffer.
    if (sensorIndex < 0 || index >= m_sensors.size()) {
        buffer[0] = '\0';
        return;
    }
    copyText(buffer, static_cast<std::size_t>(size), m_sensors[index].name);
}

void SensorLibrary::publishCounts()
{
    // The caller holds the mutex. The count drops to 0 while the slots are rewritten and is stored
    // last with release order, so a thread that loads the new count with acquire order also sees
    // the slots it covers. Sensors beyond kCountedSensors get no slot.
    m_countedSensors.store(0, std::memory_order_release);
    const std::size_t counted = std::min(m_sensors.size(), kCountedSensors);
    for (std::size_t i = 0; i < counted; ++i)
        m_readingCounts[i].store(static_cast<std::uint16_t>(m_sensors[i].readings.size()), std::memory_order_relaxed);
    m_countedSensors.store(static_cast<int>(counted), std::memory_order_release);
}

bool SensorLibrary::existingReading(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative index becomes a huge one in the cast and fails the range check. On every false
    // return *out is left untouched.
    const std::size_t sensor = static_cast<std::size_t>(sensorIndex);
    if (sensor >= m_sensors.size())
        return false;
    const std::vector<LibReading>& readings = m_sensors[sensor].readings;
    const std::size_t index = static_cast<std::size_t>(readingIndex);
    if (index >= readings.size() || readings[index].type != readingType)
        return false;
    const LibReading& r = readings[index];
    // Clears the whole record, so no old bytes remain behind the shorter texts copied in below.
    std::memset(out, 0, sizeof *out);
    out->valid = 1;
    out->value = r.value;
    copyText(out->unit, sizeof out->unit, r.unit);
    out->sensorKind = m_sensors[sensor].kind;
    copyText(out->sensorLabel, sizeof out->sensorLabel, m_sensors[sensor].label);
    out->readingKind = r.readingKind;
    copyText(out->readingLabel, sizeof out->readingLabel, r.label);
    out->readingType = r.type;
    return true;
}

void SensorLibrary::copyText(char* field, std::size_t size, const std::string& text)
{
    if (size == 0)
        return;
    // One byte is kept for the terminator.
    std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
    // Never cut a UTF-8 sequence in two: back up over continuation bytes.
    if (length < text.size()) {
        // For "°C" (bytes C2 B0 43) and a size of 2, the length starts at 1. The byte there, B0,
        // is a continuation, so the length drops to 0 and the field is left empty, not holding
        // half a character.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}
