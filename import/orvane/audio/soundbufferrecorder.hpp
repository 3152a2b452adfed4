#pragma once

#include "orvane/audio/soundbuffer.hpp"
#include "orvane/audio/soundrecorder.hpp"

#include <csfml1/audio.h>

#include <memory>

namespace orvane {

// A recorder whose native object keeps what it captures. It takes no id and no queue; its worker
// ends at once.
class SoundBufferRecorder : public SoundRecorder {
public:
    SoundBufferRecorder();
    // Destroys only the native buffer recorder.
    ~SoundBufferRecorder() override;

    // A new wrapper, every call, over the recorder's own native buffer, which it borrows: it is
    // valid while the recorder lives, and holds what the last recording took.
    virtual std::shared_ptr<SoundBuffer> getBuffer();

    sfSoundBufferRecorder* getBufferRecorderHandle() const noexcept { return bufferHandle_; }

private:
    explicit SoundBufferRecorder(sfSoundBufferRecorder* handle);

    sfSoundBufferRecorder* bufferHandle_;
};

} // namespace orvane
