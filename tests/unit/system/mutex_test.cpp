/*
 * Checks that a mutex wrapper forwards to its native handle, and that Lock locks on construction
 * and unlocks on destruction, however the block is left. Notes written into the call log show
 * where the block's own code falls between the C calls.
 */
#include "orvane/system/lock.hpp"
#include "orvane/system/mutex.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;

namespace {

class MutexTest : public rec::Fixture {};

using Names = std::vector<std::string>;

TEST_F(MutexTest, ForwardsEachOperationWithItsHandle) {
    sfMutex* handle = nullptr;
    {
        Mutex mutex;
        handle = mutex.getHandle();
        mutex.lock();
        mutex.unlock();
    }
    EXPECT_EQ(rec::functions(), (Names{"sfMutex_Create", "sfMutex_Lock", "sfMutex_Unlock", "sfMutex_Destroy"}));
    for (const char* name : {"sfMutex_Lock", "sfMutex_Unlock", "sfMutex_Destroy"})
        EXPECT_EQ(rec::last(name).arguments, Names{rec::show(handle)}) << name;
}

TEST_F(MutexTest, LockHoldsTheMutexForTheBlock) {
    Mutex mutex;
    {
        const Lock lock(mutex);
        rec::note("inside");
    }
    rec::note("after");
    // No destroy appears, because `mutex` is still alive when the log is read.
    EXPECT_EQ(rec::functions(), (Names{"sfMutex_Create", "sfMutex_Lock", "inside", "sfMutex_Unlock", "after"}));
    EXPECT_EQ(rec::last("sfMutex_Lock").arguments, Names{rec::show(mutex.getHandle())});
}

TEST_F(MutexTest, LockReleasesBeforeAnErrorLeavesTheBlock) {
    Mutex mutex;
    const std::runtime_error raised("raised in the block");
    try {
        // Unwinding destroys this object before the handler runs, so the unlock is logged ahead of
        // "caught".
        const Lock lock(mutex);
        throw raised;
    } catch (const std::runtime_error& e) {
        rec::note("caught");
        EXPECT_STREQ(e.what(), "raised in the block");
    }
    EXPECT_EQ(rec::functions(), (Names{"sfMutex_Create", "sfMutex_Lock", "sfMutex_Unlock", "caught"}));
}

// A subclass's lock and unlock are what Lock calls, not the native functions.
class CountingMutex : public Mutex {
public:
    // Does not forward to Mutex::lock, so any native lock call in the log would mean that Lock had
    // bypassed the override.
    void lock() override {
        rec::note("override lock");
        ++depth;
    }
    void unlock() override {
        rec::note("override unlock");
        --depth;
    }
    // Goes to 1 while a Lock exists and back to 0 after it; another value would reveal a missing
    // or doubled call.
    int depth = 0;
};

TEST_F(MutexTest, LockGoesThroughTheVirtualOperations) {
    CountingMutex mutex;
    {
        const Lock lock(mutex);
        EXPECT_EQ(mutex.depth, 1);
    }
    EXPECT_EQ(mutex.depth, 0);
    EXPECT_EQ(rec::functions(), (Names{"sfMutex_Create", "override lock", "override unlock"}));
}

} // namespace
