// Fonts over the real library, with a TrueType font from the system. The library's own record of
// the font is read to see what it keeps.
#include "orvane/graphics/font.hpp"

#include "fixtures.hpp"
#include "graphics/FontStruct.hpp"

#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orvane;

namespace {

const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::span<const std::byte> asBytes(const std::vector<std::uint8_t>& v) {
    return std::as_bytes(std::span(v));
}

// A default Font's first native font outlives a load by design; the tests release it themselves.
class FontLoad : public ::testing::Test {
protected:
    void TearDown() override {
        for (sfFont* f : earlier)
            ::sfFont_Destroy(f);
    }
    void load(const std::function<bool(Font&)>& how, bool expected) {
        earlier.push_back(font.getHandle());
        EXPECT_EQ(how(font), expected);
        EXPECT_EQ(font.getHandle() != nullptr, expected);
    }
    Font font;
    std::vector<sfFont*> earlier;
};

TEST_F(FontLoad, FromFileAtACharacterSize) {
    load([](Font& f) { return f.loadFromFile(dejaVu.string(), 34, {}); }, true);
    EXPECT_EQ(font.getHandle()->This.getInfo().family, "DejaVu Sans");
    EXPECT_EQ(font.getHandle()->CharacterSize, 34u);
}

TEST_F(FontLoad, FromMemoryKeepsItsOwnCopyOfTheBytes) {
    std::vector<std::uint8_t> bytes = fixtures::readFile(dejaVu);
    ASSERT_GT(bytes.size(), 10000u);
    load([&](Font& f) { return f.loadFromMemory(asBytes(bytes), 20, u"AB"); }, true);
    EXPECT_EQ(font.getHandle()->This.getInfo().family, "DejaVu Sans");
    // The caller's block goes; glyphs are still rendered from the font's own bytes.
    std::fill(bytes.begin(), bytes.end(), 0);
    bytes.clear();
    bytes.shrink_to_fit();
    const sf::Context context;
    const sf::Glyph& glyph = font.getHandle()->This.getGlyph(U'A', 20, false);
    EXPECT_GT(glyph.advance, 5.0f);
    EXPECT_GT(glyph.bounds.width, 5.0f);
}

TEST_F(FontLoad, RefusedLoadsLeaveNoFont) {
    const fixtures::TempDir dir;
    const std::vector<std::uint8_t> garbage(4096, 0x5A);
    fixtures::writeFile(dir / "garbage.ttf", garbage);
    load([](Font& f) { return f.loadFromFile("/nonexistent/font.ttf", 30, {}); }, false);
    load([&](Font& f) { return f.loadFromFile((dir / "garbage.ttf").string(), 30, {}); }, false);
    load([&](Font& f) { return f.loadFromMemory(asBytes(garbage), 30, {}); }, false);
    load([](Font& f) { return f.loadFromMemory({}, 30, {}); }, false);
    load([](Font& f) { return f.loadFromFile({}, 30, {}); }, false);
    // A glyph that loads but does not render: SFML would read the outline it is left with as a
    // bitmap and size its glyph texture from that.
    const std::vector<std::uint8_t> unrenderable =
        fixtures::readFile(std::filesystem::path(ORVANE_FONT_CORPUS) / "regress-unrenderable-glyph");
    ASSERT_FALSE(unrenderable.empty());
    load([&](Font& f) { return f.loadFromMemory(asBytes(unrenderable), 30, u"Ag"); }, false);
    // And a good load after them all.
    load([](Font& f) { return f.loadFromFile(dejaVu.string(), 30, {}); }, true);
}

TEST_F(FontLoad, TheCharacterSetArrivesAsCodePoints) {
    load([](Font& f) { return f.loadFromFile(dejaVu.string(), 30, u"Ab\u00e9\U0001F600"); }, true);
    EXPECT_EQ(font.getHandle()->Charset, U"Ab\u00e9\U0001F600");
    // Null and empty sets both stand for the printable Latin-1 set.
    for (const std::u16string_view set : {std::u16string_view(), std::u16string_view(u"")}) {
        load([&](Font& f) { return f.loadFromFile(dejaVu.string(), 30, set); }, true);
        const std::u32string& loaded = font.getHandle()->Charset;
        EXPECT_EQ(loaded.size(), 95u + 96u);
        EXPECT_EQ(loaded.front(), U' ');
        EXPECT_EQ(loaded.back(), U'\u00ff');
    }
}

TEST(FontBorrowed, ABorrowedFontIsLeftToItsOwner) {
    sfFont* const native = ::sfFont_CreateFromFile(dejaVu.c_str(), 30, nullptr);
    ASSERT_NE(native, nullptr);
    {
        Font borrowed(native);
        EXPECT_EQ(borrowed.getHandle(), native);
    }
    // Still whole: it can be used and destroyed by its owner.
    EXPECT_EQ(native->This.getInfo().family, "DejaVu Sans");
    ::sfFont_Destroy(native);
}

} // namespace
