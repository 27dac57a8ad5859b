#pragma once

#include "VexaDisplaySdk.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace vexa::test {

// Registers the library's two callbacks and records every event with the thread it ran on,
// so tests can wait for announcements and check where they came from. Process-wide, like
// the callbacks themselves.
class CallbackRecorder
{
public:
    struct Event
    {
        bool added = false;
        uint32_t id = 0;
        std::vector<DisplayMode> modes;
        int count = 0;
        std::thread::id thread;
    };

    static CallbackRecorder& instance();

    // Registers the recorder's callbacks with the library and forgets earlier events.
    void install();
    void clear();
    std::vector<Event> events() const;
    int addedCount(uint32_t id) const;
    int removedCount(uint32_t id) const;
    bool waitForAdded(uint32_t id, int count, std::chrono::milliseconds timeout = std::chrono::seconds(120));
    bool waitForRemoved(uint32_t id, int count, std::chrono::milliseconds timeout = std::chrono::seconds(120));

private:
    CallbackRecorder() = default;
    static void onAdded(uint32_t id, const DisplayMode* modes, int count);
    static void onRemoved(uint32_t id);
    void record(Event event);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Event> m_events;
};

} // namespace vexa::test
