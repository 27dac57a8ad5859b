/*
 * Carries exit signals through a non-blocking pipe into the event loop. The constructor puts a
 * notifier on the read end, publishes the write end in g_writeFd and only then installs the
 * handlers, so the first signal already finds a pipe. readPipe turns each byte back into
 * exitRequested, and the destructor takes everything down in the opposite order.
 */
#include "ExitSignalWatch.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kWatchedSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the active watch's pipe, for the handler; -1 while none is active.
std::atomic<int> g_writeFd{-1};

void onExitSignal(int signalNumber)
{
    // The handler may interrupt code between a failed call and its look at errno, so the value
    // that write may change is put back.
    const int savedErrno = errno;
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a pending request: dropping this one loses nothing.
        (void)!::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void setHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

ExitSignalWatch::ExitSignalWatch(QObject* parent)
    : QObject(parent)
{
    if (g_writeFd.load() >= 0)
        return; // another watch is active
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ExitSignalWatch::readPipe);
    g_writeFd.store(m_pipe[1]);
    for (int signalNumber : kWatchedSignals)
        setHandler(signalNumber, onExitSignal);
    m_active = true;
}

ExitSignalWatch::~ExitSignalWatch()
{
    if (m_active) {
        for (int signalNumber : kWatchedSignals)
            setHandler(signalNumber, SIG_DFL);
        g_writeFd.store(-1);
    }
    // The notifier goes before its descriptor is closed, or the event loop would still watch a
    // closed number.
    delete m_notifier;
    for (int& fd : m_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool ExitSignalWatch::isActive() const
{
    return m_active;
}

void ExitSignalWatch::readPipe()
{
    unsigned char byte = 0;
    // O_NONBLOCK ends this loop: once the pipe is empty, read returns -1 instead of blocking the
    // GUI thread.
    while (::read(m_pipe[0], &byte, 1) == 1)
        emit exitRequested(int(byte));
}
