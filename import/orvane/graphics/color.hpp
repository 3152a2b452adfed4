#pragma once

#include <csfml1/graphics.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace orvane {

// An RGBA colour with exactly the library's layout, so it crosses the C interface as one 32-bit
// value. The named colours are constants, ready before any code runs: they need no start-up step.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Opaque black.
    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    constexpr sfColor toNative() const { return std::bit_cast<sfColor>(*this); }
    static constexpr Color fromNative(sfColor color) { return std::bit_cast<Color>(color); }

    friend constexpr bool operator==(const Color&, const Color&) = default;

    static const Color BLACK;
    static const Color WHITE;
    static const Color RED;
    static const Color GREEN;
    static const Color BLUE;
    static const Color MAGENTA;
    static const Color CYAN;
};

inline constexpr Color Color::BLACK{0, 0, 0, 255};
inline constexpr Color Color::WHITE{255, 255, 255, 255};
inline constexpr Color Color::RED{255, 0, 0, 255};
inline constexpr Color Color::GREEN{0, 255, 0, 255};
inline constexpr Color Color::BLUE{0, 0, 255, 255};
inline constexpr Color Color::MAGENTA{255, 0, 255, 255};
inline constexpr Color Color::CYAN{0, 255, 255, 255};

static_assert(sizeof(Color) == sizeof(sfColor) && alignof(Color) == alignof(sfColor));
static_assert(offsetof(Color, r) == offsetof(sfColor, r) && offsetof(Color, g) == offsetof(sfColor, g) &&
              offsetof(Color, b) == offsetof(sfColor, b) && offsetof(Color, a) == offsetof(sfColor, a));
static_assert(std::is_trivially_copyable_v<Color> && std::is_standard_layout_v<Color>);

} // namespace orvane
