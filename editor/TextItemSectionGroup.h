#pragma once

#include "SectionGroup.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <memory>

class QDataStream;
class StoredFields;

// One text-like item of theme sections 129 (free text) and 131 (date and time) in plain
// values: object name, position, text colour, font, text, opacity, and one index, the
// effect (129) or the format (131). The text is the free text's own (line breaks kept)
// or the date item's text when it was saved.
// Pure value type; any thread.
class TextItemSectionGroup : public SectionGroup
{
public:
    QString name;
    QPointF position;
    QColor color;
    QFont font;
    QString text;
    double opacity = 1.0;
    qint32 index = 0;

    void write(QDataStream& out) const;
    // One group, every field read and checked (indexField names the index in the log);
    // an index outside 0..lastIndex is taken as 0. Null when a field failed (fields
    // names it).
    static std::unique_ptr<TextItemSectionGroup> read(StoredFields& fields, const char* indexField, int lastIndex);
};
