/*
 * Mirrors the native text style bits as a scoped enum, with constexpr | and & so that styles
 * combine without casts at the call site. The compile-time checks tie the enumerators to their
 * native constants, so a style crosses the library boundary by a plain cast.
 */
#pragma once

#include <csfml1/graphics.h>

#include <cstdint>

namespace orvane {

// Text style bits, the library's own values; any 32-bit value passes unchanged.
enum class TextStyle : std::uint32_t {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underlined = 4,
};

static_assert(static_cast<sfStringStyle>(TextStyle::Regular) == sfStringRegular &&
              static_cast<sfStringStyle>(TextStyle::Bold) == sfStringBold &&
              static_cast<sfStringStyle>(TextStyle::Italic) == sfStringItalic &&
              static_cast<sfStringStyle>(TextStyle::Underlined) == sfStringUnderlined);

constexpr TextStyle operator|(TextStyle a, TextStyle b) noexcept {
    // Bold | Underlined gives 1 | 4 = 5, which has no enumerator but is a valid value because the
    // underlying type is fixed.
    return static_cast<TextStyle>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr TextStyle operator&(TextStyle a, TextStyle b) noexcept {
    return static_cast<TextStyle>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

} // namespace orvane
