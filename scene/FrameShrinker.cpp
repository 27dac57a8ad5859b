#include "FrameShrinker.h"

#include <QPainter>

#include <libyuv/scale_argb.h>

namespace {

// Above this scale a bilinear pass weighs every source pixel at least a quarter in some
// target pixel (its samples are less than 1.5 source pixels apart).
constexpr double kLeastBilinearScale = 2.0 / 3.0;

bool isFourBytesPerPixel(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// slot, made anew only when its size or format differ or a copy of it is still around.
QImage& reuse(QImage& slot, const QSize& size, QImage::Format format)
{
    if (slot.size() != size || slot.format() != format || !slot.isDetached())
        slot = QImage(size, format);
    return slot;
}

bool needsHalving(const QSize& target, const QSize& from)
{
    return double(target.width()) / from.width() < kLeastBilinearScale
           || double(target.height()) / from.height() < kLeastBilinearScale;
}

// Halves, or quarters: libyuv's box filter at a quarter averages 2x2 pixels of rows it
// has just averaged 2x2, with the same rounding as two halvings, and reads the frame once
// instead of writing and reading a half-size image in between.
void reduce(const QImage& from, QImage& to)
{
    libyuv::ARGBScale(from.constBits(), int(from.bytesPerLine()), from.width(), from.height(), to.bits(),
                      int(to.bytesPerLine()), to.width(), to.height(), libyuv::kFilterBox);
}

// Qt's bilinear pass: libyuv's loses about 1 % of each channel, alpha included.
void drawBilinear(const QImage& from, QImage& to)
{
    QPainter painter(&to);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(to.rect()), from);
}

} // namespace

const QImage& FrameShrinker::shrink(const QImage& frame, const QSize& target)
{
    if (frame.isNull() || target.isEmpty()) {
        m_shrunk = QImage();
        return m_shrunk;
    }
    if (!isFourBytesPerPixel(frame.format()) || target.width() >= frame.width()
        || target.height() >= frame.height()) {
        m_shrunk = frame.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return m_shrunk;
    }
    const QImage* shrunk = &frame;
    size_t halvings = 0;
    while (needsHalving(target, shrunk->size())) {
        // libyuv's box filter averages exactly 2x2 pixels at an exact halving only; at
        // other sizes it leaves source pixels out.
        if (shrunk->width() % 2 != 0 || shrunk->height() % 2 != 0) {
            m_shrunk = frame.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return m_shrunk;
        }
        const bool twice = shrunk->width() % 4 == 0 && shrunk->height() % 4 == 0
                           && needsHalving(target, shrunk->size() / 2);
        if (m_halves.size() <= halvings)
            m_halves.emplace_back();
        QImage& reduced = reuse(m_halves[halvings++], shrunk->size() / (twice ? 4 : 2), frame.format());
        reduce(*shrunk, reduced);
        shrunk = &reduced;
    }
    drawBilinear(*shrunk, reuse(m_shrunk, target, frame.format()));
    return m_shrunk;
}

const QImage& FrameShrinker::shrunk() const
{
    return m_shrunk;
}
