/*
 * Draws one line of text from a stored layout when the text qualifies, and otherwise hands the
 * call to the painter. A draw first tests font, flags and text, then finds or builds the matching
 * layout, places it by the alignment flags and clips only a line that sticks out. The two layouts
 * and the index of the next one to replace are the state kept between draws.
 */
#include "CachedTextLine.h"

#include <QPainter>
#include <QTextLayout>

namespace {

// drawText lays a line out on this width when it does not wrap: as good as unbounded.
constexpr qreal kUnwrappedLineWidth = 0x01000000;

bool breaksTheLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar(ushort(0x9c))
           || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

CachedTextLine::CachedTextLine() = default;
CachedTextLine::~CachedTextLine() = default;

bool CachedTextLine::fits(const QFont& font, int flags, const QString& text)
{
    if (text.isEmpty() || (flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) || (flags & Qt::AlignJustify))
        return false;
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    // A single createLine() would stop at or misplace these characters, so one of them anywhere
    // sends the text to drawText.
    for (const QChar c : text) {
        if (breaksTheLine(c))
            return false;
    }
    return true;
}

// Looks through both slots and lays the text out on a miss. Slots are replaced in turn, and a hit
// does not move the turn: after A and B, a third text takes A's slot even if A was drawn last. The
// reference holds its line until that slot is filled again.
CachedTextLine::Line& CachedTextLine::lineFor(const QFont& font, Qt::LayoutDirection direction, const QString& text)
{
    for (Line& line : m_lines) {
        if (line.layout && line.direction == direction && line.text == text && line.font == font)
            return line;
    }
    Line& line = m_lines[size_t(m_nextSlot)];
    m_nextSlot = (m_nextSlot + 1) % int(m_lines.size());
    line.font = font;
    line.direction = direction;
    line.text = text;
    // As drawText sets its line up: left-aligned in the layout (it aligns by itself), the
    // painter's direction, one line at the top.
    line.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(direction);
    line.layout->setTextOption(option);
    // Without the cache the layout drops its shaped glyphs at endLayout(), and each draw would
    // shape them again.
    line.layout->setCacheEnabled(true);
    line.layout->beginLayout();
    QTextLine laid = line.layout->createLine();
    laid.setLineWidth(kUnwrappedLineWidth);
    laid.setPosition(QPointF(0, 0));
    line.layout->endLayout();
    line.width = laid.naturalTextWidth();
    line.height = laid.height();
    return line;
}

void CachedTextLine::draw(QPainter* painter, const QRectF& rect, int flags, const QString& text)
{
    const QFont font = painter->font();
    if (!fits(font, flags, text)) {
        painter->drawText(rect, flags, text);
        return;
    }
    const Line& line = lineFor(font, painter->layoutDirection(), text);
    const QTextLine laid = line.layout->lineAt(0);
    // With a height of 40 and a line of 16, bottom gives 24 and centre 12; without either flag the
    // line stays at the top.
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - line.height) / 2;
    qreal left = 0;
    if (flags & Qt::AlignRight)
        left = rect.width() - line.width;
    else if (flags & Qt::AlignHCenter)
        left = (rect.width() - line.width) / 2;
    const QRectF bounds(rect.x() + left, rect.y() + top, line.width, line.height);
    // Save, clip and restore are spent only on a line that leaves the rectangle; intersecting
    // keeps a clip the caller has set.
    const bool clip = !rect.contains(bounds);
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    // The bounds above use the natural width, the drawing position uses the advance; the two can
    // differ.
    const qreal advance = laid.horizontalAdvance();
    left = 0;
    if (flags & Qt::AlignRight)
        left = rect.width() - advance;
    else if (flags & Qt::AlignHCenter)
        left = (rect.width() - advance) / 2;
    laid.draw(painter, QPointF(rect.x() + left, rect.y() + top));
    if (clip)
        painter->restore();
}
