#pragma once

#include <csfml1/window.h>

#include <cstdint>

namespace orvane {

// The size and colour depth of a window to be created; the library's record, by value.
struct VideoMode {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerPixel = 0;

    constexpr VideoMode() noexcept = default;
    constexpr VideoMode(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel) noexcept
        : width(width), height(height), bitsPerPixel(bitsPerPixel) {}

    constexpr sfVideoMode toNative() const noexcept { return sfVideoMode{width, height, bitsPerPixel}; }
};

static_assert(sizeof(VideoMode) == sizeof(sfVideoMode));

} // namespace orvane
