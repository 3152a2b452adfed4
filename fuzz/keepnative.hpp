#pragma once

#include <csfml1/graphics.h>

namespace fuzz {

// A load never destroys the native object its wrapper held before (sprites and strings given it
// keep using it), so each input would leave one behind: the target releases it itself.
template <class Wrapper, class Destroy, class Load>
bool loadReleasingEarlier(Wrapper& wrapper, Destroy destroy, Load load) {
    auto* earlier = wrapper.getHandle();
    const bool loaded = load();
    if (earlier && earlier != wrapper.getHandle())
        destroy(earlier);
    return loaded;
}

} // namespace fuzz
