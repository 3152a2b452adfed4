#pragma once

#include <SFML/Audio/Music.hpp>

#include <vector>

struct sfMusic {
    // Music from memory is read while it plays: its bytes live here, declared first so that they
    // outlive the music that reads them.
    std::vector<char> Data;
    sf::Music Music;
};
