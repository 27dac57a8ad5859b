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
    void setText(const QString& text, bool repaint = true);
    QString text() const;
    float angle() const;
    QColor color() const;

private:
    float m_angle = 270.0f;
    QString m_text = QStringLiteral("%");
    QColor m_color = Qt::white;
};
