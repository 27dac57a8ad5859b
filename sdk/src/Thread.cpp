#include "Thread.h"

#include <chrono>
#include <system_error>

namespace vexa {

Thread::~Thread()
{
    // A derived class that forgot stopAndJoin() would leave execute() running on a
    // destroyed object; joining here at least keeps the process from aborting.
    if (m_thread.joinable()) {
        m_stop = true;
        wake();
        m_thread.join();
    }
}

bool Thread::resume()
{
    if (m_stop.load())
        return false;
    if (!m_thread.joinable() && !m_finished.load()) {
        try {
            m_thread = std::thread(&Thread::threadProc, this);
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }
    if (m_finished.load())
        return false;
    setRunning(true);
    return true;
}

bool Thread::suspend()
{
    setRunning(false);
    return true;
}

void Thread::terminate()
{
    m_stop = true;
    wake();
    onTerminate();
}

void Thread::setRunning(bool running)
{
    {
        // A thread that has finished stays not running, whatever its owner sets afterwards.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_running = running && !m_finished.load();
        if (running)
            ++m_wakeCount;
    }
    if (running)
        m_waitCondition.notify_all();
}

bool Thread::waitMs(int timeMs)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    const unsigned seen = m_wakeCount;
    m_waitCondition.wait_for(lock, std::chrono::milliseconds(timeMs),
                             [&] { return m_stop.load() || m_wakeCount != seen; });
    return !m_stop.load();
}

void Thread::stopAndJoin()
{
    terminate();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void Thread::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        ++m_wakeCount;
    }
    m_waitCondition.notify_all();
}

// Nothing may escape a thread: any exception ends only this thread, quietly.
void Thread::threadProc()
{
    try {
        initialize();
        execute();
    } catch (...) {
    }
    std::lock_guard<std::mutex> lock(m_waitMutex);
    m_running = false;
    m_finished = true;
}

} // namespace vexa
