/*
 * Construction takes the lock and destruction releases it, so the Lockable must outlive the guard.
 */
#include "AutoLock.h"

namespace vexa {

AutoLock::AutoLock(Lockable& lockable)
    : m_lockable(lockable)
{
    m_lockable.lock();
}

AutoLock::~AutoLock()
{
    m_lockable.unlock();
}

} // namespace vexa
