#pragma once

#include "orvane/object.hpp"

#include <csfml1/graphics.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvane {

// A native font, loaded at a character size over a character set. A load never destroys the font
// held before: a text string given that one keeps drawing with it. A refused load leaves no native
// font (getHandle() is null).
class Font : public Object {
public:
    // Owns every native font it will hold.
    Font();
    // Borrows `borrowed` and destroys no native font, neither that one nor any it loads later.
    explicit Font(sfFont* borrowed) noexcept;
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The character set goes to the library NUL-terminated: the null view as the null pointer, an
    // empty one as an empty text, one already ending in NUL as it is, any other as a copy.
    virtual bool loadFromFile(std::string_view file, std::uint32_t charSize, std::u16string_view charset);
    // The bytes of a font file; the library keeps its own copy.
    virtual bool loadFromMemory(std::span<const std::byte> data, std::uint32_t charSize,
                                std::u16string_view charset);
    virtual sfFont* getHandle() const noexcept;

private:
    sfFont* handle_;
    const bool ownsHandle_;
};

} // namespace orvane
