// Items made only by a drop on the canvas (the dial items): one selected item at the drop
// point, the canvas's sensor manager handed over, and left in place when a theme's items
// are removed.
#include "CanvasDrop.h"
#include "DispGaugeWidget.h"
#include "DispScene.h"
#include "DispSensorManager.h"
#include "QcNeedleItem.h"
#include "SensorPlatform.h"

#include <QGraphicsItem>
#include <QtTest>

#include <memory>

namespace {

QList<QGraphicsObject*> topLevelObjects(const DispScene& canvas)
{
    QList<QGraphicsObject*> objects;
    for (QGraphicsItem* item : canvas.items()) {
        if (!item->parentItem() && item->toGraphicsObject())
            objects.append(item->toGraphicsObject());
    }
    return objects;
}

} // namespace

class DroppedItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachKindMakesOneSelectedItemAtTheDrop_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("gauge") << QStringLiteral("Gauge") << QStringLiteral("gauge_");
        QTest::newRow("chart") << QStringLiteral("Chart") << QStringLiteral("chart_");
        QTest::newRow("clock") << QStringLiteral("Clock") << QStringLiteral("clock_");
    }
    void eachKindMakesOneSelectedItemAtTheDrop()
    {
        QFETCH(QString, kind);
        QFETCH(QString, prefix);
        for (const bool withSensors : {true, false}) {
            std::unique_ptr<DispSensorManager> sensors;
            if (withSensors)
                sensors = std::make_unique<DispSensorManager>(SensorPlatform{});
            DispScene canvas(sensors.get(), false);
            // Room for the clock's 471 x 471 dial at the drop point: items stay on the canvas.
            canvas.setSceneRect(0, 0, 800, 800);
            dropEntry(canvas, kind, QPointF(40, 60));
            const QList<QGraphicsObject*> made = topLevelObjects(canvas);
            QCOMPARE(made.size(), 1);
            QVERIFY2(made.first()->objectName().startsWith(prefix), qPrintable(made.first()->objectName()));
            QCOMPARE(made.first()->pos(), QPointF(40, 60));
            QVERIFY(made.first()->isSelected());
            QCOMPARE(canvas.selectedItems().size(), 1);
            if (sensors) // gauge and chart follow type 1 through the canvas's manager
                QCOMPARE(sensors->refCount(1), kind == QLatin1String("Clock") ? 0 : 1);

            // A second drop replaces the selection.
            dropEntry(canvas, kind, QPointF(100, 100));
            QCOMPARE(topLevelObjects(canvas).size(), 2);
            QCOMPARE(canvas.selectedItems().size(), 1);

            canvas.removeAllItems();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(topLevelObjects(canvas).size(), 2);
        }
    }

    void gaugeTakesTheCanvasManagerLateToo()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        DispSensorManager sensors{SensorPlatform{}};
        canvas.setSensorManager(&sensors);
        dropEntry(canvas, QStringLiteral("Gauge"), QPointF(0, 0));
        auto* gauge = qobject_cast<DispGaugeWidget*>(topLevelObjects(canvas).first());
        QVERIFY(gauge);
        QCOMPARE(sensors.refCount(1), 1);
        emit sensors.dataChanged(1, 2400.0, QStringLiteral("MHz"));
        QCOMPARE(gauge->needle()->currentValue(), 2400.0f);
        canvas.clear();
    }
};

QTEST_MAIN(DroppedItemsTest)
#include "DroppedItemsTest.moc"
