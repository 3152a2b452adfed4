/*
 * Checks the image wrapper against a recorded native library: which image it owns, what it passes
 * on and what it returns. A wrapper destroys the image it holds at the end, whether it made it,
 * was given it or loaded it, but a load leaves the earlier image undestroyed. A table of the four
 * creating operations lets the ownership and failure tests run the same steps for each. The rest
 * covers the view of the pixels, the length check on raw pixels, saving and plain forwarding.
 */
#include "orvane/graphics/image.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace orvane;

namespace {

class ImageTest : public rec::Fixture {};

using Names = std::vector<std::string>;

const std::array<std::byte, 16> fileBytes{};
// 24 is 2 * 3 * 4, exactly what the 2 by 3 load in makers() needs to get past the length check.
const std::array<std::byte, 24> pixelBytes{};

// The four operations that make a new native image, each with the call it makes.
struct Maker {
    const char* function;
    std::function<bool(Image&)> make;
    // Sets what the native function returns, null standing for a failure. Each row brings its own
    // lambda because the recorder takes the function as a template argument.
    std::function<void(sfImage*)> answer;
    Names arguments;
};

// The expected arguments show how a call is logged: text in quotes, the colour 1, 2, 3, 4 as
// 01020304 and a buffer as its address. The file bytes are followed by their length, 16, but the
// pixel call carries only width and height, so the wrapper itself has to check that length.
std::vector<Maker> makers() {
    return {
        {"sfImage_CreateFromFile", [](Image& i) { return i.loadFromFile("car.bmp"); },
         [](sfImage* a) { rec::returns<&sfImage_CreateFromFile>(a); }, {"\"car.bmp\""}},
        {"sfImage_CreateFromMemory", [](Image& i) { return i.loadFromMemory(fileBytes); },
         [](sfImage* a) { rec::returns<&sfImage_CreateFromMemory>(a); }, {rec::show(fileBytes.data()), "16"}},
        {"sfImage_CreateFromPixels", [](Image& i) { return i.loadFromPixels(2, 3, pixelBytes); },
         [](sfImage* a) { rec::returns<&sfImage_CreateFromPixels>(a); }, {"2", "3", rec::show(pixelBytes.data())}},
        {"sfImage_CreateFromColor", [](Image& i) { return i.createFromColor(4, 5, Color(1, 2, 3, 4)); },
         [](sfImage* a) { rec::returns<&sfImage_CreateFromColor>(a); }, {"4", "5", "01020304"}},
    };
}

TEST_F(ImageTest, OwnsTheImageItMadeAndTheOneItWasGiven) {
    sfImage* made = nullptr;
    {
        Image image;
        made = image.getHandle();
        EXPECT_NE(made, nullptr);
    }
    EXPECT_EQ(rec::functions(), (Names{"sfImage_Create", "sfImage_Destroy"}));
    EXPECT_EQ(rec::last("sfImage_Destroy").arguments, Names{rec::show(made)});

    rec::reset();
    // No constructor made this handle, so the destroy call at the end shows that the wrapper took
    // it over.
    sfImage* const given = rec::handle<sfImage>();
    {
        Image image(given);
        EXPECT_EQ(image.getHandle(), given);
        EXPECT_TRUE(rec::functions().empty()) << "adopting calls nothing";
    }
    EXPECT_EQ(rec::functions(), Names{"sfImage_Destroy"});
    EXPECT_EQ(rec::last("sfImage_Destroy").arguments, Names{rec::show(given)});
}

// For each operation the wrapper makes an image, replaces it and goes out of scope at the inner
// brace. The log must then hold a single destroy, and it must name the loaded image.
TEST_F(ImageTest, ALoadReplacesTheImageAndNeverDestroysTheOneBefore) {
    for (const Maker& m : makers()) {
        SCOPED_TRACE(m.function);
        rec::reset();
        sfImage* const loaded = rec::handle<sfImage>();
        m.answer(loaded);
        sfImage* first = nullptr;
        {
            Image image;
            first = image.getHandle();
            EXPECT_TRUE(m.make(image));
            EXPECT_EQ(image.getHandle(), loaded);
            EXPECT_EQ(rec::last(m.function).arguments, m.arguments);
            EXPECT_EQ(rec::count("sfImage_Destroy"), 0u) << "the first image stays alive";
        }
        EXPECT_EQ(rec::functions(), (Names{"sfImage_Create", m.function, "sfImage_Destroy"}));
        EXPECT_EQ(rec::last("sfImage_Destroy").arguments, Names{rec::show(loaded)});
        EXPECT_NE(first, loaded);
    }
}

TEST_F(ImageTest, AFailedLoadLeavesNoImageAndNothingToDestroy) {
    for (const Maker& m : makers()) {
        SCOPED_TRACE(m.function);
        rec::reset();
        // With null as the answer the wrapper has to end up empty, letting go of its first image
        // without destroying it.
        m.answer(nullptr);
        {
            Image image;
            EXPECT_FALSE(m.make(image));
            EXPECT_EQ(image.getHandle(), nullptr);
        }
        EXPECT_EQ(rec::functions(), (Names{"sfImage_Create", m.function})) << "destroying it calls nothing";
    }
}

TEST_F(ImageTest, PixelsAreAViewOfTheNativeMemoryAskedWidthFirst) {
    static const std::array<sfUint8, 24> native{};
    // Width 2 and height 3 at 4 bytes a pixel give 24 bytes, the length of the array and of the
    // expected view.
    rec::returns<&sfImage_GetWidth>(2u);
    rec::returns<&sfImage_GetHeight>(3u);
    rec::returns<&sfImage_GetPixelsPtr>(native.data());
    Image image;
    const std::span<const std::byte> pixels = image.getPixels();
    EXPECT_EQ(static_cast<const void*>(pixels.data()), native.data()) << "no copy";
    EXPECT_EQ(pixels.size(), 24u);
    // The order is part of the check: width, height, then the pointer, each asked once.
    EXPECT_EQ(rec::functions(), (Names{"sfImage_Create", "sfImage_GetWidth", "sfImage_GetHeight", "sfImage_GetPixelsPtr"}));
    for (const char* f : {"sfImage_GetWidth", "sfImage_GetHeight", "sfImage_GetPixelsPtr"})
        EXPECT_EQ(rec::last(f).arguments, Names{rec::show(image.getHandle())});

    // An image without pixels has no address to view.
    rec::returns<&sfImage_GetPixelsPtr>(static_cast<const sfUint8*>(nullptr));
    // The size was not set to zero, so the null pointer alone must make the view empty.
    EXPECT_TRUE(image.getPixels().empty());
    EXPECT_EQ(image.getPixels().data(), nullptr);
}

TEST_F(ImageTest, PixelsShorterThanTheSizeAreRefusedWithoutACall) {
    // One byte short of the 24 that 2 by 3 pixels need.
    const std::vector<std::byte> bytes(2 * 3 * 4 - 1);
    Image image;
    EXPECT_FALSE(image.loadFromPixels(2, 3, bytes));
    // A refusal empties the wrapper just as a failed native load does.
    EXPECT_EQ(image.getHandle(), nullptr);
    // 1 * 0x40000000 * 4 is 2^32, which becomes 0 in 32 bits, so a product taken in 32 bits would
    // accept a buffer of any length.
    EXPECT_FALSE(image.loadFromPixels(1, 0x40000000, bytes)) << "a size whose byte count wraps is still too short";
    EXPECT_EQ(rec::count("sfImage_CreateFromPixels"), 0u);

    // Exactly enough, and more than enough, go through; an empty size needs no bytes.
    EXPECT_TRUE(image.loadFromPixels(23, 0, {}));
    EXPECT_TRUE(image.loadFromPixels(0, 23, {}));
    const std::vector<std::byte> enough(2 * 3 * 4 + 5);
    EXPECT_TRUE(image.loadFromPixels(2, 3, enough));
    EXPECT_EQ(rec::count("sfImage_CreateFromPixels"), 3u);
    // The wrapper is still alive here, so this shows that neither the refusals nor the three loads
    // destroyed an earlier image.
    EXPECT_EQ(rec::count("sfImage_Destroy"), 0u);
}

TEST_F(ImageTest, OtherOperationsForwardTheirArgumentsInOrder) {
    // 2 rather than 1, so that a comparison with sfTrue would fail where a test for non-zero
    // passes.
    rec::returns<&sfImage_IsSmooth>(2);
    Image image;
    const std::string h = rec::show(image.getHandle());
    image.createMaskFromColor(Color::WHITE, 0);
    EXPECT_EQ(rec::last("sfImage_CreateMaskFromColor").arguments, (Names{h, "ffffffff", "0"}));
    EXPECT_TRUE(image.resize(7, 8, Color(97, 68, 43, 255)));
    EXPECT_EQ(rec::last("sfImage_Resize").arguments, (Names{h, "7", "8", "61442bff"}));
    image.setSmooth(true);
    EXPECT_EQ(rec::last("sfImage_SetSmooth").arguments, (Names{h, "1"}));
    image.setSmooth(false);
    EXPECT_EQ(rec::last("sfImage_SetSmooth").arguments, (Names{h, "0"}));
    EXPECT_TRUE(image.isSmooth()) << "any non-zero answer is true";
    image.bind();
    EXPECT_EQ(rec::last("sfImage_Bind").arguments, Names{h});
    // A native refusal has to come back as false; the first resize covered success.
    rec::returns<&sfImage_Resize>(sfFalse);
    EXPECT_FALSE(image.resize(1, 1, Color()));
}

TEST_F(ImageTest, SavingNeverChangesTheImage) {
    Image image;
    sfImage* const held = image.getHandle();
    EXPECT_TRUE(image.saveToFile("out.png"));
    EXPECT_EQ(rec::last("sfImage_SaveToFile").arguments, (Names{rec::show(held), "\"out.png\""}));
    // A failed save must not be handled like a failed load, which leaves the wrapper with a null
    // handle.
    rec::returns<&sfImage_SaveToFile>(sfFalse);
    EXPECT_FALSE(image.saveToFile("out.png"));
    EXPECT_EQ(image.getHandle(), held);
    EXPECT_EQ(rec::count("sfImage_Destroy"), 0u);
}

} // namespace
