#pragma once

#include <QString>

struct AVFormatContext;

// FFmpeg's description of a media file (its container and streams, av_dump_format to the
// FFmpeg log), written the first time the program opens that file. A theme's video is
// opened again at every theme switch, re-plug and loop of the editor; its description
// would fill the log without saying anything new. A file replaced under the same name
// (another size or modification time) is described again. Callable from any thread.
class MediaDescriptionLog
{
public:
    // Files remembered at most; past that the memory starts empty again.
    static constexpr int kMostFiles = 4096;

    // Describes the opened input unless this file was described before.
    static void describeOnce(AVFormatContext* input, const QString& path);
};
