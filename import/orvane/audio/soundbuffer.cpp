/*
 * Holds decoded samples in a native buffer, filled by one of three loads and then read through
 * getters. The handle is null before the first load and after a refused one; the getters then
 * answer zero or an empty span, while getHandle raises instead. Whether the destructor releases
 * the native buffer is fixed at construction and does not change with later loads.
 */
#include "orvane/audio/soundbuffer.hpp"

#include "orvane/detail/convert.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/text.hpp"

namespace orvane {
namespace {
constexpr const char* soundBufferFile = "..\\..\\import\\orvane\\audio\\soundbuffer";
} // namespace

SoundBuffer::SoundBuffer() noexcept : handle_(nullptr), ownsHandle_(true) {}

SoundBuffer::SoundBuffer(BorrowedSoundBuffer borrowed) noexcept : handle_(borrowed.handle), ownsHandle_(false) {}

SoundBuffer::~SoundBuffer() {
    // A borrowed handle is left to its lender, which would otherwise release it a second time.
    if (handle_ && ownsHandle_)
        ::sfSoundBuffer_Destroy(handle_);
}

// The loads replace handle_ without destroying the native buffer held before (see the class comment).

bool SoundBuffer::loadFromFile(std::string_view file) {
    handle_ = ::sfSoundBuffer_CreateFromFile(CText(file).get());
    return handle_ != nullptr;
}

bool SoundBuffer::loadFromMemory(std::span<const std::byte> data) {
    handle_ = ::sfSoundBuffer_CreateFromMemory(data.data(), data.size());
    return handle_ != nullptr;
}

bool SoundBuffer::loadFromSamples(std::span<const std::int16_t> samples, std::uint32_t channelsCount,
                                  std::uint32_t sampleRate) {
    // The size counts single values over all channels, not frames: one second of stereo at 44100
    // Hz is 2 x 44100 = 88200 samples.
    handle_ = ::sfSoundBuffer_CreateFromSamples(samples.data(), samples.size(), channelsCount, sampleRate);
    return handle_ != nullptr;
}

bool SoundBuffer::saveToFile(std::string_view file) const {
    // An empty name is refused here, whereas loadFromFile passes one on to the library.
    if (!handle_ || file.empty())
        return false;
    return detail::fromC(::sfSoundBuffer_SaveToFile(handle_, CText(file).get()));
}

std::span<const std::int16_t> SoundBuffer::getSamples() const {
    // Both a missing native buffer and a null answer from the library end in an empty span, so no
    // length is ever paired with a null pointer.
    const sfInt16* samples = handle_ ? ::sfSoundBuffer_GetSamples(handle_) : nullptr;
    if (!samples)
        return {};
    // Through the virtual count, so that a derived buffer sets the length.
    return {samples, getSamplesCount()};
}

std::size_t SoundBuffer::getSamplesCount() const {
    return handle_ ? ::sfSoundBuffer_GetSamplesCount(handle_) : 0;
}

std::uint32_t SoundBuffer::getSampleRate() const {
    return handle_ ? ::sfSoundBuffer_GetSampleRate(handle_) : 0;
}

std::uint32_t SoundBuffer::getChannelsCount() const {
    return handle_ ? ::sfSoundBuffer_GetChannelsCount(handle_) : 0;
}

float SoundBuffer::getDuration() const {
    return handle_ ? ::sfSoundBuffer_GetDuration(handle_) : 0.f;
}

sfSoundBuffer* SoundBuffer::getHandle() const {
    // Raising here keeps a null native buffer from reaching a Sound, which relies on this in its
    // constructor and in setBuffer.
    enforce(handle_ != nullptr, soundBufferFile, "Attempt to access an invalid SoundBuffer");
    return handle_;
}

} // namespace orvane
