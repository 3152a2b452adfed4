#include "SoundFileCheck.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

bool isWave(const char* header, std::size_t size) {
    return size >= 12 && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

std::uint32_t little(const unsigned char* b, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | b[i];
    return value;
}

// SFML's WAV reader divides the data chunk's size by the sample size that the "fmt " chunk gave, and
// so ends the process with a division by zero when the data chunk comes first or the format chunk
// is missing. Walks the chunks as SFML does and accepts only a file whose "fmt " chunk, with a
// format that SFML plays, stands before its "data" chunk. `read` copies bytes at an offset and
// answers whether they were all there.
template <class Read>
bool waveChunksPlayable(Read read) {
    std::uint64_t at = 12;
    bool format = false;
    for (;;) {
        unsigned char chunk[8];
        if (!read(at, chunk, sizeof chunk))
            return false;
        const std::uint64_t size = little(chunk + 4, 4);
        at += 8;
        if (std::memcmp(chunk, "data", 4) == 0)
            return format;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !read(at, fmt, sizeof fmt))
                return false;
            const std::uint32_t tag = little(fmt, 2), channels = little(fmt + 2, 2), bits = little(fmt + 14, 2);
            if ((tag != 1 && tag != 0xFFFE) || channels == 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return false;
            format = true;
        }
        at += size;
    }
}

bool acceptable(const sf::InputSoundFile& file, std::uint64_t bytes, bool wave, csfml1::SoundUse use) {
    const unsigned channels = file.getChannelCount();
    const unsigned rate = file.getSampleRate();
    if (channels == 0 || channels > csfml1::maxChannels || rate == 0 || rate > csfml1::maxSampleRate)
        return false;
    if (use == csfml1::SoundUse::Music)
        return true;
    const std::uint64_t samples = file.getSampleCount();
    // Every sample of a WAV takes at least one byte of it.
    return samples <= csfml1::maxBufferSamples && (!wave || samples <= bytes);
}

} // namespace

namespace csfml1 {

bool soundFileAcceptable(const void* data, std::size_t size, SoundUse use) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    const bool wave = isWave(static_cast<const char*>(data), size);
    const auto read = [&](std::uint64_t at, unsigned char* out, std::size_t count) {
        if (at > size || size - at < count)
            return false;
        std::memcpy(out, bytes + at, count);
        return true;
    };
    if (wave && !waveChunksPlayable(read))
        return false;
    sf::InputSoundFile file;
    return file.openFromMemory(data, size) && acceptable(file, size, wave, use);
}

bool soundFileAcceptable(const char* path, SoundUse use) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    std::ifstream in(path, std::ios::binary);
    char header[12] = {};
    in.read(header, sizeof header);
    const bool wave = isWave(header, sizeof header);
    const auto read = [&](std::uint64_t at, unsigned char* out, std::size_t count) {
        if (at > size || size - at < count)
            return false;
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
    };
    if (wave && !waveChunksPlayable(read))
        return false;
    sf::InputSoundFile file;
    return file.openFromFile(path) && acceptable(file, size, wave, use);
}

} // namespace csfml1
