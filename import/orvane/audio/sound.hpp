#pragma once

#include "orvane/audio/soundbuffer.hpp"
#include "orvane/audio/soundstatus.hpp"
#include "orvane/object.hpp"
#include "orvane/system/vector3.hpp"

#include <csfml1/audio.h>

#include <memory>

namespace orvane {

// A native sound playing a SoundBuffer. It keeps the buffer it was given alive, and destroys its
// native sound before letting the buffer go, so a native buffer outlives every sound playing it.
class Sound : public Object {
public:
    Sound();
    // Raises AssertException for a null buffer or one without a native buffer. The volume goes to
    // the library unchecked.
    Sound(std::shared_ptr<SoundBuffer> buffer, bool loop, float pitch, float volume, float x, float y, float z);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    virtual void play();
    virtual void pause();
    virtual void stop();
    // Raises AssertException for a null buffer or one without a native buffer, changing nothing.
    virtual void setBuffer(std::shared_ptr<SoundBuffer> buffer);
    virtual void setLoop(bool loop);
    virtual void setPitch(float pitch);
    // Raises AssertException outside 0 to 100 (NaN included), changing nothing.
    virtual void setVolume(float volume);
    virtual void setPosition(float x, float y, float z);
    virtual void setPosition(Vector3<float> position);
    virtual void setMinDistance(float distance);
    virtual void setAttenuation(float attenuation);
    virtual std::shared_ptr<SoundBuffer> getBuffer() const;
    virtual bool getLoop() const;
    virtual float getPitch() const;
    virtual float getVolume() const;
    virtual Vector3<float> getPosition() const;
    virtual float getMinDistance() const;
    virtual float getAttenuation() const;
    virtual SoundStatus getStatus() const;
    // In seconds.
    virtual float getPlayingOffset() const;

    sfSound* getHandle() const noexcept { return handle_; }

private:
    // Declared first, so that it is released after the destructor has destroyed the native sound.
    std::shared_ptr<SoundBuffer> buffer_;
    sfSound* handle_;
};

} // namespace orvane
