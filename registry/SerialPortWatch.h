#pragma once

#include "PortEntry.h"
#include "SerialPortEntry.h"

#include <QList>

// The registry's memory of the accepted ports between two polls. Each poll keeps, in
// listing order, the listed ports whose ids are in the accepted device table; ports are
// matched by name only: a kept name not known before is inserted, a known name no longer
// kept is removed, and the kept list becomes the known one.
//
// A known port whose device failed to open stays known and is offered again as retried:
// after 1 poll, then 2, 4 and 8 polls, then every 16 polls (8 s) for as long as it is
// listed and keeps failing. A port that leaves the listing is forgotten with its failures.
// GUI thread.
class SerialPortWatch
{
public:
    static constexpr int kMaxRetryPolls = 16;

    PortChanges poll(const QList<SerialPortEntry>& listed);
    const QList<PortEntry>& knownPorts() const;

    // The port's device could not be opened, for that reason. True when the reason is new
    // for the port (the caller logs it then, and not at every try).
    bool openFailed(const QString& name, const QString& reason);
    // The port's device is open: its failures are forgotten.
    void opened(const QString& name);
    // The port's device failed while it is known: a device back under the same name
    // before a poll saw it go would otherwise never be opened. The next poll that still
    // lists the port offers it as retried.
    void lost(const QString& name);
    // Polls until the port's next try; 0 when it is not waiting for one.
    int pollsUntilRetry(const QString& name) const;

    static QList<PortEntry> accepted(const QList<SerialPortEntry>& listed);

private:
    struct Retry
    {
        QString name;
        QString reason;
        int failures = 0;
        int pollsLeft = 0;
    };
    Retry* retryOf(const QString& name);

    QList<PortEntry> mKnown;
    QList<Retry> mRetries;
};
