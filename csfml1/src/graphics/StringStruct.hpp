#pragma once

#include "DrawableStruct.hpp"
#include "FontStruct.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// A text refers to its font, which it does not own.
struct sfString : csfml1::Drawable {
    sf::Text Text;
    const sfFont* Font = nullptr;
    float Size = 30.f;
    sfStringStyle Style = sfStringRegular;
    // The last text handed out, NUL-terminated, so that the pointer stays valid after the call.
    mutable std::string Utf8;
    mutable std::u16string Utf16;

    // False at a character size below one pixel, which SFML cannot load glyphs for: then the
    // text keeps its last size inside, and draws and measures nothing.
    bool Sized = true;

    bool drawable() const { return Font && Sized; }
    sf::FloatRect bounds() const {
        return Place.getTransform().transformRect(drawable() ? Text.getLocalBounds() : sf::FloatRect());
    }
};
