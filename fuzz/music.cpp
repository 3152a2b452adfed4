// Sound file bytes from a stranger, opened as music: the open reads what it needs of them and
// answers, and the process goes on.
#include "openal.hpp"

#include "orvane/audio/music.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silentOpenAl();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::Music music;
    if (music.openFromMemory(std::as_bytes(std::span(data, size)))) {
        (void)music.getDuration();
        (void)music.getChannelsCount();
        (void)music.getSampleRate();
    }
    return 0;
}
