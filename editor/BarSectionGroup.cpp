#include "BarSectionGroup.h"

#include <QDataStream>

void BarSectionGroup::write(QDataStream& out) const
{
    out << name << geometry << style << opacity << visible << sensorKind;
    for (qint32 value : further)
        out << value;
}

std::unique_ptr<BarSectionGroup> BarSectionGroup::read(QDataStream& in)
{
    auto group = std::make_unique<BarSectionGroup>();
    in >> group->name >> group->geometry >> group->style >> group->opacity >> group->visible >> group->sensorKind;
    for (qint32& value : group->further)
        in >> value;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    if (!isFinite(group->geometry) || !std::isfinite(group->opacity))
        return nullptr;
    return group;
}
