#include "TextItemSectionGroup.h"

#include "StoredFields.h"

#include <QDataStream>

void TextItemSectionGroup::write(QDataStream& out) const
{
    out << name << position << color << font << text << opacity << index;
}

std::unique_ptr<TextItemSectionGroup> TextItemSectionGroup::read(StoredFields& fields, const char* indexField,
                                                                 int lastIndex)
{
    auto group = std::make_unique<TextItemSectionGroup>();
    fields.read("name", group->name).read("position", group->position).position("position", &group->position);
    fields.color("colour", &group->color).readFont("font", &group->font).read("text", group->text);
    fields.read("opacity", group->opacity).opacity("opacity", &group->opacity);
    fields.read(indexField, group->index);
    // An effect the list does not have would paint nothing, a format it does not have
    // shows the first one: both are taken as the first, still and "yyyy/MM/dd".
    const bool listed = group->index >= 0 && group->index <= lastIndex;
    fields.tolerate(indexField, listed);
    if (!fields.ok())
        return nullptr;
    if (!listed)
        group->index = 0;
    group->tookFallback = fields.tookFallback();
    return group;
}
