#include "PoolBands.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The band counter hands the caller's data to the helpers and the lock hands their
// results back, both in ways a race checker sees (Qt's pool and semaphores work out of
// its sight).
class SharedBands
{
public:
    SharedBands(int bands, std::function<void(int)> work)
        : m_bands(bands)
        , m_work(std::move(work))
    {
        m_nextBand.store(0, std::memory_order_release);
    }

    void work()
    {
        for (int band = takeBand(); band < m_bands; band = takeBand()) {
            m_work(band);
            std::lock_guard<std::mutex> guard(m_lock);
            if (++m_bandsFinished == m_bands)
                m_allFinished.notify_all();
        }
    }

    void waitForAllBands()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_allFinished.wait(guard, [this]() { return m_bandsFinished == m_bands; });
    }

private:
    int takeBand() { return m_nextBand.fetch_add(1, std::memory_order_acq_rel); }

    const int m_bands;
    const std::function<void(int)> m_work;
    std::atomic<int> m_nextBand;
    std::mutex m_lock;
    std::condition_variable m_allFinished;
    int m_bandsFinished = 0;
};

} // namespace

void PoolBands::run(int bands, const std::function<void(int band)>& work)
{
    if (bands <= 0)
        return;
    if (bands == 1) {
        work(0);
        return;
    }
    auto shared = std::make_shared<SharedBands>(bands, work);
    // Each helper goes on taking bands while there are any: more than the pool can run
    // at once would only queue up behind it.
    const int helpers = std::min(bands, std::max(1, QThreadPool::globalInstance()->maxThreadCount())) - 1;
    for (int helper = 0; helper < helpers; ++helper)
        QThreadPool::globalInstance()->start([shared]() { shared->work(); });
    shared->work();
    shared->waitForAllBands();
}
