#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class DispHomePage;
class DispScene;
class QTimer;

// A measuring seam for benchmarks, off unless TREVKA_FRAME_STATS_MS names an interval:
// it follows every panel the home page sets up and writes one debug-log line per panel
// and interval:
//   frame stats: <name> handed=<n> encoded=<n> dropped=<n> depth=<now> maxDepth=<n>
// handed counts the frames the canvas gave its connected transport; depth is the number of
// frames waiting in the transport's queue now and maxDepth the most that ever waited there
// at once, both as the queue itself counts them.
//
// Threads: GUI thread; reads the transport's counters, which are atomic or locked.
class FrameStatsProbe : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kIntervalVariable = "TREVKA_FRAME_STATS_MS";

    // The interval from the environment; 0 when unset or not a positive number.
    static int intervalFromEnvironment();

    FrameStatsProbe(DispHomePage* page, int intervalMs, QObject* parent = nullptr);
    ~FrameStatsProbe() override;

private:
    struct Panel
    {
        QString name;
        QPointer<DispScene> scene;
        qint64 handed = 0;
    };

    void follow(bool added, const QString& name);
    void countFrame(Panel* panel);
    void report();

    DispHomePage* m_page = nullptr;
    QTimer* m_timer = nullptr;
    std::vector<Panel*> m_panels; // owned; a Panel's address is captured by its connection
};
