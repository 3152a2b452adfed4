/*
 * Checks that an effect wrapper passes parameters and textures to the native library only while it
 * holds a native effect. One helper sends the same six settings to a wrapper before a load, after
 * a failed one and after a good one, and the recorder's log tells whether they arrived. After a
 * second load only the newer effect is fed, and only that one is destroyed.
 */
#include "orvane/graphics/postfx.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using Names = std::vector<std::string>;

class PostFXTest : public rec::Fixture {};

// Covers the setters for one to four numbers and both texture cases, an image and null. The names
// differ, so the log can be matched call by call.
void feedAll(PostFX& effect, const Image& image) {
    effect.setParameter("a", 1);
    effect.setParameter("b", 1, 2);
    effect.setParameter("c", 1, 2, 3);
    effect.setParameter("d", 1, 2, 3, 4);
    effect.setTexture("t", &image);
    effect.setTexture("u", nullptr);
}

TEST_F(PostFXTest, WithoutANativeEffectNothingIsCalled) {
    Image image;
    // Drops the call that made the image, so the log starts with the effect.
    rec::reset();
    {
        PostFX effect;
        EXPECT_EQ(effect.getHandle(), nullptr);
        feedAll(effect, image);
        rec::returns<&sfPostFX_CreateFromFile>(static_cast<sfPostFX*>(nullptr));
        EXPECT_FALSE(effect.loadFromFile("missing.sfx"));
        EXPECT_EQ(effect.getHandle(), nullptr);
        feedAll(effect, image);
    }
    // Twelve setter calls and the destructor leave no trace; the one entry is the failed load
    // itself.
    EXPECT_EQ(rec::functions(), Names{"sfPostFX_CreateFromFile"});
}

TEST_F(PostFXTest, ALoadedEffectIsFedInOrder) {
    Image image;
    PostFX effect;
    rec::reset();
    effect.setParameter("early", 9); // dropped, not kept for the load
    ASSERT_TRUE(effect.loadFromString("void main() {}"));
    // The whole log is compared, so the early parameter would show here if the load had replayed
    // it.
    EXPECT_EQ(rec::functions(), Names{"sfPostFX_CreateFromMemory"});
    EXPECT_EQ(rec::last("sfPostFX_CreateFromMemory").arguments, Names{"\"void main() {}\""});
    const std::string h = rec::show(effect.getHandle());
    rec::reset();
    feedAll(effect, image);
    const std::vector<Names> expected = {
        {h, "\"a\"", "1"}, {h, "\"b\"", "1", "2"}, {h, "\"c\"", "1", "2", "3"}, {h, "\"d\"", "1", "2", "3", "4"},
        {h, "\"t\"", rec::show(image.getHandle())}, {h, "\"u\"", "null"}};
    const auto calls = rec::calls();
    // ASSERT rather than EXPECT, because the loop below indexes two fixed lists by the number of
    // calls.
    ASSERT_EQ(calls.size(), expected.size());
    const Names functions = {"sfPostFX_SetParameter1", "sfPostFX_SetParameter2", "sfPostFX_SetParameter3",
                             "sfPostFX_SetParameter4", "sfPostFX_SetTexture", "sfPostFX_SetTexture"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].function, functions[i]);
        EXPECT_EQ(calls[i].arguments, expected[i]);
    }
}

TEST_F(PostFXTest, ASecondLoadFeedsOnlyTheSecondAndDestroysNeither) {
    sfPostFX* second = nullptr;
    {
        PostFX effect;
        ASSERT_TRUE(effect.loadFromFile("first.sfx"));
        sfPostFX* const first = effect.getHandle();
        ASSERT_TRUE(effect.loadFromString("second"));
        second = effect.getHandle();
        EXPECT_NE(first, second);
        EXPECT_EQ(rec::count("sfPostFX_Destroy"), 0u);
        // Clears the two loads, so the final log holds just the parameter and the destroy.
        rec::reset();
        effect.setParameter("x", 1, 2, 3, 4);
        EXPECT_EQ(rec::last("sfPostFX_SetParameter4").arguments.front(), rec::show(second));
    }
    EXPECT_EQ(rec::functions(), (Names{"sfPostFX_SetParameter4", "sfPostFX_Destroy"}));
    EXPECT_EQ(rec::last("sfPostFX_Destroy").arguments, Names{rec::show(second)});
}

} // namespace
