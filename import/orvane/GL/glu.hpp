#pragma once

// The GLU calls that the programs use, declared by the system's own header.
#include <GL/glu.h>

namespace orvane::glu {

using ::gluPerspective;

} // namespace orvane::glu
