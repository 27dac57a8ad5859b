/*
 * Reads and checks record fields through chained calls that share one failure state. Reads pass
 * through noteStream() and checks through check(), and both end in fail() when something is wrong.
 * A refused value stops further checks from counting but lets reads continue, while a stream
 * failure stops the reads as well. The first failing field is the one kept, so the order of the
 * chain decides which name is reported.
 */
#include "StoredFields.h"

#include "PixelSize.h"
#include "SensorItemKind.h"
#include "StoredColor.h"
#include "StoredFont.h"

#include <QFont>
#include <QIODevice>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Kind byte, alpha, three components and a pad.
constexpr qint64 kColorBytes = 1 + 5 * 2;

// NaN and infinities fail the finite test before the bounds are compared.
bool withinSide(double v, double low)
{
    return std::isfinite(v) && v >= low && v <= double(PixelSize::kMaxSide);
}

// The length counts UTF-16 units, and an empty name passes.
bool saneFamily(const QString& family)
{
    if (family.size() > StoredFields::kMaxFamilyLength)
        return false;
    for (QChar c : family) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

StoredFields::StoredFields(QDataStream& in, FontLayout fontLayout)
    : m_in(in)
    , m_fontLayout(fontLayout)
{
    // A stream that arrives broken fails at once under the name "record", so later reads do
    // nothing.
    if (m_in.status() != QDataStream::Ok)
        fail("record", true);
}

QDataStream& StoredFields::stream() const
{
    return m_in;
}

StoredFields::FontLayout StoredFields::fontLayout() const
{
    return m_fontLayout;
}

StoredFields& StoredFields::flag(const char* field, bool* value)
{
    if (m_streamFailed)
        return *this;
    quint8 byte = 0;
    m_in >> byte;
    noteStream(field);
    // A byte of 2 or more is already consumed when it is refused, so the next field still starts
    // at the right place. The value is then left alone. A good flag counts as two passed steps,
    // one for the read and one for this check.
    check(field, byte <= 1);
    if (!m_streamFailed && byte <= 1)
        *value = byte == 1;
    return *this;
}

StoredFields& StoredFields::color(const char* field, QColor* value)
{
    if (m_streamFailed)
        return *this;
    // Bytes that end inside a colour are an end, not a bad colour.
    const QIODevice* device = m_in.device();
    // StoredColor reports short input as corrupt data. Setting ReadPastEnd here first lets
    // endedEarly() recognise a record that was cut short.
    if (device && device->bytesAvailable() < kColorBytes) {
        m_in.setStatus(QDataStream::ReadPastEnd);
        fail(field, true);
        return *this;
    }
    if (StoredColor::read(m_in, value))
        noteStream(field);
    else
        fail(field, true);
    return *this;
}

StoredFields& StoredFields::readFont(const char* field, QFont* value)
{
    if (m_streamFailed)
        return *this;
    // Qt's own version-19 reader reserves room for whatever family count the bytes claim:
    // the version-18 fields go through Qt, the list through a bounded reader.
    const int version = m_in.version();
    // The caller's version is put back straight after the font, before the status is examined, so
    // a failure cannot leave the stream on the wrong version.
    m_in.setVersion(QDataStream::Qt_5_12);
    QFont stored;
    m_in >> stored;
    m_in.setVersion(version);
    noteStream(field);
    QStringList families;
    if (!m_streamFailed && m_fontLayout == FontLayout::Version19 && !readFamilies(&families)) {
        m_in.setStatus(QDataStream::ReadCorruptData);
        fail(field, true);
    }
    if (m_streamFailed)
        return *this;
    if (!families.isEmpty())
        stored.setFamilies(families);
    // font() checks nothing once an earlier field has failed, so the font is then stored as read.
    // Otherwise value changes only if this font passes.
    const bool before = ok();
    font(field, stored);
    if (!before || ok())
        *value = stored;
    return *this;
}

bool StoredFields::readFamilies(QStringList* families)
{
    quint32 count = 0;
    m_in >> count;
    if (m_in.status() != QDataStream::Ok)
        return false;
    // Each family takes at least its 4-byte length.
    const QIODevice* device = m_in.device();
    const qint64 bytesLeft = device ? device->size() - device->pos() : 0;
    // The count is judged before anything is read: 3 families need at least 12 bytes. Without a
    // device bytesLeft is 0, so only an empty list passes.
    if (count > quint32(kMaxFamilies) || qint64(count) * 4 > bytesLeft)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString family;
        m_in >> family;
        if (m_in.status() != QDataStream::Ok || !saneFamily(family))
            return false;
        families->append(family);
    }
    return true;
}

StoredFields& StoredFields::check(const char* field, bool holds)
{
    // After the first failure later checks neither count nor replace the remembered field.
    if (!ok())
        return *this;
    if (holds)
        ++m_passed;
    else
        fail(field, false);
    return *this;
}

StoredFields& StoredFields::tolerate(const char* field, bool holds)
{
    if (ok() && !holds)
        m_tookFallback = true;
    // Passing true counts the step whether or not the value was in range.
    return check(field, true);
}

StoredFields& StoredFields::position(const char* field, QPointF* value)
{
    const double side = double(PixelSize::kMaxSide);
    // Infinities are refused here, since clamping would turn them into ordinary edge positions.
    if (!std::isfinite(value->x()) || !std::isfinite(value->y()))
        return check(field, false);
    const QPointF held(std::clamp(value->x(), -side, side), std::clamp(value->y(), -side, side));
    tolerate(field, held == *value);
    if (ok())
        *value = held;
    return *this;
}

StoredFields& StoredFields::size(const char* field, double width, double height)
{
    return check(field, withinSide(width, 0.0) && withinSide(height, 0.0));
}

StoredFields& StoredFields::geometry(const char* field, QRectF* value)
{
    // Works on a copy, so the rectangle moves only after both position and size have passed.
    // moveTopLeft() keeps the width and height.
    QPointF topLeft = value->topLeft();
    position(field, &topLeft).size(field, value->width(), value->height());
    if (ok())
        value->moveTopLeft(topLeft);
    return *this;
}

StoredFields& StoredFields::opacity(const char* field, double* value)
{
    // Zero is not FP_NORMAL, so it is tested separately. NaN, infinities and subnormal numbers are
    // refused.
    const bool number = *value == 0.0 || std::fpclassify(*value) == FP_NORMAL;
    check(field, number);
    if (!ok())
        return *this;
    // 1.5 is held at 1.0 and marks the reading as having used a fallback.
    const double held = std::clamp(*value, 0.0, 1.0);
    tolerate(field, held == *value);
    *value = held;
    return *this;
}

StoredFields& StoredFields::sensorKind(const char* field, qint32 value)
{
    return tolerate(field, value >= 0 && value < SensorItemKindCount);
}

StoredFields& StoredFields::within(const char* field, qint64 value, qint64 first, qint64 last)
{
    return check(field, value >= first && value <= last);
}

StoredFields& StoredFields::font(const char* field, const QFont& value)
{
    if (!ok())
        return *this;
    // Success adds no passed step here; readFont() has already counted the read.
    if (!StoredFont::isUsable(value) || !saneFamily(value.family())) {
        fail(field, false);
        return *this;
    }
    for (const QString& family : value.families()) {
        if (!saneFamily(family)) {
            fail(field, false);
            break;
        }
    }
    return *this;
}

bool StoredFields::endedEarly() const
{
    // Both tests are needed: if a value was refused earlier, a later end of the bytes does not
    // count as ending early.
    return m_firstFailureByStream && m_in.status() == QDataStream::ReadPastEnd;
}

bool StoredFields::ok() const
{
    return m_failed == nullptr;
}

QString StoredFields::failedField() const
{
    return m_failed ? QString::fromLatin1(m_failed) : QString();
}

bool StoredFields::streamFailed() const
{
    return m_streamFailed;
}

bool StoredFields::tookFallback() const
{
    return m_tookFallback;
}

int StoredFields::passedSteps() const
{
    return m_passed;
}

void StoredFields::noteStream(const char* field)
{
    if (m_in.status() != QDataStream::Ok)
        fail(field, true);
    else if (ok())
        ++m_passed;
}

void StoredFields::fail(const char* field, bool byStream)
{
    // Set even when a field was refused before, because reads must stop from here on.
    if (byStream)
        m_streamFailed = true;
    if (!m_failed) {
        // The pointer is stored, not the text, so field names must outlive this object, as string
        // literals do.
        m_failed = field;
        m_firstFailureByStream = byStream;
    }
}
