#pragma once

#include "LibSensor.h"
#include "ReadingSampler.h"
#include "SensorReadingRecord.h"
#include "SysfsTree.h"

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
    bool reading(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out);

    // Copies text into a field of size bytes: cut at a character boundary, always terminated.
    static void copyText(char* field, std::size_t size, const std::string& text);

private:
    std::mutex m_mutex;
    std::unique_ptr<SysfsTree> m_tree;
    std::unique_ptr<ReadingSampler> m_sampler;
    std::vector<LibSensor> m_sensors;
    int m_selected = -1;
};
