#pragma once

#include <QWidget>

#include <functional>

// An opaque widget over the part of the preview's viewport where the canvas shows. Qt
// paints nothing under an opaque widget: a new frame repaints this pane alone, not the
// viewport and every styled widget the transparent viewport lets through. The view places
// it and paints into it; the mouse passes through it to the viewport. GUI thread only.
class FramePane : public QWidget
{
public:
    using Painter = std::function<void(QPainter& painter)>;

    FramePane(QWidget* viewport, Painter paintContent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepOpaque();

    Painter m_paintContent;
};
