/*
 * Builds a polygon in a native shape that the constructor creates and the destructor destroys. No
 * copy of the points is kept on this side: each call goes to the library, and counts, positions
 * and widths are read back from it.
 */
#include "orvane/graphics/shape.hpp"

namespace orvane {

Shape::Shape() {
    handle_ = ::sfShape_Create();
}

Shape::~Shape() {
    ::sfShape_Destroy(handle_);
}

void Shape::addPoint(float x, float y, Color color, Color outlineColor) {
    ::sfShape_AddPoint(handle_, x, y, color.toNative(), outlineColor.toNative());
}

void Shape::addPoint(Vector2<float> position, Color color, Color outlineColor) {
    ::sfShape_AddPoint(handle_, position.x, position.y, color.toNative(), outlineColor.toNative());
}

void Shape::enableFill(bool enable) {
    ::sfShape_EnableFill(handle_, detail::toC(enable));
}

void Shape::enableOutline(bool enable) {
    ::sfShape_EnableOutline(handle_, detail::toC(enable));
}

void Shape::setOutlineWidth(float width) {
    ::sfShape_SetOutlineWidth(handle_, width);
}

std::uint32_t Shape::getNbPoints() const {
    return ::sfShape_GetNbPoints(handle_);
}

Vector2<float> Shape::getPoint(std::uint32_t index) const {
    // The library fills the point through two pointers and leaves it alone for a bad index. The
    // NaN answer promised in the header thus rests on what a default Vector2 holds.
    Vector2<float> point;
    ::sfShape_GetPoint(handle_, index, &point.x, &point.y);
    return point;
}

float Shape::getOutlineWidth() const {
    return ::sfShape_GetOutlineWidth(handle_);
}

} // namespace orvane
