#ifndef CSFML1_SYSTEM_H
#define CSFML1_SYSTEM_H

#include <csfml1/config.h>

CSFML1_EXTERN_C_BEGIN

typedef struct sfClock sfClock;
typedef struct sfMutex sfMutex;

CSFML1_EXTERN_C_END

#endif
