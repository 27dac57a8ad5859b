/*
 * Forwards to a recursive mutex, where each lock() needs its own unlock().
 */
#include "LocalMutex.h"

namespace vexa {

void LocalMutex::lock()
{
    m_mutex.lock();
}

void LocalMutex::unlock()
{
    m_mutex.unlock();
}

} // namespace vexa
