#ifndef CSFML1_SYSTEM_H
#define CSFML1_SYSTEM_H

#include <csfml1/config.h>

CSFML1_EXTERN_C_BEGIN

typedef struct sfClock sfClock;
typedef struct sfMutex sfMutex;

CSFML1_API sfClock* sfClock_Create(void);
CSFML1_API void sfClock_Destroy(sfClock* clock);
/* Seconds elapsed since the clock was created or last reset. */
CSFML1_API float sfClock_GetTime(sfClock* clock);
CSFML1_API void sfClock_Reset(sfClock* clock);

CSFML1_API sfMutex* sfMutex_Create(void);
CSFML1_API void sfMutex_Destroy(sfMutex* mutex);
/* Returns once the calling thread holds the mutex. */
CSFML1_API void sfMutex_Lock(sfMutex* mutex);
CSFML1_API void sfMutex_Unlock(sfMutex* mutex);

/* Suspends the calling thread for that many seconds; nothing for zero or less. */
CSFML1_API void sfSleep(float duration);

CSFML1_EXTERN_C_END

#endif
