/*
 * Holds the sf::Sound behind each sfSound handle.
 */
#pragma once

#include <SFML/Audio/Sound.hpp>

struct sfSound {
    sf::Sound Sound;
};
