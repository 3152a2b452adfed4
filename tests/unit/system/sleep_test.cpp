/*
 * Checks that each sleep makes exactly one recorded native call, carrying the very float it was
 * given, zero included.
 */
#include "orvane/system/sleep.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

namespace {

class SleepTest : public rec::Fixture {};

TEST_F(SleepTest, PassesTheSecondsUnchanged) {
    for (float seconds : {0.05f, 0.1f, 0.01f, 0.f}) {
        rec::reset();
        orvane::sleep(seconds);
        EXPECT_EQ(rec::calls().size(), 1u);
        EXPECT_EQ(rec::last("sfSleep").arguments, std::vector<std::string>{rec::show(seconds)});
    }
}

} // namespace
