/*
 * Writes one group's fields to a stream in a fixed order and reads them back in that order, so the
 * two methods must change together.
 */
#include "ArcSectionGroup.h"

#include "ArcStyleRecord.h"
#include "StoredFields.h"

#include <QDataStream>

void ArcSectionGroup::write(QDataStream& out) const
{
    out << name << geometry << textColor << textFont << style << opacity << visible << sensorKind;
    for (qint32 value : further)
        out << value;
}

std::unique_ptr<ArcSectionGroup> ArcSectionGroup::read(StoredFields& fields)
{
    auto group = std::make_unique<ArcSectionGroup>();
    fields.read("name", group->name).read("geometry", group->geometry).geometry("geometry", &group->geometry);
    fields.color("text colour", &group->textColor).readFont("text font", &group->textFont);
    fields.read("style record", group->style).read("opacity", group->opacity).opacity("opacity", &group->opacity);
    fields.flag("visibility", &group->visible);
    fields.read("sensor kind", group->sensorKind).sensorKind("sensor kind", group->sensorKind);
    for (qint32& value : group->further)
        fields.read("further integers", value);
    // One check after the last field covers them all; a partly filled group is dropped.
    if (!fields.ok())
        return nullptr;
    group->tookFallback = fields.tookFallback();
    // A style record that does not decode still leaves the group loaded, only marked as not
    // usable.
    group->styleUsable = ArcStyleRecord::decode(group->style).has_value();
    return group;
}
