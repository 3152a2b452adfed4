// A csfml1 definition next to its header's declaration, once as declared and once drifted (the
// clock taken as const): the drifted one must not compile.
#include <csfml1/system.h>

#ifdef DRIFTED
float sfClock_GetTime(const sfClock* clock) {
    return clock ? 1.f : 0.f;
}
#else
float sfClock_GetTime(sfClock* clock) {
    return clock ? 1.f : 0.f;
}
#endif
