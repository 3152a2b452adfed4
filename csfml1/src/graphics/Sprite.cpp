/*
 * Draws an image, or a part of it, and answers C callers about its size and pixels. Drawing,
 * resizing, measuring and pixel reads all start from shownRect, which is the set rectangle or else
 * the whole image. No size is stored: Resize turns it into a scale and the getters multiply back,
 * so a later change of image or rectangle changes the size too. The image is only pointed to and
 * must stay alive while the sprite uses it.
 */
#include "SpriteStruct.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

using csfml1::convert;
using csfml1::guard;

namespace {

// Edge to edge in 64 bits, then brought into SFML's int range.
int extent(sfInt32 from, sfInt32 to) {
    const std::int64_t size = std::int64_t{to} - from;
    // The lower bound is one above the smallest int, because that value has no positive
    // counterpart and both std::abs and the sign changes in draw would overflow on it. Edges at
    // -2000000000 and 2000000000 lie 4000000000 apart and are cut to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(size, std::numeric_limits<int>::min() + 1,
                                                     std::numeric_limits<int>::max()));
}

template <class Body>
void change(sfSprite* sprite, Body body) {
    guard([&] {
        if (sprite)
            body(*sprite);
    });
}

} // namespace

void sfSprite::draw(sf::RenderTarget& target, sf::RenderStates states) {
    if (!Image)
        return;
    const sf::Texture& texture = Image->texture();
    if (texture.getSize().x == 0 || texture.getSize().y == 0)
        return;
    sf::IntRect rect = shownRect();
    // A negative extent makes SFML read the texture backwards.
    if (FlipX) {
        // The left edge moves first, while the width still has its old sign: left 10 and width 20
        // become left 30 and width -20, the same columns read from right to left.
        rect.left += rect.width;
        rect.width = -rect.width;
    }
    if (FlipY) {
        rect.top += rect.height;
        rect.height = -rect.height;
    }
    Shown.setTexture(texture);
    // Set after the texture, since SFML may reset the rectangle to the whole texture when a sprite
    // gets its first one.
    Shown.setTextureRect(rect);
    Shown.setColor(Tint);
    target.draw(Shown, states);
}

sfSprite* sfSprite_Create(void) {
    return csfml1::create<sfSprite>();
}

void sfSprite_Destroy(sfSprite* sprite) {
    guard([&] { delete sprite; });
}

CSFML1_DRAWABLE_BODIES(sfSprite)

void sfSprite_SetImage(sfSprite* sprite, sfImage* image) {
    // The sub-rectangle is kept when the image changes. A null image makes the sprite draw
    // nothing.
    change(sprite, [&](sfSprite& s) { s.Image = image; });
}

void sfSprite_SetSubRect(sfSprite* sprite, const sfIntRect* rect) {
    change(sprite, [&](sfSprite& s) {
        // Null goes back to the whole image. The C rectangle holds edges, so Left 10 and Right 50
        // become left 10 and width 40; edges in reverse order give a negative width.
        if (!rect)
            s.SubRect.reset();
        else
            s.SubRect = sf::IntRect(rect->Left, rect->Top, extent(rect->Left, rect->Right),
                                    extent(rect->Top, rect->Bottom));
    });
}

void sfSprite_Resize(sfSprite* sprite, float width, float height) {
    change(sprite, [&](sfSprite& s) {
        const sf::IntRect rect = s.shownRect();
        // Written as negated comparisons so that NaN is turned away as well. An empty rectangle
        // would mean dividing by zero, so the scale then stays as it was.
        if (!(width > 0) || !(height > 0) || rect.width == 0 || rect.height == 0)
            return;
        // A rectangle 50 wide resized to 100 gets a scale of 2, whatever the scale was before.
        s.Place.setScale(width / static_cast<float>(std::abs(rect.width)),
                         height / static_cast<float>(std::abs(rect.height)));
    });
}

void sfSprite_FlipX(sfSprite* sprite, sfBool flipped) {
    change(sprite, [&](sfSprite& s) { s.FlipX = flipped != sfFalse; });
}

void sfSprite_FlipY(sfSprite* sprite, sfBool flipped) {
    change(sprite, [&](sfSprite& s) { s.FlipY = flipped != sfFalse; });
}

float sfSprite_GetWidth(const sfSprite* sprite) {
    return guard(0.f, [&] {
        // The rectangle counts without its sign, but a negative scale still makes the result
        // negative.
        return sprite ? static_cast<float>(std::abs(sprite->shownRect().width)) * sprite->Place.getScale().x : 0.f;
    });
}

float sfSprite_GetHeight(const sfSprite* sprite) {
    return guard(0.f, [&] {
        return sprite ? static_cast<float>(std::abs(sprite->shownRect().height)) * sprite->Place.getScale().y : 0.f;
    });
}

sfColor sfSprite_GetPixel(const sfSprite* sprite, unsigned int x, unsigned int y) {
    const sfColor none{0, 0, 0, 0};
    return guard(none, [&] {
        if (!sprite || !sprite->Image)
            return none;
        const sf::IntRect rect = sprite->shownRect();
        // Coordinates count from the corner of the shown rectangle, without scale or flips: x = 5
        // with left = 10 reads column 15. The sum is made in 64 bits because an int plus an
        // unsigned int could wrap.
        const std::int64_t px = std::int64_t{rect.left} + x;
        const std::int64_t py = std::int64_t{rect.top} + y;
        const sf::Vector2u size = sprite->Image->Pixels.getSize();
        // The pixel must lie inside both the rectangle and the image, as a rectangle may reach
        // beyond its image.
        if (x >= static_cast<unsigned>(std::abs(rect.width)) || y >= static_cast<unsigned>(std::abs(rect.height)) ||
            px < 0 || py < 0 || px >= size.x || py >= size.y)
            return none;
        return convert(sprite->Image->Pixels.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py)) *
                       sprite->Tint);
    });
}
