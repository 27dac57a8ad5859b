/*
 * Passes encoded frames from producers to one sender through two slots. Each slot goes free,
 * filling, ready and back to free, and the low bit of a separate write or read counter selects the
 * slot due on each side. Both counters start at zero and advance once per frame, which keeps
 * sending in fill order.
 */
#include "FramePool.h"

#include <algorithm>
#include <new>

namespace vexa {

int64_t FramePool::capacityFor(int maxWidth, int maxHeight)
{
    const int64_t twoByteFrame = static_cast<int64_t>(std::max(maxWidth, 0)) * std::max(maxHeight, 0) * 2;
    // 2764800 is 1280 x 720 x 3, so small outputs still get room for the largest RGB frame; 1920 x
    // 1080 gives 4147200 + 16384 = 4163584.
    if (twoByteFrame <= 2764800)
        return kMinCapacity;
    return std::min(twoByteFrame + 16384, kMaxCapacity);
}

bool FramePool::init(int maxWidth, int maxHeight)
{
    const int64_t capacity = capacityFor(maxWidth, maxHeight);
    try {
        for (Slot& slot : m_slots) {
            slot.buffer.assign(static_cast<std::size_t>(capacity), 0);
            slot.capacity = static_cast<int>(capacity);
            slot.length = 0;
            slot.state = kFree;
        }
    } catch (const std::bad_alloc&) {
        // uninit() takes m_lock, which is not recursive, so init() must not hold it here.
        uninit();
        return false;
    }
    m_readCounter = 0;
    m_writeCounter = 0;
    return true;
}

void FramePool::uninit()
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (Slot& slot : m_slots) {
        // Swapping with an empty vector gives the memory back; clear() on the vector would keep
        // it.
        std::vector<uint8_t>().swap(slot.buffer);
        slot.capacity = 0;
        slot.length = 0;
        slot.state = kFree;
    }
    m_readCounter = 0;
    m_writeCounter = 0;
}

FramePool::FillResult FramePool::fill(int width, int height, const std::function<bool()>& admit,
                                      const std::function<int(uint8_t*, int)>& encode)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Both callbacks run under m_lock, so they must not call fill(), clear() or uninit().
    if (admit && !admit())
        return FillResult::Refused;
    const int index = m_writeCounter.load() & 1;
    Slot& slot = m_slots[index];
    // Acquire pairs with the store in release(): the sender has finished reading before the slot
    // is overwritten. Busy leaves the counter alone, so the next picture tries this slot again.
    if (slot.state.load(std::memory_order_acquire) != kFree)
        return FillResult::Busy;
    slot.state.store(kFilling, std::memory_order_relaxed);
    m_writeCounter.fetch_add(1);
    const int length = slot.capacity > 0 ? encode(slot.buffer.data(), slot.capacity) : 0;
    if (length <= 0) {
        slot.length = 0;
        m_writeCounter.fetch_sub(1);
        slot.state.store(kFree, std::memory_order_release);
        return FillResult::NoFrame;
    }
    slot.length = length;
    slot.width = width;
    slot.height = height;
    slot.state.store(kReady, std::memory_order_release);
    return FillResult::Filled;
}

FramePool::Slot* FramePool::nextReady()
{
    Slot& slot = m_slots[m_readCounter.load() & 1];
    return slot.state.load(std::memory_order_acquire) == kReady ? &slot : nullptr;
}

void FramePool::release(Slot* slot)
{
    slot->state.store(kFree, std::memory_order_release);
    m_readCounter.fetch_add(1);
}

void FramePool::clear()
{
    // A fill holds the lock from start to end, so no slot is half-filled once we have it.
    std::lock_guard<std::mutex> lock(m_lock);
    for (Slot& slot : m_slots) {
        slot.length = 0;
        slot.state.store(kFree, std::memory_order_release);
    }
    // Both sides must restart together, or the sender would wait on the wrong slot.
    m_readCounter = 0;
    m_writeCounter = 0;
}

} // namespace vexa
