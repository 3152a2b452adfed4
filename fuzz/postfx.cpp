// An effect's source from a stranger: the load compiles it or answers false, and a loaded effect
// takes parameters and textures by any name.
#include "gl.hpp"

#include "orvane/graphics/image.hpp"
#include "orvane/graphics/postfx.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepGlLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::PostFX effect;
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    if (effect.loadFromString(source)) {
        static orvane::Image image;
        effect.setParameter("tint", 1, 0.5f, 0.25f, 1);
        effect.setParameter("amount", 0.5f);
        effect.setTexture("framebuffer", nullptr);
        effect.setTexture("picture", &image);
    }
    return 0;
}
