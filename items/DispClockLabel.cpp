/*
 * Runs the timer loop behind a label that shows clock text. startClock and tick read the clock
 * once, pass that reading to showTextAt, which asks the subclass's textAt for the text, and choose
 * the next wait from the same reading. The class also writes and reads the item's record; loading
 * one leaves the text and the format as they are.
 */
#include "DispClockLabel.h"

#include "ItemClock.h"
#include "RecordStream.h"
#include "StoredColor.h"
#include "StoredFont.h"

#include <QDataStream>
#include <QTimer>

#include <cmath>

DispClockLabel::DispClockLabel(QGraphicsItem* parent, const QString& namePrefix, const QString& format,
                               int intervalMs, int recordType)
    : DispLabelWidget(parent)
    , m_namePrefix(namePrefix)
    , m_format(format)
    , m_intervalMs(intervalMs)
    , m_recordType(recordType)
{
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &DispClockLabel::tick);
}

DispClockLabel::~DispClockLabel()
{
    // No tick may reach a half-destroyed item.
    m_timer->stop();
    disconnect(m_timer, nullptr, this, nullptr);
    delete m_timer;
    m_timer = nullptr;
}

QString DispClockLabel::format() const
{
    return m_format;
}

const QTimer* DispClockLabel::refreshTimer() const
{
    return m_timer;
}

void DispClockLabel::setStoredFormat(const QString& format)
{
    m_format = format;
}

// Has to be called from the subclass's constructor, not from this one: textAt is pure virtual
// here, and no override exists yet while the base is being built.
void DispClockLabel::startClock()
{
    const QDateTime now = ItemClock::now();
    showTextAt(now);
    const int wait = ItemClock::realignedWaitMs(m_intervalMs, now.time().msec());
    m_timer->start(wait > 0 ? wait : m_intervalMs);
}

void DispClockLabel::refresh()
{
    showTextAt(ItemClock::now());
}

void DispClockLabel::showTextAt(const QDateTime& now)
{
    const QString shown = textAt(now);
    if (shown != text())
        setText(shown);
}

void DispClockLabel::tick()
{
    const QDateTime now = ItemClock::now();
    showTextAt(now);
    // A tick that drifted away from the middle of its second (the date item's 999 ms do,
    // by a millisecond a tick) waits once more or less; the next one is back on the pace.
    const int wait = ItemClock::realignedWaitMs(m_intervalMs, now.time().msec());
    // The timer repeats, so start(wait) would also set the interval of later ticks; the second
    // branch puts m_intervalMs back. When the pace is already right, the running timer is not
    // restarted.
    if (wait > 0)
        m_timer->start(wait);
    else if (m_timer->interval() != m_intervalMs)
        m_timer->start(m_intervalMs);
}

QByteArray DispClockLabel::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(m_recordType) << objectName() << pos() << color() << font() << text();
    RecordStream::patchLength(record);
    return record;
}

void DispClockLabel::loadData(const QByteArray& record, const QString&)
{
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QPointF position;
    QColor textColor;
    QFont textFont;
    QString storedText;
    in >> type >> name >> position;
    StoredColor::read(in, &textColor);
    in >> textFont >> storedText;
    // The stored text is read although it is not used, so that a record cut off inside it fails
    // this check. The type is not compared; the name prefix tells the kinds apart.
    if (in.status() != QDataStream::Ok || !name.startsWith(m_namePrefix) || !StoredFont::isUsable(textFont))
        return;
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return;
    setObjectName(name);
    setPos(position);
    setColor(textColor);
    setFont(textFont);
}
