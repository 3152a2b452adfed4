#include "orvane/system/alloc.hpp"

#include "orvane/runtime/exception.hpp"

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

void deallocate(void* block) noexcept {
    std::free(block);
}

} // namespace orvane
