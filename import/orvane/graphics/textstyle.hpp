#pragma once

#include <cstdint>

namespace orvane {

// Text style bits, the library's own values; any 32-bit value passes unchanged.
enum class TextStyle : std::uint32_t {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underlined = 4,
};

constexpr TextStyle operator|(TextStyle a, TextStyle b) noexcept {
    return static_cast<TextStyle>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr TextStyle operator&(TextStyle a, TextStyle b) noexcept {
    return static_cast<TextStyle>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

} // namespace orvane
