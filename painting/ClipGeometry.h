#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// What the clipping dialog's preview means for the converter. The preview shows the panel
// at a scale factor (preview pixels per panel pixel) and the turned picture at the same
// scale; the picture label is exactly the preview picture's size. Everything here is
// worked out in panel pixels once, so the drag bound and the filter cannot disagree:
// the picture always covers at least one panel pixel, the crop lies inside the scaled
// picture and pad + crop inside the panel.
// Pure functions; any thread.
class ClipGeometry
{
public:
    // At least this many preview pixels of the picture stay over the panel while dragging.
    static constexpr int kKeptOverlap = 25;
    // Zoom keeps the picture's shorter side at least this long (preview pixels) and its
    // longer side at most this many times the panel's longer side.
    static constexpr int kMinSide = 16;
    static constexpr int kMaxPanelMultiple = 4;

    struct Filter
    {
        QSize scaled;  // the turned source scaled to this (panel pixels)
        QRect crop;    // the part of the scaled picture over the panel
        QPoint pad;    // where that part lies on the panel
        QString text;  // the converter's video filter
    };

    // Preview pixels per panel pixel for a preview area of at most 640 x 480.
    static double scaleFactor(const QSize& panel);
    // The panel as the preview area shows it.
    static QSize containerSize(const QSize& panel);
    // The source frame's size in the preview, at the panel's scale.
    static QSize previewSize(const QSize& frame, const QSize& panel);
    // The top-left positions the picture label may take, edges included.
    static QRect dragBound(const QSize& picture, const QSize& container);
    // A zoomed preview size, its aspect kept, between the floor and the cap.
    static QSize zoomed(const QSize& picture, double factor, const QSize& panel);
    // The filter for a picture of the given preview size whose label lies at labelPos in
    // the preview area; rotation in quarter turns clockwise.
    static Filter filter(const QSize& picture, const QPoint& labelPos, const QSize& panel, int rotation);
    // Everything before the output file. A still picture and a video of unknown length
    // are rendered whole; otherwise seconds start..end (end > start).
    static QStringList arguments(const QString& source, bool still, qint64 lengthSec, qint64 startSec,
                                 qint64 endSec, const Filter& filter);
    // Whether the converter is asked to handle a source of this suffix (any case).
    static bool convertible(const QString& suffix);
    static bool isStillPicture(const QString& suffix);
};
