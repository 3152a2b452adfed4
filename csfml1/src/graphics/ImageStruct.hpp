#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

// The pixels live in memory, where they are read and written; the texture that draws them is made
// or brought up to date only when something binds or draws the image, so an image needs no OpenGL
// context (nor a display) until then.
struct sfImage {
    sf::Image Pixels;
    bool Smooth = false;

    // The texture, up to date with the pixels; empty while the image has no pixels.
    const sf::Texture& texture();
    // After every change of the pixels.
    void touch() { TextureStale = true; }
    void setSmooth(bool smooth);

private:
    std::unique_ptr<sf::Texture> Texture;
    bool TextureStale = true;
};
