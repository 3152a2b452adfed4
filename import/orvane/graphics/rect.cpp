/*
 * Does rectangle arithmetic on four stored edges, for floats and for 32-bit integers. Sizes and
 * moves go through plus and minus, which keep integer overflow defined, and conversion to integers
 * goes through truncate, which does the same for floats out of range. The overlap test is built on
 * min and max, so their choice on ties and NaN decides its edges. Edges are used as they stand, so
 * an inverted rectangle can have a negative width or height.
 */
#include "orvane/graphics/rect.hpp"

#include <limits>
#include <type_traits>

namespace orvane {
namespace {

// Casting a NaN or an out-of-range float to an integer is undefined in C++, so the range is tested
// first. 2.9 gives 2, -2.9 gives -2 and 3e9 gives -2147483648.
std::int32_t truncate(float value) {
    // -2^31 and 2^31 are exact floats; the comparison also fails for NaN.
    if (!(value >= -2147483648.0f && value < 2147483648.0f))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Integer edges wrap around in two's complement rather than overflow.
template <class T>
T plus(T a, T b) {
    // Signed overflow is undefined but unsigned arithmetic wraps, so 2147483647 + 1 gives
    // -2147483648.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    else
        return a + b;
}

template <class T>
T minus(T a, T b) {
    // A width can wrap too: edges at -2000000000 and 2000000000 give -294967296.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    else
        return a - b;
}

} // namespace

template <class T>
T Rect<T>::min(T a, T b) const {
    return a < b ? a : b;
}

template <class T>
T Rect<T>::max(T a, T b) const {
    return a > b ? a : b;
}

template <class T>
T Rect<T>::getWidth() const {
    return minus(right_, left_);
}

template <class T>
T Rect<T>::getHeight() const {
    return minus(bottom_, top_);
}

template <class T>
void Rect<T>::offset(T dx, T dy) {
    left_ = plus(left_, dx);
    right_ = plus(right_, dx);
    top_ = plus(top_, dy);
    bottom_ = plus(bottom_, dy);
}

// An inverted rectangle, with left above right or top above bottom, contains no point. Two
// rectangles that share an edge both contain the points on it.
template <class T>
bool Rect<T>::contains(T x, T y) const {
    return left_ <= x && x <= right_ && top_ <= y && y <= bottom_;
}

// (0, 0, 10, 10) and (5, 5, 20, 20) overlap in (5, 5, 10, 10). Against (10, 0, 20, 10) the
// candidate has left 10 and right 10, so rectangles that only touch answer false.
template <class T>
bool Rect<T>::intersects(const Rect& other, std::shared_ptr<Rect>& overlap) const {
    const T left = max(left_, other.getLeft());
    const T top = max(top_, other.getTop());
    const T right = min(right_, other.getRight());
    const T bottom = min(bottom_, other.getBottom());
    auto candidate = std::make_shared<Rect>(left, top, right, bottom);
    if (candidate->getLeft() < candidate->getRight() && candidate->getTop() < candidate->getBottom()) {
        // `overlap` is written after the last read of `other`, so it may already point to that
        // same rectangle.
        overlap = std::move(candidate);
        return true;
    }
    overlap = std::make_shared<Rect>();
    return false;
}

template <class T>
void Rect<T>::setLeft(T value) {
    left_ = value;
}

template <class T>
void Rect<T>::setTop(T value) {
    top_ = value;
}

template <class T>
void Rect<T>::setRight(T value) {
    right_ = value;
}

template <class T>
void Rect<T>::setBottom(T value) {
    bottom_ = value;
}

template <class T>
T Rect<T>::getLeft() const {
    return left_;
}

template <class T>
T Rect<T>::getTop() const {
    return top_;
}

template <class T>
T Rect<T>::getRight() const {
    return right_;
}

template <class T>
T Rect<T>::getBottom() const {
    return bottom_;
}

template <class T>
sfFloatRect Rect<T>::toFloatRect() const {
    // Integers beyond 2^24 may be rounded here: 16777217 becomes 16777216.
    return sfFloatRect{static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(right_),
                       static_cast<float>(bottom_)};
}

template <class T>
sfIntRect Rect<T>::toIntRect() const {
    if constexpr (std::is_integral_v<T>) {
        return sfIntRect{left_, top_, right_, bottom_};
    } else {
        // Braced initialisation keeps the order left, top, right, bottom.
        return sfIntRect{truncate(left_), truncate(top_), truncate(right_), truncate(bottom_)};
    }
}

// The member definitions are in this source, so another T would need its own instantiation here
// and a matching extern declaration in the header.
template class Rect<float>;
template class Rect<std::int32_t>;

} // namespace orvane
