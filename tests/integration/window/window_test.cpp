/*
 * Opens windows through the library and checks them from outside: a separate X connection reads
 * size, hints and protocols, and OpenGL reports what the context really has. Each Window starts
 * from handle 0, which adopts nothing, and gets its native window from create. The OpenGL queries
 * come after setActive, since they answer for the context that is current in the thread. The last
 * test gathers windows that could not be made and expects every call on them to return with an
 * empty or default answer.
 */
#include "orvane/window/window.hpp"

#include "xserver.hpp"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace orvane;

namespace {

// Xlib names its own Window and KeyCode at global scope.
using orvane::KeyCode;
using orvane::Window;

// Motif window manager hints: what the window lets the user do.
constexpr long functionResize = 1L << 1;
// Both constants are single bits of the second long in _MOTIF_WM_HINTS. A value of 34, which is 32
// + 2, allows closing and resizing.
constexpr long functionClose = 1L << 5;

// A window opened by the library, not adopted: no native window is handed to the constructor.
void open(Window& window, std::string_view title, Style style, std::uint32_t width = 320, std::uint32_t height = 240) {
    // The settings test compares the context with these same values, so a change here has to be
    // made there too.
    window.create(VideoMode(width, height, 32), title, style, WindowSettings(24, 8, 0));
}

TEST(WindowTest, OpensWithItsTitleSizeAndStyle) {
    struct Case {
        Style style;
        bool close;
        bool resize;
    };
    const Case cases[] = {
        {Style::Resize | Style::Close, true, true},
        {Style::Resize, false, true},
        {Style::Close, true, false},
    };
    xserver::Connection x;
    for (const Case& c : cases) {
        // The style's number makes each title unique, so the search by name cannot find the window
        // of the case before. The accented letter and the check mark show that text beyond ASCII
        // reaches the X title intact.
        const std::string title = "orvane fenêtre ✓ " + std::to_string(static_cast<std::uint32_t>(c.style));
        Window window(0, WindowSettings()); // 0 names no window: nothing is adopted
        open(window, title, c.style);
        ASSERT_TRUE(window.isOpened());
        EXPECT_EQ(window.getWidth(), 320u);
        EXPECT_EQ(window.getHeight(), 240u);

        ::Window id = None;
        ASSERT_TRUE(xserver::eventually([&] { return (id = xserver::findByName(x.get(), title)) != None; }))
            << "no X window is named " << title;
        XWindowAttributes attributes{};
        ASSERT_TRUE(XGetWindowAttributes(x.get(), id, &attributes));
        EXPECT_EQ(attributes.width, 320);
        EXPECT_EQ(attributes.height, 240);

        const auto hints = xserver::longs(x.get(), id, "_MOTIF_WM_HINTS");
        // The property may be absent or short, so its length is checked before the second long is
        // read.
        ASSERT_TRUE(hints && hints->size() >= 2);
        const long functions = hints->at(1);
        EXPECT_EQ((functions & functionClose) != 0, c.close) << title;
        EXPECT_EQ((functions & functionResize) != 0, c.resize) << title;
        const auto protocols = xserver::longs(x.get(), id, "WM_PROTOCOLS");
        ASSERT_TRUE(protocols);
        EXPECT_EQ(static_cast<Atom>(protocols->at(0)), XInternAtom(x.get(), "WM_DELETE_WINDOW", False))
            << "the close button reaches the program as an event";

        window.close();
        EXPECT_FALSE(window.isOpened());
        // A closed window has no size, so the width falls to 0 and does not keep the last 320.
        EXPECT_EQ(window.getWidth(), 0u);
    }
}

TEST(WindowTest, SettingsReportWhatTheContextGot) {
    Window window(0, WindowSettings());
    open(window, "orvane settings", Style::Close);
    ASSERT_TRUE(window.setActive(true));
    // Starts from -1, which no context reports, so a query that wrote nothing cannot pass for a
    // real 0.
    GLint depth = -1, stencil = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    const WindowSettings got = window.getSettings();
    EXPECT_EQ(got.depthBits, static_cast<std::uint32_t>(depth));
    EXPECT_EQ(got.stencilBits, static_cast<std::uint32_t>(stencil));
    EXPECT_EQ(got, WindowSettings(24, 8, 0)) << "Mesa gives what was asked";
}

TEST(WindowTest, FrameTimeIsTheTimeBetweenTheLastTwoDisplays) {
    Window window(0, WindowSettings());
    open(window, "orvane frame time", Style::Close, 64, 64);
    EXPECT_EQ(window.getFrameTime(), 0.f);
    window.display();
    EXPECT_EQ(window.getFrameTime(), 0.f) << "one display is no frame yet";
    // The bound below is 0.055 s for a sleep of 60 ms, which leaves room for clock rounding. The
    // upper bound of 1 would catch a time given in milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    window.display();
    EXPECT_GE(window.getFrameTime(), 0.055f);
    EXPECT_LT(window.getFrameTime(), 1.f);
    // A third display straight away must bring the value down again. Time counted from the first
    // display would still be over 60 ms.
    window.display();
    EXPECT_LT(window.getFrameTime(), 0.055f);
}

TEST(WindowTest, ARefusedWindowLeavesEveryOperationHarmless) {
    xserver::Connection x;
    // An id that names no window, one that was destroyed, one that cannot be drawn into, and
    // sizes that X cannot make: each would end the process if it reached SFML.
    const ::Window gone = XCreateSimpleWindow(x.get(), x.root(), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(x.get(), gone);
    XSetWindowAttributes none{};
    const ::Window inputOnly = XCreateWindow(x.get(), x.root(), 0, 0, 8, 8, 0, 0, InputOnly, CopyFromParent, 0, &none);
    // The library uses its own connection, so the server must have carried out the creation and
    // the destruction before the library looks at these ids.
    XSync(x.get(), False);

    std::vector<std::unique_ptr<Window>> refused;
    for (WindowHandle handle : {WindowHandle{0}, WindowHandle{0x7ffffff0}, WindowHandle{gone}, WindowHandle{inputOnly}})
        refused.push_back(std::make_unique<Window>(handle, WindowSettings(24, 8, 0)));
    // The GL driver's largest side, from a window that it does draw.
    GLint dims[2] = {0, 0};
    {
        // The probe lives in its own block, so its window and context are gone before the refused
        // sizes are tried.
        Window probe(0, WindowSettings());
        open(probe, "orvane probe", Style::Close, 64, 64);
        ASSERT_TRUE(probe.setActive(true));
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
        ASSERT_GT(dims[0], 0);
    }
    // One more than the smaller limit is more than either driver limit allows when that limit is
    // the one exceeded, so the same number serves as width and as height: limits of 16384 give
    // 16385.
    const auto beyondGl = static_cast<std::uint32_t>(std::min(dims[0], dims[1]) + 1);
    // Covers a zero on both sides and on one, a side above 32767, and a pair of sides that only
    // together are too much: 32767 by 32767 is over a thousand million pixels.
    for (const VideoMode& mode : {VideoMode(0, 0, 32), VideoMode(100, 0, 32), VideoMode(40000, 100, 32),
                                  VideoMode(32767, 32767, 32), VideoMode(beyondGl, 64, 32), VideoMode(64, beyondGl, 32)}) {
        refused.push_back(std::make_unique<Window>(0, WindowSettings()));
        refused.back()->create(mode, "orvane refused", Style::Close, WindowSettings());
    }
    for (auto& window : refused) {
        EXPECT_EQ(window->getHandle(), nullptr);
        Event event;
        EXPECT_FALSE(window->getEvent(event));
        EXPECT_EQ(event.type, Event::EventType::Closed);
        EXPECT_FALSE(window->isOpened());
        EXPECT_FALSE(window->setActive(true));
        // Neither call returns anything to compare. Coming back from them at all is what is
        // tested.
        window->display();
        window->close();
        EXPECT_EQ(window->getWidth(), 0u);
        EXPECT_EQ(window->getSettings(), WindowSettings());
        const auto input = window->getInput();
        EXPECT_FALSE(input->isKeyDown(KeyCode::Add));
        EXPECT_EQ(input->getMouseX(), 0u);
    }
    // Kept until now because the id had to name a living window while the library was refusing it.
    XDestroyWindow(x.get(), inputOnly);
    XSync(x.get(), False);
}

} // namespace
