/*
 * Gives each drawable C type the same setters and getters from one template.
 * CSFML1_DRAWABLE_BODIES(Type) defines the C functions, which forward to DrawableBodies<Type>;
 * there change or read tests for null, views the object as its Drawable base and runs a lambda on
 * it inside guard. Setters only store values, and states() turns place and blend mode into
 * sf::RenderStates when asked. The macro defines ordinary functions that are not inline, so it
 * belongs in one source file per type.
 */
#pragma once

// What sprites, strings and shapes share: their place as an sf::Transformable (the centre is its
// origin), their tint and their blend mode, and one set of bodies for the functions over them.

#include "Convert.hpp"
#include "Guard.hpp"

#include <csfml1/graphics.h>

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Transformable.hpp>

namespace csfml1 {

// A new drawable sits at (0, 0) with scale 1 and no rotation; white as the tint leaves colours as
// they are, since SFML multiplies by it.
struct Drawable {
    sf::Transformable Place;
    sf::Color Tint = sf::Color::White;
    // Kept as the C value, so getBlendMode gives back exactly what was set.
    sfBlendMode Blend = sfBlendAlpha;

    // Tint is not part of the result, as sf::RenderStates has no colour: code that draws must
    // apply it itself. Texture and shader start as null, to be filled in on the returned copy
    // where needed.
    sf::RenderStates states() const {
        return sf::RenderStates(blendMode(Blend), Place.getTransform(), nullptr, nullptr);
    }

    static sf::BlendMode blendMode(sfBlendMode mode) {
        switch (mode) {
        case sfBlendAdd: return sf::BlendAdd;
        case sfBlendMultiply: return sf::BlendMultiply;
        case sfBlendNone: return sf::BlendNone;
        // Takes sfBlendAlpha and also numbers outside the enum, which a C caller can pass and
        // setBlendMode stores unchecked.
        default: return sf::BlendAlpha;
        }
    }
};

// The bodies of the functions that every drawable type T (a Drawable) offers.
template <class T>
struct DrawableBodies {
    // Being noexcept, this ends the process if an exception gets past guard, rather than letting
    // it unwind into C code.
    template <class F>
    static void change(T* drawable, F f) noexcept {
        if (drawable)
            guard([&] { f(static_cast<Drawable&>(*drawable)); });
    }
    // `zero` answers for a null drawable and is also guard's fallback. R comes from `zero` alone,
    // so getters must write 0.f and not 0: with an int, a position of 1.5 would come back as 1.
    template <class R, class F>
    static R read(const T* drawable, R zero, F f) noexcept {
        return drawable ? guard(zero, [&] { return f(static_cast<const Drawable&>(*drawable)); }) : zero;
    }

    // SFML sets both coordinates at once, so the other one is read back first: from (3, 7), setX
    // with 10 gives (10, 7). setY and the two single scale setters work the same way.
    static void setX(T* d, float x) {
        change(d, [=](Drawable& o) { o.Place.setPosition(x, o.Place.getPosition().y); });
    }
    static void setY(T* d, float y) {
        change(d, [=](Drawable& o) { o.Place.setPosition(o.Place.getPosition().x, y); });
    }
    static void setPosition(T* d, float x, float y) {
        change(d, [=](Drawable& o) { o.Place.setPosition(x, y); });
    }
    static void setScaleX(T* d, float scale) {
        change(d, [=](Drawable& o) { o.Place.setScale(scale, o.Place.getScale().y); });
    }
    static void setScaleY(T* d, float scale) {
        change(d, [=](Drawable& o) { o.Place.setScale(o.Place.getScale().x, scale); });
    }
    static void setScale(T* d, float x, float y) {
        change(d, [=](Drawable& o) { o.Place.setScale(x, y); });
    }
    // The centre is given in the drawable's own coordinates, before scaling, and is the point that
    // lands on the position. With centre (16, 16) and position (100, 100), unscaled and unrotated,
    // the local point (0, 0) appears at (84, 84). Changing it shifts the picture while getX and
    // getY stay the same.
    static void setCenter(T* d, float x, float y) {
        change(d, [=](Drawable& o) { o.Place.setOrigin(x, y); });
    }
    static void setRotation(T* d, float angle) {
        change(d, [=](Drawable& o) { o.Place.setRotation(angle); });
    }
    static void setColor(T* d, sfColor color) {
        change(d, [=](Drawable& o) { o.Tint = convert(color); });
    }
    static void setBlendMode(T* d, sfBlendMode mode) {
        change(d, [=](Drawable& o) { o.Blend = mode; });
    }
    static float getX(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getPosition().x; });
    }
    static float getY(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getPosition().y; });
    }
    // A null drawable reads as scale 0, while a new one reads as 1.
    static float getScaleX(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getScale().x; });
    }
    static float getScaleY(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getScale().y; });
    }
    static float getCenterX(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getOrigin().x; });
    }
    static float getCenterY(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getOrigin().y; });
    }
    // In degrees, and wrapped by SFML into 0 to 360: an angle set as -90 reads back as 270.
    static float getRotation(const T* d) {
        return read(d, 0.f, [](const Drawable& o) { return o.Place.getRotation(); });
    }
    // A null drawable gives transparent black, which differs from the white of a new one.
    static sfColor getColor(const T* d) {
        return read(d, sfColor{0, 0, 0, 0}, [](const Drawable& o) { return convert(o.Tint); });
    }
    static sfBlendMode getBlendMode(const T* d) {
        return read(d, sfBlendMode{sfBlendAlpha}, [](const Drawable& o) { return o.Blend; });
    }
    // Adds to the position: (10, 20) moved by (5, -5) becomes (15, 15).
    static void move(T* d, float x, float y) {
        change(d, [=](Drawable& o) { o.Place.move(x, y); });
    }
    // Adds to the angle, which wraps: 350 rotated by 20 reads as 10.
    static void rotate(T* d, float angle) {
        change(d, [=](Drawable& o) { o.Place.rotate(angle); });
    }
};

} // namespace csfml1

// The C functions of drawable type `Type`, each handing over to its body.
#define CSFML1_DRAWABLE_BODIES(Type)                                                                   \
    using Type##Bodies = csfml1::DrawableBodies<Type>;                                                 \
    void Type##_SetX(Type* d, float x) { Type##Bodies::setX(d, x); }                                   \
    void Type##_SetY(Type* d, float y) { Type##Bodies::setY(d, y); }                                   \
    void Type##_SetPosition(Type* d, float x, float y) { Type##Bodies::setPosition(d, x, y); }         \
    void Type##_SetScaleX(Type* d, float s) { Type##Bodies::setScaleX(d, s); }                         \
    void Type##_SetScaleY(Type* d, float s) { Type##Bodies::setScaleY(d, s); }                         \
    void Type##_SetScale(Type* d, float x, float y) { Type##Bodies::setScale(d, x, y); }               \
    void Type##_SetCenter(Type* d, float x, float y) { Type##Bodies::setCenter(d, x, y); }             \
    void Type##_SetRotation(Type* d, float a) { Type##Bodies::setRotation(d, a); }                     \
    void Type##_SetColor(Type* d, sfColor c) { Type##Bodies::setColor(d, c); }                         \
    void Type##_SetBlendMode(Type* d, sfBlendMode m) { Type##Bodies::setBlendMode(d, m); }             \
    float Type##_GetX(const Type* d) { return Type##Bodies::getX(d); }                                 \
    float Type##_GetY(const Type* d) { return Type##Bodies::getY(d); }                                 \
    float Type##_GetScaleX(const Type* d) { return Type##Bodies::getScaleX(d); }                       \
    float Type##_GetScaleY(const Type* d) { return Type##Bodies::getScaleY(d); }                       \
    float Type##_GetCenterX(const Type* d) { return Type##Bodies::getCenterX(d); }                     \
    float Type##_GetCenterY(const Type* d) { return Type##Bodies::getCenterY(d); }                     \
    float Type##_GetRotation(const Type* d) { return Type##Bodies::getRotation(d); }                   \
    sfColor Type##_GetColor(const Type* d) { return Type##Bodies::getColor(d); }                       \
    sfBlendMode Type##_GetBlendMode(const Type* d) { return Type##Bodies::getBlendMode(d); }           \
    void Type##_Move(Type* d, float x, float y) { Type##Bodies::move(d, x, y); }                       \
    void Type##_Rotate(Type* d, float a) { Type##Bodies::rotate(d, a); }

// Compiled C callers pass these as plain numbers, so a renumbered enum has to fail the build.
static_assert(sfBlendAlpha == 0 && sfBlendAdd == 1 && sfBlendMultiply == 2 && sfBlendNone == 3);
// The styles are bits to be combined: bold and underlined together are 1 | 4 = 5.
static_assert(sfStringRegular == 0 && sfStringBold == 1 && sfStringItalic == 2 && sfStringUnderlined == 4);
static_assert(sizeof(sfBlendMode) == 4 && sizeof(sfStringStyle) == 4);
