#pragma once

#include "QcItem.h"

#include <QColor>
#include <QString>

// One line of text centred on the point at the item's angle and position (by default
// straight below the centre).
// GUI thread only.
class QcLabelItem : public QcItem
{
    Q_OBJECT

public:
    explicit QcLabelItem(QObject* parent);

    void draw(QPainter* painter) override;
    // True while a needle writes its value here (QcNeedleItem::setLabel).
    bool followsValue() const override;
    void setFollowsValue(bool follows);
    // The same text again changes nothing, so a sensor repeating its unit at every
    // reading leaves the gauge's static picture alone.
    void setText(const QString& text, bool repaint = true);
    QString text() const;
    float angle() const;
    QColor color() const;

private:
    float m_angle = 270.0f;
    QString m_text = QStringLiteral("%");
    QColor m_color = Qt::white;
    bool m_followsValue = false;
};
