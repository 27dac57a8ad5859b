#include "ThemeDownloadQueue.h"

std::optional<ThemeDownloadQueue::Request> ThemeDownloadQueue::enqueue(const Request& request)
{
    bool queued = false;
    for (const Request& waiting : qAsConst(m_queue)) {
        if (waiting.width == request.width && waiting.height == request.height)
            queued = true;
    }
    if (!queued)
        m_queue.append(request);
    // Busy only while a request is served: a flag set by the first request and never
    // cleared would leave every panel set up after the queue ran empty without themes.
    if (m_target)
        return std::nullopt;
    return takeNext();
}

std::optional<ThemeDownloadQueue::Request> ThemeDownloadQueue::finishTarget()
{
    m_target.reset();
    return takeNext();
}

std::optional<ThemeDownloadQueue::Request> ThemeDownloadQueue::takeNext()
{
    if (m_queue.isEmpty())
        return std::nullopt;
    m_target = m_queue.takeFirst();
    return m_target;
}

std::optional<ThemeDownloadQueue::Request> ThemeDownloadQueue::target() const
{
    return m_target;
}

int ThemeDownloadQueue::queuedCount() const
{
    return m_queue.size();
}
