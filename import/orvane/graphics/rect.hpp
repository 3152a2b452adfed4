#pragma once

#include "orvane/object.hpp"

#include <csfml1/graphics.h>

#include <cstdint>
#include <memory>

namespace orvane {

// An axis-aligned rectangle by its four edges. Nothing keeps the edges ordered and no operation
// reorders them; a rectangle is shared by reference and made on the heap where it is handed out.
// Instances: Rect<float> and Rect<std::int32_t>.
template <class T>
class Rect : public Object {
public:
    Rect() = default;
    Rect(T left, T top, T right, T bottom) : left_(left), top_(top), right_(right), bottom_(bottom) {}

    using Object::equals;

    // a when a < b, otherwise b: equal values and NaNs answer b.
    virtual T min(T a, T b) const;
    // a when a > b, otherwise b.
    virtual T max(T a, T b) const;
    virtual T getWidth() const;
    virtual T getHeight() const;
    virtual void offset(T dx, T dy);
    // Edges included; a NaN in the point or in an edge makes it false.
    virtual bool contains(T x, T y) const;
    // Whether the two overlap with a positive area; `overlap` receives a new rectangle either way,
    // the overlap or (0, 0, 0, 0). The receiver's edges come first in every min and max, so a NaN
    // edge of the receiver gives way to the other's edge.
    virtual bool intersects(const Rect& other, std::shared_ptr<Rect>& overlap) const;
    virtual void setLeft(T value);
    virtual void setTop(T value);
    virtual void setRight(T value);
    virtual void setBottom(T value);
    virtual T getLeft() const;
    virtual T getTop() const;
    virtual T getRight() const;
    virtual T getBottom() const;
    virtual sfFloatRect toFloatRect() const;
    // Each edge truncated toward zero; NaN, infinities and values outside the 32-bit range give
    // -2147483648.
    virtual sfIntRect toIntRect() const;

private:
    T left_{};
    T top_{};
    T right_{};
    T bottom_{};
};

extern template class Rect<float>;
extern template class Rect<std::int32_t>;

} // namespace orvane
