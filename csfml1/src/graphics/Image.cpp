/*
 * Backs the C image calls with pixels kept in memory, and turns them into a texture only when one
 * is asked for. The creators check their arguments and then fill a new image through one shared
 * helper, so a failed fill gives the caller null. Reads and writes of single pixels go through the
 * size and pointer that the image caches. Code that changes pixels must therefore mark the change:
 * touch() when the size or the storage may have moved, touchValues() when values alone changed.
 * The next texture() call then uploads the pixels once, however many changes came before it.
 */
#include "Convert.hpp"
#include "Guard.hpp"
#include "ImageFile.hpp"
#include "ImageStruct.hpp"
#include "window/X11.hpp"

#include <csfml1/graphics.h>

#include <cstdint>
#include <limits>
#include <vector>

using csfml1::convert;

namespace {

// Callers measure an image's pixels as width * height * 4 in 32 bits; larger images are refused so
// that count never wraps (SFML's own count would wrap too).
bool sizeFits(unsigned int width, unsigned int height) {
    const std::uint64_t bytes = std::uint64_t{width} * height * 4;
    return bytes <= std::numeric_limits<std::uint32_t>::max();
}

// Coordinates are unsigned, so the upper bounds are enough. An image without pixels has size 0 by
// 0 and fails for any x and y, which keeps callers away from pixel() while its data pointer is
// null.
bool inside(const sfImage* image, unsigned int x, unsigned int y) {
    const sf::Vector2u size = image->size();
    return x < size.x && y < size.y;
}

// A new image whose pixels `fill` makes; null when it refuses or memory runs out.
template <class Fill>
sfImage* make(Fill fill) {
    return csfml1::createIf<sfImage>([&](sfImage& image) { return fill(image.Pixels); });
}

} // namespace

const sf::Texture& sfImage::texture() {
    if (!Texture) {
        Texture = std::make_unique<sf::Texture>();
        TextureStale = true;
    }
    if (TextureStale) {
        TextureStale = false;
        const sf::Vector2u size = Pixels.getSize();
        // Equal sizes let the new pixels overwrite the existing texture. A fresh texture is 0 by 0
        // and so equals an empty image's size, hence the separate test for zero sides.
        if (Texture->getSize() == size && size.x != 0 && size.y != 0) {
            Texture->update(Pixels);
        } else {
            // A texture of another size is made anew.
            *Texture = sf::Texture();
            if (size.x != 0 && size.y != 0)
                Texture->loadFromImage(Pixels);
        }
        // Reapplied here because a texture made anew starts unsmoothed, whatever was set on the
        // one before it.
        Texture->setSmooth(Smooth);
    }
    return *Texture;
}

// Without a texture the choice is only remembered, and texture() applies it later, so this needs
// no OpenGL context before the first bind or draw.
void sfImage::setSmooth(bool smooth) {
    Smooth = smooth;
    if (Texture)
        Texture->setSmooth(smooth);
}

sfImage* sfImage_Create(void) {
    return make([](sf::Image&) { return true; });
}

sfImage* sfImage_CreateFromColor(unsigned int width, unsigned int height, sfColor color) {
    if (!sizeFits(width, height))
        return nullptr;
    return make([&](sf::Image& pixels) {
        pixels.create(width, height, convert(color));
        return true;
    });
}

sfImage* sfImage_CreateFromPixels(unsigned int width, unsigned int height, const sfUint8* pixels) {
    // Null pixels are accepted when either side is zero, as there is nothing to read then.
    if (!sizeFits(width, height) || (!pixels && width != 0 && height != 0))
        return nullptr;
    return make([&](sf::Image& image) {
        // SFML copies width * height * 4 bytes, so the caller's buffer must hold that many and may
        // be freed afterwards.
        image.create(width, height, pixels);
        return true;
    });
}

sfImage* sfImage_CreateFromFile(const char* filename) {
    if (!filename)
        return nullptr;
    // The file's bytes are needed only while decoding and go away with the lambda. A failed read
    // skips the decode.
    return make([&](sf::Image& image) {
        std::vector<unsigned char> bytes;
        return csfml1::imagefile::read(filename, bytes) && csfml1::imagefile::decode(bytes.data(), bytes.size(), image);
    });
}

sfImage* sfImage_CreateFromMemory(const void* data, size_t sizeInBytes) {
    if (!data || sizeInBytes == 0)
        return nullptr;
    return make([&](sf::Image& image) {
        return csfml1::imagefile::decode(static_cast<const unsigned char*>(data), sizeInBytes, image);
    });
}

void sfImage_Destroy(sfImage* image) {
    csfml1::guard([&] { delete image; });
}

sfBool sfImage_SaveToFile(const sfImage* image, const char* filename) {
    return csfml1::guard(sfFalse, [&] {
        return csfml1::toC(image && filename && image->Pixels.saveToFile(filename));
    });
}

void sfImage_CreateMaskFromColor(sfImage* image, sfColor colorKey, sfUint8 alpha) {
    csfml1::guard([&] {
        if (!image)
            return;
        // Pixels that equal the key colour get the given alpha. They stay where they are, so the
        // cached size and pointer remain right and only the texture is out of date.
        image->Pixels.createMaskFromColor(convert(colorKey), alpha);
        image->touchValues();
    });
}

// Crops or extends without scaling. Going from 4 x 4 to 6 x 2 keeps the first four pixels of the
// top two rows and gives columns 4 and 5 the fill colour.
sfBool sfImage_Resize(sfImage* image, unsigned int width, unsigned int height, sfColor color) {
    return csfml1::guard(sfFalse, [&] {
        if (!image || width == 0 || height == 0 || !sizeFits(width, height))
            return sfFalse;
        sf::Image resized;
        resized.create(width, height, convert(color));
        // Copies the shared top-left part; SFML clips the copy to the new size.
        resized.copy(image->Pixels, 0, 0);
        // SFML's create makes the new pixels before it commits them; an assignment that runs out of
        // memory would leave the new size over the old pixels.
        image->Pixels.create(width, height, resized.getPixelsPtr());
        // The storage was replaced, so the cached pointer and row width must be read again before
        // the next pixel access.
        image->touch();
        return sfTrue;
    });
}

void sfImage_SetPixel(sfImage* image, unsigned int x, unsigned int y, sfColor color) {
    csfml1::guard([&] {
        if (!image || !inside(image, x, y))
            return;
        // Four bytes in the order r, g, b, a. In an image 10 pixels wide, pixel (2, 1) starts at
        // byte (1 * 10 + 2) * 4 = 48.
        sfUint8* p = image->pixel(x, y);
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
        image->touchValues();
    });
}

sfColor sfImage_GetPixel(const sfImage* image, unsigned int x, unsigned int y) {
    return csfml1::guard(sfColor{0, 0, 0, 0}, [&] {
        if (!image || !inside(image, x, y))
            return sfColor{0, 0, 0, 0};
        const sfUint8* p = image->pixel(x, y);
        return sfColor{p[0], p[1], p[2], p[3]};
    });
}

// The pointer leads into the image's own storage: fetch it again after a resize, and drop it once
// the image is destroyed.
const sfUint8* sfImage_GetPixelsPtr(const sfImage* image) {
    return csfml1::guard<const sfUint8*>(nullptr, [&]() -> const sfUint8* {
        if (!image || image->Pixels.getSize().x == 0 || image->Pixels.getSize().y == 0)
            return nullptr;
        return image->Pixels.getPixelsPtr();
    });
}

void sfImage_Bind(sfImage* image) {
    csfml1::guard([&] {
        // A texture needs a GL context, and SFML ends the process when it finds no display for one.
        if (!image || !csfml1::x11::displayAvailable())
            return;
        sf::Texture::bind(&image->texture());
    });
}

void sfImage_SetSmooth(sfImage* image, sfBool smooth) {
    csfml1::guard([&] {
        if (image)
            image->setSmooth(smooth != sfFalse);
    });
}

unsigned int sfImage_GetWidth(const sfImage* image) {
    return csfml1::guard(0u, [&] { return image ? image->size().x : 0u; });
}

unsigned int sfImage_GetHeight(const sfImage* image) {
    return csfml1::guard(0u, [&] { return image ? image->size().y : 0u; });
}

sfBool sfImage_IsSmooth(const sfImage* image) {
    return csfml1::guard(sfFalse, [&] { return csfml1::toC(image && image->Smooth); });
}
