#include "ItemPanelSection.h"

#include "DebugLog.h"
#include "ItemSectionStacking.h"
#include "RecordStream.h"
#include "StackingOrder.h"
#include "StoredFields.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QHash>
#include <QIODevice>

QByteArray ItemPanelSection::write(int tag, bool switchedOn, const QList<const PanelEntry*>& live,
                                   const GroupWriter& writeGroup)
{
    QByteArray section;
    QDataStream out(&section, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(tag) << switchedOn;
    out << qint32(live.size());
    for (const PanelEntry* entry : live)
        writeGroup(out, *entry);
    if (!live.isEmpty())
        ItemSectionStacking::write(out, stackingRanksOf(live));
    RecordStream::patchLength(section);
    return section;
}

QList<int> ItemPanelSection::stackingRanksOf(const QList<const PanelEntry*>& entries)
{
    QList<int> ranks;
    const QGraphicsScene* canvas = entries.first()->item->scene();
    const QHash<const QGraphicsItem*, int> onCanvas =
        canvas ? StackingOrder::topLevelRanks(*canvas) : QHash<const QGraphicsItem*, int>();
    for (const PanelEntry* entry : entries) {
        ranks.append(onCanvas.value(entry->item.data(), -1));
        if (entry->hadPartner)
            ranks.append(onCanvas.value(entry->partner.data(), -1));
    }
    return ranks;
}

std::unique_ptr<SectionGroup> ItemPanelSection::readCheckedGroup(QDataStream& in, const GroupReader& readGroup,
                                                                 QString* failedField)
{
    QIODevice* device = in.device();
    const qint64 start = device->pos();
    StoredFields older(in, StoredFields::FontLayout::Version18);
    std::unique_ptr<SectionGroup> first = readGroup(older);
    if (first && first->isWhole())
        return first;
    const qint64 afterFirst = device->pos();
    const QDataStream::Status firstStatus = in.status();

    // Stream version 19 writes a family list after each font: read that way, the fields
    // after the font may pass where the version-18 reading took shifted bytes.
    in.resetStatus();
    device->seek(start);
    StoredFields newer(in, StoredFields::FontLayout::Version19);
    std::unique_ptr<SectionGroup> second = readGroup(newer);
    if (second && (second->isWhole() || !first))
        return second;
    // Both refused: the log names the field of the reading that went further, and the
    // stream goes on from there. A reading that broke the stream never goes further than
    // one that did not.
    const bool newerWentFurther = older.streamFailed() != newer.streamFailed()
                                      ? older.streamFailed()
                                      : newer.passedSteps() > older.passedSteps();
    if (!first && newerWentFurther) {
        *failedField = newer.failedField();
        return nullptr;
    }

    in.resetStatus();
    device->seek(afterFirst);
    in.setStatus(firstStatus);
    if (!first)
        *failedField = older.failedField();
    return first;
}

void ItemPanelSection::takeSavedRanks(const PanelEntry& entry, const QList<int>& ranks, int group, int perGroup)
{
    const int first = group * perGroup;
    StackingOrder::setSavedRank(entry.item.data(), ranks.value(first));
    // Ranks written for pairs read into single items (or the other way round) belong to
    // another kind's section: the partner takes none.
    if (perGroup == 2 && entry.partner)
        StackingOrder::setSavedRank(entry.partner.data(), ranks.value(first + 1));
}

ItemPanelSection::Read ItemPanelSection::read(const QByteArray& payload, int tag, int itemLimit, int room,
                                              const GroupReader& readGroup)
{
    Read read;
    QDataStream in(payload);
    RecordStream::pin(in);
    qint32 storedTag = 0;
    qint32 count = 0;
    StoredFields head(in);
    head.read("tag", storedTag).check("tag", storedTag == tag).flag("switch", &read.switchedOn).read("count", count);
    if (!head.ok()) {
        DebugLog::write(QStringLiteral("section %1: head refused: %2").arg(tag).arg(head.failedField()));
        return read;
    }
    read.headTaken = true;
    read.count = count;

    // Plain values first: no item is made for a section that turns out damaged half way,
    // beyond the groups read whole before the damage.
    bool allPassed = true; // every group was read or stepped over: the ranks follow
    for (qint32 i = 0; i < count; ++i) {
        if (int(read.groups.size()) >= room) {
            DebugLog::write(
                QStringLiteral("section %1: groups beyond the limit of %2 ignored").arg(tag).arg(itemLimit));
            read.whole = false;
            allPassed = false;
            break;
        }
        QString failedField;
        std::unique_ptr<SectionGroup> group = readCheckedGroup(in, readGroup, &failedField);
        if (!group) {
            DebugLog::write(QStringLiteral("section %1: group %2 refused: %3").arg(tag).arg(i).arg(failedField));
            read.whole = false;
            // A value out of range leaves the stream at the next group; broken bytes end it.
            if (in.status() != QDataStream::Ok) {
                allPassed = false;
                break;
            }
            continue;
        }
        read.groups.push_back(std::move(group));
        read.groupIndices.push_back(i);
    }
    if (allPassed && count > 0)
        read.ranks = ItemSectionStacking::read(in, count);
    return read;
}
