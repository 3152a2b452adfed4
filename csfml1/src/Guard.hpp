#pragma once

// Every entry point of the C library runs its body through `guard`, and every C object is made by
// `create` or `createIf`: no C++ exception (out of memory, or one that SFML throws) ever reaches a
// C caller, who gets the refusal instead.

#include <csfml1/config.h>

#include <memory>
#include <utility>

namespace csfml1 {

template <class R, class Body>
R guard(R refusal, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return refusal;
    }
}

template <class Body>
void guard(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
    }
}

// A new T(args...), or null.
template <class T, class... Args>
T* create(Args&&... args) noexcept {
    return guard<T*>(nullptr, [&] { return new T(std::forward<Args>(args)...); });
}

// A new T that `fill` completes; null when `fill` answers false.
template <class T, class Fill>
T* createIf(Fill&& fill) noexcept {
    return guard<T*>(nullptr, [&]() -> T* {
        auto object = std::make_unique<T>();
        return fill(*object) ? object.release() : nullptr;
    });
}

constexpr sfBool toC(bool value) noexcept {
    return value ? sfTrue : sfFalse;
}

} // namespace csfml1
