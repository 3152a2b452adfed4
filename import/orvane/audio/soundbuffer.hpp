#pragma once

#include "orvane/object.hpp"

#include <csfml1/audio.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvane {

// A native sound buffer that belongs to someone else (a recorder), lent to a SoundBuffer.
struct BorrowedSoundBuffer {
    sfSoundBuffer* handle;
};

// Decoded 16-bit samples in a native buffer. A load never destroys the native buffer held
// before: a sound given that one keeps playing it. A refused load leaves no native buffer.
class SoundBuffer : public Object {
public:
    SoundBuffer() noexcept;
    // Never destroys a native buffer, neither the borrowed one nor one it loads later.
    explicit SoundBuffer(BorrowedSoundBuffer borrowed) noexcept;
    ~SoundBuffer() override;
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    virtual bool loadFromFile(std::string_view file);
    // The bytes of a sound file.
    virtual bool loadFromMemory(std::span<const std::byte> data);
    // Interleaved samples, copied.
    virtual bool loadFromSamples(std::span<const std::int16_t> samples, std::uint32_t channelsCount,
                                 std::uint32_t sampleRate);
    virtual bool saveToFile(std::string_view file) const;
    // The native buffer's own samples, not a copy: valid while that native buffer exists.
    virtual std::span<const std::int16_t> getSamples() const;
    virtual std::size_t getSamplesCount() const;
    virtual std::uint32_t getSampleRate() const;
    virtual std::uint32_t getChannelsCount() const;
    // In seconds.
    virtual float getDuration() const;

    // The native buffer; raises AssertException when there is none.
    sfSoundBuffer* getHandle() const;
    bool ownsHandle() const noexcept { return ownsHandle_; }

private:
    sfSoundBuffer* handle_;
    const bool ownsHandle_;
};

} // namespace orvane
