// The canvas makes ring and number items through its factories and from drops, finds
// them by name and removes them with a theme.
#include "CanvasDrop.h"
#include "DispArcWidget.h"
#include "DispCircularProgressBar.h"
#include "DispNumberWidget.h"
#include "DispScene.h"
#include "SensorListFixture.h"

#include <QPointer>
#include <QtTest>

// Runs each case on its own canvas, without a view. The first fills the global lists, adds items
// through the factories and emits the manager's signal by hand, since no sensor thread runs; the
// items' texts then show which reading each one found. The second enters through drops, with no
// manager at all, and follows the items to their deletion.
class SensorItemsOnCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void factoriesBindToTheCanvasSensors()
    {
        auto sensors = idleSensorManager();
        // Kinds 0 and 2 both point at reading 0, so the ring, which gets no kind here, and the
        // number, set to kind 2 below, must both turn 40.2 into 40%.
        setSensorLists({fixtureReading(40.2, QStringLiteral("%"))}, {fixtureBinding(0, 0), fixtureBinding(2, 0)});
        DispScene canvas(sensors.get(), false);
        canvas.setSceneRect(0, 0, 480, 320);

        DispArcWidget* arc = canvas.addArcWidget(QPointF(0, 0));
        QVERIFY(arc->isSelected());
        DispNumberWidget* number = canvas.addNumberWidget(QStringLiteral("_5"), QPointF(30, 40));
        QCOMPARE(number->objectName(), QStringLiteral("data_5"));
        QCOMPARE(number->pos(), QPointF(30, 40));
        QVERIFY(number->isSelected());
        // Adding an item has to move the selection to it, not extend the selection.
        QVERIFY(!arc->isSelected());
        QCOMPARE(number->sensorItem(), int(DispNumberWidget::kUnbound));

        number->setSensorItem(2);
        emit sensors->updateDisplayData();
        QCOMPARE(arc->progressBar()->displayText(), QStringLiteral("40%"));
        QCOMPARE(number->text(), QStringLiteral("40%"));

        QCOMPARE(canvas.arcItems(), QList<DispWidget*>{arc});
        QCOMPARE(canvas.dataItems(), QList<DispWidget*>{number});
        canvas.clearThread();
    }

    void dropsMakeRingsAndNumbers()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        dropEntry(canvas, QStringLiteral("Arc"), QPointF(10, 20));
        dropEntry(canvas, QStringLiteral("Number"), QPointF(50, 60));
        QCOMPARE(canvas.arcItems().size(), 1);
        QCOMPARE(canvas.dataItems().size(), 1);
        auto* arc = qobject_cast<DispArcWidget*>(canvas.arcItems().first());
        auto* number = qobject_cast<DispNumberWidget*>(canvas.dataItems().first());
        QVERIFY(arc && number);
        QCOMPARE(arc->pos(), QPointF(10, 20));
        QCOMPARE(number->pos(), QPointF(50, 60));
        QVERIFY(number->objectName().startsWith(QStringLiteral("data_")));

        // The guards are taken before the removal because the plain pointers dangle once the items
        // are deleted.
        QPointer<DispArcWidget> arcGuard(arc);
        QPointer<DispNumberWidget> numberGuard(number);
        canvas.removeAllItems();
        // No event loop runs in this case, so deletes posted with deleteLater() have to be
        // delivered by hand before the guards are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(arcGuard.isNull());
        QVERIFY(numberGuard.isNull());
        canvas.clearThread();
    }
};

QTEST_MAIN(SensorItemsOnCanvasTest)
#include "SensorItemsOnCanvasTest.moc"
