#pragma once

#include "orvane/graphics/drawableimpl.hpp"

#include <csfml1/graphics.h>

#include <cstdint>

namespace orvane {

// A drawable polygon made point by point, each point with a fill and an outline colour. Fewer than
// three points draw nothing.
class Shape : public Drawableimpl<sfShape> {
public:
    Shape();
    ~Shape() override;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    virtual void addPoint(float x, float y, Color color, Color outlineColor);
    virtual void addPoint(Vector2<float> position, Color color, Color outlineColor);
    virtual void enableFill(bool enable);
    virtual void enableOutline(bool enable);
    virtual void setOutlineWidth(float width);
    virtual std::uint32_t getNbPoints() const;
    // (NaN, NaN) for an index at or past the last point: the library then writes nothing.
    virtual Vector2<float> getPoint(std::uint32_t index) const;
    virtual float getOutlineWidth() const;

    sfShape* getHandle() const noexcept { return handle_; }
};

} // namespace orvane
