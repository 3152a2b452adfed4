// Every test of this program hears through one wave file and one open audio device.
#include "tone.hpp"

#include "soundcheck.hpp"

#include <gtest/gtest.h>

std::string wavePath;

int main(int argc, char** argv) {
    wavePath = soundcheck::useWaveOutput("orvane-audio");
    ::testing::InitGoogleTest(&argc, argv);
    int status = 0;
    {
        // Keeps the device open between tests: reopening it would start the file anew.
        const ToneStream keepDeviceOpen;
        status = RUN_ALL_TESTS();
    }
    std::remove(wavePath.c_str());
    return status;
}
