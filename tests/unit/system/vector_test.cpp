/*
 * Checks the component order, default values and negation of the float vectors. Results are
 * compared as bit patterns where float comparison would hide a difference.
 */
#include "orvane/system/vector2.hpp"
#include "orvane/system/vector3.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace orvane;

namespace {

// Needed because a NaN equals nothing, itself included, while 0.f and -0.f compare equal although
// their sign bits differ.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

constexpr std::uint32_t quietNaN = 0x7FC00000;

TEST(VectorTest, DefaultsAreThePositiveQuietNaNInEveryComponent) {
    const Vector2<float> v2;
    const Vector3<float> v3;
    for (float c : {v2.x, v2.y, v3.x, v3.y, v3.z})
        EXPECT_EQ(bits(c), quietNaN);
    EXPECT_EQ(sizeof v2, 8u);
    EXPECT_EQ(sizeof v3, 12u);
}

TEST(VectorTest, FactoryTakesXThenY) {
    const Vector2<float> v(3.f, -4.5f);
    EXPECT_EQ(v.x, 3.f);
    EXPECT_EQ(v.y, -4.5f);
    Vector3<float> w;
    w.x = 1.f;
    w.y = 2.f;
    w.z = 3.f;
    EXPECT_EQ(bits(w.z), bits(3.f));
}

// The last row has a negative NaN with a payload, 0xFFC00001, which must become 0x7FC00001 with
// the payload kept, and 1e-45f, the smallest denormal with bits 0x00000001, which must become
// 0x80000001.
TEST(VectorTest, NegationFlipsTheSignBitAndNothingElse) {
    const struct {
        Vector2<float> in;
        std::uint32_t x, y;
    } cases[] = {
        {{0.f, 1.5f}, 0x80000000, bits(-1.5f)},
        {{}, quietNaN | 0x80000000, quietNaN | 0x80000000},
        {{-0.f, -2.f}, 0x00000000, bits(2.f)},
        {{std::bit_cast<float>(std::uint32_t{0xFFC00001}), 1e-45f}, 0x7FC00001, 0x80000001},
    };
    for (const auto& c : cases) {
        const Vector2<float> negated = -c.in;
        EXPECT_EQ(bits(negated.x), c.x) << c.in.x;
        EXPECT_EQ(bits(negated.y), c.y) << c.in.y;
        EXPECT_EQ(bits(c.in.negate().x), c.x);
    }
    constexpr Vector2<float> folded = -Vector2<float>(0.f, 1.5f);
    static_assert(folded.y == -1.5f);
}

} // namespace
