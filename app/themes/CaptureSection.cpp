/*
 * Stores the capture values as a flag, four 32-bit numbers and a flag, and reads them back in that
 * order. A payload that merely ends early keeps what was read before the cut, while one refused
 * for another reason is logged and replaced whole by the defaults.
 */
#include "CaptureSection.h"

#include "DebugLog.h"
#include "PixelSize.h"
#include "StoredFields.h"
#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"

QByteArray CaptureSection::toSection() const
{
    ThemeSectionWriter section(ThemeSectionTag::kCapture);
    section.stream() << showFrame << qint32(x) << qint32(y) << qint32(width) << qint32(height) << visible;
    return section.finish();
}

CaptureSection CaptureSection::fromPayload(const QByteArray& payload)
{
    ThemeSectionReader reader(payload);
    StoredFields fields(reader.stream());
    fields.check("tag", reader.ok());
    CaptureSection values;
    fields.flag("show frame", &values.showFrame);
    // Every number is set only once it has passed, so that a section cut short keeps what
    // it had before the cut.
    const char* const names[4] = {"x", "y", "width", "height"};
    int* const targets[4] = {&values.x, &values.y, &values.width, &values.height};
    for (int i = 0; i < 4; ++i) {
        qint32 number = 0;
        fields.read(names[i], number);
        // A position may be negative, a size may not.
        if (i < 2)
            fields.within(names[i], number, -PixelSize::kMaxSide, PixelSize::kMaxSide);
        else
            fields.within(names[i], number, 0, PixelSize::kMaxSide);
        if (fields.ok())
            *targets[i] = number;
    }
    fields.flag("visibility", &values.visible);
    // A cut at the width returns showFrame, x and y as read; a cut inside the tag counts as a
    // refusal.
    if (fields.ok() || (fields.endedEarly() && fields.failedField() != QLatin1String("tag")))
        return values;
    DebugLog::write(QStringLiteral("section 145 refused: ") + fields.failedField());
    return CaptureSection();
}
