#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>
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
    void touch() {
        TextureStale = true;
        LayoutStale = true;
    }
    // After a change of some pixels' values alone, the size and the pixels' place kept.
    void touchValues() { TextureStale = true; }
    void setSmooth(bool smooth);

    // The size and the pixels' first byte (null while there are none), asked of SFML only after a
    // change, so that reading or writing one pixel costs no call into SFML.
    sf::Vector2u size() const {
        refresh();
        return Size;
    }
    sf::Uint8* pixel(unsigned int x, unsigned int y) const {
        refresh();
        return Data + (std::size_t{y} * Size.x + x) * 4;
    }

private:
    void refresh() const {
        if (!LayoutStale)
            return;
        Size = Pixels.getSize();
        // The pixels are this image's own; SFML hands them out read-only.
        Data = Size.x && Size.y ? const_cast<sf::Uint8*>(Pixels.getPixelsPtr()) : nullptr;
        LayoutStale = false;
    }

    std::unique_ptr<sf::Texture> Texture;
    bool TextureStale = true;
    mutable sf::Vector2u Size;
    mutable sf::Uint8* Data = nullptr;
    mutable bool LayoutStale = true;
};
