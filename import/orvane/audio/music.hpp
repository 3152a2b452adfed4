#pragma once

#include "orvane/audio/soundstatus.hpp"
#include "orvane/object.hpp"
#include "orvane/system/vector3.hpp"

#include <csfml1/audio.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvane {

// Music read while it plays, from a file or a block of memory. It has no native music until an
// open succeeds; without one every operation calls nothing and answers a zero value. An open never
// destroys the native music held before: if it was playing, it goes on playing, out of reach.
class Music : public Object {
public:
    Music() noexcept;
    ~Music() override;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // An empty name answers false and keeps the music held.
    virtual bool openFromFile(std::string_view file);
    // The bytes of a sound file. The null block answers false and keeps the music held; any
    // other block, an empty one included, goes to the library.
    virtual bool openFromMemory(std::span<const std::byte> data);
    virtual void play();
    virtual void stop();
    virtual void pause();
    virtual std::uint32_t getChannelsCount() const;
    virtual std::uint32_t getSampleRate() const;
    // In seconds.
    virtual float getDuration() const;
    virtual SoundStatus getStatus() const;
    virtual bool getLoop() const;
    virtual float getPitch() const;
    virtual float getVolume() const;
    virtual Vector3<float> getPosition() const;
    virtual float getMinDistance() const;
    virtual float getAttenuation() const;
    virtual void setLoop(bool loop);
    virtual void setPitch(float pitch);
    // Raises AssertException outside 0 to 100 (NaN included), also without a native music.
    virtual void setVolume(float volume);
    virtual void setPosition(float x, float y, float z);
    virtual void setPosition(Vector3<float> position);
    virtual void setMinDistance(float distance);
    virtual void setAttenuation(float attenuation);

    sfMusic* getHandle() const noexcept { return handle_; }

private:
    sfMusic* handle_;
};

} // namespace orvane
