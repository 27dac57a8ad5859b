// The date, time and weekday items against a clock of the test's own: their texts for
// each format and language, their timers, the weekday's new name at midnight, the
// weekday name's language read once and again after a change, the records they share,
// and the trio a "DateTime" drop makes.
#include "DispDateTimeComp.h"
#include "DispDateWidget.h"
#include "DispTimeWidget.h"
#include "DispWeekdayWidget.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "CanvasDrop.h"
#include "ClockOverride.h"
#include "DispScene.h"
#include "ItemClock.h"
#include "ItemLanguage.h"
#include "RecordStream.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDataStream>
#include <QGraphicsProxyWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <ctime>
#include <limits>
#include <memory>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

// Makes every text "translated", so installing it announces a language change.
class AnyTranslator : public QTranslator
{
public:
    // QCoreApplication::installTranslator refuses a translator that says it is empty, and one with
    // no file loaded would say so.
    bool isEmpty() const override { return false; }
    // Returns the source text unchanged, so the language change is announced without altering any
    // label.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(sourceText);
    }
};

// The process's local time zone for one test; the one before comes back when it goes.
class TimeZoneOverride
{
public:
    // The old value is read before the new one is set. Whether TZ was set at all is kept apart,
    // since qgetenv returns an empty array both for an unset and for an empty variable.
    explicit TimeZoneOverride(const QByteArray& zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ"))
        , m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the environment alone need not affect local
        // times already in use.
        tzset();
    }
    ~TimeZoneOverride()
    {
        if (m_wasSet)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneOverride(const TimeZoneOverride&) = delete;
    TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;

private:
    bool m_wasSet;
    QByteArray m_before;
};

constexpr qint64 kHourMs = 3600 * 1000;

// Fixes the language index the items read, for the life of this object. The destructor puts back
// an empty source, with which the language comes from the settings again.
class LanguageOverride
{
public:
    explicit LanguageOverride(int index) { ItemLanguage::setSource([index] { return index; }); }
    ~LanguageOverride() { ItemLanguage::setSource({}); }
};

// Builds a record as loadData takes it, beginning at the type. There is no length in front, unlike
// the records saveData returns, which fieldsOf reads.
QByteArray recordOf(qint32 type, const QString& name, const QPointF& pos, const QColor& color, const QFont& font)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    out << type << name << pos << color << font << QStringLiteral("stored text");
    return record;
}

// A record's fields after its length: type, name, position, colour, font, text.
struct RecordFields
{
    quint32 length = 0;
    qint32 type = 0;
    QString name;
    QPointF pos;
    QColor color;
    QFont font;
    QString text;
};

RecordFields fieldsOf(const QByteArray& record)
{
    RecordFields fields;
    QDataStream in(record);
    RecordStream::pin(in);
    // The length alone is little-endian. The order must go back to big-endian before the type is
    // read, or a type of 3 would come out as 0x03000000.
    in.setByteOrder(QDataStream::LittleEndian);
    in >> fields.length;
    in.setByteOrder(QDataStream::BigEndian);
    in >> fields.type >> fields.name >> fields.pos >> fields.color >> fields.font >> fields.text;
    return fields;
}

} // namespace

class DateTimeItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppPaths::init(); }

    // The moment is Monday 4 March 2024, 09:05:07. Day and month differ, so a swapped order shows
    // in the text.
    void textsAtAKnownMoment_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << "yyyy/MM/dd" << 0 << "2024/03/04";
        QTest::newRow("clock") << "hh:mm:ss" << 0 << "09:05:07";
        QTest::newRow("month and day") << "MM/dd" << 0 << "03/04";
        QTest::newRow("hours and minutes") << "hh:mm" << 0 << "09:05";
        QTest::newRow("week, language 0") << "week" << 0 << "Mon";
        // Of the indexes tried here, 1 alone gives the Chinese name; 0, 2 and 13 give the English
        // one.
        QTest::newRow("week, language 1") << "week" << 1 << QStringLiteral("星期一");
        QTest::newRow("week, language 2") << "week" << 2 << "Mon";
        QTest::newRow("week, language 13") << "week" << 13 << "Mon";
        QTest::newRow("day first") << "dd/MM/yyyy" << 1 << "04/03/2024";
    }

    void textsAtAKnownMoment()
    {
        QFETCH(QString, format);
        QFETCH(int, language);
        QFETCH(QString, text);
        // Clock and language must be in place before the item exists: it reads the clock while
        // being constructed and keeps the language it has read.
        ClockOverride clock(mondayMorning());
        LanguageOverride shownLanguage(language);
        DispDateWidget date(nullptr, QString());
        date.setFormat(format);
        QCOMPARE(date.text(), text);
        // The static function gets the moment and language as arguments, so it must agree with the
        // item that looked them up itself.
        QCOMPARE(DispDateWidget::textFor(mondayMorning(), format, language), text);
    }

    void newItemsShowTheirTextAtOnceAndTickPrecisely()
    {
        ClockOverride clock(mondayMorning());
        DispDateWidget date(nullptr, QString());
        DispTimeWidget time(nullptr, QString());
        DispWeekdayWidget weekday(nullptr, QString());
        QCOMPARE(date.text(), QStringLiteral("2024/03/04"));
        QCOMPARE(date.format(), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(time.text(), QStringLiteral("09:05:07"));
        QCOMPARE(weekday.text(), QStringLiteral("Monday"));
        QVERIFY(date.objectName().startsWith(QStringLiteral("date_")));
        QVERIFY(time.objectName().startsWith(QStringLiteral("time_")));
        QVERIFY(weekday.objectName().startsWith(QStringLiteral("weekday_")));
        // These are the plain intervals, which hold because the fixed clock stands far enough from
        // the edge of its second. A time item made 2 ms into a second starts with 1498 instead.
        const QList<QPair<const QTimer*, int>> paces = {{date.refreshTimer(), 999},
                                                        {time.refreshTimer(), 1000},
                                                        {weekday.refreshTimer(), 3600000}};
        for (const auto& pace : paces) {
            QVERIFY(pace.first->isActive());
            QCOMPARE(pace.first->timerType(), Qt::PreciseTimer);
            QCOMPARE(pace.first->interval(), pace.second);
        }
        // Each class counts its own unnamed items; a given name is kept.
        DispDateWidget named(nullptr, QStringLiteral("_9"));
        QCOMPARE(named.objectName(), QStringLiteral("date_9"));
        DispDateWidget next(nullptr, QString());
        // mid(5) cuts off "date_" and leaves the number. It is just one higher although a named
        // date item and items of two other classes were made in between.
        QCOMPARE(next.objectName().mid(5).toInt(), date.objectName().mid(5).toInt() + 1);
    }

    void ticksStayInTheMiddleOfTheirSecond_data()
    {
        // msec is the tick's place within its second. A waitMs of 0 means the regular interval
        // stands; otherwise it replaces the next wait, as in 240 + 1260 = 1500, the middle of the
        // next second.
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("on the middle") << 999 << 500 << 0;
        QTest::newRow("within reach") << 999 << 260 << 0;
        QTest::newRow("drifted early") << 999 << 240 << 1260;
        QTest::newRow("close to the next second") << 1000 << 990 << 510;
        QTest::newRow("just after a second") << 1000 << 3 << 1497;
        QTest::newRow("an hour") << 3600000 << 3 << 0;
    }

    void ticksStayInTheMiddleOfTheirSecond()
    {
        QFETCH(int, intervalMs);
        QFETCH(int, msec);
        QFETCH(int, waitMs);
        QCOMPARE(ItemClock::realignedWaitMs(intervalMs, msec), waitMs);
        // Wherever a tick lands, the one after lands half way through a later second,
        // never beyond the second after the next.
        if (waitMs > 0) {
            // Counted from the start of the current second: 990 + 510 = 1500, which is 500 into
            // the next one.
            const int landing = msec + waitMs;
            QCOMPARE(landing % 1000, 500);
            QVERIFY(landing < 2000);
        }
    }

    void anItemMadeJustAfterASecondTicksMidSecond()
    {
        ClockOverride clock(QDateTime(QDate(2024, 3, 4), QTime(9, 5, 7, 2)));
        DispTimeWidget time(nullptr, QString());
        // 2 + 1498 = 1500, so the first tick comes at 09:05:08.500, away from the second's edge,
        // where a slightly early timer would show the old second again.
        QCOMPARE(time.refreshTimer()->interval(), 1498);
    }

    void theWeekdayTurnsAtMidnight()
    {
        // Sunday 23:59:59 on a clock that runs on from there.
        ClockOverride clock(QDateTime(QDate(2024, 3, 3), QTime(23, 59, 59)), ClockOverride::Running);
        DispWeekdayWidget weekday(nullptr, QString());
        QCOMPARE(weekday.text(), QStringLiteral("Sunday"));
        QVERIFY(weekday.midnightTimer()->isActive());
        // Midnight is one second off. The hourly refresh cannot come within the wait below, so the
        // new name has to come from this timer.
        QVERIFY(weekday.midnightTimer()->interval() <= 1100);
        QTRY_COMPARE_WITH_TIMEOUT(weekday.text(), QStringLiteral("Monday"), kWaitMs);
        // Waiting for the next midnight again, a day away (cut to the hour).
        QTRY_VERIFY_WITH_TIMEOUT(weekday.midnightTimer()->isActive(), kWaitMs);
        QCOMPARE(weekday.midnightTimer()->interval(), 3600000);
    }

    void theNextDayBeginsWhereTheClocksSkipMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        // The real time until the new day begins, not the difference of clock readings. From
        // 09:05:07.500 on a plain day it is 14 h 54 min 52.5 s.
        QTest::addColumn<qint64>("waitMs");
        // Local times: a QDateTime made inside the test's own time zone.
        QTest::newRow("plain day") << QByteArray("Europe/Berlin") << QDateTime(QDate(2024, 3, 4), QTime(9, 5, 7, 500))
                                   << qint64(14 * kHourMs + 54 * 60000 + 52500);
        // 23:59:59 is followed by 01:00:00: the new day begins one second later.
        QTest::newRow("Beirut, a second before the gap") << QByteArray("Asia/Beirut")
                                                         << QDateTime(QDate(2024, 3, 30), QTime(23, 59, 59)) << qint64(1000);
        // The gap starts at midnight itself, so 01:00 is the instant that would have been 00:00,
        // and noon is still 12 hours away.
        QTest::newRow("Beirut, noon before the gap") << QByteArray("Asia/Beirut")
                                                     << QDateTime(QDate(2024, 3, 30), QTime(12, 0)) << qint64(12 * kHourMs);
        QTest::newRow("Santiago, noon before the gap") << QByteArray("America/Santiago")
                                                       << QDateTime(QDate(2024, 9, 7), QTime(12, 0)) << qint64(12 * kHourMs);
        // The clocks go back an hour before midnight: the day lasts 25 hours.
        QTest::newRow("Santiago, noon before the clocks go back") << QByteArray("America/Santiago")
                                                                  << QDateTime(QDate(2024, 4, 6), QTime(12, 0))
                                                                  << qint64(13 * kHourMs);
    }

    void theNextDayBeginsWhereTheClocksSkipMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(qint64, waitMs);
        // Has to come before the QDateTime below: a local time is turned into an instant by the
        // zone in force, and the row's own value was made under another one.
        TimeZoneOverride local(zone);
        // The row's moment again, read in this zone.
        const QDateTime at(now.date(), now.time());
        QCOMPARE(ItemClock::msecsToMidnight(at), waitMs);
    }

    void theWeekdayWaitsForADayThatSkipsMidnight()
    {
        // Declared first so that the clock's moments and the items' midnights are worked out in
        // this zone, and so that it is restored after they are gone.
        TimeZoneOverride local("Asia/Beirut");
        {
            // Noon before the gap: the hour's refresh comes first, not a timer that fires at once.
            ClockOverride clock(QDateTime(QDate(2024, 3, 30), QTime(12, 0)));
            DispWeekdayWidget weekday(nullptr, QString());
            // The day ends 12 hours later, but the wait is cut to one hour.
            QCOMPARE(weekday.midnightTimer()->interval(), int(kHourMs));
        }
        // A second before the gap, on a running clock: Sunday from the first moment after it.
        ClockOverride clock(QDateTime(QDate(2024, 3, 30), QTime(23, 59, 59)), ClockOverride::Running);
        DispWeekdayWidget weekday(nullptr, QString());
        QCOMPARE(weekday.text(), QStringLiteral("Saturday"));
        // The new day is 1000 ms away. Asking for more than 500 allows for time that has passed on
        // the running clock, yet rules out a timer set to fire at once.
        QVERIFY(weekday.midnightTimer()->interval() > 500);
        QTRY_COMPARE_WITH_TIMEOUT(weekday.text(), QStringLiteral("Sunday"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(weekday.midnightTimer()->isActive(), kWaitMs);
        QCOMPARE(weekday.midnightTimer()->interval(), int(kHourMs));
    }

    void theWeekLanguageIsReadOnceAndAgainAfterAChange()
    {
        ClockOverride clock(mondayMorning());
        BaseInfoConfig settings;
        settings.setLanguage(0);
        // Removes any fixed source, so that the item takes its language from the settings written
        // above.
        ItemLanguage::setSource({});
        DispDateWidget date(nullptr, QString());
        date.setFormat(QStringLiteral("week"));
        QCOMPARE(date.text(), QStringLiteral("Mon"));

        // Written behind the item's back: refreshes keep the language they read.
        settings.setLanguage(1);
        // A refresh rebuilds the text from the clock, but with the language read earlier, hence
        // still "Mon".
        date.updateDate();
        QCOMPARE(date.text(), QStringLiteral("Mon"));

        // The settings window installs the new language's translator.
        AnyTranslator translator;
        // Installing the translator announces the language change that makes the item read the
        // setting again.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE_WITH_TIMEOUT(date.text(), QStringLiteral("星期一"), kWaitMs);
        // The setting is written before the translator goes, because its removal is what makes the
        // item read again; the other way round it could read 1 once more.
        settings.setLanguage(0);
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(date.text(), QStringLiteral("Mon"), kWaitMs);
    }

    void recordsCarryTheirTypeAndRestoreStyleButNotText()
    {
        ClockOverride clock(mondayMorning());
        DispDateWidget date(nullptr, QString());
        DispTimeWidget time(nullptr, QString());
        DispWeekdayWidget weekday(nullptr, QString());
        const QFont font(QStringLiteral("DejaVu Sans"), 18);
        const QList<QPair<DispClockLabel*, qint32>> items = {{&date, 3}, {&time, 4}, {&weekday, 5}};
        for (const auto& entry : items) {
            DispClockLabel* item = entry.first;
            item->setPos(12, 34);
            item->setColor(QColor(1, 2, 3));
            item->setFont(font);
            const QByteArray record = item->saveData(QString());
            const RecordFields fields = fieldsOf(record);
            // The length counts its own four bytes too, as it equals the size of the whole record.
            QCOMPARE(fields.length, quint32(record.size()));
            QCOMPARE(fields.type, entry.second);
            QCOMPARE(fields.name, item->objectName());
            QCOMPARE(fields.pos, QPointF(12, 34));
            QCOMPARE(fields.color, QColor(1, 2, 3));
            // The font was made with 18 points, but the item keeps it as 18 pixels. A font sized
            // in points would report -1 here.
            QCOMPARE(fields.font.pixelSize(), 18);
            QCOMPARE(fields.text, item->text());
        }

        // A whole record with the item's own prefix: name, position, colour and font; the
        // text stays the clock's and the format its own.
        date.setFormat(QStringLiteral("hh:mm"));
        // The record carries type 4, a time item's, and the date item still takes it: the name's
        // prefix decides, not the type. Its text field holds "stored text", which must not appear.
        date.loadData(recordOf(4, QStringLiteral("date_77"), QPointF(5, 6), Qt::blue, QFont(QStringLiteral("DejaVu Sans"), 30)),
                      QString());
        QCOMPARE(date.objectName(), QStringLiteral("date_77"));
        QCOMPARE(date.pos(), QPointF(5, 6));
        QCOMPARE(date.color(), QColor(Qt::blue));
        QCOMPARE(date.font().pixelSize(), 30);
        QCOMPARE(date.text(), QStringLiteral("09:05"));
        QCOMPARE(date.format(), QStringLiteral("hh:mm"));

        // Anything less changes nothing.
        const QByteArray whole = recordOf(5, QStringLiteral("weekday_3"), QPointF(7, 8), Qt::green, font);
        // Each entry spoils one thing in a record that would otherwise load. The first string
        // names the case in the failure message.
        const QList<QPair<const char*, QByteArray>> refused = {
            {"another kind's name", recordOf(5, QStringLiteral("date_3"), QPointF(7, 8), Qt::green, font)},
            {"cut short", whole.left(whole.size() - 3)},
            {"position not a number",
             recordOf(5, QStringLiteral("weekday_3"), QPointF(std::numeric_limits<double>::quiet_NaN(), 8), Qt::green, font)},
            {"font of 1e300 points", recordOf(5, QStringLiteral("weekday_3"), QPointF(7, 8), Qt::green, [] {
                 // Built in a lambda because the QFont constructor takes whole points, while this
                 // size needs setPointSizeF.
                 QFont huge(QStringLiteral("DejaVu Sans"));
                 huge.setPointSizeF(1e300);
                 return huge;
             }())},
        };
        const QString before = weekday.objectName();
        for (const auto& row : refused) {
            weekday.loadData(row.second, QString());
            // The name and the position set in the loop above must both survive. The records hold
            // (7, 8), so a record applied halfway would be noticed.
            QVERIFY2(weekday.objectName() == before && weekday.pos() == QPointF(12, 34), row.first);
        }
        // The unspoiled record loads, which shows that the refusals came from the one flaw in each
        // and not from something they share.
        weekday.loadData(whole, QString());
        QCOMPARE(weekday.objectName(), QStringLiteral("weekday_3"));
    }

    void theAttributeGridSwitchesTheFormat()
    {
        ClockOverride clock(mondayMorning());
        DispDateWidget date(nullptr, QString());
        std::unique_ptr<QGridLayout> grid(date.createAttributeLayout());
        QWidget host;
        // The host takes ownership of the grid, hence the release. It also becomes parent of the
        // grid's widgets, without which findChildren would not find the boxes.
        host.setLayout(grid.release());
        const QList<QCheckBox*> boxes = host.findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 4);
        QStringList texts;
        for (QCheckBox* box : boxes)
            texts.append(box->text());
        QCOMPARE(texts, (QStringList{"Y/M/D", "M/D", "D/M/Y", "D/M"}));
        QVERIFY(boxes.first()->isChecked());
        boxes.at(3)->click();
        QCOMPARE(date.format(), QStringLiteral("dd/MM"));
        QCOMPARE(date.text(), QStringLiteral("04/03"));
        // The boxes exclude one another: choosing the fourth has cleared the one checked at the
        // start.
        QVERIFY(!boxes.first()->isChecked());
        boxes.at(2)->click();
        QCOMPARE(date.text(), QStringLiteral("04/03/2024"));
    }

    void aDateTimeDropStacksTheTrio()
    {
        ClockOverride clock(mondayMorning());
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        // A date item that is already there, at a position of its own so that the search below can
        // tell it from the dropped ones.
        canvas.addDateWidget(QString(), QPointF(200, 200));
        // Starts listening after that first item is added, so the count covers the drop alone: one
        // announcement for three new items.
        QSignalSpy listed(&canvas, &DispScene::widgetListUpdated);
        dropEntry(canvas, QStringLiteral("DateTime"), QPointF(10, 20));
        QCOMPARE(listed.count(), 1);

        QList<DispClockLabel*> trio;
        // Ascending order lists the lowest item first, which makes the trio come out as date,
        // time, weekday. Proxies and other items fail the cast and are skipped.
        for (QGraphicsItem* item : canvas.items(Qt::AscendingOrder)) {
            auto* label = qobject_cast<DispClockLabel*>(item->toGraphicsObject());
            if (label && label->pos() != QPointF(200, 200))
                trio.append(label);
        }
        QCOMPARE(trio.size(), 3);
        QVERIFY(qobject_cast<DispDateWidget*>(trio.at(0)));
        QVERIFY(qobject_cast<DispTimeWidget*>(trio.at(1)));
        QVERIFY(qobject_cast<DispWeekdayWidget*>(trio.at(2)));
        QCOMPARE(trio.at(0)->pos(), QPointF(10, 20));
        // Each item sits 28 below the one before: 20, 48, 76.
        QCOMPARE(trio.at(1)->pos(), QPointF(10, 48));
        QCOMPARE(trio.at(2)->pos(), QPointF(10, 76));
        QCOMPARE(canvas.selectedItems(), (QList<QGraphicsItem*>{trio.at(0)}));
        QCOMPARE(trio.at(2)->text(), QStringLiteral("Monday"));

        // A theme's items go; the time and weekday items are no theme's and stay.
        QCOMPARE(canvas.dateItems().size(), 2);
        canvas.removeAllItems();
        // Objects given to deleteLater would outlive this function without an event loop, so their
        // deletion is carried out here, before the items are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(canvas.dateItems().isEmpty());
        int left = 0;
        for (QGraphicsItem* item : canvas.items()) {
            if (qobject_cast<DispClockLabel*>(item->toGraphicsObject()))
                ++left;
        }
        QCOMPARE(left, 2);
    }

    void theTrioPlacesSelectsAndCleansUp()
    {
        ClockOverride clock(mondayMorning());
        // A QPointer turns null when its object is destroyed, which lets the test ask about the
        // item after the trio has gone.
        QPointer<DispDateWidget> unplaced;
        {
            DispDateTimeComp trio(nullptr, QPointF(10, 40));
            QCOMPARE(trio.objectName(), QStringLiteral("data_time_comp"));
            QCOMPARE(trio.timeItem()->pos(), QPointF(10, 68));
            QCOMPARE(trio.weekdayItem()->pos(), QPointF(10, 96));
            unplaced = trio.dateItem();
        }
        // Never put on a canvas: gone with the trio.
        QVERIFY(unplaced.isNull());

        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* trio = new DispDateTimeComp(nullptr, QPointF(10, 40));
        trio->addToScene(&canvas);
        // The canvas's user may delete an item while the trio still exists. select must then pass
        // over the date item and choose the time item.
        delete trio->dateItem();
        trio->select();
        QVERIFY(trio->timeItem()->isSelected());
        // Items that were put on a canvas are not deleted with the trio, unlike the unplaced ones
        // above.
        delete trio;
        QCOMPARE(canvas.items().size(), 4); // time and weekday, each with its proxy
    }

    void theCanvasFactoriesPlaceAndSelect()
    {
        ClockOverride clock(mondayMorning());
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        DispDateWidget* date = canvas.addDateWidget(QString(), QPointF(3, 4));
        // The given name is appended to the class's own prefix, so "_x" becomes "time_x"; an empty
        // one gets a number instead.
        DispTimeWidget* time = canvas.addTimeWidget(QStringLiteral("_x"), QPointF(5, 6));
        QCOMPARE(time->objectName(), QStringLiteral("time_x"));
        DispWeekdayWidget* weekday = canvas.addWeekdayWidget(QString(), QPointF(7, 8));
        QCOMPARE(date->pos(), QPointF(3, 4));
        QCOMPARE(weekday->pos(), QPointF(7, 8));
        // Each factory call selects its new item and drops the earlier selection, so the last one
        // added is left.
        QCOMPARE(canvas.selectedItems(), (QList<QGraphicsItem*>{weekday}));
        // Time and weekday items are not listed here, which fits with removeAllItems leaving them
        // on the canvas.
        QCOMPARE(canvas.dateItems(), (QList<DispWidget*>{date}));
    }
};

QTEST_MAIN(DateTimeItemsTest)
#include "DateTimeItemsTest.moc"
