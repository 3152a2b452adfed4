/*
 * Creates fonts from a file, from memory or without a typeface, each carrying a character size and
 * a decoded character set beside its sf::Font. make fills in size and set, then runs the load step
 * it was given, whose answer tells createIf whether to keep the font. Both loading steps ask
 * glyphsBounded before SFML loads the data.
 */
#include "FontCheck.hpp"
#include "FontStruct.hpp"
#include "Guard.hpp"

#include <csfml1/graphics.h>

namespace {

// The set that a null or empty character set stands for: the printable Latin-1 characters.
std::u32string defaultCharset() {
    std::u32string set;
    // 0x20 to 0x7E gives 95 characters and 0xA0 to 0xFF another 96, so 191 in all; the control
    // codes between are left out.
    for (char32_t c = 0x20; c < 0x7F; ++c)
        set += c;
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        set += c;
    return set;
}

// UTF-16 up to its NUL; a unit that is not part of a well-formed pair stands for itself.
std::u32string decode(const sfWideChar* text) {
    std::u32string points;
    for (const sfWideChar* p = text; *p; ++p) {
        const char32_t unit = *p;
        // Reading p[1] stays inside the text: *p is not the NUL, so p[1] is at worst the NUL
        // itself, which fails the range test.
        if (unit >= 0xD800 && unit < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            // For 0xD83D 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            points += 0x10000 + ((unit - 0xD800) << 10) + (char32_t{p[1]} - 0xDC00);
            ++p;
        } else {
            points += unit;
        }
    }
    return points;
}

template <class Load>
sfFont* make(unsigned int charSize, const sfWideChar* charset, Load load) {
    return csfml1::createIf<sfFont>([&](sfFont& font) {
        font.CharacterSize = charSize;
        font.Charset = charset && *charset ? decode(charset) : defaultCharset();
        return load(font);
    });
}

} // namespace

sfFont* sfFont_Create(void) {
    return make(30, nullptr, [](sfFont&) { return true; });
}

sfFont* sfFont_CreateFromFile(const char* filename, unsigned int charSize, const sfWideChar* charset) {
    if (!filename)
        return nullptr;
    return make(charSize, charset,
                [&](sfFont& font) { return csfml1::glyphsBounded(filename) && font.This.loadFromFile(filename); });
}

sfFont* sfFont_CreateFromMemory(const void* data, size_t sizeInBytes, unsigned int charSize,
                                const sfWideChar* charset) {
    if (!data || sizeInBytes == 0)
        return nullptr;
    return make(charSize, charset, [&](sfFont& font) {
        const char* bytes = static_cast<const char*>(data);
        // SFML goes on reading the bytes while the font is in use, so the font keeps its own copy
        // and loads from that, and the caller may free `data`.
        font.Memory.assign(bytes, bytes + sizeInBytes);
        return csfml1::glyphsBounded(font.Memory.data(), font.Memory.size()) &&
               font.This.loadFromMemory(font.Memory.data(), font.Memory.size());
    });
}

void sfFont_Destroy(sfFont* font) {
    csfml1::guard([&] { delete font; });
}
