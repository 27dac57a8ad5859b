// The shared sensor lookup and the number item that shows its text.
#include "DispNumberWidget.h"
#include "SensorListFixture.h"
#include "SensorValueLookup.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Checks how an item kind becomes a text: the kind picks a binding, the binding picks a reading or
// a special case, and the result is formatted with its unit. Some cases ask the lookup directly,
// others go through a number item and the manager's signal, and the last two cover the item's
// naming and its saved record. The reading and binding lists are global, so they are filled again
// before each case.
class SensorLookupTest : public QObject
{
    Q_OBJECT

private:
    // Held for the length of one case. The items that use it are locals of the case, so they are
    // gone before cleanup() releases it.
    std::unique_ptr<DispSensorManager> m_sensors;

    // Readings 0..3 and the binding list of the machine the cases below describe.
    void useMachine()
    {
        // Order matters in the bindings: the sum entry works on the entries before it, and kind 9
        // appears twice so that a case can tell which one wins. Index 99 has no reading behind it.
        setSensorLists(
            {
                fixtureReading(1.234, QStringLiteral("V")),   // 0
                fixtureReading(45.9, QStringLiteral("°C")),   // 1
                fixtureReading(-0.5, QStringLiteral("%")),    // 2
                fixtureReading(6000.7, QStringLiteral("MB")), // 3
                fixtureReading(9800.6, QStringLiteral("MB")), // 4
            },
            {
                fixtureBinding(0, 1),                                            // CPU Temperature
                fixtureBinding(5, 0),                                            // CPU Voltage
                fixtureBinding(6, SensorBinding::BindingTextOnly, QStringLiteral("Ryzen 7")),
                fixtureBinding(7, SensorBinding::BindingNotFound),
                fixtureBinding(9, 2),                                            // GPU Usage
                fixtureBinding(19, 3),                                           // Used memory
                fixtureBinding(20, 4),                                           // Unused memory
                fixtureBinding(21, SensorBinding::BindingSumOfPrevious),         // Total memory
                fixtureBinding(9, 1),                                            // a second GPU Usage
                fixtureBinding(30, 99),                                          // past the readings
            });
    }

private slots:
    // Cases below replace the global lists with their own, so without this refill the result of a
    // case would depend on which one ran before it.
    void init()
    {
        m_sensors = idleSensorManager();
        useMachine();
    }

    void cleanup()
    {
        m_sensors.reset();
    }

    void numberTextPerBinding_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("volts keep two decimals") << 5 << QStringLiteral("1.23V");
        QTest::newRow("other units are truncated") << 0 << QStringLiteral("45°C");
        // -0.5 becomes 0, neither -1 as rounding down would give nor a text with a minus sign.
        QTest::newRow("negative fraction truncates toward zero") << 9 << QStringLiteral("0%");
        QTest::newRow("names show their text") << 6 << QStringLiteral("Ryzen 7");
        QTest::newRow("no reading shows 0") << 7 << QStringLiteral("0");
        // 6000.7 + 9800.6 = 15801.3, cut to 15801. Truncating each part first would give 15800, so
        // this row also fixes that the cut comes after the addition.
        QTest::newRow("sum of the two kinds before, unit of the nearer") << 21 << QStringLiteral("15801MB");
        // Kinds without binding, and a binding past the list: the item keeps its text.
        QTest::newRow("unbound") << int(DispNumberWidget::kUnbound) << QStringLiteral("Name: ");
        QTest::newRow("kind without binding") << 12 << QStringLiteral("Name: ");
        QTest::newRow("reading past the list") << 30 << QStringLiteral("Name: ");
    }

    void numberTextPerBinding()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        DispNumberWidget item(nullptr, m_sensors.get(), QString());
        item.setText(QStringLiteral("Name: "));
        // The item is still unbound at this point, so its text is a caption and not an old value.
        // Giving it kind 12, which has no binding, must leave "Name: " standing, whereas an item
        // that leaves kind 0 for 12 goes blank, as the next cases show.
        item.setSensorItem(kind);
        emit m_sensors->updateDisplayData();
        QCOMPARE(item.text(), text);
        // Every pass gives the same text.
        emit m_sensors->updateDisplayData();
        QCOMPARE(item.text(), text);
    }

    // A value item switched to another kind shows that kind's value from its first paint,
    // not the old kind's value until the next pass.
    void aNewKindShowsAtOnce_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("unused to total memory") << 20 << 21 << QStringLiteral("15801MB");
        QTest::newRow("used to unused memory") << 19 << 20 << QStringLiteral("9800MB");
        QTest::newRow("temperature to name") << 0 << 6 << QStringLiteral("Ryzen 7");
        QTest::newRow("voltage to no reading") << 5 << 7 << QStringLiteral("0");
        // Nothing for the new kind: rather nothing than the old kind's value.
        QTest::newRow("temperature to a kind without binding") << 0 << 12 << QString();
        QTest::newRow("temperature to a reading past the list") << 0 << 30 << QString();
        QTest::newRow("temperature to no kind") << 0 << int(DispNumberWidget::kUnbound) << QString();
    }

    void aNewKindShowsAtOnce()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        DispNumberWidget item(nullptr, m_sensors.get(), QString());
        item.setSensorItem(from);
        emit m_sensors->updateDisplayData();
        // Makes sure an old value is really on show; otherwise the rows that expect an empty text
        // could pass without anything having been cleared.
        QVERIFY(!item.text().isEmpty());
        item.setSensorItem(to);
        // Read before the next signal: the change of kind alone has to refresh the text. The pass
        // after it must then neither alter it nor bring the old value back.
        QCOMPARE(item.text(), text);
        emit m_sensors->updateDisplayData();
        QCOMPARE(item.text(), text);
    }

    void onlyTheFirstBindingOfAKindCounts()
    {
        // Kind 9 is bound to reading 2 (-0.5) and, further down the list, to reading 1 (45.9). The
        // search has to stop at the first.
        const SensorValueLookup::Result result = SensorValueLookup::lookup(9);
        QCOMPARE(result.outcome, SensorValueLookup::Outcome::Reading);
        QCOMPARE(result.value, -0.5);
    }

    void sumsWithoutPartnersChangeNothing()
    {
        // At the head of the list, and with a partner past the readings.
        setSensorLists({fixtureReading(1.0, QStringLiteral("MB"))},
                       {fixtureBinding(21, SensorBinding::BindingSumOfPrevious)});
        // The sum is entry 0, so there are no two entries before it to add.
        QCOMPARE(SensorValueLookup::lookup(21).outcome, SensorValueLookup::Outcome::Unchanged);
        setSensorLists({fixtureReading(1.0, QStringLiteral("MB"))},
                       {fixtureBinding(19, 0), fixtureBinding(20, 7),
                        fixtureBinding(21, SensorBinding::BindingSumOfPrevious)});
        // Here both partners exist, but kind 20 points at reading 7 of a list that holds one. A
        // single usable partner must not pass for a total.
        QCOMPARE(SensorValueLookup::lookup(21).outcome, SensorValueLookup::Outcome::Unchanged);
    }

    void readingsBeyondEveryIntegerStayDefined()
    {
        // Converting NaN, or a double outside the target's range, to an integer is undefined in
        // C++, so truncated() has to catch these first. The range of qint64 ends near 9.2e18, far
        // below 1e300; for such values the test fixes the sign and leaves the exact result open.
        QCOMPARE(SensorValueLookup::truncated(std::numeric_limits<double>::quiet_NaN()), qint64(0));
        QVERIFY(SensorValueLookup::truncated(1e300) > 0);
        QVERIFY(SensorValueLookup::truncated(-std::numeric_limits<double>::infinity()) < 0);
        setSensorLists({fixtureReading(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("V"))},
                       {fixtureBinding(5, 0)});
        DispNumberWidget item(nullptr, m_sensors.get(), QString());
        item.setSensorItem(5);
        item.updateDisplay();
        // Volts otherwise keep two decimals, but a NaN must come out as a plain 0 with the unit,
        // not as "0.00V" or "nanV".
        QCOMPARE(item.text(), QStringLiteral("0V"));
    }

    void namingUsesTheCounterOnlyForUnnamedItems()
    {
        DispNumberWidget first(nullptr, nullptr, QString());
        DispNumberWidget named(nullptr, nullptr, QStringLiteral("_3"));
        DispNumberWidget second(nullptr, nullptr, QString());
        QCOMPARE(named.objectName(), QStringLiteral("data_3"));
        // The counter's start is read from the first item, not assumed, as items made earlier in
        // the process may have advanced it. The prefix "data_" is five characters long. With n
        // from the first item, the second unnamed one must get n + 1 although a named item was
        // made between them.
        const int n = first.objectName().mid(5).toInt();
        QCOMPARE(first.objectName(), QStringLiteral("data_%1").arg(n));
        QCOMPARE(second.objectName(), QStringLiteral("data_%1").arg(n + 1));
        QCOMPARE(first.text(), QString());
        QCOMPARE(first.sensorItem(), int(DispNumberWidget::kUnbound));
    }

    void recordCarriesNamePositionColourAndFont()
    {
        DispNumberWidget item(nullptr, nullptr, QStringLiteral("_7"));
        item.setItemPos(QPointF(12, 34));
        item.setColor(QColor(10, 20, 30));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        item.setFont(font);
        item.setText(QStringLiteral("CPU"));
        const QByteArray record = item.saveData(QString());
        // Length little-endian, then type 6 big-endian.
        QCOMPARE(quint8(record[0]) | quint8(record[1]) << 8, record.size());
        QCOMPARE(record.mid(4, 4), QByteArray::fromHex("00000006"));

        DispNumberWidget copy(nullptr, nullptr, QString());
        // loadData() expects the record from its type field on, so the four bytes before that are
        // dropped.
        copy.loadData(record.mid(4), QString());
        QCOMPARE(copy.objectName(), QStringLiteral("data_7"));
        QCOMPARE(copy.pos(), QPointF(12, 34));
        QCOMPARE(copy.color(), QColor(10, 20, 30));
        QCOMPARE(copy.font().pixelSize(), 18);
        // The text is the sensor pass's to set.
        QCOMPARE(copy.text(), QString());

        // Cut short, or named as another kind: nothing is applied.
        DispNumberWidget untouched(nullptr, nullptr, QString());
        const QString name = untouched.objectName();
        // After the first four bytes, size - 4 remain; asking for size - 10 leaves the record six
        // bytes short at its end. The unchanged name shows that a cut record is refused before its
        // name is taken over.
        untouched.loadData(record.mid(4, record.size() - 10), QString());
        QCOMPARE(untouched.objectName(), name);
        DispNumberWidget arcNamed(nullptr, nullptr, QStringLiteral("_1"));
        // The record is saved by a number item, but under a ring's name. The copy, still called
        // data_7 from the load above, must refuse it on that name.
        arcNamed.setObjectName(QStringLiteral("arc_1"));
        copy.loadData(arcNamed.saveData(QString()).mid(4), QString());
        QCOMPARE(copy.objectName(), QStringLiteral("data_7"));
    }
};

QTEST_MAIN(SensorLookupTest)
#include "SensorLookupTest.moc"
