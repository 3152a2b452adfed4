#include "orvane/system/alloc.hpp"

#include "orvane/object.hpp"
#include "orvane/runtime/exception.hpp"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <new>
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

// Block classes too large for any heap: their `new` can only come back through the class's own
// allocation, which raises the assertion where the global heap would throw std::bad_alloc.
constexpr std::size_t beyondAnyHeap = std::size_t{1} << 62;
struct Huge : ClassAllocation {
    std::byte bytes[beyondAnyHeap];
};
struct alignas(64) HugeAligned : ClassAllocation {
    std::byte bytes[beyondAnyHeap];
};
struct Small : ClassAllocation {
    ~Small() {} // arrays of it carry a count ahead of their elements
    std::int16_t sample = 0;
};
struct alignas(64) Aligned : Object, ClassAllocation {
    std::int16_t samples[8] = {};
};

TEST(AllocTest, EveryFormOfNewGoesThroughTheClassAllocation) {
    // Runtime counts, so that no compiler sees the size in advance.
    volatile std::size_t elements = beyondAnyHeap / sizeof(Small);
    volatile std::size_t alignedElements = beyondAnyHeap / sizeof(Aligned);
    const struct {
        const char* form;
        void (*make)(std::size_t, std::size_t);
    } forms[] = {
        {"new", [](std::size_t, std::size_t) { delete new Huge; }},
        {"aligned new", [](std::size_t, std::size_t) { delete new HugeAligned; }},
        {"new[]", [](std::size_t n, std::size_t) { delete[] new Small[n]; }},
        {"aligned new[]", [](std::size_t, std::size_t n) { delete[] new Aligned[n]; }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        try {
            f.make(elements, alignedElements);
            ADD_FAILURE() << "the heap gave a block beyond its size";
        } catch (const AssertException& e) {
            EXPECT_EQ(e.message(), "Assertion failure");
            EXPECT_EQ(e.file(), "../../import\\orvane\\system\\alloc");
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "the block came from the global heap";
        }
    }
}

TEST(AllocTest, ExtendedAlignmentIsKeptInEveryForm) {
    std::vector<Object*> singles;
    for (int i = 0; i < 32; ++i) {
        singles.push_back(new Aligned);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(singles.back()) % 64, 0u);
    }
    for (Object* single : singles)
        delete single; // through the root class, as the queues release their blocks
    for (std::size_t n : {1u, 3u, 17u}) {
        Aligned* many = new Aligned[n];
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&many[i]) % 64, 0u);
        delete[] many;
    }
    Small* few = new Small[5];
    few[4].sample = 4;
    delete[] few;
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
