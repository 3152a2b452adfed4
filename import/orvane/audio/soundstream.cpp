/*
 * Plays sound that the program makes as it goes, passing blocks from a producer thread to a native
 * stream. play starts the native stream and a thread running produceLoop, which fills queue_;
 * getDataCallback takes blocks from there and keeps the latest in current_. Both sides exchange
 * blocks under mutex_, and clearing streaming_ makes both give up waiting. initialize has to come
 * before play, which does nothing without a native stream. The callbacks reach their object
 * through the registry, by the id whose address they receive.
 */
#include "orvane/audio/soundstream.hpp"

#include "orvane/detail/convert.hpp"
#include "orvane/detail/registry.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/system/lock.hpp"
#include "orvane/system/sleep.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace orvane {
namespace {
constexpr const char* streamFile = "orvane.audio.soundstream";

using Streams = detail::Registry<SoundStream>;
} // namespace

// What a producer's run shares with its joiner: the stream it keeps alive (null when the stream is
// not shared) and whether its data ran out.
struct SoundStream::Producer {
    std::shared_ptr<SoundStream> stream;
    std::atomic<bool> ranOut{false};

    ~Producer() {
        // The last reference: let what the native stream holds play out before the stream goes.
        if (stream && ranOut.load() && stream.use_count() == 1)
            stream->finishPlaying();
    }
};

SoundStream::SoundStream() : id_(Streams::instance().insert(this)) {}

SoundStream::~SoundStream() {
    try {
        // Inside a destructor this runs SoundStream's own stop, not an override, and
        // weak_from_this yields null there.
        stop();
    } catch (...) {
        // A destructor has nobody to raise it to; an explicit stop would have.
    }
    // The native stream goes before the registry entry and the blocks, because until then its
    // callbacks may look this object up and read the samples in current_.
    if (handle_)
        ::sfSoundStream_Destroy(handle_);
    Streams::instance().remove(id_);
    releaseBlocks();
}

void SoundStream::initialize(std::uint32_t channelsCount, std::uint32_t sampleRate) {
    // The earlier native stream would otherwise go on calling back into this stream.
    if (handle_) {
        // When this raises a producer's error, the earlier native stream, channel count and sample
        // rate stay as they were.
        stop();
        ::sfSoundStream_Destroy(std::exchange(handle_, nullptr));
    }
    channelsCount_ = channelsCount;
    sampleRate_ = sampleRate;
    // The callbacks get the address of id_, so that member must stay in place for as long as the
    // native stream exists.
    handle_ = ::sfSoundStream_Create(&SoundStream::startCallback, &SoundStream::getDataCallback, channelsCount,
                                     sampleRate, &id_);
}

void SoundStream::play() {
    if (!handle_)
        return;
    // Set before the thread starts, as produceLoop ends at once when it finds this false.
    streaming_.store(true);
    ::sfSoundStream_Play(handle_);
    auto producer = std::make_shared<Producer>();
    producer->stream = weak_from_this().lock();
    // The lambda holds a plain pointer to the Producer; holdUntilJoined hands the ownership to the
    // thread object, so it must come before launch.
    auto thread = std::make_unique<Thread>([this, p = producer.get()](void*) { produceLoop(*p); }, nullptr);
    thread->holdUntilJoined(std::move(producer));
    producers_.push_back(std::move(thread));
    producers_.back()->launch();
}

void SoundStream::pause() {
    if (handle_)
        ::sfSoundStream_Pause(handle_);
}

void SoundStream::stop() {
    // Kept alive while its producers hand back their references, when it is shared.
    const std::shared_ptr<SoundStream> self = weak_from_this().lock();
    // Cleared first, so that a data callback waiting on an empty queue and the producers leave
    // their loops instead of holding up the native stop and the joins below.
    streaming_.store(false);
    if (handle_)
        ::sfSoundStream_Stop(handle_);
    std::exception_ptr error;
    for (const auto& producer : producers_) {
        try {
            // Joined without mutex_ held, because a producer needs it to finish its block. One
            // failure does not skip the remaining joins; the first error is raised at the end.
            producer->wait();
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    producers_.clear();
    {
        // The samples can go only now that the native stream has been stopped.
        const Lock lock(mutex_);
        delete std::exchange(current_, nullptr);
    }
    if (error)
        std::rethrow_exception(error);
}

std::uint32_t SoundStream::getChannelsCount() const {
    return channelsCount_;
}

std::uint32_t SoundStream::getSampleRate() const {
    return sampleRate_;
}

SoundStatus SoundStream::getStatus() const {
    return handle_ ? detail::fromC<SoundStatus>(::sfSoundStream_GetStatus(handle_)) : SoundStatus::Stopped;
}

void SoundStream::setPitch(float pitch) {
    if (handle_)
        ::sfSoundStream_SetPitch(handle_, pitch);
}

void SoundStream::setVolume(float volume) {
    // Checked before the handle, so a bad volume raises even without a native stream: 100 passes,
    // 100.5 raises, and NaN raises because it fails both comparisons.
    enforce(volume >= 0.f && volume <= 100.f, streamFile);
    if (handle_)
        ::sfSoundStream_SetVolume(handle_, volume);
}

void SoundStream::setPosition(float x, float y, float z) {
    if (handle_)
        ::sfSoundStream_SetPosition(handle_, x, y, z);
}

void SoundStream::setPosition(Vector3<float> position) {
    if (handle_)
        ::sfSoundStream_SetPosition(handle_, position.x, position.y, position.z);
}

void SoundStream::setMinDistance(float distance) {
    if (handle_)
        ::sfSoundStream_SetMinDistance(handle_, distance);
}

void SoundStream::setAttenuation(float attenuation) {
    if (handle_)
        ::sfSoundStream_SetAttenuation(handle_, attenuation);
}

float SoundStream::getPitch() const {
    return handle_ ? ::sfSoundStream_GetPitch(handle_) : 0.f;
}

float SoundStream::getVolume() const {
    return handle_ ? ::sfSoundStream_GetVolume(handle_) : 0.f;
}

Vector3<float> SoundStream::getPosition() const {
    Vector3<float> position;
    if (handle_)
        ::sfSoundStream_GetPosition(handle_, &position.x, &position.y, &position.z);
    return position;
}

float SoundStream::getMinDistance() const {
    return handle_ ? ::sfSoundStream_GetMinDistance(handle_) : 0.f;
}

float SoundStream::getAttenuation() const {
    return handle_ ? ::sfSoundStream_GetAttenuation(handle_) : 0.f;
}

sfBool SoundStream::startCallback(void* userData) noexcept {
    SoundStream* stream = Streams::instance().find(userData);
    if (!stream)
        return sfTrue;
    bool answer = false;
    try {
        answer = stream->onStart();
    } catch (...) {
        // An error must not reach the C library; a stream that cannot start stays silent.
        answer = false;
    }
    // A refusal thus also ends produceLoop, which watches this flag.
    stream->streaming_.store(answer);
    return detail::toC(answer);
}

sfBool SoundStream::getDataCallback(sfSoundStreamChunk* chunk, void* userData) noexcept {
    SoundStream* stream = Streams::instance().find(userData);
    if (!stream)
        return sfFalse;
    try {
        // Waits outside the lock, so that the producer can queue a block meanwhile. After a stop
        // with nothing queued, the answer stays false.
        while (stream->queue_.empty() && stream->streaming_.load())
            sleep(0.01f);
        bool answer = false;
        const Lock lock(stream->mutex_);
        if (!stream->queue_.empty()) {
            // The previous block is freed only when the next is taken, since the chunk handed out
            // earlier points into its samples.
            delete stream->current_;
            stream->current_ = stream->queue_.dequeue();
            answer = stream->current_->keepStreaming;
            auto& samples = stream->current_->samples;
            if (chunk) {
                chunk->Samples = answer ? samples.data() : nullptr;
                chunk->NbSamples = answer ? static_cast<unsigned int>(std::min<std::size_t>(
                                                samples.size(), std::numeric_limits<unsigned int>::max()))
                                          : 0u;
            }
        }
        return detail::toC(answer);
    } catch (...) {
        return sfFalse;
    }
}

void SoundStream::produceLoop(Producer& producer) {
    bool more = true;
    while (more && streaming_.load()) {
        {
            const Lock lock(mutex_);
            // From an empty queue, one pass makes the count 1 and the next makes it 2; later
            // passes ask for nothing until the callback takes a block.
            if (queue_.getCount() < 2) {
                std::vector<std::int16_t> data;
                more = onGetData(data);
                auto block = std::make_unique<Data>(std::move(data), more);
                // The unique_ptr lets go only after enqueue returns, so a block is not leaked if
                // enqueue raises.
                queue_.enqueue(block.get());
                block.release();
            }
        }
        sleep(0.1f);
    }
    // Stays false when a stop ended the loop while more data was due, so ~Producer then does not
    // wait for playback.
    producer.ranOut.store(!more);
}

void SoundStream::releaseBlocks() noexcept {
    // Blocks that never reached the native stream go with the stream.
    while (Data* block = queue_.dequeue())
        delete block;
    delete std::exchange(current_, nullptr);
}

void SoundStream::finishPlaying() {
    // A paused stream does not report sfPlaying, so it ends the wait too.
    while (handle_ && streaming_.load() && ::sfSoundStream_GetStatus(handle_) == sfPlaying)
        sleep(0.1f);
}

} // namespace orvane
