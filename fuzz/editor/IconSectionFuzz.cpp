// Theme section 132 from any bytes, through the icon panel's reader, with a theme folder
// whose "res" holds one animation: whatever the panel makes stays within its limit, plays
// only files inside that folder, saves again as a well-formed section, paints, and leaves
// with the canvas's removeAllItems, decoder threads stopped, entries and all.
#include "DispIconBox.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "FuzzApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>

namespace {

struct IconFuzzRig
{
    DispScene* canvas = nullptr;
    DispIconBox* panel = nullptr;
    QTemporaryDir* theme = nullptr;

    static IconFuzzRig& instance()
    {
        static IconFuzzRig made = [] {
            ensureFuzzApplication();
            av_log_set_level(AV_LOG_QUIET);
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            IconFuzzRig r;
            r.canvas = new DispScene(nullptr, false);
            r.canvas->setSceneRect(0, 0, 160, 120);
            r.panel = new DispIconBox(r.canvas);
            r.theme = new QTemporaryDir();
            QDir(r.theme->path()).mkpath(QStringLiteral("res"));
            // A 2 x 2 picture, written by Qt itself.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& r = IconFuzzRig::instance();
    r.panel->clearItems();
    r.canvas->iconBlock = PanelItemBlock();
    const QString folder = r.theme->path();
    r.panel->loadData(folder, QByteArray(reinterpret_cast<const char*>(data), int(size)));
    const int entries = r.panel->itemCount();
    if (entries > r.panel->traits().itemLimit || r.canvas->iconItems().size() != entries)
        __builtin_trap();
    for (int i = 0; i < entries; ++i) {
        if (!insideTheme(r.panel->entryAt(i).mediaPath, folder))
            __builtin_trap();
        const auto* icon = qobject_cast<DispImageWidget*>(r.panel->entryAt(i).item.data());
        if (!icon || !icon->objectName().startsWith(QStringLiteral("image_ico")) || !insideTheme(icon->path(), folder))
            __builtin_trap();
    }

    const QByteArray saved = r.panel->saveData(folder + QStringLiteral("/res"));
    const quint32 length = quint8(saved[0]) | quint8(saved[1]) << 8 | quint8(saved[2]) << 16
                           | quint32(quint8(saved[3])) << 24;
    if (length != quint32(saved.size()))
        __builtin_trap();

    QImage frame(160, 120, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    {
        QPainter painter(&frame);
        r.canvas->render(&painter);
    }

    r.canvas->removeAllItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!r.canvas->iconItems().isEmpty() || r.panel->itemCount() != 0)
        __builtin_trap();
    return 0;
}
