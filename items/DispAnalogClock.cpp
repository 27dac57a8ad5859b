/*
 * Paints a clock from four pictures: a dial and three hands turned about the widget's centre. Each
 * picture comes from a given path or falls back to a built-in one, and a hand's pivot goes with
 * the picture in use. A timer asks for repaints, and each paint reads the time anew. Saved
 * settings hold paths and not pictures, so loading them runs through the same setters and the same
 * fallbacks.
 */
#include "DispAnalogClock.h"

#include "ItemClock.h"
#include "ItemPictures.h"
#include "PixelSize.h"
#include "RecordStream.h"

#include <QDataStream>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

namespace {

const QString kBuiltInDial = QStringLiteral(":/images/widgets/clock/clock_dial.png");
const QString kBuiltInHour = QStringLiteral(":/images/widgets/clock/hour_handle.png");
const QString kBuiltInMinute = QStringLiteral(":/images/widgets/clock/minute_handle.png");
const QString kBuiltInSecond = QStringLiteral(":/images/widgets/clock/second_handle.png");

// Stored paths come with theme files from anywhere: only a regular, non-empty file of a
// sane size whose header names a picture of at most kMaxPixels is decoded. Devices, pipes
// and the kernel's zero-sized files would block the reader or never end.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
constexpr qint64 kMaxPixels = 4096 * 4096;

// Checks run from cheap to costly, and decoding comes last. On failure *picture is left as it was,
// and the caller puts the built-in one there.
bool loadPicture(const QString& path, QImage* picture)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxFileBytes)
        return false;
    QImageReader reader(path);
    // Reads the size without decoding the picture; it is invalid when the format cannot tell.
    const QSize size = reader.size();
    // The product is taken in 64 bits so that it cannot overflow; 4096 x 4096 just passes the
    // pixel limit.
    if (!size.isValid() || size.isEmpty() || size.width() > PixelSize::kMaxSide || size.height() > PixelSize::kMaxSide
        || qint64(size.width()) * size.height() > kMaxPixels)
        return false;
    const QImage read = reader.read();
    // A good header does not promise good data: decoding can still fail.
    if (read.isNull())
        return false;
    *picture = read;
    return true;
}

// The picture at path, or the built-in one (and its pivot) when it does not load.
void setHand(const QString& path, int pivot, const QString& builtIn, int builtInPivot, QImage* hand, int* handPivot)
{
    // A pivot fits only its own picture, so the fallback replaces both and the given pivot is
    // ignored.
    if (loadPicture(path, hand)) {
        *handPivot = pivot;
        return;
    }
    *hand = QImage(builtIn);
    *handPivot = builtInPivot;
}

} // namespace

// Degrees clockwise from twelve. At 10:30 the hour hand stands at 10.5 * 30 = 315 and the minute
// hand at 180; 15:00 gives 450, the same direction as 90. Seconds do not move the minute hand,
// which jumps once a minute.
DispAnalogClock::HandAngles DispAnalogClock::handAngles(const QTime& time)
{
    return {(time.hour() + time.minute() / 60.0) * 30.0, time.minute() * 6.0, time.second() * 6.0};
}

DispAnalogClock::DispAnalogClock(QWidget* parent)
    : QWidget(parent)
{
    ItemPictures::load();
    setAttribute(Qt::WA_TranslucentBackground);
    // An empty path is refused by loadPicture, so these four calls select the built-in pictures.
    setDialImage(QString());
    setHourHand(QString(), kBuiltInHourPivot);
    setMinuteHand(QString(), kBuiltInMinutePivot);
    setSecondHand(QString(), kBuiltInSecondPivot);
    m_timer = new QTimer(this);
    // The tick carries no time, so a late or missed one cannot make the clock run slow.
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_timer->start(kRepaintMs);
}

// The path is kept even when its picture does not load, so saving writes it back unchanged. The
// widget takes the dial's size; the hands do not affect it.
void DispAnalogClock::setDialImage(const QString& path)
{
    m_dialPath = path;
    if (!loadPicture(path, &m_dial))
        m_dial = QImage(kBuiltInDial);
    resize(m_dial.size());
    update();
}

// The pivot is the distance in pixels from the picture's bottom edge up to the point it turns
// about; the other hands use the same measure.
void DispAnalogClock::setHourHand(const QString& path, int pivot)
{
    m_hourPath = path;
    setHand(path, pivot, kBuiltInHour, kBuiltInHourPivot, &m_hour, &m_hourPivot);
    update();
}

void DispAnalogClock::setMinuteHand(const QString& path, int pivot)
{
    m_minutePath = path;
    setHand(path, pivot, kBuiltInMinute, kBuiltInMinutePivot, &m_minute, &m_minutePivot);
    update();
}

void DispAnalogClock::setSecondHand(const QString& path, int pivot)
{
    m_secondPath = path;
    setHand(path, pivot, kBuiltInSecond, kBuiltInSecondPivot, &m_second, &m_secondPivot);
    update();
}

// Moves the turning point of the picture now in use; the next setHourHand sets it again.
void DispAnalogClock::setHourPivot(int pivot)
{
    m_hourPivot = pivot;
    update();
}

void DispAnalogClock::setMinutePivot(int pivot)
{
    m_minutePivot = pivot;
    update();
}

void DispAnalogClock::setSecondPivot(int pivot)
{
    m_secondPivot = pivot;
    update();
}

int DispAnalogClock::hourPivot() const
{
    return m_hourPivot;
}

int DispAnalogClock::minutePivot() const
{
    return m_minutePivot;
}

int DispAnalogClock::secondPivot() const
{
    return m_secondPivot;
}

void DispAnalogClock::setShowHour(bool show)
{
    m_showHour = show;
    update();
}

void DispAnalogClock::setShowMinute(bool show)
{
    m_showMinute = show;
    update();
}

void DispAnalogClock::setShowSecond(bool show)
{
    m_showSecond = show;
    update();
}

bool DispAnalogClock::showHour() const
{
    return m_showHour;
}

bool DispAnalogClock::showMinute() const
{
    return m_showMinute;
}

bool DispAnalogClock::showSecond() const
{
    return m_showSecond;
}

QImage DispAnalogClock::dialImage() const
{
    return m_dial;
}

QImage DispAnalogClock::hourImage() const
{
    return m_hour;
}

QImage DispAnalogClock::minuteImage() const
{
    return m_minute;
}

QImage DispAnalogClock::secondImage() const
{
    return m_second;
}

// The order and the types written here must match what loadSettings reads. Whether the hour and
// minute hands show is not stored.
QByteArray DispAnalogClock::saveSettings() const
{
    QByteArray settings;
    QDataStream out(&settings, QIODevice::WriteOnly);
    RecordStream::pin(out);
    out << m_dialPath << m_hourPath << m_minutePath << m_secondPath << qint32(m_hourPivot) << qint32(m_minutePivot)
        << qint32(m_secondPivot) << m_color << m_showSecond;
    return settings;
}

// Empty settings give empty paths, and so the built-in pictures with their own pivots, and hide
// the second hand. Whether the hour and minute hands show stays as it was.
void DispAnalogClock::loadSettings(const QByteArray& settings)
{
    QDataStream in(settings);
    RecordStream::pin(in);
    QString dialPath;
    QString hourPath;
    QString minutePath;
    QString secondPath;
    qint32 hourPivot = 0;
    qint32 minutePivot = 0;
    qint32 secondPivot = 0;
    QColor color;
    bool showSecond = false;
    // A short record stops the stream: what follows keeps its zero value.
    in >> dialPath >> hourPath >> minutePath >> secondPath >> hourPivot >> minutePivot >> secondPivot >> color
        >> showSecond;
    m_color = color;
    m_showSecond = showSecond;
    setDialImage(dialPath);
    setHourHand(hourPath, hourPivot);
    setMinuteHand(minutePath, minutePivot);
    setSecondHand(secondPath, secondPivot);
}

// Expects the painter's origin at the clock's centre. A hand 20 wide and 100 high with pivot 15 is
// drawn from (-10, -85), so 85 pixels reach out and 15 lie behind the centre. Restoring keeps this
// rotation from adding to the next hand's.
void DispAnalogClock::drawHand(QPainter& painter, const QImage& hand, int pivot, qreal degrees) const
{
    painter.save();
    painter.rotate(degrees);
    painter.drawImage(QPoint(-(hand.width() / 2), pivot - hand.height()), hand);
    painter.restore();
}

void DispAnalogClock::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(w / 2, h / 2);
    // The same integer halves cancel out, so the dial starts at the widget's corner even for odd
    // sizes: 151 gives 75 and -75.
    painter.drawImage(QPoint(-w / 2, -h / 2), m_dial);
    // One reading of the time serves all three hands, so they agree. They are drawn in this order,
    // the second hand on top.
    const HandAngles angles = handAngles(ItemClock::now().time());
    if (m_showHour)
        drawHand(painter, m_hour, m_hourPivot, angles.hour);
    if (m_showMinute)
        drawHand(painter, m_minute, m_minutePivot, angles.minute);
    if (m_showSecond)
        drawHand(painter, m_second, m_secondPivot, angles.second);
}
