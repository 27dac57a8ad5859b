#pragma once

#include "SensorLibraryLoader.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <mutex>

// Test double of the sensor library: an in-memory set of sensors behind the same seven
// plain functions. Only one instance may be bound at a time (the functions are plain C
// pointers, so they reach the instance through a static). Thread-safe: tests change
// values while the sensor thread reads them.
class FakeSensorLibrary : public SensorLibraryLoader
{
public:
    struct Reading
    {
        int readingType = 0;
        int readingIndex = 0;
        int sensorKind = 0;
        QByteArray sensorLabel;
        int readingKind = 0;
        QByteArray readingLabel;
        QByteArray unit;
        double value = 0.0;
        bool valid = true;
    };
    struct Sensor
    {
        QByteArray name;
        QVector<Reading> readings;
    };

    FakeSensorLibrary();
    ~FakeSensorLibrary() override;

    SensorLibFunctions load(const QString& path) override;

    // Set up before the manager is built; any thread afterwards.
    void addSensor(const Sensor& sensor);
    void setValue(int sensorIndex, int readingIndex, double value);
    void setValueAndUnit(int sensorIndex, int readingIndex, double value, const QByteArray& unit);
    void setInitResult(int code);
    // Leaves one function out of the table, as a library missing that ordinal would.
    void dropOrdinal(int ordinal);

    int initCalls() const;
    int closeCalls() const;
    int refreshCalls() const;
    QString loadedPath() const;

    // Raw record copy for tests of oversized texts: the bytes are used as they are.
    void setRawRecord(int sensorIndex, int readingIndex, const SensorReadingRecord& record);
    void setRawName(int sensorIndex, const QByteArray& bytes);

private:
    static int init(unsigned int flags);
    static void close();
    static int sensorCount();
    static void selectSensor(int sensorIndex);
    static void sensorName(int sensorIndex, char* buffer, int size);
    static bool reading(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out);
    static void refresh();

    mutable std::mutex m_mutex;
    QVector<Sensor> m_sensors;
    // Per sensor: position in readings of (readingIndex * 8 + readingType - 1), or -1.
    QVector<QVector<int>> m_lookup;
    QHash<QPair<int, int>, SensorReadingRecord> m_rawRecords;
    QHash<int, QByteArray> m_rawNames;
    int m_initResult = 0;
    int m_droppedOrdinal = 0;
    int m_initCalls = 0;
    int m_closeCalls = 0;
    int m_refreshCalls = 0;
    QString m_loadedPath;
};
