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

    // Every field is read through StoredFields: a flag byte other than 0 or 1 refuses the
    // whole section (one log line names the field) and gives the values above. The area's
    // numbers are taken as stored (the capture panel bounds them). Fields missing at the
    // payload's end keep the values above.
    static CaptureSection fromPayload(const QByteArray& payload);
};
