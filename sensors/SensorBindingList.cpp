/*
 * Keeps the shared binding list behind a mutex: readers leave with copies, and a writer exchanges
 * the whole list in one locked step.
 */
#include "SensorBindingList.h"


SensorBindingList sensorBindingList;

int SensorBindingList::size() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_bindings.size();
}

SensorBinding SensorBindingList::at(int position) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (position < 0 || position >= m_bindings.size()) {
        SensorBinding none;
        none.itemKind = -1;
        return none;
    }
    return m_bindings.at(position);
}

QVector<SensorBinding> SensorBindingList::snapshot() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_bindings;
}

void SensorBindingList::assign(const QVector<SensorBinding>& bindings)
{
    // Takes over the previous entries, so they are freed after the unlock and no reader waits for
    // that.
    QVector<SensorBinding> old;
    std::unique_lock<std::mutex> lock(m_mutex);
    old.swap(m_bindings);
    m_bindings = bindings;
    lock.unlock();
}

void SensorBindingList::clear()
{
    assign(QVector<SensorBinding>());
}
