#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

// What was opened in one folder since the last take(), as the kernel reports it: the
// folder itself (a listing) as an empty name, a file in it by its name. For tests that a
// pass leaves unchanged files and folders unread.
class FolderReads
{
public:
    explicit FolderReads(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~FolderReads()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderReads(const FolderReads&) = delete;
    FolderReads& operator=(const FolderReads&) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    // The names opened since the last call, in order.
    QStringList take()
    {
        QStringList opened;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return opened;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                opened << (event->len > 0 ? QFile::decodeName(event->name) : QString());
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};
