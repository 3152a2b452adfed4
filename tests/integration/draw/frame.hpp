#pragma once

// A small render window to draw into and read back, and the pixels that tests draw with.

#include "orvane/graphics/color.hpp"
#include "orvane/graphics/font.hpp"
#include "orvane/graphics/image.hpp"
#include "orvane/graphics/renderwindow.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

namespace frame {

constexpr std::uint32_t side = 64;

inline orvane::RenderWindow* open(orvane::Color background) {
    auto* window = new orvane::RenderWindow(orvane::VideoMode(side, side, 32), "draw test", orvane::Style::Close,
                                            orvane::WindowSettings());
    window->setBackgroundColor(background);
    return window;
}

// Shows the frame and reads back what the window shows.
inline std::shared_ptr<orvane::Image> shown(orvane::RenderWindow& window) {
    window.display();
    return window.capture();
}

inline bool near(orvane::Color a, orvane::Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Expect {
    std::uint32_t x, y;
    orvane::Color color;
};

inline void check(const orvane::Image& image, const std::vector<Expect>& expected, int tolerance = 2) {
    for (const Expect& e : expected) {
        const orvane::Color got = image.getPixel(e.x, e.y);
        EXPECT_TRUE(near(got, e.color, tolerance))
            << "at (" << e.x << ", " << e.y << "): got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
            << "), expected (" << int(e.color.r) << ", " << int(e.color.g) << ", " << int(e.color.b) << ")";
    }
}

// An image of one colour. Made over a native image that it adopts: a load leaves the image that
// the default constructor made behind, for whoever was given it.
inline std::shared_ptr<orvane::Image> filled(std::uint32_t width, std::uint32_t height, orvane::Color color) {
    auto image = std::make_shared<orvane::Image>(::sfImage_CreateFromColor(width, height, color.toNative()));
    EXPECT_NE(image->getHandle(), nullptr);
    return image;
}

// 2 x 2: red, green on top; blue, white below.
inline std::shared_ptr<orvane::Image> quad() {
    auto image = filled(2, 2, orvane::Color::WHITE);
    image->setPixel(0, 0, orvane::Color::RED);
    image->setPixel(1, 0, orvane::Color::GREEN);
    image->setPixel(0, 1, orvane::Color::BLUE);
    return image;
}

// DejaVu Sans, released at the end.
class DejaVu {
public:
    DejaVu() : native_(::sfFont_CreateFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30, nullptr)) {
        EXPECT_NE(native_, nullptr);
    }
    ~DejaVu() { ::sfFont_Destroy(native_); }
    DejaVu(const DejaVu&) = delete;
    DejaVu& operator=(const DejaVu&) = delete;
    const orvane::Font& font() const { return font_; }

private:
    sfFont* native_;
    orvane::Font font_{native_};
};

} // namespace frame
