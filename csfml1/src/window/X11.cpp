#include "X11.hpp"

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>
#include <SFML/Window/Mouse.hpp>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace csfml1::x11 {
namespace {

// The largest coordinate that X addresses.
constexpr sfUint32 largestSide = 32767;

std::mutex guard;
Display* connection = nullptr; // ours, kept for the process like SFML's own
bool failed = false;

int noteError(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

Display* open() {
    if (!connection) {
        connection = XOpenDisplay(nullptr);
        // SFML looks UTF8_STRING up "only if it exists" when it first takes an adopted window's
        // events, keeps the answer None, and later names that None as the type of a window
        // title, which X refuses: made to exist here, the atom is always found.
        if (connection)
            XInternAtom(connection, "UTF8_STRING", False);
    }
    return connection;
}

// The native windows that csfml1 adopted and still holds. Their owner may destroy them at any time;
// the errors that SFML's requests about them then meet are absorbed, and every other error goes on
// to the handler that was there before.
std::mutex adoptedGuard;
std::vector<unsigned long> adoptedIds;
XErrorHandler chained = nullptr;

bool isAdopted(unsigned long id) {
    const std::lock_guard lock(adoptedGuard);
    return std::find(adoptedIds.begin(), adoptedIds.end(), id) != adoptedIds.end();
}

std::vector<unsigned long> goneIds;

int absorbGone(Display* display, XErrorEvent* error) {
    if (isAdopted(error->resourceid)) {
        // Only an answer that the window does not exist says it is gone; a refused request about a
        // live window (focus on one not yet mapped, say) leaves it open.
        if (error->error_code == BadWindow || error->error_code == BadDrawable) {
            const std::lock_guard lock(adoptedGuard);
            if (std::find(goneIds.begin(), goneIds.end(), error->resourceid) == goneIds.end())
                goneIds.push_back(error->resourceid);
        }
        return 0;
    }
    return chained ? chained(display, error) : 0;
}

// The largest side that the GL driver renders into, asked once of a context of its own.
sfUint32 glLargestSide() {
    static const sfUint32 side = [] {
        // Kept for the whole run, never destroyed: once the last context goes, the GL library is
        // unloaded, and loaded again for the window that follows, which the leak checker cannot
        // tell from a leak.
        static sf::Context* const context = new sf::Context;
        GLint dims[2] = {0, 0};
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
        context->setActive(false);
        const GLint smaller = std::min(dims[0], dims[1]);
        return smaller > 0 ? std::min(static_cast<sfUint32>(smaller), largestSide) : largestSide;
    }();
    return side;
}

} // namespace

bool displayAvailable() {
    const std::lock_guard lock(guard);
    return open() != nullptr;
}

bool adoptable(sfWindowHandle handle) {
    const std::lock_guard lock(guard);
    Display* display = open();
    if (!display || handle == 0)
        return false;
    // A bad id must come back as an answer here, not as Xlib's error exit.
    XSync(display, False);
    failed = false;
    const auto previous = XSetErrorHandler(noteError);
    XWindowAttributes attributes{};
    const Status status = XGetWindowAttributes(display, static_cast<Window>(handle), &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    return status != 0 && !failed && attributes.c_class == InputOutput;
}

namespace {

// Runs `request` on our connection; false when X refused it (the window is gone).
template <class Request>
bool checked(Display* display, Request request) {
    XSync(display, False);
    failed = false;
    const auto previous = XSetErrorHandler(noteError);
    request();
    XSync(display, False);
    XSetErrorHandler(previous);
    return !failed;
}

} // namespace

namespace {

int xinputOpcode = -1; // 0 when the server has no XInput 2
// The places the pointer moved to over each watched window, not yet taken; the latest few.
std::map<Window, std::deque<std::pair<int, int>>> motions;
constexpr std::size_t motionsKept = 64;

bool xinput(Display* display) {
    if (xinputOpcode < 0) {
        int opcode = 0, event = 0, error = 0, major = 2, minor = 0;
        xinputOpcode = XQueryExtension(display, "XInputExtension", &opcode, &event, &error) &&
                               XIQueryVersion(display, &major, &minor) == Success
                           ? opcode
                           : 0;
    }
    return xinputOpcode > 0;
}

bool selectMotion(Display* display, Window window, bool on) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on)
        XISetMask(bits, XI_Motion);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    return checked(display, [&] { XISelectEvents(display, window, &mask, 1); });
}

// Sorts what our connection received by window; it asks for nothing but these motions.
void drain(Display* display) {
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type != GenericEvent || cookie.extension != xinputOpcode || !XGetEventData(display, &cookie))
            continue;
        if (cookie.evtype == XI_Motion) {
            const auto* motion = static_cast<const XIDeviceEvent*>(cookie.data);
            const auto found = motions.find(motion->event);
            if (found != motions.end()) {
                found->second.emplace_back(static_cast<int>(motion->event_x), static_cast<int>(motion->event_y));
                if (found->second.size() > motionsKept)
                    found->second.pop_front();
            }
        }
        XFreeEventData(display, &cookie);
    }
}

} // namespace

bool watchPointer(sfWindowHandle handle) {
    const std::lock_guard lock(guard);
    Display* display = open();
    if (!display || handle == 0 || !xinput(display) || !selectMotion(display, static_cast<Window>(handle), true))
        return false;
    motions[static_cast<Window>(handle)];
    return true;
}

void unwatchPointer(sfWindowHandle handle) {
    const std::lock_guard lock(guard);
    if (!connection)
        return;
    // The window may be gone already: its owner can destroy it first.
    (void)selectMotion(connection, static_cast<Window>(handle), false);
    drain(connection);
    motions.erase(static_cast<Window>(handle));
}

void takePointerMotion(sfWindowHandle handle, void (*note)(void*, int, int), void* context) {
    const std::lock_guard lock(guard);
    if (!connection)
        return;
    drain(connection);
    const auto found = motions.find(static_cast<Window>(handle));
    if (found == motions.end())
        return;
    for (const auto& [x, y] : found->second)
        note(context, x, y);
    found->second.clear();
}

void adopt(sfWindowHandle handle) {
    {
        const std::lock_guard lock(adoptedGuard);
        adoptedIds.push_back(handle);
    }
    const std::lock_guard lock(guard);
    // Installed once, over whatever handler the process had then (Xlib's, which ends the process).
    static const bool installed = [] {
        chained = XSetErrorHandler(absorbGone);
        return true;
    }();
    (void)installed;
}

void release(sfWindowHandle handle) {
    const std::lock_guard lock(adoptedGuard);
    const auto found = std::find(adoptedIds.begin(), adoptedIds.end(), handle);
    if (found != adoptedIds.end())
        adoptedIds.erase(found);
    // X hands out a window's id again once the window is gone.
    if (std::find(adoptedIds.begin(), adoptedIds.end(), handle) == adoptedIds.end())
        std::erase(goneIds, handle);
}

bool gone(sfWindowHandle handle) {
    const std::lock_guard lock(adoptedGuard);
    return std::find(goneIds.begin(), goneIds.end(), handle) != goneIds.end();
}

void settleSfml() {
    // SFML's connection is its own; asking the pointer's place is a round trip on it.
    (void)sf::Mouse::getPosition();
}

namespace {

int lowestBit(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

bool shownPixels(sfWindowHandle handle, unsigned width, unsigned height, std::vector<sfUint8>& rgba) {
    if (width == 0 || height == 0)
        return false;
    settleSfml(); // the frame that SFML sent last is on the screen
    const std::lock_guard lock(guard);
    Display* display = open();
    if (!display)
        return false;
    XImage* image = nullptr;
    const bool answered = checked(display, [&] {
        XWindowAttributes attributes;
        // X hands out only pixels that a viewable window shows on the screen; anything else is an
        // error, which `checked` takes.
        if (XGetWindowAttributes(display, handle, &attributes) && attributes.map_state == IsViewable)
            image = XGetImage(display, handle, 0, 0, width, height, AllPlanes, ZPixmap);
    });
    if (!image)
        return false;
    const auto destroy = [](XImage* i) { XDestroyImage(i); };
    const std::unique_ptr<XImage, decltype(destroy)> owned(image, destroy);
    if (!answered || !image->red_mask || !image->green_mask || !image->blue_mask)
        return false;
    const int red = lowestBit(image->red_mask), green = lowestBit(image->green_mask),
              blue = lowestBit(image->blue_mask);
    rgba.resize(std::size_t{width} * height * 4);
    sfUint8* out = rgba.data();
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x, out += 4) {
            const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
            out[0] = static_cast<sfUint8>((pixel & image->red_mask) >> red);
            out[1] = static_cast<sfUint8>((pixel & image->green_mask) >> green);
            out[2] = static_cast<sfUint8>((pixel & image->blue_mask) >> blue);
            out[3] = 255;
        }
    return true;
}

bool validSize(const sfVideoMode& mode) {
    // A window of 32767 x 32767 is more than X can carry in one image: its first display ends the
    // process inside the X library.
    if (mode.Width == 0 || mode.Height == 0 || mode.Width > largestSide || mode.Height > largestSide)
        return false;
    const sfUint32 side = glLargestSide();
    return mode.Width <= side && mode.Height <= side;
}

} // namespace csfml1::x11
