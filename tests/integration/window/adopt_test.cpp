#include "orvane/window/window.hpp"

#include "xserver.hpp"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace orvane;

namespace {

// Xlib names its own Window and KeyCode at global scope.
using orvane::KeyCode;
using orvane::Window;

// A native X window that the test makes itself, as a toolkit makes the window of a control.
class NativeWindow {
public:
    NativeWindow(const xserver::Connection& x, int left, int top, unsigned width, unsigned height) : x_(x) {
        Display* d = x_.get();
        id_ = XCreateSimpleWindow(d, x_.root(), left, top, width, height, 0, BlackPixel(d, 0), WhitePixel(d, 0));
        XMapRaised(d, id_);
        XSync(d, False);
    }
    ~NativeWindow() {
        XDestroyWindow(x_.get(), id_);
        XSync(x_.get(), False);
    }
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    ::Window id() const { return id_; }
    std::string text() const { return std::to_string(id_); }

private:
    const xserver::Connection& x_;
    ::Window id_;
};

bool near(const xserver::Pixel& p, int r, int g, int b) {
    return std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
}

TEST(AdoptTest, DrawsIntoTheNativeWindowItWasGiven) {
    xserver::Connection x;
    const NativeWindow native(x, 100, 80, 160, 120);
    ASSERT_TRUE(xserver::eventually([&] { return xserver::viewable(x.get(), native.id()); }));
    EXPECT_TRUE(xserver::pixelAt(x.get(), native.id(), 80, 60).r == 255) << "the X window starts white";

    Window window(native.id(), WindowSettings(24, 8, 0));
    ASSERT_NE(window.getHandle(), nullptr);
    EXPECT_TRUE(window.isOpened());
    EXPECT_EQ(window.getWidth(), 160u);
    EXPECT_EQ(window.getHeight(), 120u);
    EXPECT_TRUE(window.setActive(true));
    glClearColor(0.f, 0.5f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    window.display();
    glFinish();

    for (auto [px, py] : {std::pair{80, 60}, std::pair{0, 0}, std::pair{159, 119}}) {
        xserver::Pixel shown{};
        EXPECT_TRUE(xserver::eventually([&] { return near(shown = xserver::pixelAt(x.get(), native.id(), px, py), 0, 128, 255); },
                                        std::chrono::milliseconds(2000)))
            << "at " << px << "," << py << ": " << shown.r << " " << shown.g << " " << shown.b;
    }
}

TEST(AdoptTest, InputFollowsTheNativeWindowWithoutPollingEvents) {
    xserver::Connection x;
    const NativeWindow native(x, 200, 150, 200, 160);
    ASSERT_TRUE(xserver::eventually([&] { return xserver::viewable(x.get(), native.id()); }));
    Window window(native.id(), WindowSettings());
    const auto input = window.getInput();
    ASSERT_NE(input->getHandle(), nullptr);

    // The program only draws; it never asks for events.
    xserver::xdotool("mousemove", "--window", native.text(), "37", "42");
    window.display();
    EXPECT_TRUE(xserver::eventually([&] { return input->getMouseX() == 37 && input->getMouseY() == 42; }))
        << input->getMouseX() << "," << input->getMouseY() << " relative to the window";

    XSetInputFocus(x.get(), native.id(), RevertToParent, CurrentTime);
    XSync(x.get(), False);
    xserver::xdotool("keydown", "Up");
    EXPECT_TRUE(xserver::eventually([&] { return input->isKeyDown(KeyCode::Up); }));
    EXPECT_FALSE(input->isKeyDown(KeyCode::Down));
    window.display();
    xserver::xdotool("keyup", "Up");
    EXPECT_TRUE(xserver::eventually([&] { return !input->isKeyDown(KeyCode::Up); }));
}

// On a fresh X server, taking an adopted window's events first once made SFML remember that the
// atom of UTF-8 text did not exist, and the next titled window then ended the process. It needs a
// process and an X server of its own: the test runs again as a child, with a new server.
TEST(AdoptTest, ATitledWindowAfterAnAdoptedOneOnAFreshServer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            xserver::Connection x;
            const NativeWindow native(x, 10, 10, 64, 64);
            {
                Window adopted(native.id(), WindowSettings());
                adopted.display();
                Event event;
                while (adopted.getEvent(event)) {
                }
                Window titled(0, WindowSettings());
                titled.create(VideoMode(64, 64, 32), "orvane après", Style::Close, WindowSettings());
                titled.display();
                std::exit(titled.isOpened() ? 0 : 2);
            }
        },
        ::testing::ExitedWithCode(0), "");
}

// The owner of an adopted window destroys it right after the binding let it go; the library's last
// requests about it must have been carried out by then, or Xlib ends the process at the next call.
TEST(AdoptTest, TheOwnerMayDestroyItsWindowOnceTheBindingLetItGo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            xserver::Connection x;
            for (int i = 0; i < 20; ++i) {
                std::optional<NativeWindow> native(std::in_place, x, 10, 10, 64, 64);
                std::optional<Window> adopted(std::in_place, native->id(), WindowSettings());
                adopted->setActive(true);
                glClear(GL_COLOR_BUFFER_BIT);
                adopted->display();
                adopted.reset();
                native.reset(); // destroyed and synchronised on the test's own connection
            }
            Window next(0, WindowSettings());
            next.create(VideoMode(64, 64, 32), "orvane next", Style::Close, WindowSettings());
            next.display();
            std::exit(next.isOpened() ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

// The owner destroys its native window while the binding still holds it (a toolkit's shut-down may
// run in that order): every later call, and letting the window go, is harmless.
TEST(AdoptTest, TheOwnerMayDestroyItsWindowFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            xserver::Connection x;
            for (int round = 0; round < 3; ++round) {
                std::optional<NativeWindow> native(std::in_place, x, 10, 10, 64, 64);
                std::optional<Window> adopted(std::in_place, native->id(), WindowSettings());
                // The last round's window is gone before anything was drawn into it.
                if (round < 2) {
                    adopted->setActive(true);
                    glClear(GL_COLOR_BUFFER_BIT);
                    adopted->display();
                }
                native.reset(); // gone, and the X server knows it
                for (int i = 0; i < 3; ++i) {
                    Event event;
                    while (adopted->getEvent(event)) {
                    }
                    adopted->setActive(true);
                    glClear(GL_COLOR_BUFFER_BIT);
                    adopted->display();
                    adopted->showMouseCursor(false);
                    adopted->setCursorPosition(3, 4);
                    adopted->setPosition(5, 6);
                    adopted->show(true);
                    (void)adopted->getWidth();
                    (void)adopted->getSettings();
                    (void)adopted->getInput()->getMouseX();
                    (void)adopted->getInput()->isKeyDown(KeyCode::Up);
                }
                if (round == 1)
                    adopted->close();
                adopted.reset();
            }
            Window next(0, WindowSettings());
            next.create(VideoMode(64, 64, 32), "orvane after", Style::Close, WindowSettings());
            next.display();
            std::exit(next.isOpened() ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AdoptTest, AWindowOfItsOwnThatAnotherClientDestroysCloses) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            xserver::Connection x;
            std::optional<Window> window(std::in_place, 0, WindowSettings());
            window->create(VideoMode(64, 48, 32), "orvane destroyed", Style::Close, WindowSettings());
            ::Window id = 0;
            if (!xserver::eventually([&] { return (id = xserver::findByName(x.get(), "orvane destroyed")) != 0; }))
                std::exit(3);
            XDestroyWindow(x.get(), id); // as xdotool's windowclose does
            XSync(x.get(), False);
            // The program's loop goes on until the window answers that it is no longer open.
            int frames = 0;
            for (; window->isOpened() && frames < 200; ++frames) {
                Event event;
                while (window->getEvent(event)) {
                }
                window->setActive(true);
                glClear(GL_COLOR_BUFFER_BIT);
                window->display();
                (void)window->getInput()->getMouseX();
            }
            window.reset();
            std::exit(frames < 200 ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
