#pragma once

#include "DrawableStruct.hpp"
#include "ImageStruct.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <optional>

// A sprite refers to its image, which it does not own; the SFML sprite is brought up to date with
// it at every draw, since the image's texture may have been made anew in between.
struct sfSprite : csfml1::Drawable {
    sfImage* Image = nullptr;
    // As SFML counts it: left, top, width, height. The whole image while unset.
    std::optional<sf::IntRect> SubRect;
    bool FlipX = false;
    bool FlipY = false;
    sf::Sprite Shown;

    sf::IntRect shownRect() const {
        if (SubRect)
            return *SubRect;
        const sf::Vector2u size = Image ? Image->Pixels.getSize() : sf::Vector2u();
        return sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    }

    void draw(sf::RenderTarget& target, sf::RenderStates states);
};
