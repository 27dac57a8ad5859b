/*
 * Takes the library between stopped and running, and lends the current device manager to other
 * calls. start() combines the Configurator's values with the host's configuration, builds the
 * manager and publishes it; stop() moves it out and destroys it after the state lock is released.
 * Borrowers get it through withManager() and see it only while the state is running.
 */
#include "SdkRuntime.h"

#include "PackedStartConfig.h"
#include "SdkLog.h"

namespace vexa {

SdkRuntime& SdkRuntime::instance()
{
    // Never destroyed: library threads may still log while the process exits.
    static SdkRuntime* runtime = new SdkRuntime();
    return *runtime;
}

int SdkRuntime::start(int logLevel, const StartConfig* config)
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    const int foundState = m_state.load();
    if (foundState == kStateRunning)
        return VEXA_ERROR_NOT_RUNNING;
    // Later starts skip this block, so their logLevel has no effect. The callback reads m_logCount
    // when it is called, so a count loaded further down reaches a writer that already exists.
    if (!m_logWriter) {
        m_logWriter = new LogWriter(logLevel, LogWriter::defaultFolder(),
                                    [this] { return m_logCount.load(); });
        installLogWriter(m_logWriter);
    }

    m_configurator = std::make_unique<Configurator>();
    m_configurator->load();
    m_logCount = m_configurator->logCount();
    log2("VexaDisplayStart V%d.%d.%d.%d @ state %d!", kVersion[0], kVersion[1], kVersion[2],
         kVersion[3], foundState);
    // A null config is refused only here, so the writer stays installed and the version line is
    // already logged, while m_state keeps its value.
    if (!config) {
        m_configurator.reset();
        m_logCount = Configurator::kDefaultLogCount;
        return VEXA_ERROR_NO_CONFIG;
    }

    DisplayManager::Settings settings;
    settings.maxWidth = m_configurator->maxWidth();
    settings.maxHeight = m_configurator->maxHeight();
    settings.manufacturerId = m_configurator->hardware();
    settings.forceYuv = false;
    settings.startConfig = packStartConfig(*config);
    auto manager = std::make_unique<DisplayManager>(settings, m_iddPortFactory ? m_iddPortFactory() : nullptr);
    log1("DisplayManager mode = %d, append_count = %d", settings.startConfig.mode,
         settings.startConfig.appendCount);

    // The unique_ptr is empty after the move, hence the raw pointer. m_lifecycle is still held,
    // which keeps stop() from deleting the manager while it is resumed below.
    DisplayManager* published = manager.get();
    {
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        m_manager = std::move(manager);
        m_state = kStateRunning;
    }
    const bool resumed = published->resume();
    // The first resume() starts the thread but leaves its running flag false; this raises it if
    // the thread started.
    published->setRunning(resumed);
    log2("VexaDisplayStart OK!");
    return VEXA_OK;
}

int SdkRuntime::stop()
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    std::unique_ptr<DisplayManager> manager;
    {
        // The state lock prefers readers: host threads that call in without pause (a
        // picture loop) would keep Stop out for good, so new calls are turned away first.
        m_stopping = true;
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        // Callers no longer need turning away by the flag: the exclusive lock holds them, and
        // afterwards they read the new state.
        m_stopping = false;
        if (m_state.load() != kStateRunning)
            return VEXA_ERROR_NOT_RUNNING;
        manager = std::move(m_manager);
        m_state = kStateStopped;
    }
    // Ends the manager's thread and deletes every display, telling the host of each one it
    // had announced, on this thread.
    manager.reset();
    log2("VexaDisplayStop OK!");
    m_configurator.reset();
    m_logCount = Configurator::kDefaultLogCount;
    return VEXA_OK;
}

int SdkRuntime::withManager(const std::function<int(DisplayManager&)>& operation)
{
    if (m_stopping.load())
        return VEXA_ERROR_NOT_RUNNING;
    std::shared_lock<std::shared_mutex> lock(m_stateLock);
    if (m_state.load() != kStateRunning || !m_manager)
        return VEXA_ERROR_NOT_RUNNING;
    // The shared lock is held until operation returns, so operation must not call stop(), which
    // needs the same lock exclusively.
    return operation(*m_manager);
}

void SdkRuntime::setIddPortFactory(IddPortFactory factory)
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    m_iddPortFactory = std::move(factory);
}

LogWriter* SdkRuntime::logWriter()
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    return m_logWriter;
}

} // namespace vexa
