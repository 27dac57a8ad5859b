#pragma once

#include "Configurator.h"
#include "DisplayManager.h"
#include "IddPort.h"
#include "LogWriter.h"
#include "VexaDisplaySdk.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace vexa {

// The library's process-wide objects: its state (0 never started, 1 running, 2 stopped),
// the log writer (made by the first Start, never deleted), the current configuration and
// the current device manager.
//
// Threads: start() and stop() from any host thread, serialised against each other; every
// other export runs its operation through withManager(), which holds the state lock shared.
// Start and Stop take it exclusively only to publish or withdraw the manager, so Stop never
// deletes a manager that an export is still using, and never deletes it while holding the
// lock (the displays' removed callbacks run then).
class SdkRuntime
{
public:
    using IddPortFactory = std::function<std::unique_ptr<IddPort>()>;

    static constexpr int kStateNeverStarted = 0;
    static constexpr int kStateRunning = 1;
    static constexpr int kStateStopped = 2;
    static constexpr int kVersion[4] = { 3, 2, 7, 36 };

    static SdkRuntime& instance();

    int start(int logLevel, const StartConfig* config);
    int stop();
    int state() const { return m_state.load(); }

    // Runs operation on the current manager; -2 when the library is not running.
    int withManager(const std::function<int(DisplayManager&)>& operation);

    // Where the manager's connection to the indirect-display driver comes from (the
    // platform's when unset). Takes effect at the next Start.
    void setIddPortFactory(IddPortFactory factory);

    LogWriter* logWriter();

private:
    SdkRuntime() = default;

    std::mutex m_lifecycle;
    std::shared_mutex m_stateLock;
    std::atomic<int> m_state { kStateNeverStarted };
    std::atomic<bool> m_stopping { false };
    LogWriter* m_logWriter = nullptr; // lives to the end of the process
    std::unique_ptr<Configurator> m_configurator;
    std::atomic<int> m_logCount { Configurator::kDefaultLogCount };
    std::unique_ptr<DisplayManager> m_manager;
    IddPortFactory m_iddPortFactory;
};

} // namespace vexa
