#include "orvane/system/alloc.hpp"

#include "orvane/object.hpp"
#include "orvane/runtime/exception.hpp"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <limits>
#include <vector>

using namespace orvane;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// A block class as the audio classes declare theirs.
class Block : public Object, public ClassAllocation {
public:
    explicit Block(int fill) : samples(64, fill) {}
    std::vector<std::int16_t> samples;
    std::int16_t big[1 << 20] = {}; // above the heap's threshold for blocks of their own
};

TEST(AllocTest, HeapWithNothingToGiveRaisesTheAssertion) {
    try {
        allocate(std::numeric_limits<std::size_t>::max());
        FAIL() << "allocate answered a block";
    } catch (const AssertException& e) {
        EXPECT_EQ(e.message(), "Assertion failure");
        EXPECT_EQ(e.file(), "../../import\\orvane\\system\\alloc");
        EXPECT_GT(e.line(), 0u);
    }
}

TEST(AllocTest, ObjectsLiveInTheirBlockUntilDeleted) {
    Object* block = new Block(7);
    auto* typed = static_cast<Block*>(block);
    EXPECT_EQ(typed->samples.at(63), 7);
    delete block; // through the root class: the class's deallocate still gets the block
}

TEST(AllocTest, DeallocateReturnsTheBlockAtOnce) {
    if (sanitized)
        GTEST_SKIP() << "the sanitizer's heap keeps freed blocks in quarantine";
    // A fixed threshold: glibc would otherwise raise it after the first large block is freed.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const std::size_t before = mallinfo2().hblkhd;
    auto* block = new Block(1);
    EXPECT_GE(mallinfo2().hblkhd, before + sizeof(Block));
    delete block;
    EXPECT_EQ(mallinfo2().hblkhd, before);
    deallocate(nullptr);
}

} // namespace
