/*
 * Hands the duration, in seconds, unchanged to the C library's sleep.
 */
#include "orvane/system/sleep.hpp"

#include <csfml1/system.h>

namespace orvane {

void sleep(float seconds) {
    ::sfSleep(seconds);
}

} // namespace orvane
