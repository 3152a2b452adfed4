/*
 * Checks that a clock wrapper creates, uses and destroys one native clock, passing the same handle
 * to each C call.
 */
#include "orvane/system/clock.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class ClockTest : public rec::Fixture {};

using Names = std::vector<std::string>;

TEST_F(ClockTest, ForwardsEachOperationWithItsHandle) {
    rec::returns<&sfClock_GetTime>(2.5f);
    sfClock* handle = nullptr;
    {
        Clock clock;
        handle = clock.getHandle();
        EXPECT_EQ(clock.getTime(), 2.5f);
        clock.reset();
    }
    EXPECT_EQ(rec::functions(), (Names{"sfClock_Create", "sfClock_GetTime", "sfClock_Reset", "sfClock_Destroy"}));
    for (const char* name : {"sfClock_GetTime", "sfClock_Reset", "sfClock_Destroy"})
        EXPECT_EQ(rec::last(name).arguments, Names{rec::show(handle)}) << name;
}

// A null from create raises nothing. The wrapper keeps it, passes it on like any other handle, and
// still calls destroy with it, which the log shows as "null".
TEST_F(ClockTest, StoresWhatCreateAnswersUntested) {
    rec::returns<&sfClock_Create>(static_cast<sfClock*>(nullptr));
    {
        Clock clock;
        EXPECT_EQ(clock.getHandle(), nullptr);
        EXPECT_EQ(clock.getTime(), 0.f);
    }
    EXPECT_EQ(rec::last("sfClock_Destroy").arguments, Names{"null"});
}

} // namespace
