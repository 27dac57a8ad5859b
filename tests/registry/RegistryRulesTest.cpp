// What the device registry decides without devices: the accepted device table, the port
// watch between two polls and the orientation choice for a device with a last theme.
#include "AcceptedDeviceTable.h"
#include "OrientationChoice.h"
#include "PanelProducts.h"
#include "SerialPortWatch.h"

#include <QSet>
#include <QtTest>

namespace {

SerialPortEntry port(const char* name, int vid, int pid, bool hasIds = true)
{
    SerialPortEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.systemLocation = QStringLiteral("/dev/") + entry.name;
    entry.hasIds = hasIds;
    entry.vendorId = quint16(vid);
    entry.productId = quint16(pid);
    return entry;
}

QStringList names(const QList<PortEntry>& ports)
{
    QStringList list;
    for (const PortEntry& entry : ports)
        list << entry.portName;
    return list;
}

const PanelProduct& product(int number)
{
    return PanelProducts::all()[size_t(number - 1)];
}

} // namespace

class RegistryRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void acceptedTableHasEightRowsInTestOrder()
    {
        const auto& rows = AcceptedDeviceTable::rows();
        QCOMPARE(int(rows.size()), 8);
        // Panel product 1, the segment-LED device, then panel products 2 to 7.
        const int expectedProducts[] = {1, 0, 2, 3, 4, 5, 6, 7};
        QSet<quint32> pairs;
        for (size_t i = 0; i < rows.size(); ++i) {
            const AcceptedDevice& row = rows[i];
            QCOMPARE(row.productNumber, expectedProducts[i]);
            if (row.productNumber == 0) {
                QCOMPARE(row.kind, AcceptedDeviceKind::SegmentLed);
                QCOMPARE(int(row.vendorId), 0x7a10);
                QCOMPARE(int(row.productId), 0x0010);
            } else {
                // The panel rows are the products' own ids: one table for both.
                QCOMPARE(row.kind, AcceptedDeviceKind::Panel);
                QCOMPARE(row.vendorId, product(row.productNumber).vendorId);
                QCOMPARE(row.productId, product(row.productNumber).productId);
            }
            pairs.insert(quint32(row.vendorId) << 16 | row.productId);
        }
        QCOMPARE(pairs.size(), 8);

        QVERIFY(AcceptedDeviceTable::isSegmentLed(0x7a10, 0x0010));
        QVERIFY(!AcceptedDeviceTable::isPanel(0x7a10, 0x0010));
        QVERIFY(AcceptedDeviceTable::isPanel(product(4).vendorId, product(4).productId));
        // Both ids must match one row: a known vendor with another product is refused.
        QVERIFY(!AcceptedDeviceTable::find(0x7a10, 0x0011));
        QVERIFY(!AcceptedDeviceTable::find(0, 0));
    }

    void portWatchInsertsAndRemovesByName()
    {
        const PanelProduct& p1 = product(1);
        const PanelProduct& p5 = product(5);
        SerialPortWatch watch;

        // Two accepted ports in one poll: inserted in listing order; the others ignored.
        PortChanges changes = watch.poll({port("ttyS0", 0, 0, false), port("b", p5.vendorId, p5.productId),
                                          port("mouse", 0x046d, 0xc077), port("a", p1.vendorId, p1.productId),
                                          port("noids", p1.vendorId, p1.productId, false)});
        QCOMPARE(names(changes.inserted), (QStringList{"b", "a"}));
        QCOMPARE(changes.inserted[0].vendorId, int(p5.vendorId));
        QCOMPARE(changes.inserted[0].productId, int(p5.productId));
        QVERIFY(changes.removed.isEmpty());

        // Nothing changed: nothing to do.
        changes = watch.poll({port("a", p1.vendorId, p1.productId), port("b", p5.vendorId, p5.productId)});
        QVERIFY(changes.inserted.isEmpty());
        QVERIFY(changes.removed.isEmpty());

        // One goes, one comes; the removed entry keeps the ids it was seen with.
        changes = watch.poll({port("c", 0x7a10, 0x0010), port("a", p1.vendorId, p1.productId)});
        QCOMPARE(names(changes.inserted), QStringList{"c"});
        QCOMPARE(names(changes.removed), QStringList{"b"});
        QCOMPARE(changes.removed[0].vendorId, int(p5.vendorId));
        QCOMPARE(names(watch.knownPorts()), (QStringList{"c", "a"}));

        // Matched by name only: the same name with other accepted ids is neither
        // removed nor inserted.
        changes = watch.poll({port("c", 0x7a10, 0x0010), port("a", p5.vendorId, p5.productId)});
        QVERIFY(changes.inserted.isEmpty());
        QVERIFY(changes.removed.isEmpty());

        changes = watch.poll({});
        QCOMPARE(names(changes.removed), (QStringList{"c", "a"}));
    }

    // A port that failed to open stays known and is offered again after 1, 2, 4, 8 and
    // then every 16 polls; only a new reason counts as news; it is forgotten once it
    // opens or leaves the listing.
    void portWatchRetriesFailedPortsWithBackOff()
    {
        const PanelProduct& p1 = product(1);
        const QList<SerialPortEntry> listed = {port("a", p1.vendorId, p1.productId),
                                               port("b", p1.vendorId, p1.productId)};
        SerialPortWatch watch;
        QCOMPARE(names(watch.poll(listed).inserted), (QStringList{"a", "b"}));
        QVERIFY(watch.openFailed("a", "No such file or directory"));

        // The polls at which "a" comes back, while it keeps failing the same way.
        QList<int> retriedAt;
        for (int poll = 1; poll <= 62; ++poll) {
            const PortChanges changes = watch.poll(listed);
            QVERIFY(changes.inserted.isEmpty() && changes.removed.isEmpty());
            if (!changes.retried.isEmpty()) {
                QCOMPARE(names(changes.retried), QStringList{"a"});
                retriedAt << poll;
                QVERIFY(!watch.openFailed("a", "No such file or directory"));
            }
        }
        QCOMPARE(retriedAt, (QList<int>{1, 3, 7, 15, 31, 47}));
        QCOMPARE(watch.pollsUntilRetry("a"), 1);
        QCOMPARE(watch.pollsUntilRetry("b"), 0);

        // Another reason is news; an open ends the retries.
        QCOMPARE(names(watch.poll(listed).retried), QStringList{"a"});
        QVERIFY(watch.openFailed("a", "Permission denied"));
        watch.opened("a");
        for (int poll = 0; poll < 20; ++poll)
            QVERIFY(watch.poll(listed).retried.isEmpty());

        // A port that goes while waiting is forgotten: back, it is inserted afresh and
        // its first failure is news again.
        QVERIFY(watch.openFailed("b", "Device busy"));
        QCOMPARE(names(watch.poll({listed[0]}).removed), QStringList{"b"});
        QCOMPARE(watch.pollsUntilRetry("b"), 0);
        QCOMPARE(names(watch.poll(listed).inserted), QStringList{"b"});
        QVERIFY(watch.openFailed("b", "Device busy"));
    }

    void orientationChoice_data()
    {
        QTest::addColumn<bool>("landscapePanel");
        QTest::addColumn<bool>("official");
        QTest::addColumn<QVector<int>>("anglesFor0To3");
        QTest::addColumn<int>("themeTab");
        // Official theme on a landscape panel: turned angles become 0.
        QTest::newRow("landscape, official") << true << true << QVector<int>{0, 0, 2, 0} << 0;
        // Official theme on a portrait panel: upright angles become 1.
        QTest::newRow("portrait, official") << false << true << QVector<int>{1, 1, 1, 3} << 0;
        QTest::newRow("landscape, personal") << true << false << QVector<int>{1, 1, 1, 3} << 1;
        QTest::newRow("portrait, personal") << false << false << QVector<int>{0, 0, 2, 0} << 1;
    }

    void orientationChoice()
    {
        QFETCH(bool, landscapePanel);
        QFETCH(bool, official);
        QFETCH(QVector<int>, anglesFor0To3);
        QFETCH(int, themeTab);
        const auto panel = landscapePanel ? OrientationChoice::Panel::Landscape
                                          : OrientationChoice::Panel::Portrait;
        const auto folder = official ? OrientationChoice::Folder::Official
                                     : OrientationChoice::Folder::Personal;
        for (int stored = 0; stored < 4; ++stored) {
            const OrientationChoice choice = OrientationChoice::choose(panel, folder, stored);
            QCOMPARE(choice.angle, anglesFor0To3[stored]);
            QCOMPARE(choice.themeTab, themeTab);
            QCOMPARE(choice.landscapeButtonOn, official);
            QCOMPARE(choice.portraitButtonOn, !official);
        }
    }

    void orientationWithoutTheme()
    {
        const OrientationChoice landscape = OrientationChoice::withoutTheme(OrientationChoice::Panel::Landscape);
        QCOMPARE(landscape.angle, 0);
        QCOMPARE(landscape.themeTab, 0);
        QVERIFY(landscape.landscapeButtonOn && !landscape.portraitButtonOn);
        const OrientationChoice portrait = OrientationChoice::withoutTheme(OrientationChoice::Panel::Portrait);
        QCOMPARE(portrait.angle, 1);
        QCOMPARE(portrait.themeTab, 1);
        QVERIFY(!portrait.landscapeButtonOn && portrait.portraitButtonOn);
    }
};

QTEST_GUILESS_MAIN(RegistryRulesTest)
#include "RegistryRulesTest.moc"
