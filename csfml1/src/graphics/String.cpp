/*
 * Holds a text for C callers in an sf::Text, next to the font, size and style exactly as the
 * caller gave them. The setters update both sides; the getters for font, size and style answer
 * with the caller's values, while the text itself is converted back from what SFML holds. The text
 * measures more than nothing only once it has a font and a size that rounds to at least one pixel.
 */
#include "StringStruct.hpp"

#include <cmath>
#include <cstring>
#include <iterator>

using csfml1::convert;
using csfml1::guard;

// The style bits pass to SFML as they are.
static_assert(+sf::Text::Regular == +sfStringRegular && +sf::Text::Bold == +sfStringBold &&
              +sf::Text::Italic == +sfStringItalic && +sf::Text::Underlined == +sfStringUnderlined);

namespace {

constexpr float largestSize = 1024.f;

// The size that SFML draws: rounded, and 0 for sizes below one pixel and for NaN.
unsigned int characterSize(float size) {
    // The negated test also catches NaN, for which every comparison is false. Half a pixel is the
    // smallest size that rounds up to 1.
    if (!(size >= 0.5f))
        return 0;
    // The cap comes before the rounding, so even infinity fits the integer: 12.5 gives 13 and 5000
    // gives 1024.
    return static_cast<unsigned int>(std::lround(std::fmin(size, largestSize)));
}

template <class Body>
void change(sfString* string, Body body) {
    guard([&] {
        if (string)
            body(*string);
    });
}

// A null string answers with zero, so a body can rely on a real object.
template <class R, class Body>
R read(const sfString* string, R zero, Body body) {
    return guard(zero, [&] { return string ? body(*string) : zero; });
}

} // namespace

sfString* sfString_Create(void) {
    return csfml1::create<sfString>();
}

void sfString_Destroy(sfString* string) {
    guard([&] { delete string; });
}

CSFML1_DRAWABLE_BODIES(sfString)

void sfString_SetText(sfString* string, const char* text) {
    change(string, [&](sfString& s) {
        // Null counts as empty text, since strlen must not be given a null pointer.
        const char* t = text ? text : "";
        s.Text.setString(sf::String::fromUtf8(t, t + std::strlen(t)));
    });
}

void sfString_SetUnicodeText(sfString* string, const sfWideChar* text) {
    change(string, [&](sfString& s) {
        const std::u16string units = text ? std::u16string(text) : std::u16string();
        // SFML reads UTF-16 as 16-bit integers; a unit outside a well-formed pair stands for itself.
        std::basic_string<sf::Uint16> raw(units.begin(), units.end());
        s.Text.setString(sf::String::fromUtf16(raw.begin(), raw.end()));
    });
}

void sfString_SetFont(sfString* string, const sfFont* font) {
    change(string, [&](sfString& s) {
        // Both the handle and sf::Text keep only a pointer to the font, so the font must outlive
        // its use here.
        s.Font = font;
        if (font)
            s.Text.setFont(font->This);
        else {
            // A text without a font: SFML's own has no way back to none.
            sf::Text bare;
            // The string, pixel size and style are carried over before the fontless text replaces
            // the old one. Any further setting kept in Text would have to be copied here too, or
            // removing the font would lose it.
            bare.setString(s.Text.getString());
            bare.setCharacterSize(s.Text.getCharacterSize());
            bare.setStyle(s.Text.getStyle());
            s.Text = bare;
        }
    });
}

void sfString_SetSize(sfString* string, float size) {
    change(string, [&](sfString& s) {
        // Kept unrounded for sfString_GetSize: a size of 12.5 is drawn at 13 but still read back
        // as 12.5.
        s.Size = size;
        const unsigned int pixels = characterSize(size);
        s.Sized = pixels != 0;
        if (s.Sized)
            s.Text.setCharacterSize(pixels);
    });
}

void sfString_SetStyle(sfString* string, sfStringStyle style) {
    change(string, [&](sfString& s) {
        // The getter returns the style with all its bits, while SFML is given only the three it
        // knows.
        s.Style = style;
        s.Text.setStyle(style & (sfStringBold | sfStringItalic | sfStringUnderlined));
    });
}

const sfWideChar* sfString_GetUnicodeText(const sfString* string) {
    return read(string, static_cast<const sfWideChar*>(nullptr), [](const sfString& s) {
        const std::basic_string<sf::Uint16> units = s.Text.getString().toUtf16();
        // The buffer belongs to the string and is rewritten by each call, even through a const
        // pointer. A pointer from an earlier call must therefore not be used after the next one or
        // after the string is destroyed.
        s.Utf16.assign(units.begin(), units.end());
        return s.Utf16.c_str();
    });
}

const char* sfString_GetText(const sfString* string) {
    return read(string, static_cast<const char*>(nullptr), [](const sfString& s) {
        const std::basic_string<sf::Uint8> bytes = s.Text.getString().toUtf8();
        // This buffer is separate from the UTF-16 one, so either getter can be called without
        // disturbing the other's pointer.
        s.Utf8.assign(bytes.begin(), bytes.end());
        return s.Utf8.c_str();
    });
}

const sfFont* sfString_GetFont(const sfString* string) {
    return read(string, static_cast<const sfFont*>(nullptr), [](const sfString& s) { return s.Font; });
}

float sfString_GetSize(const sfString* string) {
    return read(string, 0.f, [](const sfString& s) { return s.Size; });
}

sfStringStyle sfString_GetStyle(const sfString* string) {
    return read(string, sfStringStyle{sfStringRegular}, [](const sfString& s) { return s.Style; });
}

sfFloatRect sfString_GetRect(const sfString* string) {
    return read(string, sfFloatRect{0, 0, 0, 0}, [](const sfString& s) {
        // SFML gives a corner and a size, the C rectangle wants edges: left 10 and width 40 give a
        // right edge of 50. A text that cannot be drawn yields a rectangle of no size, at the spot
        // where its transform puts the local origin.
        const sf::FloatRect r = s.bounds();
        return sfFloatRect{r.left, r.top, r.left + r.width, r.top + r.height};
    });
}
