#include "SystemInfoSectionGroup.h"

#include "StoredColor.h"
#include "StoredFont.h"

#include <QDataStream>

namespace {

void writeLabel(QDataStream& out, const SystemInfoSectionGroup::Label& label)
{
    out << label.name << label.position << label.color << label.font << label.text << label.opacity
        << label.visible;
}

void readLabel(QDataStream& in, SystemInfoSectionGroup::Label* label)
{
    in >> label->name >> label->position;
    StoredColor::read(in, &label->color);
    in >> label->font >> label->text >> label->opacity >> label->visible;
}

} // namespace

void SystemInfoSectionGroup::write(QDataStream& out) const
{
    writeLabel(out, nameItem);
    writeLabel(out, valueItem);
    out << sensorKind;
    for (qint32 value : further)
        out << value;
}

std::unique_ptr<SystemInfoSectionGroup> SystemInfoSectionGroup::read(QDataStream& in)
{
    auto group = std::make_unique<SystemInfoSectionGroup>();
    readLabel(in, &group->nameItem);
    readLabel(in, &group->valueItem);
    in >> group->sensorKind;
    for (qint32& value : group->further)
        in >> value;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    for (const Label* label : {&group->nameItem, &group->valueItem}) {
        if (!isFinite(label->position) || !std::isfinite(label->opacity) || !StoredFont::isUsable(label->font))
            return nullptr;
    }
    return group;
}
