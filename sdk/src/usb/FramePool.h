#pragma once
// The two frame slots of a device, used in turn: the host's SendPicture fills the slot due
// (never waiting: a busy slot drops the picture) and the device thread sends ready slots in
// the same order.
//
// Threads: fill() runs on host threads and holds the pool's lock for the whole fill;
// nextReady() and release() run on the device thread without the lock; clear() runs on the
// device thread and init()/uninit() on the owner's thread while no other thread uses the
// pool. Slot states and counters are atomics: a slot's bytes, length and size are written
// before it is marked ready and read only after.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace vexa {

class FramePool {
public:
    enum SlotState : int { kFree = 0, kFilling = 1, kReady = 2 };

    static constexpr int64_t kMinCapacity = 2781184;   // the largest RGB frame plus 16 KiB
    static constexpr int64_t kMaxCapacity = 4095LL * 4095 * 3 + 16384;

    struct Slot {
        std::vector<uint8_t> buffer;
        int capacity = 0;
        int length = 0;
        int width = 0;
        int height = 0;
        std::atomic<int> state{kFree};
    };

    // Capacity of each slot for frames up to maxWidth x maxHeight.
    static int64_t capacityFor(int maxWidth, int maxHeight);

    // Allocates both slots; false when the memory is not there (every picture is then
    // dropped).
    bool init(int maxWidth, int maxHeight);
    void uninit();

    enum class FillResult { Filled, NoFrame, Busy, Refused };

    // Fills the slot due: admit() (called under the lock) may refuse; encode(buffer,
    // capacity) returns the frame length, 0 for no frame, in which case the slot is freed
    // and the write counter rolled back so the next picture takes the same slot.
    FillResult fill(int width, int height, const std::function<bool()>& admit,
                    const std::function<int(uint8_t* buffer, int capacity)>& encode);

    // The slot due to be sent when it is ready, else nullptr.
    Slot* nextReady();
    // Frees the slot nextReady() gave and moves on to the other one.
    void release(Slot* slot);
    // Empties both slots and resets the counters.
    void clear();

    int capacity() const { return m_slots[0].capacity; }
    int readCounter() const { return m_readCounter.load(); }
    int writeCounter() const { return m_writeCounter.load(); }
    int slotState(int index) const { return m_slots[index & 1].state.load(); }

private:
    std::mutex m_lock;
    std::atomic<int> m_readCounter{0};
    std::atomic<int> m_writeCounter{0};
    Slot m_slots[2];
};

} // namespace vexa
