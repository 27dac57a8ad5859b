/*
 * Writes an icon's values to a stream and reads them back in the same order: name, position, size,
 * opacity, file name. Changing the order on one side alone would shift every later field.
 */
#include "IconSectionGroup.h"

#include "StoredFields.h"
#include "ThemeNames.h"

#include <QDataStream>

void IconSectionGroup::write(QDataStream& out) const
{
    out << name << position << size << opacity << fileName;
}

std::unique_ptr<IconSectionGroup> IconSectionGroup::read(StoredFields& fields)
{
    auto group = std::make_unique<IconSectionGroup>();
    fields.read("name", group->name).read("position", group->position).position("position", &group->position);
    fields.read("size", group->size).size("size", group->size.width(), group->size.height());
    fields.read("opacity", group->opacity).opacity("opacity", &group->opacity);
    fields.read("file name", group->fileName);
    fields.check("file name", group->fileName.isEmpty() || ThemeNames::isSafeName(group->fileName));
    // Tested once after the last field, so a single failed field drops the whole group.
    if (!fields.ok())
        return nullptr;
    group->tookFallback = fields.tookFallback();
    return group;
}
