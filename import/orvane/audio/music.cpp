/*
 * Wraps a native music stream behind a handle that may be null. An open sets the handle, and the
 * other operations test it before calling the C library, so an object can be used in any state
 * without a prior check by the caller. The destructor releases just the native music held at that
 * moment. Nothing is cached here: getters ask the library each time.
 */
#include "orvane/audio/music.hpp"

#include "orvane/detail/convert.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/text.hpp"

namespace orvane {
namespace {
constexpr const char* musicFile = "..\\..\\import\\orvane\\audio\\music";
} // namespace

Music::Music() noexcept : handle_(nullptr) {}

Music::~Music() {
    if (handle_)
        ::sfMusic_Destroy(handle_);
}

// The opens replace handle_ without destroying the music held before (see the class comment).

bool Music::openFromFile(std::string_view file) {
    if (file.empty())
        return false;
    // The temporary CText lives until the end of this statement, so its C string is valid for the
    // whole call. A refused file leaves handle_ null, and the music held before is then no longer
    // reachable through this object.
    handle_ = ::sfMusic_CreateFromFile(CText(file).get());
    return handle_ != nullptr;
}

bool Music::openFromMemory(std::span<const std::byte> data) {
    // Both tests must hold to refuse: a non-null pointer with size 0 still goes on to the library.
    if (data.data() == nullptr && data.empty())
        return false;
    // Just the address and size are passed; this class keeps no copy and does not extend the life
    // of the caller's bytes.
    handle_ = ::sfMusic_CreateFromMemory(data.data(), data.size());
    return handle_ != nullptr;
}

void Music::play() {
    if (handle_)
        ::sfMusic_Play(handle_);
}

void Music::stop() {
    if (handle_)
        ::sfMusic_Stop(handle_);
}

void Music::pause() {
    if (handle_)
        ::sfMusic_Pause(handle_);
}

std::uint32_t Music::getChannelsCount() const {
    return handle_ ? ::sfMusic_GetChannelsCount(handle_) : 0;
}

std::uint32_t Music::getSampleRate() const {
    return handle_ ? ::sfMusic_GetSampleRate(handle_) : 0;
}

float Music::getDuration() const {
    return handle_ ? ::sfMusic_GetDuration(handle_) : 0.f;
}

SoundStatus Music::getStatus() const {
    // With no native music the answer is Stopped, so a caller polling for the end of play does not
    // wait on an object that never opened.
    return handle_ ? detail::fromC<SoundStatus>(::sfMusic_GetStatus(handle_)) : SoundStatus::Stopped;
}

bool Music::getLoop() const {
    return handle_ && detail::fromC(::sfMusic_GetLoop(handle_));
}

float Music::getPitch() const {
    return handle_ ? ::sfMusic_GetPitch(handle_) : 0.f;
}

float Music::getVolume() const {
    return handle_ ? ::sfMusic_GetVolume(handle_) : 0.f;
}

Vector3<float> Music::getPosition() const {
    Vector3<float> position;
    if (handle_)
        ::sfMusic_GetPosition(handle_, &position.x, &position.y, &position.z);
    return position;
}

float Music::getMinDistance() const {
    return handle_ ? ::sfMusic_GetMinDistance(handle_) : 0.f;
}

float Music::getAttenuation() const {
    return handle_ ? ::sfMusic_GetAttenuation(handle_) : 0.f;
}

void Music::setLoop(bool loop) {
    if (handle_)
        ::sfMusic_SetLoop(handle_, detail::toC(loop));
}

void Music::setPitch(float pitch) {
    if (handle_)
        ::sfMusic_SetPitch(handle_, pitch);
}

void Music::setVolume(float volume) {
    // NaN makes both comparisons false and so fails like 100.5 or -1, while 0 and 100 pass. The
    // test comes before the handle test, so a bad volume is reported even when there is nothing to
    // set.
    enforce(volume >= 0.f && volume <= 100.f, musicFile);
    if (handle_)
        ::sfMusic_SetVolume(handle_, volume);
}

void Music::setPosition(float x, float y, float z) {
    if (handle_)
        ::sfMusic_SetPosition(handle_, x, y, z);
}

void Music::setPosition(Vector3<float> position) {
    if (handle_)
        ::sfMusic_SetPosition(handle_, position.x, position.y, position.z);
}

void Music::setMinDistance(float distance) {
    if (handle_)
        ::sfMusic_SetMinDistance(handle_, distance);
}

void Music::setAttenuation(float attenuation) {
    if (handle_)
        ::sfMusic_SetAttenuation(handle_, attenuation);
}

} // namespace orvane
