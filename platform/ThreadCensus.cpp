/*
 * Reads the names of the process's threads from /proc and can repeat the reading, within a time
 * limit, until given threads have left the list.
 */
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

bool ThreadCensus::isNamed(const QString& name, const QString& threadName)
{
    // "SerialPortWatcher" has 17 characters and is listed as "SerialPortWatch"; names that agree
    // in their first 15 cannot be told apart here.
    constexpr int kKernelNameChars = 15;
    return name == threadName.left(kKernelNameChars);
}

QStringList ThreadCensus::threadNamesSettled(const QStringList& leaving, int settleMs)
{
    constexpr int kStepMs = 5;
    const auto anyLeaving = [&leaving](const QStringList& names) {
        for (const QString& name : names) {
            for (const QString& threadName : leaving) {
                if (isNamed(name, threadName))
                    return true;
            }
        }
        return false;
    };
    QElapsedTimer timer;
    timer.start();
    QStringList names = threadNames();
    // The limit is checked before each sleep: a settleMs of 12 can read at about 0, 5, 10 and 15
    // ms. An empty leaving list returns the first reading.
    while (anyLeaving(names) && timer.elapsed() < settleMs) {
        QThread::msleep(kStepMs);
        names = threadNames();
    }
    return names;
}
