#pragma once

// The background panel on two device canvases, as the home page makes them, with its
// page, a file dialog that records what it was asked, and a stand-in selection window
// that the test confirms or cancels; and the pictures and sections its tests use.
#include "DispBackgroundBox.h"

#include "DispImageWidget.h"
#include "DispScene.h"
#include "FakeThemeDialogs.h"
#include "PanelRig.h"
#include "ScreenshotWindowFactory.h"
#include "StreamBytes.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

inline constexpr int kWaitMs = 30000;

// The file dialog's caption, folder and filter, and the answer.
class RecordingDialogs : public FakeThemeDialogs
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        asked << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return FakeThemeDialogs::openFileName(caption, folder, filter);
    }
    QStringList asked;
};

// A selection window that the test confirms or cancels.
class StandInScreenshots : public ScreenshotWindowFactory
{
public:
    bool grabsWork() const override { return works; }
    QWidget* makeWindow(const QSize& area, AreaSelected selected, Cancelled cancelled) override
    {
        askedArea = area;
        m_selected = std::move(selected);
        m_cancelled = std::move(cancelled);
        window = new QWidget();
        return window;
    }
    void select(const QPixmap& picture)
    {
        m_selected(picture);
        window->close();
    }
    void cancel()
    {
        m_cancelled();
        window->close();
    }

    bool works = true;
    QSize askedArea;
    QPointer<QWidget> window;

private:
    AreaSelected m_selected;
    Cancelled m_cancelled;
};

// Two device canvases and the panel on the first, as the home page makes them.
struct BackgroundRig
{
    explicit BackgroundRig(QSize panel = QSize(480, 480))
    {
        a.setSceneRect(0, 0, panel.width(), panel.height());
        b.setSceneRect(0, 0, 320, 240);
        box = std::make_unique<DispBackgroundBox>(&a, nullptr);
        page.reset(box->createEditWidget());
        box->setDialogs(&dialogs);
        auto factory = std::make_unique<StandInScreenshots>();
        screenshots = factory.get();
        box->setScreenshotWindowFactory(std::move(factory));
        box->setPanelSize(panel.width(), panel.height());
    }
    ~BackgroundRig()
    {
        box.reset();
        flushDeletes();
    }
    DispImageWidget* item(DispScene& canvas) const
    {
        return qobject_cast<DispImageWidget*>(canvas.findItem(QStringLiteral("image_background")));
    }
    // "Select" on the shown page, then the dialog closed at once: the source itself.
    void choose(const QString& file)
    {
        dialogs.openAnswer = file;
        box->selectFile();
        box->onBackgroundPathUpdated(0, file);
    }

    DispScene a{nullptr, false};
    DispScene b{nullptr, false};
    RecordingDialogs dialogs;
    StandInScreenshots* screenshots = nullptr;
    std::unique_ptr<DispBackgroundBox> box;
    std::unique_ptr<QWidget> page;
};

inline QColor pixelOf(DispScene& canvas, const QPoint& at)
{
    QImage frame(canvas.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    canvas.render(&painter);
    painter.end();
    return frame.pixelColor(at);
}

// A picture of the test's own is shown from the canvas's top-left at its own size.
inline const QPoint kInPicture(8, 8);

inline QColor centreOf(DispScene& canvas)
{
    const QSize size = canvas.sceneRect().size().toSize();
    return pixelOf(canvas, QPoint(size.width() / 2, size.height() / 2));
}

// A picture of one colour, of the test's own.
inline QString pictureFile(const QTemporaryDir& dir, const QString& name, const QColor& colour)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path);
    return path;
}

inline QByteArray backgroundSection(int type, const QString& fileName)
{
    StreamBytes s;
    s.i32(144).i32(type).rgb(0, 0, 255).i32(0).boolean(true).string(fileName);
    return s.section();
}
