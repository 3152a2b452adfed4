/*
 * Maps each drawable native type to its C functions under common names, so that one template can
 * serve them all. The macro writes one specialisation per type by pasting the type's name in front
 * of each function suffix, and is undefined after its last use.
 */
#pragma once

// Internal to the binding: the C functions of each drawable native type, for Drawableimpl.

#include <csfml1/graphics.h>

namespace orvane::detail {

// Declared without a body, so using a type that has no specialisation fails to compile.
template <class T>
struct DrawableFunctions;

// For sfSprite, setX becomes &::sfSprite_SetX. The members are compile-time constants, so no
// object of this type is needed to call through them.
#define ORVANE_DRAWABLE_FUNCTIONS(Type)                         \
    template <>                                                 \
    struct DrawableFunctions<Type> {                            \
        static constexpr auto setX = &::Type##_SetX;            \
        static constexpr auto setY = &::Type##_SetY;            \
        static constexpr auto setPosition = &::Type##_SetPosition; \
        static constexpr auto setScaleX = &::Type##_SetScaleX;  \
        static constexpr auto setScaleY = &::Type##_SetScaleY;  \
        static constexpr auto setScale = &::Type##_SetScale;    \
        static constexpr auto setCenter = &::Type##_SetCenter;  \
        static constexpr auto setRotation = &::Type##_SetRotation; \
        static constexpr auto setColor = &::Type##_SetColor;    \
        static constexpr auto setBlendMode = &::Type##_SetBlendMode; \
        static constexpr auto getX = &::Type##_GetX;            \
        static constexpr auto getY = &::Type##_GetY;            \
        static constexpr auto getScaleX = &::Type##_GetScaleX;  \
        static constexpr auto getScaleY = &::Type##_GetScaleY;  \
        static constexpr auto getCenterX = &::Type##_GetCenterX; \
        static constexpr auto getCenterY = &::Type##_GetCenterY; \
        static constexpr auto getRotation = &::Type##_GetRotation; \
        static constexpr auto getColor = &::Type##_GetColor;    \
        static constexpr auto getBlendMode = &::Type##_GetBlendMode; \
        static constexpr auto rotate = &::Type##_Rotate;        \
        static constexpr auto move = &::Type##_Move;            \
    };

// Another drawable type needs its own line here, and the library must offer every function named
// above for it.
ORVANE_DRAWABLE_FUNCTIONS(sfSprite)
ORVANE_DRAWABLE_FUNCTIONS(sfString)
ORVANE_DRAWABLE_FUNCTIONS(sfShape)

#undef ORVANE_DRAWABLE_FUNCTIONS

} // namespace orvane::detail
