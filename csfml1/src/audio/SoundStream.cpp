/*
 * Plays audio that the caller supplies block by block. sfSoundStream_Create checks the format and
 * builds a CallbackStream; sfSoundStream_Play may ask the start callback first and then starts
 * SFML, whose own thread calls onGetData whenever it needs another block. The callbacks and
 * userData are kept as given, so they must stay usable until the stream has stopped, and the data
 * callback must cope with running beside the caller's thread. The other functions test for null
 * and pass on to the SFML stream.
 */
#include "SoundStreamStruct.hpp"

#include "Convert.hpp"

CallbackStream::CallbackStream(sfSoundStreamStartCallback onStart, sfSoundStreamGetDataCallback onGetData,
                               unsigned int channelsCount, unsigned int sampleRate, void* userData)
    : onStart_(onStart), onGetData_(onGetData), userData_(userData) {
    // SFML refuses to play a stream that has not been told its channel count and rate.
    initialize(channelsCount, sampleRate);
}

CallbackStream::~CallbackStream() {
    // stop waits for SFML's thread to end, so no data callback runs once it returns.
    stop();
}

bool CallbackStream::askStart() const {
    return onStart_ == nullptr || onStart_(userData_) != 0;
}

bool CallbackStream::onGetData(Chunk& data) {
    // Cleared first, so that each early return below leaves SFML an empty block instead of stray
    // samples.
    data.samples = nullptr;
    data.sampleCount = 0;
    if (onGetData_ == nullptr)
        return false;
    sfSoundStreamChunk chunk{nullptr, 0};
    const bool more = onGetData_(&chunk, userData_) != 0;
    // A last block is not played: its samples come with the answer that nothing follows.
    if (!more || chunk.Samples == nullptr || chunk.NbSamples == 0)
        return false;
    // Only the pointer is handed on, and SFML reads the samples after the callback has returned:
    // they must not sit in the callback's local variables.
    data.samples = chunk.Samples;
    // Counts the samples of all channels: a stereo block of 50 ms at 44100 Hz is 2205 frames, so
    // 4410 samples.
    data.sampleCount = chunk.NbSamples;
    return true;
}

namespace {
// A channel count or rate that SFML cannot play leaves the stream without channels.
bool playable(unsigned int channelsCount, unsigned int sampleRate) {
    return channelsCount >= 1 && channelsCount <= 8 && sampleRate > 0;
}
} // namespace

sfSoundStream* sfSoundStream_Create(sfSoundStreamStartCallback onStart, sfSoundStreamGetDataCallback onGetData,
                                    unsigned int channelsCount, unsigned int sampleRate, void* userData) {
    if (!playable(channelsCount, sampleRate))
        return nullptr;
    return csfml1::create<sfSoundStream>(onStart, onGetData, channelsCount, sampleRate, userData);
}

void sfSoundStream_Destroy(sfSoundStream* stream) {
    csfml1::guard([&] { delete stream; });
}

// A start callback that answers 0 leaves the stream stopped. Without a start callback askStart is
// true and playing begins at once.
void sfSoundStream_Play(sfSoundStream* stream) {
    csfml1::guard([&] {
        if (!stream)
            return;
        // Resuming a paused stream is no new start.
        if (stream->This.getStatus() == sf::SoundSource::Stopped && !stream->This.askStart())
            return;
        stream->This.play();
    });
}

void sfSoundStream_Pause(sfSoundStream* stream) {
    csfml1::guard([&] {
        if (stream)
            stream->This.pause();
    });
}

// Waits for the streaming thread, so it must not be called from the data callback, which runs on
// that thread.
void sfSoundStream_Stop(sfSoundStream* stream) {
    csfml1::guard([&] {
        if (stream)
            stream->This.stop();
    });
}

sfSoundStatus sfSoundStream_GetStatus(sfSoundStream* stream) {
    return csfml1::guard(sfStopped, [&] {
        return stream ? csfml1::convert(stream->This.getStatus()) : sfStopped;
    });
}

void sfSoundStream_SetPitch(sfSoundStream* stream, float pitch) {
    csfml1::guard([&] {
        if (stream)
            stream->This.setPitch(pitch);
    });
}

void sfSoundStream_SetVolume(sfSoundStream* stream, float volume) {
    csfml1::guard([&] {
        if (stream)
            stream->This.setVolume(volume);
    });
}

void sfSoundStream_SetPosition(sfSoundStream* stream, float x, float y, float z) {
    csfml1::guard([&] {
        if (stream)
            stream->This.setPosition(x, y, z);
    });
}

void sfSoundStream_SetMinDistance(sfSoundStream* stream, float distance) {
    csfml1::guard([&] {
        if (stream)
            stream->This.setMinDistance(distance);
    });
}

void sfSoundStream_SetAttenuation(sfSoundStream* stream, float attenuation) {
    csfml1::guard([&] {
        if (stream)
            stream->This.setAttenuation(attenuation);
    });
}

float sfSoundStream_GetPitch(sfSoundStream* stream) {
    return csfml1::guard(0.f, [&] { return stream ? stream->This.getPitch() : 0.f; });
}

float sfSoundStream_GetVolume(sfSoundStream* stream) {
    return csfml1::guard(0.f, [&] { return stream ? stream->This.getVolume() : 0.f; });
}

// A null stream leaves x, y and z unwritten, so callers should set them beforehand.
void sfSoundStream_GetPosition(sfSoundStream* stream, float* x, float* y, float* z) {
    csfml1::guard([&] {
        if (!stream)
            return;
        csfml1::convert(stream->This.getPosition(), x, y, z);
    });
}

float sfSoundStream_GetMinDistance(sfSoundStream* stream) {
    return csfml1::guard(0.f, [&] { return stream ? stream->This.getMinDistance() : 0.f; });
}

float sfSoundStream_GetAttenuation(sfSoundStream* stream) {
    return csfml1::guard(0.f, [&] { return stream ? stream->This.getAttenuation() : 0.f; });
}
