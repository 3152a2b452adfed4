/*
 * Checks that Shape turns its C++ arguments into the expected library calls and reads results back
 * correctly. The tests script the library's answers where a value comes back and compare recorded
 * arguments where one goes in. Points get the closest look, because they are read through two out
 * parameters that the library may leave unwritten.
 */
#include "orvane/graphics/shape.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using Names = std::vector<std::string>;

class ShapeTest : public rec::Fixture {};

// Different byte values in the two colours expose an exchange of fill and outline, and different
// coordinates do the same for x and y.
TEST_F(ShapeTest, BothFormsOfAddPointMakeTheSameCallFillColourFirst) {
    Shape shape;
    const std::string h = rec::show(shape.getHandle());
    shape.addPoint(1, 2, Color(1, 1, 1, 1), Color(2, 2, 2, 2));
    const Names floats = rec::last("sfShape_AddPoint").arguments;
    shape.addPoint(Vector2<float>(1, 2), Color(1, 1, 1, 1), Color(2, 2, 2, 2));
    EXPECT_EQ(rec::last("sfShape_AddPoint").arguments, floats);
    EXPECT_EQ(floats, (Names{h, "1", "2", "01010101", "02020202"}));
}

TEST_F(ShapeTest, GetPointAsksOnceAndTakesBothOutValues) {
    Shape shape;
    // Drops the creation call, so the list below shows that one library call supplies both
    // coordinates.
    rec::reset();
    rec::answer<&sfShape_GetPoint>([](const sfShape*, unsigned int, float* x, float* y) {
        *x = 3;
        *y = 4;
    });
    const auto point = shape.getPoint(7);
    EXPECT_EQ(rec::functions(), Names{"sfShape_GetPoint"});
    EXPECT_EQ(rec::last("sfShape_GetPoint").arguments[1], "7");
    EXPECT_EQ(point.x, 3.f);
    EXPECT_EQ(point.y, 4.f);
    // Past the last point the library writes nothing.
    rec::answer<&sfShape_GetPoint>([](const sfShape*, unsigned int, float*, float*) {});
    const auto none = shape.getPoint(8);
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
}

TEST_F(ShapeTest, SwitchesPassOneOrZeroAndWidthsPassUnchanged) {
    Shape shape;
    const std::string h = rec::show(shape.getHandle());
    shape.enableFill(true);
    EXPECT_EQ(rec::last("sfShape_EnableFill").arguments, (Names{h, "1"}));
    shape.enableFill(false);
    EXPECT_EQ(rec::last("sfShape_EnableFill").arguments, (Names{h, "0"}));
    shape.enableOutline(true);
    EXPECT_EQ(rec::last("sfShape_EnableOutline").arguments, (Names{h, "1"}));
    shape.enableOutline(false);
    EXPECT_EQ(rec::last("sfShape_EnableOutline").arguments, (Names{h, "0"}));
    // A negative width is forwarded as it is, with no clamping and no error.
    shape.setOutlineWidth(-2);
    EXPECT_EQ(rec::last("sfShape_SetOutlineWidth").arguments, (Names{h, "-2"}));
    rec::returns<&sfShape_GetNbPoints>(3u);
    EXPECT_EQ(shape.getNbPoints(), 3u);
}

TEST_F(ShapeTest, DestroysItsNativeShape) {
    // Kept outside the block so the handle can still be compared once the shape is gone.
    sfShape* native = nullptr;
    {
        Shape shape;
        native = shape.getHandle();
    }
    EXPECT_EQ(rec::functions(), (Names{"sfShape_Create", "sfShape_Destroy"}));
    EXPECT_EQ(rec::last("sfShape_Destroy").arguments, Names{rec::show(native)});
}

} // namespace
