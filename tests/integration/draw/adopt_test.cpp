#include "frame.hpp"

#include "orvane/graphics/sprite.hpp"

// After the binding's headers: Xlib's macros (None, ...) would rewrite their names.
#include "xserver.hpp"

using frame::check;
using orvane::Color;

namespace {
const Color red = Color::RED;
const Color green = Color::GREEN;
} // namespace

namespace {

// A render window made again on a native X window that the test owns, as a toolkit owns a
// control's: it draws there, shows it on screen, and leaves the X window to its owner.
TEST(AdoptedRenderWindow, DrawsIntoTheNativeWindowAndLeavesIt) {
    xserver::Connection x;
    Display* d = x.get();
    const ::Window native = XCreateSimpleWindow(d, x.root(), 10, 10, 48, 48, 0, BlackPixel(d, 0), WhitePixel(d, 0));
    XMapRaised(d, native);
    XSync(d, False);
    ASSERT_TRUE(xserver::eventually([&] { return xserver::viewable(d, native); }));
    {
        orvane::RenderWindow window(orvane::VideoMode(frame::side, frame::side, 32), "before", orvane::Style::Close,
                                    orvane::WindowSettings());
        window.create(native, orvane::WindowSettings());
        ASSERT_TRUE(window.isOpened());
        EXPECT_EQ(window.getWidth(), 48u);
        window.setBackgroundColor(Color(0, 255, 0, 255));
        orvane::Sprite sprite(frame::filled(8, 8, red));
        window.draw(sprite);
        check(*frame::shown(window), {{4, 4, red}, {40, 40, green}});
        EXPECT_TRUE(xserver::eventually([&] {
            const xserver::Pixel p = xserver::pixelAt(d, native, 40, 40);
            return p.r == 0 && p.g == 255 && p.b == 0;
        })) << "the frame is on screen";
    }
    EXPECT_TRUE(xserver::viewable(d, native)) << "the X window is still its owner's";
    XDestroyWindow(d, native);
    XSync(d, False);
}

} // namespace
