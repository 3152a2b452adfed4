/*
 * Checks the rectangle template with float and 32-bit integer edges, mostly at values where
 * comparison and conversion turn difficult: NaN, infinities, reversed edges and the limits of int.
 * Edges are stored as given and not put in order, so a reversed rectangle has a negative width and
 * is expected to hold no point. Containment includes the edges, while an intersection needs an
 * area, so rectangles that merely touch do not overlap. Tables of rows drive most of the float
 * cases.
 */
#include "orvane/graphics/rect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

using namespace orvane;

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

struct Edges {
    float left, top, right, bottom;
};

// Equal edge for edge, a NaN matching a NaN.
template <class T>
::testing::AssertionResult hasEdges(const Rect<T>& r, Edges e) {
    // NaN is unequal to itself, so == alone would fail for an edge that is meant to be NaN. 0 and
    // -0 count as equal here, which is why the test of min and max looks at the sign bit instead.
    auto same = [](float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    if (same(r.getLeft(), e.left) && same(r.getTop(), e.top) && same(r.getRight(), e.right) &&
        same(r.getBottom(), e.bottom))
        return ::testing::AssertionSuccess();
    // Carries the actual edges, since a bare false would not say which one differs.
    return ::testing::AssertionFailure() << "(" << r.getLeft() << ", " << r.getTop() << ", " << r.getRight() << ", "
                                         << r.getBottom() << ")";
}

Rect<float> make(Edges e) {
    return Rect<float>(e.left, e.top, e.right, e.bottom);
}

TEST(Rect, EdgeCases) {
    const struct {
        const char* what;
        Edges rect;
        float x, y;
        bool inside;
    } containment[] = {
        {"default rectangle holds its one point", {0, 0, 0, 0}, 0, 0, true},
        {"far corner is inside", {0, 0, 10, 10}, 10, 10, true},
        {"near corner is inside", {0, 0, 10, 10}, 0, 0, true},
        {"just right of the right edge", {0, 0, 10, 10}, 10.5f, 5, false},
        {"NaN point", {0, 0, 10, 10}, nan, 5, false},
        {"NaN y", {0, 0, 10, 10}, 5, nan, false},
        {"NaN edge", {0, 0, 10, nan}, 5, 5, false},
        {"reversed edges hold nothing", {10, 0, 0, 10}, 5, 5, false},
        {"reversed edges, not even an edge", {10, 0, 0, 10}, 10, 5, false},
    };
    // Both bounds are inclusive: with edges 0 and 10, x = 10 is inside and 10.5 is not. An ordered
    // comparison with NaN is false, so a NaN point or edge gives false.
    for (const auto& c : containment)
        EXPECT_EQ(make(c.rect).contains(c.x, c.y), c.inside) << c.what;

    // For touching edges the left side is max(0, 10) = 10 and the right side min(10, 20) = 10. No
    // width is left, so the answer is false and the result is the zero rectangle.
    const struct {
        const char* what;
        Edges receiver, other;
        bool overlaps;
        Edges overlap;
    } intersections[] = {
        {"overlapping corners", {0, 0, 10, 10}, {5, 5, 20, 20}, true, {5, 5, 10, 10}},
        {"the other way round", {5, 5, 20, 20}, {0, 0, 10, 10}, true, {5, 5, 10, 10}},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 20, 10}, false, {0, 0, 0, 0}},
        {"touching corners", {0, 0, 10, 10}, {10, 10, 20, 20}, false, {0, 0, 0, 0}},
        {"apart", {0, 0, 10, 10}, {30, 30, 40, 40}, false, {0, 0, 0, 0}},
        {"inner rectangle", {0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}},
        {"outer rectangle", {2, 3, 4, 5}, {0, 0, 10, 10}, true, {2, 3, 4, 5}},
        {"NaN left of the receiver gives way", {nan, 0, 10, 10}, {0, 0, 10, 10}, true, {0, 0, 10, 10}},
        {"NaN left of the other passes through", {0, 0, 10, 10}, {nan, 0, 10, 10}, false, {0, 0, 0, 0}},
        {"NaN bottom of the receiver gives way", {0, 0, 10, nan}, {0, 0, 10, 10}, true, {0, 0, 10, 10}},
        {"NaN bottom of the other passes through", {0, 0, 10, 10}, {0, 0, 10, nan}, false, {0, 0, 0, 0}},
        {"reversed receiver", {10, 0, 0, 10}, {0, 0, 10, 10}, false, {0, 0, 0, 0}},
    };
    // The NaN rows fit a receiver's edge passed first to min and max, which return the second
    // argument unless the first is strictly smaller or larger. max(NaN, 0) is 0, so the receiver's
    // NaN gives way. max(0, NaN) is NaN, which is not less than any right edge, so there is no
    // overlap.
    for (const auto& c : intersections) {
        const Rect<float> receiver = make(c.receiver);
        const Rect<float> other = make(c.other);
        // Goes in as the old value of the out pointer, which must be replaced even without an
        // overlap. Holding on to it here keeps its address in use, so a new rectangle cannot land
        // there and look like the old one.
        const auto before = std::make_shared<Rect<float>>(1, 2, 3, 4);
        std::shared_ptr<Rect<float>> overlap = before;
        EXPECT_EQ(receiver.intersects(other, overlap), c.overlaps) << c.what;
        // Stops the test here on null, because the pointer is dereferenced below.
        ASSERT_NE(overlap, nullptr) << c.what;
        EXPECT_NE(overlap, before) << c.what << ": a new rectangle";
        EXPECT_NE(overlap.get(), &receiver);
        EXPECT_NE(overlap.get(), &other);
        EXPECT_TRUE(hasEdges(*overlap, c.overlap)) << c.what;
        EXPECT_TRUE(hasEdges(receiver, c.receiver)) << c.what << ": the receiver is unchanged";
    }

    // Converting a float that does not fit into an int is undefined in C++, so these rows fix the
    // outcome: NaN and values out of range become intMin, large positive ones included. -2^31 fits
    // exactly. Floats just below 2^31 are 128 apart, which makes 2147483520 the largest that fits.
    const struct {
        const char* what;
        Edges rect;
        sfIntRect expected;
    } conversions[] = {
        {"truncation toward zero", {1.9f, -1.9f, 2.5f, -2.5f}, {1, -1, 2, -2}},
        {"NaN", {nan, 0, 0, 0}, {intMin, 0, 0, 0}},
        {"2^31 is one too many", {0, 2147483648.0f, 0, 0}, {0, intMin, 0, 0}},
        {"-2^31 itself", {0, 0, -2147483648.0f, 0}, {0, 0, intMin, 0}},
        {"largest float below 2^31", {0, 0, 0, 2147483520.0f}, {0, 0, 0, 2147483520}},
        {"infinities", {inf, -inf, 0, 0}, {intMin, intMin, 0, 0}},
        {"far below", {0, 0, -3e9f, 1e20f}, {0, 0, intMin, intMin}},
        {"fractions near zero", {-0.5f, 0.99f, -0.0f, 7}, {0, 0, 0, 7}},
    };
    for (const auto& c : conversions) {
        const sfIntRect r = make(c.rect).toIntRect();
        EXPECT_EQ(r.Left, c.expected.Left) << c.what;
        EXPECT_EQ(r.Top, c.expected.Top) << c.what;
        EXPECT_EQ(r.Right, c.expected.Right) << c.what;
        EXPECT_EQ(r.Bottom, c.expected.Bottom) << c.what;
    }
}

TEST(Rect, EdgesSizesAndOffset) {
    const Rect<float> none;
    EXPECT_TRUE(hasEdges(none, {0, 0, 0, 0}));
    EXPECT_EQ(none.getWidth(), 0.0f);
    EXPECT_EQ(none.getHeight(), 0.0f);

    Rect<float> r(0, 0, 10, 10);
    // Both edges of an axis move together: 0 and 10 become 3 and 13 across, -2 and 8 down, so the
    // sizes stay 10.
    r.offset(3, -2);
    EXPECT_TRUE(hasEdges(r, {3, -2, 13, 8}));
    EXPECT_EQ(r.getWidth(), 10.0f);
    EXPECT_EQ(r.getHeight(), 10.0f);
    // Right minus left, 0 - 10, with no absolute value taken.
    EXPECT_EQ(Rect<float>(10, 0, 0, 10).getWidth(), -10.0f);

    r.setLeft(1);
    r.setTop(2);
    r.setRight(3);
    r.setBottom(nan);
    EXPECT_TRUE(hasEdges(r, {1, 2, 3, nan})) << "stored unchanged, not reordered";
    // Descending edges, which a conversion that sorted them would change.
    const sfFloatRect native = Rect<float>(4, 3, 2, 1).toFloatRect();
    EXPECT_EQ(native.Left, 4.0f);
    EXPECT_EQ(native.Top, 3.0f);
    EXPECT_EQ(native.Right, 2.0f);
    EXPECT_EQ(native.Bottom, 1.0f);
}

TEST(Rect, MinAndMaxAnswerTheSecondUnlessStrictlyOrdered) {
    const Rect<float> r;
    EXPECT_EQ(r.min(1, 2), 1.0f);
    EXPECT_EQ(r.max(1, 2), 2.0f);
    // With equal arguments the sign of zero is what tells them apart: the second one is -0 here
    // and +0 in the next check.
    EXPECT_TRUE(std::signbit(r.min(0.0f, -0.0f))) << "equal values answer b";
    EXPECT_FALSE(std::signbit(r.max(-0.0f, 0.0f)));
    // Comparisons with NaN are false, so the second argument is returned: a NaN in first place is
    // dropped and one in second place comes through.
    EXPECT_EQ(r.min(nan, 2), 2.0f);
    EXPECT_TRUE(std::isnan(r.min(2, nan)));
    EXPECT_EQ(r.max(nan, 2), 2.0f);
    EXPECT_TRUE(std::isnan(r.max(2, nan)));
}

TEST(Rect, IntegerRectanglePassesItsEdgesUnchangedAndNeverOverflows) {
    // The widest possible edges: intMax - intMin is 2^32 - 1, which wraps to a width of -1.
    Rect<std::int32_t> r(intMin, -5, intMax, 7);
    const sfIntRect native = r.toIntRect();
    EXPECT_EQ(native.Left, intMin);
    EXPECT_EQ(native.Top, -5);
    EXPECT_EQ(native.Right, intMax);
    EXPECT_EQ(native.Bottom, 7);
    // Sizes and offsets wrap around like the 32-bit integers they are.
    EXPECT_EQ(r.getWidth(), -1);
    EXPECT_EQ(r.getHeight(), 12);
    // Takes intMin to intMin + 1 and intMax round to intMin. Signed overflow is undefined in C++,
    // so the sum has to be formed in a way that wraps.
    r.offset(1, 0);
    EXPECT_EQ(r.getLeft(), intMin + 1);
    EXPECT_EQ(r.getRight(), intMin);

    // Starts as null, so intersects has to create the rectangle. Left is max(0, 5) = 5, top max(0,
    // -5) = 0, right min(10, 20) = 10 and bottom min(10, 5) = 5.
    std::shared_ptr<Rect<std::int32_t>> overlap;
    EXPECT_TRUE(Rect<std::int32_t>(0, 0, 10, 10).intersects(Rect<std::int32_t>(5, -5, 20, 5), overlap));
    EXPECT_EQ(overlap->getLeft(), 5);
    EXPECT_EQ(overlap->getTop(), 0);
    EXPECT_EQ(overlap->getRight(), 10);
    EXPECT_EQ(overlap->getBottom(), 5);
    EXPECT_FALSE(Rect<std::int32_t>(0, 0, 10, 10).intersects(Rect<std::int32_t>(10, 0, 20, 10), overlap));
    // The line x = 10 that gave no overlap just above still counts as inside for a point.
    EXPECT_TRUE(Rect<std::int32_t>(0, 0, 10, 10).contains(10, 0));
    EXPECT_EQ(Rect<std::int32_t>(1, 2, 3, 4).toFloatRect().Right, 3.0f);
}

} // namespace
