/*
 * Creates, runs and frees recorders through their common sfSoundRecorder base, so start, stop and
 * rate serve both kinds.
 */
#include "SoundRecorderStruct.hpp"

#include "Guard.hpp"

// A null onProcess is accepted, but the first captured block then ends the recording.
sfSoundRecorder* sfSoundRecorder_Create(sfSoundRecorderProcessCallback onProcess, void* userData) {
    return csfml1::create<PlainRecorder>(onProcess, userData);
}

void sfSoundRecorder_Destroy(sfSoundRecorder* recorder) {
    // The virtual destructor takes delete to the derived recorder, which stops capturing before
    // its parts go.
    csfml1::guard([&] { delete recorder; });
}

void sfSoundRecorder_Start(sfSoundRecorder* recorder, unsigned int sampleRate) {
    csfml1::guard([&] {
        // Without a capture device SFML says so on its error stream and records nothing.
        if (recorder && sampleRate > 0 && sf::SoundRecorder::isAvailable())
            recorder->Base.start(sampleRate);
    });
}

void sfSoundRecorder_Stop(sfSoundRecorder* recorder) {
    csfml1::guard([&] {
        if (recorder)
            recorder->Base.stop();
    });
}

unsigned int sfSoundRecorder_GetSampleRate(sfSoundRecorder* recorder) {
    return csfml1::guard(0u, [&] { return recorder ? recorder->Base.getSampleRate() : 0u; });
}
