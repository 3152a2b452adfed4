// Graphics in a process that has no X display: what needs a GL context answers as a refusal, and
// everything else works as usual.
#include "orvane/graphics/image.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;

namespace {

TEST(Headless, BindingAnImageWithoutADisplayIsRefusedAndHarmless) {
    ::unsetenv("DISPLAY"); // whatever display the test run has, this process has none
    Image image{nullptr}; // holds no native image until the fill: a default one outlives it by design
    ASSERT_TRUE(image.createFromColor(3, 2, Color::RED));
    image.setSmooth(true);
    image.bind();
    image.bind();
    EXPECT_TRUE(image.isSmooth());
    image.setPixel(2, 1, Color::BLUE);
    EXPECT_EQ(image.getPixel(2, 1).b, 255);
    EXPECT_EQ(image.getPixel(0, 0).r, 255);
    EXPECT_EQ(image.getWidth(), 3u);
}

} // namespace
