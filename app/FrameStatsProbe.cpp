/*
 * Logs frame counters for each followed panel at a fixed interval. The page's updateDeviceList
 * signal adds and removes entries through follow, each entry counts its canvas's frameHandedOver
 * signals, and a timer makes report write the totals. An entry's address is held by its signal
 * connection, so the connection has to be cut before the entry is deleted.
 */
#include "FrameStatsProbe.h"

#include "DebugLog.h"
#include "DeviceRecord.h"
#include "DispHomePage.h"
#include "DispScene.h"
#include "Transport.h"

#include <QTimer>

#include <algorithm>

int FrameStatsProbe::intervalFromEnvironment()
{
    bool ok = false;
    // Unset or non-numeric text leaves ok false and a negative number fails the second test, so
    // both give 0.
    const int interval = qEnvironmentVariableIntValue(kIntervalVariable, &ok);
    return ok && interval > 0 ? interval : 0;
}

FrameStatsProbe::FrameStatsProbe(DispHomePage* page, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_page(page)
{
    // Queued would be too late: the canvas hands its first frame right after the signal.
    connect(page, &DispHomePage::updateDeviceList, this,
            [this](bool state, const QString& com, int w, int h) {
                // A signal with a zero width or height neither adds nor removes an entry.
                if (w != 0 && h != 0)
                    follow(state, com);
            });
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &FrameStatsProbe::report);
    m_timer->start(intervalMs);
}

FrameStatsProbe::~FrameStatsProbe()
{
    for (Panel* panel : m_panels) {
        if (panel->scene)
            disconnect(panel->scene, nullptr, this, nullptr);
        delete panel;
    }
}

void FrameStatsProbe::follow(bool added, const QString& name)
{
    auto found = std::find_if(m_panels.begin(), m_panels.end(),
                              [&](const Panel* panel) { return panel->name == name; });
    // An old entry of the same name goes first, for a removal and for a repeated addition alike. A
    // panel that is added again therefore starts counting from 0 and is not counted twice.
    if (found != m_panels.end()) {
        if ((*found)->scene)
            disconnect((*found)->scene, nullptr, this, nullptr);
        delete *found;
        m_panels.erase(found);
    }
    if (!added)
        return;
    const DeviceRecord* record = m_page->findDevice(name);
    if (!record || !record->scene || !record->scene->transport())
        return;
    auto* panel = new Panel;
    panel->name = name;
    panel->scene = record->scene;
    m_panels.push_back(panel);
    connect(record->scene, &DispScene::frameHandedOver, this, [this, panel] { countFrame(panel); });
}

void FrameStatsProbe::countFrame(Panel* panel)
{
    // Frames given to a transport that is not connected, or whose encoder is not ready, are left
    // out of the count.
    const Transport* transport = panel->scene ? panel->scene->transport() : nullptr;
    if (!transport || !transport->isConnected() || !transport->isEncoderReady())
        return;
    ++panel->handed;
}

void FrameStatsProbe::report()
{
    for (const Panel* panel : m_panels) {
        // The guarded pointer turns null when the canvas is deleted; the entry then stays silent
        // until follow replaces or removes it.
        if (!panel->scene)
            continue;
        const Transport* transport = panel->scene->transport();
        // handed is a running total that is not reset here: 300 in one line and 450 in the next
        // mean 150 frames in that interval.
        DebugLog::write(QStringLiteral("frame stats: %1 handed=%2 encoded=%3 dropped=%4 depth=%5 "
                                       "maxDepth=%6")
                            .arg(panel->name)
                            .arg(panel->handed)
                            .arg(transport->encodedFrameCount())
                            .arg(transport->droppedFrameCount())
                            .arg(transport->queuedFrameCount())
                            .arg(transport->queueHighWaterMark()));
    }
}
