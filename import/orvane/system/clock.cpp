/*
 * Ties a native clock to each object, created with it and destroyed with it; the other calls
 * forward to that handle.
 */
#include "orvane/system/clock.hpp"

namespace orvane {

Clock::Clock() : handle_(::sfClock_Create()) {}

Clock::~Clock() {
    ::sfClock_Destroy(handle_);
}

float Clock::getTime() {
    return ::sfClock_GetTime(handle_);
}

void Clock::reset() {
    ::sfClock_Reset(handle_);
}

} // namespace orvane
