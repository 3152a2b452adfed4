/*
 * Examines the rectangle cache of View and its ownership of the native view. getRect() reads from
 * the library when the cache is empty or stale and otherwise returns the stored object, while the
 * changing methods mark it stale. Whether setFromRect() stores the caller's rectangle depends on
 * that state, so the order of calls matters.
 */
#include "orvane/graphics/view.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using Names = std::vector<std::string>;

class ViewTest : public rec::Fixture {};

TEST_F(ViewTest, TheRectangleIsCachedUntilTheViewChanges) {
    View view;
    rec::returns<&sfView_GetRect>(sfFloatRect{1, 2, 3, 4});
    const auto first = view.getRect();
    EXPECT_EQ(first->getLeft(), 1.f);
    EXPECT_EQ(first->getBottom(), 4.f);
    // The same pointer and a count of one show that the second request was answered from the
    // cache.
    EXPECT_EQ(view.getRect(), first);
    EXPECT_EQ(rec::count("sfView_GetRect"), 1u);

    // Every change marks it, even one that changes nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"zoom by 1", [&] { view.zoom(1); }},
        {"move by (0, 0)", [&] { view.move(0, 0); }},
        {"move by a vector", [&] { view.move(Vector2<float>(0, 0)); }},
        {"the same centre", [&] { view.setCenter(0, 0); }},
        {"the centre as a vector", [&] { view.setCenter(Vector2<float>(0, 0)); }},
        {"a half-size", [&] { view.setHalfSize(1, 1); }},
        {"a half-size as a vector", [&] { view.setHalfSize(Vector2<float>(1, 1)); }},
    };
    auto before = view.getRect();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        const auto after = view.getRect();
        EXPECT_NE(after, before);
        // Holding the earlier rectangle until the comparison is done also keeps its address from
        // being reused, which could make a new object look like the old one.
        before = after;
    }
    EXPECT_EQ(first->getLeft(), 1.f) << "an old rectangle keeps its values";
}

TEST_F(ViewTest, SetFromRectBecomesTheCacheOnlyWhileItIsFresh) {
    View view;
    const std::string h = rec::show(view.getHandle());
    auto given = std::make_shared<Rect<float>>(10.f, 20.f, 30.f, 40.f);
    // The view has not been asked for its rectangle yet, so there is no fresh cache to replace.
    // The values go to the library, and the next getRect() builds its own object from the scripted
    // 1, 2, 3, 4.
    view.setFromRect(given);
    EXPECT_EQ(rec::last("sfView_SetFromRect").arguments, (Names{h, "10", "20", "30", "40"}));
    rec::returns<&sfView_GetRect>(sfFloatRect{1, 2, 3, 4});
    const auto built = view.getRect();
    EXPECT_NE(built, given) << "never asked before: built from the native view";
    EXPECT_EQ(rec::count("sfView_GetRect"), 1u);
    EXPECT_EQ(built->getLeft(), 1.f);

    // Now the cache is fresh, so the caller's object takes its place. It is shared and not copied:
    // setting its left side to -5 shows through getRect(), while the library keeps the values it
    // was sent.
    view.setFromRect(given);
    given->setLeft(-5);
    EXPECT_EQ(view.getRect(), given);
    EXPECT_EQ(view.getRect()->getLeft(), -5.f);
    EXPECT_EQ(rec::count("sfView_SetFromRect"), 2u) << "the caller's change does not reach the native view";

    rec::reset();
    // A null rectangle is ignored altogether, with no call made and the cache left as it was.
    view.setFromRect(nullptr);
    EXPECT_TRUE(rec::calls().empty());
    EXPECT_EQ(view.getRect(), given);
}

TEST_F(ViewTest, PairsAskXBeforeY) {
    View view;
    rec::reset();
    // Four different values tie each result to its own function, so a mixed-up pair cannot pass.
    rec::returns<&sfView_GetCenterX>(1.f);
    rec::returns<&sfView_GetCenterY>(2.f);
    rec::returns<&sfView_GetHalfSizeX>(3.f);
    rec::returns<&sfView_GetHalfSizeY>(4.f);
    const auto center = view.getCenter();
    const auto half = view.getHalfSize();
    EXPECT_EQ(rec::functions(),
              (Names{"sfView_GetCenterX", "sfView_GetCenterY", "sfView_GetHalfSizeX", "sfView_GetHalfSizeY"}));
    EXPECT_EQ(center.x, 1.f);
    EXPECT_EQ(center.y, 2.f);
    EXPECT_EQ(half.x, 3.f);
    EXPECT_EQ(half.y, 4.f);
}

TEST_F(ViewTest, DestroysOnlyANativeViewOfItsOwn) {
    sfView* own = nullptr;
    {
        View view;
        own = view.getHandle();
        EXPECT_FALSE(view.heldByWindow());
    }
    EXPECT_EQ(rec::functions(), (Names{"sfView_Create", "sfView_Destroy"}));
    EXPECT_EQ(rec::last("sfView_Destroy").arguments, Names{rec::show(own)});

    rec::reset();
    { View borrowed(rec::handle<sfView>()); }
    EXPECT_TRUE(rec::calls().empty());
}

} // namespace
