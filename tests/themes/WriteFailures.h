#pragma once

// Ways to make writes (and reads) fail inside a test process, even when it runs as root:
//   FileSizeLimit      - a disk that fills up: writes past the limit fail with EFBIG;
//   SmallFileSystem    - a full disk for real: a tmpfs of a few kilobytes mounted over a
//                        folder, in a mount namespace of the calling thread's own (needs
//                        the right to mount; mounted() says whether it is there);
//   WriteProtection    - a read-only folder: mode 0555, and for root the capability that
//                        bypasses permission bits is dropped from this thread meanwhile;
//   ReadProtection     - an unreadable file: mode 000, with the same capabilities dropped.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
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

// Drops, from the calling thread, the capabilities with which root passes over
// permission bits, until destroyed. Nothing to do for another user.
class PermissionBitsHonoured
{
public:
    PermissionBitsHonoured()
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
    ~PermissionBitsHonoured()
    {
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, m_saved);
    }
    PermissionBitsHonoured(const PermissionBitsHonoured&) = delete;
    PermissionBitsHonoured& operator=(const PermissionBitsHonoured&) = delete;

private:
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

class WriteProtection
{
public:
    explicit WriteProtection(const QString& folder)
        : m_folder(folder)
        , m_oldPermissions(QFile::permissions(folder))
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        m_honoured = std::make_unique<PermissionBitsHonoured>();
    }
    ~WriteProtection()
    {
        m_honoured.reset();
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
    QString m_folder;
    QFileDevice::Permissions m_oldPermissions;
    std::unique_ptr<PermissionBitsHonoured> m_honoured;
};

class ReadProtection
{
public:
    explicit ReadProtection(const QString& file)
        : m_file(file)
        , m_oldPermissions(QFile::permissions(file))
    {
        QFile::setPermissions(file, QFileDevice::Permissions());
        m_honoured = std::make_unique<PermissionBitsHonoured>();
    }
    ~ReadProtection()
    {
        m_honoured.reset();
        QFile::setPermissions(m_file, m_oldPermissions);
    }

    // True when the file really cannot be opened now.
    bool effective() const
    {
        QFile file(m_file);
        return !file.open(QIODevice::ReadOnly);
    }

private:
    QString m_file;
    QFileDevice::Permissions m_oldPermissions;
    std::unique_ptr<PermissionBitsHonoured> m_honoured;
};

class SmallFileSystem
{
public:
    SmallFileSystem(const QString& folder, int kilobytes)
        : m_folder(QFile::encodeName(folder))
    {
        // A namespace of this thread's own, private, so the mount shows nowhere else and
        // goes with the process whatever happens to the test.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_why = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it could not be mounted.
    QString why() const { return m_why; }

    // Takes up every byte left with the file name.
    void fill(const QString& name) const
    {
        QFile filler(QFile::decodeName(m_folder) + QLatin1Char('/') + name);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        for (int bytes = 256; bytes > 0; bytes /= 2)
            while (filler.write(block.left(bytes)) == bytes) {
            }
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_why;
};
