#pragma once

// Counts the frames a video decoder tells of. frameUpdated comes on the decoder's own
// thread, where a QSignalSpy would append to its list while the test reads it, and where
// each emission during a wait queues an exit of the spy's loop: two frames within one wait
// leave an exit behind that ends the next wait before any frame came (seen on a loaded
// machine). Here the decoder thread only bumps an atomic count, and waits poll it.
#include "DispVideoDecoder.h"

#include <QObject>
#include <QtTest>

#include <atomic>
#include <memory>

class DecodedFrameCount
{
public:
    explicit DecodedFrameCount(DispVideoDecoder* decoder)
    {
        // No context object: the count is bumped on the emitting thread, and the lambda
        // keeps the counter alive should an emission outlast this object.
        m_connection = QObject::connect(decoder, &DispVideoDecoder::frameUpdated,
                                        [count = m_count] { count->fetch_add(1); });
    }
    ~DecodedFrameCount() { QObject::disconnect(m_connection); }
    DecodedFrameCount(const DecodedFrameCount&) = delete;
    DecodedFrameCount& operator=(const DecodedFrameCount&) = delete;

    int count() const { return m_count->load(); }

    // Runs the event loop until `more` frames beyond those counted now have come.
    bool waitForMore(int more, int timeoutMs) const
    {
        const int target = count() + more;
        return QTest::qWaitFor([this, target] { return count() >= target; }, timeoutMs);
    }

private:
    std::shared_ptr<std::atomic<int>> m_count = std::make_shared<std::atomic<int>>(0);
    QMetaObject::Connection m_connection;
};
