// The analogue clock: hand angles, built-in and chosen pictures (and the files it refuses
// to open), its settings record and the clock item with its record and grid.
#include "ClockOverride.h"
#include "DispAnalogClock.h"
#include "DispAnalogClockWidget.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Draws with DrawChildren alone, so the widget's window background is left out and whatever the
// clock leaves transparent stays black. The colour checks below then see painted pictures only,
// never a palette colour.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QString writePicture(const QTemporaryDir& dir, const QString& name, const QSize& size, const QColor& color)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    const QString path = dir.filePath(name);
    picture.save(path, "PNG");
    return path;
}

// A bitmap header claiming width x height, with no pixels behind it.
QString writeClaimingBitmap(const QTemporaryDir& dir, qint32 width, qint32 height)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while bitmap headers are little-endian.
    // Without this the sizes would be read byte-swapped.
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw bytes, because streaming a C string with << would put a length in front of the
    // signature.
    out.writeRawData("BM", 2);
    // The file size and the pixel offset are both 54: 14 bytes of file header plus the 40-byte
    // info header that follows. The file therefore ends exactly where its pixels should begin.
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    const QString path = dir.filePath(QStringLiteral("claims.bmp"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(header);
    // The path is copied out before the local QFile is destroyed, and that destructor flushes and
    // closes the file, so the caller finds the whole header on disk.
    return path;
}

template <class T>
QList<T*> widgetsIn(QGridLayout* grid)
{
    // Finds widgets at any depth: first the cell's own widget if it has the type, then its
    // descendants. A cell holding a spacer or a nested layout returns null from widget() and is
    // passed over.
    QList<T*> found;
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget* widget = grid->itemAt(i)->widget()) {
            if (auto* match = qobject_cast<T*>(widget))
                found.append(match);
            found.append(widget->findChildren<T*>());
        }
    }
    return found;
}

void deleteGrid(QGridLayout* grid)
{
    // takeAt hands the item over to the caller and returns null once the grid is empty, which ends
    // the loop. Deleting a layout leaves the widgets it arranged alive, so each one is deleted
    // here before its item; for a cell without a widget the delete of null does nothing.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete grid;
}

QGroupBox* group(QGridLayout* grid, const QString& title)
{
    // The first box with the title wins, and null comes back when there is none, so callers must
    // check the result before using it.
    for (QGroupBox* box : widgetsIn<QGroupBox>(grid)) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

bool handColoured(QRgb p)
{
    // Each channel may be off by up to 39, which leaves room for smoothing when a hand is rotated:
    // red 140 to 218, green 111 to 189, blue 45 to 123. The black that render() fills in fails on
    // all three.
    return std::abs(qRed(p) - 0xb3) < 40 && std::abs(qGreen(p) - 0x96) < 40 && std::abs(qBlue(p) - 0x54) < 40;
}

} // namespace

class DispAnalogClockTest : public QObject
{
    Q_OBJECT

private slots:
    void handAngles_data()
    {
        // QFETCH looks columns up by these names and types, so a renamed or retyped column must be
        // changed in handAngles() as well.
        QTest::addColumn<QTime>("time");
        QTest::addColumn<qreal>("hour");
        QTest::addColumn<qreal>("minute");
        QTest::addColumn<qreal>("second");
        // The hour angle is not reduced to one turn: 15 * 30 + 30 * 0.5 = 465 degrees rather than
        // 105. The minute hand stands at 30 * 6 = 180.
        QTest::newRow("15:30:00") << QTime(15, 30, 0) << 465.0 << 180.0 << 0.0;
        QTest::newRow("00:00:00") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
        // Hands move in whole steps. The second hand ignores the 999 ms (59 * 6 = 354), the minute
        // hand ignores the seconds (also 354), and the hour hand counts whole minutes only: 690 +
        // 29.5 = 719.5.
        QTest::newRow("23:59:59") << QTime(23, 59, 59, 999) << 719.5 << 354.0 << 354.0;
    }
    void handAngles()
    {
        QFETCH(QTime, time);
        QFETCH(qreal, hour);
        QFETCH(qreal, minute);
        QFETCH(qreal, second);
        const DispAnalogClock::HandAngles angles = DispAnalogClock::handAngles(time);
        QCOMPARE(angles.hour, hour);
        QCOMPARE(angles.minute, minute);
        QCOMPARE(angles.second, second);
    }

    void builtInPicturesAtTheirSizes()
    {
        DispAnalogClock clock;
        QCOMPARE(clock.dialImage().size(), QSize(471, 471));
        QCOMPARE(clock.hourImage().size(), QSize(23, 163));
        QCOMPARE(clock.minuteImage().size(), QSize(19, 225));
        QCOMPARE(clock.secondImage().size(), QSize(4, 239));
        QCOMPARE(clock.size(), QSize(471, 471));
        QCOMPARE(clock.hourPivot(), 30);
        QCOMPARE(clock.minutePivot(), 40);
        QCOMPARE(clock.secondPivot(), 60);
        QVERIFY(clock.testAttribute(Qt::WA_TranslucentBackground));
        // Around each hand's picture there is nothing.
        QCOMPARE(qAlpha(clock.hourImage().pixel(0, 0)), 0);
        QCOMPARE(qAlpha(clock.secondImage().pixel(0, 0)), 0);
    }

    void handPicturesThatDoNotLoadGiveTheBuiltInHandAndPivot()
    {
        QTemporaryDir dir;
        const QString hand = writePicture(dir, QStringLiteral("hand.png"), QSize(10, 50), Qt::green);
        QFile empty(dir.filePath(QStringLiteral("empty.png")));
        // Opening for writing and closing again creates a file of zero length, which exists and
        // has a picture's suffix but nothing to decode.
        empty.open(QIODevice::WriteOnly);
        empty.close();
        const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
        // Opening a pipe for reading blocks until somebody writes to it, so a clock that tried to
        // open this one would hang the test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Each entry is refused for a different reason: no file, a directory, no content, a pipe,
        // a device that never runs out of data, and a header that claims 20000 x 20000 pixels,
        // about 1.2 GB at 24 bits each.
        const QStringList refused{dir.filePath(QStringLiteral("missing.png")), dir.path(), empty.fileName(), fifo,
                                  QStringLiteral("/dev/zero"), writeClaimingBitmap(dir, 20000, 20000)};

        DispAnalogClock clock;
        // A picture that does load keeps the pivot given with it. This sets the minute hand away
        // from its built-in state, so the first refused path has to bring that state back and not
        // merely leave it alone.
        clock.setMinuteHand(hand, 12);
        QCOMPARE(clock.minutePivot(), 12);
        QCOMPARE(clock.minuteImage().size(), QSize(10, 50));
        for (const QString& path : refused) {
            // 77 is none of the built-in pivots 30, 40 and 60, so a pivot wrongly kept from a
            // refused call would show in the comparisons.
            clock.setMinuteHand(path, 77);
            QCOMPARE(clock.minutePivot(), 40);
            QCOMPARE(clock.minuteImage().size(), QSize(19, 225));
            clock.setHourHand(path, 77);
            QCOMPARE(clock.hourPivot(), 30);
            clock.setSecondHand(path, 77);
            QCOMPARE(clock.secondPivot(), 60);
            clock.setDialImage(path);
            QCOMPARE(clock.size(), QSize(471, 471));
        }
    }

    void dialSizesTheClockAndIsDrawnCentred()
    {
        QTemporaryDir dir;
        QImage dial(300, 200, QImage::Format_ARGB32);
        dial.fill(Qt::blue);
        // Opposite corners get their own colours, so a dial shifted by a single pixel or scaled
        // would lose one of them. The width differs from the height to expose swapped sides.
        dial.setPixel(0, 0, qRgb(255, 0, 0));
        dial.setPixel(299, 199, qRgb(0, 255, 0));
        const QString path = dir.filePath(QStringLiteral("dial.png"));
        QVERIFY(dial.save(path, "PNG"));
        DispAnalogClock clock;
        // With the hands hidden, the pixel in the middle, checked below, belongs to the dial
        // alone.
        clock.setShowHour(false);
        clock.setShowMinute(false);
        clock.setShowSecond(false);
        clock.setDialImage(path);
        QCOMPARE(clock.size(), QSize(300, 200));
        const QImage image = render(clock);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(299, 199), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(150, 100), qRgb(0, 0, 255));
    }

    void secondHandTurnsWithTheClock()
    {
        DispAnalogClock clock;
        // At 10:00 the minute hand points straight up, through the very pixel that must be free of
        // hand colour at 15 seconds. Hiding the other two hands leaves the second hand as the only
        // source of that colour.
        clock.setShowHour(false);
        clock.setShowMinute(false);
        {
            // 15 seconds is 15 * 6 = 90 degrees, pointing right. The centre of the 471-pixel dial
            // is 471 / 2 = 235, and the probe lies 120 pixels out from it. The enclosing block
            // destroys this override before the next one is created.
            ClockOverride at(QDateTime(QDate(2024, 3, 4), QTime(10, 0, 15)));
            const QImage quarter = render(clock);
            QVERIFY(handColoured(quarter.pixel(235 + 120, 235)));
            QVERIFY(!handColoured(quarter.pixel(235, 235 - 120)));
        }
        {
            ClockOverride at(QDateTime(QDate(2024, 3, 4), QTime(10, 0, 0)));
            const QImage top = render(clock);
            QVERIFY(handColoured(top.pixel(235, 235 - 120)));
            // The same pixel at the same time loses its colour once the hand is hidden, which
            // proves that the colour came from the hand and not from the dial.
            clock.setShowSecond(false);
            QVERIFY(!handColoured(render(clock).pixel(235, 235 - 120)));
        }
    }

    void settingsRecord()
    {
        DispAnalogClock clock;
        clock.setSecondPivot(70);
        clock.setShowSecond(false);
        clock.setShowHour(false);
        const QByteArray settings = clock.saveSettings();
        // 40 bytes in all: four null strings of 4 bytes, three pivots of 4, a colour of 11 and one
        // flag. The hidden hour hand leaves no trace here.
        QCOMPARE(settings, QByteArray::fromHex("ffffffff" "ffffffff" "ffffffff" "ffffffff" // four null paths
                                               "0000001e" "00000028" "00000046"         // pivots 30, 40, 70
                                               "01ffffffffffffffff0000"                 // white
                                               "00"));                                  // second hand hidden
        DispAnalogClock other;
        other.loadSettings(settings);
        QVERIFY(!other.showSecond());
        QVERIFY(other.showHour()); // not part of the record
        // A path that loads keeps its pivot; missing paths give the built-in pivots.
        QCOMPARE(other.secondPivot(), 60);

        // A short record: the missing fields are zero, empty or false.
        QByteArray shortRecord;
        {
            QDataStream out(&shortRecord, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_12);
            // Only the first path is written. Every read past the end of a QDataStream yields zero
            // or an empty value, so the pivots arrive as 0, and the built-in 30 comes from the
            // picture that did not load.
            out << QStringLiteral("nowhere.png");
        }
        DispAnalogClock cut;
        cut.loadSettings(shortRecord);
        QVERIFY(!cut.showSecond());
        QCOMPARE(cut.hourPivot(), 30);
        QCOMPARE(cut.size(), QSize(471, 471));
        cut.loadSettings(QByteArray());
        QCOMPARE(cut.secondImage().size(), QSize(4, 239));
    }

    void itemNamesRecordAndBadRecords()
    {
        DispAnalogClockWidget first;
        DispAnalogClockWidget second;
        QVERIFY(first.objectName().startsWith(QLatin1String("clock_")));
        // mid(6) cuts off "clock_" and leaves the running number. The two items must be created
        // directly one after the other, because another clock item in between would take the next
        // number.
        QCOMPARE(second.objectName().mid(6).toInt(), first.objectName().mid(6).toInt() + 1);
        QCOMPARE(first.proxy()->widget(), first.clock());

        // A fixed name keeps the expected bytes independent of how many clock items this process
        // has already created.
        first.setObjectName(QStringLiteral("clock_9"));
        first.setPos(5, 6);
        first.resizeContent(100, 100); // the clock keeps its dial's size
        const QByteArray record = first.saveData(QString());
        // The length counts its own four bytes: 4 + 4 for the type + 18 for the name + 16 + 16 + 4
        // + 40 = 102, or 0x66. It alone is little-endian.
        QCOMPARE(record, QByteArray::fromHex("66000000"                                   // length, little-endian
                                             "0000000b"                                   // type 11
                                             "0000000e" "0063006c006f0063006b005f0039"   // "clock_9"
                                             "4014000000000000" "4018000000000000"       // x 5, y 6
                                             "407d700000000000" "407d700000000000"       // 471 x 471
                                             "00000028"                                   // settings, 40 bytes
                                             "ffffffffffffffffffffffffffffffff"           // four null paths
                                             "0000001e" "00000028" "0000003c"             // pivots 30, 40, 60
                                             "01ffffffffffffffff0000" "01"));             // white, second shown

        DispAnalogClockWidget loaded;
        // loadData expects the record without its four length bytes, hence mid(4) here and below.
        loaded.loadData(record.mid(4), QString());
        QCOMPARE(loaded.objectName(), QStringLiteral("clock_9"));
        QCOMPARE(loaded.pos(), QPointF(5, 6));
        QCOMPARE(loaded.clock()->size(), QSize(471, 471));

        const QString name = second.objectName();
        QByteArray otherKind = record.mid(4);
        // The replacement prefix has the same 12 bytes of UTF-16 as the original, so every later
        // field stays in place and only the name is wrong for a clock.
        otherKind.replace(QByteArray::fromHex("0063006c006f0063006b005f"), QByteArray::fromHex("00610072006300300031005f"));
        QByteArray nanSize = record.mid(4);
        // With the length removed, the width starts at 4 (type) + 18 (name) + 16 (position) = 38.
        // Its eight bytes become a NaN.
        nanSize.replace(38, 8, QByteArray::fromHex("7ff8000000000000"));
        // The 20-byte record ends inside the name: after the type and the name's length only 12 of
        // its 14 bytes are left.
        for (const QByteArray& bad : {QByteArray(), record.mid(4, 20), otherKind, nanSize}) {
            second.loadData(bad, QString());
            QCOMPARE(second.objectName(), name);
            QCOMPARE(second.pos(), QPointF());
        }
    }

    void gridChoosesPicturesAndHands()
    {
        QTemporaryDir dir;
        const QString hand = writePicture(dir, QStringLiteral("hand.png"), QSize(8, 40), Qt::green);
        QStringList captions;
        QStringList filters;
        QString answer;
        // The chooser is shared by all clock items and holds references to these locals. Because
        // answer is read when the dialog would open, the test can change the reply between clicks.
        DispAnalogClockWidget::setOpenFileChooser([&](const QString& caption, const QString&, const QString& filter) {
            captions << caption;
            filters << filter;
            return answer;
        });
        DispAnalogClockWidget item;
        QGridLayout* grid = item.createAttributeLayout();
        QGroupBox* hour = group(grid, QStringLiteral("Hour Handle"));
        QGroupBox* minute = group(grid, QStringLiteral("Minute Handle"));
        QGroupBox* second = group(grid, QStringLiteral("Second Handle"));
        QVERIFY(hour && minute && second);
        QVERIFY(hour->isCheckable() && hour->isChecked());

        QPushButton* background = nullptr;
        for (QPushButton* button : widgetsIn<QPushButton>(grid)) {
            // The dial's button is the one that does not sit in a group box; those in the three
            // boxes choose hand pictures.
            if (!button->parentWidget() || !qobject_cast<QGroupBox*>(button->parentWidget()))
                background = button;
        }
        QVERIFY(background);
        answer = QString(); // cancelled
        background->click();
        QCOMPARE(item.clock()->size(), QSize(471, 471));
        QVERIFY(background->text().isEmpty());

        answer = hand;
        hour->findChild<QPushButton*>()->click();
        // The chosen picture does not inherit the built-in hand's pivot of 30.
        QCOMPARE(item.clock()->hourPivot(), 10);
        QCOMPARE(item.clock()->hourImage().size(), QSize(8, 40));
        QCOMPARE(hour->findChild<QPushButton*>()->text(), hand);
        minute->findChild<QPushButton*>()->click();
        second->findChild<QPushButton*>()->click();
        background->click();
        // The cancelled click counts too, since the chooser was asked before it returned the null
        // path. That is why the background caption appears first and last.
        QCOMPARE(captions, (QStringList{"Background Image", "Hour Hanlde Image", "Minute Hanlde Image",
                                        "Second Hanlde Image", "Background Image"}));
        QCOMPARE(filters.at(1), QStringLiteral("Image (*.png)"));
        QCOMPARE(filters.at(0), QStringLiteral("Image (*.png *.jpg *.bmp)"));
        QCOMPARE(item.clock()->size(), QSize(8, 40));

        QSpinBox* pivot = minute->findChild<QSpinBox*>();
        QCOMPARE(pivot->value(), 0);
        QCOMPARE(pivot->minimum(), -1000);
        pivot->setValue(-25);
        QCOMPARE(item.clock()->minutePivot(), -25);

        // Only the second hand's visibility goes into the record.
        hour->setChecked(false);
        second->setChecked(false);
        QVERIFY(!item.clock()->showHour());
        DispAnalogClockWidget copy;
        // Set explicitly, so that the check below shows loading leaves the hour hand alone.
        copy.clock()->setShowHour(true);
        copy.loadData(item.saveData(QString()).mid(4), QString());
        QVERIFY(!copy.clock()->showSecond());
        QVERIFY(copy.clock()->showHour());
        deleteGrid(grid);
        // The lambda refers to locals of this function, so it must be taken out before they go out
        // of scope.
        DispAnalogClockWidget::setOpenFileChooser({});
    }
};

QTEST_MAIN(DispAnalogClockTest)
#include "DispAnalogClockTest.moc"
