#pragma once

#include "SystemInfoTileRules.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class DispAllSensorInfo;
class DispSensorManager;
class QLabel;
class QModelIndex;
class QProgressBar;
class QTableWidget;

// Six live tiles under the canvas: CPU temperature, clock and load in the upper row, GPU
// temperature, clock and load in the lower one, each with a title, the value as a whole
// number and a bar. A tile shows the reading stored for it in "sensorName.cfg" ("view1"
// .. "view6"), else the first reading that meets its default rule; a tile whose rule
// matches nothing shows an empty value and bar until a reading is chosen for it. A double
// click opens the sensor table; the row saved there becomes the tile's reading, its remark
// the tile's title, and the choice is stored for the next start.
//
// The view makes the sensor table window (no parent, modal) and deletes it when it goes.
// Values are read from one snapshot of the reading list per refresh.
//
// GUI thread only: updateTiles arrives queued from the sensor thread's signal.
class DispSystemInfoView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTileCount = SystemInfoTileRules::kTileCount;
    static constexpr int kHeight = 130;
    static constexpr int kMinimumWidth = 480;

    explicit DispSystemInfoView(DispSensorManager* sensors, QWidget* parent = nullptr);
    ~DispSystemInfoView() override;

    void restoreTiles();
    QString readTileChoice(const QString& group) const;
    void writeTileChoice(const QString& group, const QString& value);

    // Tile 1 .. 6: its reading position (kNoReading for none), title, value text and bar.
    int tilePosition(int tile) const;
    QLabel* tileTitle(int tile) const;
    QLabel* tileValue(int tile) const;
    QProgressBar* tileBar(int tile) const;
    QWidget* tileWidget(int tile) const;
    QTableWidget* tileTable() const { return m_table; }
    DispAllSensorInfo* sensorTable() const { return m_dialog.get(); }

    // "view1" .. "view6".
    static QString tileGroup(int tile);

public slots:
    void updateTiles();
    void applyTileChoice(int index, QString name);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Tile
    {
        QWidget* widget = nullptr;
        QLabel* title = nullptr;
        QLabel* value = nullptr;
        QProgressBar* bar = nullptr;
        int position = SystemInfoTileRules::kNoReading;
    };

    QWidget* buildTile(int tile, QWidget* parent);
    void onCellDoubleClicked(const QModelIndex& index);
    // The tile of a cell; 0 when none.
    static int tileAt(int row, int column);

    DispSensorManager* m_sensors = nullptr;
    QMetaObject::Connection m_sensorPasses; // while shown
    std::unique_ptr<DispAllSensorInfo> m_dialog;
    QTableWidget* m_table = nullptr;
    std::array<Tile, kTileCount> m_tiles;
    int m_clickedRow = 0;
    int m_clickedColumn = 0;
};
