#pragma once

#include <cstddef>

namespace csfml1 {

// A glyph at most this many times the character size on each side: SFML grows a font's glyph
// texture to fit any glyph it renders, up to the largest texture the driver makes (1 GiB here),
// so a font that declares a glyph of absurd size is refused when it loads.
inline constexpr long maxGlyphEms = 16;

// Whether every glyph of the font in `data` (or in the file `path`) stays within that bound.
// Fonts that FreeType cannot open answer false.
bool glyphsBounded(const void* data, std::size_t size);
bool glyphsBounded(const char* path);

} // namespace csfml1
