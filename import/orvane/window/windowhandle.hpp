#pragma once

#include <csfml1/window.h>

namespace orvane {

// A native window of the platform: its X11 window id.
using WindowHandle = sfWindowHandle;

} // namespace orvane
