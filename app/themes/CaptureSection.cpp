#include "CaptureSection.h"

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
    CaptureSection values;
    ThemeSectionReader reader(payload);
    QDataStream& in = reader.stream();

    bool showFrame = false;
    in >> showFrame;
    if (!reader.ok())
        return values;
    values.showFrame = showFrame;

    qint32 numbers[4] = {0, 0, 0, 0};
    int* targets[4] = {&values.x, &values.y, &values.width, &values.height};
    for (int i = 0; i < 4; ++i) {
        in >> numbers[i];
        if (!reader.ok())
            return values;
        *targets[i] = numbers[i];
    }

    bool visible = false;
    in >> visible;
    if (reader.ok())
        values.visible = visible;
    return values;
}
