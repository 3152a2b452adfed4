// The graphics library when memory runs out: each allocation of a call fails in turn, and the call
// still answers (null, false or nothing) instead of letting the exception out to its C caller.
#include <csfml1/graphics.h>

#include "fixtures.hpp"

#include "heap.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `call` with its first, second, ... allocation failing until one run meets no failure; each
// run must answer without an exception, and `check` must hold of what it left.
void failEachAllocation(const std::function<void()>& call) {
    for (long n = 1;; ++n) {
        SCOPED_TRACE(n);
        heap::failNth(n);
        EXPECT_NO_THROW(call());
        heap::stopFailing();
        if (!heap::failedOne())
            break;
        ASSERT_LT(n, 100000) << "no run without a failed allocation";
    }
}

TEST(NoMemory, ImageCallsAnswerWhenAnAllocationFails) {
    const fixtures::TempDir dir;
    const fixtures::Picture picture = fixtures::opaque();
    const auto bmp = fixtures::bmp(picture);
    fixtures::writeFile(dir / "p.bmp", bmp);
    const std::string path = (dir / "p.bmp").string();
    const std::string saved = (dir / "s.png").string();

    failEachAllocation([&] {
        if (sfImage* image = sfImage_CreateFromFile(path.c_str())) {
            EXPECT_EQ(sfImage_GetWidth(image), 3u);
            sfImage_Destroy(image);
        }
    });
    failEachAllocation([&] {
        if (sfImage* image = sfImage_CreateFromMemory(bmp.data(), bmp.size())) {
            EXPECT_EQ(sfImage_GetHeight(image), 2u);
            sfImage_Destroy(image);
        }
    });
    sfImage* image = sfImage_CreateFromColor(4, 4, sfColor{1, 2, 3, 255});
    ASSERT_NE(image, nullptr);
    failEachAllocation([&] {
        if (!sfImage_Resize(image, 5, 6, sfColor{9, 9, 9, 255}))
            EXPECT_EQ(sfImage_GetWidth(image), 4u) << "a refused resize keeps the pixels";
        else
            EXPECT_EQ(sfImage_GetWidth(image), 5u);
        sfImage_Resize(image, 4, 4, sfColor{1, 2, 3, 255});
    });
    failEachAllocation([&] { sfImage_SaveToFile(image, saved.c_str()); });
    failEachAllocation([&] {
        sfImage_CreateMaskFromColor(image, sfColor{1, 2, 3, 255}, 0);
        sfImage_SetPixel(image, 1, 1, sfColor{7, 7, 7, 7});
    });
    sfImage_Destroy(image);
}

} // namespace
