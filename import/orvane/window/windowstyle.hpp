#pragma once

#include <csfml1/window.h>

#include <cstdint>

namespace orvane {

// Window style bits, combined with |; bits without a name pass through unchanged.
enum class Style : std::uint32_t {
    None = sfNone,
    Titlebar = sfTitlebar,
    Resize = sfResize,
    Close = sfClose,
    Fullscreen = sfFullscreen,
};

constexpr Style operator|(Style a, Style b) noexcept {
    return static_cast<Style>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr Style operator&(Style a, Style b) noexcept {
    return static_cast<Style>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

} // namespace orvane
