#pragma once

#include <memory>
#include <new>

namespace csfml1 {

// Makes a new C object and lets `fill` complete it; a refusal or an allocation failure gives null,
// never an exception through the C interface.
template <class T, class Fill>
T* createOrNull(Fill fill) {
    try {
        auto object = std::make_unique<T>();
        return fill(*object) ? object.release() : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace csfml1
