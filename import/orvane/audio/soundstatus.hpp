#pragma once

#include <csfml1/audio.h>

#include <cstdint>

namespace orvane {

// The library's own values.
enum class SoundStatus : std::int32_t {
    Stopped = sfStopped,
    Paused = sfPaused,
    Playing = sfPlaying,
};

} // namespace orvane
