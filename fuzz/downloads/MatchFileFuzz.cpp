// "match.dat" on arbitrary bytes: a folder name, if any, stays one path segment.
#include "MatchFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const std::optional<QString> folder = MatchFile::folderName(bytes);
    if (folder && MatchFile::pathSegment(*folder).contains('/'))
        std::abort();
    return 0;
}
