// The two-slot frame pool: busy slots drop pictures, frames that were never made do not
// disturb the order, and a producer and the sender thread pass frames in order.
#include "FramePool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace vexa {
namespace {

// Returns the bytes written, as an encoder does; a positive length is what makes the pool count
// the slot as filled, while 0 means no frame.
int writeNumber(uint8_t* buffer, int number)
{
    std::memcpy(buffer, &number, sizeof number);
    return static_cast<int>(sizeof number);
}

int readNumber(const FramePool::Slot* slot)
{
    int number = 0;
    std::memcpy(&number, slot->buffer.data(), sizeof number);
    return number;
}

TEST(FramePool, BusySlotsDropAndEmptyEncodingsRollBack)
{
    FramePool pool;
    ASSERT_TRUE(pool.init(64, 64));
    EXPECT_EQ(pool.capacity(), FramePool::kMinCapacity);
    // n is captured by value because the inner lambda outlives the call that made it.
    auto encode = [](int n) { return [n](uint8_t* b, int) { return writeNumber(b, n); }; };
    EXPECT_EQ(pool.fill(64, 64, nullptr, encode(1)), FramePool::FillResult::Filled);
    EXPECT_EQ(pool.fill(64, 64, nullptr, encode(2)), FramePool::FillResult::Filled);
    EXPECT_EQ(pool.fill(64, 64, nullptr, encode(3)), FramePool::FillResult::Busy);
    // Both slots are still full, so Refused instead of Busy shows that the caller's check comes
    // before the search for a slot.
    EXPECT_EQ(pool.fill(64, 64, [] { return false; }, encode(3)), FramePool::FillResult::Refused);

    FramePool::Slot* slot = pool.nextReady();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(readNumber(slot), 1);
    EXPECT_EQ(slot->width, 64);
    pool.release(slot);

    // No frame made: the slot stays free and the write counter does not move, so the next
    // picture takes that slot and the sender still finds frames in order.
    EXPECT_EQ(pool.fill(64, 64, nullptr, [](uint8_t*, int) { return 0; }), FramePool::FillResult::NoFrame);
    // Still 2 from the first two frames.
    EXPECT_EQ(pool.writeCounter(), 2);
    EXPECT_EQ(pool.fill(64, 64, nullptr, encode(4)), FramePool::FillResult::Filled);
    slot = pool.nextReady();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(readNumber(slot), 2);
    pool.release(slot);
    slot = pool.nextReady();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(readNumber(slot), 4);
    pool.release(slot);
    EXPECT_EQ(pool.nextReady(), nullptr);

    EXPECT_EQ(pool.fill(64, 64, nullptr, encode(5)), FramePool::FillResult::Filled);
    pool.clear();
    EXPECT_EQ(pool.nextReady(), nullptr);
    // clear() drops the waiting frame 5 and sets both counters back to zero.
    EXPECT_EQ(pool.readCounter(), 0);
    EXPECT_EQ(pool.writeCounter(), 0);
    pool.uninit();
    // Without slots the pool reports NoFrame, not Busy, so a caller that retries on Busy does not
    // spin forever.
    EXPECT_EQ(pool.fill(64, 64, nullptr, encode(6)), FramePool::FillResult::NoFrame);
}

TEST(FramePool, CapacityIsComputedWithoutOverflow)
{
    EXPECT_EQ(FramePool::capacityFor(1920, 1080), 1920 * 1080 * 2 + 16384);
    EXPECT_EQ(FramePool::capacityFor(-5, 1080), FramePool::kMinCapacity);
    // 100000 * 100000 is 10^10, beyond 32 bits; the result must be clamped, not wrapped.
    EXPECT_EQ(FramePool::capacityFor(100000, 100000), FramePool::kMaxCapacity);
}

TEST(FramePool, ProducerAndSenderPassFramesInOrder)
{
    FramePool pool;
    ASSERT_TRUE(pool.init(64, 64));
    constexpr int kFrames = 3000;
    std::atomic<bool> done{false};
    std::atomic<int> received{0};
    std::atomic<int> outOfOrder{0};
    std::thread sender([&] {
        int last = 0;
        // `done` must be read before nextReady(). The producer sets it after its last fill, so
        // once it is seen, the second test still finds any frame left over; in the reverse order
        // the last frame could be missed.
        while (!done.load() || pool.nextReady()) {
            // nextReady() does not take the slot: it must return the same one as in the loop
            // condition until release() is called.
            FramePool::Slot* slot = pool.nextReady();
            if (!slot) {
                std::this_thread::yield();
                continue;
            }
            const int number = readNumber(slot);
            // Empty pictures leave gaps, so numbers must rise but need not be consecutive. A frame
            // delivered twice also counts as out of order.
            if (number <= last)
                ++outOfOrder;
            last = number;
            // The number is read before this, since the producer may refill the slot as soon as it
            // is released.
            pool.release(slot);
            ++received;
        }
    });
    int next = 1;
    int produced = 0;
    while (produced < kFrames) {
        // Every fifth picture makes no frame.
        const bool empty = next % 5 == 0;
        const auto result = pool.fill(64, 64, nullptr, [&](uint8_t* b, int) { return empty ? 0 : writeNumber(b, next); });
        // `next` stays unchanged on Busy, so the same number is offered again and no frame is
        // lost.
        if (result == FramePool::FillResult::Busy) {
            std::this_thread::yield();
            continue;
        }
        ++next;
        // Four of every five numbers are filled, so the 3000th frame carries number 3749.
        if (result == FramePool::FillResult::Filled)
            ++produced;
    }
    done = true;
    // Joining first makes the counts final before they are checked.
    sender.join();
    EXPECT_EQ(received, kFrames);
    EXPECT_EQ(outOfOrder, 0);
}

} // namespace
} // namespace vexa
