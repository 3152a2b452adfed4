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
