// The audio module of the double: listener, sound buffers, sounds and music.
#include "recorder.hpp"

#include <csfml1/audio.h>

extern "C" {

// The coordinates go to the recorder and no listener position is kept in this module, so a test
// checks the call itself and not a resulting state.
void sfListener_SetPosition(float x, float y, float z) {
    REC_VOID(sfListener_SetPosition, x, y, z);
}
// The file name appears twice: rec::text(filename) is the quoted form for the log, so a.wav is
// shown as "a.wav" and a null pointer as null, while the last argument is the raw pointer. This
// body opens no file, so a name that does not exist gets a handle too.
sfSoundBuffer* sfSoundBuffer_CreateFromFile(const char* filename) {
    return REC_CALL_SHOWN(sfSoundBuffer_CreateFromFile, rec::args(rec::text(filename)),
        rec::handle<sfSoundBuffer>(), filename);
}
// Passes on the address and size without reading the bytes, so the log can tell which block was
// given but not what it held.
sfSoundBuffer* sfSoundBuffer_CreateFromMemory(const void* data, size_t sizeInBytes) {
    return REC_CALL(sfSoundBuffer_CreateFromMemory, rec::handle<sfSoundBuffer>(), data, sizeInBytes);
}
sfSoundBuffer* sfSoundBuffer_CreateFromSamples(const sfInt16* samples, size_t samplesCount,
                                               unsigned int channelsCount, unsigned int sampleRate) {
    return REC_CALL(sfSoundBuffer_CreateFromSamples, rec::handle<sfSoundBuffer>(), samples, samplesCount,
        channelsCount, sampleRate);
}
void sfSoundBuffer_Destroy(sfSoundBuffer* soundBuffer) {
    REC_VOID(sfSoundBuffer_Destroy, soundBuffer);
}
// Because the file name needs rec::text, the shown list has to name every argument by hand, in
// parameter order. The default result is sfFalse, so a caller takes its failure path unless a test
// scripts another answer; sfImage_SaveToFile defaults to sfTrue instead.
sfBool sfSoundBuffer_SaveToFile(const sfSoundBuffer* soundBuffer, const char* filename) {
    return REC_CALL_SHOWN(sfSoundBuffer_SaveToFile, rec::args(rec::show(soundBuffer), rec::text(filename)),
        sfFalse, soundBuffer, filename);
}
const sfInt16* sfSoundBuffer_GetSamples(const sfSoundBuffer* soundBuffer) {
    // The cast gives the null the function's own pointer type, where a bare nullptr would be a
    // std::nullptr_t. Together with the zero from sfSoundBuffer_GetSamplesCount it describes a
    // buffer without samples, so a loop bounded by that count does not touch the null pointer.
    return REC_CALL(sfSoundBuffer_GetSamples, static_cast<const sfInt16*>(nullptr), soundBuffer);
}
size_t sfSoundBuffer_GetSamplesCount(const sfSoundBuffer* soundBuffer) {
    return REC_CALL(sfSoundBuffer_GetSamplesCount, size_t{0}, soundBuffer);
}
unsigned int sfSoundBuffer_GetSampleRate(const sfSoundBuffer* soundBuffer) {
    return REC_CALL(sfSoundBuffer_GetSampleRate, 0u, soundBuffer);
}
unsigned int sfSoundBuffer_GetChannelsCount(const sfSoundBuffer* soundBuffer) {
    return REC_CALL(sfSoundBuffer_GetChannelsCount, 0u, soundBuffer);
}
float sfSoundBuffer_GetDuration(const sfSoundBuffer* soundBuffer) {
    return REC_CALL(sfSoundBuffer_GetDuration, 0.f, soundBuffer);
}
sfSound* sfSound_Create(void) {
    return REC_CALL(sfSound_Create, rec::handle<sfSound>());
}
void sfSound_Destroy(sfSound* sound) {
    REC_VOID(sfSound_Destroy, sound);
}
void sfSound_Play(sfSound* sound) {
    REC_VOID(sfSound_Play, sound);
}
void sfSound_Pause(sfSound* sound) {
    REC_VOID(sfSound_Pause, sound);
}
void sfSound_Stop(sfSound* sound) {
    REC_VOID(sfSound_Stop, sound);
}
void sfSound_SetBuffer(sfSound* sound, const sfSoundBuffer* buffer) {
    REC_VOID(sfSound_SetBuffer, sound, buffer);
}
void sfSound_SetLoop(sfSound* sound, sfBool loop) {
    REC_VOID(sfSound_SetLoop, sound, loop);
}
void sfSound_SetPitch(sfSound* sound, float pitch) {
    REC_VOID(sfSound_SetPitch, sound, pitch);
}
void sfSound_SetVolume(sfSound* sound, float volume) {
    REC_VOID(sfSound_SetVolume, sound, volume);
}
void sfSound_SetPosition(sfSound* sound, float x, float y, float z) {
    REC_VOID(sfSound_SetPosition, sound, x, y, z);
}
void sfSound_SetMinDistance(sfSound* sound, float minDistance) {
    REC_VOID(sfSound_SetMinDistance, sound, minDistance);
}
void sfSound_SetAttenuation(sfSound* sound, float attenuation) {
    REC_VOID(sfSound_SetAttenuation, sound, attenuation);
}
// Setters and getters are not linked: after sfSound_SetLoop with sfTrue the default here is still
// sfFalse, and the float getters below likewise default to 0 whatever was set.
sfBool sfSound_GetLoop(const sfSound* sound) {
    return REC_CALL(sfSound_GetLoop, sfFalse, sound);
}
float sfSound_GetPitch(const sfSound* sound) {
    return REC_CALL(sfSound_GetPitch, 0.f, sound);
}
float sfSound_GetVolume(const sfSound* sound) {
    return REC_CALL(sfSound_GetVolume, 0.f, sound);
}
// x, y and z are outputs of the real function, but here they are arguments like the others: this
// body stores nothing through them, so the caller's variables keep the values they had.
void sfSound_GetPosition(const sfSound* sound, float* x, float* y, float* z) {
    REC_VOID(sfSound_GetPosition, sound, x, y, z);
}
float sfSound_GetMinDistance(const sfSound* sound) {
    return REC_CALL(sfSound_GetMinDistance, 0.f, sound);
}
float sfSound_GetAttenuation(const sfSound* sound) {
    return REC_CALL(sfSound_GetAttenuation, 0.f, sound);
}
// The default stays sfStopped even after sfSound_Play, so code that waits for a sound to end goes
// on at once, while code that waits for sfPlaying needs a scripted status.
sfSoundStatus sfSound_GetStatus(const sfSound* sound) {
    return REC_CALL(sfSound_GetStatus, sfStopped, sound);
}
float sfSound_GetPlayingOffset(const sfSound* sound) {
    return REC_CALL(sfSound_GetPlayingOffset, 0.f, sound);
}
// Music is logged by quoted file name like a sound buffer, but the handle has type sfMusic, so the
// compiler keeps it apart from sfSound handles.
sfMusic* sfMusic_CreateFromFile(const char* filename) {
    return REC_CALL_SHOWN(sfMusic_CreateFromFile, rec::args(rec::text(filename)),
        rec::handle<sfMusic>(), filename);
}
sfMusic* sfMusic_CreateFromMemory(const void* data, size_t sizeInBytes) {
    return REC_CALL(sfMusic_CreateFromMemory, rec::handle<sfMusic>(), data, sizeInBytes);
}
void sfMusic_Destroy(sfMusic* music) {
    REC_VOID(sfMusic_Destroy, music);
}
void sfMusic_Play(sfMusic* music) {
    REC_VOID(sfMusic_Play, music);
}
void sfMusic_Stop(sfMusic* music) {
    REC_VOID(sfMusic_Stop, music);
}
void sfMusic_Pause(sfMusic* music) {
    REC_VOID(sfMusic_Pause, music);
}
unsigned int sfMusic_GetChannelsCount(const sfMusic* music) {
    return REC_CALL(sfMusic_GetChannelsCount, 0u, music);
}
unsigned int sfMusic_GetSampleRate(const sfMusic* music) {
    return REC_CALL(sfMusic_GetSampleRate, 0u, music);
}
float sfMusic_GetDuration(const sfMusic* music) {
    return REC_CALL(sfMusic_GetDuration, 0.f, music);
}
// Answers sfStopped by default whether or not sfMusic_Play or sfMusic_Pause was recorded before.
sfSoundStatus sfMusic_GetStatus(const sfMusic* music) {
    return REC_CALL(sfMusic_GetStatus, sfStopped, music);
}
sfBool sfMusic_GetLoop(const sfMusic* music) {
    return REC_CALL(sfMusic_GetLoop, sfFalse, music);
}
float sfMusic_GetPitch(const sfMusic* music) {
    return REC_CALL(sfMusic_GetPitch, 0.f, music);
}
float sfMusic_GetVolume(const sfMusic* music) {
    return REC_CALL(sfMusic_GetVolume, 0.f, music);
}
void sfMusic_GetPosition(const sfMusic* music, float* x, float* y, float* z) {
    REC_VOID(sfMusic_GetPosition, music, x, y, z);
}
float sfMusic_GetMinDistance(const sfMusic* music) {
    return REC_CALL(sfMusic_GetMinDistance, 0.f, music);
}
float sfMusic_GetAttenuation(const sfMusic* music) {
    return REC_CALL(sfMusic_GetAttenuation, 0.f, music);
}
void sfMusic_SetLoop(sfMusic* music, sfBool loop) {
    REC_VOID(sfMusic_SetLoop, music, loop);
}
void sfMusic_SetPitch(sfMusic* music, float pitch) {
    REC_VOID(sfMusic_SetPitch, music, pitch);
}
void sfMusic_SetVolume(sfMusic* music, float volume) {
    REC_VOID(sfMusic_SetVolume, music, volume);
}
void sfMusic_SetPosition(sfMusic* music, float x, float y, float z) {
    REC_VOID(sfMusic_SetPosition, music, x, y, z);
}
void sfMusic_SetMinDistance(sfMusic* music, float minDistance) {
    REC_VOID(sfMusic_SetMinDistance, music, minDistance);
}
void sfMusic_SetAttenuation(sfMusic* music, float attenuation) {
    REC_VOID(sfMusic_SetAttenuation, music, attenuation);
}

} // extern "C"
