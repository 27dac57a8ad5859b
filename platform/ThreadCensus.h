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
    // finish (QThread::wait) still takes a moment to leave the kernel's list. Reads again
    // until only the calling thread is left or settleMs have passed.
    static QStringList threadNamesSettled(int settleMs);
};
