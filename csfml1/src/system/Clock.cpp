#include "ClockStruct.hpp"

#include <csfml1/system.h>

#include <new>

sfClock* sfClock_Create(void) {
    return new (std::nothrow) sfClock;
}

void sfClock_Destroy(sfClock* clock) {
    delete clock;
}

float sfClock_GetTime(sfClock* clock) {
    return clock ? clock->This.getElapsedTime().asSeconds() : 0.f;
}

void sfClock_Reset(sfClock* clock) {
    if (clock)
        clock->This.restart();
}
