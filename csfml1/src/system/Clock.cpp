/*
 * Measures elapsed seconds with an SFML clock that starts on creation; a null clock reads 0 and
 * ignores a reset.
 */
#include "ClockStruct.hpp"
#include "Guard.hpp"

#include <csfml1/system.h>

using csfml1::guard;

sfClock* sfClock_Create(void) {
    return csfml1::create<sfClock>();
}

void sfClock_Destroy(sfClock* clock) {
    guard([&] { delete clock; });
}

float sfClock_GetTime(sfClock* clock) {
    return guard(0.f, [&] { return clock ? clock->This.getElapsedTime().asSeconds() : 0.f; });
}

void sfClock_Reset(sfClock* clock) {
    guard([&] {
        if (clock)
            clock->This.restart();
    });
}
