#pragma once

#include "orvane/audio/soundrecorder.hpp"

#include <csfml1/audio.h>

namespace orvane {

// A recorder whose native object keeps what it captures. It takes no id and no queue; its worker
// ends at once.
class SoundBufferRecorder : public SoundRecorder {
public:
    SoundBufferRecorder();
    // Destroys only the native buffer recorder.
    ~SoundBufferRecorder() override;

    sfSoundBufferRecorder* getBufferRecorderHandle() const noexcept { return bufferHandle_; }

private:
    explicit SoundBufferRecorder(sfSoundBufferRecorder* handle);

    sfSoundBufferRecorder* bufferHandle_;
};

} // namespace orvane
