/*
 * Turns one bar's values into a run of stream fields and back. Both directions go through the
 * fields in the same order, so a change on one side needs the same change on the other.
 */
#include "BarSectionGroup.h"

#include "BarStyleRecord.h"
#include "StoredFields.h"

#include <QDataStream>

void BarSectionGroup::write(QDataStream& out) const
{
    out << name << geometry << style << opacity << visible << sensorKind;
    for (qint32 value : further)
        out << value;
}

std::unique_ptr<BarSectionGroup> BarSectionGroup::read(StoredFields& fields)
{
    auto group = std::make_unique<BarSectionGroup>();
    fields.read("name", group->name).read("geometry", group->geometry).geometry("geometry", &group->geometry);
    fields.read("style record", group->style).read("opacity", group->opacity).opacity("opacity", &group->opacity);
    fields.flag("visibility", &group->visible);
    fields.read("sensor kind", group->sensorKind).sensorKind("sensor kind", group->sensorKind);
    for (qint32& value : group->further)
        fields.read("further integers", value);
    if (!fields.ok())
        return nullptr;
    group->tookFallback = fields.tookFallback();
    // A style record that does not decode still yields a group; partsWhole() then reports it as
    // false.
    group->styleUsable = BarStyleRecord::decode(group->style).has_value();
    return group;
}
