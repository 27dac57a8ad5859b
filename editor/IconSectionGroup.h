#pragma once

#include "SectionGroup.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class QDataStream;
class StoredFields;

// One icon of theme section 132 in plain values: object name, position, the size of its
// picture area, opacity and the media file's name (no folder: the file lies in the
// theme's "res" folder).
// Pure value type; any thread.
class IconSectionGroup : public SectionGroup
{
public:
    QString name;
    QPointF position;
    QSize size;
    double opacity = 1.0;
    QString fileName;

    void write(QDataStream& out) const;
    // One group, every field read and checked (the file name empty or a plain name); null
    // when a field failed (fields names it).
    static std::unique_ptr<IconSectionGroup> read(StoredFields& fields);
};
