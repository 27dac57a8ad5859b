/*
 * Puts an item section's ranks behind a mark and a count, and takes them back only when both fit.
 */
#include "ItemSectionStacking.h"

#include <QDataStream>

void ItemSectionStacking::write(QDataStream& out, const QList<int>& ranks)
{
    out << kMark << qint32(ranks.size());
    for (int rank : ranks)
        out << qint32(rank);
}

std::optional<QList<int>> ItemSectionStacking::read(QDataStream& in, int groups)
{
    qint32 mark = 0;
    qint32 count = 0;
    in >> mark >> count;
    // For 3 groups a count of 3 or 6 passes; checked before the loop, a damaged count cannot drive
    // it.
    if (in.status() != QDataStream::Ok || mark != kMark || groups <= 0
        || (count != groups && count != 2 * groups))
        return std::nullopt;
    QList<int> ranks;
    for (qint32 i = 0; i < count; ++i) {
        qint32 rank = 0;
        in >> rank;
        ranks.append(rank);
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return ranks;
}
