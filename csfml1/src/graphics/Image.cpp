#include "Convert.hpp"
#include "Guard.hpp"
#include "ImageStruct.hpp"

#include <csfml1/graphics.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

using csfml1::convert;

namespace {

// Callers measure an image's pixels as width * height * 4 in 32 bits; larger images are refused so
// that count never wraps (SFML's own count would wrap too).
bool sizeFits(unsigned int width, unsigned int height) {
    const std::uint64_t bytes = std::uint64_t{width} * height * 4;
    return bytes <= std::numeric_limits<std::uint32_t>::max();
}

bool inside(const sfImage* image, unsigned int x, unsigned int y) {
    const sf::Vector2u size = image->Pixels.getSize();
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
        if (Texture->getSize() == size && size.x != 0 && size.y != 0) {
            Texture->update(Pixels);
        } else {
            // A texture of another size is made anew.
            *Texture = sf::Texture();
            if (size.x != 0 && size.y != 0)
                Texture->loadFromImage(Pixels);
        }
        Texture->setSmooth(Smooth);
    }
    return *Texture;
}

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
    if (!sizeFits(width, height) || (!pixels && width != 0 && height != 0))
        return nullptr;
    return make([&](sf::Image& image) {
        image.create(width, height, pixels);
        return true;
    });
}

sfImage* sfImage_CreateFromFile(const char* filename) {
    if (!filename)
        return nullptr;
    return make([&](sf::Image& image) {
        return image.loadFromFile(filename) && sizeFits(image.getSize().x, image.getSize().y);
    });
}

sfImage* sfImage_CreateFromMemory(const void* data, size_t sizeInBytes) {
    if (!data || sizeInBytes == 0)
        return nullptr;
    return make([&](sf::Image& image) {
        return image.loadFromMemory(data, sizeInBytes) && sizeFits(image.getSize().x, image.getSize().y);
    });
}

void sfImage_Destroy(sfImage* image) {
    delete image;
}

sfBool sfImage_SaveToFile(const sfImage* image, const char* filename) {
    if (!image || !filename)
        return sfFalse;
    return image->Pixels.saveToFile(filename) ? sfTrue : sfFalse;
}

void sfImage_CreateMaskFromColor(sfImage* image, sfColor colorKey, sfUint8 alpha) {
    if (!image)
        return;
    image->Pixels.createMaskFromColor(convert(colorKey), alpha);
    image->touch();
}

sfBool sfImage_Resize(sfImage* image, unsigned int width, unsigned int height, sfColor color) {
    if (!image || width == 0 || height == 0 || !sizeFits(width, height))
        return sfFalse;
    try {
        sf::Image resized;
        resized.create(width, height, convert(color));
        // Copies the shared top-left part; SFML clips the copy to the new size.
        resized.copy(image->Pixels, 0, 0);
        image->Pixels = resized;
    } catch (const std::bad_alloc&) {
        return sfFalse;
    }
    image->touch();
    return sfTrue;
}

void sfImage_SetPixel(sfImage* image, unsigned int x, unsigned int y, sfColor color) {
    if (!image || !inside(image, x, y))
        return;
    image->Pixels.setPixel(x, y, convert(color));
    image->touch();
}

sfColor sfImage_GetPixel(const sfImage* image, unsigned int x, unsigned int y) {
    if (!image || !inside(image, x, y))
        return sfColor{0, 0, 0, 0};
    return convert(image->Pixels.getPixel(x, y));
}

const sfUint8* sfImage_GetPixelsPtr(const sfImage* image) {
    if (!image || image->Pixels.getSize().x == 0 || image->Pixels.getSize().y == 0)
        return nullptr;
    return image->Pixels.getPixelsPtr();
}

void sfImage_Bind(sfImage* image) {
    if (!image)
        return;
    sf::Texture::bind(&image->texture());
}

void sfImage_SetSmooth(sfImage* image, sfBool smooth) {
    if (image)
        image->setSmooth(smooth != sfFalse);
}

unsigned int sfImage_GetWidth(const sfImage* image) {
    return image ? image->Pixels.getSize().x : 0;
}

unsigned int sfImage_GetHeight(const sfImage* image) {
    return image ? image->Pixels.getSize().y : 0;
}

sfBool sfImage_IsSmooth(const sfImage* image) {
    return image && image->Smooth ? sfTrue : sfFalse;
}
