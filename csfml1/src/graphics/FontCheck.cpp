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

bool scalableBounded(FT_Face face) {
    const long limit = csfml1::maxGlyphEms * face->units_per_EM;
    for (FT_Long index = 0; index < face->num_glyphs; ++index) {
        // A glyph FreeType cannot load is rendered as nothing; only a loaded one can be too large.
        if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            continue;
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        if (box.xMax - box.xMin > limit || box.yMax - box.yMin > limit)
            return false;
    }
    return true;
}

// A font of fixed-size bitmaps renders its strikes as they are.
bool strikesBounded(FT_Face face) {
    constexpr FT_Short largest = 1024;
    for (FT_Int i = 0; i < face->num_fixed_sizes; ++i)
        if (face->available_sizes[i].width > largest || face->available_sizes[i].height > largest)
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
    if (FT_IS_SCALABLE(face.get()))
        return face->units_per_EM != 0 && scalableBounded(face.get());
    return strikesBounded(face.get());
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
