// Theme section 144 from any bytes, through the background panel's section hook, with a
// theme folder whose "res" holds one picture: the canvas keeps exactly one background
// item at the panel's size (turned for 1 and 3), the type list shows a colour, picture or
// video, no window or box opens (a capture is the user's to start), only files inside the
// theme are played, and the saved section parses back to what the panel shows.
#include "BackgroundSection.h"
#include "DispBackgroundBox.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "FuzzApplication.h"
#include "ThemeDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kPanelWidth = 160;
constexpr int kPanelHeight = 120;

// Any box or file dialog the panel opens is a fault here.
class CountingDialogs : public ThemeDialogs
{
public:
    void warning(const QString&, const QString&) override { ++shown; }
    void information(const QString&, const QString&) override { ++shown; }
    Answer askOkCancel(const QString&, const QString&, const QString&, const QString&) override
    {
        ++shown;
        return Answer::Cancel;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override
    {
        ++shown;
        return QString();
    }
    QString openFileName(const QString&, const QString&, const QString&) override
    {
        ++shown;
        return QString();
    }
    int shown = 0;
};

struct BackgroundFuzzRig
{
    DispScene* canvas = nullptr;
    DispBackgroundBox* panel = nullptr;
    QWidget* page = nullptr;
    CountingDialogs* dialogs = nullptr;
    QTemporaryDir* theme = nullptr;

    static BackgroundFuzzRig& instance()
    {
        static BackgroundFuzzRig made = [] {
            ensureFuzzApplication();
            av_log_set_level(AV_LOG_QUIET);
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            BackgroundFuzzRig r;
            r.canvas = new DispScene(nullptr, false);
            r.canvas->setSceneRect(0, 0, kPanelWidth, kPanelHeight);
            r.panel = new DispBackgroundBox(r.canvas, nullptr);
            r.page = r.panel->createEditWidget();
            r.dialogs = new CountingDialogs();
            r.panel->setDialogs(r.dialogs);
            r.panel->setPanelSize(kPanelWidth, kPanelHeight);
            r.theme = new QTemporaryDir();
            QDir(r.theme->path()).mkpath(QStringLiteral("res"));
            QImage frame(2, 2, QImage::Format_RGB32);
            frame.fill(Qt::red);
            frame.save(r.theme->path() + QStringLiteral("/res/a.png"));
            return r;
        }();
        return made;
    }
};

bool insideTheme(const QString& path, const QString& themeFolder)
{
    return path.isEmpty() || QFileInfo(path).absolutePath() == QDir(themeFolder + QStringLiteral("/res")).absolutePath();
}

int backgroundItemCount(const DispScene& canvas)
{
    int count = 0;
    for (QGraphicsItem* item : canvas.items()) {
        const QGraphicsObject* object = item->toGraphicsObject();
        count += object && object->objectName() == QLatin1String("image_background");
    }
    return count;
}

// A colour as the section stores it: colours read from outside may hold values (a NaN of
// the extended kind) that never compare equal, yet must come back bit for bit.
QByteArray storedBytes(const QColor& colour)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << colour;
    return bytes;
}

bool anyWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The items' own widgets live in the canvas, not on the screen.
        if (window->isVisible() && !window->graphicsProxyWidget())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& r = BackgroundFuzzRig::instance();
    const QString folder = r.theme->path();
    const int rotation = int(size % 4);
    ThemeLoadContext context;
    context.themeFolder = folder;
    context.rotation = rotation;

    r.panel->clearForLoad();
    r.panel->loadSection(QByteArray(reinterpret_cast<const char*>(data), int(size)), context);

    const bool turned = rotation == 1 || rotation == 3;
    const QSizeF expected = turned ? QSizeF(kPanelHeight, kPanelWidth) : QSizeF(kPanelWidth, kPanelHeight);
    DispImageWidget* item = r.panel->backgroundItem();
    if (backgroundItemCount(*r.canvas) != 1 || !item || r.canvas->sceneRect().size() != expected
        || item->labelSize() != expected.toSize())
        __builtin_trap();
    const int type = r.panel->listType();
    if (type < 0 || type > 2 || r.panel->typeList()->currentIndex() != type || r.dialogs->shown != 0
        || anyWindowShown())
        __builtin_trap();
    if (!insideTheme(r.panel->picturePath(), folder) || !insideTheme(r.panel->videoPath(), folder)
        || !insideTheme(item->path(), folder))
        __builtin_trap();

    const QByteArray saved = r.panel->saveSection(ThemeSaveContext{folder + QStringLiteral("/res")});
    const quint32 length = quint8(saved[0]) | quint8(saved[1]) << 8 | quint8(saved[2]) << 16
                           | quint32(quint8(saved[3])) << 24;
    if (length != quint32(saved.size()))
        __builtin_trap();
    const BackgroundSection back = BackgroundSection::fromPayload(saved.mid(4));
    if (back.type != type || back.rotation != rotation || back.visible != item->isVisible()
        || storedBytes(back.colour) != storedBytes(r.panel->colour()))
        __builtin_trap();
    return 0;
}
