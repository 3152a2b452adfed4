#pragma once

#include "orvane/graphics/color.hpp"
#include "orvane/object.hpp"

#include <csfml1/graphics.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvane {

// A native image: pixels in memory, and the texture that draws them. Every native image it holds
// is its own, but a load never destroys the one held before: a sprite or an effect given that one
// keeps using it. A refused load leaves no native image (getHandle() is null).
class Image : public Object {
public:
    Image();
    // Takes over `adopted`, which it will destroy.
    explicit Image(sfImage* adopted) noexcept;
    ~Image() override;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    virtual bool loadFromFile(std::string_view file);
    // The bytes of an image file.
    virtual bool loadFromMemory(std::span<const std::byte> data);
    // Refuses, as a failed load, `pixels` shorter than width * height * 4 bytes.
    virtual bool loadFromPixels(std::uint32_t width, std::uint32_t height, std::span<const std::byte> pixels);
    virtual bool saveToFile(std::string_view file) const;
    virtual bool createFromColor(std::uint32_t width, std::uint32_t height, Color fill);
    virtual void createMaskFromColor(Color key, std::uint8_t alpha);
    virtual bool resize(std::uint32_t width, std::uint32_t height, Color fill);
    virtual void setPixel(std::uint32_t x, std::uint32_t y, Color color);
    virtual Color getPixel(std::uint32_t x, std::uint32_t y) const;
    // The native image's own width * height * 4 bytes, not a copy: valid until the image changes
    // size or its native image goes.
    virtual std::span<const std::byte> getPixels() const;
    virtual void bind();
    virtual void setSmooth(bool smooth);
    virtual std::uint32_t getWidth() const;
    virtual std::uint32_t getHeight() const;
    virtual bool isSmooth() const;
    virtual sfImage* getHandle() const noexcept;

private:
    sfImage* handle_;
};

} // namespace orvane
