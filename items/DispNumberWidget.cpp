#include "DispNumberWidget.h"

#include "DispSensorManager.h"
#include "ItemNaming.h"
#include "RecordStream.h"
#include "SensorValueLookup.h"
#include "StoredColor.h"
#include "StoredFont.h"

#include <QDataStream>
#include <QGridLayout>

#include <cmath>

namespace {

int s_nameCounter = 0;

const QString& namePrefix()
{
    static const QString prefix = QStringLiteral("data");
    return prefix;
}

} // namespace

DispNumberWidget::DispNumberWidget(QGraphicsItem* parent, DispSensorManager* sensors, const QString& name)
    : DispLabelWidget(parent)
{
    setObjectName(ItemNaming::compose(namePrefix(), name, s_nameCounter));
    setText(QString());
    if (sensors)
        connect(sensors, &DispSensorManager::updateDisplayData, this, &DispNumberWidget::updateDisplay);
}

void DispNumberWidget::setSensorItem(int kind)
{
    if (kind == m_sensorItem)
        return;
    const bool wasBound = m_sensorItem != kUnbound;
    m_sensorItem = kind;
    // Waiting for the next pass would show the old kind's value under the new kind's name
    // for a second or more; with no value for the new kind, rather none at all. A text
    // given before the first binding (a caption) is the item's own and stays.
    if (!showLookup() && wasBound)
        setText(QString());
}

int DispNumberWidget::sensorItem() const
{
    return m_sensorItem;
}

void DispNumberWidget::setItemPos(const QPointF& pos)
{
    setPos(pos);
}

void DispNumberWidget::updateDisplay()
{
    showLookup();
}

bool DispNumberWidget::showLookup()
{
    // A name item is bound to nothing: no binding to look for, once a second.
    if (m_sensorItem == kUnbound)
        return false;
    const SensorValueLookup::Result result = SensorValueLookup::lookup(m_sensorItem);
    if (result.outcome == SensorValueLookup::Outcome::Unchanged)
        return false;
    // The same text again would only lay the label out again.
    const QString shown = SensorValueLookup::numberText(result);
    if (shown != text())
        setText(shown);
    return true;
}

QGridLayout* DispNumberWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);
    return grid;
}

QByteArray DispNumberWidget::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << pos() << qint32(1) << color() << font() << text();
    RecordStream::patchLength(record);
    return record;
}

void DispNumberWidget::loadData(const QByteArray& record, const QString&)
{
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QPointF position;
    qint32 unused = 0;
    QColor textColor;
    QFont textFont;
    QString storedText;
    in >> type >> name >> position >> unused;
    StoredColor::read(in, &textColor);
    in >> textFont >> storedText;
    if (in.status() != QDataStream::Ok || !name.startsWith(namePrefix()) || !StoredFont::isUsable(textFont))
        return;
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return;
    setObjectName(name);
    setPos(position);
    setColor(textColor);
    setFont(textFont);
}
