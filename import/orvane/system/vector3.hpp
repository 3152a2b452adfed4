#pragma once

#include "orvane/system/vector2.hpp"

namespace orvane {

// Three coordinates, passed and returned by value; built by setting its fields.
template <class T>
struct Vector3 {
    T x = detail::unsetCoordinate<T>();
    T y = detail::unsetCoordinate<T>();
    T z = detail::unsetCoordinate<T>();
};

static_assert(sizeof(Vector3<float>) == 12);

} // namespace orvane
