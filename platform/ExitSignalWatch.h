#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the ending signals of a desktop session (SIGTERM from the session or `kill`,
// SIGINT from a terminal, SIGHUP when the terminal goes) into a queued Qt signal on the
// thread that made the watch, so the program leaves through its ordinary exit path
// instead of being cut off with its threads running.
//
// The signal handler only writes the signal number into a pipe (async-signal-safe); a
// socket notifier on the pipe's read end emits exitRequested in the event loop.
// One watch at a time; the handlers go back to the default when it is destroyed.
//
// Threads: made, used and destroyed on the GUI thread; the handler runs on any thread.
class ExitSignalWatch : public QObject
{
    Q_OBJECT
public:
    explicit ExitSignalWatch(QObject* parent = nullptr);
    ~ExitSignalWatch() override;

    // False when the pipe or a handler could not be set up; nothing is watched then.
    bool isActive() const;

signals:
    void exitRequested(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    bool m_active = false;
};
