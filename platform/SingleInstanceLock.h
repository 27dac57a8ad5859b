#pragma once

#include <QString>

// Keeps a second copy of the program from running for the same user. The lock is an
// exclusive flock on an open file in $XDG_RUNTIME_DIR (the user's own runtime folder):
// the kernel drops it with the last descriptor, so it ends with the process however that
// ends, and a crashed or killed copy never blocks the next start. The descriptor is
// close-on-exec: programs started from here (the updater) do not inherit the lock.
//
// Without $XDG_RUNTIME_DIR the file lies in the temporary folder, named with the user id,
// and is taken only when the user owns it and it is a plain file.
//
// Threads: GUI thread (made and asked once in main).
class SingleInstanceLock
{
public:
    enum class Outcome
    {
        Acquired,     // this process holds the lock until it ends
        HeldElsewhere, // another process of this user holds it
        Unavailable,  // no lock file could be made or locked (see error())
    };

    // key names the lock file: <runtime folder>/<key>.lock
    explicit SingleInstanceLock(const QString& key);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Tries once, without waiting. Calling it again after Acquired returns Acquired.
    Outcome acquire();
    bool isHeld() const;
    QString filePath() const;
    QString error() const;

    // Where the lock file of a key lies for this user.
    static QString lockFilePath(const QString& key);

private:
    void closeFile();

    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_held = false;
};
