#pragma once

#include <cstddef>

namespace orvane {

// The storage of every object of a class that takes this allocation. Raises AssertException when
// the heap has no block of `size` bytes to give; nothing is built then.
void* allocate(std::size_t size);
// Hands the block back to the heap at once.
void deallocate(void* block) noexcept;

// A class derives from this to take the allocation above: `new` builds its objects in blocks from
// `allocate`, and deleting one ends by handing its block to `deallocate`.
class ClassAllocation {
public:
    static void* operator new(std::size_t size) { return allocate(size); }
    static void operator delete(void* block) noexcept { deallocate(block); }

protected:
    ClassAllocation() = default;
    ~ClassAllocation() = default;
};

} // namespace orvane
