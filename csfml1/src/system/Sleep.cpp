#include "Guard.hpp"

#include <csfml1/system.h>

#include <SFML/System/Sleep.hpp>

#include <algorithm>

void sfSleep(float duration) {
    // SFML counts in 64-bit microseconds; a longer (or infinite) wait would overflow that count.
    constexpr float longest = 9.2e12f;
    // NaN compares false, so it sleeps no more than zero does.
    csfml1::guard([&] {
        if (duration > 0.f)
            sf::sleep(sf::seconds(std::min(duration, longest)));
    });
}
