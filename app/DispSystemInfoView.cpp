/*
 * Lays out six tiles in a 2 x 3 table, ties each to a position in the shared reading list and
 * redraws them from snapshots of that list. The constructor builds the tiles, then restoreTiles
 * gives them their positions; sensor passes reach updateTiles only between showEvent and
 * hideEvent. A double click notes its cell and opens the sensor table, whose updateSelectIndex
 * signal later brings the chosen position to applyTileChoice, which finds the tile by the noted
 * cell. Tiles are numbered from 1 while m_tiles is indexed from 0, hence the "tile - 1"
 * throughout.
 */
#include "DispSystemInfoView.h"

#include "DebugLog.h"
#include "DispAllSensorInfo.h"
#include "DispSensorManager.h"
#include "PictureCache.h"
#include "SensorNameConfig.h"
#include "SensorReadingList.h"
#include "ShellPictures.h"
#include "WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 3;
constexpr int kRowHeight = 55;
constexpr int kColumnWidth = 155;
const char* const kTileBackground = ":/images/home/param_bg.png";

// Both texts are UTF-8 because of the degree sign and are read with fromUtf8. The placeholder
// lasts until the first updateTiles, which runs as the view is shown.
struct TileText
{
    const char* title;
    const char* placeholder;
};

// Titles and placeholders are not translated.
const TileText kTileTexts[SystemInfoTileRules::kTileCount] = {
    {"CPU:\u00B0C", "30\u00B0C"}, {"CPU:MHz", "5000"}, {"CPU:%", "30"},
    {"GPU:\u00B0C", "30\u00B0C"}, {"GPU:MHz", "30\u00B0C"}, {"GPU:%", "30\u00B0C"},
};

// Set on the view, it also styles the labels, bars and table inside it. The sensor table window
// has no parent and takes none of it.
const char* const kViewStyle =
    "QLabel{color: white; border: none; font-family: 'Arial'; font-size: 14px;}"
    "QProgressBar{background: transparent; border: 1px solid #a68755;}"
    "QProgressBar::chunk{background-color: #a68755; border: none;}"
    "QTableWidget{background: transparent; border: none; outline: none;}"
    "QTableWidget::item{padding-left: 6px;}"
    "QTableWidget::item:selected{background: transparent;}";

} // namespace

DispSystemInfoView::DispSystemInfoView(DispSensorManager* sensors, QWidget* parent)
    : QWidget(parent)
    , m_sensors(sensors)
    , m_dialog(std::make_unique<DispAllSensorInfo>(sensors, nullptr))
{
    // Kept ahead of the tile loop, since buildTile asks for the size of the tile background.
    ShellPictures::load();
    // Set while the window is hidden: Qt applies a change of modality only when the window is next
    // shown.
    m_dialog->setAttribute(Qt::WA_ShowModal);
    m_dialog->hide();

    setStyleSheet(QString::fromLatin1(kViewStyle));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->setContentsMargins(5, 0, 0, 0);
    setMinimumWidth(kMinimumWidth);
    setFixedHeight(kHeight);

    m_table = new QTableWidget(2, kColumns, this);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    // The three columns share the table's width and grow with the view, while the rows stay at 55
    // px: two of them take 110 of the view's 130 px.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    // Tiles fill the table row by row: tile 4 goes to row 3 / 3 = 1, column 3 % 3 = 0. tileAt is
    // the inverse and must change together with this. The stretches on both sides keep a tile
    // centred as its column widens.
    for (int tile = 1; tile <= kTileCount; ++tile) {
        auto* cell = new QWidget;
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        row->addWidget(buildTile(tile, cell), 0, Qt::AlignVCenter);
        row->addStretch(1);
        m_table->setCellWidget((tile - 1) / kColumns, (tile - 1) % kColumns, cell);
    }
    column->addWidget(m_table);

    connect(m_table, &QTableWidget::doubleClicked, this, &DispSystemInfoView::onCellDoubleClicked);
    connect(m_dialog.get(), &DispAllSensorInfo::updateSelectIndex, this, &DispSystemInfoView::applyTileChoice);
    // Last, because it writes into the titles made by the loop above and asks the sensor table
    // window for remarks.
    restoreTiles();
}

DispSystemInfoView::~DispSystemInfoView() = default;

// Fills the tile's entry in m_tiles and returns its widget. The tile must be 1 to 6, as the index
// is not checked here. Without a background picture the tile takes 148 x 45 px.
QWidget* DispSystemInfoView::buildTile(int tile, QWidget* parent)
{
    Tile& t = m_tiles[size_t(tile - 1)];
    t.widget = new QWidget(parent);
    const QSize picture = PictureCache::size(QString::fromLatin1(kTileBackground));
    t.widget->setFixedSize(picture.isEmpty() ? QSize(148, 45) : picture);
    // Made before the texts and the bar: siblings are stacked in the order of their creation, so a
    // later background would cover them. It stays out of the grid to fill the whole tile.
    auto* background = new QLabel(t.widget);
    PictureCache::showOn(background, QString::fromLatin1(kTileBackground));
    background->setGeometry(t.widget->rect());

    // 95 + 50 px of texts in a 148 px tile leave little room around them.
    auto* grid = new QGridLayout(t.widget);
    // The widths add up exactly: 1 + 95 + 1 + 50 + 1 = 148. A wider text or margin no longer fits
    // the fallback tile size.
    grid->setContentsMargins(1, 5, 1, 5);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(4);
    const TileText& text = kTileTexts[tile - 1];
    t.title = new QLabel(QString::fromUtf8(text.title), t.widget);
    t.title->setFixedSize(95, 15);
    t.value = new QLabel(QString::fromUtf8(text.placeholder), t.widget);
    t.value->setFixedSize(50, 15);
    t.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t.bar = new QProgressBar(t.widget);
    // QProgressBar ignores a value outside its range and keeps its earlier fill.
    t.bar->setRange(0, 100);
    t.bar->setValue(10);
    t.bar->setTextVisible(false);
    grid->addWidget(t.title, 0, 0);
    grid->addWidget(t.value, 0, 1);
    grid->addWidget(t.bar, 1, 0, 1, 2);
    return t.widget;
}

QString DispSystemInfoView::tileGroup(int tile)
{
    return QStringLiteral("view%1").arg(tile);
}

// Row 1, column 2 gives 1 * 3 + 2 + 1 = 6. Since tiles start at 1, 0 is free to mean "no tile".
int DispSystemInfoView::tileAt(int row, int column)
{
    if (row < 0 || row >= 2 || column < 0 || column >= kColumns)
        return 0;
    return row * kColumns + column + 1;
}

// Sets each tile's position from its stored choice or its default. Without a sensor manager the
// default rules work on empty hardware facts. Only a stored choice changes the title, to the
// remark of its row; a default keeps the built-in one, such as "CPU:MHz".
void DispSystemInfoView::restoreTiles()
{
    const QVector<SensorReading> readings = sensorReadingList.snapshot();
    const HardwareFacts facts = m_sensors ? m_sensors->facts() : HardwareFacts();
    const std::array<int, kTileCount> defaults = SystemInfoTileRules::defaultPositions(readings, facts);
    for (int tile = 1; tile <= kTileCount; ++tile) {
        Tile& t = m_tiles[size_t(tile - 1)];
        const SystemInfoTileRules::StartChoice choice =
            SystemInfoTileRules::startChoice(readTileChoice(tileGroup(tile)), readings.size(), defaults[size_t(tile - 1)]);
        t.position = choice.position;
        if (choice.stored)
            t.title->setText(m_dialog->remark(SensorNameConfig::rowGroup(choice.position)));
    }
}

void DispSystemInfoView::updateTiles()
{
    // One snapshot a pass: each value comes with its own unit.
    const QVector<SensorReading> readings = sensorReadingList.snapshot();
    for (Tile& t : m_tiles) {
        // A position outside the list names no reading: another reading's value would
        // pass for this tile's.
        const bool hasReading = t.position >= 0 && t.position < readings.size();
        const SystemInfoTileRules::TileShow shown =
            hasReading ? SystemInfoTileRules::show(readings.at(t.position).value, readings.at(t.position).unit)
                       : SystemInfoTileRules::noReading();
        t.value->setText(shown.valueText);
        // The bar value is optional: without one the bar keeps its earlier fill while the text
        // still changes.
        if (shown.bar)
            t.bar->setValue(*shown.bar);
    }
    update();
}

// Hidden (no panel yet, or the window in the tray) the tiles would go unseen: they follow
// the sensor passes only while they show, and take the latest values as they show. Each
// connection costs the GUI thread a wake-up a second.
void DispSystemInfoView::showEvent(QShowEvent* event)
{
    updateTiles();
    // A window can get a show event again without a hide event that reached this view; a second
    // connection would run updateTiles twice for each pass.
    if (m_sensors && !m_sensorPasses)
        m_sensorPasses =
            connect(m_sensors, &DispSensorManager::updateDisplayData, this, &DispSystemInfoView::updateTiles);
    QWidget::showEvent(event);
}

void DispSystemInfoView::hideEvent(QHideEvent* event)
{
    // By the connection: the sensor manager may be gone when a window is hidden on its way out.
    disconnect(m_sensorPasses);
    // An empty connection tests false, which lets the next showEvent connect again.
    m_sensorPasses = QMetaObject::Connection();
    QWidget::hideEvent(event);
}

// show returns at once although the window is modal, so the choice comes later by signal and the
// cell has to be kept in members until then. The row of the tile's present reading is selected to
// start from.
void DispSystemInfoView::onCellDoubleClicked(const QModelIndex& index)
{
    WindowPlacement::placeOver(m_dialog.get(), this);
    m_dialog->show();
    m_clickedRow = index.row();
    m_clickedColumn = index.column();
    const int tile = tileAt(m_clickedRow, m_clickedColumn);
    if (tile > 0)
        m_dialog->selectRow(m_tiles[size_t(tile - 1)].position);
    DebugLog::write(QStringLiteral("Double clicked cell at row: %1 column: %2").arg(m_clickedRow).arg(m_clickedColumn));
}

// index is a position in the reading list, not a tile. Only the title changes at once; the value
// and bar follow with the next updateTiles. The position is stored as decimal text under the
// tile's group, so tile 2 with reading 7 stores "7" under "view2".
void DispSystemInfoView::applyTileChoice(int index, QString name)
{
    const int tile = tileAt(m_clickedRow, m_clickedColumn);
    if (tile == 0)
        return;
    Tile& t = m_tiles[size_t(tile - 1)];
    t.position = index;
    t.title->setText(name);
    writeTileChoice(tileGroup(tile), QString::number(index));
}

QString DispSystemInfoView::readTileChoice(const QString& group) const
{
    return SensorNameConfig().tileChoice(group);
}

// Like readTileChoice, works on a SensorNameConfig made for this one call, so the view holds no
// copy of the settings that could grow stale.
void DispSystemInfoView::writeTileChoice(const QString& group, const QString& value)
{
    SensorNameConfig().setTileChoice(group, value);
}

// A tile number outside 1 to 6 gives -1 here and null from the four accessors below.
int DispSystemInfoView::tilePosition(int tile) const
{
    return tile >= 1 && tile <= kTileCount ? m_tiles[size_t(tile - 1)].position : -1;
}

// For tiles 1 to 6 these pointers are set once the constructor is done, as it builds each tile.
// The widgets belong to the view and go with it.
QLabel* DispSystemInfoView::tileTitle(int tile) const
{
    return tile >= 1 && tile <= kTileCount ? m_tiles[size_t(tile - 1)].title : nullptr;
}

QLabel* DispSystemInfoView::tileValue(int tile) const
{
    return tile >= 1 && tile <= kTileCount ? m_tiles[size_t(tile - 1)].value : nullptr;
}

QProgressBar* DispSystemInfoView::tileBar(int tile) const
{
    return tile >= 1 && tile <= kTileCount ? m_tiles[size_t(tile - 1)].bar : nullptr;
}

QWidget* DispSystemInfoView::tileWidget(int tile) const
{
    return tile >= 1 && tile <= kTileCount ? m_tiles[size_t(tile - 1)].widget : nullptr;
}
