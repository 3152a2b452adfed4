#pragma once

#include "orvane/graphics/color.hpp"
#include "orvane/graphics/idrawable.hpp"
#include "orvane/graphics/image.hpp"
#include "orvane/graphics/postfx.hpp"
#include "orvane/graphics/view.hpp"
#include "orvane/system/vector2.hpp"
#include "orvane/window/window.hpp"

#include <csfml1/graphics.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane {

// A window that draws sprites, texts, shapes and post effects through a view. Every frame starts
// cleared to the background colour. The inherited window operations act on the native render
// window. Without a native render window (the library refused one) its own operations call
// nothing and answer empty values.
class RenderWindow : public Window {
public:
    RenderWindow(const VideoMode& mode, std::string_view title, Style style, const WindowSettings& settings);
    ~RenderWindow() override;

    // Both release the native render window, its Input and the window's views first.
    void create(const VideoMode& mode, std::string_view title, Style style, const WindowSettings& settings) override;
    void create(WindowHandle native, const WindowSettings& settings) override;

    virtual void draw(const PostFX& effect);
    // A Sprite, String or Shape (or an object of a class derived from one); anything else, and
    // null, draws nothing.
    virtual void draw(const IDrawable* drawable);
    void draw(const IDrawable& drawable) { draw(&drawable); }
    // A new image of what the window shows.
    virtual std::shared_ptr<Image> capture();
    virtual void setBackgroundColor(Color color);
    // The window keeps the view alive while it is current; a null view changes nothing.
    virtual void setView(std::shared_ptr<View> view);
    // The same object until the view is replaced or the window made anew. A View that the window
    // makes over its own native view never destroys it, and answers zeros once that window is gone.
    virtual std::shared_ptr<View> getView();
    virtual std::shared_ptr<View> getDefaultView();
    // Where window pixel (x, y) lies in `target`, or in the current view when null.
    virtual Vector2<float> convertCoords(std::uint32_t x, std::uint32_t y, const View* target = nullptr);
    virtual void preserveOpenGLStates(bool preserve);

private:
    void releaseWindow() noexcept;
    // A View over a native view of the window's own.
    std::shared_ptr<View> lend(sfView* native);

    std::shared_ptr<View> currentView_;
    std::shared_ptr<View> defaultView_;
    // Every View made over the current native window's views, to be cut off when it goes.
    std::vector<std::weak_ptr<View>> lent_;
};

} // namespace orvane
