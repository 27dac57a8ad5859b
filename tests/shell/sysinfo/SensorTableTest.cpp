// The sensor table window and the six tiles under the canvas, on synthetic reading lists
// and a real "sensorName.cfg" in the test's own settings folder.
#include "HomePageRig.h"
#include "SensorListFixture.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "DispAllSensorInfo.h"
#include "DispSceneView.h"
#include "DispSystemInfoView.h"
#include "SensorNameConfig.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

// Asked for at each call and not kept in a constant, because AppPaths::init() runs only in
// initTestCase().
QString namesFile()
{
    return AppPaths::configPath(QStringLiteral("sensorName.cfg"));
}

// A file that is missing or cannot be opened reads as empty, so comparing two results does not
// tell a missing file from an empty one.
QByteArray fileBytes()
{
    QFile file(namesFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt reloads a settings file it has read only when its size or time stamp changes, so
// each hand-written file gets a time stamp of its own.
void writeNamesFile(const QByteArray& text)
{
    static int written = 0;
    QDir().mkpath(QFileInfo(namesFile()).absolutePath());
    QFile file(namesFile());
    // QVERIFY returns from the function it stands in, which is why this helper returns void. A
    // failure here is recorded, but the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // The bytes have to reach the file before its time is set; a write left until closing would
    // change the modification time again.
    QVERIFY(file.flush());
    ++written;
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-written), QFileDevice::FileModificationTime));
}

// Reading i of sensor "Sensor i", labelled "Reading i", worth i + 0.5 "%".
QVector<SensorReading> numberedReadings(int count)
{
    // The half shows how a number is written: the table gives reading 17 as "17.5%", a tile gives
    // it as "17".
    QVector<SensorReading> readings;
    for (int i = 0; i < count; ++i) {
        SensorReading r = fixtureReading(i + 0.5, QStringLiteral("%"));
        // Each reading has a sensor of its own, so sensor number, table row and the section number
        // in the names file are the same. The tests use one for the other.
        r.sensorIndex = i;
        r.sensorName = QStringLiteral("Sensor %1").arg(i);
        r.sensorLabel = r.sensorName;
        r.readingLabel = QStringLiteral("Reading %1").arg(i);
        // Readings filled like this match none of the tiles' default rules. A test that wants a
        // tile to find a reading sets its kind, type and label itself.
        r.readingType = 8;
        readings.append(r);
    }
    return readings;
}

// Delivers the event synchronously, so its effect can be checked on the next line. "buttons" is
// what is held after the event: the left button for a press or a drag, none for a release. A move
// is caused by no button, hence the separate argument.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// As a window system delivers a double click: a click, then the second press as a double
// click. An item view takes a double click only on the cell its last press hit.
void doubleClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
}

// Marks a text with the context it was looked up in.
class ContextTranslator : public QTranslator
{
public:
    // Every lookup succeeds and shows its context: "Save" looked up in "DispAllSensorInfo" becomes
    // "DispAllSensorInfo:Save".
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromLatin1(sourceText);
    }
    // A translator that has loaded no file counts as empty by default; this one makes its texts
    // itself and has to say that it holds some.
    bool isEmpty() const override { return false; }
};

// Every column needs a header item, since the pointer is used without a check.
QStringList headerTexts(const QTableWidget* table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

} // namespace

// The tests share one sensor manager, the program-wide sensorReadingList and one names file;
// init() resets the last two before each test. A test that needs other readings sets them before
// it builds a window or view, because table rows and tile positions are worked out during
// construction. Most tests emit updateDisplayData() themselves, which makes the moment of a
// refresh certain.
class SensorTableTest : public QObject
{
    Q_OBJECT

private slots:
    // The paths come first: init() and the helpers above ask AppPaths for the place of the names
    // file.
    void initTestCase()
    {
        AppPaths::init();
        m_sensors = idleSensorManager();
    }

    // Runs before each test function. Without the removal, a remark or tile choice stored by one
    // test, such as index 17 for tile 6, would be read by the windows of the next.
    void init()
    {
        QFile::remove(namesFile());
        setSensorLists(numberedReadings(20), {});
    }

    // The reading list belongs to the whole program and not to this object, so it is emptied
    // explicitly.
    void cleanupTestCase()
    {
        sensorReadingList.clear();
        m_sensors.reset();
    }

    // ------------------------------------------------------------ the sensor table

    void firstBuildShowsEachSensorLabelAndWritesIt()
    {
        // Six readings in place of the usual twenty, so that section "[6]" is the first one that
        // must not be written.
        setSensorLists(numberedReadings(6), {});
        DispAllSensorInfo table(m_sensors.get());
        QCOMPARE(table.table()->rowCount(), 6);
        QCOMPARE(headerTexts(table.table()), (QStringList{"Project Name", "Value", "Remarks"}));
        QCOMPARE(table.titleLabel()->text(), QStringLiteral("Parameter Setting"));
        QCOMPARE(table.size(), QSize(602, 617));
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(table.remarkField(row)->text(), QStringLiteral("Sensor %1").arg(row));
            QCOMPARE(table.rowBox(row)->text(), QStringLiteral("Reading %1").arg(row));
            QCOMPARE(table.table()->item(row, 1)->text(), QStringLiteral("%1.5%").arg(row));
            // Exactly this flag: the value cell can be neither selected nor edited.
            QCOMPARE(table.table()->item(row, 1)->flags(), Qt::ItemIsEnabled);
        }
        QCOMPARE(table.selectedRow(), 0);
        QVERIFY(table.rowBox(0)->isChecked());
        // Nothing has been saved by hand so far; building the window alone wrote the default
        // remarks, one section for each sensor.
        const QString text = QString::fromUtf8(fileBytes());
        for (int row = 0; row < 6; ++row)
            QVERIFY2(text.contains(QStringLiteral("[%1]\ngroup=Sensor %1\n").arg(row)), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("[6]")));

        // A later build takes the stored remarks.
        table.setRemark(QStringLiteral("2"), QStringLiteral("Pump"));
        // Built from the same readings, so the difference comes from the file: a stored remark
        // takes precedence over the sensor's label.
        DispAllSensorInfo again(m_sensors.get());
        QCOMPARE(again.remarkField(2)->text(), QStringLiteral("Pump"));
        QCOMPARE(again.remark(QStringLiteral("2")), QStringLiteral("Pump"));
        // A null string, as opposed to an empty one, says that no remark is stored for that
        // sensor.
        QVERIFY(again.remark(QStringLiteral("6")).isNull());
    }

    void cancelPutsTheStoredRemarkBackAndSaveStoresIt()
    {
        DispAllSensorInfo table(m_sensors.get());
        table.show();
        // Taken after construction, which has written the default remarks, and before the edit, so
        // any difference later would come from "Cancel".
        const QByteArray stored = fileBytes();
        table.remarkField(3)->setText(QStringLiteral("Water pump"));
        QTest::mouseClick(table.cancelButton(), Qt::LeftButton);
        QVERIFY(!table.isVisible());
        // The field must go back to the stored text, because the window is only hidden and the
        // same fields appear at the next show.
        QCOMPARE(table.remarkField(3)->text(), QStringLiteral("Sensor 3"));
        QCOMPARE(fileBytes(), stored);

        table.show();
        table.remarkField(3)->setText(QStringLiteral("Water pump"));
        QTest::mouseClick(table.saveButton(), Qt::LeftButton);
        QVERIFY(!table.isVisible());
        QCOMPARE(table.remark(QStringLiteral("3")), QStringLiteral("Water pump"));
        QCOMPARE(table.remarkField(3)->text(), QStringLiteral("Water pump"));
        // A neighbouring row keeps its remark when another row's is edited.
        QCOMPARE(table.remark(QStringLiteral("4")), QStringLiteral("Sensor 4"));
    }

    void saveReportsTheCheckedRowAndCancelOrCloseNothing()
    {
        DispAllSensorInfo table(m_sensors.get());
        QSignalSpy chosen(&table, &DispAllSensorInfo::updateSelectIndex);
        // The boxes exclude each other: the click on row 5 clears both row 2 and row 0, which was
        // checked from the start.
        table.rowBox(2)->click();
        table.rowBox(5)->click();
        QVERIFY(!table.rowBox(2)->isChecked());
        QVERIFY(!table.rowBox(0)->isChecked());
        QCOMPARE(table.selectedRow(), 5);
        // With twenty rows the valid positions are 0 to 19. One outside them is ignored and the
        // earlier selection stays.
        table.selectRow(99);
        table.selectRow(-1);
        QCOMPARE(table.selectedRow(), 5);
        QVERIFY(table.rowBox(5)->isChecked());

        // The window is left once by "Cancel" and once by the close button while row 5 is checked;
        // neither may emit updateSelectIndex.
        table.show();
        QTest::mouseClick(table.cancelButton(), Qt::LeftButton);
        table.show();
        QTest::mouseClick(table.closeButton(), Qt::LeftButton);
        QVERIFY(!table.isVisible());
        QCOMPARE(chosen.count(), 0);
        // The selection outlives "Cancel".
        QCOMPARE(table.selectedRow(), 5);

        table.show();
        table.remarkField(5)->setText(QStringLiteral("Fan"));
        QTest::mouseClick(table.saveButton(), Qt::LeftButton);
        // One signal for the one save. It carries the row and the remark as just edited, "Fan",
        // not the earlier "Sensor 5".
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 5);
        QCOMPARE(chosen.at(0).at(1).toString(), QStringLiteral("Fan"));
    }

    void valuesAreWrittenWithTheirUnitsAndFollowTheRefreshes()
    {
        QVector<SensorReading> readings = numberedReadings(3);
        readings[0].value = 45.5;
        readings[0].unit = QStringLiteral("\u00B0C");
        readings[1].value = 1234567;
        readings[1].unit = QStringLiteral("KB/s");
        setSensorLists(readings, {});
        DispAllSensorInfo table(m_sensors.get());
        QCOMPARE(table.table()->item(0, 1)->text(), QStringLiteral("45.5\u00B0C"));
        // Values are written with six significant digits and the unit follows without a space:
        // 1234567 becomes "1.23457e+06", and 0.000123456789 further down becomes "0.000123457".
        QCOMPARE(table.table()->item(1, 1)->text(), QStringLiteral("1.23457e+06KB/s"));

        // The same temperature in the other unit, 45.5 * 1.8 + 32 = 113.9, so a refresh has to
        // replace the unit along with the number.
        readings[0].value = 113.9;
        readings[0].unit = QStringLiteral("\u00B0F");
        readings[2].value = 0.000123456789;
        QVERIFY(sensorReadingList.publish(readings));
        // Hidden, the window leaves its values to the moment it shows.
        emit m_sensors->updateDisplayData();
        QCOMPARE(table.table()->item(0, 1)->text(), QStringLiteral("45.5\u00B0C"));
        table.show();
        QCOMPARE(table.table()->item(0, 1)->text(), QStringLiteral("113.9\u00B0F"));
        QCOMPARE(table.table()->item(2, 1)->text(), QStringLiteral("0.000123457%"));
        // The window is visible now, so the signal alone has to bring the new value in. A whole
        // number is written without decimals.
        readings[1].value = 12;
        QVERIFY(sensorReadingList.publish(readings));
        emit m_sensors->updateDisplayData();
        QCOMPARE(table.table()->item(1, 1)->text(), QStringLiteral("12KB/s"));
        // Labels and remarks are not refreshed.
        QCOMPARE(table.rowBox(0)->text(), QStringLiteral("Reading 0"));
    }

    void aPressInTheTitleBandDragsTheWindow()
    {
        DispAllSensorInfo table(m_sensors.get());
        table.move(200, 200);
        table.show();
        // The position is read only once the window is on the screen, since the window system may
        // put it elsewhere than at the requested point.
        QVERIFY(QTest::qWaitForWindowExposed(&table, kWaitMs));
        const QPoint start = table.pos();
        sendMouse(&table, QEvent::MouseButtonPress, QPoint(100, 20), Qt::LeftButton);
        sendMouse(&table, QEvent::MouseMove, QPoint(130, 60), Qt::LeftButton);
        sendMouse(&table, QEvent::MouseButtonRelease, QPoint(130, 60), Qt::NoButton);
        // The window moves by the pointer's way from the press: (130, 60) - (100, 20) = (30, 40).
        QCOMPARE(table.pos(), start + QPoint(30, 40));

        const QPoint moved = table.pos();
        // This press, at height 40, lies below the title band, while the one at height 20 was
        // inside it. A drag starting here would shift the window by (50, 50).
        sendMouse(&table, QEvent::MouseButtonPress, QPoint(100, 40), Qt::LeftButton);
        sendMouse(&table, QEvent::MouseMove, QPoint(150, 90), Qt::LeftButton);
        sendMouse(&table, QEvent::MouseButtonRelease, QPoint(150, 90), Qt::NoButton);
        // After a release, moves do nothing either.
        sendMouse(&table, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
        QCOMPARE(table.pos(), moved);
    }

    void headerClicksDoNothing()
    {
        DispAllSensorInfo table(m_sensors.get());
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table, kWaitMs));
        // A row other than the initial one, so that a header click which resets the selection
        // would be noticed.
        table.rowBox(4)->click();
        QHeaderView* top = table.table()->horizontalHeader();
        QHeaderView* side = table.table()->verticalHeader();
        QSignalSpy topClicks(top, &QHeaderView::sectionClicked);
        QSignalSpy sideClicks(side, &QHeaderView::sectionClicked);
        // A header is a scroll area and gets its mouse events through its viewport. The points lie
        // five pixels inside the first column's and the third row's section.
        QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, QPoint(top->sectionViewportPosition(0) + 5, 5));
        QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, QPoint(5, side->sectionViewportPosition(2) + 5));
        QCOMPARE(topClicks.count() + sideClicks.count(), 0);
        QVERIFY(table.table()->selectedItems().isEmpty());
        QCOMPARE(table.selectedRow(), 4);
        QCOMPARE(table.table()->item(0, 1)->text(), QStringLiteral("0.5%"));
    }

    void textsComeFromTheirContexts()
    {
        ContextTranslator translator;
        // Installed before the window is built, because the constructor already looks its texts
        // up.
        QCoreApplication::installTranslator(&translator);
        {
            // The title and the buttons have two contexts: "DispAllSensorInfo" during construction
            // and "dispAllSensorInfo" after a language change. Contexts are case-sensitive, so a
            // translation has to hold these texts under both. The column headings still show the
            // first context after the change.
            DispAllSensorInfo table(m_sensors.get());
            QCOMPARE(table.titleLabel()->text(), QStringLiteral("DispAllSensorInfo:Parameter Setting"));
            QCOMPARE(table.saveButton()->text(), QStringLiteral("DispAllSensorInfo:Save"));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&table, &change);
            QCOMPARE(table.titleLabel()->text(), QStringLiteral("dispAllSensorInfo:Parameter Setting"));
            QCOMPARE(table.cancelButton()->text(), QStringLiteral("dispAllSensorInfo:Cancel"));
            QCOMPARE(table.saveButton()->text(), QStringLiteral("dispAllSensorInfo:Save"));
            QCOMPARE(headerTexts(table.table()).first(), QStringLiteral("DispAllSensorInfo:Project Name"));
        }
        // The inner block has destroyed the window by now, so the removal causes no further lookup
        // in it.
        QCoreApplication::removeTranslator(&translator);
    }

    void anEmptyListGivesAnEmptyTableThatReportsNothing()
    {
        setSensorLists({}, {});
        DispAllSensorInfo table(m_sensors.get());
        QSignalSpy chosen(&table, &DispAllSensorInfo::updateSelectIndex);
        QCOMPARE(table.table()->rowCount(), 0);
        // The selected row is 0 even without rows, so the number alone does not show that
        // something is chosen; saving has to check that the row exists.
        QCOMPARE(table.selectedRow(), 0);
        table.selectRow(0);
        QTest::mouseClick(table.saveButton(), Qt::LeftButton);
        // No row exists to be chosen: a tile would otherwise take a position naming nothing.
        QCOMPARE(chosen.count(), 0);
        // No check follows: showing and refreshing a table without rows only has to get through
        // without touching a missing cell.
        table.show();
        emit m_sensors->updateDisplayData();
    }

    // ------------------------------------------------------------ the tiles

    void tilesStartWithPlaceholdersAndShowTheirReadings()
    {
        // Reading 4 is made to fit the default rule of tile 3; the other seven fit no tile.
        QVector<SensorReading> readings = numberedReadings(8);
        readings[4].sensorKind = 11;
        readings[4].readingType = 7;
        readings[4].readingLabel = QStringLiteral("Total CPU Usage");
        readings[4].value = 37.8;
        setSensorLists(readings, {});
        DispSystemInfoView view(m_sensors.get());
        QCOMPARE(view.height(), 130);
        QCOMPARE(view.minimumWidth(), 480);
        const QStringList titles = {"CPU:\u00B0C", "CPU:MHz", "CPU:%", "GPU:\u00B0C", "GPU:MHz", "GPU:%"};
        const QStringList placeholders = {"30\u00B0C", "5000", "30", "30\u00B0C", "30\u00B0C", "30\u00B0C"};
        for (int tile = 1; tile <= 6; ++tile) {
            QCOMPARE(view.tileTitle(tile)->text(), titles.at(tile - 1));
            QCOMPARE(view.tileValue(tile)->text(), placeholders.at(tile - 1));
            QCOMPARE(view.tileBar(tile)->value(), 10);
            QCOMPARE(view.tileWidget(tile)->size(), QSize(148, 45));
        }
        // The position is known from construction on, although the tile still shows its
        // placeholder.
        QCOMPARE(view.tilePosition(3), 4);

        // Hidden (no panel yet), the tiles take their values as they show.
        emit m_sensors->updateDisplayData();
        QCOMPARE(view.tileValue(3)->text(), placeholders.at(2));
        view.show();
        // The fraction is cut off, not rounded: 37.8 gives "37" in the text and 37 in the bar.
        QCOMPARE(view.tileValue(3)->text(), QStringLiteral("37"));
        QCOMPARE(view.tileBar(3)->value(), 37);
        QCOMPARE(view.tileTitle(3)->text(), QStringLiteral("CPU:%"));
        // The tiles whose rule matches nothing show no reading, not reading 0's "0".
        for (int tile : {1, 2, 4, 5, 6}) {
            QCOMPARE(view.tilePosition(tile), int(SystemInfoTileRules::kNoReading));
            QCOMPARE(view.tileValue(tile)->text(), QString());
            QCOMPARE(view.tileBar(tile)->value(), 0);
            QCOMPARE(view.tileTitle(tile)->text(), titles.at(tile - 1));
        }
    }

    // A machine without temperature sensors or graphics (the bare virtual machine's tree,
    // read by the real library): the temperature and graphics tiles show nothing rather
    // than the processor clock, until a reading is chosen for them; a stored choice holds.
    void tilesOfReadingsTheMachineLacksShowNone()
    {
        // The variable is set only around the construction of this manager, so that managers built
        // by later tests do not read this tree.
        qputenv("SENSORLIB_SYSROOT", QFile::encodeName(QString::fromLocal8Bit(qgetenv("TREVKA_SOURCE_DIR"))
                                                       + QStringLiteral("/tests/data/sysroot/bare-vm")));
        DispSensorManager bare(SensorPlatform::linuxDefaults());
        qunsetenv("SENSORLIB_SYSROOT");
        QVERIFY(bare.isInitialised());
        // A copy of the shared list, which this manager has filled in place of the readings init()
        // put there.
        const QVector<SensorReading> readings = sensorReadingList.snapshot();
        int clock = -1;
        // The second condition ends the search at the first match; -1 remains if there is none.
        for (int i = 0; i < readings.size() && clock < 0; ++i) {
            if (readings.at(i).readingLabel == QLatin1String("Core Average Clock"))
                clock = i;
        }
        // The test depends on the clock being reading 0: a tile that fell back to position 0 for
        // want of a match would show the clock, and the stored "index=0" of tile 5 is a real
        // choice that must be told apart from that.
        QCOMPARE(clock, 0);
        // The expected text is made by the same function from the same reading, so the test does
        // not depend on the clock's actual value.
        const QString clockText = SystemInfoTileRules::show(readings.at(clock).value, readings.at(clock).unit).valueText;
        // Written before the view is built, because the constructor reads the stored choices.
        writeNamesFile("[view5]\nindex=0\n");

        DispSystemInfoView view(&bare);
        view.show();
        QCOMPARE(view.tilePosition(2), clock);
        QCOMPARE(view.tileValue(2)->text(), clockText);
        QVERIFY(!view.tileValue(3)->text().isEmpty());
        // Tile 5 is left out: it has the same lack of a default reading, but its stored choice
        // gives it one.
        for (int tile : {1, 4, 6}) {
            QCOMPARE(view.tilePosition(tile), int(SystemInfoTileRules::kNoReading));
            QCOMPARE(view.tileValue(tile)->text(), QString());
            QCOMPARE(view.tileBar(tile)->value(), 0);
        }
        // Chosen before: reading 0 it is.
        QCOMPARE(view.tilePosition(5), 0);
        QCOMPARE(view.tileValue(5)->text(), clockText);

        // Picked in the table, a reading shows at once, and again after a restart.
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
        doubleClick(view.tileWidget(4));
        QTRY_VERIFY_WITH_TIMEOUT(view.sensorTable()->isVisible(), kWaitMs);
        view.sensorTable()->rowBox(2)->click();
        QTest::mouseClick(view.sensorTable()->saveButton(), Qt::LeftButton);
        // Called directly, so the tile is filled without waiting for the next refresh signal.
        view.updateTiles();
        QCOMPARE(view.tilePosition(4), 2);
        QVERIFY(!view.tileValue(4)->text().isEmpty());
        // A second view built over the same file stands for the restart. Tile 4 finds its saved
        // choice there, and tile 6, for which nothing was saved, still has no reading.
        DispSystemInfoView restarted(&bare);
        QCOMPARE(restarted.tilePosition(4), 2);
        QCOMPARE(restarted.tilePosition(6), int(SystemInfoTileRules::kNoReading));
    }

    void aChoiceSavedInTheTableMovesTheTileAndSurvivesARestart()
    {
        QVector<SensorReading> readings = numberedReadings(20);
        // These four fields make reading 3 the default of tile 6, so the choice made later
        // replaces a real reading.
        readings[3].sensorKind = 11;
        readings[3].readingType = 7;
        readings[3].readingKind = 101;
        readings[3].readingLabel = QStringLiteral("GPU D3D Usage");
        setSensorLists(readings, {});
        // Capturing has to run before the double click, whose log line is checked below.
        DebugLog::startCapture();
        {
            DispSystemInfoView view(m_sensors.get());
            QCOMPARE(view.tilePosition(6), 3);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
            DispAllSensorInfo* table = view.sensorTable();
            QVERIFY(!table->isVisible());
            doubleClick(view.tileWidget(6));
            QTRY_VERIFY_WITH_TIMEOUT(table->isVisible(), kWaitMs);
            QVERIFY(table->isModal());
            // Without a parent the table is a window of its own and is not laid out inside the
            // view.
            QVERIFY(table->parent() == nullptr);
            // The table opens with the tile's present reading checked, so saving without another
            // click would keep it.
            QCOMPARE(table->selectedRow(), 3);
            // Rows and columns count from 0 in a grid three tiles wide: tile 6 lies at row (6 - 1)
            // / 3 = 1 and column (6 - 1) % 3 = 2.
            QVERIFY(DebugLog::capturedContains(QStringLiteral("Double clicked cell at row: 1 column: 2")));

            table->rowBox(17)->click();
            QTest::mouseClick(table->saveButton(), Qt::LeftButton);
            // Saving takes effect at once: position, title and file change before any refresh. The
            // title becomes the remark of the chosen row.
            QCOMPARE(view.tilePosition(6), 17);
            QCOMPARE(view.tileTitle(6)->text(), QStringLiteral("Sensor 17"));
            QCOMPARE(view.readTileChoice(QStringLiteral("view6")), QStringLiteral("17"));
            QVERIFY(QString::fromUtf8(fileBytes()).contains(QStringLiteral("[view6]\nindex=17\n")));
            // The number itself follows with the refresh: reading 17 is worth 17.5 and shows as
            // "17".
            emit m_sensors->updateDisplayData();
            QCOMPARE(view.tileValue(6)->text(), QStringLiteral("17"));
            QCOMPARE(view.tileBar(6)->value(), 17);
        }
        DebugLog::stopCapture();

        DispSystemInfoView restarted(m_sensors.get());
        QCOMPARE(restarted.tilePosition(6), 17);
        QCOMPARE(restarted.tileTitle(6)->text(), QStringLiteral("Sensor 17"));
        // A tile without a stored choice keeps its default title; the saved one concerns tile 6
        // alone.
        QCOMPARE(restarted.tileTitle(5)->text(), QStringLiteral("GPU:MHz"));
    }

    void cancelInTheTableChangesNeitherTileNorFile()
    {
        DispSystemInfoView view(m_sensors.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
        const int before = view.tilePosition(2);
        doubleClick(view.tileWidget(2));
        QTRY_VERIFY_WITH_TIMEOUT(view.sensorTable()->isVisible(), kWaitMs);
        // Read while the table is open, so the remarks written when it was built are already
        // included and only the cancelled choice could make a difference.
        const QByteArray stored = fileBytes();
        view.sensorTable()->rowBox(9)->click();
        QTest::mouseClick(view.sensorTable()->cancelButton(), Qt::LeftButton);
        QCOMPARE(view.tilePosition(2), before);
        QCOMPARE(view.tileTitle(2)->text(), QStringLiteral("CPU:MHz"));
        QCOMPARE(fileBytes(), stored);
        // Null means that no choice was stored at all, not even the tile's present position.
        QVERIFY(view.readTileChoice(QStringLiteral("view2")).isNull());
    }

    void storedChoicesNamingNoReadingTakeTheDefault()
    {
        // Reading 6 fits the default rule of tile 3, so that tile shows that a bad choice leads
        // back to the rule and not merely to an empty tile.
        QVector<SensorReading> readings = numberedReadings(8);
        readings[6].sensorKind = 11;
        readings[6].readingType = 7;
        readings[6].readingLabel = QStringLiteral("Total CPU Usage");
        setSensorLists(readings, {});
        // With eight readings, 999 lies past the end, "abc" is no number, -4 is negative and the
        // fourth value is empty. The last, 2, is valid and has to be kept.
        writeNamesFile("[view1]\nindex=999\n[view2]\nindex=abc\n[view3]\nindex=-4\n[view4]\nindex=\n[view5]\nindex=2\n");
        DispSystemInfoView view(m_sensors.get());
        QCOMPARE(view.tilePosition(1), int(SystemInfoTileRules::kNoReading));
        QCOMPARE(view.tileTitle(1)->text(), QStringLiteral("CPU:\u00B0C"));
        QCOMPARE(view.tileTitle(2)->text(), QStringLiteral("CPU:MHz"));
        QCOMPARE(view.tilePosition(3), 6);
        QCOMPARE(view.tileTitle(3)->text(), QStringLiteral("CPU:%"));
        QCOMPARE(view.tileTitle(4)->text(), QStringLiteral("GPU:\u00B0C"));
        QCOMPARE(view.tilePosition(5), 2);
        QCOMPARE(view.tileTitle(5)->text(), QStringLiteral("Sensor 2"));
    }

    void tilesWithoutAReadingShowNone()
    {
        setSensorLists({}, {});
        // With an empty list even position 0 names nothing, so the stored choice is passed over
        // and the default title stays.
        writeNamesFile("[view1]\nindex=0\n");
        DispSystemInfoView view(m_sensors.get());
        view.show();
        emit m_sensors->updateDisplayData();
        QCOMPARE(view.tileValue(1)->text(), QString());
        QCOMPARE(view.tileTitle(1)->text(), QStringLiteral("CPU:\u00B0C"));
        QCOMPARE(view.tileBar(1)->value(), 0);

        // A choice past the list, whatever brought it there, names no reading either.
        setSensorLists(numberedReadings(4), {});
        // The call takes a reading's position and a title but no tile number; with no tile
        // double-clicked before, it applies to tile 1.
        view.applyTileChoice(1, QStringLiteral("Sensor 1"));
        view.updateTiles();
        QCOMPARE(view.tileValue(1)->text(), QStringLiteral("1"));
        QCOMPARE(view.tileBar(1)->value(), 1);
        // Position 50 is past the four readings. The title is taken all the same, while the value
        // is emptied and the bar goes to 0, so the previous "1" does not linger.
        view.applyTileChoice(50, QStringLiteral("Gone"));
        view.updateTiles();
        QCOMPARE(view.tileTitle(1)->text(), QStringLiteral("Gone"));
        QCOMPARE(view.tileValue(1)->text(), QString());
        QCOMPARE(view.tileBar(1)->value(), 0);
        // Tile 2 was given no choice and none of these readings fits its rule, so the changes to
        // tile 1 leave it empty.
        QCOMPARE(view.tileValue(2)->text(), QString());
    }

    // ------------------------------------------------------------ on the home page

    void theHomePageShowsLiveTilesBelowTheCanvas()
    {
        HomePageRig rig;
        DispSystemInfoView* tiles = rig.home->widgets().systemInfo;
        QVERIFY(tiles);
        // The cast gives null for a layout of another type, so the check after it also makes sure
        // that the tiles stand in a vertical column.
        auto* column = qobject_cast<QVBoxLayout*>(tiles->parentWidget()->layout());
        QVERIFY(column);
        QCOMPARE(column->indexOf(tiles), column->count() - 1);
        // The tiles share a parent with the canvas but are not inside it; together with their last
        // place in the column, this puts them below it.
        QVERIFY(rig.home->widgets().view->isAncestorOf(tiles) == false);
        QVERIFY(tiles->parentWidget()->isAncestorOf(rig.home->widgets().view));
        QCOMPARE(tiles->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // They take the full width but keep their height, which leaves the remaining height to the
        // other widgets of the column.
        QCOMPARE(tiles->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(tiles->sensorTable()->table()->rowCount(), sensorReadingList.size());
        // The home page's sensor thread drives them while they show: the average clock
        // replaces "5000".
        for (QWidget* widget = tiles; widget; widget = widget->parentWidget())
            widget->show();
        // The check is repeated while the event loop runs, which lets a refresh started on another
        // thread arrive; it fails only after kWaitMs.
        QTRY_COMPARE_WITH_TIMEOUT(tiles->tileValue(2)->text(), QStringLiteral("0"), kWaitMs);
    }

private:
    // Shared by the tests. Windows and views get a plain pointer to it and are local to their
    // test, so they are gone before cleanupTestCase() releases it.
    std::unique_ptr<DispSensorManager> m_sensors;
};

QTEST_MAIN(SensorTableTest)
#include "SensorTableTest.moc"
