/*
 * Turns the library's display callbacks into a list that tests can query or wait on. The static
 * callbacks build an event on the calling thread and pass it to the single instance, which appends
 * it and wakes the waiters. One mutex guards the list, and readers get a copy or a count taken
 * under it.
 */
#include "CallbackRecorder.h"

namespace vexa::test {

CallbackRecorder& CallbackRecorder::instance()
{
    // Allocated and never deleted, so a callback that arrives during process exit still finds a
    // live mutex and list.
    static CallbackRecorder* recorder = new CallbackRecorder();
    return *recorder;
}

void CallbackRecorder::install()
{
    clear();
    Wrraper_VexaDisplayRegisterCallback(&CallbackRecorder::onAdded, &CallbackRecorder::onRemoved);
}

void CallbackRecorder::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

std::vector<CallbackRecorder::Event> CallbackRecorder::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

int CallbackRecorder::addedCount(uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const Event& event : m_events)
        count += event.added && event.id == id;
    return count;
}

int CallbackRecorder::removedCount(uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const Event& event : m_events)
        count += !event.added && event.id == id;
    return count;
}

bool CallbackRecorder::waitForAdded(uint32_t id, int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before the first wait, so events already recorded count too. It
    // compares the total since the last clear(), not new arrivals: a second wait needs a higher
    // count.
    return m_changed.wait_for(lock, timeout, [&] {
        int found = 0;
        for (const Event& event : m_events)
            found += event.added && event.id == id;
        return found >= count;
    });
}

bool CallbackRecorder::waitForRemoved(uint32_t id, int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        int found = 0;
        for (const Event& event : m_events)
            found += !event.added && event.id == id;
        return found >= count;
    });
}

void CallbackRecorder::onAdded(uint32_t id, const DisplayMode* modes, int count)
{
    Event event;
    event.added = true;
    event.id = id;
    event.count = count;
    if (modes && count > 0)
        event.modes.assign(modes, modes + count);
    event.thread = std::this_thread::get_id();
    instance().record(std::move(event));
}

void CallbackRecorder::onRemoved(uint32_t id)
{
    Event event;
    event.id = id;
    event.thread = std::this_thread::get_id();
    instance().record(std::move(event));
}

void CallbackRecorder::record(Event event)
{
    {
        // The inner scope releases the mutex before notifying, so a woken waiter can take it at
        // once.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    m_changed.notify_all();
}

} // namespace vexa::test
