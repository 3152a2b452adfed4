#pragma once

#include <csfml1/window.h>

#include <vector>

// Checks made before SFML is handed anything: SFML ends the process when it cannot open the
// display, and Xlib's default error handler does when SFML meets a bad window or size.
namespace csfml1::x11 {

// True when an X display can be opened; tried again at every call until it can.
CSFML1_API bool displayAvailable();
// True when `handle` names an existing X window that can be drawn into.
CSFML1_API bool adoptable(sfWindowHandle handle);
// From before SFML takes an adopted window (or right after it made one of its own) until after it
// let go of it: X errors about that window (its owner, or another client, destroyed it first) are
// absorbed instead of ending the process, and the window is known to be gone.
CSFML1_API void adopt(sfWindowHandle handle);
CSFML1_API void release(sfWindowHandle handle);
// True when X answered a request about a held window that the window no longer exists.
CSFML1_API bool gone(sfWindowHandle handle);
// Waits until the X server has taken every request that SFML sent so far. Called after SFML let
// go of an adopted window: its last requests about that window must be carried out before the
// window's owner destroys it, or they fail and Xlib ends the process.
CSFML1_API void settleSfml();
// Our own connection's watch over the pointer's motion above an adopted window. SFML's selection
// of its messages fails there (X grants the button presses to the window's owner alone), and an
// owner that takes XInput 2 events would get the core ones first anyway; so this watch asks for
// XInput 2 motion, which X hands to every client that asks.
CSFML1_API bool watchPointer(sfWindowHandle handle);
CSFML1_API void unwatchPointer(sfWindowHandle handle);
// Calls `note` with each place (window pixels) that the pointer moved to since the last call.
CSFML1_API void takePointerMotion(sfWindowHandle handle, void (*note)(void* context, int x, int y), void* context);
// What the window shows on the screen, `width` x `height` pixels from its top-left corner, as RGBA
// rows from the top (alpha 255); false when X cannot hand them out: no display, or a window that is
// not viewable or not wholly on the screen.
CSFML1_API bool shownPixels(sfWindowHandle handle, unsigned width, unsigned height, std::vector<sfUint8>& rgba);
// True when X can make a window of this size and the GL driver can draw all of it. Needs a display.
CSFML1_API bool validSize(const sfVideoMode& mode);

// Holds a window from its construction on and, unless kept, lets it go again once SFML's requests
// about it are done: for the steps of making or adopting a window, which may fail at any point.
class Holding {
public:
    explicit Holding(sfWindowHandle handle) : handle_(handle) {
        if (handle_)
            adopt(handle_);
    }
    ~Holding() {
        if (handle_ && !kept_) {
            settleSfml();
            release(handle_);
        }
    }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    // The window is made: it is held until it is closed or destroyed.
    void keep(bool made) { kept_ = made; }

private:
    sfWindowHandle handle_;
    bool kept_ = false;
};

} // namespace csfml1::x11
