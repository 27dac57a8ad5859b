#include "EmulatedPortFolder.h"

#include "EmulatedPorts.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 kMaxPortFileBytes = 4096;
constexpr char kSuffix[] = ".port";

// The whole file, or nothing when it is not a regular file or is larger than a port file
// can be. Opened without blocking and checked on the open descriptor, so a name that is (or
// just became) a FIFO, a device or a link to one never stalls the listing.
std::optional<QByteArray> readPortFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt; // unplugged between listing and reading
    std::optional<QByteArray> text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxPortFileBytes) {
        QByteArray bytes(int(kMaxPortFileBytes) + 1, Qt::Uninitialized);
        qint64 filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            filled += got;
        }
        if (filled <= kMaxPortFileBytes) // a file that grew past the bound since fstat is ignored too
            text = bytes.left(int(filled));
    }
    ::close(fd);
    return text;
}

} // namespace

void EmulatedPortFolder::listNames()
{
    // The folder read as it is, without a file-information object per entry: the port
    // files themselves are checked on their open descriptors.
    std::vector<PortFile> files;
    if (DIR* dir = ::opendir(m_folder.constData())) {
        const size_t suffixLength = std::strlen(kSuffix);
        while (const dirent* entry = ::readdir(dir)) {
            const size_t length = std::strlen(entry->d_name);
            if (entry->d_name[0] != '.' && length > suffixLength
                && ::strcasecmp(entry->d_name + length - suffixLength, kSuffix) == 0)
                files.push_back(PortFile{QFile::decodeName(entry->d_name), FileStamp(), std::nullopt, false});
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end(), [](const PortFile& a, const PortFile& b) { return a.name < b.name; });
    // Files still there keep what was read of them.
    for (PortFile& file : files) {
        const auto known = std::lower_bound(m_files.begin(), m_files.end(), file.name,
                                            [](const PortFile& a, const QString& name) { return a.name < name; });
        if (known != m_files.end() && known->name == file.name)
            file = std::move(*known);
    }
    m_files = std::move(files);
}

QList<SerialPortEntry> EmulatedPortFolder::ports(const QByteArray& folder)
{
    if (folder != m_folder) {
        m_folder = folder;
        m_files.clear();
        m_listed = false;
    }
    const FileStamp stamp = FileStamp::of(m_folder);
    if (!m_listed || m_folderUnsettled || stamp != m_folderStamp) {
        // Stamped before the listing: a change while it runs shows at the next call.
        m_folderStamp = stamp;
        m_folderUnsettled = stamp.isRecent();
        listNames();
        m_listed = true;
    }
    QList<SerialPortEntry> ports;
    const int suffixLength = int(std::strlen(kSuffix));
    for (PortFile& file : m_files) {
        const QByteArray path = m_folder + '/' + QFile::encodeName(file.name);
        const FileStamp fileStamp = FileStamp::of(path);
        if (!file.read || fileStamp != file.stamp || file.stamp.isRecent()) {
            file.stamp = fileStamp;
            file.text = readPortFile(path);
            file.read = true;
        }
        if (!file.text)
            continue;
        if (auto entry = EmulatedPorts::parse(file.name.left(file.name.size() - suffixLength), *file.text))
            ports.append(*entry);
    }
    return ports;
}
