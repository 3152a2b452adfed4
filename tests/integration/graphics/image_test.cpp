// Images over the real library: files that the test writes itself, pixels in memory and the
// texture that draws them.
#include "orvane/graphics/image.hpp"

#include "fixtures.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace orvane;
using fixtures::Picture;
using fixtures::Rgba;

namespace {

Rgba rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Every pixel, through getPixel and through the pixel view.
void expectPixels(const Image& image, const Picture& expected) {
    ASSERT_EQ(image.getWidth(), expected.width);
    ASSERT_EQ(image.getHeight(), expected.height);
    for (unsigned y = 0; y < expected.height; ++y)
        for (unsigned x = 0; x < expected.width; ++x)
            EXPECT_EQ(rgba(image.getPixel(x, y)), expected.at(x, y)) << "pixel " << x << ", " << y;
    const std::span<const std::byte> view = image.getPixels();
    const std::vector<std::byte> bytes = expected.bytes();
    ASSERT_EQ(view.size(), bytes.size());
    EXPECT_EQ(std::memcmp(view.data(), bytes.data(), bytes.size()), 0);
}

std::span<const std::byte> asBytes(const std::vector<std::uint8_t>& v) {
    return std::as_bytes(std::span(v));
}

// A PNG made with SFML itself, the way a drawing program would hand one over.
std::vector<std::uint8_t> png(const Picture& p, const fixtures::TempDir& dir) {
    sf::Image maker;
    const auto bytes = p.bytes();
    maker.create(p.width, p.height, reinterpret_cast<const sf::Uint8*>(bytes.data()));
    const auto path = dir / "made.png";
    EXPECT_TRUE(maker.saveToFile(path.string()));
    return fixtures::readFile(path);
}

// An Image that holds no native image yet, so a load leaves nothing behind (a default Image's
// first native image outlives a load by design).
struct Empty {
    Image image{nullptr};
};

TEST(ImageFiles, BmpTgaAndPngLoadFromFileAndFromMemory) {
    const fixtures::TempDir dir;
    const struct {
        const char* name;
        Picture picture;
        std::vector<std::uint8_t> bytes;
    } files[] = {
        {"picture.bmp", fixtures::opaque(), fixtures::bmp(fixtures::opaque())},
        {"picture.tga", fixtures::translucent(), fixtures::tga(fixtures::translucent())},
        {"picture.png", fixtures::translucent(), png(fixtures::translucent(), dir)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        fixtures::writeFile(dir / f.name, f.bytes);
        Empty fromFile;
        ASSERT_TRUE(fromFile.image.loadFromFile((dir / f.name).string()));
        EXPECT_NE(fromFile.image.getHandle(), nullptr);
        expectPixels(fromFile.image, f.picture);

        Empty fromMemory;
        ASSERT_TRUE(fromMemory.image.loadFromMemory(asBytes(f.bytes)));
        expectPixels(fromMemory.image, f.picture);
    }
}

TEST(ImageFiles, SavedImagesReloadWithTheSamePixels) {
    const fixtures::TempDir dir;
    const struct {
        const char* name;
        Picture picture;
    } formats[] = {
        {"saved.png", fixtures::translucent()},
        {"saved.tga", fixtures::translucent()},
        {"saved.bmp", fixtures::opaque()}, // BMP keeps no alpha
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        Empty made;
        ASSERT_TRUE(made.image.loadFromPixels(f.picture.width, f.picture.height, f.picture.bytes()));
        sfImage* const held = made.image.getHandle();
        ASSERT_TRUE(made.image.saveToFile((dir / f.name).string()));
        EXPECT_EQ(made.image.getHandle(), held);

        Empty reloaded;
        ASSERT_TRUE(reloaded.image.loadFromFile((dir / f.name).string()));
        expectPixels(reloaded.image, f.picture);
    }
    Empty made;
    ASSERT_TRUE(made.image.createFromColor(2, 2, Color::RED));
    sfImage* const held = made.image.getHandle();
    EXPECT_FALSE(made.image.saveToFile((dir / "no-such-dir" / "x.png").string()));
    EXPECT_FALSE(made.image.saveToFile((dir / "unknown.format").string()));
    EXPECT_EQ(made.image.getHandle(), held);
}

TEST(ImageFiles, AFailedLoadAnswersFalseAndLeavesNoNativeImage) {
    const fixtures::TempDir dir;
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    fixtures::writeFile(dir / "garbage.png", garbage);
    const std::vector<std::function<bool(Image&)>> loads = {
        [&](Image& i) { return i.loadFromFile((dir / "missing.bmp").string()); },
        [&](Image& i) { return i.loadFromFile((dir / "garbage.png").string()); },
        [&](Image& i) { return i.loadFromFile({}); },
        [&](Image& i) { return i.loadFromMemory(asBytes(garbage)); },
        [&](Image& i) { return i.loadFromMemory({}); },
        [&](Image& i) { return i.createFromColor(0x10000, 0x10000, Color()); }, // 16 GiB: refused
        [&](Image& i) { return i.loadFromPixels(0x10000, 0x4000, std::span<const std::byte>()); },
    };
    for (std::size_t n = 0; n < loads.size(); ++n) {
        SCOPED_TRACE(n);
        Empty failed;
        EXPECT_FALSE(loads[n](failed.image));
        EXPECT_EQ(failed.image.getHandle(), nullptr);
        // Without a native image everything answers zero values and nothing breaks.
        EXPECT_EQ(failed.image.getWidth(), 0u);
        EXPECT_TRUE(failed.image.getPixels().empty());
        EXPECT_EQ(rgba(failed.image.getPixel(0, 0)), (Rgba{0, 0, 0, 0}));
        EXPECT_FALSE(failed.image.saveToFile((dir / "none.png").string()));
        EXPECT_FALSE(failed.image.resize(2, 2, Color()));
        failed.image.setPixel(0, 0, Color::RED);
        failed.image.createMaskFromColor(Color::RED, 0);
    }
}

TEST(ImagePixels, PixelsFillMaskAndEditInPlace) {
    const Picture picture = fixtures::translucent();
    std::vector<std::byte> bytes = picture.bytes();
    Empty made;
    ASSERT_TRUE(made.image.loadFromPixels(picture.width, picture.height, bytes));
    bytes.assign(bytes.size(), std::byte{0}); // the image has its own copy
    expectPixels(made.image, picture);

    // The view is the native memory itself: an edit shows through a view taken before it.
    const std::span<const std::byte> view = made.image.getPixels();
    made.image.setPixel(2, 1, Color(1, 2, 3, 4));
    EXPECT_EQ(made.image.getPixels().data(), view.data());
    EXPECT_EQ(std::to_integer<int>(view[(1 * 3 + 2) * 4 + 0]), 1);
    EXPECT_EQ(std::to_integer<int>(view[(1 * 3 + 2) * 4 + 3]), 4);
    EXPECT_EQ(rgba(made.image.getPixel(2, 1)), (Rgba{1, 2, 3, 4}));

    // Outside the image nothing is written and nothing is read.
    made.image.setPixel(3, 0, Color::RED);
    made.image.setPixel(0, 2, Color::RED);
    EXPECT_EQ(rgba(made.image.getPixel(3, 0)), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(rgba(made.image.getPixel(0, 0xFFFFFFFF)), (Rgba{0, 0, 0, 0}));

    // The key colour becomes transparent; every other pixel stays as it was.
    made.image.createMaskFromColor(Color(97, 68, 43, 255), 0);
    EXPECT_EQ(rgba(made.image.getPixel(0, 1)), (Rgba{97, 68, 43, 0}));
    EXPECT_EQ(rgba(made.image.getPixel(0, 0)), picture.at(0, 0));
    EXPECT_EQ(rgba(made.image.getPixel(1, 1)), picture.at(1, 1));

    Empty filled;
    ASSERT_TRUE(filled.image.createFromColor(4, 3, Color::CYAN));
    expectPixels(filled.image, Picture{4, 3, std::vector<Rgba>(12, Rgba{0, 255, 255, 255})});
    filled.image.createMaskFromColor(Color::CYAN, 7);
    EXPECT_EQ(rgba(filled.image.getPixel(3, 2)), (Rgba{0, 255, 255, 7}));
}

TEST(ImagePixels, ResizeKeepsTheSharedCornerAndFillsTheRest) {
    const Picture picture = fixtures::opaque();
    Empty made;
    ASSERT_TRUE(made.image.loadFromPixels(picture.width, picture.height, picture.bytes()));

    ASSERT_TRUE(made.image.resize(4, 3, Color::MAGENTA));
    const Rgba m{255, 0, 255, 255};
    expectPixels(made.image, Picture{4, 3, {picture.at(0, 0), picture.at(1, 0), picture.at(2, 0), m,
                                            picture.at(0, 1), picture.at(1, 1), picture.at(2, 1), m,
                                            m, m, m, m}});
    ASSERT_TRUE(made.image.resize(2, 1, Color::BLACK));
    expectPixels(made.image, Picture{2, 1, {picture.at(0, 0), picture.at(1, 0)}});
    // Pixels are reached by the size and place of the image as it is now, not as it was.
    EXPECT_EQ(rgba(made.image.getPixel(3, 2)), (Rgba{0, 0, 0, 0}));
    made.image.setPixel(3, 0, Color::WHITE);
    ASSERT_TRUE(made.image.resize(5, 5, Color::BLACK));
    made.image.setPixel(4, 4, Color::WHITE);
    EXPECT_EQ(rgba(made.image.getPixel(4, 4)), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(made.image.getPixels()[(4 * 5 + 4) * 4], std::byte{255});
    ASSERT_TRUE(made.image.resize(2, 1, Color::BLACK));

    sfImage* const held = made.image.getHandle();
    EXPECT_FALSE(made.image.resize(0, 5, Color::BLACK));
    EXPECT_FALSE(made.image.resize(0x10000, 0x10000, Color::BLACK)) << "16 GiB";
    EXPECT_EQ(made.image.getHandle(), held);
    expectPixels(made.image, Picture{2, 1, {picture.at(0, 0), picture.at(1, 0)}});
}

TEST(ImagePixels, ALoadKeepsTheImageHeldBeforeAlive) {
    Image image;
    sfImage* const first = image.getHandle();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(image.createFromColor(2, 2, Color::GREEN));
    sfImage* const second = image.getHandle();
    ASSERT_NE(second, first);
    ASSERT_TRUE(image.createFromColor(5, 1, Color::BLUE));
    // The images held before are still whole native images, usable by whoever was given them.
    EXPECT_EQ(::sfImage_GetWidth(first), 0u);
    EXPECT_EQ(::sfImage_GetWidth(second), 2u);
    EXPECT_EQ(rgba(Color::fromNative(::sfImage_GetPixel(second, 1, 1))), (Rgba{0, 255, 0, 255}));
    // Taken over here, so that they are released at the end.
    const Image firstAgain(first);
    const Image secondAgain(second);
    EXPECT_EQ(image.getWidth(), 5u);
}

// The texture that draws an image, read back from OpenGL.
class ImageTexture : public ::testing::Test {
protected:
    static GLint boundTexture() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return name;
    }
    static std::vector<std::uint8_t> texturePixels(unsigned width, unsigned height) {
        std::vector<std::uint8_t> out(width * height * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    }
    static GLint parameter(GLenum name) {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }
    static GLint levelParameter(GLenum name) {
        GLint value = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
        return value;
    }

    sf::Context context; // current on this thread for the whole test
};

std::vector<std::uint8_t> raw(std::span<const std::byte> view) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(view.data());
    return {p, p + view.size()};
}

TEST_F(ImageTexture, BindDrawsThePixelsAsTheyAreNow) {
    Picture picture{4, 2, {}};
    for (unsigned i = 0; i < 8; ++i)
        picture.pixels.push_back(Rgba{static_cast<std::uint8_t>(30 * i), 7, static_cast<std::uint8_t>(255 - i), 255});
    Empty made;
    ASSERT_TRUE(made.image.loadFromPixels(4, 2, picture.bytes()));
    glBindTexture(GL_TEXTURE_2D, 0);
    made.image.bind();
    ASSERT_NE(boundTexture(), 0);
    EXPECT_EQ(levelParameter(GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(levelParameter(GL_TEXTURE_HEIGHT), 2);
    EXPECT_EQ(texturePixels(4, 2), raw(made.image.getPixels()));

    // An edit reaches the texture at the next bind; a resize makes a texture of the new size.
    made.image.setPixel(1, 1, Color(9, 8, 7, 6));
    made.image.bind();
    EXPECT_EQ(texturePixels(4, 2), raw(made.image.getPixels()));
    ASSERT_TRUE(made.image.resize(8, 4, Color::GREEN));
    made.image.bind();
    EXPECT_EQ(levelParameter(GL_TEXTURE_WIDTH), 8);
    EXPECT_EQ(texturePixels(8, 4), raw(made.image.getPixels()));
}

TEST_F(ImageTexture, SmoothingActsOnTheTexture) {
    Empty made;
    ASSERT_TRUE(made.image.createFromColor(2, 2, Color::WHITE));
    EXPECT_FALSE(made.image.isSmooth());
    made.image.setSmooth(true); // before the texture exists: kept for it
    EXPECT_TRUE(made.image.isSmooth());
    made.image.bind();
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    made.image.setSmooth(false); // on the texture that exists
    EXPECT_FALSE(made.image.isSmooth());
    made.image.bind();
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    // A texture made anew for a new size keeps the setting.
    made.image.setSmooth(true);
    ASSERT_TRUE(made.image.resize(4, 4, Color::BLACK));
    made.image.bind();
    EXPECT_EQ(levelParameter(GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
}

} // namespace
