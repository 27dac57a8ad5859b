#pragma once

#include <QStringList>

// The threads of this process as the kernel lists them, by name (Qt names its threads by
// their class or object name; threads of plain C++ code inherit the name of the thread
// that made them). The program writes them to its debug log once its window is gone, so
// a thread that outlived its owner shows up by name.
//
// Threads: any.
class ThreadCensus
{
public:
    // One name per thread, the calling thread included; empty when /proc is not there.
    static QStringList threadNames();

    // The same once threads that were just stopped have left: a thread whose owner saw it
    // finish (QThread::wait) still takes a moment to leave the kernel's list, a long one on
    // a busy machine. Reads again while a thread named like one of leaving is listed (a
    // QThread is named after its class unless it has an object name; the kernel keeps the
    // first 15 characters), up to settleMs.
    static QStringList threadNamesSettled(const QStringList& leaving, int settleMs);

    // Whether name is what the kernel lists for a thread named threadName.
    static bool isNamed(const QString& name, const QString& threadName);
};
