/*
 * Keeps the shared reading list behind a mutex; reset may change its length, while publish accepts
 * only a list as long as the present one.
 */
#include "SensorReadingList.h"


SensorReadingList sensorReadingList;

int SensorReadingList::size() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_readings.size();
}

SensorReading SensorReadingList::at(int position) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (position < 0 || position >= m_readings.size())
        return SensorReading();
    return m_readings.at(position);
}

QVector<SensorReading> SensorReadingList::snapshot() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_readings;
}

void SensorReadingList::reset(const QVector<SensorReading>& readings)
{
    // Declared outside the block, so the old readings are freed after the lock has ended.
    QVector<SensorReading> old;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        old.swap(m_readings);
        m_readings = readings;
    }
}

bool SensorReadingList::publish(const QVector<SensorReading>& readings)
{
    QVector<SensorReading> old; // released after the lock, so readers never wait for it
    std::unique_lock<std::mutex> lock(m_mutex);
    // Only the length is compared, so the caller must keep the order itself. After clear, a
    // non-empty pass is refused until reset is called.
    if (readings.size() != m_readings.size())
        return false;
    old.swap(m_readings);
    m_readings = readings;
    lock.unlock();
    return true;
}

void SensorReadingList::clear()
{
    reset(QVector<SensorReading>());
}
