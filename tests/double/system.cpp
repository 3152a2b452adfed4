// The system module of the double.
#include "recorder.hpp"

#include <csfml1/system.h>

extern "C" {

// The fake handle is made as an argument, before the hook is looked up, so each call uses up a
// handle even when a scripted hook answers instead.
sfClock* sfClock_Create(void) {
    return REC_CALL(sfClock_Create, rec::handle<sfClock>());
}
void sfClock_Destroy(sfClock* clock) {
    REC_VOID(sfClock_Destroy, clock);
}
float sfClock_GetTime(sfClock* clock) {
    // Time stands still at zero unless the test scripts it.
    return REC_CALL(sfClock_GetTime, 0.f, clock);
}
void sfClock_Reset(sfClock* clock) {
    REC_VOID(sfClock_Reset, clock);
}

sfMutex* sfMutex_Create(void) {
    return REC_CALL(sfMutex_Create, rec::handle<sfMutex>());
}
void sfMutex_Destroy(sfMutex* mutex) {
    REC_VOID(sfMutex_Destroy, mutex);
}
void sfMutex_Lock(sfMutex* mutex) {
    REC_VOID(sfMutex_Lock, mutex);
}
void sfMutex_Unlock(sfMutex* mutex) {
    REC_VOID(sfMutex_Unlock, mutex);
}

void sfSleep(float duration) {
    REC_VOID(sfSleep, duration);
}

} // extern "C"
