/*
 * Drives a RenderWindow against recorded library functions and checks which calls it makes, in
 * what order and with which arguments. A test builds a window through demo(), uses rec::reset() to
 * drop the calls made so far, acts, then compares rec::functions() or rec::last() with the
 * expected text. Scripted answers stand in for the library's results, so a refused creation or an
 * unwritten out value can be produced at will. The recurring subject is ownership: the window, its
 * Input and its views share native handles, and re-creating or releasing the window has to cut
 * those links in the right order.
 */
#include "orvane/graphics/renderwindow.hpp"
#include "orvane/graphics/shape.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using Names = std::vector<std::string>;

class RenderWindowTest : public rec::Fixture {
protected:
    // The window lives on the heap so a test can end its life early with window.reset() and look
    // at the calls that makes. The values here reappear as text in the creation test: the two
    // style flags combine to "6", and the settings arrive as "24", "8", "0".
    static std::unique_ptr<RenderWindow> demo() {
        return std::make_unique<RenderWindow>(VideoMode(800, 600, 32), "Sound Spatialization Sample",
                                              Style::Resize | Style::Close, WindowSettings(24, 8, 0));
    }
};

TEST_F(RenderWindowTest, CreatesARenderWindowAndItsInput) {
    auto window = demo();
    // Handles are compared in their printed form, because the recorder keeps arguments as strings.
    const std::string h = rec::show(window->getHandle());
    EXPECT_EQ(rec::functions(), (Names{"sfRenderWindow_Create", "sfRenderWindow_GetInput"}));
    EXPECT_EQ(rec::last("sfRenderWindow_Create").arguments,
              (Names{"800", "600", "32", "\"Sound Spatialization Sample\"", "6", "24", "8", "0"}));
    EXPECT_EQ(rec::last("sfRenderWindow_GetInput").arguments, Names{h});
    // Clearing the list here is what proves the cache: if getInput() asked the library again, the
    // list would no longer be empty.
    rec::reset();
    const auto input = window->getInput();
    EXPECT_EQ(window->getInput(), input);
    EXPECT_TRUE(rec::calls().empty()) << "the Input was made at creation";
    // display() goes through a plain window function, yet it must receive the render window's
    // handle, since no second native window is created.
    window->display();
    EXPECT_EQ(rec::last("sfWindow_Display").arguments, Names{h}) << "window operations take the render window";
}

TEST_F(RenderWindowTest, ReleasingDestroysTheRenderWindowOnceAndNeverAsAWindow) {
    auto window = demo();
    // The handle is read before the window is re-created, as afterwards getHandle() answers the
    // new one.
    sfRenderWindow* first = window->getHandle();
    const auto input = window->getInput();
    rec::reset();
    // Runs inside the native destroy call and notes whether the Input still has a handle at that
    // moment. The note lands in the same list as the calls, so its place there shows that the
    // Input is cut off before the native window goes away, not after.
    rec::answer<&sfRenderWindow_Destroy>([&](sfRenderWindow*) {
        rec::note(input->getHandle() ? "input still held" : "input let go");
    });
    // Re-created through a Window reference: only render-window functions.
    Window& plain = *window;
    // create() on a live window first releases the old native window, then makes the new one and
    // asks for its input. Going through a Window reference shows that the override is reached;
    // otherwise functions of the plain window would appear in the list.
    plain.create(VideoMode(10, 10, 32), "again", Style::Close, WindowSettings());
    EXPECT_EQ(rec::functions(),
              (Names{"sfRenderWindow_Destroy", "input let go", "sfRenderWindow_Create", "sfRenderWindow_GetInput"}));
    EXPECT_EQ(rec::calls().front().arguments, Names{rec::show(first)});
    EXPECT_NE(window->getInput(), input);
    rec::reset();
    // A caller may keep an Input longer than its native window. Such an Input answers false and
    // makes no call, so it never passes a dead handle to the library.
    EXPECT_FALSE(input->isKeyDown(KeyCode::A));
    EXPECT_TRUE(rec::calls().empty()) << "the old Input was let go";

    // The list expected below holds no note, so this reset drops the scripted destroy answer along
    // with the recorded calls.
    rec::reset();
    plain.create(WindowHandle(77), WindowSettings(1, 2, 3));
    EXPECT_EQ(rec::functions(),
              (Names{"sfRenderWindow_Destroy", "sfRenderWindow_CreateFromHandle", "sfRenderWindow_GetInput"}));
    EXPECT_EQ(rec::last("sfRenderWindow_CreateFromHandle").arguments, (Names{"77", "1", "2", "3"}));
    sfRenderWindow* last = window->getHandle();
    rec::reset();
    // Here unique_ptr's reset() destroys the window object itself, unlike rec::reset(), which
    // clears the recorder. Exactly one destroy call may follow, carrying the handle of the latest
    // native window.
    window.reset();
    EXPECT_EQ(rec::functions(), Names{"sfRenderWindow_Destroy"});
    EXPECT_EQ(rec::last("sfRenderWindow_Destroy").arguments, Names{rec::show(last)});
}

TEST_F(RenderWindowTest, SetViewMovesTheHoldFromTheViewItReplaces) {
    auto window = demo();
    auto a = std::make_shared<View>();
    auto b = std::make_shared<View>();
    // While a view is set, its flag says that the native window is using it. Setting another view
    // clears the flag on the old one and raises it on the new one, so a has to be free again after
    // the second call.
    window->setView(a);
    EXPECT_EQ(rec::last("sfRenderWindow_SetView").arguments, (Names{rec::show(window->getHandle()), rec::show(a->getHandle())}));
    EXPECT_TRUE(a->heldByWindow());
    window->setView(b);
    EXPECT_FALSE(a->heldByWindow());
    EXPECT_TRUE(b->heldByWindow());
    // getView() returns the very object given to setView() and does not ask the library.
    rec::reset();
    EXPECT_EQ(window->getView(), b);
    EXPECT_TRUE(rec::calls().empty());
    // With a no longer held, dropping the last reference destroys its native view at once. This
    // also shows that the window kept no reference to it.
    a.reset();
    EXPECT_EQ(rec::count("sfView_Destroy"), 1u) << "a replaced view goes back to its owner";
    // Read now, because b is gone by the time the destroy call is compared.
    sfView* const native = b->getHandle();
    window.reset();
    // The flag alone therefore does not decide whether a view destroys its native view: b still
    // reads as held here, yet it cleans up below because the window is gone.
    EXPECT_TRUE(b->heldByWindow()) << "releasing the window leaves the flag";
    rec::reset();
    b.reset();
    // The native window that used it is gone, so the view's own native view goes with it.
    EXPECT_EQ(rec::functions(), Names{"sfView_Destroy"});
    EXPECT_EQ(rec::last("sfView_Destroy").arguments, Names{rec::show(native)});
}

TEST_F(RenderWindowTest, ViewsTheWindowMakesAreCachedAndNeverDestroyTheirNativeView) {
    auto window = demo();
    rec::reset();
    // The first request for either view makes one library call and wraps the result; later
    // requests return the same object. Four requests thus leave two recorded calls.
    const auto current = window->getView();
    const auto byDefault = window->getDefaultView();
    EXPECT_NE(current, byDefault);
    EXPECT_EQ(window->getView(), current);
    EXPECT_EQ(window->getDefaultView(), byDefault);
    EXPECT_EQ(rec::functions(), (Names{"sfRenderWindow_GetView", "sfRenderWindow_GetDefaultView"}));
    EXPECT_TRUE(current->heldByWindow());
    EXPECT_TRUE(byDefault->heldByWindow());

    // Replacing the current view clears its flag, but the wrapper still does not own the native
    // view, so being released by the window must not turn into a destroy call. The default view is
    // not replaced by setView() and stays held.
    auto own = std::make_shared<View>();
    window->setView(own);
    EXPECT_FALSE(current->heldByWindow());
    window->create(VideoMode(10, 10, 32), "again", Style::Close, WindowSettings());
    EXPECT_TRUE(byDefault->heldByWindow());
    rec::reset();
    // Both cached wrappers belonged to the old native window, so each getter has to ask the new
    // one again. Keeping them would hand out handles of a window that no longer exists.
    EXPECT_NE(window->getView(), current);
    EXPECT_NE(window->getDefaultView(), byDefault);
    EXPECT_EQ(rec::functions(), (Names{"sfRenderWindow_GetView", "sfRenderWindow_GetDefaultView"}));
    rec::reset();
    EXPECT_EQ(current->getHandle(), nullptr) << "cut off from the native window that is gone";
    // The window goes first and own after it, which fixes the order of the two expected calls. The
    // wrappers made for the second native window end without adding an sfView_Destroy.
    window.reset();
    sfView* const native = own->getHandle();
    own.reset();
    EXPECT_EQ(rec::functions(), (Names{"sfRenderWindow_Destroy", "sfView_Destroy"})) << "only the program's own view";
    EXPECT_EQ(rec::last("sfView_Destroy").arguments, Names{rec::show(native)});
}

// Derived is still a Sprite and must be drawn as one. Foreign shares the native handle type of
// Shape but not the class, which shows that the choice is made by class and not by handle type.
struct Derived : Sprite {};
struct Foreign : Drawableimpl<sfShape> {};

TEST_F(RenderWindowTest, DrawPassesEachDrawableToItsOwnFunction) {
    auto window = demo();
    const std::string h = rec::show(window->getHandle());
    Font font;
    Sprite sprite;
    Derived derived;
    String text("x", font, 30);
    Shape shape;
    Foreign foreign;
    PostFX effect;
    // Clears the creation calls of the objects above, so the indexes used on the call list below
    // start at the first draw.
    rec::reset();
    window->draw(sprite);
    window->draw(derived);
    window->draw(text);
    window->draw(shape);
    // Neither the foreign drawable nor the null pointer leads to a call, so seven draws leave five
    // entries. The effect is forwarded even though its handle is null.
    window->draw(foreign);
    window->draw(nullptr);
    window->draw(effect);
    EXPECT_EQ(rec::functions(), (Names{"sfRenderWindow_DrawSprite", "sfRenderWindow_DrawSprite",
                                       "sfRenderWindow_DrawString", "sfRenderWindow_DrawShape",
                                       "sfRenderWindow_DrawPostFX"}));
    const auto calls = rec::calls();
    EXPECT_EQ(calls[0].arguments, (Names{h, rec::show(sprite.getHandle())}));
    EXPECT_EQ(calls[1].arguments, (Names{h, rec::show(derived.getHandle())}));
    EXPECT_EQ(calls[2].arguments, (Names{h, rec::show(text.getHandle())}));
    EXPECT_EQ(calls[3].arguments, (Names{h, rec::show(shape.getHandle())}));
    EXPECT_EQ(calls[4].arguments, (Names{h, "null"}));
}

TEST_F(RenderWindowTest, CaptureColourViewsAndStates) {
    auto window = demo();
    const std::string h = rec::show(window->getHandle());
    // A made-up handle, so the Image returned by capture() can be recognised as a wrapper of
    // exactly this value.
    sfImage* const captured = rec::handle<sfImage>();
    rec::returns<&sfRenderWindow_Capture>(captured);
    {
        const auto image = window->capture();
        EXPECT_EQ(image->getHandle(), captured);
    }
    // The Image owns what capture() returned: leaving the block destroys it.
    EXPECT_EQ(rec::last("sfImage_Destroy").arguments, Names{rec::show(captured)});
    window->setBackgroundColor(Color(0, 0, 255, 255));
    EXPECT_EQ(rec::last("sfRenderWindow_SetBackgroundColor").arguments, (Names{h, "0000ffff"}));
    window->preserveOpenGLStates(true);
    EXPECT_EQ(rec::last("sfRenderWindow_PreserveOpenGLStates").arguments, (Names{h, "1"}));
    window->preserveOpenGLStates(false);
    EXPECT_EQ(rec::last("sfRenderWindow_PreserveOpenGLStates").arguments, (Names{h, "0"}));

    // Different factors for x and y make a swap visible: (5, 7) becomes (10, 21), while exchanged
    // coordinates would give other numbers.
    rec::answer<&sfRenderWindow_ConvertCoords>(
        [](const sfRenderWindow*, unsigned int x, unsigned int y, float* vx, float* vy, const sfView*) {
            *vx = static_cast<float>(x) * 2;
            *vy = static_cast<float>(y) * 3;
        });
    const auto point = window->convertCoords(5, 7);
    // Without a view argument the library receives a null view; with one, it receives that view's
    // native handle.
    EXPECT_EQ(rec::last("sfRenderWindow_ConvertCoords").arguments.back(), "null");
    EXPECT_EQ(point.x, 10.f);
    EXPECT_EQ(point.y, 21.f);
    View target;
    window->convertCoords(5, 7, &target);
    EXPECT_EQ(rec::last("sfRenderWindow_ConvertCoords").arguments.back(), rec::show(target.getHandle()));
    // When the library writes nothing, the result is NaN, so a caller can tell an unanswered
    // conversion from the real point (0, 0).
    rec::answer<&sfRenderWindow_ConvertCoords>([](auto&&...) {});
    EXPECT_TRUE(std::isnan(window->convertCoords(5, 7).x));
}

TEST_F(RenderWindowTest, ARefusedRenderWindowCallsNothingOfItsOwn) {
    rec::returns<&sfRenderWindow_Create>(static_cast<sfRenderWindow*>(nullptr));
    auto window = demo();
    // Input is still asked for with a null handle after a refused creation. The operations that
    // follow behave differently and stay silent.
    EXPECT_EQ(rec::last("sfRenderWindow_GetInput").arguments, Names{"null"});
    Sprite sprite;
    PostFX effect;
    rec::reset();
    window->draw(sprite);
    window->draw(effect);
    window->setBackgroundColor(Color::RED);
    window->setView(std::make_shared<View>());
    // Results that are objects are never null pointers here: the caller gets an Image or a View
    // whose own handle is null, and can use it without checking the pointer first.
    EXPECT_EQ(window->capture()->getHandle(), nullptr);
    EXPECT_EQ(window->getDefaultView()->getHandle(), nullptr);
    EXPECT_TRUE(std::isnan(window->convertCoords(1, 2).y));
    window->preserveOpenGLStates(true);
    window->display();
    // The single call comes from the View built for setView(), not from the window.
    EXPECT_EQ(rec::functions(), Names{"sfView_Create"});
    window.reset();
    EXPECT_EQ(rec::count("sfRenderWindow_Destroy"), 0u);
}

TEST_F(RenderWindowTest, ARenderWindowMadeAfterARefusalAsksForItsOwnViews) {
    // The scripted answer reads this flag by reference, so changing it later lets the same window
    // succeed on its second create().
    bool refuse = true;
    rec::answer<&sfRenderWindow_Create>(
        [&](auto&&...) { return refuse ? static_cast<sfRenderWindow*>(nullptr) : rec::handle<sfRenderWindow>(); });
    auto window = demo();
    // Fills both caches while there is no native window. Since there is nothing to destroy on the
    // next create(), this checks that the caches are dropped even when no release call takes
    // place.
    const auto refusedDefault = window->getDefaultView();
    auto own = std::make_shared<View>();
    window->setView(own);
    refuse = false;
    window->create(VideoMode(10, 10, 32), "again", Style::Close, WindowSettings());
    ASSERT_NE(window->getHandle(), nullptr);
    rec::reset();
    const auto current = window->getView();
    const auto byDefault = window->getDefaultView();
    EXPECT_EQ(rec::functions(), (Names{"sfRenderWindow_GetView", "sfRenderWindow_GetDefaultView"}));
    EXPECT_NE(current.get(), own.get()) << "the new native window never used that view";
    EXPECT_NE(byDefault.get(), refusedDefault.get());
    EXPECT_NE(byDefault->getHandle(), nullptr);
}

} // namespace
