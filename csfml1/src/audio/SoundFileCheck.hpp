#pragma once

#include <cstddef>
#include <cstdint>

namespace csfml1 {

// SFML sizes its buffers from what a sound file's header declares before it decodes anything: all
// of a sound's samples for a buffer, a second of them for music. A header is therefore read first,
// and a file refused when it declares more than these bounds, or (for an uncompressed WAV) more
// samples than its bytes hold.
inline constexpr std::uint64_t maxBufferSamples = std::uint64_t{1} << 27; // 256 MiB of 16-bit samples
inline constexpr unsigned maxChannels = 8;
inline constexpr unsigned maxSampleRate = 384000;

enum class SoundUse { Buffer, Music };

bool soundFileAcceptable(const void* data, std::size_t size, SoundUse use);
bool soundFileAcceptable(const char* path, SoundUse use);

} // namespace csfml1
