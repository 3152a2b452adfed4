// The system primitives over the real library.
#include "orvane/system/clock.hpp"
#include "orvane/system/linkedlist.hpp"
#include "orvane/system/lock.hpp"
#include "orvane/system/mutex.hpp"
#include "orvane/system/sleep.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

TEST(SystemReal, ClockCountsFromItsLastReset) {
    Clock clock;
    // Without the reset below, these 30 ms would push the first reading over its limit of 0.02.
    sleep(0.03f);
    clock.reset();
    const float fresh = clock.getTime();
    EXPECT_GE(fresh, 0.f);
    EXPECT_LT(fresh, 0.02f);
    sleep(0.05f);
    const float later = clock.getTime();
    EXPECT_GE(later, 0.049f);
    EXPECT_GT(clock.getTime(), fresh);
}

TEST(SystemReal, SleepWaitsAtLeastItsSecondsAndNotForNothing) {
    auto start = std::chrono::steady_clock::now();
    sleep(0.05f);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 49ms);
    start = std::chrono::steady_clock::now();
    // NaN is neither below, equal to nor above zero, so a plain test for `<= 0` would let it
    // through. All three calls share the 20 ms.
    for (float nothing : {0.f, -1.f, std::nanf("")})
        sleep(nothing);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20ms);
}

TEST(SystemReal, ErrorInALockedBlockHandsTheMutexToTheWaitingThread) {
    Mutex mutex;
    std::atomic<bool> waiting{false};
    std::atomic<bool> gotIt{false};
    // Declared outside the try block, so that it outlives the exception and can still be joined;
    // destroying a joinable thread ends the process.
    std::thread other;
    try {
        const Lock lock(mutex);
        other = std::thread([&] {
            waiting = true;
            const Lock inner(mutex);
            gotIt = true;
        });
        while (!waiting)
            std::this_thread::yield();
        // `waiting` is set just before the other thread asks for the mutex, so it gets 30 ms to
        // reach the lock and be held there.
        std::this_thread::sleep_for(30ms);
        EXPECT_FALSE(gotIt);
        // Unwinding destroys `lock` before the handler runs, and that is what frees the mutex.
        throw std::runtime_error("leaves the block");
    } catch (const std::runtime_error&) {
        // The other thread takes the mutex now, without anyone unlocking it here.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!gotIt && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }
    other.join();
    EXPECT_TRUE(gotIt);
}

// A queue shared as the audio classes share theirs: changed only under the owner's mutex, polled
// for emptiness without it.
TEST(SystemReal, EmptyIsSafeWithoutTheMutexWhileAnotherThreadChangesTheList) {
    constexpr int blocks = 20000;
    // Sized once and never grown, because the queue is given pointers to its elements.
    std::vector<int> values(blocks);
    LinkedList<int> queue;
    Mutex mutex;
    std::atomic<bool> done{false};

    std::thread producer([&] {
        for (int i = 0; i < blocks; ++i) {
            // Written before the mutex is taken: the unlock after enqueue makes it visible to the
            // thread that dequeues under the same mutex.
            values[i] = i;
            const Lock lock(mutex);
            queue.enqueue(&values[i]);
        }
    });
    std::thread poller([&] {
        long polls = 0;
        while (!done)
            polls += queue.empty() ? 1 : 0;
        (void)polls;
    });

    std::vector<int> taken;
    taken.reserve(blocks);
    while (taken.size() < static_cast<std::size_t>(blocks)) {
        if (queue.empty()) {
            std::this_thread::yield();
            continue;
        }
        const Lock lock(mutex);
        // The only thread that takes elements out, so the answer above still holds here.
        int* value = queue.dequeue();
        ASSERT_NE(value, nullptr);
        taken.push_back(*value);
    }
    done = true;
    producer.join();
    poller.join();
    // With one producer and one consumer, the values must come out in the order they went in.
    for (int i = 0; i < blocks; ++i)
        ASSERT_EQ(taken[i], i);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.getCount(), 0u);
}

} // namespace
