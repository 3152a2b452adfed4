#pragma once

#include <csfml1/window.h>

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Window.hpp>

#include <cstddef>
#include <deque>
#include <memory>

struct sfWindow;

// The input object of one native window: it reads the window's state, and is owned by it.
struct sfInput {
    const sf::Window* Window = nullptr;
    sfWindow* Owner = nullptr;
    // Where the pointer was last seen inside the window: its motion messages stop at the border.
    sf::Vector2i LastPointer{0, 0};
};

// A native window with its OpenGL context. A window of another module (a render window) derives
// from this one and hands its own SFML window in, so that the sfWindow_ functions serve it too.
struct sfWindow {
    explicit sfWindow(std::unique_ptr<sf::Window> window) : This(std::move(window)) {
        Input.Window = This.get();
        Input.Owner = this;
    }
    virtual ~sfWindow() = default;
    // What sfWindow_Display does to show the frame; a render window keeps a copy and starts the next.
    virtual void present() { This->display(); }
    sfWindow(const sfWindow&) = delete;
    sfWindow& operator=(const sfWindow&) = delete;

    // Events taken from SFML and translated, oldest first; at most Capacity of them are kept.
    static constexpr std::size_t Capacity = 4096;

    std::unique_ptr<sf::Window> This;
    sfInput Input;
    std::deque<sfEvent> Pending;
    sf::Clock FrameClock;
    bool Displayed = false;
    float FrameTime = 0.f;
    // An adopted native window whose pointer motion our own connection watches, or 0.
    sfWindowHandle Watched = 0;
};

namespace csfml1 {

// Moves every event that SFML holds for the window into its pending queue.
void collectEvents(sfWindow& window);
// Keeps the pointer's place from a message that the window received, when it lies inside.
void notePointer(sfInput& input, const sf::Event& event);
void notePointer(sfInput& input, sf::Vector2i place);

} // namespace csfml1
