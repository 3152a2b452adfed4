#pragma once

#include <csfml1/window.h>

// Checks made before SFML is handed anything: SFML ends the process when it cannot open the
// display, and Xlib's default error handler does when SFML meets a bad window or size.
namespace csfml1::x11 {

// True when an X display can be opened; tried again at every call until it can.
CSFML1_API bool displayAvailable();
// True when `handle` names an existing X window that can be drawn into.
CSFML1_API bool adoptable(sfWindowHandle handle);
// From before SFML takes an adopted window until after it let go of it: X errors about that window
// (its owner destroyed it first) are absorbed instead of ending the process.
CSFML1_API void adopt(sfWindowHandle handle);
CSFML1_API void release(sfWindowHandle handle);
// Waits until the X server has taken every request that SFML sent so far. Called after SFML let
// go of an adopted window: its last requests about that window must be carried out before the
// window's owner destroys it, or they fail and Xlib ends the process.
CSFML1_API void settleSfml();
// True when X can make a window of this size and the GL driver can draw all of it. Needs a display.
CSFML1_API bool validSize(const sfVideoMode& mode);

} // namespace csfml1::x11
