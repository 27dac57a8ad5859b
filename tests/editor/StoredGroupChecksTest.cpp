// Hand-made item sections, written with Qt's own data stream at version 18 and, for the
// font cases, at 19 and 20 (which append a family list to every font), through each item
// panel's reader: each hostile group is refused whole with one log line naming its field,
// the groups around it still load, and each valid group loads with its own values. A
// harmless value out of range (an opacity past 1, a kind or index past its list, a place
// off the canvas) is taken with its fallback instead.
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
    double letterSpacingPixels = 0; // 0 leaves Qt's default spacing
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
        if (letterSpacingPixels != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacingPixels);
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

QByteArray section(int tag, const QList<Stored>& groups, quint8 switchByte = 1, bool ranked = false)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(groups.isEmpty() ? int(QDataStream::Qt_5_12) : groups.first().version);
    out << qint32(0) << qint32(tag) << switchByte << qint32(groups.size());
    for (const Stored& group : groups)
        group.group(out, tag);
    if (ranked && !groups.isEmpty()) {
        // As the panel ends what it writes: the items' ranks on the canvas they alone are
        // on, in group order. A pair's name item is made beneath its value item; each
        // icon read from a section without ranks is put beneath those read before it.
        const int perGroup = tag == 130 ? 2 : 1;
        out << qint32(0x7A6F7264) << qint32(groups.size() * perGroup);
        for (int i = 0; i < groups.size(); ++i) {
            if (perGroup == 2)
                out << qint32(2 * i + 1) << qint32(2 * i);
            else
                out << qint32(tag == 132 ? groups.size() - 1 - i : i);
        }
    }
    RecordStream::patchLength(bytes);
    return bytes;
}

// What the panel writes back for groups it read.
QByteArray savedSection(int tag, const QList<Stored>& groups)
{
    return section(tag, groups, 1, true);
}

// What one panel made of a section.
struct Loaded
{
    int taken = 0;
    QList<int> kinds; // the entries' sensor kinds, for the kinds that keep one
    QList<double> opacities;
    QList<double> xs;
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
        loaded.xs << rig.panel.entryAt(i).item->x();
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
    QTest::addColumn<QByteArray>("savedAs"); // what a save writes back; empty when not compared
    QTest::addColumn<QList<double>>("opacities"); // of the groups taken; all 0.5 when empty
    QTest::addColumn<QList<int>>("kinds");        // of the groups taken; all 7 when empty
    QTest::addColumn<double>("x");                // of the groups taken

    Stored plain;
    Stored v19;
    v19.version = QDataStream::Qt_5_13;
    Stored v19Families = v19;
    v19Families.families = QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    Stored v20 = v19;
    v20.version = 20;

    struct Row
    {
        int tag = 129;
        QList<Stored> groups;
        int taken = 1;
        const char* refused = "";
        bool savesAsRead = false;
        QList<Stored> savedGroups; // compared with the save when not empty
        QList<double> opacities;
        QList<int> kinds;
        double x = 10;
    };
    const auto row = [](const QByteArray& name, const Row& r) {
        QTest::newRow(name.constData()) << section(r.tag, r.groups) << r.taken << QString::fromLatin1(r.refused)
                                        << (r.savesAsRead ? savedSection(r.tag, r.groups)
                                                          : r.savedGroups.isEmpty() ? QByteArray()
                                                                                    : savedSection(r.tag, r.savedGroups))
                                        << r.opacities << r.kinds << r.x;
    };

    // The date item saves the text it shows at saving time; the number items of a pair
    // keep their fonts in pixels.
    const auto savesAsWritten = [](int tag) { return tag != 130 && tag != 131; };
    for (int tag : {129, 130, 131, 132, 133, 134}) {
        const QByteArray kind = QByteArray::number(tag);
        row(kind + " valid", {tag, {plain}, 1, "", savesAsWritten(tag)});
        const bool v19SavesAsRead = tag == 132 || tag == 134;
        row(kind + " valid, stream version 19", {tag, {v19}, 1, "", v19SavesAsRead});
        row(kind + " valid, version 19 with families", {tag, {v19Families}, 1, "", v19SavesAsRead});
        row(kind + " valid, stream version 20", {tag, {v20}, 1, "", v19SavesAsRead});

        // An opacity past either end is clamped: the item stays, fully opaque or clear.
        Stored opaque = plain;
        opaque.opacity = 1.5;
        Stored clamped = opaque;
        clamped.opacity = 1.0;
        row(kind + " opacity 1.5",
            {tag, {opaque, plain}, 2, "", false, savesAsWritten(tag) ? QList<Stored>{clamped, plain} : QList<Stored>{},
             {1.0, 0.5}});
        opaque.opacity = -0.01;
        row(kind + " opacity below 0", {tag, {opaque}, 1, "", false, {}, {0.0}});
        // Not a number a slider gives, and what shifted bytes look like: refused.
        opaque.opacity = 2.8e-309;
        row(kind + " opacity subnormal", {tag, {opaque}, 0, "opacity"});
        opaque.opacity = std::numeric_limits<double>::quiet_NaN();
        row(kind + " opacity not a number", {tag, {plain, opaque}, 1, "opacity"});

        const char* placeField = tag == 133 || tag == 134 ? "geometry" : tag == 130 ? "name item's position" : "position";
        // A place off the canvas is taken (held to the pixel bounds); the items then hold
        // themselves on the canvas.
        Stored far = plain;
        far.x = -9000;
        row(kind + " x beyond the pixel bounds", {tag, {far}, 1, "", false, {}, {}, {}, 0.0});
        far.x = std::numeric_limits<double>::infinity();
        row(kind + " x infinite", {tag, {far}, 0, placeField});
    }

    for (int tag : {130, 133, 134}) {
        const QByteArray kind = QByteArray::number(tag);
        // A kind outside the list binds the item to no sensor: it keeps what it showed.
        for (qint32 sensorKind : {999, -1, 35}) {
            Stored outside = plain;
            outside.kind = sensorKind;
            row(kind + " sensor kind " + QByteArray::number(sensorKind),
                {tag, {outside, plain}, 2, "", savesAsWritten(tag), {}, {}, {sensorKind, 7}});
        }
        Stored last = plain;
        last.kind = 34;
        row(kind + " sensor kind 34", {tag, {last}, 1, "", savesAsWritten(tag), {}, {}, {34}});
        Stored shiftedKind = v19;
        shiftedKind.kind = 999;
        row(kind + " version 19, sensor kind 999", {tag, {shiftedKind}, 1, "", tag == 134, {}, {}, {999}});
        Stored flag = plain;
        flag.visible = 2;
        row(kind + " visibility byte 2", {tag, {flag}, 0, tag == 130 ? "name item's visibility" : "visibility"});
    }

    Stored wide = plain;
    wide.width = 1e9;
    row("133 width 1e9", {133, {wide}, 0, "geometry"});
    row("134 width 1e9", {134, {wide}, 0, "geometry"});
    Stored wideIcon = plain;
    wideIcon.width = 9000;
    row("132 width 9000", {132, {wideIcon}, 0, "size"});
    Stored climbing = plain;
    climbing.fileName = QStringLiteral("../a.png");
    row("132 file name with a folder", {132, {climbing}, 0, "file name"});

    Stored hugeFont = plain;
    hugeFont.points = 1e300;
    row("133 font of 1e300 points", {133, {hugeFont}, 0, "text font"});
    row("129 font of 1e300 points", {129, {hugeFont}, 0, "font"});
    // A label spaced a million pixels apart is wider than any canvas can paint.
    Stored spreadFont = plain;
    spreadFont.letterSpacingPixels = 1e6;
    row("133 letter spacing 1e6 px", {133, {spreadFont}, 0, "text font"});
    row("129 letter spacing 1e6 px", {129, {spreadFont}, 0, "font"});
    Stored badColour = plain;
    badColour.colourKind = 0x7F;
    row("133 colour kind 0x7F", {133, {badColour}, 0, "text colour"});
    row("131 colour kind 0x7F", {131, {badColour}, 0, "colour"});

    // An effect the list does not have would paint nothing: the text stands still.
    Stored still = plain;
    still.index = 0;
    for (qint32 effect : {6, -1}) {
        Stored outside = plain;
        outside.index = effect;
        row(QByteArray("129 effect ") + QByteArray::number(effect), {129, {outside}, 1, "", false, {still}});
    }
    Stored lastEffect = plain;
    lastEffect.index = 5;
    row("129 effect 5", {129, {lastEffect}, 1, "", true});
    // A format the list does not have: the item shows the first, "yyyy/MM/dd".
    Stored outsideFormat = plain;
    outsideFormat.index = 5;
    row("131 format 5", {131, {outsideFormat, plain}, 2});
    Stored lastFormat = plain;
    lastFormat.index = 4;
    row("131 format 4", {131, {lastFormat}, 1});

    // A style record that does not decode leaves the ring or bar its defaults; the group
    // itself is taken.
    Stored style = plain;
    style.styleFlag = 2;
    row("133 style flag byte 2", {133, {style}, 1});
    row("134 style flag byte 2", {134, {style}, 1});

    QTest::newRow("133 switch byte 2") << section(133, {plain}, 2) << 0 << QStringLiteral("switch") << QByteArray()
                                       << QList<double>{} << QList<int>{} << 10.0;
}

void StoredGroupChecksTest::groupsAreCheckedFieldByField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, taken);
    QFETCH(QString, refused);
    QFETCH(QByteArray, savedAs);
    QFETCH(QList<double>, opacities);
    QFETCH(QList<int>, kinds);
    QFETCH(double, x);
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
    // Every group taken carries its own values (or their fallbacks), never bytes shifted
    // from a neighbour.
    const int tag = quint8(bytes.at(7));
    for (int i = 0; i < loaded.taken; ++i) {
        QCOMPARE(loaded.opacities.at(i), opacities.isEmpty() ? 0.5 : opacities.at(i));
        QCOMPARE(loaded.xs.at(i), x);
        if (tag == 130 || tag == 133 || tag == 134)
            QCOMPARE(loaded.kinds.at(i), kinds.isEmpty() ? 7 : kinds.at(i));
    }
    if (!savedAs.isEmpty())
        QCOMPARE(loaded.saved, savedAs);
}

QTEST_MAIN(StoredGroupChecksTest)
#include "StoredGroupChecksTest.moc"
