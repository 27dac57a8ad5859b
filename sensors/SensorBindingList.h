#pragma once

#include "SensorBinding.h"

#include <QVector>

#include <mutex>

// The global binding list: 35 entries, one per sensor item kind in kind order, built once
// while the sensor manager is built (empty while it is uninitialised). Callable from any
// thread; readers get copies.
class SensorBindingList
{
public:
    int size() const;
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    // A copy of one entry; an entry with item kind -1 when the position is outside the list.
    SensorBinding at(int position) const;
    SensorBinding operator[](int position) const { return at(position); }
    QVector<SensorBinding> snapshot() const;

    // Writer: the sensor manager only.
    void assign(const QVector<SensorBinding>& bindings);
    void clear();

private:
    // A standard mutex: ThreadSanitizer sees its ordering, which it cannot for QMutex.
    mutable std::mutex m_mutex;
    QVector<SensorBinding> m_bindings;
};

extern SensorBindingList sensorBindingList;
