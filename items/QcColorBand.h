#pragma once

#include "QcScaleItem.h"

#include <QColor>
#include <QPair>
#include <QVector>

// A segmented band along the scale: each band a colour up to an upper value, every band
// edged in white. By default a blue segment from 1 to 10, four black ones up to 50 and
// five red ones up to 99, one-unit white gaps between them.
// GUI thread only.
class QcColorBand : public QcScaleItem
{
    Q_OBJECT

public:
    using Band = QPair<QColor, float>;

    explicit QcColorBand(QObject* parent);

    void draw(QPainter* painter) override;
    QVector<Band> bands() const;

private:
    QVector<Band> m_bands;
};
