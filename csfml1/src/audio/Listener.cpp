/*
 * Sets the position of SFML's one global listener, swallowing any exception.
 */
#include "Guard.hpp"

#include <csfml1/audio.h>

#include <SFML/Audio/Listener.hpp>

void sfListener_SetPosition(float x, float y, float z) {
    csfml1::guard([&] { sf::Listener::setPosition(x, y, z); });
}
