#pragma once

#include <cstdint>

namespace orvane {

// The C library's own values.
enum class SoundStatus : std::int32_t {
    Stopped = 0,
    Paused = 1,
    Playing = 2,
};

} // namespace orvane
