#pragma once

#include <SFML/Graphics/Font.hpp>

#include <string>
#include <vector>

struct sfFont {
    sf::Font This;
    // SFML reads a font loaded from memory lazily, for as long as the font lives, so the font keeps
    // its own copy of the bytes instead of the caller's.
    std::vector<char> Memory;
    unsigned int CharacterSize = 30;
    // The code points that the font was loaded for.
    std::u32string Charset;
};
