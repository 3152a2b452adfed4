/*
 * Checks that Input forwards each query to its native function and converts the answer. The first
 * test cans the answers, runs the queries in a fixed order and compares the recorded names and
 * arguments with that order; the second does the same queries on an Input with no native object
 * behind it.
 */
#include "orvane/window/input.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class InputTest : public rec::Fixture {};

using Names = std::vector<std::string>;

TEST_F(InputTest, QueriesPassTheHandleFirstAndTheArgumentsUnchanged) {
    sfInput* const native = rec::handle<sfInput>();
    const Input input(native);
    const std::string h = rec::show(native);
    // Seven stands for true here: the conversion must accept any non-zero answer, not just 1.
    rec::returns<&sfInput_IsKeyDown>(7);
    rec::returns<&sfInput_IsMouseButtonDown>(0);
    rec::returns<&sfInput_IsJoystickButtonDown>(1);
    rec::returns<&sfInput_GetMouseX>(37);
    rec::returns<&sfInput_GetMouseY>(42);
    rec::returns<&sfInput_GetJoystickAxis>(-12.5f);

    EXPECT_TRUE(input.isKeyDown(KeyCode::Add));
    EXPECT_FALSE(input.isMouseButtonDown(MouseButtons::Right));
    EXPECT_TRUE(input.isJoystickButtonDown(3, 31));
    EXPECT_EQ(input.getMouseX(), 37u);
    EXPECT_EQ(input.getMouseY(), 42u);
    EXPECT_EQ(input.getJoystickAxis(2, JoyAxis::POV), -12.5f);

    std::vector<Names> arguments;
    for (const auto& call : rec::calls())
        arguments.push_back(call.arguments);
    EXPECT_EQ(rec::functions(), (Names{"sfInput_IsKeyDown", "sfInput_IsMouseButtonDown", "sfInput_IsJoystickButtonDown",
                                       "sfInput_GetMouseX", "sfInput_GetMouseY", "sfInput_GetJoystickAxis"}));
    // Enums cross as their numbers: Add is 287, the right button 1 and the POV axis 6. The
    // joystick index comes before the button or axis.
    EXPECT_EQ(arguments, (std::vector<Names>{{h, "287"}, {h, "1"}, {h, "3", "31"}, {h}, {h}, {h, "2", "6"}}));
}

TEST_F(InputTest, WithoutANativeInputEveryQueryAnswersNothingAndCallsNothing) {
    // These non-zero answers make a mistaken call visible in the result too, since the queries
    // below must yield false and 0.
    rec::returns<&sfInput_IsKeyDown>(1);
    rec::returns<&sfInput_GetMouseX>(5);
    const Input input(nullptr);
    EXPECT_FALSE(input.isKeyDown(KeyCode::Add));
    EXPECT_FALSE(input.isMouseButtonDown(MouseButtons::Left));
    EXPECT_FALSE(input.isJoystickButtonDown(0, 0));
    EXPECT_EQ(input.getMouseX(), 0u);
    EXPECT_EQ(input.getMouseY(), 0u);
    EXPECT_EQ(input.getJoystickAxis(0, JoyAxis::X), 0.f);
    EXPECT_TRUE(rec::calls().empty());
}

} // namespace
