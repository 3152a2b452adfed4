#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

// The pixels live in memory, where they are read and written; the texture that draws them is made
// or brought up to date only when something binds or draws the image, so an image needs no OpenGL
// context until then.
struct sfImage {
    sf::Image Pixels;
    sf::Texture Texture;
    bool TextureStale = true;

    // The texture, up to date with the pixels; empty while the image has no pixels.
    const sf::Texture& texture();
    // After every change of the pixels.
    void touch() { TextureStale = true; }
};
