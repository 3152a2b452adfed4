#include "StringStruct.hpp"

#include <cmath>
#include <cstring>
#include <iterator>

using csfml1::convert;
using csfml1::guard;

namespace {

constexpr float largestSize = 1024.f;

// The size that SFML draws: rounded, and 0 for sizes below one pixel and for NaN.
unsigned int characterSize(float size) {
    if (!(size >= 0.5f))
        return 0;
    return static_cast<unsigned int>(std::lround(std::fmin(size, largestSize)));
}

template <class Body>
void change(sfString* string, Body body) {
    if (string)
        guard([&] { body(*string); });
}

} // namespace

sfString* sfString_Create(void) {
    return csfml1::create<sfString>();
}

void sfString_Destroy(sfString* string) {
    delete string;
}

CSFML1_DRAWABLE_BODIES(sfString)

void sfString_SetText(sfString* string, const char* text) {
    change(string, [&](sfString& s) {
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
        s.Font = font;
        if (font)
            s.Text.setFont(font->This);
        else {
            // A text without a font: SFML's own has no way back to none.
            sf::Text bare;
            bare.setString(s.Text.getString());
            bare.setCharacterSize(s.Text.getCharacterSize());
            bare.setStyle(s.Text.getStyle());
            s.Text = bare;
        }
    });
}

void sfString_SetSize(sfString* string, float size) {
    change(string, [&](sfString& s) {
        s.Size = size;
        s.Text.setCharacterSize(characterSize(size));
    });
}

void sfString_SetStyle(sfString* string, sfStringStyle style) {
    change(string, [&](sfString& s) {
        s.Style = style;
        s.Text.setStyle(style & (sfStringBold | sfStringItalic | sfStringUnderlined));
    });
}

const sfWideChar* sfString_GetUnicodeText(const sfString* string) {
    if (!string)
        return nullptr;
    return guard<const sfWideChar*>(nullptr, [&] {
        const std::basic_string<sf::Uint16> units = string->Text.getString().toUtf16();
        string->Utf16.assign(units.begin(), units.end());
        return string->Utf16.c_str();
    });
}

const char* sfString_GetText(const sfString* string) {
    if (!string)
        return nullptr;
    return guard<const char*>(nullptr, [&] {
        const std::basic_string<sf::Uint8> bytes = string->Text.getString().toUtf8();
        string->Utf8.assign(bytes.begin(), bytes.end());
        return string->Utf8.c_str();
    });
}

const sfFont* sfString_GetFont(const sfString* string) {
    return string ? string->Font : nullptr;
}

float sfString_GetSize(const sfString* string) {
    return string ? string->Size : 0.f;
}

sfStringStyle sfString_GetStyle(const sfString* string) {
    return string ? string->Style : sfStringStyle{sfStringRegular};
}

sfFloatRect sfString_GetRect(const sfString* string) {
    const sfFloatRect none{0, 0, 0, 0};
    if (!string)
        return none;
    return guard(none, [&] {
        const sf::FloatRect r = string->bounds();
        return sfFloatRect{r.left, r.top, r.left + r.width, r.top + r.height};
    });
}
