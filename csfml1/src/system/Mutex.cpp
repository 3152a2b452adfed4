/*
 * Locks and unlocks an SFML mutex, skipping null; it is recursive, so each lock a thread takes
 * needs its own unlock.
 */
#include "Guard.hpp"
#include "MutexStruct.hpp"

#include <csfml1/system.h>

using csfml1::guard;

sfMutex* sfMutex_Create(void) {
    return csfml1::create<sfMutex>();
}

void sfMutex_Destroy(sfMutex* mutex) {
    guard([&] { delete mutex; });
}

void sfMutex_Lock(sfMutex* mutex) {
    guard([&] {
        if (mutex)
            mutex->This.lock();
    });
}

void sfMutex_Unlock(sfMutex* mutex) {
    guard([&] {
        if (mutex)
            mutex->This.unlock();
    });
}
