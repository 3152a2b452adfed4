/*
 * Makes and frees recorders that keep their capture in memory, and hands that capture out as an
 * sfSoundBuffer.
 */
#include "SoundBufferRecorderStruct.hpp"

#include "Guard.hpp"

sfSoundBufferRecorder* sfSoundBufferRecorder_Create(void) {
    return csfml1::create<sfSoundBufferRecorder>();
}

void sfSoundBufferRecorder_Destroy(sfSoundBufferRecorder* recorder) {
    csfml1::guard([&] { delete recorder; });
}

sfSoundBuffer* sfSoundBufferRecorder_GetBuffer(sfSoundBufferRecorder* recorder) {
    return csfml1::guard<sfSoundBuffer*>(nullptr, [&]() -> sfSoundBuffer* {
        if (!recorder)
            return nullptr;
        recorder->Buffer.Buffer = recorder->This.getBuffer();
        // Still owned by the recorder: callers must not destroy it, and the next call overwrites
        // it.
        return &recorder->Buffer;
    });
}
