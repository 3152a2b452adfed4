// The sound stream and sound recorder functions of the double. A test that plays the C library's
// part scripts Create to keep the callbacks and user data, and drives them itself.
#include "recorder.hpp"

#include <csfml1/audio.h>

namespace {
// A C function's address, as the log shows other pointers.
template <class F>
std::string showFunction(F function) {
    // A function pointer does not convert to const void* by itself, so the cast is needed to reach
    // the pointer overload of rec::show. A null callback then comes out as null and others as a
    // hexadecimal address such as 0x401200.
    return rec::show(reinterpret_cast<const void*>(function));
}
} // namespace

extern "C" {

// The two callbacks need showFunction, so all five arguments are listed by hand for the log. They
// follow once more unconverted, with their real types, which lets a scripted Create store them and
// call them later. Nothing in this body calls onStart or onGetData.
sfSoundStream* sfSoundStream_Create(sfSoundStreamStartCallback onStart, sfSoundStreamGetDataCallback onGetData,
                                    unsigned int channelsCount, unsigned int sampleRate, void* userData) {
    return REC_CALL_SHOWN(sfSoundStream_Create,
                          rec::args(showFunction(onStart), showFunction(onGetData), rec::show(channelsCount),
                                    rec::show(sampleRate), rec::show(userData)),
                          rec::handle<sfSoundStream>(), onStart, onGetData, channelsCount, sampleRate, userData);
}
void sfSoundStream_Destroy(sfSoundStream* stream) {
    REC_VOID(sfSoundStream_Destroy, stream);
}
// Records the call; onStart and onGetData do not run from here, so a test that wants samples
// requested calls the kept callbacks itself.
void sfSoundStream_Play(sfSoundStream* stream) {
    REC_VOID(sfSoundStream_Play, stream);
}
void sfSoundStream_Pause(sfSoundStream* stream) {
    REC_VOID(sfSoundStream_Pause, stream);
}
void sfSoundStream_Stop(sfSoundStream* stream) {
    REC_VOID(sfSoundStream_Stop, stream);
}
// The stream is not const here, unlike the parameter of sfSound_GetStatus. The definition must
// repeat the header's signature, because two extern "C" functions of one name cannot differ in
// their parameters.
sfSoundStatus sfSoundStream_GetStatus(sfSoundStream* stream) {
    return REC_CALL(sfSoundStream_GetStatus, sfStopped, stream);
}
void sfSoundStream_SetPitch(sfSoundStream* stream, float pitch) {
    REC_VOID(sfSoundStream_SetPitch, stream, pitch);
}
void sfSoundStream_SetVolume(sfSoundStream* stream, float volume) {
    REC_VOID(sfSoundStream_SetVolume, stream, volume);
}
void sfSoundStream_SetPosition(sfSoundStream* stream, float x, float y, float z) {
    REC_VOID(sfSoundStream_SetPosition, stream, x, y, z);
}
void sfSoundStream_SetMinDistance(sfSoundStream* stream, float distance) {
    REC_VOID(sfSoundStream_SetMinDistance, stream, distance);
}
void sfSoundStream_SetAttenuation(sfSoundStream* stream, float attenuation) {
    REC_VOID(sfSoundStream_SetAttenuation, stream, attenuation);
}
float sfSoundStream_GetPitch(sfSoundStream* stream) {
    return REC_CALL(sfSoundStream_GetPitch, 0.f, stream);
}
float sfSoundStream_GetVolume(sfSoundStream* stream) {
    return REC_CALL(sfSoundStream_GetVolume, 0.f, stream);
}
void sfSoundStream_GetPosition(sfSoundStream* stream, float* x, float* y, float* z) {
    REC_VOID(sfSoundStream_GetPosition, stream, x, y, z);
}
float sfSoundStream_GetMinDistance(sfSoundStream* stream) {
    return REC_CALL(sfSoundStream_GetMinDistance, 0.f, stream);
}
float sfSoundStream_GetAttenuation(sfSoundStream* stream) {
    return REC_CALL(sfSoundStream_GetAttenuation, 0.f, stream);
}

sfSoundRecorder* sfSoundRecorder_Create(sfSoundRecorderProcessCallback onProcess, void* userData) {
    return REC_CALL_SHOWN(sfSoundRecorder_Create, rec::args(showFunction(onProcess), rec::show(userData)),
                          rec::handle<sfSoundRecorder>(), onProcess, userData);
}
void sfSoundRecorder_Destroy(sfSoundRecorder* recorder) {
    REC_VOID(sfSoundRecorder_Destroy, recorder);
}
// The rate is recorded but not remembered: after a start at 44100, sfSoundRecorder_GetSampleRate
// still defaults to 0. No onProcess call comes from here.
void sfSoundRecorder_Start(sfSoundRecorder* recorder, unsigned int sampleRate) {
    REC_VOID(sfSoundRecorder_Start, recorder, sampleRate);
}
void sfSoundRecorder_Stop(sfSoundRecorder* recorder) {
    REC_VOID(sfSoundRecorder_Stop, recorder);
}
unsigned int sfSoundRecorder_GetSampleRate(sfSoundRecorder* recorder) {
    return REC_CALL(sfSoundRecorder_GetSampleRate, 0u, recorder);
}

sfSoundBufferRecorder* sfSoundBufferRecorder_Create(void) {
    return REC_CALL(sfSoundBufferRecorder_Create, rec::handle<sfSoundBufferRecorder>());
}
void sfSoundBufferRecorder_Destroy(sfSoundBufferRecorder* recorder) {
    REC_VOID(sfSoundBufferRecorder_Destroy, recorder);
}
// The default is a handle whether or not a recording was ever made, and it has the sfSoundBuffer
// type, so it can go to the sfSoundBuffer functions.
sfSoundBuffer* sfSoundBufferRecorder_GetBuffer(sfSoundBufferRecorder* recorder) {
    return REC_CALL(sfSoundBufferRecorder_GetBuffer, rec::handle<sfSoundBuffer>(), recorder);
}

} // extern "C"
