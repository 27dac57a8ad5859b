#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The user's names for sensor readings and the system information tiles' choices, in the
// INI file "sensorName.cfg" in the settings folder (AppPaths). Groups "0", "1", ... hold a
// reading position's remark under "group"; groups "view1" .. "view6" hold a tile's chosen
// position under "index". Remarks are keyed by position in the reading list.
//
// Nothing is cached: each single read or write opens the file anew and closes it, so
// every change is on disk when the call returns. The batch calls do their rows in one
// session; a session rewrites the whole file once, where one write per row would rewrite
// it once per row.
//
// GUI thread; no lock, no state but the path.
class SensorNameConfig
{
public:
    static constexpr const char* kFileName = "sensorName.cfg";

    // The file in the settings folder.
    SensorNameConfig();
    explicit SensorNameConfig(const QString& filePath);

    QString filePath() const { return m_filePath; }

    // A null string when the file holds no remark for that row.
    QString remark(const QString& row) const;
    void setRemark(const QString& row, const QString& text);

    // The remarks of rows 0 .. defaults.size() - 1; a row without one takes its default,
    // which is written into the file, all in one session.
    QStringList remarksOrDefaults(const QStringList& defaults);
    // The stored remarks of rows 0 .. count - 1 (null strings where none), in one session.
    QStringList remarks(int count) const;
    // Stores each row's text, in one session.
    void setRemarks(const QMap<int, QString>& textsByRow);

    // Tile groups "view1" .. "view6": a null string when absent.
    QString tileChoice(const QString& group) const;
    void setTileChoice(const QString& group, const QString& value);

    static QString rowGroup(int row) { return QString::number(row); }

private:
    QString m_filePath;
};
