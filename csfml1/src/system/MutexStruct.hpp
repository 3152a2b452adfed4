/*
 * Holds the SFML mutex that the sfMutex functions work on.
 */
#pragma once

#include <SFML/System/Mutex.hpp>

struct sfMutex {
    sf::Mutex This;
};
