/*
 * Checks how String passes text, font, size and style to the library and what it makes of the
 * answers. Text crosses as NUL-terminated data, which sets the limits tested here: input ends at
 * its first NUL, and a null answer becomes an empty string. Font and rectangle getters build a new
 * object per call, and a font obtained this way does not own its native handle.
 */
#include "orvane/graphics/string.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace orvane;
using namespace std::string_view_literals;

namespace {

using Names = std::vector<std::string>;

class StringTest : public rec::Fixture {};

TEST_F(StringTest, TheConstructorSetsTheFontThenTheTextThenTheSize) {
    Font font;
    const std::string f = rec::show(font.getHandle());
    // The font's own creation is cleared away, leaving just the calls of the String constructor.
    rec::reset();
    String text("help", font, 30);
    const std::string h = rec::show(text.getHandle());
    EXPECT_EQ(rec::functions(), (Names{"sfString_Create", "sfString_SetFont", "sfString_SetText", "sfString_SetSize"}));
    EXPECT_EQ(rec::last("sfString_SetFont").arguments, (Names{h, f}));
    EXPECT_EQ(rec::last("sfString_SetText").arguments, (Names{h, "\"help\""}));
    EXPECT_EQ(rec::last("sfString_SetSize").arguments, (Names{h, "30"}));
}

TEST_F(StringTest, TextIsCutAtItsFirstNul) {
    Font font;
    // The sv suffix keeps the full length, five characters here, so the NUL and the "cd" behind it
    // really reach the constructor. A view made from a plain literal pointer would already end at
    // the NUL.
    String text("ab\0cd"sv, font, 30);
    EXPECT_EQ(rec::last("sfString_SetText").arguments.back(), "\"ab\"");
    text.setText("xy\0z"sv);
    EXPECT_EQ(rec::last("sfString_SetText").arguments.back(), "\"xy\"");
    text.setUnicodeText(u"uv\0w"sv);
    EXPECT_EQ(rec::last("sfString_SetUnicodeText").arguments.back(), rec::text(u"uv"));
}

TEST_F(StringTest, ANullTextReadsAsEmpty) {
    Font font;
    String text("x", font, 30);
    // Building a standard string from a null pointer is undefined, so this answer has to be caught
    // before the conversion.
    rec::returns<&sfString_GetText>(static_cast<const char*>(nullptr));
    rec::returns<&sfString_GetUnicodeText>(static_cast<const sfWideChar*>(nullptr));
    EXPECT_EQ(text.getText(), "");
    EXPECT_EQ(text.getUnicodeText(), u"");
    rec::returns<&sfString_GetText>("shown");
    EXPECT_EQ(text.getText(), "shown");
}

TEST_F(StringTest, FontsAndRectanglesAreNewObjectsThatBorrow) {
    Font font;
    String text("x", font, 30);
    rec::returns<&sfString_GetFont>(static_cast<const sfFont*>(font.getHandle()));
    rec::returns<&sfString_GetRect>(sfFloatRect{1, 2, 3, 4});
    // Both wrappers are alive during the comparison, so different pointers really mean two
    // objects. They carry the same native font, and dropping them must not destroy it while the
    // original still uses it.
    auto a = text.getFont();
    auto b = text.getFont();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getHandle(), font.getHandle());
    a.reset();
    b.reset();
    EXPECT_EQ(rec::count("sfFont_Destroy"), 0u);
    auto r = text.getRect();
    EXPECT_NE(r, text.getRect());
    EXPECT_EQ(r->getLeft(), 1.f);
    EXPECT_EQ(r->getBottom(), 4.f);
}

TEST_F(StringTest, StylesPassAnyValueBothWays) {
    Font font;
    String text("x", font, 30);
    // A value with all 32 bits set comes out as 4294967295, which shows that unknown bits are not
    // masked off and the number does not turn negative.
    text.setStyle(static_cast<TextStyle>(0xFFFFFFFFu));
    EXPECT_EQ(rec::last("sfString_SetStyle").arguments.back(), "4294967295");
    text.setStyle(TextStyle::Bold | TextStyle::Underlined);
    EXPECT_EQ(rec::last("sfString_SetStyle").arguments.back(), "5");
    // The same holds on the way back: a value that need not match a named style is returned
    // unchanged.
    rec::returns<&sfString_GetStyle>(sfStringStyle{0x12345678});
    EXPECT_EQ(text.getStyle(), static_cast<TextStyle>(0x12345678));
}

TEST_F(StringTest, ReleasesItsNativeText) {
    // Declared outside the block so it outlives the text. The zero count at the end then shows
    // that releasing a String leaves its font alone.
    Font font;
    sfString* native = nullptr;
    {
        String text("x", font, 30);
        native = text.getHandle();
    }
    EXPECT_EQ(rec::last("sfString_Destroy").arguments, Names{rec::show(native)});
    EXPECT_EQ(rec::count("sfFont_Destroy"), 0u);
}

} // namespace
