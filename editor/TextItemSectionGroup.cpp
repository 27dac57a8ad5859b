#include "TextItemSectionGroup.h"

#include "StoredColor.h"
#include "StoredFont.h"

#include <QDataStream>

void TextItemSectionGroup::write(QDataStream& out) const
{
    out << name << position << color << font << text << opacity << index;
}

std::unique_ptr<TextItemSectionGroup> TextItemSectionGroup::read(QDataStream& in)
{
    auto group = std::make_unique<TextItemSectionGroup>();
    in >> group->name >> group->position;
    StoredColor::read(in, &group->color);
    in >> group->font >> group->text >> group->opacity >> group->index;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    if (!isFinite(group->position) || !std::isfinite(group->opacity) || !StoredFont::isUsable(group->font))
        return nullptr;
    return group;
}
