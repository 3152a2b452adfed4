// A window's events when memory runs out: each allocation of taking them fails in turn, and the call
// still answers instead of letting the exception out to its C caller.
#include <csfml1/window.h>

#include "xserver.hpp"

#include "heap.hpp"

#include <gtest/gtest.h>


namespace {

TEST(WindowNoMemory, TakingEventsAnswersWhenAnAllocationFails) {
    xserver::Connection x;
    sfWindow* window = sfWindow_Create(sfVideoMode{64, 64, 32}, "orvane no memory", sfClose, sfWindowSettings{});
    ASSERT_NE(window, nullptr);
    ::Window id = None;
    ASSERT_TRUE(xserver::eventually([&] { return (id = xserver::findByName(x.get(), "orvane no memory")) != None; }));
    sfEvent event;
    while (sfWindow_GetEvent(window, &event)) {
    }
    long reached = 0;
    for (long n = 1; n < 400; ++n) {
        SCOPED_TRACE(n);
        // A new size for every run, so that there is an event to take (and to queue).
        XResizeWindow(x.get(), id, 64 + static_cast<unsigned>(n % 200), 64);
        XSync(x.get(), False);
        heap::failNth(n % 8 + 1); // the first few allocations of the take, over and over
        EXPECT_NO_THROW({
            while (sfWindow_GetEvent(window, &event)) {
            }
        });
        heap::stopFailing();
        reached += heap::failedOne() ? 1 : 0;
    }
    EXPECT_GT(reached, 0) << "no allocation failed: the test shows nothing";
    // The window still works.
    XResizeWindow(x.get(), id, 100, 80);
    XSync(x.get(), False);
    bool resized = false;
    EXPECT_TRUE(xserver::eventually([&] {
        while (sfWindow_GetEvent(window, &event))
            resized = resized || (event.Type == sfEvtResized && event.Size.Width == 100);
        return resized;
    }));
    sfWindow_Destroy(window);
}

} // namespace
