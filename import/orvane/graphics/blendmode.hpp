#pragma once

#include <csfml1/graphics.h>

#include <cstdint>

namespace orvane {

// How a drawable mixes with what is below it; the library's own values, passed unchecked.
enum class BlendMode : std::uint32_t {
    Alpha = 0,
    Add = 1,
    Multiply = 2,
    None = 3,
};

static_assert(static_cast<sfBlendMode>(BlendMode::Alpha) == sfBlendAlpha &&
              static_cast<sfBlendMode>(BlendMode::Add) == sfBlendAdd &&
              static_cast<sfBlendMode>(BlendMode::Multiply) == sfBlendMultiply &&
              static_cast<sfBlendMode>(BlendMode::None) == sfBlendNone);

} // namespace orvane
