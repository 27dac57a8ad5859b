/*
 * Shows a colour as the button's icon and lets a modal dialog replace it. The constructor,
 * setColor and an accepted dialog store the colour first and redraw afterwards, because updateIcon
 * paints from the stored members. A click leads to buttonTriggered, the one place that emits the
 * change signal, so setting the colour from code cannot set off its own handler.
 */
#include "DispColorSelectButton.h"

#include "PictureCache.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kIconWidth = 50;
constexpr int kIconHeight = 80;
// Starts at row 60 of an icon 80 high, so the pixmap's edge cuts the band to 20 visible rows.
const QRect kColorBand(0, 60, 50, 80);
const QRect kPictureSource(0, 0, 42, 43);
const QRect kPictureTarget(4, 0, 42, 43);
} // namespace

DispColorSelectButton::DispColorSelectButton(const QString& iconPath, const QColor& color, QWidget* parent)
    : QToolButton(parent)
    , m_iconPath(iconPath)
    , m_color(color)
{
    setMinimumSize(10, 10);
    setAutoFillBackground(true);
    updateIcon();
    connect(this, &QToolButton::clicked, this, &DispColorSelectButton::buttonTriggered);
}

QColor DispColorSelectButton::color() const
{
    return m_color;
}

void DispColorSelectButton::setColor(const QColor& color)
{
    m_color = color;
    updateIcon();
}

void DispColorSelectButton::setAlphaEnabled(bool enabled)
{
    m_alphaEnabled = enabled;
}

void DispColorSelectButton::buttonTriggered()
{
    QColorDialog::ColorDialogOptions options;
    if (m_alphaEnabled)
        options |= QColorDialog::ShowAlphaChannel;
    const QColor chosen = QColorDialog::getColor(m_color, nullptr, tr("color"), options);
    if (!chosen.isValid())
        return;
    m_color = chosen;
    updateIcon();
    emit colorChanged(chosen);
}

void DispColorSelectButton::updateIcon()
{
    // Drawn at the screens' scale, so a scaled screen shows the picture sharp.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At a ratio of 2 this makes 100 x 160 pixels, while the painting below still counts in 50 x
    // 80.
    QPixmap pixmap(QSize(kIconWidth, kIconHeight) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (!m_iconPath.isEmpty()) {
        painter.fillRect(kColorBand, m_color);
        const QPixmap picture = PictureCache::pixmap(m_iconPath);
        if (!picture.isNull()) {
            // The source is counted in the picture's own pixels.
            const qreal scale = picture.devicePixelRatio();
            // For a picture with ratio 2 the 42 x 43 source becomes 84 x 86 of its pixels.
            const QRectF source(kPictureSource.topLeft() * scale, QSizeF(kPictureSource.size()) * scale);
            painter.drawPixmap(QRectF(kPictureTarget), picture, source);
        }
    } else {
        painter.fillRect(QRect(0, 0, kIconWidth, kIconHeight), m_color);
    }
    painter.end();
    setIcon(QIcon(pixmap));
}
