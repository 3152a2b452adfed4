#pragma once

#include <cstddef>
#include <new>

namespace orvane {

// The storage of every object of a class that takes this allocation. Raises AssertException when
// the heap has no block of `size` bytes to give; nothing is built then.
void* allocate(std::size_t size);
// As above, for a class whose alignment is beyond what the heap gives every block.
void* allocate(std::size_t size, std::size_t alignment);
// Hands the block back to the heap at once, whichever form of `allocate` made it.
void deallocate(void* block) noexcept;

// A class derives from this to take the allocation above: `new` builds its objects (one or an
// array, of any alignment) in blocks from `allocate`, and deleting them ends by handing their
// block to `deallocate`.
class ClassAllocation {
public:
    static void* operator new(std::size_t size) { return allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return allocate(size, static_cast<std::size_t>(alignment));
    }
    static void* operator new[](std::size_t size) { return allocate(size); }
    static void* operator new[](std::size_t size, std::align_val_t alignment) {
        return allocate(size, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* block) noexcept { deallocate(block); }
    static void operator delete(void* block, std::align_val_t) noexcept { deallocate(block); }
    static void operator delete[](void* block) noexcept { deallocate(block); }
    static void operator delete[](void* block, std::align_val_t) noexcept { deallocate(block); }

protected:
    ClassAllocation() = default;
    ~ClassAllocation() = default;
};

} // namespace orvane
