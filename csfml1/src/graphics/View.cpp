/*
 * Keeps a view as a centre and half its size, and lets C callers set and read it in that form or
 * as a rectangle. Moving touches only the centre and zooming only the half size; the rectangle is
 * worked out from both at each read. A null view is left alone by the setters and reads as zero.
 */
#include "Guard.hpp"
#include "ViewStruct.hpp"

#include <csfml1/graphics.h>

using csfml1::guard;

namespace {

template <class Body>
void change(sfView* view, Body body) {
    guard([&] {
        if (view)
            body(*view);
    });
}

template <class R, class Body>
R read(const sfView* view, R zero, Body body) {
    return guard(zero, [&] { return view ? body(*view) : zero; });
}

} // namespace

sfView* sfView_Create(void) {
    return csfml1::create<sfView>();
}

void sfView_Destroy(sfView* view) {
    guard([&] { delete view; });
}

void sfView_SetCenter(sfView* view, float x, float y) {
    change(view, [&](sfView& v) { v.Center = sf::Vector2f(x, y); });
}

void sfView_SetHalfSize(sfView* view, float halfWidth, float halfHeight) {
    change(view, [&](sfView& v) { v.HalfSize = sf::Vector2f(halfWidth, halfHeight); });
}

void sfView_SetFromRect(sfView* view, sfFloatRect rect) {
    change(view, [&](sfView& v) {
        // Edges at 100 and 500 give a centre of 300 and a half size of 200. Edges in reverse order
        // give a negative half size, which is stored as it is.
        v.Center = sf::Vector2f((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
        v.HalfSize = sf::Vector2f((rect.Right - rect.Left) / 2, (rect.Bottom - rect.Top) / 2);
    });
}

float sfView_GetCenterX(const sfView* view) {
    return read(view, 0.f, [](const sfView& v) { return v.Center.x; });
}

float sfView_GetCenterY(const sfView* view) {
    return read(view, 0.f, [](const sfView& v) { return v.Center.y; });
}

float sfView_GetHalfSizeX(const sfView* view) {
    return read(view, 0.f, [](const sfView& v) { return v.HalfSize.x; });
}

float sfView_GetHalfSizeY(const sfView* view) {
    return read(view, 0.f, [](const sfView& v) { return v.HalfSize.y; });
}

sfFloatRect sfView_GetRect(const sfView* view) {
    return read(view, sfFloatRect{0, 0, 0, 0}, [](const sfView& v) {
        const sf::Vector2f low = v.Center - v.HalfSize;
        const sf::Vector2f high = v.Center + v.HalfSize;
        return sfFloatRect{low.x, low.y, high.x, high.y};
    });
}

void sfView_Move(sfView* view, float offsetX, float offsetY) {
    change(view, [&](sfView& v) { v.Center += sf::Vector2f(offsetX, offsetY); });
}

void sfView_Zoom(sfView* view, float factor) {
    change(view, [&](sfView& v) {
        // A factor of 2 turns a half size of 500 into 250, so less of the scene is shown, at twice
        // the size. Zero is ignored because it would divide by zero.
        if (factor != 0)
            v.HalfSize /= factor;
    });
}
