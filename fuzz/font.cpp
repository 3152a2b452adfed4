// Font file bytes from a stranger: the load answers true or false, and a loaded font renders
// glyphs, which is where a font's outlines are first read.
#include "gl.hpp"
#include "keepnative.hpp"

#include "graphics/FontStruct.hpp"

#include "orvane/graphics/font.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepGlLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::Font font;
    const bool loaded = fuzz::loadReleasingEarlier(font, ::sfFont_Destroy, [&] {
        return font.loadFromMemory(std::as_bytes(std::span(data, size)), 30, u"Ag");
    });
    if (loaded)
        for (char32_t c : {U'A', U'g', U'\u00e9'})
            (void)font.getHandle()->This.getGlyph(c, 30, false);
    return 0;
}
