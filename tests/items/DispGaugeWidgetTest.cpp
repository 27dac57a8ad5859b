// The gauge item: its dial, the sensor type it follows, its grid and its record.
#include "DispGaugeWidget.h"
#include "QcGaugeWidget.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "SensorListFixture.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QSpinBox>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Walks the grid in item order and returns the first widget that is a T and passes fits, or null
// when there is none. The default predicate accepts everything, so then the first T wins; a spin
// box can be picked out by its maximum.
template <class T>
T* findInGrid(QGridLayout* grid, const std::function<bool(T*)>& fits = [](T*) { return true; })
{
    for (int i = 0; i < grid->count(); ++i) {
        // widget() is null for a spacer or a nested layout, and qobject_cast passes that null on,
        // so such entries are skipped and nested layouts are not searched.
        if (auto* widget = qobject_cast<T*>(grid->itemAt(i)->widget())) {
            if (fits(widget))
                return widget;
        }
    }
    return nullptr;
}

// A layout does not own the widgets it arranges, so deleting the grid alone would leak those
// without a parent. The grid must not be null.
void deleteGrid(QGridLayout* grid)
{
    // takeAt(0) hands the item over to the caller and moves the rest up, so index 0 is right on
    // each round; it gives null once the grid is empty.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete grid;
}

// saveData() puts a four-byte length before the record while loadData() expects the record without
// it; this bridges the two.
QByteArray withoutLength(const QByteArray& record)
{
    return record.mid(4);
}

// A type 10 record (without its length) from its fields, in the pinned encoding.
QByteArray gaugeRecord(const QString& name, const QRectF& geometry, qint32 sensorType)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version fixes how the stream encodes its types. Left to the default it would follow the
    // Qt in use, and the comparison with saved records could break.
    out.setVersion(QDataStream::Qt_5_12);
    // The casts and field order are the format: type, name, geometry, sensor type. QDataStream
    // writes big-endian unless told otherwise.
    out << qint32(10) << name << geometry << sensorType;
    return bytes;
}

// Compares the three colour channels, each with a tolerance of 40, so smoothed edges still match:
// for the blue (0, 102, 255) a green between 62 and 142 passes.
bool near(QRgb p, const QColor& c)
{
    return std::abs(qRed(p) - c.red()) <= 40 && std::abs(qGreen(p) - c.green()) <= 40
        && std::abs(qBlue(p) - c.blue()) <= 40;
}

} // namespace

class DispGaugeWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void newItemFollowsTheCpuClock()
    {
        // Declared before the item and so destroyed after it: the raw pointer handed to the item
        // stays valid for the item's whole life.
        auto sensors = idleSensorManager();
        DispGaugeWidget item(nullptr, sensors.get());
        QVERIFY(item.objectName().startsWith(QLatin1String("gauge_")));
        QCOMPARE(item.gauge()->size(), QSize(80, 80));
        QVERIFY(item.gauge()->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(item.gauge()->items().size(), 12);
        QCOMPARE(item.sensorType(), 1);
        QCOMPARE(item.needle()->minValue(), 0.0f);
        QCOMPARE(item.needle()->maxValue(), 10000.0f);
        QCOMPARE(item.needle()->currentValue(), 0.0f);
        QCOMPARE(item.valueLabel()->text(), QStringLiteral("0"));
        QCOMPARE(item.unitLabel()->text(), QStringLiteral("MHz"));
        QCOMPARE(sensors->refCount(1), 1);

        DispGaugeWidget next(nullptr, sensors.get());
        // mid(6) drops the six characters of "gauge_", which leaves the running number: an item
        // named gauge_4 is followed by gauge_5.
        QCOMPARE(next.objectName().mid(6).toInt(), item.objectName().mid(6).toInt() + 1);
    }

    void changingTheTypeMovesTheCountAndTheRange()
    {
        auto sensors = idleSensorManager();
        DispGaugeWidget item(nullptr, sensors.get());
        item.setSensorType(2);
        QCOMPARE(sensors->refCount(1), 0);
        QCOMPARE(sensors->refCount(2), 1);
        QCOMPARE(item.needle()->maxValue(), 120.0f);

        item.updateData(2, 65.5, QStringLiteral("u"));
        QCOMPARE(item.needle()->currentValue(), 65.5f);
        QCOMPARE(item.valueLabel()->text(), QStringLiteral("65.5"));
        QCOMPARE(item.unitLabel()->text(), QStringLiteral("u"));
        // The item follows type 2, so a reading of type 3 may change neither the needle nor the
        // unit.
        item.updateData(3, 10.0, QStringLiteral("x"));
        QCOMPARE(item.needle()->currentValue(), 65.5f);
        QCOMPARE(item.unitLabel()->text(), QStringLiteral("u"));
        // The reading is limited to the needle's range, and the label shows the limited value: 500
        // becomes 120.
        item.updateData(2, 500.0, QStringLiteral("u"));
        QCOMPARE(item.valueLabel()->text(), QStringLiteral("120"));
        // NaN compares false with every number, so it has no place in the range; the needle goes
        // to 0 instead of staying at 120.
        item.updateData(2, std::numeric_limits<double>::quiet_NaN(), QStringLiteral("u"));
        QCOMPARE(item.needle()->currentValue(), 0.0f);

        // The manager knows types 1 to 6: a seventh is refused and never released.
        item.setSensorType(7);
        // The old type is given up even though the new one is refused, so the count of type 2
        // drops from 1 to 0.
        QCOMPARE(sensors->refCount(2), 0);
        item.setSensorType(2);
        QCOMPARE(sensors->refCount(2), 1);

        // The signal reaches the item.
        emit sensors->dataChanged(2, 33.0, QStringLiteral("°C"));
        // No event loop runs between the emit and this check, so the reading has to arrive within
        // the emit itself.
        QCOMPARE(item.needle()->currentValue(), 33.0f);
    }

    void withoutSensorManagerOnlyTheTypeIsKept()
    {
        DispGaugeWidget item(nullptr, nullptr);
        QCOMPARE(item.sensorType(), 1);
        // With a manager type 1 reaches to 10000; without one the range is 100 whatever the type,
        // as the switch to type 4 shows again.
        QCOMPARE(item.needle()->maxValue(), 100.0f);
        item.setSensorType(4);
        QCOMPARE(item.sensorType(), 4);
        QCOMPARE(item.needle()->maxValue(), 100.0f);
        QGridLayout* grid = item.createAttributeLayout();
        auto* sensorList = findInGrid<QComboBox>(grid);
        QVERIFY(sensorList);
        QCOMPARE(sensorList->count(), 0);
        auto* valueBox = findInGrid<QSpinBox>(grid, [](QSpinBox* box) { return box->maximum() == 5000; });
        QVERIFY(valueBox);
        // A value set by hand detaches the item from its sensor, which is type 0, and moves the
        // needle at once.
        valueBox->setValue(30);
        QCOMPARE(item.sensorType(), 0);
        QCOMPARE(item.needle()->currentValue(), 30.0f);
        deleteGrid(grid);
    }

    void gridDetachesOrChoosesTheSensor()
    {
        auto sensors = idleSensorManager();
        DispGaugeWidget item(nullptr, sensors.get());
        QGridLayout* grid = item.createAttributeLayout();
        auto* sensorList = findInGrid<QComboBox>(grid);
        QVERIFY(sensorList);
        QCOMPARE(sensorList->count(), 6);
        // Filling a combo box can itself emit an index change. Building the grid must not be taken
        // for a choice, so type and count are still those from before.
        QCOMPARE(item.sensorType(), 1);
        QCOMPARE(sensors->refCount(1), 1);

        // The list follows the types from 1 upwards, so index 4 is type 5.
        sensorList->setCurrentIndex(4);
        QCOMPARE(item.sensorType(), 5);
        QCOMPARE(item.needle()->maxValue(), 120.0f);
        QCOMPARE(sensors->refCount(1), 0);
        QCOMPARE(sensors->refCount(5), 1);

        auto* valueBox = findInGrid<QSpinBox>(grid, [](QSpinBox* box) { return box->maximum() == 5000; });
        QVERIFY(valueBox);
        // The box allows 4000, but a detached item has the range 0 to 100, so the needle stops at
        // 100.
        valueBox->setValue(4000);
        QCOMPARE(item.sensorType(), 0);
        QCOMPARE(sensors->refCount(5), 0);
        QCOMPARE(item.needle()->maxValue(), 100.0f);
        QCOMPARE(item.needle()->currentValue(), 100.0f);
        // The type matches the item's own 0, yet a detached item takes no readings: the value set
        // by hand stays.
        item.updateData(0, 5.0, QString());
        QCOMPARE(item.needle()->currentValue(), 100.0f);
        deleteGrid(grid);
    }

    void recordGoldenBytes()
    {
        auto sensors = idleSensorManager();
        DispGaugeWidget item(nullptr, sensors.get());
        // The default name ends in a running number that depends on the items built before, so the
        // expected bytes need a fixed one.
        item.setObjectName(QStringLiteral("gauge_7"));
        item.setPos(12, 34);
        item.setSensorType(3);
        // The length counts itself: 4 + 4 for length and type, 4 + 14 for the name (seven UTF-16
        // characters), 32 for four doubles and 4 for the sensor type make 62, or 0x3e. Only the
        // length is little-endian.
        const QByteArray expected = QByteArray::fromHex(
            "3e000000"                                 // length, little-endian
            "0000000a"                                 // type 10
            "0000000e" "00670061007500670065005f0037" // "gauge_7"
            "4028000000000000" "4041000000000000"     // x 12, y 34
            "4054000000000000" "4054000000000000"     // 80 x 80
            "00000003");                               // sensor type 3
        QCOMPARE(item.saveData(QString()), expected);
    }

    void recordKeepsSizeTypeAndPlace()
    {
        auto sensors = idleSensorManager();
        QGraphicsScene canvas(0, 0, 480, 480);
        // The canvas owns the item from addItem() on. It is declared after the sensors, so it and
        // the item go first.
        auto* item = new DispGaugeWidget(nullptr, sensors.get());
        canvas.addItem(item);
        item->loadData(gaugeRecord(QStringLiteral("gauge_kept"), QRectF(20, 30, 150, 120), 5), QString());
        QCOMPARE(item->objectName(), QStringLiteral("gauge_kept"));
        QCOMPARE(item->sensorType(), 5);
        QCOMPARE(item->needle()->maxValue(), 120.0f);
        QCOMPARE(sensors->refCount(1), 0);
        QCOMPARE(sensors->refCount(5), 1);
        QCOMPARE(item->pos(), QPointF(20, 30));
        // A paint lets the item follow its dial: the size stays.
        QImage image(480, 480, QImage::Format_ARGB32);
        QPainter painter(&image);
        canvas.render(&painter);
        painter.end();
        QCOMPARE(item->size(), QSizeF(150, 120));
        QCOMPARE(withoutLength(item->saveData(QString())),
                 gaugeRecord(QStringLiteral("gauge_kept"), QRectF(20, 30, 150, 120), 5));
    }

    void badRecordsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("record");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QByteArray whole = gaugeRecord(QStringLiteral("gauge_x"), QRectF(5, 5, 100, 100), 2);
        QTest::newRow("empty") << QByteArray();
        // Two bytes less cut into the last field: type, name and geometry still read well, but
        // none of them may be applied on its own.
        QTest::newRow("cut before the type") << whole.left(whole.size() - 2);
        // The type number is right here; the record is refused for its name, which lacks the
        // "gauge_" prefix.
        QTest::newRow("another kind's name") << gaugeRecord(QStringLiteral("arc_1"), QRectF(5, 5, 100, 100), 2);
        QTest::newRow("NaN width") << gaugeRecord(QStringLiteral("gauge_x"), QRectF(5, 5, nan, 100), 2);
        QTest::newRow("infinite x") << gaugeRecord(QStringLiteral("gauge_x"), QRectF(inf, 5, 100, 100), 2);
    }
    void badRecordsChangeNothing()
    {
        QFETCH(QByteArray, record);
        auto sensors = idleSensorManager();
        DispGaugeWidget item(nullptr, sensors.get());
        const QString name = item.objectName();
        item.loadData(record, QString());
        QCOMPARE(item.objectName(), name);
        QCOMPARE(item.sensorType(), 1);
        QCOMPARE(item.gauge()->size(), QSize(80, 80));
        QCOMPARE(item.pos(), QPointF());
        QCOMPARE(sensors->refCount(1), 1);
    }

    void dialShowsTheBandsSegments_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("blue at 5") << 5.0f << QColor(0, 102, 255);
        QTest::newRow("black at 15") << 15.0f << QColor(Qt::black);
        QTest::newRow("red at 65") << 65.0f << QColor(Qt::red);
        QTest::newRow("white gap at 60.5") << 60.5f << QColor(Qt::white);
    }
    void dialShowsTheBandsSegments()
    {
        QFETCH(float, value);
        QFETCH(QColor, color);
        DispGaugeWidget item(nullptr, nullptr);
        item.resizeContent(480, 480);
        QImage image(480, 480, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the widget's window background, so the image stays
        // transparent where no item paints.
        item.gauge()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The band is found by its place among the dial's twelve items; changing their order means
        // changing this index.
        QcItem* band = item.gauge()->items().at(6);
        band->resetRect();
        // The needle's own angle for the value picks the point, so the test checks that the
        // colours lie where the needle points. Without a manager the scale runs from 0 to 100.
        const QPoint p = QcItem::getPoint(item.needle()->deg(value), band->adjustRect(85)).toPoint();
        QVERIFY2(near(image.pixel(p), color), qPrintable(QColor(image.pixel(p)).name()));
    }

    void readingsRepaintOnlyTheNeedleAndItsValue()
    {
        auto sensors = idleSensorManager();
        DispGaugeWidget item(nullptr, sensors.get());
        item.resizeContent(240, 240);
        // Each image starts out transparent, so two paints can be compared pixel for pixel.
        auto paint = [&item] {
            QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            item.gauge()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage first = paint();
        // Every reading repeats the unit: the static layers' picture stays.
        item.updateData(1, 2400.0, QStringLiteral("MHz"));
        const QImage moved = paint();
        QVERIFY(moved != first);
        item.updateData(1, 0.0, QStringLiteral("MHz"));
        // Back at 0 the dial must equal the first paint exactly; a needle caught in the static
        // picture would show here.
        QCOMPARE(paint(), first);
        // Three paints so far, one build: readings with an unchanged unit reuse the picture.
        QCOMPARE(item.gauge()->staticPictureBuilds(), 1);
        // A new unit is a change of a static layer.
        item.updateData(1, 0.0, QStringLiteral("GHz"));
        QVERIFY(paint() != first);
        QCOMPARE(item.gauge()->staticPictureBuilds(), 2);
    }
};

// The macro makes the application object that widgets need and runs the slots. The class with
// Q_OBJECT sits in a .cpp, so its .moc is included below.
QTEST_MAIN(DispGaugeWidgetTest)
#include "DispGaugeWidgetTest.moc"
