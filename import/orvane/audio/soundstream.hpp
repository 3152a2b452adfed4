#pragma once

#include "orvane/audio/soundstatus.hpp"
#include "orvane/object.hpp"
#include "orvane/system/alloc.hpp"
#include "orvane/system/linkedlist.hpp"
#include "orvane/system/mutex.hpp"
#include "orvane/system/thread.hpp"
#include "orvane/system/vector3.hpp"

#include <csfml1/audio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// The base of sound sources whose samples the program makes while they play. A producer thread,
// made by every `play`, asks `onGetData` for blocks (with the stream's mutex held) while fewer than
// two wait; the native stream's data callback takes them in order.
//
// Held in a std::shared_ptr, a playing stream stays alive while its producer runs: a program that
// drops its last reference hears the stream to its end (the reference is dropped after the
// producer has been joined, at the latest at shut-down). A stream that is not shared stops at
// once when it is destroyed.
//
// A subclass calls `stop` in its own destructor: the producer and the native stream call its
// overrides until then.
class SoundStream : public Object, public std::enable_shared_from_this<SoundStream> {
public:
    // One block made by `onGetData`, queued for the native stream; it owns its samples.
    class Data : public Object, public ClassAllocation {
    public:
        Data(std::vector<std::int16_t> samples_, bool keepStreaming_)
            : samples(std::move(samples_)), keepStreaming(keepStreaming_) {}
        std::vector<std::int16_t> samples;
        bool keepStreaming;
    };

    // Stops the stream (an error that ended a producer is dropped here), destroys the native
    // stream, then leaves the registry; blocks still queued are released with it.
    ~SoundStream() override;
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    virtual void play();
    virtual void pause();
    // Raises again the error that ended a producer.
    virtual void stop();
    virtual std::uint32_t getChannelsCount() const;
    virtual std::uint32_t getSampleRate() const;
    virtual SoundStatus getStatus() const;
    virtual void setPitch(float pitch);
    // Raises AssertException unless 0 <= volume <= 100.
    virtual void setVolume(float volume);
    virtual void setPosition(float x, float y, float z);
    virtual void setPosition(Vector3<float> position);
    virtual void setMinDistance(float distance);
    virtual void setAttenuation(float attenuation);
    virtual float getPitch() const;
    virtual float getVolume() const;
    virtual Vector3<float> getPosition() const;
    virtual float getMinDistance() const;
    virtual float getAttenuation() const;

    sfSoundStream* getHandle() const noexcept { return handle_; }
    std::int32_t getId() const noexcept { return id_; }

    // The C callbacks that the native stream calls, with the address of the stream's id.
    static sfBool startCallback(void* userData) noexcept;
    static sfBool getDataCallback(sfSoundStreamChunk* chunk, void* userData) noexcept;

protected:
    SoundStream();

    // Creates the native stream; called again, it destroys the earlier one first.
    virtual void initialize(std::uint32_t channelsCount, std::uint32_t sampleRate);
    // Asked when the native stream starts: false refuses to play.
    virtual bool onStart() = 0;
    // Asked on the producer thread, with the stream's mutex held, for the next block: `data` is
    // empty on entry and receives interleaved samples. False when this is the last call; the
    // samples that come with it are never played.
    virtual bool onGetData(std::vector<std::int16_t>& data) = 0;

private:
    struct Producer;

    void produceLoop(Producer& producer);
    void releaseBlocks() noexcept;
    // Until the native stream has played what it holds, or is stopped.
    void finishPlaying();

    Mutex mutex_;
    LinkedList<Data> queue_;
    Data* current_ = nullptr;
    std::atomic<bool> streaming_{false};
    sfSoundStream* handle_ = nullptr;
    std::uint32_t channelsCount_ = 0;
    std::uint32_t sampleRate_ = 0;
    std::int32_t id_ = 0;
    // The newest producer last; earlier ones still running run beside it until `stop`.
    std::vector<std::unique_ptr<Thread>> producers_;
};

} // namespace orvane
