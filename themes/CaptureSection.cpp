#include "CaptureSection.h"

#include "DebugLog.h"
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
    // Every number is set only once it was read, so that a section cut short keeps what it
    // had before the cut. The area is taken as stored: the capture panel bounds it to the
    // screen and to its spin boxes.
    const char* const names[4] = {"x", "y", "width", "height"};
    int* const targets[4] = {&values.x, &values.y, &values.width, &values.height};
    for (int i = 0; i < 4; ++i) {
        qint32 number = 0;
        if (fields.read(names[i], number).ok())
            *targets[i] = number;
    }
    fields.flag("visibility", &values.visible);
    if (fields.ok() || (fields.endedEarly() && fields.failedField() != QLatin1String("tag")))
        return values;
    DebugLog::write(QStringLiteral("section 145 refused: ") + fields.failedField());
    return CaptureSection();
}
