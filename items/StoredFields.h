#pragma once

#include <QDataStream>
#include <QString>

class QColor;
class QFont;
class QPointF;
class QRectF;

// Reads one stored record (a theme section's item group, a style record) field by field
// and checks each value against what the program could have written, before any of it
// is applied. Every read and every check names its field; the first one that fails is
// remembered, so that a refused record is logged with the field that refused it. After a
// value out of range the reads go on, so that the stream ends up after the record and
// the next one can be read; after the stream itself failed nothing more is read.
//
// Not every value out of range refuses its record. Only what is unsafe to apply does (a
// stream that broke, a size no canvas has, a number that is not one, a name leaving its
// folder); a harmless one (an opacity past 1, a kind or index past its list) is taken
// with a fallback or clamped, and remembered: tookFallback() tells a reading of the same
// bytes that needed none from one that did.
//
//   StoredFields fields(in, layout);
//   fields.read("name", group.name).position("position", group.position) ...;
//   if (!fields.ok()) log(fields.failedField());
//
// The stream stays the caller's: the reader never seeks, and leaves the stream's status
// as the reads left it (a refused value does not mark the stream).
// Any thread; the object is not shared.
class StoredFields
{
public:
    // How fonts were written. Stream version 19 appends the font's family list after the
    // fields version 18 writes; every other type in these records is the same in both.
    enum class FontLayout { Version18, Version19 };

    // Longest family name taken; longer ones are not names anyone installed.
    static constexpr int kMaxFamilyLength = 256;
    // Most families a version-19 font may list.
    static constexpr int kMaxFamilies = 64;

    explicit StoredFields(QDataStream& in, FontLayout fontLayout = FontLayout::Version18);

    QDataStream& stream() const;
    FontLayout fontLayout() const;

    // --- reading: the value is read with Qt's reader; a bad stream status fails the field.
    template <typename T>
    StoredFields& read(const char* field, T& value)
    {
        if (!m_streamFailed) {
            m_in >> value;
            noteStream(field);
        }
        return *this;
    }
    // A bool stored as one byte: only 0 and 1 are taken.
    StoredFields& flag(const char* field, bool* value);
    // A colour whose kind byte Qt knows (StoredColor).
    StoredFields& color(const char* field, QColor* value);
    // A font in the layout given at construction, then checked as font() does. The
    // version-19 family list is read with its count bounded by the bytes left.
    StoredFields& readFont(const char* field, QFont* value);

    // --- checks
    StoredFields& check(const char* field, bool holds);
    // A value the program would not have written but can take as it is or with a
    // fallback the caller applies: remembered (tookFallback), never refused.
    StoredFields& tolerate(const char* field, bool holds);
    // Both coordinates finite; beyond +-PixelSize::kMaxSide they are clamped to it.
    StoredFields& position(const char* field, QPointF* value);
    // Width and height finite and within 0..PixelSize::kMaxSide.
    StoredFields& size(const char* field, double width, double height);
    // A position (clamped as position() does) and a size.
    StoredFields& geometry(const char* field, QRectF* value);
    // A number: 0 or a normal one (a subnormal number is no slider's value and is what
    // shifted bytes look like). Outside 0.0 .. 1.0, as the opacity sliders give it, it is
    // clamped.
    StoredFields& opacity(const char* field, double* value);
    // A sensor item kind, 0 .. SensorItemKindCount - 1, tolerated outside: the item bound
    // to it finds no sensor and keeps its text.
    StoredFields& sensorKind(const char* field, qint32 value);
    StoredFields& within(const char* field, qint64 value, qint64 first, qint64 last);
    // A point or pixel size a person could have chosen, and a family name of sane length
    // without control characters.
    StoredFields& font(const char* field, const QFont& value);

    bool ok() const;
    // The field that failed first; empty while ok().
    QString failedField() const;
    // True when the stream failed (bytes ended early or were malformed), whether or not a
    // value out of range came first: nothing after that point was read.
    bool streamFailed() const;
    // True when the first failure was the bytes ending before a field (a record cut
    // short), rather than malformed bytes or a value out of range.
    bool endedEarly() const;
    // True when a value was tolerated, clamped or replaced by a fallback.
    bool tookFallback() const;
    // Reads and checks passed so far: of two readings of the same bytes, the one that
    // passed more went further before it failed.
    int passedSteps() const;

private:
    void noteStream(const char* field);
    void fail(const char* field, bool byStream);
    bool readFamilies(QStringList* families);

    QDataStream& m_in;
    FontLayout m_fontLayout;
    const char* m_failed = nullptr;
    bool m_streamFailed = false;
    bool m_firstFailureByStream = false;
    bool m_tookFallback = false;
    int m_passed = 0;
};
