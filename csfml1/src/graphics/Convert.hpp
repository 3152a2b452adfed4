/*
 * Converts colours between the C struct and SFML's class, and pins down at compile time the byte
 * layout of the C colour and rectangles.
 */
#pragma once

#include <csfml1/graphics.h>

#include <SFML/Graphics/Color.hpp>

#include <cstddef>

namespace csfml1 {

inline sf::Color convert(sfColor color) {
    return sf::Color(color.r, color.g, color.b, color.a);
}

inline sfColor convert(const sf::Color& color) {
    return sfColor{color.r, color.g, color.b, color.a};
}

} // namespace csfml1

static_assert(sizeof(sfColor) == 4 && offsetof(sfColor, r) == 0 && offsetof(sfColor, g) == 1 &&
              offsetof(sfColor, b) == 2 && offsetof(sfColor, a) == 3);
// Four 4-byte fields without padding: reordering them or changing their type stops the build
// instead of breaking callers compiled against this layout.
static_assert(sizeof(sfFloatRect) == 16 && offsetof(sfFloatRect, Left) == 0 && offsetof(sfFloatRect, Top) == 4 &&
              offsetof(sfFloatRect, Right) == 8 && offsetof(sfFloatRect, Bottom) == 12);
static_assert(sizeof(sfIntRect) == 16 && offsetof(sfIntRect, Left) == 0 && offsetof(sfIntRect, Top) == 4 &&
              offsetof(sfIntRect, Right) == 8 && offsetof(sfIntRect, Bottom) == 12);
