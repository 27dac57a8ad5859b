/*
 * Turns a pair of items into a flat run of fields and back. Nothing written here marks which field
 * comes next, so reading must follow the writing order exactly: name item, value item, sensor
 * kind, three integers.
 */
#include "SystemInfoSectionGroup.h"

#include "StoredFields.h"

#include <QDataStream>

namespace {

void writeLabel(QDataStream& out, const SystemInfoSectionGroup::Label& label)
{
    out << label.name << label.position << label.color << label.font << label.text << label.opacity
        << label.visible;
}

// The field names of one item of the pair, for the log.
struct LabelFields
{
    const char* name;
    const char* position;
    const char* colour;
    const char* font;
    const char* text;
    const char* opacity;
    const char* visibility;
};

// Filled by place, so the strings must keep the order of LabelFields' members; a swap would
// compile and log the wrong field.
constexpr LabelFields kNameItem = {"name item's name", "name item's position", "name item's colour",
                                   "name item's font", "name item's text", "name item's opacity",
                                   "name item's visibility"};
constexpr LabelFields kValueItem = {"value item's name", "value item's position", "value item's colour",
                                    "value item's font", "value item's text", "value item's opacity",
                                    "value item's visibility"};

void readLabel(StoredFields& fields, const LabelFields& names, SystemInfoSectionGroup::Label* label)
{
    // Same order as writeLabel. Position and opacity are read first, then passed by pointer to a
    // second call, which must stay after its read.
    fields.read(names.name, label->name).read(names.position, label->position).position(names.position, &label->position);
    fields.color(names.colour, &label->color).readFont(names.font, &label->font).read(names.text, label->text);
    fields.read(names.opacity, label->opacity).opacity(names.opacity, &label->opacity);
    fields.flag(names.visibility, &label->visible);
}

} // namespace

void SystemInfoSectionGroup::write(QDataStream& out) const
{
    writeLabel(out, nameItem);
    writeLabel(out, valueItem);
    // Four qint32 values end the pair, 16 bytes in all; by default the last three are 1, 11 and
    // 10.
    out << sensorKind;
    for (qint32 value : further)
        out << value;
}

std::unique_ptr<SystemInfoSectionGroup> SystemInfoSectionGroup::read(StoredFields& fields)
{
    auto group = std::make_unique<SystemInfoSectionGroup>();
    readLabel(fields, kNameItem, &group->nameItem);
    readLabel(fields, kValueItem, &group->valueItem);
    fields.read("sensor kind", group->sensorKind).sensorKind("sensor kind", group->sensorKind);
    for (qint32& value : group->further)
        fields.read("further integers", value);
    // One failed field in either item drops the whole pair, so no caller gets it half filled.
    if (!fields.ok())
        return nullptr;
    // Taken after the last read, so a fallback in any field makes isWhole() false.
    group->tookFallback = fields.tookFallback();
    return group;
}
