#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vexa {

// Base of the library's threads (the device manager and each USB display device). The
// system thread starts at the first resume(); execute() runs on it after initialize().
// A derived class's destructor must call stopAndJoin() before releasing what execute()
// uses. Waits inside execute() go through waitMs(), which stop cuts short, so joining is
// bounded by the longest device transfer in progress.
//
// Threads: resume, suspend, terminate, stopAndJoin and setRunning are called by the owner
// (any thread); waitMs, stopRequested and isRunning by the thread itself as well.
class Thread
{
public:
    Thread() = default;
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // First call: starts the system thread. Later calls after suspend(): lets the loop go on.
    // Returns whether the thread now runs.
    bool resume();
    // Asks the loop to pause at its top (never in the middle of a transfer or while it
    // holds a lock). Returns true: the thread no longer does work once its round ends.
    bool suspend();

    // Sets the stop flag, then calls onTerminate().
    virtual void terminate();

    bool isRunning() const { return m_running.load(); }
    void setRunning(bool running);
    bool stopRequested() const { return m_stop.load(); }
    bool hasFinished() const { return m_finished.load(); }

protected:
    virtual void onTerminate() {}
    virtual void execute() = 0;
    virtual void initialize() {}

    // Waits up to timeMs; returns early when stop is requested or the running flag is set
    // again. Returns false when stop was requested.
    bool waitMs(int timeMs);

    // terminate(), then join the system thread if there is one.
    void stopAndJoin();

private:
    void threadProc();
    void wake();

    std::thread m_thread;
    std::atomic<bool> m_running { false };
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_finished { false };
    std::mutex m_waitMutex;
    std::condition_variable m_waitCondition;
    unsigned m_wakeCount = 0;
};

} // namespace vexa
