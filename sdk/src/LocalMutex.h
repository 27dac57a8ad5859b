#pragma once

#include "Lockable.h"

#include <mutex>

namespace vexa {

// The library's one kind of lock: recursive for the thread that holds it, so a table's
// owner can call its own locked operations. Any thread may lock and unlock.
class LocalMutex : public Lockable
{
public:
    LocalMutex() = default;
    LocalMutex(const LocalMutex&) = delete;
    LocalMutex& operator=(const LocalMutex&) = delete;

    void lock() override;
    void unlock() override;

private:
    std::recursive_mutex m_mutex;
};

} // namespace vexa
