#pragma once

#include "SensorReading.h"

#include <QVector>

#include <mutex>

// The global, ordered list of every reading. Its length and order are fixed once the
// sensor manager is built, so a position names the same reading for the whole run.
// The sensor thread publishes each refresh pass as a whole; readers on any thread get
// copies, so a value always comes with its own unit and no string is read while it is
// being replaced. Every method is callable from any thread.
class SensorReadingList
{
public:
    int size() const;
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }

    // A copy of one entry; an empty reading when the position is outside the list.
    SensorReading at(int position) const;
    SensorReading operator[](int position) const { return at(position); }
    // A copy of the whole list as of the last refresh (cheap: the data is shared).
    QVector<SensorReading> snapshot() const;

    // Writers: the sensor manager only.
    // Sets the list's shape; called while the manager is built.
    void reset(const QVector<SensorReading>& readings);
    // Replaces values and units with those of a pass; refused (false) when the shape differs.
    bool publish(const QVector<SensorReading>& readings);
    void clear();

private:
    // A standard mutex: ThreadSanitizer sees its ordering, which it cannot for QMutex.
    mutable std::mutex m_mutex;
    QVector<SensorReading> m_readings;
};

extern SensorReadingList sensorReadingList;
