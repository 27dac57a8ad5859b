/*
 * Mirrors a screen region onto a label by grabbing it on a timer. Each tick runs updateCapture,
 * which turns the stored rectangle into whole pixels, finds the part on the screen, grabs it and
 * has placed() fit it to the label. The rectangle is kept in floating point, and sideOrEdge sees
 * to it that a side is either positive or -1. A grabber that is not available ends the capture
 * from inside the tick, and setCapturing starts it again.
 */
#include "DispScreenCaptureWidget.h"

#include "DebugLog.h"
#include "ItemNaming.h"
#include "PixelSize.h"
#include "RecordStream.h"
#include "ScreenGrabber.h"

#include <QDataStream>
#include <QIODevice>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

int g_nameCounter = 0;

const char* const kNamePrefix = "screen_capture";

bool finite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
           && std::isfinite(rect.height());
}

// A stored coordinate that fits a grab's int arguments, truncated toward zero.
int screenCoordinate(qreal value)
{
    constexpr qreal kBound = 1 << 24;
    // The clamp comes before the cast because converting a qreal beyond int's range is undefined.
    // The bound of 16777216 also leaves room to add a position and a side without overflowing an
    // int. A value of -3.7 gives -3.
    return int(std::trunc(std::clamp(value, -kBound, kBound)));
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

DispScreenCaptureWidget::DispScreenCaptureWidget(QGraphicsItem* parent, const QString& name)
    : DispWidget(parent)
{
    setObjectName(ItemNaming::compose(QLatin1String(kNamePrefix), name, g_nameCounter));
    m_label = new QLabel();
    m_label->setScaledContents(true);
    m_label->setMargin(0);
    m_label->setStyleSheet(QStringLiteral("background-color: transparent;"));
    setContentWidget(m_label);
    m_grabTimer = new QTimer(this);
    m_grabTimer->setInterval(kGrabIntervalMs);
    connect(m_grabTimer, &QTimer::timeout, this, &DispScreenCaptureWidget::updateCapture);
}

void DispScreenCaptureWidget::setCapturing(bool on)
{
    // Starting a timer that already runs only restarts its 33 ms wait.
    if (on)
        m_grabTimer->start(kGrabIntervalMs);
    else
        m_grabTimer->stop();
}

bool DispScreenCaptureWidget::isCapturing() const
{
    return m_grabTimer->isActive();
}

QRectF DispScreenCaptureWidget::captureRect() const
{
    return m_captureRect;
}

void DispScreenCaptureWidget::setCaptureRect(const QRectF& rect)
{
    m_captureRect = QRectF(rect.x(), rect.y(), sideOrEdge(rect.width()), sideOrEdge(rect.height()));
    update();
}

void DispScreenCaptureWidget::setCaptureX(qreal value)
{
    // moveLeft and not setLeft, which would hold the right edge: on x 0 and width -1, setLeft(10)
    // would turn the width into -11 and lose the meaning of -1.
    m_captureRect.moveLeft(value);
}

void DispScreenCaptureWidget::setCaptureY(qreal value)
{
    m_captureRect.moveTop(value);
}

void DispScreenCaptureWidget::setCaptureWidth(qreal value)
{
    m_captureRect.setWidth(sideOrEdge(value));
}

void DispScreenCaptureWidget::setCaptureHeight(qreal value)
{
    m_captureRect.setHeight(sideOrEdge(value));
}

void DispScreenCaptureWidget::setGeometryRect(const QRectF& rect)
{
    m_label->setFixedSize(PixelSize::fromDouble(rect.width()), PixelSize::fromDouble(rect.height()));
    // The item follows the label's size in whole pixels, not rect's fractions, so the two agree.
    resize(m_label->size());
    setPos(rect.topLeft());
}

QLabel* DispScreenCaptureWidget::label() const
{
    return m_label;
}

QSize DispScreenCaptureWidget::labelSize() const
{
    return m_label->size();
}

void DispScreenCaptureWidget::stopWorkers()
{
    setCapturing(false);
}

qreal DispScreenCaptureWidget::sideOrEdge(qreal side)
{
    // NaN compares false too: it reaches the edge rather than reaching the grab.
    return side > 0 ? side : kToEdge;
}

void DispScreenCaptureWidget::updateCapture()
{
    ScreenGrabber& grabber = ScreenGrabber::current();
    if (!grabber.available()) {
        // Stopped before the signal goes out, so a slot that asks isCapturing() already gets
        // false.
        setCapturing(false);
        emit captureUnavailable();
        return;
    }
    // Built anew at each tick, so a rectangle changed while capturing takes effect at the next
    // grab without restarting the timer.
    const QRect region(screenCoordinate(m_captureRect.x()), screenCoordinate(m_captureRect.y()),
                       m_captureRect.width() < 0 ? -1 : screenCoordinate(m_captureRect.width()),
                       m_captureRect.height() < 0 ? -1 : screenCoordinate(m_captureRect.height()));
    const QSize screen = grabber.screenGeometry().size();
    const QRect visible = ScreenGrabber::onScreen(region, screen);
    if (visible.isEmpty()) {
        m_label->clear();
        tellOffScreen(region, screen);
        return;
    }
    // Any visible part arms the log message again, even when the grab below then fails.
    m_toldOffScreen = false;
    const QPixmap picture = grabber.grab(region);
    if (picture.isNull()) {
        m_label->clear();
        return;
    }
    // placed() divides by the region's sides, so sides of -1 must be resolved first: x 100 with
    // width -1 on a screen 1920 wide becomes width 1820.
    m_label->setPixmap(placed(picture, ScreenGrabber::reachEdges(region, screen), visible, m_label->size()));
}

QPixmap DispScreenCaptureWidget::placed(const QPixmap& part, const QRect& region, const QRect& visible,
                                        const QSize& label)
{
    if (visible == region || label.isEmpty())
        return part.scaled(label, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Only part of the region is on the screen: it keeps its place in the label, and the
    // rest stays black, rather than the part stretching over the whole label.
    QPixmap framed(label);
    framed.fill(Qt::black);
    const qreal sx = qreal(label.width()) / region.width();
    const qreal sy = qreal(label.height()) / region.height();
    // A region at x -100, 400 wide, in a label 200 wide has sx 0.5. Its visible part starts at 0
    // and is 300 wide, so it is drawn from 50 to 200 and the left 50 pixels stay black.
    const QRectF target((visible.x() - region.x()) * sx, (visible.y() - region.y()) * sy, visible.width() * sx,
                        visible.height() * sy);
    QPainter painter(&framed);
    painter.drawPixmap(target, part, QRectF(part.rect()));
    return framed;
}

void DispScreenCaptureWidget::tellOffScreen(const QRect& region, const QSize& screen)
{
    // Every 33 ms the same finding: said when the region leaves the screen, not each tick.
    if (m_toldOffScreen)
        return;
    m_toldOffScreen = true;
    DebugLog::write(QStringLiteral("screen capture %1: the region %2 lies off the %3 x %4 screen; nothing to grab")
                        .arg(objectName(), describe(region))
                        .arg(screen.width())
                        .arg(screen.height()));
}

QByteArray DispScreenCaptureWidget::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << m_captureRect << pos() << labelSize();
    // Patched last, when the record has its full size.
    RecordStream::patchLength(record);
    return record;
}

void DispScreenCaptureWidget::loadData(const QByteArray& record, const QString&)
{
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QRectF capture;
    QPointF position;
    QSize size;
    in >> type >> name >> capture >> position >> size;
    // The fields were read into locals, so a refused record leaves the item as it was. The label
    // size needs no finite check because a QSize holds ints.
    if (in.status() != QDataStream::Ok || type != kRecordType || !name.startsWith(QLatin1String(kNamePrefix))
        || !finite(capture) || !std::isfinite(position.x()) || !std::isfinite(position.y()))
        return;
    // Only the corner is cut to whole pixels here; the sides keep their fractions until a tick
    // converts them.
    setCaptureRect(QRectF(screenCoordinate(capture.x()), screenCoordinate(capture.y()), capture.width(),
                          capture.height()));
    setObjectName(name);
    setPos(position);
    m_label->setFixedSize(PixelSize::fromDouble(size.width()), PixelSize::fromDouble(size.height()));
    resize(m_label->size());
}
