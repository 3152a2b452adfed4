/*
 * Forwards view changes to the native view and keeps a lazily rebuilt copy of its rectangle. The
 * centre and half-size setters, move and zoom only mark that copy stale; the next getRect reads
 * the native rectangle once and clears the mark. setFromRect stores the caller's own object
 * instead and leaves the mark as it was.
 */
#include "orvane/graphics/view.hpp"

namespace orvane {

View::View() : handle_(::sfView_Create()), owned_(true) {}

View::View(sfView* borrowed) noexcept : handle_(borrowed), owned_(false) {}

View::~View() {
    // A window keeps its current view alive, so a view still in use is not destroyed here; once
    // that window let go, the native view is nobody's but ours, whatever heldByWindow says.
    if (owned_ && !inUse_)
        ::sfView_Destroy(handle_);
}

void View::setCenter(float x, float y) {
    ::sfView_SetCenter(handle_, x, y);
    rectNeedsUpdate_ = true;
}

void View::setCenter(Vector2<float> center) {
    ::sfView_SetCenter(handle_, center.x, center.y);
    rectNeedsUpdate_ = true;
}

void View::setHalfSize(float halfWidth, float halfHeight) {
    ::sfView_SetHalfSize(handle_, halfWidth, halfHeight);
    rectNeedsUpdate_ = true;
}

void View::setHalfSize(Vector2<float> halfSize) {
    ::sfView_SetHalfSize(handle_, halfSize.x, halfSize.y);
    rectNeedsUpdate_ = true;
}

// On a new view the mark is still set, so the first getRect after this call builds its own object
// from the native view instead of answering `rect`.
void View::setFromRect(std::shared_ptr<Rect<float>> rect) {
    if (!rect)
        return;
    ::sfView_SetFromRect(handle_, rect->toFloatRect());
    // Moved only after the native call has read through the pointer; moving it earlier would leave
    // `rect` null there.
    rect_ = std::move(rect);
}

Vector2<float> View::getCenter() const {
    const float x = ::sfView_GetCenterX(handle_);
    const float y = ::sfView_GetCenterY(handle_);
    return Vector2<float>(x, y);
}

Vector2<float> View::getHalfSize() const {
    const float x = ::sfView_GetHalfSizeX(handle_);
    const float y = ::sfView_GetHalfSizeY(handle_);
    return Vector2<float>(x, y);
}

std::shared_ptr<Rect<float>> View::getRect() {
    if (rectNeedsUpdate_) {
        rectNeedsUpdate_ = false;
        const sfFloatRect r = ::sfView_GetRect(handle_);
        // A new object is made rather than the old one updated, so a rectangle handed out earlier
        // keeps its values when the view changes.
        rect_ = std::make_shared<Rect<float>>(r.Left, r.Top, r.Right, r.Bottom);
    }
    return rect_;
}

void View::move(float offsetX, float offsetY) {
    ::sfView_Move(handle_, offsetX, offsetY);
    rectNeedsUpdate_ = true;
}

void View::move(Vector2<float> offset) {
    ::sfView_Move(handle_, offset.x, offset.y);
    rectNeedsUpdate_ = true;
}

void View::zoom(float factor) {
    ::sfView_Zoom(handle_, factor);
    rectNeedsUpdate_ = true;
}

} // namespace orvane
