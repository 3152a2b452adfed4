#include "orvane/system/alloc.hpp"

#include "orvane/runtime/exception.hpp"

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {
constexpr const char* allocFile = "../../import\\orvane\\system\\alloc";
}

void* allocate(std::size_t size) {
    // Blocks live until deallocate, so whatever their objects refer to stays valid that long.
    void* block = std::malloc(size == 0 ? 1 : size);
    enforce(block != nullptr, allocFile);
    return block;
}

void* allocate(std::size_t size, std::size_t alignment) {
    // posix_memalign wants at least the alignment of a pointer; its blocks go back through free.
    void* block = nullptr;
    const int refused = ::posix_memalign(&block, std::max(alignment, sizeof(void*)), size == 0 ? 1 : size);
    enforce(refused == 0 && block != nullptr, allocFile);
    return block;
}

void deallocate(void* block) noexcept {
    std::free(block);
}

} // namespace orvane
