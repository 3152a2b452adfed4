#ifndef CSFML1_AUDIO_H
#define CSFML1_AUDIO_H

#include <csfml1/config.h>

CSFML1_EXTERN_C_BEGIN

/* The sound status crosses as a 32-bit value. */
typedef enum {
    sfStopped = 0,
    sfPaused = 1,
    sfPlaying = 2
} sfSoundStatus;

typedef struct sfSoundBuffer sfSoundBuffer;

/* ---- Listener, sound buffers, sounds and music ---- */

typedef struct sfSound sfSound;
typedef struct sfMusic sfMusic;

/* The one listener of the process; sounds are heard from where it stands. A position given while
   no sound or buffer exists is kept for the next ones. */
CSFML1_API void sfListener_SetPosition(float x, float y, float z);

/* Decoded 16-bit samples. The file and memory loaders read WAV, OGG/Vorbis and FLAC; null on
   failure. */
CSFML1_API sfSoundBuffer* sfSoundBuffer_CreateFromFile(const char* filename);
CSFML1_API sfSoundBuffer* sfSoundBuffer_CreateFromMemory(const void* data, size_t sizeInBytes);
/* Copies samplesCount interleaved samples; null for no samples, 0 channels, a rate of 0, or what
   OpenAL cannot take (a last frame short of its channels, a rate beyond its reach). */
CSFML1_API sfSoundBuffer* sfSoundBuffer_CreateFromSamples(const sfInt16* samples, size_t samplesCount,
                                                          unsigned int channelsCount, unsigned int sampleRate);
CSFML1_API void sfSoundBuffer_Destroy(sfSoundBuffer* soundBuffer);
/* The format follows the file's extension: wav, ogg or flac. */
CSFML1_API sfBool sfSoundBuffer_SaveToFile(const sfSoundBuffer* soundBuffer, const char* filename);
/* The buffer's own samples, valid while it lives; null when it holds none. */
CSFML1_API const sfInt16* sfSoundBuffer_GetSamples(const sfSoundBuffer* soundBuffer);
CSFML1_API size_t sfSoundBuffer_GetSamplesCount(const sfSoundBuffer* soundBuffer);
CSFML1_API unsigned int sfSoundBuffer_GetSampleRate(const sfSoundBuffer* soundBuffer);
CSFML1_API unsigned int sfSoundBuffer_GetChannelsCount(const sfSoundBuffer* soundBuffer);
/* In seconds. */
CSFML1_API float sfSoundBuffer_GetDuration(const sfSoundBuffer* soundBuffer);

/* A sound plays a buffer, which must outlive it or be taken away first; null takes it away. */
CSFML1_API sfSound* sfSound_Create(void);
CSFML1_API void sfSound_Destroy(sfSound* sound);
CSFML1_API void sfSound_Play(sfSound* sound);
CSFML1_API void sfSound_Pause(sfSound* sound);
CSFML1_API void sfSound_Stop(sfSound* sound);
CSFML1_API void sfSound_SetBuffer(sfSound* sound, const sfSoundBuffer* buffer);
CSFML1_API void sfSound_SetLoop(sfSound* sound, sfBool loop);
CSFML1_API void sfSound_SetPitch(sfSound* sound, float pitch);
/* 0 to 100. */
CSFML1_API void sfSound_SetVolume(sfSound* sound, float volume);
CSFML1_API void sfSound_SetPosition(sfSound* sound, float x, float y, float z);
CSFML1_API void sfSound_SetMinDistance(sfSound* sound, float minDistance);
CSFML1_API void sfSound_SetAttenuation(sfSound* sound, float attenuation);
CSFML1_API sfBool sfSound_GetLoop(const sfSound* sound);
CSFML1_API float sfSound_GetPitch(const sfSound* sound);
CSFML1_API float sfSound_GetVolume(const sfSound* sound);
CSFML1_API void sfSound_GetPosition(const sfSound* sound, float* x, float* y, float* z);
CSFML1_API float sfSound_GetMinDistance(const sfSound* sound);
CSFML1_API float sfSound_GetAttenuation(const sfSound* sound);
CSFML1_API sfSoundStatus sfSound_GetStatus(const sfSound* sound);
/* In seconds. */
CSFML1_API float sfSound_GetPlayingOffset(const sfSound* sound);

/* Music is read while it plays. The memory loader keeps a copy of the block. */
CSFML1_API sfMusic* sfMusic_CreateFromFile(const char* filename);
CSFML1_API sfMusic* sfMusic_CreateFromMemory(const void* data, size_t sizeInBytes);
CSFML1_API void sfMusic_Destroy(sfMusic* music);
CSFML1_API void sfMusic_Play(sfMusic* music);
CSFML1_API void sfMusic_Stop(sfMusic* music);
CSFML1_API void sfMusic_Pause(sfMusic* music);
CSFML1_API unsigned int sfMusic_GetChannelsCount(const sfMusic* music);
CSFML1_API unsigned int sfMusic_GetSampleRate(const sfMusic* music);
/* In seconds. */
CSFML1_API float sfMusic_GetDuration(const sfMusic* music);
CSFML1_API sfSoundStatus sfMusic_GetStatus(const sfMusic* music);
CSFML1_API sfBool sfMusic_GetLoop(const sfMusic* music);
CSFML1_API float sfMusic_GetPitch(const sfMusic* music);
CSFML1_API float sfMusic_GetVolume(const sfMusic* music);
CSFML1_API void sfMusic_GetPosition(const sfMusic* music, float* x, float* y, float* z);
CSFML1_API float sfMusic_GetMinDistance(const sfMusic* music);
CSFML1_API float sfMusic_GetAttenuation(const sfMusic* music);
CSFML1_API void sfMusic_SetLoop(sfMusic* music, sfBool loop);
CSFML1_API void sfMusic_SetPitch(sfMusic* music, float pitch);
/* 0 to 100. */
CSFML1_API void sfMusic_SetVolume(sfMusic* music, float volume);
CSFML1_API void sfMusic_SetPosition(sfMusic* music, float x, float y, float z);
CSFML1_API void sfMusic_SetMinDistance(sfMusic* music, float minDistance);
CSFML1_API void sfMusic_SetAttenuation(sfMusic* music, float attenuation);



/* ---- Sound streams and sound recorders ---- */



CSFML1_EXTERN_C_END

#endif
