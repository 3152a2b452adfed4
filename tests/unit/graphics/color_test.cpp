/*
 * Checks the colour type in three ways: its components against a fixed table, its named constants
 * as seen by code that ran before main, and its four bytes as they cross the C interface. Native
 * calls go to a recorder, which logs their arguments as text and can be told what to answer.
 */
#include "orvane/graphics/color.hpp"
#include "orvane/graphics/image.hpp"

#include "color_startup_probe.hpp"
#include "recorder.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

using namespace orvane;

namespace {

class ColorTest : public rec::Fixture {};

using Names = std::vector<std::string>;

std::tuple<int, int, int, int> rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

TEST_F(ColorTest, DefaultIsOpaqueBlackAndTheNamedColoursAreTheTable) {
    EXPECT_EQ(rgba(Color()), std::make_tuple(0, 0, 0, 255));
    EXPECT_EQ(Color(), Color::BLACK);
    const std::pair<Color, std::tuple<int, int, int, int>> table[] = {
        {Color::BLACK, {0, 0, 0, 255}},       {Color::WHITE, {255, 255, 255, 255}}, {Color::RED, {255, 0, 0, 255}},
        {Color::GREEN, {0, 255, 0, 255}},     {Color::BLUE, {0, 0, 255, 255}},      {Color::MAGENTA, {255, 0, 255, 255}},
        {Color::CYAN, {0, 255, 255, 255}},
    };
    for (const auto& [colour, expected] : table)
        EXPECT_EQ(rgba(colour), expected);
    EXPECT_EQ(rgba(Color(1, 2, 3, 4)), std::make_tuple(1, 2, 3, 4));
}

TEST_F(ColorTest, NamedColoursAreReadyBeforeAnyCodeRuns) {
    // A constant initialised by running code could still have been zero when the probe copied it,
    // and the copy would keep that zero.
    EXPECT_EQ(colorprobe::whiteSeenAtStartup(), Color::WHITE);
    EXPECT_EQ(rgba(colorprobe::whiteSeenAtStartup()), std::make_tuple(255, 255, 255, 255));
    EXPECT_EQ(rgba(colorprobe::cyanSeenAtStartup()), std::make_tuple(0, 255, 255, 255));
    EXPECT_EQ(colorprobe::whiteConstantInitialised(), Color::WHITE);
}

TEST_F(ColorTest, HasTheLibrarysLayoutAndCrossesByValue) {
    // Four different components, so a swapped pair shows: 97, 68, 43, 255 is 61 44 2b ff in hex,
    // the text expected in the call below.
    const Color colour(97, 68, 43, 255);
    unsigned char bytes[4];
    std::memcpy(bytes, &colour, sizeof bytes);
    EXPECT_EQ(bytes[0], 97);
    EXPECT_EQ(bytes[1], 68);
    EXPECT_EQ(bytes[2], 43);
    EXPECT_EQ(bytes[3], 255);

    // Through the C interface: the four bytes in order, going in and coming back.
    Image image;
    image.setPixel(1, 2, colour);
    EXPECT_EQ(rec::last("sfImage_SetPixel").arguments, (Names{rec::show(image.getHandle()), "1", "2", "61442bff"}));
    rec::returns<&sfImage_GetPixel>(sfColor{1, 2, 3, 4});
    EXPECT_EQ(rgba(image.getPixel(0, 0)), std::make_tuple(1, 2, 3, 4));
    // Checked by the compiler, so both conversions must also work in constant expressions.
    static_assert(Color::fromNative(Color(5, 6, 7, 8).toNative()) == Color(5, 6, 7, 8));
}

} // namespace
