// The theme file reader on arbitrary bytes: the section loop, both passes with a reader
// for every section kind (the item sections read field by field through their bounded
// counts), and the background reader that the theme lists use for thumbnails.
#include "BackgroundSection.h"
#include "CaptureSection.h"
#include "ItemSectionHead.h"
#include "StoredColor.h"
#include "ThemeFileReader.h"
#include "ThemeNames.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeThumbnailReader.h"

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
        for (int i = 0; i < head.count && reader.ok(); ++i)
            readGroup(reader.stream(), m_tag);
    }

private:
    int m_tag;
};

void ensureApplication()
{
    static QGuiApplication* application = nullptr;
    if (application)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    return 0;
}
