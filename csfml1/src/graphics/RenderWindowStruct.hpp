#pragma once

#include "ViewStruct.hpp"
#include "window/WindowStruct.hpp"
#include "window/X11.hpp"

#include <csfml1/graphics.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

namespace csfml1 {

// A window that draws: its SFML window is an sf::RenderWindow, so the sfWindow_ functions serve
// it as any window.
struct RenderWindow final : sfWindow {
    explicit RenderWindow(std::unique_ptr<sf::RenderWindow> window);
    ~RenderWindow() override;

    sf::RenderWindow& Target;
    sf::Color Background = sf::Color::Black;
    sfView Default;
    // Changed through setCurrent only, so that the view knows the window draws through it.
    sfView* Current = &Default;
    bool Preserve = false;
    // Whether anything was drawn since the frame was last cleared.
    bool Drawn = false;
    // The frame so far, as a post effect reads it.
    std::unique_ptr<sf::Texture> Frame;

    // Shows the frame and starts the next one cleared.
    void present() override;
    void clear();
    // Null goes back to the default view.
    void setCurrent(sfView* view);
    // Copies what the window holds into `texture`, made or made anew at the window's size.
    bool copyInto(std::unique_ptr<sf::Texture>& texture);
    // Draws through the current view.
    void draw(const sf::Drawable& drawable, const sf::RenderStates& states);
    // Not closed, and not destroyed by another client.
    bool usable() const { return Target.isOpen() && !csfml1::x11::gone(Target.getSystemHandle()); }
};

// The render window behind `window`; null for a null or plain window.
RenderWindow* renderWindow(sfRenderWindow* window);
const RenderWindow* renderWindow(const sfRenderWindow* window);

} // namespace csfml1
