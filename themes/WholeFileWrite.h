#pragma once

#include <QtGlobal>

class QFileDevice;

// Writes a block whole to a file opened unbuffered. Qt takes a short write (a disk that
// fills up part-way through a block) as the end without asking the system why, and then
// says only "Unknown error"; writing the rest makes the system answer, so that a failed
// save can tell the user "No space left on device".
// Any thread (the device is the caller's).
class WholeFileWrite
{
public:
    // True when every byte was written; otherwise out's errorString() holds the reason.
    static bool write(QFileDevice& out, const char* data, qint64 size);
};
