#pragma once

#include <QGraphicsProxyWidget>
#include <QPixmap>
#include <QPoint>

// The proxy of the picture item's label. The canvas is drawn 30 times a second and a
// background picture is the largest thing in it: where the label would only copy its
// picture's pixels (the picture fills the label's contents pixel for pixel and nothing
// styles, disables or scales it), the proxy copies them itself, without the widget
// rendering round (painter redirection, paint event, style calls) around that copy.
// Everything else is drawn by the label, as any proxied widget is.
// GUI thread only.
class PictureProxy : public QGraphicsProxyWidget
{
public:
    explicit PictureProxy(QGraphicsItem* parent = nullptr);

    // The label's picture when the label would paint it as a plain copy of its pixels,
    // with *at set to where its top-left pixel lands in the proxy; else a null pixmap.
    QPixmap plainPicture(QPoint* at) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
