/*
 * Creates, adopts and drives windows for the C interface, with SFML doing the work and the x11
 * helpers covering what other X clients may do to a window. Most calls first ask opened for a
 * usable SFML window and do nothing, or answer zero or false, without one. Events flow from SFML
 * through collectEvents into the window's Pending queue, noting the pointer's place on the way,
 * and sfWindow_GetEvent hands them out one by one. A window's handle is held from creation or
 * adoption until it is closed or destroyed.
 */
#include "Convert.hpp"
#include "Guard.hpp"
#include "WindowStruct.hpp"
#include "X11.hpp"

#include <SFML/Window/Mouse.hpp>

#include <cstring>

using csfml1::convert;

namespace {

// A window that another client destroyed is closed for us too.
sf::Window* opened(const sfWindow* window) {
    // The order matters: the handle is asked for only once the window is known to exist and to be
    // open.
    return window && window->This && window->This->isOpen() && !csfml1::x11::gone(window->This->getSystemHandle())
               ? window->This.get()
               : nullptr;
}

} // namespace

// Empties SFML's queue into Pending without handing anything out, so it can run at any time, also
// from the input functions and after a display, and no event is taken from the program.
void csfml1::collectEvents(sfWindow& window) {
    if (!window.This)
        return;
    // Only an adopted window whose pointer is being watched has this set; its motion is fetched
    // separately and goes to the same Input as SFML's events. The callback gets that Input back as
    // a plain pointer, so the last argument must stay an sfInput.
    if (window.Watched) {
        csfml1::x11::takePointerMotion(window.Watched, [](void* input, int x, int y) {
            csfml1::notePointer(*static_cast<sfInput*>(input), sf::Vector2i(x, y));
        }, &window.Input);
    }
    sf::Event event;
    while (window.This->pollEvent(event)) {
        csfml1::notePointer(window.Input, event);
        if (const auto translated = convert(event)) {
            // A full queue loses its oldest event to make room, so a program that does not poll
            // keeps the latest ones and memory stays bounded.
            if (window.Pending.size() == sfWindow::Capacity)
                window.Pending.pop_front();
            window.Pending.push_back(*translated);
        }
    }
}

sfWindow* sfWindow_Create(sfVideoMode mode, const char* title, sfUint32 style, sfWindowSettings params) {
    return csfml1::guard<sfWindow*>(nullptr, [&]() -> sfWindow* {
        // Checked before any SFML window is built, so a missing display or an unusable size ends
        // in a plain null.
        if (!csfml1::x11::displayAvailable() || !csfml1::x11::validSize(mode))
            return nullptr;
        // A null title counts as an empty one, since strlen must not be given null.
        const char* text = title ? title : "";
        auto window = std::make_unique<sf::Window>(convert(mode), sf::String::fromUtf8(text, text + std::strlen(text)),
                                                   csfml1::convertStyle(style), convert(params));
        if (!window->isOpen())
            return nullptr;
        // Another client may destroy the window; that must not end the process.
        csfml1::x11::Holding holding(window->getSystemHandle());
        sfWindow* made = csfml1::create<sfWindow>(std::move(window));
        // The hold outlives this function only if the window was made; otherwise it ends with
        // holding.
        holding.keep(made != nullptr);
        return made;
    });
}

sfWindow* sfWindow_CreateFromHandle(sfWindowHandle handle, sfWindowSettings params) {
    return csfml1::guard<sfWindow*>(nullptr, [&]() -> sfWindow* {
        if (!csfml1::x11::adoptable(handle))
            return nullptr;
        // Held from before SFML first touches the window; let go again however the adoption fails.
        csfml1::x11::Holding holding(handle);
        auto window = std::make_unique<sf::Window>(static_cast<sf::WindowHandle>(handle), convert(params));
        if (!window->isOpen())
            return nullptr;
        sfWindow* adopted = csfml1::create<sfWindow>(std::move(window));
        holding.keep(adopted != nullptr);
        // Watched is set only if watching really began, because sfWindow_Destroy relies on it to
        // know whether there is something to undo.
        if (adopted && csfml1::x11::watchPointer(handle))
            adopted->Watched = handle;
        return adopted;
    });
}

void sfWindow_Destroy(sfWindow* window) {
    csfml1::guard([&] {
        if (!window)
            return;
        // Watching ends first, while the window object and its handle still exist.
        if (window->Watched)
            csfml1::x11::unwatchPointer(window->Watched);
        // Read before the delete, as it is needed afterwards. A window closed earlier gives 0, so
        // its handle is not released a second time.
        const sf::WindowHandle handle = window->This ? window->This->getSystemHandle() : 0;
        // The Input lives inside the window, so a pointer from sfWindow_GetInput ends here as
        // well.
        delete window;
        csfml1::x11::settleSfml();
        csfml1::x11::release(handle);
    });
}

void sfWindow_Close(sfWindow* window) {
    csfml1::guard([&] {
        if (sf::Window* w = opened(window)) {
            // Closing makes SFML forget the handle, so it is copied first and released last.
            const sf::WindowHandle handle = w->getSystemHandle();
            w->close();
            // Events still waiting are dropped; after a close, sfWindow_GetEvent finds nothing
            // more.
            window->Pending.clear();
            csfml1::x11::settleSfml();
            csfml1::x11::release(handle);
        }
    });
}

sfBool sfWindow_IsOpened(const sfWindow* window) {
    return csfml1::guard(sfFalse, [&] { return csfml1::toC(opened(window) != nullptr); });
}

sfUint32 sfWindow_GetWidth(const sfWindow* window) {
    return csfml1::guard(sfUint32{0}, [&] {
        const sf::Window* w = opened(window);
        return w ? w->getSize().x : 0;
    });
}

sfUint32 sfWindow_GetHeight(const sfWindow* window) {
    return csfml1::guard(sfUint32{0}, [&] {
        const sf::Window* w = opened(window);
        return w ? w->getSize().y : 0;
    });
}

sfWindowSettings sfWindow_GetSettings(const sfWindow* window) {
    return csfml1::guard(sfWindowSettings{}, [&] {
        const sf::Window* w = opened(window);
        return w ? convert(w->getSettings()) : sfWindowSettings{};
    });
}

sfBool sfWindow_GetEvent(sfWindow* window, sfEvent* event) {
    return csfml1::guard(sfFalse, [&] {
        if (!window || !event)
            return sfFalse;
        // The whole SFML queue is taken in, but one event is handed out: with three waiting, three
        // calls answer true and the fourth false, if nothing new arrives. The window is not
        // checked with opened, so events queued earlier can still be read.
        csfml1::collectEvents(*window);
        if (window->Pending.empty())
            return sfFalse;
        *event = window->Pending.front();
        window->Pending.pop_front();
        return sfTrue;
    });
}

void sfWindow_UseVerticalSync(sfWindow* window, sfBool enabled) {
    csfml1::guard([&] {
        if (sf::Window* w = opened(window))
            w->setVerticalSyncEnabled(enabled != sfFalse);
    });
}

void sfWindow_ShowMouseCursor(sfWindow* window, sfBool show) {
    csfml1::guard([&] {
        if (sf::Window* w = opened(window))
            w->setMouseCursorVisible(show != sfFalse);
    });
}

void sfWindow_SetCursorPosition(sfWindow* window, sfUint32 left, sfUint32 top) {
    csfml1::guard([&] {
        // The place is relative to the window. Values above the int range wrap around, so
        // 4294967295 becomes -1.
        if (sf::Window* w = opened(window))
            sf::Mouse::setPosition(sf::Vector2i(static_cast<int>(left), static_cast<int>(top)), *w);
    });
}

void sfWindow_SetPosition(sfWindow* window, sfInt32 left, sfInt32 top) {
    csfml1::guard([&] {
        if (sf::Window* w = opened(window))
            w->setPosition(sf::Vector2i(left, top));
    });
}

void sfWindow_Show(sfWindow* window, sfBool state) {
    csfml1::guard([&] {
        if (sf::Window* w = opened(window))
            w->setVisible(state != sfFalse);
    });
}

void sfWindow_EnableKeyRepeat(sfWindow* window, sfBool enabled) {
    csfml1::guard([&] {
        if (sf::Window* w = opened(window))
            w->setKeyRepeatEnabled(enabled != sfFalse);
    });
}

sfBool sfWindow_SetActive(sfWindow* window, sfBool active) {
    return csfml1::guard(sfFalse, [&] {
        sf::Window* w = opened(window);
        return csfml1::toC(w && w->setActive(active != sfFalse));
    });
}

void sfWindow_Display(sfWindow* window) {
    csfml1::guard([&] {
        sf::Window* w = opened(window);
        if (!w)
            return;
        window->present();
        // Measured after the display, so that a frame rate limit's wait counts in the frame.
        const float elapsed = window->FrameClock.restart().asSeconds();
        // The first display has no earlier frame to measure from and reports 0; if the next one
        // comes 20 ms later, the frame time is 0.02.
        window->FrameTime = window->Displayed ? elapsed : 0.f;
        window->Displayed = true;
        // A program that never polls (one drawing into a toolkit's window) still has its events taken.
        csfml1::collectEvents(*window);
    });
}

sfInput* sfWindow_GetInput(sfWindow* window) {
    // The input is part of the window: the caller must not free it, nor use it after the window is
    // destroyed.
    return csfml1::guard<sfInput*>(nullptr, [&] { return window ? &window->Input : nullptr; });
}

void sfWindow_SetFramerateLimit(sfWindow* window, sfUint32 limit) {
    csfml1::guard([&] {
        // A limit of 0 turns the limiting off in SFML.
        if (sf::Window* w = opened(window))
            w->setFramerateLimit(limit);
    });
}

float sfWindow_GetFrameTime(const sfWindow* window) {
    // Only the stored value is read, so the last frame's time stays available after the window has
    // closed.
    return csfml1::guard(0.f, [&] { return window ? window->FrameTime : 0.f; });
}

void sfWindow_SetJoystickThreshold(sfWindow* window, float threshold) {
    csfml1::guard([&] {
        // SFML's axes run from -100 to 100, and the threshold is in the same unit.
        if (sf::Window* w = opened(window))
            w->setJoystickThreshold(threshold);
    });
}
