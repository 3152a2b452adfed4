// Sound file bytes from a stranger (WAV, OGG/Vorbis, FLAC): the load decodes them all, or answers
// false, and the process goes on.
#include "openal.hpp"

#include "orvane/audio/soundbuffer.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silentOpenAl();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::SoundBuffer buffer;
    if (buffer.loadFromMemory(std::as_bytes(std::span(data, size)))) {
        // The samples reach as far as the buffer says.
        const auto samples = buffer.getSamples();
        if (samples.size() != buffer.getSamplesCount())
            __builtin_trap();
        if (!samples.empty()) {
            volatile std::int16_t last = samples.back();
            (void)last;
        }
    }
    return 0;
}
