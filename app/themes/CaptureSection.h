#pragma once

#include <QByteArray>

// The values of the screen-capture section (145), as plain data: always 26 bytes
// (length, tag, one flag, four int32, one flag).
// GUI thread (a plain value).
struct CaptureSection
{
    bool showFrame = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool visible = false;

    QByteArray toSection() const;

    // Fields missing at the payload's end keep the values above; the first bad stream
    // status ends the reading.
    static CaptureSection fromPayload(const QByteArray& payload);
};
