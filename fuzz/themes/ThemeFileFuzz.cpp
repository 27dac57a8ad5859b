// The theme file reader on arbitrary bytes: the section loop, both passes with a reader
// for every section kind (the item sections read field by field through their bounded
// counts), the background reader that the theme lists use for thumbnails (reading only
// background sections finds what the whole read finds), and the kept sections a save
// writes back (every section, kept and joined again, reads back as it was read; beside
// the panels' eight, those that fit read back whole).
#include "BackgroundSection.h"
#include "CaptureSection.h"
#include "ItemSectionHead.h"
#include "StoredColor.h"
#include "ThemeFileReader.h"
#include "ThemeKeptSections.h"
#include "ThemeNames.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"
#include "ThemeThumbnailReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <cstddef>
#include <cstdint>

namespace {

// Mirrors the field order of a stored text item, since a QDataStream carries no field names and
// one read out of place would shift all that follow. The values are dropped on purpose: what is
// exercised is the reading itself. Only the system info items have the trailing visibility flag.
void readTextLike(QDataStream& in, bool withVisibility)
{
    QString name, text;
    QPointF pos;
    QColor colour;
    QFont font;
    double opacity = 0;
    bool visible = false;
    in >> name >> pos;
    StoredColor::read(in, &colour);
    in >> font >> text >> opacity;
    if (withVisibility)
        in >> visible;
}

// Reads one item of a section and leaves the stream at the start of the next. A tag without a case
// consumes nothing, so a new item kind needs its own case here or the caller's loop would spin
// through the count on the same bytes.
void readGroup(QDataStream& in, int tag)
{
    QString name, fileName;
    QRectF geometry;
    QPointF pos;
    QSize size;
    QColor colour;
    QFont font;
    QByteArray style;
    double opacity = 0;
    bool visible = false;
    qint32 numbers[4] = {0, 0, 0, 0};
    switch (tag) {
    case ThemeSectionTag::kCustomText:
    case ThemeSectionTag::kDateTime:
        readTextLike(in, false);
        in >> numbers[0];
        break;
    case ThemeSectionTag::kSystemInfo:
        // A system info item holds two text runs one after the other, each with its own visibility
        // flag, followed by four numbers.
        readTextLike(in, true);
        readTextLike(in, true);
        in >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
        break;
    case ThemeSectionTag::kIcons:
        in >> name >> pos >> size >> opacity >> fileName;
        (void)ThemeNames::mediaPath(QStringLiteral("/fuzz/theme_x"), fileName);
        break;
    case ThemeSectionTag::kArcs:
        in >> name >> geometry;
        StoredColor::read(in, &colour);
        in >> font >> style >> opacity >> visible;
        in >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
        break;
    case ThemeSectionTag::kBars:
        in >> name >> geometry >> style >> opacity >> visible;
        in >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
        break;
    }
}

// Stands in for one panel, told apart only by its tag. loadSection takes the payload down the path
// for that tag; saveSection gives nothing because saving is exercised through ThemeKeptSections
// instead.
class FuzzProvider : public ThemeSectionProvider
{
public:
    explicit FuzzProvider(int tag)
        : m_tag(tag)
    {
    }
    int sectionTag() const override { return m_tag; }
    QByteArray saveSection(const ThemeSaveContext&) override { return QByteArray(); }
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override
    {
        // Background and capture payloads are no item lists, so both go whole to their own parsers
        // and return before an item head is read.
        if (m_tag == ThemeSectionTag::kBackground) {
            const BackgroundSection values = BackgroundSection::fromPayload(payload);
            (void)ThemeNames::mediaPath(context.themeFolder, values.fileName);
            return;
        }
        if (m_tag == ThemeSectionTag::kCapture) {
            (void)CaptureSection::fromPayload(payload);
            return;
        }
        ThemeSectionReader reader(payload);
        const ItemSectionHead head = ItemSectionHead::read(reader, m_tag);
        // The count comes from the file, so the loop also ends as soon as the reader reports a
        // failure; a huge count over a short payload stops there.
        for (int i = 0; i < head.count && reader.ok(); ++i)
            readGroup(reader.stream(), m_tag);
    }

private:
    int m_tag;
};

// QFont values need a QGuiApplication, and a process may have only one, so it is made on the first
// input and kept for all later ones.
void ensureApplication()
{
    static QGuiApplication* application = nullptr;
    if (application)
        return;
    // Must be set before the application is constructed, which is when Qt picks its platform
    // plugin. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so all
    // three have to be static.
    static int argc = 1;
    static char name[] = "fuzz_themes";
    static char* argv[] = {name, nullptr};
    application = new QGuiApplication(argc, argv);
}

} // namespace

// Fonts are resolved through fontconfig, which keeps its caches until the process ends;
// a real libFuzzer run would report them at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const ThemeFileContent content = ThemeFileReader::parse(bytes);

    // Static and shared by all inputs, which is sound because a provider holds nothing but its
    // tag. The list below stores plain pointers into this array.
    static FuzzProvider providers[] = {FuzzProvider(129), FuzzProvider(130), FuzzProvider(131), FuzzProvider(132),
                                       FuzzProvider(133), FuzzProvider(134), FuzzProvider(144), FuzzProvider(145)};
    QList<ThemeSectionProvider*> list;
    for (FuzzProvider& provider : providers)
        list << &provider;
    ThemeLoadContext context;
    context.themeFolder = QStringLiteral("/fuzz/theme_x");
    context.rotation = 1;
    ThemeSectionDispatcher::dispatch(content, list, context);

    QColor colour;
    (void)ThemeThumbnailReader::readBackground(content, context.themeFolder, colour);
    // QBuffer takes a pointer to a non-const array, so it gets its own QByteArray.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const ThemeFileContent backgrounds = ThemeFileReader::read(buffer, ThemeSectionTag::kBackground);
    // The two reads are compared only when the full one reached the end; for other outcomes they
    // need not agree. Payloads must match in number, order and content.
    if (content.outcome == ThemeFileContent::Outcome::Whole) {
        QList<QByteArray> expected;
        for (const ThemeSectionBlock& block : content.sections) {
            if (block.tag == ThemeSectionTag::kBackground)
                expected << block.payload;
        }
        QList<QByteArray> found;
        for (const ThemeSectionBlock& block : backgrounds.sections)
            found << block.payload;
        if (found != expected)
            __builtin_trap();
    }

    // With no tags to leave out and nothing newly written, joining must give back the same list of
    // sections. The sizes are compared first, as the loop below indexes both lists by the same
    // position.
    const ThemeKeptSections kept = ThemeKeptSections::collect(content, {});
    const ThemeFileContent again = ThemeFileReader::parse(kept.join({}));
    if (again.sections.size() != content.sections.size())
        __builtin_trap();
    for (int i = 0; i < content.sections.size(); ++i) {
        if (again.sections[i].tag != content.sections[i].tag || again.sections[i].payload != content.sections[i].payload)
            __builtin_trap();
    }

    // A save: the panels' eight sections (here of 64 bytes each) and the kept ones that fit.
    QList<ThemeKeptSections::Written> written;
    QList<int> ownTags;
    for (const int tag : ThemeSectionTag::kSaveOrder) {
        // The padding is appended after finish(), so the stored length must be patched afterwards
        // or it would not cover the 56 added bytes.
        QByteArray section = ThemeSectionWriter(tag).finish() + QByteArray(56, '\0');
        ThemeSectionWriter::patchLength(section);
        written.append({tag, section});
        ownTags << tag;
    }
    // Each 64-byte section counts as 60 payload bytes, so the panels use 480 of the byte limit.
    // This figure and the 8s below rest on kSaveOrder holding eight tags and must change with it.
    const qint64 ownPayload = 8 * 60;
    // The panels' share is taken off both reader limits first, so that the joined file still reads
    // back whole with exactly the fitting sections plus eight.
    const ThemeKeptSections fit = ThemeKeptSections::collect(content, ownTags)
                                      .fitting(ThemeFileReader::kMaxSections - 8,
                                               ThemeFileReader::kMaxKeptBytes - ownPayload);
    const ThemeFileContent saved = ThemeFileReader::parse(fit.join(written));
    if (saved.outcome != ThemeFileContent::Outcome::Whole || saved.sections.size() != fit.size() + 8)
        __builtin_trap();
    return 0;
}
