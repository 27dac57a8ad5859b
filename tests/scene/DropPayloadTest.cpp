// The reader of item-view drag payloads: what views write is read back; lying counts,
// unbounded kinds and cut bytes give no entry.
#include "DropPayload.h"

#include <QColor>
#include <QDataStream>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QPolygon>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The format under which QAbstractItemModel::mimeData stores dragged items: for each one its row,
// its column and a map from role to QVariant.
const QString kFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Lets a real model do the encoding, so the bytes are those an item view would drag. The model
// takes ownership of the item that make returns, while the caller of mimeData owns the data
// object.
QByteArray viewPayload(const std::function<QStandardItem*()>& make)
{
    QStandardItemModel model;
    model.appendRow(make());
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
    return data->data(kFormat);
}

// An entry written field by field: row 0, column 0, then the role count and what follows.
QByteArray handWritten(const std::function<void(QDataStream&)>& roles)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The encoding of a QVariant depends on the stream version, so it is fixed to keep the
    // handwritten bytes the same under a newer Qt.
    out.setVersion(QDataStream::Qt_5_12);
    out << qint32(0) << qint32(0);
    roles(out);
    return bytes;
}

} // namespace

class DropPayloadTest : public QObject
{
    Q_OBJECT

private slots:
    void whatViewsWriteIsRead()
    {
        const QByteArray text = viewPayload([] { return new QStandardItem(QStringLiteral("Gauge")); });
        QCOMPARE(DropPayload::firstEntryRoles(text).value(Qt::DisplayRole).toString(), QStringLiteral("Gauge"));

        const QByteArray plain = viewPayload([] {
            auto* item = new QStandardItem(QStringLiteral("Chart"));
            item->setData(QColor(Qt::red), Qt::ForegroundRole);
            item->setData(42, Qt::UserRole);
            item->setToolTip(QStringLiteral("a chart"));
            return item;
        });
        const QMap<int, QVariant> roles = DropPayload::firstEntryRoles(plain);
        QCOMPARE(roles.value(Qt::DisplayRole).toString(), QStringLiteral("Chart"));
        QCOMPARE(roles.value(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(roles.value(Qt::UserRole).toInt(), 42);
    }

    void unreadableEntries_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray text = viewPayload([] { return new QStandardItem(QStringLiteral("Clock")); });
        QTest::newRow("empty") << QByteArray();
        // One missing byte at the end is enough to reject the entry.
        QTest::newRow("cut short") << text.left(text.size() - 1);
        QTest::newRow("role count beyond the bytes") << handWritten([](QDataStream& out) {
            // One sound role follows the false count, and even that one must not be returned.
            out << quint32(0xffffffff) << qint32(0) << QVariant(QStringLiteral("Clock"));
        });
        // Qt's reader reserves room for every element a list claims: std::bad_alloc.
        QTest::newRow("variant list claiming 2^31 entries") << handWritten([](QDataStream& out) {
            // In order: one role, its number 0 (DisplayRole), the QVariant's type id, its null
            // flag and the list length. No elements follow, so the length alone must cause the
            // refusal.
            out << quint32(1) << qint32(0) << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0x7ffffff0);
        });
        QTest::newRow("string list claiming 2^32 entries") << handWritten([](QDataStream& out) {
            out << quint32(1) << qint32(0) << quint32(QMetaType::QStringList) << qint8(0) << quint32(0xfffffff0);
        });
        QTest::newRow("polygon claiming 2^28 points") << handWritten([](QDataStream& out) {
            // A QPoint is streamed as two 32-bit integers, so 0x10000000 points would need 2 GiB
            // of payload that isn't there.
            out << quint32(1) << qint32(0) << quint32(QMetaType::QPolygon) << qint8(0) << quint32(0x10000000);
        });
        QTest::newRow("a kind named by text") << handWritten([](QDataStream& out) {
            // For user types QVariant writes the type's name after the null flag, and reading it
            // back means looking that name up among the registered types.
            out << quint32(1) << qint32(0) << quint32(QMetaType::User) << qint8(0) << QByteArray("QTeapot");
        });
        // A picture is decoded at whatever size it claims: not read at all.
        QTest::newRow("an icon beside the text") << viewPayload([] {
            QPixmap dot(4, 4);
            dot.fill(Qt::blue);
            return new QStandardItem(QIcon(dot), QStringLiteral("Clock"));
        });
    }
    void unreadableEntries()
    {
        QFETCH(QByteArray, payload);
        // An empty map is the one sign of failure, the same for each row above; no partial result
        // is accepted.
        QVERIFY(DropPayload::firstEntryRoles(payload).isEmpty());
    }
};

// QTEST_MAIN sets up the application object, which the QPixmap in the icon row needs.
QTEST_MAIN(DropPayloadTest)
#include "DropPayloadTest.moc"
