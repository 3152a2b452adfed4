#pragma once

// Replaces every form of operator new and delete for the test program that includes this header
// (in exactly one of its files): all of them meet in malloc and free, and the test may watch, or
// make fail, every allocation made through them.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace heap {

// Called at each allocation with the address of the code that asked for it, and whether the form
// asked for throws when it fails; false makes the allocation fail (std::bad_alloc, or null from the
// nothrow forms). Null: every allocation succeeds.
inline bool (*watch)(const void* caller, bool throwing) = nullptr;

namespace detail {
inline long failAt = 0;
inline long counted = 0;
inline bool failed = false;
} // namespace detail

// From now on, the `n`th allocation by a form that throws fails (1: the next one), as running out of
// memory would. Takes the place of any `watch`.
inline void failNth(long n) {
    detail::failAt = n;
    detail::counted = 0;
    detail::failed = false;
    watch = [](const void*, bool throwing) {
        if (throwing && detail::failAt != 0 && ++detail::counted == detail::failAt) {
            detail::failed = true;
            return false;
        }
        return true;
    };
}

// No allocation fails any more; failedOne still tells about the last arming.
inline void stopFailing() {
    detail::failAt = 0;
}

// Whether the allocation that failNth armed was reached.
inline bool failedOne() {
    return detail::failed;
}

namespace detail {

inline void* allocate(std::size_t size, std::size_t alignment, const void* caller, bool throwing = false) noexcept {
    if (watch && !watch(caller, throwing))
        return nullptr;
    size = size ? size : 1;
    return alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
}

inline void* allocateOrThrow(std::size_t size, std::size_t alignment, const void* caller) {
    if (void* p = allocate(size, alignment, caller, true))
        return p;
    throw std::bad_alloc();
}

} // namespace detail
} // namespace heap

// The replacement pairs are malloc and free; GCC reads free after new as a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    return heap::detail::allocateOrThrow(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size) {
    return heap::detail::allocateOrThrow(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return heap::detail::allocate(size, 0, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return heap::detail::allocate(size, 0, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return heap::detail::allocateOrThrow(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return heap::detail::allocateOrThrow(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return heap::detail::allocate(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return heap::detail::allocate(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
