#include "FramePane.h"

#include <QPainter>

#include <utility>

FramePane::FramePane(QWidget* viewport, Painter paintContent)
    : QWidget(viewport)
    , m_paintContent(std::move(paintContent))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FramePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_paintContent(painter);
}
