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



CSFML1_EXTERN_C_END

#endif
