// Image file bytes from a stranger: the load answers true or false and the process goes on.
#include "gl.hpp"
#include "keepnative.hpp"

#include "orvane/graphics/image.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepGlLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::Image image;
    const bool loaded = fuzz::loadReleasingEarlier(image, ::sfImage_Destroy, [&] {
        return image.loadFromMemory(std::as_bytes(std::span(data, size)));
    });
    if (loaded) {
        // A loaded image is whole: its pixels reach as far as its size says, and it can be drawn.
        const auto pixels = image.getPixels();
        if (pixels.size() != std::size_t{image.getWidth()} * image.getHeight() * 4)
            __builtin_trap();
        volatile std::byte last = pixels.back();
        (void)last;
        (void)image.getPixel(image.getWidth() - 1, image.getHeight() - 1);
        image.bind();
    }
    return 0;
}
