#pragma once

#include "Lockable.h"

namespace vexa {

// Holds a lock for the lifetime of the object, so every path out of a scope releases it.
class AutoLock
{
public:
    explicit AutoLock(Lockable& lockable);
    virtual ~AutoLock();
    AutoLock(const AutoLock&) = delete;
    AutoLock& operator=(const AutoLock&) = delete;

private:
    Lockable& m_lockable;
};

} // namespace vexa
