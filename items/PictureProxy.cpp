#include "PictureProxy.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

PictureProxy::PictureProxy(QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
{
}

QPixmap PictureProxy::plainPicture(QPoint* at) const
{
    const auto* label = qobject_cast<const QLabel*>(widget());
    // A style sheet may give the label a frame, a background or margins, a disabled label
    // greys its picture, and a label drawn on its own paints its window background first
    // unless told it has none: those are the label's to draw.
    if (!label || !label->isVisible() || !label->isEnabled() || !label->hasScaledContents()
        || label->frameShape() != QFrame::NoFrame || label->testAttribute(Qt::WA_StyleSheet)
        || label->style()->inherits("QStyleSheetStyle") || !label->testAttribute(Qt::WA_NoSystemBackground))
        return QPixmap();
    QPixmap picture = label->pixmap(Qt::ReturnByValue);
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // The label scales its picture to its contents: at the same size that is a copy.
    if (picture.isNull() || picture.devicePixelRatio() != 1.0 || label->devicePixelRatioF() != 1.0
        || picture.size() != area.size())
        return QPixmap();
    *at = area.topLeft();
    return picture;
}

void PictureProxy::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QPoint at;
    const QPixmap picture = plainPicture(&at);
    // The label would paint through this same painter, its transform, hints and opacity
    // included: moved or scaled, the copy is filtered as the label's would be. Turned, the
    // widget's paint clips the picture's edges its own way.
    if (picture.isNull() || painter->worldTransform().type() > QTransform::TxScale) {
        QGraphicsProxyWidget::paint(painter, option, widget);
        return;
    }
    // Clipped to the part asked for, as the label is: a scaled picture cut at the source
    // would be filtered differently at the cut.
    const QRect exposed = (option->exposedRect & rect()).toAlignedRect();
    if (exposed.isEmpty())
        return;
    if (!exposed.contains(QRect(at, picture.size())))
        painter->setClipRect(exposed, Qt::IntersectClip);
    painter->drawPixmap(at, picture);
}
