#include "Guard.hpp"
#include "ViewStruct.hpp"

#include <csfml1/graphics.h>

sfView* sfView_Create(void) {
    return csfml1::create<sfView>();
}

void sfView_Destroy(sfView* view) {
    delete view;
}

void sfView_SetCenter(sfView* view, float x, float y) {
    if (view)
        view->Center = sf::Vector2f(x, y);
}

void sfView_SetHalfSize(sfView* view, float halfWidth, float halfHeight) {
    if (view)
        view->HalfSize = sf::Vector2f(halfWidth, halfHeight);
}

void sfView_SetFromRect(sfView* view, sfFloatRect rect) {
    if (!view)
        return;
    view->Center = sf::Vector2f((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    view->HalfSize = sf::Vector2f((rect.Right - rect.Left) / 2, (rect.Bottom - rect.Top) / 2);
}

float sfView_GetCenterX(const sfView* view) {
    return view ? view->Center.x : 0.f;
}

float sfView_GetCenterY(const sfView* view) {
    return view ? view->Center.y : 0.f;
}

float sfView_GetHalfSizeX(const sfView* view) {
    return view ? view->HalfSize.x : 0.f;
}

float sfView_GetHalfSizeY(const sfView* view) {
    return view ? view->HalfSize.y : 0.f;
}

sfFloatRect sfView_GetRect(const sfView* view) {
    if (!view)
        return sfFloatRect{0, 0, 0, 0};
    const sf::Vector2f low = view->Center - view->HalfSize;
    const sf::Vector2f high = view->Center + view->HalfSize;
    return sfFloatRect{low.x, low.y, high.x, high.y};
}

void sfView_Move(sfView* view, float offsetX, float offsetY) {
    if (view)
        view->Center += sf::Vector2f(offsetX, offsetY);
}

void sfView_Zoom(sfView* view, float factor) {
    if (view && factor != 0)
        view->HalfSize /= factor;
}
