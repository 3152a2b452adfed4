#pragma once

#include "orvane/object.hpp"

namespace orvane {

// The one listener of the process, from where every sound is heard.
class Listener : public Object {
public:
    static void setPosition(float x, float y, float z);
};

} // namespace orvane
