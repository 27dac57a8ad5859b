/*
 * Wraps Japanese text between words by adding invisible joiners to a copy of the text, then
 * measures and paints that copy. text() itself stays unchanged. The height, the minimum size and
 * the painting share layoutText, textMargins and word wrapping, so they have to change together or
 * the text will no longer fit the space reserved for it.
 */
#include "WrappingLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar kWordJoiner(0x2060);

enum class Script
{
    Other,
    Hiragana,
    Katakana,
    Kanji,
};

Script scriptOf(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 0x3041 && u <= 0x309F)
        return Script::Hiragana;
    // The prolonged sound mark (U+30FC) and the middle dot belong to katakana words.
    if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9F))
        return Script::Katakana;
    // U+3005, the mark that repeats a kanji, counts as one so that it stays with its word.
    if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || u == 0x3005)
        return Script::Kanji;
    return Script::Other;
}

// Whether a line may end between a and b: between two words, where the script changes,
// but not between a kanji and the hiragana that ends its word.
bool wordsMeet(Script a, Script b)
{
    // True only means that no joiner is added; beside spaces, Latin letters or punctuation Qt's
    // own rules still decide.
    if (a == Script::Other || b == Script::Other)
        return true;
    if (a == b)
        return false;
    return !(a == Script::Kanji && b == Script::Hiragana);
}

bool hasKana(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const Script script = scriptOf(c);
        return script == Script::Hiragana || script == Script::Katakana;
    });
}

constexpr int kTextFlags = Qt::TextWordWrap;

} // namespace

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

QString WrappingLabel::layoutText(const QString& text)
{
    // Kanji alone may be Chinese, so without kana the text goes through untouched.
    if (!hasKana(text))
        return text;
    QString joined;
    joined.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        // In "色の設定" joiners go between 色 and の and between 設 and 定, leaving の|設 as the one place
        // to break.
        if (i > 0 && !wordsMeet(scriptOf(text.at(i - 1)), scriptOf(text.at(i))))
            joined += kWordJoiner;
        joined += text.at(i);
    }
    return joined;
}

QMargins WrappingLabel::textMargins() const
{
    const int edge = frameWidth() + margin();
    return contentsMargins() + QMargins(edge, edge, edge, edge);
}

bool WrappingLabel::hasHeightForWidth() const
{
    return true;
}

int WrappingLabel::heightForWidth(int width) const
{
    const QMargins m = textMargins();
    // At least one pixel, even if the margins exceed the width.
    const int room = std::max(1, width - m.left() - m.right());
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), kTextFlags, layoutText(text()));
    return needed.height() + m.top() + m.bottom();
}

QSize WrappingLabel::minimumSizeHint() const
{
    // As narrow as its widest unbreakable piece, as high as the text laid out there.
    ensurePolished();
    // Polishing first puts the style sheet's font in effect, so the measurement uses the font that
    // is painted.
    QTextLayout layout(layoutText(text()), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // With no width to fill, each line breaks at its first chance and so holds one unbreakable
        // piece.
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    const QMargins m = textMargins();
    // Rounded up, since losing a fraction of a pixel would leave the widest piece too little room:
    // 41.2 with margins of 2 on each side gives 46.
    const int width = int(std::ceil(widest)) + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

void WrappingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = rect().marginsRemoved(textMargins());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    // Draws the text itself because QLabel's own painting would use text() without the joiners.
    style()->drawItemText(&painter, room, int(align) | kTextFlags, palette(), isEnabled(), layoutText(text()),
                          foregroundRole());
}
