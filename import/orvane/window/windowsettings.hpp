/*
 * Carries the context settings between callers and the library: toNative() builds the record for
 * window creation, and the explicit constructor reads one back.
 */
#pragma once

#include <csfml1/window.h>

#include <cstdint>

namespace orvane {

// The buffers asked of a window's OpenGL context, or those it got; the library's record, by value.
struct WindowSettings {
    std::uint32_t depthBits = 0;
    std::uint32_t stencilBits = 0;
    std::uint32_t antialiasingLevel = 0;

    constexpr WindowSettings() noexcept = default;
    constexpr WindowSettings(std::uint32_t depthBits, std::uint32_t stencilBits, std::uint32_t antialiasingLevel) noexcept
        : depthBits(depthBits), stencilBits(stencilBits), antialiasingLevel(antialiasingLevel) {}
    constexpr explicit WindowSettings(const sfWindowSettings& record) noexcept
        : depthBits(record.DepthBits), stencilBits(record.StencilBits), antialiasingLevel(record.AntialiasingLevel) {}

    constexpr sfWindowSettings toNative() const noexcept {
        // Filled by position, so the order matters: WindowSettings(24, 8, 0) gives 24 depth bits,
        // 8 stencil bits and level 0.
        return sfWindowSettings{depthBits, stencilBits, antialiasingLevel};
    }
    constexpr bool operator==(const WindowSettings&) const noexcept = default;
};

// This compares sizes only; two swapped 32-bit fields would still pass.
static_assert(sizeof(WindowSettings) == sizeof(sfWindowSettings));

} // namespace orvane
