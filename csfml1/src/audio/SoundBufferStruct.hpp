/*
 * Holds the sf::SoundBuffer behind each sfSoundBuffer handle.
 */
#pragma once

#include <SFML/Audio/SoundBuffer.hpp>

struct sfSoundBuffer {
    sf::SoundBuffer Buffer;
};
