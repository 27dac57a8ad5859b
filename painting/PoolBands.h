#pragma once

#include <functional>

// Shares a picture's work out in bands over idle threads of the global pool, as Qt's
// smooth scale does with its rows. The calling thread takes bands too, so a busy pool
// only slows the work down; it waits only for bands a helper has already taken. A helper
// that starts after the work is over finds no band left and calls nothing, so `work` may
// hold references to the caller's data.
// Any thread, including the pool's own.
class PoolBands
{
public:
    static void run(int bands, const std::function<void(int band)>& work);
};
