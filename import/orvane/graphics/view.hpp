#pragma once

#include "orvane/graphics/rect.hpp"
#include "orvane/object.hpp"
#include "orvane/system/vector2.hpp"

#include <csfml1/graphics.h>

#include <memory>

namespace orvane {

class RenderWindow;

// The part of the scene, by centre and half-size, that a render window shows. Its bounding
// rectangle is cached: getRect answers the same object until the view changes.
class View : public Object {
public:
    // Owns a new native view.
    View();
    // Borrows `borrowed` and never destroys it.
    explicit View(sfView* borrowed) noexcept;
    // Destroys a native view of its own unless a native window still draws through it.
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual void setCenter(float x, float y);
    virtual void setCenter(Vector2<float> center);
    virtual void setHalfSize(float halfWidth, float halfHeight);
    virtual void setHalfSize(Vector2<float> halfSize);
    // Also makes `rect` the cache, as it is, unless the view changed since the last getRect. A null
    // rectangle changes nothing.
    virtual void setFromRect(std::shared_ptr<Rect<float>> rect);
    virtual Vector2<float> getCenter() const;
    virtual Vector2<float> getHalfSize() const;
    virtual std::shared_ptr<Rect<float>> getRect();
    virtual void move(float offsetX, float offsetY);
    virtual void move(Vector2<float> offset);
    // A factor above 1 shows less of the scene.
    virtual void zoom(float factor);

    sfView* getHandle() const noexcept { return handle_; }
    // Whether a render window holds the view: its current view, or one it made over its own.
    bool heldByWindow() const noexcept { return heldByWindow_; }

private:
    friend class RenderWindow;

    bool heldByWindow_ = false;
    sfView* handle_;
    std::shared_ptr<Rect<float>> rect_;
    bool rectNeedsUpdate_ = true;
    const bool owned_;
    // A native window draws through this native view right now.
    bool inUse_ = false;
};

} // namespace orvane
