/*
 * Passes the listener's three coordinates to the C audio library unchecked.
 */
#include "orvane/audio/listener.hpp"

#include <csfml1/audio.h>

namespace orvane {

void Listener::setPosition(float x, float y, float z) {
    ::sfListener_SetPosition(x, y, z);
}

} // namespace orvane
