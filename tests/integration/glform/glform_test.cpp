// glform's steps that a screenshot cannot show, read back from the toolkit and from OpenGL.
#include "glform/glform.hpp"
#include "toolkit/application.hpp"

#include "xserver.hpp"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <thread>

namespace {

using glform::ControlMethod;
using glform::MyForm;

// Lets the message loop run for a while, or until `done` holds.
template <class F>
bool pump(F done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    // A steady clock, so that a change of the system time cannot cut the wait short or stretch it.
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before any event is handled: if it holds already, the loop does not
    // run at all. At the limit it is asked once more, so a change made by the last round of events
    // still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return done();
        toolkit::Application::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A control's bounds as one value, so that a mismatch prints all four numbers at once through the
// stream operator.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& b) {
        return out << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
    }
};

Box boxOf(const toolkit::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

void expectProjectionOfPerspective90() {
    // gluPerspective(90, 1, 1, 500): cot(45 degrees) = 1 on both axes.
    GLfloat m[16];
    // Reads whichever context is current, so the view's own must be active before the call. OpenGL
    // stores the matrix by columns: elements 10 and 14 are -(500 + 1) / (500 - 1) and -2 * 500 * 1
    // / (500 - 1).
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    const GLfloat expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -501.f / 499.f, -1, 0, 0, -1000.f / 499.f, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-5) << "element " << i;
}

TEST(Glform, TheFormIsBuiltWithNothingRunning) {
    MyForm form;
    EXPECT_EQ(form.text(), "DFL Opengl Integration Sample");
    EXPECT_EQ(boxOf(form), (Box{0, 0, 300, 300}));
    EXPECT_EQ(form.inputGroup().text(), "Choose your input");
    EXPECT_EQ(boxOf(form.inputGroup()), (Box{0, 0, 300, 40}));
    EXPECT_EQ(boxOf(form.mouseButton()), (Box{10, 15, 75, 23}));
    EXPECT_EQ(boxOf(form.keyboardButton()), (Box{85, 15, 75, 23}));
    EXPECT_TRUE(form.mouseButton().checked());
    EXPECT_FALSE(form.keyboardButton().checked());
    // The view takes what the box leaves: 300 - 40 = 260 high, starting at 40.
    EXPECT_EQ(boxOf(form.glControl()), (Box{0, 40, 300, 260}));

    const auto& view = form.glControl();
    // No native window, context or running timer may exist before the form is shown.
    EXPECT_FALSE(view.isHandleCreated());
    EXPECT_EQ(view.window(), nullptr);
    EXPECT_FALSE(view.timer().enabled());
    EXPECT_EQ(view.timer().interval(), 10);
    EXPECT_EQ(view.controlMethod(), ControlMethod::Mouse);
    EXPECT_EQ(view.angleX(), 0.f);
    EXPECT_EQ(view.angleY(), 0.f);
}

TEST(Glform, TheBoxKeepsItsHeightThroughAFormTooSmallForIt) {
    MyForm form;
    form.setSize(300, 30);
    EXPECT_EQ(boxOf(form.inputGroup()), (Box{0, 0, 300, 40}));
    // Only 30 pixels are left where the box wants 40, so the view is pressed against the form's
    // lower edge with height 0, not a negative one. Growing the form again must bring back the
    // full 260.
    EXPECT_EQ(boxOf(form.glControl()), (Box{0, 30, 300, 0}));
    form.setSize(400, 300);
    EXPECT_EQ(boxOf(form.inputGroup()), (Box{0, 0, 400, 40}));
    EXPECT_EQ(boxOf(form.glControl()), (Box{0, 40, 400, 260}));
}

TEST(Glform, CreationSetsTheProjectionOnceAndStartsTheTimerAndResizeSetsOnlyTheViewport) {
    MyForm form;
    auto& view = form.glControl();
    form.show();
    ASSERT_NE(view.window(), nullptr);
    ASSERT_TRUE(view.window()->isOpened());
    EXPECT_TRUE(view.timer().enabled());
    // Without a current context the OpenGL queries below would have nothing to answer from.
    ASSERT_TRUE(view.window()->setActive(true));
    expectProjectionOfPerspective90();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 300, 260}))
        << "the first resize comes after the context";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    // A view 259 pixels high: the pointer at its top row halves in double precision.
    form.setSize(300, 299);
    // The control's new height and the viewport may follow at different moments, so each is waited
    // for on its own.
    ASSERT_TRUE(pump([&] { return view.height() == 259; }));
    ASSERT_TRUE(pump([&] {
        glGetIntegerv(GL_VIEWPORT, viewport);
        return viewport[3] == 259;
    }));
    // The view is not square, so a projection recomputed from its size would no longer have 1 on
    // both axes.
    expectProjectionOfPerspective90();

    xserver::Connection x;
    int left = 0, top = 0;
    ::Window child = None;
    // The pointer is moved in screen coordinates, so the view's top left corner is first
    // translated to the root window.
    XTranslateCoordinates(x.get(), static_cast<::Window>(view.handle()), x.root(), 0, 0, &left, &top, &child);
    xserver::xdotool("mousemove", std::to_string(left + 10), std::to_string(top));
    // Angles are the pointer's distance from the view's middle: 0 - 259 / 2 = -129.5 for X and 10
    // - 300 / 2 = -140 for Y. A timer tick sets them, hence the wait.
    EXPECT_TRUE(pump([&] { return view.angleX() == -129.5f && view.angleY() == -140.f; }))
        << view.angleX() << ", " << view.angleY();

    // Keyboard steering goes on from there; no key held leaves the angles alone.
    view.setControlMethod(ControlMethod::Keyboard);
    xserver::xdotool("mousemove", std::to_string(left + 200), std::to_string(top + 100));
    // The condition never holds, so this simply runs the loop for 200 ms, long enough for several
    // ticks of the 10 ms timer. Steering by pointer would have moved the angles to -29.5 and 50 by
    // then.
    pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(view.angleX(), -129.5f);
    EXPECT_EQ(view.angleY(), -140.f);
}

TEST(Glform, EachFrameOfKeyboardSteeringTurnsOneDegreePerArrowHeld) {
    MyForm form;
    auto& view = form.glControl();
    form.show();
    ASSERT_NE(view.window(), nullptr);
    view.setControlMethod(ControlMethod::Keyboard);
    // Frames drawn here, with no message loop running, so that no timer tick adds one.
    toolkit::Timer sender;
    toolkit::EventArgs args;
    struct Case {
        std::vector<std::string> keys;
        float perFrameX, perFrameY;
    };
    // Up and Down turn about X, Left and Right about Y. Opposite keys held together cancel out,
    // and different axes add up independently.
    const Case cases[] = {
        {{"Up"}, 1, 0},           {{"Down"}, -1, 0},          {{"Left"}, 0, -1},
        {{"Right"}, 0, 1},        {{"Left", "Right"}, 0, 0},  {{"Up", "Down"}, 0, 0},
        {{"Up", "Right"}, 1, 1},  {{}, 0, 0},
    };
    for (const Case& c : cases) {
        std::string held;
        for (const auto& key : c.keys) {
            xserver::xdotool("keydown", key);
            held += key + " ";
        }
        // The angles run on from case to case, so each is measured from where the last one ended.
        const float x = view.angleX(), y = view.angleY();
        // Thirty direct calls make exactly thirty frames, so one key held gives a turn of 30
        // degrees. Whole steps are exact in a float, which allows the plain comparison below.
        for (int frame = 0; frame < 30; ++frame)
            view.onTick(sender, args);
        // Released before the checks: key state belongs to the X server, and a key left down would
        // steer the following cases as well.
        for (const auto& key : c.keys)
            xserver::xdotool("keyup", key);
        EXPECT_EQ(view.angleX(), x + 30 * c.perFrameX) << held;
        EXPECT_EQ(view.angleY(), y + 30 * c.perFrameY) << held;
    }

    // Any value but Keyboard steers by the pointer: the pointer is at the view's top left corner.
    xserver::Connection x;
    int left = 0, top = 0;
    ::Window child = None;
    XTranslateCoordinates(x.get(), static_cast<::Window>(view.handle()), x.root(), 0, 0, &left, &top, &child);
    xserver::xdotool("mousemove", std::to_string(left), std::to_string(top));
    view.setControlMethod(static_cast<ControlMethod>(2));
    view.onTick(sender, args);
    // With the pointer at (0, 0) of a view 300 by 260 this comes to -130 and -150; dividing by a
    // float keeps the half of an odd size.
    EXPECT_EQ(view.angleX(), -view.height() / 2.f);
    EXPECT_EQ(view.angleY(), -view.width() / 2.f);
}

TEST(Glform, AClickOnAChoiceSetsTheSteeringAndGivesTheViewTheFocus) {
    MyForm form;
    auto& view = form.glControl();
    form.show();
    ASSERT_TRUE(pump([&] { return form.visible(); }));
    xserver::Connection x;
    int left = 0, top = 0;
    ::Window child = None;
    // The view starts 40 below the form's top, so the point (0, -40) in the view is the form's own
    // corner, from which the button positions are counted.
    XTranslateCoordinates(x.get(), static_cast<::Window>(view.handle()), x.root(), 0, -40, &left, &top, &child);
    // The round indicator at each button's left, in the group box at the form's top left.
    auto click = [&](int buttonLeft) {
        // Buttons start at y = 15 and are 23 high, so 11 further down is their middle row. For the
        // keyboard button the click lands at (92, 26) in the form.
        xserver::xdotool("mousemove", std::to_string(left + buttonLeft + 7), std::to_string(top + 15 + 11), "click", "1");
    };
    EXPECT_FALSE(view.focused());
    click(85);
    EXPECT_TRUE(pump([&] { return view.controlMethod() == ControlMethod::Keyboard; }));
    EXPECT_TRUE(pump([&] { return view.focused(); }));
    EXPECT_TRUE(form.keyboardButton().checked());
    EXPECT_FALSE(form.mouseButton().checked());

    // The first click left the focus on the view. It is taken away here, so that the check after
    // the second click proves that this click gives it back.
    form.mouseButton().focus();
    ASSERT_TRUE(pump([&] { return !view.focused(); }));
    click(10);
    EXPECT_TRUE(pump([&] { return view.controlMethod() == ControlMethod::Mouse; }));
    EXPECT_TRUE(pump([&] { return view.focused(); }));
    EXPECT_TRUE(form.mouseButton().checked());
}

} // namespace
