#pragma once

#include <cstdint>

namespace orvane {

// How a drawable mixes with what is below it; the library's own values, passed unchecked.
enum class BlendMode : std::uint32_t {
    Alpha = 0,
    Add = 1,
    Multiply = 2,
    None = 3,
};

} // namespace orvane
