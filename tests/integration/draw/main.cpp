#include "xserver.hpp"

#include <gtest/gtest.h>

// Every test of this program draws on an X server of its own, started before the first one.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new xserver::Environment);
    return RUN_ALL_TESTS();
}
