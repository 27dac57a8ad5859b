#pragma once

#include "HardwareFacts.h"
#include "SensorLibFunctions.h"
#include "SensorPlatform.h"
#include "SensorReading.h"

#include <QHash>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class SystemVolume;

// The one object that knows where sensor values come from. It binds the sensor library
// "configure.dat" beside the program, reads every reading into the global reading list,
// works out the machine's facts, binds the 35 sensor item kinds (global binding list) and
// then refreshes once a second on its own thread, announcing each pass with
// updateDisplayData.
//
// Threads: built, started, stopped and destroyed on the GUI thread; run() is the sensor
// thread. Every public method is for the GUI thread unless noted.
class DispSensorManager : public QThread
{
    Q_OBJECT

public:
    // Asks for a file name to save to (caption, proposed name, filter); empty means cancelled.
    using SaveFileChooser = std::function<QString(const QString& caption, const QString& proposedName, const QString& filter)>;

    static constexpr unsigned int kLibraryInitFlags = 0x200840;
    static constexpr int kRefreshIntervalMs = 1000;
    static constexpr int kDiskRefreshPasses = 60;
    static constexpr int kWatchedTypeCount = 7;

    explicit DispSensorManager(QObject* parent = nullptr);
    DispSensorManager(SensorPlatform platform, QObject* parent = nullptr);
    // Stops and joins the sensor thread, then closes the library once.
    ~DispSensorManager() override;

    // Asks the thread to finish its pass and joins it; returns once it has ended.
    void stop();

    bool isInitialised() const { return m_initialised; }

    // Temperatures in degrees Fahrenheit from the next pass on. Any thread.
    void setFahrenheit(bool on);

    // Watched types 1..6 of the chart, gauge and 3D text items.
    void acquire(int watchedType);
    void release(int watchedType);
    int refCount(int watchedType) const;
    static void defaultRange(int watchedType, double* min, double* max);
    QStringList displayNames() const;

    // Settings page "Export": asks the chooser for a file and writes every reading to it.
    // True when written; false when cancelled or the file could not be written (the old
    // file is then kept and the reason logged).
    bool exportSensorInfo();
    bool exportSensorInfoTo(const QString& path);
    // The application hands in its save dialog (this library has no widgets).
    void setSaveFileChooser(SaveFileChooser chooser);
    static QString exportProposedName();

    int cpuVendor() const { return m_facts.cpuVendor; }
    int gpuCount() const { return m_facts.gpuCount; }
    QString gpuSensorName() const { return m_facts.gpuSensorName; }
    bool hasIntegratedGpu() const { return m_facts.hasIntegratedGpu; }
    const HardwareFacts& facts() const { return m_facts; }

signals:
    void updateDisplayData();
    // Declared for the chart, gauge and 3D text items; nothing emits it.
    void dataChanged(int type, double value, QString unitStr);

protected:
    void run() override;

private:
    struct SensorTypeEntry
    {
        int refCount = 0;
        double value = 0.0;
    };
    struct WatchedReading
    {
        int readingType = 0;
        QString sensorName;
        QString readingLabel;
        QString displayName;
    };
    struct ReadingKey
    {
        int sensorIndex;
        int readingType;
        QString sensorLabel;
        QString readingLabel;
        bool operator==(const ReadingKey& other) const;
    };
    friend uint qHash(const ReadingKey& key, uint seed);
    // What one reading slot (sensor, reading index, reading type) of the library answered
    // at the last pass: its labels and unit as the library wrote them, the list position
    // the labels name and the unit as text. Labels and units stay as they are from pass to
    // pass: a pass that finds the same bytes takes the position and the text from here,
    // without making strings of them and looking them up.
    struct SlotMemo
    {
        int readingType = 0;
        QByteArray sensorLabel;
        QByteArray readingLabel;
        QByteArray unitBytes;
        QString unit;
        int position = -1;
    };

    void construct();
    int loadSensorLibrary();
    void initWatchTable();
    void enumerateSensors();
    void refreshReadings();
    void classifyReadings();
    QString sensorNameOf(int sensorIndex);
    // Selects the sensor and has the library write its name, as every pass must.
    void fetchSensorName(int sensorIndex, char* name);
    // The list position a library record's labels name, from memo when they are unchanged.
    int positionOf(const SensorReadingRecord& record, int sensorIndex, SlotMemo& memo) const;
    // The unit text of a record, from memo when its bytes are unchanged.
    static const QString& unitOf(const SensorReadingRecord& record, SlotMemo& memo);
    int firstSystemPosition(const QVector<SensorReading>& readings, int readingType, const QString& readingLabel) const;
    void writeDiskTotals(QVector<SensorReading>* readings);
    // Waits up to ms for a stop request; true when stopping.
    bool waitForStop(int ms);

    SensorPlatform m_platform;
    SensorLibFunctions m_lib;
    QVector<SensorTypeEntry> m_watchSlots;
    QVector<WatchedReading> m_watched;
    bool m_initialised = false;
    std::atomic<bool> m_fahrenheit{false};
    HardwareFacts m_facts;
    int m_refreshCount = 0;
    std::unique_ptr<SystemVolume> m_systemVolume;
    SaveFileChooser m_saveFileChooser;

    // Where each library reading lives in the list: the first entry of its key.
    QHash<ReadingKey, int> m_positions;
    QHash<quint64, SlotMemo> m_slotMemos; // refresh passes only, under m_refreshMutex
    int m_soundPosition = -1;
    int m_diskPositions[4] = {-1, -1, -1, -1};

    // One pass at a time: the sensor thread's and acquire()'s on the GUI thread.
    // Standard primitives: ThreadSanitizer sees their ordering, which it cannot for Qt's.
    std::mutex m_refreshMutex;
    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    bool m_stopRequested = false;
    bool m_closed = false;
};
