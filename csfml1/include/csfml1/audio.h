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

typedef struct sfSoundStream sfSoundStream;
typedef struct sfSoundRecorder sfSoundRecorder;
/* A buffer recorder is a recorder: the sfSoundRecorder_Start, _Stop and _GetSampleRate functions
   accept it, cast to sfSoundRecorder*. */
typedef struct sfSoundBufferRecorder sfSoundBufferRecorder;

/* One block handed to a stream: interleaved samples, all channels counted. */
typedef struct {
    sfInt16* Samples;
    unsigned int NbSamples;
} sfSoundStreamChunk;

/* Asked on play from a stopped state: 0 refuses to play. */
typedef sfBool (*sfSoundStreamStartCallback)(void* userData);
/* Fills the chunk with the next block, which must stay valid until the next call; 0 ends playback
   once what is queued has played. Called on the stream's own thread. */
typedef sfBool (*sfSoundStreamGetDataCallback)(sfSoundStreamChunk* chunk, void* userData);

CSFML1_API sfSoundStream* sfSoundStream_Create(sfSoundStreamStartCallback onStart,
                                               sfSoundStreamGetDataCallback onGetData,
                                               unsigned int channelsCount, unsigned int sampleRate,
                                               void* userData);
/* Stops the stream first: no callback runs once it has returned. */
CSFML1_API void sfSoundStream_Destroy(sfSoundStream* stream);
CSFML1_API void sfSoundStream_Play(sfSoundStream* stream);
CSFML1_API void sfSoundStream_Pause(sfSoundStream* stream);
/* No callback runs once it has returned. */
CSFML1_API void sfSoundStream_Stop(sfSoundStream* stream);
CSFML1_API sfSoundStatus sfSoundStream_GetStatus(sfSoundStream* stream);
CSFML1_API void sfSoundStream_SetPitch(sfSoundStream* stream, float pitch);
CSFML1_API void sfSoundStream_SetVolume(sfSoundStream* stream, float volume);
CSFML1_API void sfSoundStream_SetPosition(sfSoundStream* stream, float x, float y, float z);
CSFML1_API void sfSoundStream_SetMinDistance(sfSoundStream* stream, float distance);
CSFML1_API void sfSoundStream_SetAttenuation(sfSoundStream* stream, float attenuation);
CSFML1_API float sfSoundStream_GetPitch(sfSoundStream* stream);
CSFML1_API float sfSoundStream_GetVolume(sfSoundStream* stream);
CSFML1_API void sfSoundStream_GetPosition(sfSoundStream* stream, float* x, float* y, float* z);
CSFML1_API float sfSoundStream_GetMinDistance(sfSoundStream* stream);
CSFML1_API float sfSoundStream_GetAttenuation(sfSoundStream* stream);

/* Handed each captured block on the capture thread; the samples are valid only during the call.
   0 stops capturing. */
typedef sfBool (*sfSoundRecorderProcessCallback)(const sfInt16* samples, size_t samplesCount,
                                                 void* userData);

CSFML1_API sfSoundRecorder* sfSoundRecorder_Create(sfSoundRecorderProcessCallback onProcess,
                                                   void* userData);
/* Stops capturing first: no callback runs once it has returned. */
CSFML1_API void sfSoundRecorder_Destroy(sfSoundRecorder* recorder);
/* Captures from the default device; nothing when there is none. */
CSFML1_API void sfSoundRecorder_Start(sfSoundRecorder* recorder, unsigned int sampleRate);
/* No callback runs once it has returned. */
CSFML1_API void sfSoundRecorder_Stop(sfSoundRecorder* recorder);
CSFML1_API unsigned int sfSoundRecorder_GetSampleRate(sfSoundRecorder* recorder);

CSFML1_API sfSoundBufferRecorder* sfSoundBufferRecorder_Create(void);
CSFML1_API void sfSoundBufferRecorder_Destroy(sfSoundBufferRecorder* recorder);
/* The buffer recorder's own buffer, holding what the last capture took; it lives as long as the
   recorder. */
CSFML1_API sfSoundBuffer* sfSoundBufferRecorder_GetBuffer(sfSoundBufferRecorder* recorder);



CSFML1_EXTERN_C_END

#endif
