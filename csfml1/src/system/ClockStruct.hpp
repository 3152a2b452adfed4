/*
 * Holds the SFML clock that the sfClock functions work on.
 */
#pragma once

#include <SFML/System/Clock.hpp>

struct sfClock {
    sf::Clock This;
};
