/*
 * Turns a preview layout (picture size, label position, rotation) into the converter's command
 * line. scaleFactor is the base: container, preview size, zoom cap and filter derive from it, so a
 * change there moves them together. filter divides preview pixels by that factor to get panel
 * pixels, and arguments places the resulting text after the input and the optional time range. No
 * layout is remembered between calls, so the caller must pass the same panel to each step.
 */
#include "ClipGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 480;

// Rounds to the nearest pixel, also for labels left of or above the panel, where a plain cast
// would pull towards zero. The factor must not be zero.
int toPanel(double previewPixels, double factor)
{
    return static_cast<int>(std::lround(previewPixels / factor));
}

QString rotationPrefix(int rotation)
{
    // The double remainder brings negative turns into 0..3: -1 becomes 3. The trailing commas let
    // the text stand directly before the scale step.
    switch (((rotation % 4) + 4) % 4) {
    case 1: return QStringLiteral("transpose=1,");
    case 2: return QStringLiteral("hflip,vflip,");
    case 3: return QStringLiteral("transpose=2,");
    default: return QString();
    }
}

} // namespace

double ClipGeometry::scaleFactor(const QSize& panel)
{
    if (panel.width() <= kAreaWidth && panel.height() <= kAreaHeight)
        return 1.0;
    // The longer side decides, and a square goes by its height: 1920 x 480 gives 640 / 1920, a
    // third; 480 x 1920 gives a quarter.
    if (panel.width() > panel.height())
        return static_cast<double>(kAreaWidth) / panel.width();
    return static_cast<double>(kAreaHeight) / panel.height();
}

QSize ClipGeometry::containerSize(const QSize& panel)
{
    const double factor = scaleFactor(panel);
    if (factor == 1.0)
        return panel;
    if (panel.width() > panel.height())
        return QSize(kAreaWidth, static_cast<int>(panel.height() * factor));
    return QSize(static_cast<int>(panel.width() * factor), kAreaHeight);
}

QSize ClipGeometry::previewSize(const QSize& frame, const QSize& panel)
{
    const double factor = scaleFactor(panel);
    if (factor == 1.0)
        return frame;
    const QSize container = containerSize(panel);
    // Derived from the container's truncated shorter side: a 1920 x 440 panel has a 640 x 146
    // container, so the ratio is 146 / 440.
    const double ratio = panel.width() > panel.height()
        ? static_cast<double>(container.height()) / panel.height()
        : static_cast<double>(container.width()) / panel.width();
    return QSize(static_cast<int>(frame.width() * ratio), static_cast<int>(frame.height() * ratio));
}

QRect ClipGeometry::dragBound(const QSize& picture, const QSize& container)
{
    const QPoint topLeft(kKeptOverlap - picture.width(), kKeptOverlap - picture.height());
    // QRect's corners are inclusive. A 200 x 100 picture in a 640 x 160 container may go from x =
    // -175 to 614. The max keeps one position valid when the container is too small for the
    // overlap.
    const QPoint bottomRight(std::max(topLeft.x(), container.width() - kKeptOverlap - 1),
                             std::max(topLeft.y(), container.height() - kKeptOverlap - 1));
    return QRect(topLeft, bottomRight);
}

QSize ClipGeometry::zoomed(const QSize& picture, double factor, const QSize& panel)
{
    if (picture.isEmpty())
        return picture;
    const QSize container = containerSize(panel);
    const double cap = static_cast<double>(kMaxPanelMultiple) * std::max(container.width(), container.height());
    const double longer = std::max(picture.width(), picture.height());
    const double shorter = std::min(picture.width(), picture.height());
    // Keeping 1.0 within both limits means a picture already beyond one is not forced to change,
    // and clamp gets ordered bounds. A 320 x 80 picture zoomed by 0.1 is held at 0.2, giving 64 x
    // 16.
    const double lowest = std::min(1.0, kMinSide / shorter);
    const double highest = std::max(1.0, cap / longer);
    const double applied = std::clamp(factor, lowest, highest);
    return QSize(std::max(1, static_cast<int>(std::lround(picture.width() * applied))),
                 std::max(1, static_cast<int>(std::lround(picture.height() * applied))));
}

ClipGeometry::Filter ClipGeometry::filter(const QSize& picture, const QPoint& labelPos, const QSize& panel,
                                          int rotation)
{
    const double factor = scaleFactor(panel);
    Filter result;
    result.scaled = QSize(std::max(1, toPanel(picture.width(), factor)),
                          std::max(1, toPanel(picture.height(), factor)));
    // The label's place in panel pixels, kept where at least one pixel of the picture
    // lies over the panel.
    const int x = std::clamp(toPanel(labelPos.x(), factor), 1 - result.scaled.width(), panel.width() - 1);
    const int y = std::clamp(toPanel(labelPos.y(), factor), 1 - result.scaled.height(), panel.height() - 1);
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(panel.width(), x + result.scaled.width());
    const int bottom = std::min(panel.height(), y + result.scaled.height());
    // For a 1920 x 480 panel, a 640 x 160 picture at (-100, 20) scales to 1920 x 480 at (-300,
    // 60); the crop is 1620 x 420 from (300, 0), padded at (0, 60).
    result.crop = QRect(left - x, top - y, right - left, bottom - top);
    result.pad = QPoint(left, top);
    // Rotation comes first because the scaled size is that of the turned picture. Each arg fills
    // the lowest marker left, so the calls must keep this order.
    result.text = rotationPrefix(rotation)
        + QStringLiteral("scale=%1:%2,crop=%3:%4:%5:%6,pad=%7:%8:%9:%10:black")
              .arg(result.scaled.width())
              .arg(result.scaled.height())
              .arg(result.crop.width())
              .arg(result.crop.height())
              .arg(result.crop.x())
              .arg(result.crop.y())
              .arg(panel.width())
              .arg(panel.height())
              .arg(result.pad.x())
              .arg(result.pad.y());
    return result;
}

QStringList ClipGeometry::arguments(const QString& source, bool still, qint64 lengthSec, qint64 startSec,
                                    qint64 endSec, const Filter& filter)
{
    QStringList arguments{QStringLiteral("-i"), source};
    if (!still && lengthSec > 0) {
        const qint64 start = std::clamp<qint64>(startSec, 0, lengthSec - 1);
        // The end stays at least a second past the start, and -t takes a duration: for length 10,
        // a request of 12..5 becomes start 9, duration 1.
        const qint64 end = std::clamp<qint64>(endSec, start + 1, lengthSec);
        arguments << QStringLiteral("-ss") << QString::number(start) << QStringLiteral("-t")
                  << QString::number(end - start);
    }
    arguments << QStringLiteral("-vf") << filter.text;
    return arguments;
}

bool ClipGeometry::convertible(const QString& suffix)
{
    static const QStringList kinds{QStringLiteral("mp4"), QStringLiteral("gif"), QStringLiteral("h264"),
                                   QStringLiteral("png"), QStringLiteral("jpg")};
    return kinds.contains(suffix.toLower());
}

bool ClipGeometry::isStillPicture(const QString& suffix)
{
    return suffix.toLower() == QLatin1String("png") || suffix.toLower() == QLatin1String("jpg");
}
