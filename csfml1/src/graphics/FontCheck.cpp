#include "FontCheck.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <memory>

namespace {

struct Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0)
            handle = nullptr;
    }
    ~Library() {
        if (handle)
            FT_Done_FreeType(handle);
    }
};

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// SFML renders a glyph without looking at the rasteriser's answer and then reads the outline it
// is left with as a bitmap: a glyph that does not render must never reach it.
bool renders(FT_GlyphSlot slot) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return true; // SFML gives such a glyph up before it renders
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    FT_Done_Glyph(glyph);
    return rendered;
}

// Every glyph as SFML renders it (the same load flags), at one size: its bitmap's sides stay within
// the bound at that size. A glyph that fails to load renders as nothing there too.
bool glyphsWithin(FT_Face face, long limit) {
    for (FT_Long index = 0; index < face->num_glyphs; ++index) {
        if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0)
            continue;
        const FT_Glyph_Metrics& m = face->glyph->metrics; // 26.6 fixed point
        if (m.width < 0 || m.height < 0 || m.width / 64 > limit || m.height / 64 > limit)
            return false;
        if (!renders(face->glyph))
            return false;
    }
    return true;
}

// Outlines scale with the size, so one size stands for all; a font's fixed-size bitmaps (embedded
// ones too) are what they are, and each is checked at its own size.
bool boundedAtEverySize(FT_Face face) {
    constexpr FT_UInt reference = 64;
    constexpr long largestStrike = 1024;
    if (FT_IS_SCALABLE(face) &&
        (face->units_per_EM == 0 || FT_Set_Pixel_Sizes(face, 0, reference) != 0 ||
         !glyphsWithin(face, csfml1::maxGlyphEms * reference)))
        return false;
    for (FT_Int i = 0; i < face->num_fixed_sizes; ++i)
        if (FT_Select_Size(face, i) != 0 || !glyphsWithin(face, largestStrike))
            return false;
    return true;
}

// SFML draws the first face of a font file only.
template <class Open>
bool check(Open open) {
    Library library;
    FT_Face raw = nullptr;
    if (!library.handle || open(library.handle, &raw) != 0)
        return false;
    const Face face(raw);
    return boundedAtEverySize(face.get());
}

} // namespace

namespace csfml1 {

bool glyphsBounded(const void* data, std::size_t size) {
    return check([&](FT_Library library, FT_Face* face) {
        return FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), 0, face);
    });
}

bool glyphsBounded(const char* path) {
    return check([&](FT_Library library, FT_Face* face) { return FT_New_Face(library, path, 0, face); });
}

} // namespace csfml1
