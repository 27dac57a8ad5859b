#pragma once

#include <QtGlobal>

// What one theme archive may unpack to. A theme is a theme file and its media (a video
// background of a few dozen MB is usual); anything far beyond that is refused before a
// byte is written, whatever the archive declares, and inflating stops at these bounds.
struct ArchiveLimits
{
    int maxEntries = 1024;
    qint64 maxEntryBytes = qint64(256) * 1024 * 1024;
    qint64 maxTotalBytes = qint64(512) * 1024 * 1024;
};
