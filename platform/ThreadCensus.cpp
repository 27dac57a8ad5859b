#include "ThreadCensus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

QStringList ThreadCensus::threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& id : ids) {
        QFile comm(tasks.filePath(id + QStringLiteral("/comm")));
        // A thread that ended between the listing and the read is simply not counted.
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return names;
}

QStringList ThreadCensus::threadNamesSettled(int settleMs)
{
    constexpr int kStepMs = 5;
    QElapsedTimer timer;
    timer.start();
    QStringList names = threadNames();
    while (names.size() > 1 && timer.elapsed() < settleMs) {
        QThread::msleep(kStepMs);
        names = threadNames();
    }
    return names;
}
