#pragma once

#include <QList>
#include <QString>

#include <optional>

// The theme downloads waiting for their turn, one per panel size, and the one being
// served. Panels queue their size when they are set up; a request starts at once when
// none is being served, else when the downloader reports the previous size done. Once
// the queue has run empty the next panel's request starts at once again.
// GUI thread.
class ThemeDownloadQueue
{
public:
    struct Request
    {
        int width = 0;
        int height = 0;
        QString deviceName;
    };

    // Appends unless a request of that size is queued. Returns the request to start now
    // (taken out of the queue and made the target) when no request is being served.
    std::optional<Request> enqueue(const Request& request);
    // The target is done: drops it and returns the next request to start, if any.
    std::optional<Request> finishTarget();

    std::optional<Request> target() const;
    int queuedCount() const;

private:
    std::optional<Request> takeNext();

    QList<Request> m_queue;
    std::optional<Request> m_target;
};
