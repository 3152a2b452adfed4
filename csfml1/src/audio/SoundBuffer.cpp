/*
 * Builds sound buffers from a file, from bytes in memory or from raw samples, and reads their
 * contents back. Each way in turns away null or empty input, then hands make a fill step, and
 * createIf decides by its result whether a buffer comes out. File and memory input must pass
 * soundFileAcceptable before SFML decodes it; raw samples have no header to check.
 */
#include "Convert.hpp"
#include "SoundBufferStruct.hpp"
#include "SoundFileCheck.hpp"

using csfml1::with;

namespace {

// SFML reports a load as done even when OpenAL refused the samples (a last frame short of its
// channels, a rate beyond its reach, no memory); the buffer then holds no sound and says its rate is 0.
template <class Fill>
sfSoundBuffer* make(Fill fill) {
    return csfml1::createIf<sfSoundBuffer>(
        [&](sfSoundBuffer& buffer) { return fill(buffer.Buffer) && buffer.Buffer.getSampleRate() != 0; });
}

} // namespace

sfSoundBuffer* sfSoundBuffer_CreateFromFile(const char* filename) {
    if (!filename)
        return nullptr;
    return make([&](sf::SoundBuffer& buffer) {
        // The order matters: && leaves loadFromFile uncalled for a refused file, so SFML sizes
        // nothing from an excessive header.
        return csfml1::soundFileAcceptable(filename, csfml1::SoundUse::Buffer) && buffer.loadFromFile(filename);
    });
}

sfSoundBuffer* sfSoundBuffer_CreateFromMemory(const void* data, size_t sizeInBytes) {
    if (!data || sizeInBytes == 0)
        return nullptr;
    // SFML decodes everything into the buffer during the call, so the caller may free `data`
    // afterwards.
    return make([&](sf::SoundBuffer& buffer) {
        return csfml1::soundFileAcceptable(data, sizeInBytes, csfml1::SoundUse::Buffer) &&
               buffer.loadFromMemory(data, sizeInBytes);
    });
}

sfSoundBuffer* sfSoundBuffer_CreateFromSamples(const sfInt16* samples, size_t samplesCount,
                                               unsigned int channelsCount, unsigned int sampleRate) {
    // samplesCount covers all channels together: one second of stereo at 44100 Hz is 88200
    // samples.
    if (!samples || samplesCount == 0 || channelsCount == 0 || sampleRate == 0)
        return nullptr;
    return make([&](sf::SoundBuffer& buffer) {
        return buffer.loadFromSamples(samples, samplesCount, channelsCount, sampleRate);
    });
}

void sfSoundBuffer_Destroy(sfSoundBuffer* soundBuffer) {
    csfml1::guard([&] { delete soundBuffer; });
}

sfBool sfSoundBuffer_SaveToFile(const sfSoundBuffer* soundBuffer, const char* filename) {
    if (!filename)
        return sfFalse;
    return with(soundBuffer, sfFalse,
        [&](const sfSoundBuffer& b) { return csfml1::toC(b.Buffer.saveToFile(filename)); });
}

// The pointer leads into the buffer's own storage: it is not to be freed, and it ends with the
// buffer.
const sfInt16* sfSoundBuffer_GetSamples(const sfSoundBuffer* soundBuffer) {
    return with(soundBuffer, static_cast<const sfInt16*>(nullptr),
        [](const sfSoundBuffer& b) -> const sfInt16* { return b.Buffer.getSampleCount() ? b.Buffer.getSamples() : nullptr; });
}

size_t sfSoundBuffer_GetSamplesCount(const sfSoundBuffer* soundBuffer) {
    // The braces make the compiler refuse a size_t too narrow for SFML's 64-bit count, where a
    // cast would cut it silently.
    return with(soundBuffer, size_t{0}, [](const sfSoundBuffer& b) { return size_t{b.Buffer.getSampleCount()}; });
}

unsigned int sfSoundBuffer_GetSampleRate(const sfSoundBuffer* soundBuffer) {
    return with(soundBuffer, 0u, [](const sfSoundBuffer& b) { return b.Buffer.getSampleRate(); });
}

unsigned int sfSoundBuffer_GetChannelsCount(const sfSoundBuffer* soundBuffer) {
    return with(soundBuffer, 0u, [](const sfSoundBuffer& b) { return b.Buffer.getChannelCount(); });
}

float sfSoundBuffer_GetDuration(const sfSoundBuffer* soundBuffer) {
    return with(soundBuffer, 0.f, [](const sfSoundBuffer& b) { return b.Buffer.getDuration().asSeconds(); });
}
