#pragma once

#include "SceneItemRef.h"

class QGraphicsScene;

// Whether one item of a canvas paints every pixel of it with an opaque colour of its own
// (a picture or video background without transparency, placed on whole pixels): nothing
// under it can show, so neither the frame tick nor the preview need lay the white
// underlay first.
class OpaqueCover
{
public:
    explicit OpaqueCover(const QGraphicsScene& canvas);

    bool isCovered() const;

private:
    const QGraphicsScene& m_canvas;
    mutable SceneItemRef m_coverItem; // what covered the canvas at the last look
};
