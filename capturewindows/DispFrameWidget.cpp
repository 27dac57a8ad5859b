/*
 * Lets the user move and resize an outlined rectangle by moving one screen-sized window and
 * changing only the rectangle's size inside it. Drags, wheel steps and setCaptureRect all end in
 * placeRectangle, which limits the position, moves the window and renews mask and painting.
 * Changes by the user are read back through screenRect before they are emitted, so listeners get
 * the limited result. A wheel step also sets m_scaling, which makes setCaptureRect do nothing
 * until a mouse button is released or the user closes the frame.
 */
#include "DispFrameWidget.h"

#include "ScreenGrabber.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kGrowFactor = 1.1;
constexpr qreal kShrinkFactor = 0.9;

QRect primaryScreen()
{
    return ScreenGrabber::current().screenGeometry();
}

} // namespace

DispFrameWidget::DispFrameWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    const QRect screen = primaryScreen();
    setFixedSize(std::max(screen.width(), 1), std::max(screen.height(), 1));
    move(screen.topLeft());
    updateMask();
}

void DispFrameWidget::setCaptureRect(const QRectF& rect)
{
    if (m_scaling)
        return;
    const QRect held = heldOnScreen(rect, primaryScreen().size());
    placeRectangle(held.topLeft(), held.size());
}

QRectF DispFrameWidget::frameRect() const
{
    return m_frameRect;
}

QRect DispFrameWidget::screenRect() const
{
    return QRect(pos() - primaryScreen().topLeft(), m_frameRect.size().toSize());
}

bool DispFrameWidget::isScaling() const
{
    return m_scaling;
}

// Growing adds at least 1, because truncation would stall small sides: 5 * 1.1 gives 5, so side +
// 1 makes it 6, while 480 becomes 528. Shrinking 17 gives 15, raised to the minimum of 16.
int DispFrameWidget::stepSide(int side, bool grow, int screenSide)
{
    if (grow)
        return std::max(std::min(std::max(side + 1, int(side * kGrowFactor)), screenSide), 1);
    return std::max(int(side * kShrinkFactor), std::min(side, int(kMinimumSide)));
}

int DispFrameWidget::fittedSide(qreal requested, int start, int screenSide)
{
    // The negated test sends NaN this way too. A side of 0 starting at 300 on a 1920 wide screen
    // becomes 1620.
    if (!(requested > 0))
        return std::max(screenSide - start, 1);
    return int(std::clamp<qreal>(requested, 1, std::max(screenSide, 1)));
}

QRect DispFrameWidget::heldOnScreen(const QRectF& rect, const QSize& screen)
{
    // At least 1x1, so that the clamp bounds in startOnScreen stay in order. On 1920x1080, a
    // request at 1800, 0 of 480x0 becomes 480x1080 and is pushed left to 1440, 0.
    const QSize area(std::max(screen.width(), 1), std::max(screen.height(), 1));
    const QPoint start(startOnScreen(rect.x(), area.width()), startOnScreen(rect.y(), area.height()));
    const QSize size(fittedSide(rect.width(), start.x(), area.width()), fittedSide(rect.height(), start.y(), area.height()));
    return QRect(keptOnScreen(start, size, QRect(QPoint(0, 0), area)), size);
}

int DispFrameWidget::startOnScreen(qreal requested, int screenSide)
{
    if (!std::isfinite(requested))
        return 0;
    return int(std::clamp<qreal>(requested, 0, screenSide - 1));
}

QPoint DispFrameWidget::keptOnScreen(const QPoint& topLeft, const QSize& size, const QRect& screen)
{
    // left() + width() is one past the last pixel, unlike QRect::right(). The outer max wins, so
    // an oversized rectangle starts at the screen's left or top edge.
    const int x = std::max(std::min(topLeft.x(), screen.left() + screen.width() - size.width()), screen.left());
    const int y = std::max(std::min(topLeft.y(), screen.top() + screen.height() - size.height()), screen.top());
    return QPoint(x, y);
}

void DispFrameWidget::placeRectangle(const QPoint& topLeft, const QSize& size)
{
    const QRect screen = primaryScreen();
    m_frameRect = QRectF(QPointF(0, 0), QSizeF(size));
    move(screen.topLeft() + keptOnScreen(topLeft, size, QRect(QPoint(0, 0), screen.size())));
    updateMask();
    update();
}

void DispFrameWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void DispFrameWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    placeRectangle(event->globalPos() - m_dragOffset - primaryScreen().topLeft(), m_frameRect.size().toSize());
    emit updateCaptureRect(QRectF(screenRect()));
    event->accept();
}

void DispFrameWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_scaling = false;
}

void DispFrameWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    closeByUser();
}

void DispFrameWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeByUser();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DispFrameWidget::closeByUser()
{
    // Escape brings no mouse release, so without this setCaptureRect would stay blocked after
    // hiding.
    m_scaling = false;
    hide();
    emit closeFrame();
}

void DispFrameWidget::wheelEvent(QWheelEvent* event)
{
    m_scaling = true;
    const bool grow = event->angleDelta().y() > 0;
    const QRect screen = primaryScreen();
    const QSize size(stepSide(int(m_frameRect.width()), grow, screen.width()),
                     stepSide(int(m_frameRect.height()), grow, screen.height()));
    placeRectangle(screenRect().topLeft(), size);
    emit updateCaptureRect(QRectF(screenRect()));
    event->accept();
}

void DispFrameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::red);
    painter.setBrush(QColor(0, 0, 0, 1));
    painter.drawRect(m_frameRect);
}

void DispFrameWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Escape has to reach the window that holds the application modal.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void DispFrameWidget::updateMask()
{
    // The pen's line lies on the rectangle's edge; the band reaches a little inside.
    const QRect outer = m_frameRect.toAlignedRect().adjusted(0, 0, 1, 1);
    // A side of 480 gives an outer side of 481 and a hole of 473. For sides of 7 or less the hole
    // is not valid and the whole rectangle stays in the mask.
    const QRect inner = outer.adjusted(kOutlineBand, kOutlineBand, -kOutlineBand, -kOutlineBand);
    QRegion band(outer);
    if (inner.isValid())
        band -= QRegion(inner);
    setMask(band);
}
