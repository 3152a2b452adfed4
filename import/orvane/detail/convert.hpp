#pragma once

// Internal to the binding: how values cross the C interface, one helper per kind.

#include <csfml1/config.h>

#include <type_traits>

namespace orvane::detail {

// A C truth value is true when it is not zero.
constexpr bool fromC(sfBool value) noexcept {
    return value != 0;
}

constexpr sfBool toC(bool value) noexcept {
    return value ? sfTrue : sfFalse;
}

// The binding's enumerations hold the C library's own values, so a value crosses unchanged.
template <class E, class C>
    requires std::is_enum_v<E>
constexpr E fromC(C value) noexcept {
    return static_cast<E>(value);
}

template <class C, class E>
    requires std::is_enum_v<E>
constexpr C toC(E value) noexcept {
    return static_cast<C>(value);
}

} // namespace orvane::detail
