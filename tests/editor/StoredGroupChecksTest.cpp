// Hand-made item sections, written with Qt's own data stream at version 18 and, for the
// font cases, at 19 and 20 (which append a family list to every font), through each item
// panel's reader: each hostile group is refused whole with one log line naming its field,
// the groups around it still load, and each valid group loads with its own values.
#include "ArcStyleRecord.h"
#include "BarStyleRecord.h"
#include "DebugLog.h"
#include "DispArcBox.h"
#include "DispBarBox.h"
#include "DispCustomTextBox.h"
#include "DispIconBox.h"
#include "DispSystemInfoBox.h"
#include "DispTimeBox.h"
#include "PanelRig.h"
#include "RecordStream.h"

#include <QFont>
#include <QTemporaryDir>

#include <limits>

namespace {

// The values of one hand-made group; each row changes one of them.
struct Stored
{
    int version = QDataStream::Qt_5_12;
    double x = 10;
    double y = 20;
    double width = 80;
    double height = 80;
    double opacity = 0.5;
    quint8 visible = 1;
    qint32 kind = 7;
    qint32 index = 1; // effect (129) or format (131)
    double points = 12;
    quint8 colourKind = 1;
    QStringList families; // written from stream version 19 on
    QString fileName = QStringLiteral("a.png");
    quint8 styleFlag = 1;

    void colour(QDataStream& out) const
    {
        out << colourKind << quint16(0xFFFF) << quint16(0x1111) << quint16(0x2222) << quint16(0x3333) << quint16(0);
    }
    void font(QDataStream& out) const
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        if (!families.isEmpty())
            font.setFamilies(families);
        out << font;
    }
    QByteArray arcStyle() const
    {
        // The ring writes its text colour into the record too: the group's.
        ArcStyleRecord record;
        record.textColor = QColor(0x11, 0x22, 0x33);
        QByteArray style = record.encode();
        style[0] = char(styleFlag);
        return style;
    }
    QByteArray barStyle() const
    {
        QByteArray style = BarStyleRecord().encode();
        style[0] = char(styleFlag);
        return style;
    }
    void further(QDataStream& out) const { out << kind << qint32(1) << qint32(11) << qint32(10); }

    void group(QDataStream& out, int tag) const
    {
        const QRectF rect(x, y, width, height);
        switch (tag) {
        case 129:
        case 131:
            out << QString::fromLatin1(tag == 129 ? "text_5" : "date_5") << QPointF(x, y);
            colour(out);
            font(out);
            out << QStringLiteral("Hi") << opacity << index;
            break;
        case 130:
            for (const char* name : {"data_5", "data_6"}) {
                out << QString::fromLatin1(name) << QPointF(x, y);
                colour(out);
                font(out);
                out << QStringLiteral("CPU") << opacity << visible;
            }
            further(out);
            break;
        case 132:
            out << QStringLiteral("image_ico5") << QPointF(x, y) << QSize(int(width), int(height)) << opacity
                << fileName;
            break;
        case 133:
            out << QStringLiteral("arc_5") << rect;
            colour(out);
            font(out);
            out << arcStyle() << opacity << visible;
            further(out);
            break;
        case 134:
            out << QStringLiteral("progress_bar_5") << rect << barStyle() << opacity << visible;
            further(out);
            break;
        }
    }
};

QByteArray section(int tag, const QList<Stored>& groups, quint8 switchByte = 1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(groups.isEmpty() ? int(QDataStream::Qt_5_12) : groups.first().version);
    out << qint32(0) << qint32(tag) << switchByte << qint32(groups.size());
    for (const Stored& group : groups)
        group.group(out, tag);
    RecordStream::patchLength(bytes);
    return bytes;
}

// What one panel made of a section.
struct Loaded
{
    int taken = 0;
    QList<int> kinds; // the entries' sensor kinds, for the kinds that keep one
    QList<double> opacities;
    QByteArray saved;
};

template <class Panel>
Loaded loadWith(const QByteArray& bytes)
{
    PanelRig<Panel> rig;
    Loaded loaded;
    if constexpr (std::is_same_v<Panel, DispIconBox>) {
        QTemporaryDir folder;
        rig.panel.loadData(folder.path(), payloadOf(bytes));
    } else {
        rig.panel.loadData(payloadOf(bytes));
    }
    loaded.taken = rig.panel.itemCount();
    for (int i = 0; i < loaded.taken; ++i) {
        loaded.kinds << rig.panel.entryAt(i).sensorKind;
        loaded.opacities << rig.panel.entryAt(i).item->opacity();
    }
    loaded.saved = static_cast<DispItemPanel&>(rig.panel).saveData();
    return loaded;
}

Loaded load(const QByteArray& bytes)
{
    switch (quint8(bytes.at(7))) {
    case 129: return loadWith<DispCustomTextBox>(bytes);
    case 130: return loadWith<DispSystemInfoBox>(bytes);
    case 131: return loadWith<DispTimeBox>(bytes);
    case 132: return loadWith<DispIconBox>(bytes);
    case 133: return loadWith<DispArcBox>(bytes);
    default: return loadWith<DispBarBox>(bytes);
    }
}

} // namespace

class StoredGroupChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsAreCheckedFieldByField_data();
    void groupsAreCheckedFieldByField();
};

void StoredGroupChecksTest::groupsAreCheckedFieldByField_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("refused"); // the field the log names; empty when all were taken
    QTest::addColumn<bool>("savesAsRead");

    const auto row = [](const char* name, int tag, const QList<Stored>& groups, int taken, const char* refused,
                        bool savesAsRead) {
        QTest::newRow(name) << section(tag, groups) << taken << QString::fromLatin1(refused) << savesAsRead;
    };
    Stored plain;
    Stored v19;
    v19.version = QDataStream::Qt_5_13;
    Stored v19Families = v19;
    v19Families.families = QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    Stored v20 = v19;
    v20.version = 20;

    // The date item saves the text it shows at saving time; the number items of a pair
    // keep their fonts in pixels.
    const auto savesAsWritten = [](int tag) { return tag != 130 && tag != 131; };
    for (int tag : {129, 130, 131, 132, 133, 134}) {
        const QByteArray kind = QByteArray::number(tag);
        row(kind + " valid", tag, {plain}, 1, "", savesAsWritten(tag));
        row(kind + " valid, stream version 19", tag, {v19}, 1, "", tag == 132 || tag == 134);
        row(kind + " valid, version 19 with families", tag, {v19Families}, 1, "", tag == 132 || tag == 134);
        row(kind + " valid, stream version 20", tag, {v20}, 1, "", tag == 132 || tag == 134);
        Stored opaque = plain;
        opaque.opacity = 1.5;
        row(kind + " opacity 1.5", tag, {opaque, plain}, 1, "opacity", false);
        opaque.opacity = -0.01;
        row(kind + " opacity below 0", tag, {opaque}, 0, "opacity", false);
        opaque.opacity = 2.8e-309;
        row(kind + " opacity subnormal", tag, {opaque}, 0, "opacity", false);
        opaque.opacity = std::numeric_limits<double>::quiet_NaN();
        row(kind + " opacity not a number", tag, {plain, opaque}, 1, "opacity", false);
        Stored far = plain;
        far.x = -9000;
        const char* placeField = tag == 133 || tag == 134 ? "geometry" : tag == 130 ? "name item's position" : "position";
        row(kind + " x beyond the pixel bounds", tag, {far}, 0, placeField, false);
    }

    for (int tag : {130, 133, 134}) {
        const QByteArray kind = QByteArray::number(tag);
        for (qint32 sensorKind : {999, -1, 35}) {
            Stored outside = plain;
            outside.kind = sensorKind;
            row(kind + " sensor kind " + QByteArray::number(sensorKind), tag, {outside, plain}, 1, "sensor kind",
                false);
        }
        Stored last = plain;
        last.kind = 34;
        row(kind + " sensor kind 34", tag, {last}, 1, "", savesAsWritten(tag));
        Stored shiftedKind = v19;
        shiftedKind.kind = 999;
        row(kind + " version 19, sensor kind 999", tag, {shiftedKind}, 0, "sensor kind", false);
        Stored flag = plain;
        flag.visible = 2;
        row(kind + " visibility byte 2", tag, {flag}, 0, tag == 130 ? "name item's visibility" : "visibility", false);
    }

    Stored wide = plain;
    wide.width = 1e9;
    row("133 width 1e9", 133, {wide}, 0, "geometry", false);
    row("134 width 1e9", 134, {wide}, 0, "geometry", false);
    row("132 width 9000", 132, {[&] { Stored s = plain; s.width = 9000; return s; }()}, 0, "size", false);
    Stored climbing = plain;
    climbing.fileName = QStringLiteral("../a.png");
    row("132 file name with a folder", 132, {climbing}, 0, "file name", false);

    Stored hugeFont = plain;
    hugeFont.points = 1e300;
    row("133 font of 1e300 points", 133, {hugeFont}, 0, "text font", false);
    row("129 font of 1e300 points", 129, {hugeFont}, 0, "font", false);
    Stored badColour = plain;
    badColour.colourKind = 0x7F;
    row("133 colour kind 0x7F", 133, {badColour}, 0, "text colour", false);
    row("131 colour kind 0x7F", 131, {badColour}, 0, "colour", false);

    for (qint32 effect : {6, -1}) {
        Stored outside = plain;
        outside.index = effect;
        row(QByteArray("129 effect ") + QByteArray::number(effect), 129, {outside}, 0, "effect", false);
    }
    Stored lastEffect = plain;
    lastEffect.index = 5;
    row("129 effect 5", 129, {lastEffect}, 1, "", true);
    Stored outsideFormat = plain;
    outsideFormat.index = 5;
    row("131 format 5", 131, {outsideFormat}, 0, "format", false);
    Stored lastFormat = plain;
    lastFormat.index = 4;
    row("131 format 4", 131, {lastFormat}, 1, "", false);

    // A style record that does not decode leaves the ring or bar its defaults; the group
    // itself is taken.
    Stored style = plain;
    style.styleFlag = 2;
    row("133 style flag byte 2", 133, {style}, 1, "", false);
    row("134 style flag byte 2", 134, {style}, 1, "", false);

    QTest::newRow("133 switch byte 2") << section(133, {plain}, 2) << 0 << QStringLiteral("switch") << false;
}

void StoredGroupChecksTest::groupsAreCheckedFieldByField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, taken);
    QFETCH(QString, refused);
    QFETCH(bool, savesAsRead);
    DebugLog::startCapture();
    const Loaded loaded = load(bytes);
    const QStringList log = DebugLog::captured();
    DebugLog::stopCapture();

    QCOMPARE(loaded.taken, taken);
    const QStringList refusals = log.filter(QStringLiteral(" refused: "));
    if (refused.isEmpty()) {
        QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().endsWith(refused), qPrintable(refusals.first()));
        QVERIFY2(refusals.first().startsWith(QStringLiteral("section ") + QString::number(quint8(bytes.at(7)))),
                 qPrintable(refusals.first()));
    }
    // Every group taken carries its own values, never bytes shifted from a neighbour.
    const int tag = quint8(bytes.at(7));
    for (int i = 0; i < loaded.taken; ++i) {
        QCOMPARE(loaded.opacities.at(i), 0.5);
        if (tag == 130 || tag == 133 || tag == 134)
            QVERIFY(loaded.kinds.at(i) == 7 || loaded.kinds.at(i) == 34);
    }
    if (savesAsRead)
        QCOMPARE(loaded.saved, bytes);
}

QTEST_MAIN(StoredGroupChecksTest)
#include "StoredGroupChecksTest.moc"
