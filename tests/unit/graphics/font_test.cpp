/*
 * Checks who owns the native font behind a wrapper and what its two loaders hand to the library. A
 * wrapper that began with its own font destroys the one it holds at the end, while one built over
 * a borrowed font destroys nothing, even after a load. The remaining tests look at the character
 * set, which must arrive NUL-terminated or as a null pointer, and at the order of the arguments.
 * Native calls go to a recorder that can be given the answers.
 */
#include "orvane/graphics/font.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace orvane;

namespace {

class FontTest : public rec::Fixture {};

// What reaches the library as the character set: the null pointer, the caller's own units, units
// other than the caller's, or either of the last two.
enum class Handed { null, own, other, either };

using Names = std::vector<std::string>;

TEST_F(FontTest, ADefaultFontOwnsEveryFontItHoldsAndALoadKeepsTheOneBefore) {
    // Chosen beforehand, so the test can tell the loaded font from the one the constructor makes.
    sfFont* const loaded = rec::handle<sfFont>();
    rec::returns<&sfFont_CreateFromFile>(loaded);
    sfFont* made = nullptr;
    {
        Font font;
        made = font.getHandle();
        EXPECT_TRUE(font.loadFromFile("font.ttf", 30, u""));
        EXPECT_EQ(font.getHandle(), loaded);
        EXPECT_EQ(rec::count("sfFont_Destroy"), 0u) << "the font made first stays alive";
    }
    // One destroy for two fonts: the destructor releases just the font held at the end, so the
    // last call must name the loaded one.
    EXPECT_EQ(rec::functions(), (Names{"sfFont_Create", "sfFont_CreateFromFile", "sfFont_Destroy"}));
    EXPECT_EQ(rec::last("sfFont_Destroy").arguments, Names{rec::show(loaded)});
    EXPECT_NE(made, loaded);
}

// Ownership is settled at construction. A later load changes the handle but not the duty to
// destroy, so the loaded fonts are left alone as well.
TEST_F(FontTest, AFontOverABorrowedFontDestroysNothingEvenAfterALoad) {
    sfFont* const borrowed = rec::handle<sfFont>();
    {
        Font font(borrowed);
        EXPECT_EQ(font.getHandle(), borrowed);
    }
    {
        Font font(borrowed);
        EXPECT_TRUE(font.loadFromFile("font.ttf", 30, {}));
        EXPECT_NE(font.getHandle(), borrowed);
        // The count of 1 keeps the literal's closing NUL out of the data.
        EXPECT_TRUE(font.loadFromMemory(std::as_bytes(std::span("x", 1)), 30, {}));
    }
    // There is no sfFont_Create either: wrapping a given font makes no native call.
    EXPECT_EQ(rec::functions(), (Names{"sfFont_CreateFromFile", "sfFont_CreateFromMemory"}));
}

TEST_F(FontTest, AFailedLoadLeavesNoFontAndNothingToDestroy) {
    // Each loader on a font that still holds the font made first, so neither can lean on the other.
    for (const bool fromMemory : {false, true}) {
        SCOPED_TRACE(fromMemory ? "from memory" : "from file");
        rec::reset();
        rec::returns<&sfFont_CreateFromFile>(static_cast<sfFont*>(nullptr));
        rec::returns<&sfFont_CreateFromMemory>(static_cast<sfFont*>(nullptr));
        {
            Font font;
            // Gives the check after the load its meaning: the handle must go from non-null to
            // null, not have been null all along.
            ASSERT_NE(font.getHandle(), nullptr);
            if (fromMemory) {
                EXPECT_FALSE(font.loadFromMemory(std::as_bytes(std::span("x", 1)), 30, {}));
            } else {
                EXPECT_FALSE(font.loadFromFile("missing.ttf", 30, {}));
            }
            EXPECT_EQ(font.getHandle(), nullptr);
        }
        // The font made first is not destroyed either, since the failed load has already replaced
        // its handle with null.
        EXPECT_EQ(rec::count("sfFont_Destroy"), 0u);
    }
}

TEST_F(FontTest, CharacterSetRules) {
    // The caller's storage: an empty view over a unit that is not NUL must still reach the library as
    // an empty NUL-terminated text.
    static const char16_t storage[] = u"xyz\0";
    // The literal has a written NUL before the implied one, so a view of 4 units ends in NUL and
    // can be handed on as it is. A view of 2 units is followed by 'z', so it needs a terminated
    // copy, "xy".
    const struct {
        const char* what;
        std::u16string_view set;
        Handed handed;
        std::u16string seen;
    } cases[] = {
        {"null", {}, Handed::null, u""},
        {"empty, over a literal", std::u16string_view(u""), Handed::either, u""},
        {"empty, over other text", std::u16string_view(storage, 0), Handed::other, u""},
        {"NUL-ended", std::u16string_view(storage, 4), Handed::own, u"xyz"},
        {"not NUL-ended", std::u16string_view(storage, 2), Handed::other, u"xy"},
    };
    for (const auto& c : cases) {
        for (const bool fromMemory : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fromMemory ? " from memory" : " from file"));
            rec::reset();
            // Neither null nor an address a loader would pass, so a loader that is never called
            // cannot be taken for one that handed over null.
            const char16_t* handed = reinterpret_cast<const char16_t*>(1);
            std::u16string seen;
            auto record = [&](const char16_t* set) {
                handed = set;
                if (set)
                    seen = set; // read during the call: a copy lives only as long as the call
                return rec::handle<sfFont>();
            };
            // Both loaders get the same recording answer; they differ in where the character set
            // stands among the arguments.
            rec::answer<&sfFont_CreateFromFile>([&](const char*, unsigned, const char16_t* s) { return record(s); });
            rec::answer<&sfFont_CreateFromMemory>(
                [&](const void*, size_t, unsigned, const char16_t* s) { return record(s); });
            Font font;
            if (fromMemory) {
                EXPECT_TRUE(font.loadFromMemory(std::as_bytes(std::span("ttf", 3)), 34, c.set));
            } else {
                EXPECT_TRUE(font.loadFromFile("font.ttf", 34, c.set));
            }
            // Comparing two booleans covers both directions: the null row requires null, and the
            // other rows require something else.
            EXPECT_EQ(handed == nullptr, c.handed == Handed::null);
            if (c.handed != Handed::null) {
                EXPECT_EQ(seen, c.seen);
            }
            // Handed::either gets no pointer check: an empty literal is already terminated, so
            // passing it on and copying it are both accepted.
            if (c.handed == Handed::own) {
                EXPECT_EQ(handed, c.set.data()) << "passed without a copy";
            } else if (c.handed == Handed::other) {
                EXPECT_NE(handed, c.set.data()) << "a NUL-terminated text, not the caller's units";
            }
        }
    }
}

TEST_F(FontTest, LoadersPassTheirArgumentsInOrder) {
    // The count 5 in the expected call comes from the span's length, and it differs from 34 so
    // that a swap of the two shows.
    const std::array<std::byte, 5> bytes{};
    Font font;
    EXPECT_TRUE(font.loadFromMemory(bytes, 34, u"ab"));
    EXPECT_EQ(rec::last("sfFont_CreateFromMemory").arguments, (Names{rec::show(bytes.data()), "5", "34", "u\"ab\""}));
    EXPECT_TRUE(font.loadFromFile("Data/cheeseburger.ttf", 12, {}));
    EXPECT_EQ(rec::last("sfFont_CreateFromFile").arguments, (Names{"\"Data/cheeseburger.ttf\"", "12", "null"}));
    EXPECT_TRUE(font.loadFromFile({}, 12, {}));
    EXPECT_EQ(rec::last("sfFont_CreateFromFile").arguments.front(), "null") << "the null file name passes null";
}

} // namespace
