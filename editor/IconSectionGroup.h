#pragma once

#include "SectionGroup.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class QDataStream;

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
    // One group from the stream; null when the stream fails or the position or opacity is
    // not a finite number. The size comes back within 0..PixelSize::kMaxSide a side.
    static std::unique_ptr<IconSectionGroup> read(QDataStream& in);
};
