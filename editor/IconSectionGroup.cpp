#include "IconSectionGroup.h"

#include "PixelSize.h"

#include <QDataStream>

void IconSectionGroup::write(QDataStream& out) const
{
    out << name << position << size << opacity << fileName;
}

std::unique_ptr<IconSectionGroup> IconSectionGroup::read(QDataStream& in)
{
    auto group = std::make_unique<IconSectionGroup>();
    in >> group->name >> group->position >> group->size >> group->opacity >> group->fileName;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    if (!isFinite(group->position) || !std::isfinite(group->opacity))
        return nullptr;
    group->size = QSize(PixelSize::fromDouble(group->size.width()), PixelSize::fromDouble(group->size.height()));
    return group;
}
