#pragma once

#include "Guard.hpp"

#include <csfml1/audio.h>

#include <SFML/Audio/SoundSource.hpp>
#include <SFML/System/Vector3.hpp>

namespace csfml1 {

inline sfSoundStatus convert(sf::SoundSource::Status status) {
    return static_cast<sfSoundStatus>(status);
}

// Writes each coordinate whose pointer is given.
inline void convert(const sf::Vector3f& v, float* x, float* y, float* z) {
    if (x)
        *x = v.x;
    if (y)
        *y = v.y;
    if (z)
        *z = v.z;
}

// Runs `body` on the object behind `object`, guarded; a null object answers `refusal` untouched.
template <class R, class T, class Body>
R with(T* object, R refusal, Body&& body) noexcept {
    if (!object)
        return refusal;
    return guard<R>(refusal, [&]() -> R { return body(*object); });
}

template <class T, class Body>
void with(T* object, Body&& body) noexcept {
    if (object)
        guard([&] { body(*object); });
}

} // namespace csfml1

static_assert(sfStopped == 0 && static_cast<int>(sf::SoundSource::Stopped) == sfStopped);
static_assert(sfPaused == 1 && static_cast<int>(sf::SoundSource::Paused) == sfPaused);
static_assert(sfPlaying == 2 && static_cast<int>(sf::SoundSource::Playing) == sfPlaying);
static_assert(sizeof(sfSoundStatus) == 4);
