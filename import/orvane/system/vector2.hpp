#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace orvane {

namespace detail {
// What a coordinate that nobody has set reads as: for float the quiet NaN with the sign bit clear
// and only the highest fraction bit set, never zero.
template <class T>
constexpr T unsetCoordinate() noexcept {
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<float>(std::uint32_t{0x7FC00000});
    else if constexpr (std::numeric_limits<T>::has_quiet_NaN)
        return std::numeric_limits<T>::quiet_NaN();
    else
        return T{};
}
} // namespace detail

// Two coordinates, passed and returned by value.
template <class T>
struct Vector2 {
    T x = detail::unsetCoordinate<T>();
    T y = detail::unsetCoordinate<T>();

    constexpr Vector2() noexcept = default;
    constexpr Vector2(T x_, T y_) noexcept : x(x_), y(y_) {}

    // Flips each component's sign and nothing else: NaN stays NaN, 0 becomes -0.
    constexpr Vector2 negate() const noexcept { return Vector2(-x, -y); }
    constexpr Vector2 operator-() const noexcept { return negate(); }
};

static_assert(sizeof(Vector2<float>) == 8);

} // namespace orvane
