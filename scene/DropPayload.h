#pragma once

#include <QByteArray>
#include <QMap>
#include <QVariant>

// Reads the list format item views drag ("application/x-qabstractitemmodeldatalist"):
// row, column and the role map of each entry. The bytes come from whichever program
// started the drag, so only values of plain kinds are read (numbers, text, bytes, colours,
// fonts, points, sizes, rectangles): Qt's own reader would reserve whatever count a list
// or polygon claims, or decode an embedded picture of any size. Anything else makes the
// entry unreadable.
// Pure functions; any thread.
class DropPayload
{
public:
    // The roles of the first entry; empty when the bytes do not hold a whole, plain entry.
    static QMap<int, QVariant> firstEntryRoles(const QByteArray& payload);
};
