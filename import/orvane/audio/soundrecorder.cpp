/*
 * Moves captured audio from the library's capture thread to a handler on a worker thread. The C
 * callback finds its recorder in a registry, copies the samples into a block and queues it; the
 * worker takes one block a pass and hands it to the chosen handler. The mutex is held while a
 * block is queued or handled, and it guards the handler's last answer, which the next callback
 * returns to the library. Stopping ends the capture first, then the workers, and then frees what
 * is still queued.
 */
#include "orvane/audio/soundrecorder.hpp"

#include "orvane/detail/convert.hpp"
#include "orvane/detail/registry.hpp"
#include "orvane/system/lock.hpp"
#include "orvane/system/sleep.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace orvane {
namespace {
using Recorders = detail::Registry<SoundRecorder>;

// The queue holds raw pointers that it is the recorder's duty to delete, so discarding means
// running this over each block.
std::int32_t discardSamples(Samples* block) {
    delete block;
    return 0;
}
} // namespace

SoundRecorder::SoundRecorder() {
    init();
}

SoundRecorder::SoundRecorder(FunctionCallback callback, void* userData)
    : function_(callback), userData_(userData), callbackType_(Type::FunctionCallback) {
    init();
}

SoundRecorder::SoundRecorder(BoundCallback callback, void* userData)
    : bound_(std::move(callback)), userData_(userData), callbackType_(Type::BoundCallback) {
    init();
}

// Skips init, so mutex_ stays empty and running_ false, which makes consumeLoop return at its
// first test.
SoundRecorder::SoundRecorder(sfSoundRecorder* handle, OwnStorage) : handle_(handle), ownStorage_(true) {}

void SoundRecorder::init() {
    // The id is registered before the native recorder exists, since the callback looks it up. The
    // library keeps the address of id_, so the object must stay in place.
    id_ = Recorders::instance().insert(this);
    handle_ = ::sfSoundRecorder_Create(&SoundRecorder::processSamplesCallback, &id_);
    running_.store(true);
    keepRecording_ = true;
    mutex_.emplace();
}

SoundRecorder::~SoundRecorder() {
    if (!handleReleased_) {
        if (running_.load()) {
            try {
                // In a destructor this virtual call reaches this class's own stop, not a
                // subclass's override.
                stop();
            } catch (...) {
                // A destructor has nobody to raise it to; an explicit stop would have.
            }
        }
        // Unregistered before the native recorder goes, so that a late callback finds no recorder
        // and answers false.
        Recorders::instance().remove(id_);
        ::sfSoundRecorder_Destroy(handle_);
    }
    joinWorkers();
    discardQueued();
}

void SoundRecorder::start(std::uint32_t sampleRate) {
    if (!ownStorage_) {
        const Lock lock(*mutex_);
        // Reset before the native start: a first callback that still saw an old false answer would
        // end the new recording at once.
        keepRecording_ = true;
        running_.store(true);
    }
    ::sfSoundRecorder_Start(handle_, sampleRate);
    auto worker = std::make_unique<Thread>([this](void*) { consumeLoop(); }, nullptr);
    // The lock is empty for a recorder not held in a shared_ptr; such a recorder must be stopped
    // or destroyed by its owner.
    if (auto self = weak_from_this().lock())
        worker->holdUntilJoined(std::move(self));
    // Stored before launch, so a failure to grow the vector cannot leave a running thread without
    // an owner.
    workers_.push_back(std::move(worker));
    workers_.back()->launch();
}

void SoundRecorder::stop() {
    // Kept alive while its workers hand back their references, when it is shared.
    const std::shared_ptr<SoundRecorder> self = weak_from_this().lock();
    ::sfSoundRecorder_Stop(handle_);
    // Workers see this at their next loop test, so each may take one more sleep of 0.05 s, and
    // handle one more block, before it ends.
    running_.store(false);
    // The first error is kept and raised at the very end, so that every worker has been joined and
    // the queue emptied by then.
    std::exception_ptr error;
    for (const auto& worker : workers_) {
        try {
            worker->wait();
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    workers_.clear();
    // Blocks still waiting would never be delivered: the next start records anew.
    if (mutex_) {
        const Lock lock(*mutex_);
        discardQueued();
    }
    if (error)
        std::rethrow_exception(error);
}

std::uint32_t SoundRecorder::getSampleRate() const {
    return handle_ ? ::sfSoundRecorder_GetSampleRate(handle_) : 0u;
}

bool SoundRecorder::onProcessSamples(std::vector<std::int16_t>) {
    return true;
}

sfBool SoundRecorder::processSamplesCallback(const sfInt16* samples, std::size_t samplesCount,
                                             void* userData) noexcept {
    SoundRecorder* recorder = Recorders::instance().find(userData);
    if (!recorder || !recorder->mutex_)
        return sfFalse;
    try {
        const Lock lock(*recorder->mutex_);
        if (recorder->keepRecording_) {
            // A null pointer counts as zero samples, so nothing is read through it and an empty
            // block is queued.
            const std::size_t count = samples ? samplesCount : 0;
            auto storage = std::make_unique<std::int16_t[]>(count);
            std::copy_n(samples, count, storage.get());
            auto block = std::make_unique<Samples>(std::move(storage), count);
            // Released after enqueue returns: if it raises, the unique_ptr still owns the block
            // and frees it.
            recorder->queue_.enqueue(block.get());
            block.release();
        }
        return detail::toC(recorder->keepRecording_);
    } catch (...) {
        // No room for the block: the recording ends rather than go on with a gap.
        return sfFalse;
    }
}

bool SoundRecorder::handle(std::vector<std::int16_t> samples) {
    switch (callbackType_) {
    case Type::FunctionCallback:
        return function_(std::move(samples), userData_);
    case Type::BoundCallback:
        return bound_(std::move(samples), userData_);
    case Type::Overridden:
        break;
    }
    return onProcessSamples(std::move(samples));
}

void SoundRecorder::consumeLoop() {
    while (running_.load()) {
        // One block a pass caps the rate: three waiting blocks need three passes, at least 0.15 s.
        sleep(0.05f);
        if (queue_.empty())
            continue;
        const Lock lock(*mutex_);
        // Released however the pass ends, a handler's error included.
        const std::unique_ptr<Samples> block(queue_.dequeue());
        if (!block)
            continue; // taken by another worker of an earlier start
        std::vector<std::int16_t> array(block->samples, block->samples + block->samplesCount);
        const bool answer = handle(std::move(array));
        // Written under the lock that the callback also takes, so the capture thread stops adding
        // blocks once the answer is false.
        keepRecording_ = answer;
        if (!answer) {
            queue_.consumeEach(&discardSamples);
            return;
        }
    }
}

void SoundRecorder::discardQueued() noexcept {
    queue_.consumeEach(&discardSamples);
}

void SoundRecorder::joinWorkers() noexcept {
    // Their bodies use this object: none may outlive it.
    for (const auto& worker : workers_) {
        // Errors are swallowed because this runs in the destructor; after a stop the list is
        // already empty.
        try {
            worker->wait();
        } catch (...) {
        }
    }
    workers_.clear();
}

} // namespace orvane
