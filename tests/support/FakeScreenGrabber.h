#pragma once

// Stands in for the desktop while it lives: grabs cut their region out of a picture the
// test sets (the whole screen), are counted, and can run a probe of the test's own at
// each grab (to record what else was on screen then). A desktop without grabs hands out
// null pictures, as the real one does there. The screen may sit anywhere on the desktop
// (setScreenOrigin), as the primary one of several monitors does; grabs stay relative to
// its top-left and, like the real ones, take only the part of a region on the screen.
#include "ScreenGrabber.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <functional>

class FakeScreenGrabber : public ScreenGrabber
{
public:
    explicit FakeScreenGrabber(const QSize& screen = QSize(1920, 1080), const QColor& fill = Qt::blue)
        : m_screen(screen, QImage::Format_RGB32)
        , m_available(QRect(QPoint(0, 0), screen).adjusted(0, 0, 0, -40))
    {
        m_screen.fill(fill);
        setCurrent(this);
    }
    ~FakeScreenGrabber() override { setCurrent(nullptr); }

    FakeScreenGrabber(const FakeScreenGrabber&) = delete;
    FakeScreenGrabber& operator=(const FakeScreenGrabber&) = delete;

    bool available() override { return works; }
    QPixmap grab(const QRect& region) override
    {
        ++m_grabs;
        regions.append(region);
        if (onGrab)
            onGrab();
        const QRect visible = onScreen(region, m_screen.size());
        if (!works || visible.isEmpty())
            return QPixmap();
        return QPixmap::fromImage(m_screen.copy(visible));
    }
    QRect screenGeometry() const override { return m_screen.rect().translated(m_origin); }
    QRect availableGeometry() const override { return m_available.translated(m_origin); }

    // The whole screen's picture, e.g. with a rectangle painted on it.
    QImage& screen() { return m_screen; }
    // Relative to the screen's top-left.
    void setAvailableGeometry(const QRect& area) { m_available = area; }
    // Where the screen's top-left lies on the desktop.
    void setScreenOrigin(const QPoint& origin) { m_origin = origin; }
    int grabCount() const { return m_grabs; }

    bool works = true;
    QList<QRect> regions;
    std::function<void()> onGrab;

private:
    QImage m_screen;
    QRect m_available;
    QPoint m_origin;
    int m_grabs = 0;
};
