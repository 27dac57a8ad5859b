/*
 * Writes and reads the fields in one fixed order. The reader checks the stream after each field
 * and copies the value into the result only then, so a payload cut after the colour yields the
 * stored type and colour with default rotation, visibility and file name.
 */
#include "BackgroundSection.h"

#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"

#include "StoredColor.h"

#include <algorithm>

QByteArray BackgroundSection::toSection() const
{
    ThemeSectionWriter section(ThemeSectionTag::kBackground);
    section.stream() << qint32(type) << colour << qint32(rotation) << visible << fileName;
    return section.finish();
}

BackgroundSection BackgroundSection::fromPayload(const QByteArray& payload)
{
    BackgroundSection values;
    ThemeSectionReader reader(payload);
    QDataStream& in = reader.stream();

    qint32 type = 0;
    in >> type;
    if (!reader.ok())
        return values;
    values.type = type;

    // Qt's own reader would take any colour-kind byte into its enum; this reader runs on
    // downloaded themes for their thumbnails.
    QColor colour;
    if (!StoredColor::read(in, &colour) || !reader.ok())
        return values;
    values.colour = colour;

    qint32 rotation = 0;
    in >> rotation;
    if (!reader.ok())
        return values;
    // A stored 7 becomes 3 and a stored -1 becomes 0.
    values.rotation = std::clamp<qint32>(rotation, 0, 3);

    bool visible = false;
    in >> visible;
    if (!reader.ok())
        return values;
    values.visible = visible;

    QString fileName;
    in >> fileName;
    if (reader.ok())
        values.fileName = fileName;
    return values;
}
