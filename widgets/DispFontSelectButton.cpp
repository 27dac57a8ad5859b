/*
 * Shows a font's family and size as a drawn icon and lets a dialog replace the font. Qt keeps a
 * font's size either in points or in pixels and reports -1 for the other unit, which the code
 * tests to see which one is set. setFont leaves a pixel size behind, an accepted dialog the font
 * as chosen, and updateIcon shows the number of whichever unit is in use.
 */
#include "DispFontSelectButton.h"

#include "DebugLog.h"

#include <QFontDialog>
#include <QPainter>

namespace {
constexpr int kIconWidth = 160;
constexpr int kIconHeight = 30;
const QRect kFamilyBox(0, 0, 123, 30);
// Begins two pixels after the family box, which leaves a transparent gap between them.
const QRect kSizeBox(125, 0, 36, 30);
const QColor kBoxColor(13, 13, 13);
} // namespace

DispFontSelectButton::DispFontSelectButton(QWidget* parent)
    : QToolButton(parent)
{
    setMinimumSize(150, 10);
    setAutoFillBackground(true);
    updateIcon();
    connect(this, &QToolButton::clicked, this, &DispFontSelectButton::buttonTriggered);
}

QFont DispFontSelectButton::font() const
{
    return m_font;
}

void DispFontSelectButton::setFont(const QFont& font)
{
    m_font = font;
    // Setting the pixel size clears the point size: 12 points at a ratio of 1.5 become 18 pixels.
    // A font already in pixels is kept.
    if (m_font.pointSize() != -1)
        m_font.setPixelSize(int(m_font.pointSize() * devicePixelRatioF()));
    updateIcon();
}

void DispFontSelectButton::buttonTriggered()
{
    // The dialog works in points; a pixel size is offered as the same number of points.
    // The stored font keeps that change even when the dialog is cancelled.
    if (m_font.pixelSize() != -1)
        m_font.setPointSize(m_font.pixelSize());
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, m_font, nullptr, QString());
    if (!accepted)
        return;
    m_font = chosen;
    updateIcon();
    DebugLog::write(QStringLiteral("get new font:%1,%2").arg(chosen.family()).arg(chosen.pointSize()));
    emit fontChanged(chosen);
}

void DispFontSelectButton::updateIcon()
{
    // After that example the icon shows 18, not 12.
    const int shownSize = m_font.pointSize() != -1 ? m_font.pointSize() : m_font.pixelSize();
    QPixmap pixmap(kIconWidth, kIconHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(kFamilyBox, kBoxColor);
    painter.fillRect(kSizeBox, kBoxColor);
    painter.setPen(Qt::white);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSize(10);
    painter.setFont(labelFont);
    painter.drawText(kFamilyBox, Qt::AlignCenter, m_font.family());
    painter.drawText(kSizeBox, Qt::AlignCenter, QString::number(shownSize));
    painter.end();
    setIcon(QIcon(pixmap));
}
