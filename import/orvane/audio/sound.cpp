/*
 * Drives a native sound that plays samples held by a shared SoundBuffer. The native side knows
 * just a raw buffer pointer, so buffer_ holds the matching shared reference for as long as the
 * sound may use it. Settings and queries go straight to the C library, with no copy kept here.
 * Buffers and volumes given to the setters are checked before anything changes.
 */
#include "orvane/audio/sound.hpp"

#include "orvane/detail/convert.hpp"
#include "orvane/runtime/exception.hpp"

#include <utility>

namespace orvane {
namespace {
constexpr const char* soundFile = "..\\..\\import\\orvane\\audio\\sound";
} // namespace

// buffer_ starts empty, so getBuffer answers null until setBuffer succeeds.
Sound::Sound() : handle_(::sfSound_Create()) {}

Sound::Sound(std::shared_ptr<SoundBuffer> buffer, bool loop, float pitch, float volume, float x, float y, float z)
    : handle_(nullptr) {
    // Checked before the native sound is created, so a null buffer leaves nothing to release.
    enforce(buffer != nullptr, soundFile, "Sound instanciated with a null soundbuffer.");
    buffer_ = std::move(buffer);
    handle_ = ::sfSound_Create();
    // getHandle raises when the buffer has no native buffer, for instance after a refused load. By
    // then the native sound exists and must be released by hand; buffer_, a finished member,
    // releases itself.
    try {
        ::sfSound_SetBuffer(handle_, buffer_->getHandle());
    } catch (...) {
        // No destructor runs for an object whose constructor failed: its native sound goes here.
        ::sfSound_Destroy(handle_);
        throw;
    }
    ::sfSound_SetLoop(handle_, detail::toC(loop));
    ::sfSound_SetPitch(handle_, pitch);
    ::sfSound_SetVolume(handle_, volume);
    ::sfSound_SetPosition(handle_, x, y, z);
}

Sound::~Sound() {
    ::sfSound_Destroy(handle_);
}

void Sound::play() {
    ::sfSound_Play(handle_);
}

void Sound::pause() {
    ::sfSound_Pause(handle_);
}

void Sound::stop() {
    ::sfSound_Stop(handle_);
}

void Sound::setBuffer(std::shared_ptr<SoundBuffer> buffer) {
    enforce(buffer != nullptr, soundFile);
    // Fetched before buffer_ changes, because getHandle can raise: the sound then keeps both its
    // old reference and its old native buffer.
    sfSoundBuffer* const native = buffer->getHandle();
    buffer_ = std::move(buffer);
    ::sfSound_SetBuffer(handle_, native);
}

void Sound::setLoop(bool loop) {
    ::sfSound_SetLoop(handle_, detail::toC(loop));
}

void Sound::setPitch(float pitch) {
    ::sfSound_SetPitch(handle_, pitch);
}

void Sound::setVolume(float volume) {
    // NaN fails both comparisons, so it is refused along with values such as -0.5 or 101; the
    // bounds themselves pass.
    enforce(volume >= 0.f && volume <= 100.f, soundFile);
    ::sfSound_SetVolume(handle_, volume);
}

void Sound::setPosition(float x, float y, float z) {
    ::sfSound_SetPosition(handle_, x, y, z);
}

void Sound::setPosition(Vector3<float> position) {
    ::sfSound_SetPosition(handle_, position.x, position.y, position.z);
}

void Sound::setMinDistance(float distance) {
    ::sfSound_SetMinDistance(handle_, distance);
}

void Sound::setAttenuation(float attenuation) {
    ::sfSound_SetAttenuation(handle_, attenuation);
}

// The caller becomes a co-owner, so the buffer can outlive this sound.
std::shared_ptr<SoundBuffer> Sound::getBuffer() const {
    return buffer_;
}

bool Sound::getLoop() const {
    return detail::fromC(::sfSound_GetLoop(handle_));
}

float Sound::getPitch() const {
    return ::sfSound_GetPitch(handle_);
}

float Sound::getVolume() const {
    return ::sfSound_GetVolume(handle_);
}

Vector3<float> Sound::getPosition() const {
    Vector3<float> position;
    ::sfSound_GetPosition(handle_, &position.x, &position.y, &position.z);
    return position;
}

float Sound::getMinDistance() const {
    return ::sfSound_GetMinDistance(handle_);
}

float Sound::getAttenuation() const {
    return ::sfSound_GetAttenuation(handle_);
}

SoundStatus Sound::getStatus() const {
    return detail::fromC<SoundStatus>(::sfSound_GetStatus(handle_));
}

float Sound::getPlayingOffset() const {
    return ::sfSound_GetPlayingOffset(handle_);
}

} // namespace orvane
