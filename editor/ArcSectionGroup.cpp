#include "ArcSectionGroup.h"

#include "StoredColor.h"
#include "StoredFont.h"

#include <QDataStream>

void ArcSectionGroup::write(QDataStream& out) const
{
    out << name << geometry << textColor << textFont << style << opacity << visible << sensorKind;
    for (qint32 value : further)
        out << value;
}

std::unique_ptr<ArcSectionGroup> ArcSectionGroup::read(QDataStream& in)
{
    auto group = std::make_unique<ArcSectionGroup>();
    in >> group->name >> group->geometry;
    StoredColor::read(in, &group->textColor);
    in >> group->textFont >> group->style >> group->opacity >> group->visible >> group->sensorKind;
    for (qint32& value : group->further)
        in >> value;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    if (!isFinite(group->geometry) || !std::isfinite(group->opacity) || !StoredFont::isUsable(group->textFont))
        return nullptr;
    return group;
}
