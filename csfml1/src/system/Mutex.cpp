#include "MutexStruct.hpp"

#include <csfml1/system.h>

#include <new>

sfMutex* sfMutex_Create(void) {
    return new (std::nothrow) sfMutex;
}

void sfMutex_Destroy(sfMutex* mutex) {
    delete mutex;
}

void sfMutex_Lock(sfMutex* mutex) {
    if (mutex)
        mutex->This.lock();
}

void sfMutex_Unlock(sfMutex* mutex) {
    if (mutex)
        mutex->This.unlock();
}
