#include "FramePane.h"

#include <QEvent>
#include <QPainter>

#include <utility>

FramePane::FramePane(QWidget* viewport, Painter paintContent)
    : QWidget(viewport)
    , m_paintContent(std::move(paintContent))
{
    keepOpaque();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

bool FramePane::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A style sheet above the pane that styles widgets transparent ("background-color:
    // transparent" on the preview's holder) reaches the pane too, and polishing it takes
    // the opaque paint off: every frame would then repaint all the widgets under it again.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        keepOpaque();
    return handled;
}

void FramePane::keepOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FramePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_paintContent(painter);
}
