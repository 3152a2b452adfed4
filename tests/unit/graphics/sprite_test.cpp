/*
 * Tests what Sprite checks itself, what it remembers and what it only forwards. The image and
 * sub-rectangle are kept as shared objects and answered from memory, while size, flips and pixels
 * go to the library. Setters that check their input must refuse it before any native call, so a
 * failed call leaves both sides as they were; the full constructor skips those checks.
 */
#include "orvane/graphics/sprite.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using Names = std::vector<std::string>;

class SpriteTest : public rec::Fixture {};

const float nan = std::numeric_limits<float>::quiet_NaN();
// The file text that the sprite's assertions are expected to report. It is compared as plain text
// and no such path is opened.
constexpr const char* spriteFile = "..\\..\\import\\orvane\\graphics\\sprite";

// Runs f and requires an AssertException with this message and the sprite's file text. Returning
// normally counts as a failure, and an exception of another type passes through to the test
// framework.
template <class F>
void expectAssert(F f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const AssertException& e) {
        EXPECT_EQ(e.message(), message);
        EXPECT_EQ(e.file(), spriteFile);
    }
}

TEST_F(SpriteTest, TheFullConstructorPassesEveryValueUncheckedInItsOrder) {
    auto image = std::make_shared<Image>();
    const std::string img = rec::show(image->getHandle());
    rec::reset();
    // Scale 0 goes through here although setScaleX(0) throws further down, so the constructor
    // cannot be built on the checking setters. The negative scale is accepted in the same way.
    Sprite sprite(image, 1, 2, 0, -1, 90, Color(1, 2, 3, 4));
    const std::string h = rec::show(sprite.getHandle());
    EXPECT_EQ(rec::functions(), (Names{"sfSprite_Create", "sfSprite_SetImage", "sfSprite_SetX", "sfSprite_SetY",
                                       "sfSprite_SetScaleX", "sfSprite_SetScaleY", "sfSprite_SetRotation",
                                       "sfSprite_SetColor"}));
    EXPECT_EQ(rec::last("sfSprite_SetImage").arguments, (Names{h, img}));
    EXPECT_EQ(rec::last("sfSprite_SetScaleX").arguments, (Names{h, "0"}));
    EXPECT_EQ(rec::last("sfSprite_SetScaleY").arguments, (Names{h, "-1"}));
    EXPECT_EQ(rec::last("sfSprite_SetColor").arguments, (Names{h, "01020304"}));
    EXPECT_EQ(sprite.getImage(), image);
    // No rectangle was given, so none is reported and no sub-rectangle call appears in the list
    // above.
    EXPECT_EQ(sprite.getSubRect(), nullptr);
    EXPECT_THROW(sprite.setScaleX(0), AssertException);
}

TEST_F(SpriteTest, ImageAndSubRectAreAnsweredAsGivenWithoutACall) {
    Sprite sprite;
    EXPECT_EQ(sprite.getImage(), nullptr);
    EXPECT_EQ(sprite.getSubRect(), nullptr);
    auto first = std::make_shared<Image>();
    auto second = std::make_shared<Image>();
    auto rect = std::make_shared<Rect<std::int32_t>>(1, 2, 3, 4);
    const std::string h = rec::show(sprite.getHandle());
    rec::reset();
    sprite.setImage(first);
    sprite.setSubRect(rect);
    EXPECT_EQ(rec::last("sfSprite_SetSubRect").arguments, (Names{h, "1", "2", "3", "4"}));
    // Setting a new image releases the reference to the old one; the remaining count of 1 is the
    // test's own pointer.
    sprite.setImage(second);
    EXPECT_EQ(first.use_count(), 1) << "the sprite let the first image go";
    rec::reset();
    EXPECT_EQ(sprite.getImage(), second);
    EXPECT_EQ(sprite.getSubRect(), rect);
    // The caller and the sprite share this rectangle. Changing it alters what getSubRect() shows
    // but sends nothing to the library, which keeps the values from the last setSubRect().
    rect->setLeft(9);
    EXPECT_TRUE(rec::calls().empty());

    // Null is refused before anything is stored or called, so the previous image remains.
    expectAssert([&] { sprite.setImage(nullptr); }, "Trying to set a null image.");
    EXPECT_TRUE(rec::calls().empty());
    EXPECT_EQ(sprite.getImage(), second);
}

TEST_F(SpriteTest, ResizeRefusesSizesNotAboveZero) {
    Sprite sprite;
    const std::string h = rec::show(sprite.getHandle());
    // NaN needs rows of its own: it is neither above zero nor at or below it, so a check written
    // as "value <= 0" would let it through. The vector form is covered too, since it has to apply
    // the same rule.
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"(0, 10)", [&] { sprite.resize(0, 10); }},
        {"(10, -1)", [&] { sprite.resize(10, -1); }},
        {"(NaN, 10)", [&] { sprite.resize(nan, 10); }},
        {"vector (10, NaN)", [&] { sprite.resize(Vector2<float>(10, nan)); }},
    };
    for (const auto& [name, run] : refused) {
        SCOPED_TRACE(name);
        rec::reset();
        expectAssert(run, "Resize values must be stricly positive.");
        EXPECT_TRUE(rec::calls().empty());
    }
    // Shows that the refusals left the sprite usable and that valid sizes arrive in order.
    sprite.resize(Vector2<float>(3, 4));
    EXPECT_EQ(rec::last("sfSprite_Resize").arguments, (Names{h, "3", "4"}));
}

TEST_F(SpriteTest, SizeFlipsAndPixel) {
    Sprite sprite;
    const std::string h = rec::show(sprite.getHandle());
    rec::reset();
    rec::returns<&sfSprite_GetWidth>(16.f);
    rec::returns<&sfSprite_GetHeight>(8.f);
    const auto size = sprite.getSize();
    EXPECT_EQ(size.x, 16.f);
    EXPECT_EQ(size.y, 8.f);
    EXPECT_EQ(rec::functions(), (Names{"sfSprite_GetWidth", "sfSprite_GetHeight"}));
    sprite.flipX(true);
    EXPECT_EQ(rec::last("sfSprite_FlipX").arguments, (Names{h, "1"}));
    sprite.flipX(false);
    EXPECT_EQ(rec::last("sfSprite_FlipX").arguments, (Names{h, "0"}));
    sprite.flipY(true);
    EXPECT_EQ(rec::last("sfSprite_FlipY").arguments, (Names{h, "1"}));
    rec::returns<&sfSprite_GetPixel>(sfColor{5, 6, 7, 8});
    // 70000 does not fit in 16 bits, so a coordinate narrowed on the way would show up as a
    // different number.
    EXPECT_EQ(sprite.getPixel(70000, 2), Color(5, 6, 7, 8));
    EXPECT_EQ(rec::last("sfSprite_GetPixel").arguments, (Names{h, "70000", "2"}));
}

TEST_F(SpriteTest, DestroysItsNativeSprite) {
    sfSprite* native = nullptr;
    {
        Sprite sprite;
        native = sprite.getHandle();
    }
    EXPECT_EQ(rec::functions(), (Names{"sfSprite_Create", "sfSprite_Destroy"}));
    EXPECT_EQ(rec::last("sfSprite_Destroy").arguments, Names{rec::show(native)});
}

} // namespace
