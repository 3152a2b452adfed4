#pragma once

#include <csfml1/window.h>

// Checks made before SFML is handed anything: SFML ends the process when it cannot open the
// display, and Xlib's default error handler does when SFML meets a bad window or size.
namespace csfml1::x11 {

// True when an X display can be opened; tried again at every call until it can.
CSFML1_API bool displayAvailable();
// True when `handle` names an existing X window that can be drawn into.
CSFML1_API bool adoptable(sfWindowHandle handle);
// True when X can make a window of this size.
CSFML1_API bool validSize(const sfVideoMode& mode);

} // namespace csfml1::x11
