#pragma once

#include "LibSensor.h"
#include "ReadingSampler.h"
#include "SensorReadingRecord.h"
#include "SysfsTree.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The sensor library's state behind its seven exported functions. Every call takes one
// lock, so the program may call from its GUI thread and its sensor thread.
class SensorLibrary
{
public:
    // The root of the files read: SENSORLIB_SYSROOT when set, else "/".
    static std::string rootFromEnvironment();

    int init(unsigned int flags, const std::string& root);
    void close();
    int sensorCount();
    void refresh();
    void selectSensor(int sensorIndex);
    void sensorName(int sensorIndex, char* buffer, int size);
    bool reading(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out)
    {
        if (!out || sensorIndex < 0 || readingIndex < 0 || surelyAbsent(sensorIndex, readingIndex))
            return false;
        return existingReading(readingType, sensorIndex, readingIndex, out);
    }

    // Copies text into a field of size bytes: cut at a character boundary, always terminated.
    static void copyText(char* field, std::size_t size, const std::string& text);

private:
    // The program asks for every reading index up to 511 of every type, and nearly all of
    // them do not exist: those are answered from these counts without the lock.
    static constexpr std::size_t kCountedSensors = 256;
    void publishCounts();
    // Only ever says "absent" where the locked path would refuse as well. While the library
    // is (re)started it may refuse early: the program is not reading then.
    bool surelyAbsent(int sensorIndex, int readingIndex) const
    {
        const int counted = m_countedSensors.load(std::memory_order_acquire);
        if (sensorIndex >= counted)
            return counted == 0 || static_cast<std::size_t>(counted) < kCountedSensors;
        return readingIndex >= m_readingCounts[static_cast<std::size_t>(sensorIndex)].load(std::memory_order_relaxed);
    }
    bool existingReading(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out);

    std::atomic<int> m_countedSensors{0};
    std::array<std::atomic<std::uint16_t>, kCountedSensors> m_readingCounts{};

    std::mutex m_mutex;
    std::unique_ptr<SysfsTree> m_tree;
    std::unique_ptr<ReadingSampler> m_sampler;
    std::vector<LibSensor> m_sensors;
    int m_selected = -1;
};
