#pragma once

namespace vexa {

// Something that can be locked and unlocked by one thread at a time.
class Lockable
{
public:
    virtual ~Lockable() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

} // namespace vexa
