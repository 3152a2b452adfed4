#include "FontCheck.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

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

// Every glyph as SFML loads it (the same flags), at one size: all of it lies within `limit` pixels of
// its origin. (A glyph placed far from its origin is as dangerous as a large one: FreeType's bitmap
// of it then has absurd sides.) A glyph that fails to load renders as nothing there too.
bool glyphsWithin(FT_Face face, long limit) {
    const long edge = limit * 64; // 26.6 fixed point
    const auto within = [&](long v) { return v >= -edge && v <= edge; };
    for (FT_Long index = 0; index < face->num_glyphs; ++index) {
        if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_BBox box;
            FT_Outline_Get_CBox(&glyph->outline, &box);
            if (!within(box.xMin) || !within(box.xMax) || !within(box.yMin) || !within(box.yMax))
                return false;
        } else if (glyph->format == FT_GLYPH_FORMAT_BITMAP) {
            const long left = glyph->bitmap_left, top = glyph->bitmap_top;
            const auto side = static_cast<unsigned>(limit);
            if (glyph->bitmap.width > side || glyph->bitmap.rows > side || left < -limit || left > limit ||
                top < -limit || top > limit)
                return false;
        } else {
            return false; // no other kind of glyph is drawn here
        }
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
