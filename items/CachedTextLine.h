#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>

class QPainter;
class QTextLayout;

// One line of plain text drawn into a rectangle exactly as QPainter::drawText(rect, flags,
// text) draws it (aligned by flags, clipped to the rectangle), with the line laid out
// once and kept: drawText shapes the whole text again at every call, which costs more
// than drawing it. A layout is kept for each of the last two painter fonts (the panel's
// frame and the editor's view paint with fonts resolved for different devices). Text that
// the line layout does not cover as drawText does (line breaks, tabs, spaces at either
// end, decorated fonts, flags beyond alignment) goes to drawText itself.
// The painter's font must be set; one thread at a time.
class CachedTextLine
{
public:
    CachedTextLine();
    ~CachedTextLine();
    CachedTextLine(const CachedTextLine&) = delete;
    CachedTextLine& operator=(const CachedTextLine&) = delete;

    void draw(QPainter* painter, const QRectF& rect, int flags, const QString& text);

    // The text and flags take the kept-layout path (exposed for tests).
    static bool fits(const QFont& font, int flags, const QString& text);

private:
    struct Line
    {
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QString text;
        std::unique_ptr<QTextLayout> layout;
        qreal width = 0;
        qreal height = 0;
    };

    Line& lineFor(const QFont& font, Qt::LayoutDirection direction, const QString& text);

    std::array<Line, 2> m_lines;
    int m_nextSlot = 0;
};
