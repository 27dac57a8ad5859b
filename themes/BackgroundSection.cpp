#include "BackgroundSection.h"

#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"

#include "DebugLog.h"
#include "StoredFields.h"
#include "ThemeNames.h"

#include <algorithm>

QByteArray BackgroundSection::toSection() const
{
    ThemeSectionWriter section(ThemeSectionTag::kBackground);
    section.stream() << qint32(type) << colour << qint32(rotation) << visible << fileName;
    return section.finish();
}

BackgroundSection BackgroundSection::fromPayload(const QByteArray& payload)
{
    ThemeSectionReader reader(payload);
    StoredFields fields(reader.stream());
    fields.check("tag", reader.ok());
    BackgroundSection values;
    qint32 type = Colour;
    qint32 rotation = 0;
    // Every field is set only once it has passed, so that a section cut short keeps what
    // it had before the cut.
    if (fields.read("type", type).within("type", type, Colour, ScreenCapture).ok())
        values.type = type;
    // Qt's own colour reader would take any colour-kind byte into its enum; this reader
    // runs on downloaded themes for their thumbnails.
    fields.color("colour", &values.colour);
    if (fields.read("rotation", rotation).ok())
        values.rotation = std::clamp<qint32>(rotation, 0, 3);
    fields.flag("visibility", &values.visible);
    QString fileName;
    fields.read("file name", fileName).check("file name", fileName.isEmpty() || ThemeNames::isSafeName(fileName));
    if (fields.ok()) {
        values.fileName = fileName;
        return values;
    }
    if (fields.endedEarly() && fields.failedField() != QLatin1String("tag"))
        return values;
    DebugLog::write(QStringLiteral("section 144 refused: ") + fields.failedField());
    return BackgroundSection();
}
