#pragma once

// Ways to make writes fail inside a test process, even when it runs as root:
//   FileSizeLimit      - a disk that fills up: writes past the limit fail with EFBIG;
//   WriteProtection    - a read-only folder: mode 0555, and for root the capability that
//                        bypasses permission bits is dropped from this thread meanwhile.

#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    bool m_active = false;
    void (*m_oldHandler)(int) = SIG_DFL;
};

class WriteProtection
{
public:
    explicit WriteProtection(const QString& folder)
        : m_folder(folder)
    {
        m_oldPermissions = QFile::permissions(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        dropDacOverride();
    }
    ~WriteProtection()
    {
        restoreCapabilities();
        QFile::setPermissions(m_folder, m_oldPermissions);
    }

    // True when the folder really refuses a new file now.
    bool effective() const
    {
        const QString probe = m_folder + QStringLiteral("/.probe");
        QFile file(probe);
        if (file.open(QIODevice::WriteOnly)) {
            file.close();
            QFile::remove(probe);
            return false;
        }
        return true;
    }

private:
    void dropDacOverride()
    {
        if (geteuid() != 0)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        header = {_LINUX_CAPABILITY_VERSION_3, 0};
        m_dropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    void restoreCapabilities()
    {
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, m_saved);
    }

    QString m_folder;
    QFileDevice::Permissions m_oldPermissions;
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};
