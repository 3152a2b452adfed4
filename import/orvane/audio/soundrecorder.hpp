#pragma once

#include "orvane/object.hpp"
#include "orvane/system/alloc.hpp"
#include "orvane/system/linkedlist.hpp"
#include "orvane/system/mutex.hpp"
#include "orvane/system/thread.hpp"

#include <csfml1/audio.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane {

// One captured block, a copy of its own of what the capture thread was handed.
class Samples : public Object, public ClassAllocation {
public:
    Samples(std::unique_ptr<std::int16_t[]> storage, std::size_t count)
        : samples(storage.get()), samplesCount(count), storage_(std::move(storage)) {}
    std::int16_t* samples;
    std::size_t samplesCount;

private:
    std::unique_ptr<std::int16_t[]> storage_;
};

// Captures from the default device and hands each block, on a worker thread of its own and in
// capture order, to a handler: `onProcessSamples`, a plain function or a bound callback. The
// handler runs with the recorder's mutex held, at most 20 times a second; its answer false ends
// the recording. It must not stop or destroy its own recorder.
//
// Held in a std::shared_ptr, a recorder stays alive while its worker runs: a program that drops
// its last reference records on until the handler answers false. One that is not shared stops
// when it is destroyed. A subclass that overrides `onProcessSamples` calls `stop` in its own
// destructor, since the worker calls the override until then.
class SoundRecorder : public Object, public std::enable_shared_from_this<SoundRecorder> {
public:
    enum class Type : std::int32_t {
        Overridden = 0,
        BoundCallback = 1,
        FunctionCallback = 2,
    };
    // A handler owns the array it is given and answers true to keep recording.
    using FunctionCallback = bool (*)(std::vector<std::int16_t> samples, void* userData);
    using BoundCallback = std::function<bool(std::vector<std::int16_t> samples, void* userData)>;

    // Hands the blocks to `onProcessSamples`.
    SoundRecorder();
    SoundRecorder(FunctionCallback callback, void* userData);
    SoundRecorder(BoundCallback callback, void* userData);
    ~SoundRecorder() override;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Starts capturing and a new worker. Each start records anew: a handler's false answer before
    // is forgotten.
    virtual void start(std::uint32_t sampleRate);
    // Stops capturing and waits for the workers; raises again the error that ended one. Blocks
    // still waiting are released undelivered.
    virtual void stop();
    virtual std::uint32_t getSampleRate() const;
    // Answers true; subclasses handle the blocks here.
    virtual bool onProcessSamples(std::vector<std::int16_t> samples);

    sfSoundRecorder* getHandle() const noexcept { return handle_; }
    std::int32_t getId() const noexcept { return id_; }

    // The C callback that the native recorder calls with the address of the recorder's id.
    static sfBool processSamplesCallback(const sfInt16* samples, std::size_t samplesCount, void* userData) noexcept;

protected:
    // For a recorder over a native object that keeps its samples itself: no id, no queue, no mutex,
    // and a worker that ends at once.
    struct OwnStorage {};
    SoundRecorder(sfSoundRecorder* handle, OwnStorage);

    // The subclass has destroyed the native object itself.
    void releaseHandle() noexcept { handleReleased_ = true; }

private:
    void init();
    void consumeLoop();
    bool handle(std::vector<std::int16_t> samples);
    void discardQueued() noexcept;
    void joinWorkers() noexcept;

    sfSoundRecorder* handle_ = nullptr;
    bool handleReleased_ = false;
    bool ownStorage_ = false;
    FunctionCallback function_ = nullptr;
    BoundCallback bound_;
    void* userData_ = nullptr;
    std::int32_t id_ = 0;
    Type callbackType_ = Type::Overridden;
    std::optional<Mutex> mutex_;
    std::atomic<bool> running_{false};
    bool keepRecording_ = true;
    LinkedList<Samples> queue_;
    // The newest worker last; `stop` waits for all of them.
    std::vector<std::unique_ptr<Thread>> workers_;
};

} // namespace orvane
