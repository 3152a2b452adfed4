/*
 * Makes, replaces and destroys a native render window, sends drawables to it and tracks the views
 * tied to it. The constructor and both create calls fill handle_ and then take input_ from it;
 * create first runs releaseWindow. The current and default views are wrapped on first request and
 * cached, while lent_ remembers those wrappers so that they can be cut off before the native
 * window goes. The drawing and view operations test handle_, as the library may have refused the
 * window.
 */
#include "orvane/graphics/renderwindow.hpp"

#include "orvane/graphics/shape.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"
#include "orvane/runtime/text.hpp"

#include <algorithm>

namespace orvane {

RenderWindow::RenderWindow(const VideoMode& mode, std::string_view title, Style style,
                           const WindowSettings& settings) {
    handle_ = ::sfRenderWindow_Create(mode.toNative(), CText(title).get(), static_cast<sfUint32>(style),
                                      settings.toNative());
    input_ = std::make_shared<Input>(::sfRenderWindow_GetInput(handle_));
}

// releaseWindow does not reset handle_, so the flag records for the base part, destroyed after
// this one, that the native window is already gone.
RenderWindow::~RenderWindow() {
    releaseWindow();
    handleReleased_ = true;
}

void RenderWindow::releaseWindow() noexcept {
    if (!handle_) {
        // Views handed out while the library refused the window belong to no native window: the
        // next one asks for its own.
        currentView_ = nullptr;
        defaultView_ = nullptr;
        lent_.clear();
        return;
    }
    // The Input was obtained from the native window, so it is let go while that window still
    // exists.
    dropInput();
    // Kept until the native window is gone: it may still draw through the current one.
    const std::shared_ptr<View> current = std::move(currentView_);
    // These locals last until the function returns, which is after the native window is destroyed.
    const std::shared_ptr<View> byDefault = std::move(defaultView_);
    currentView_ = nullptr;
    defaultView_ = nullptr;
    // A lent View that the program still holds loses its native pointer here, because the native
    // view behind it goes with the window. Views that did not come from lend are not in this list
    // and keep theirs.
    for (const auto& weak : lent_)
        if (const auto view = weak.lock())
            view->handle_ = nullptr;
    lent_.clear();
    if (current)
        current->inUse_ = false;
    ::sfRenderWindow_Destroy(handle_);
}

void RenderWindow::create(const VideoMode& mode, std::string_view title, Style style,
                          const WindowSettings& settings) {
    // The old window goes before the new one is requested, so a refusal leaves no window rather
    // than the old one.
    releaseWindow();
    handle_ = ::sfRenderWindow_Create(mode.toNative(), CText(title).get(), static_cast<sfUint32>(style),
                                      settings.toNative());
    input_ = std::make_shared<Input>(::sfRenderWindow_GetInput(handle_));
}

void RenderWindow::create(WindowHandle native, const WindowSettings& settings) {
    releaseWindow();
    handle_ = ::sfRenderWindow_CreateFromHandle(native, settings.toNative());
    input_ = std::make_shared<Input>(::sfRenderWindow_GetInput(handle_));
}

void RenderWindow::draw(const PostFX& effect) {
    if (handle_)
        ::sfRenderWindow_DrawPostFX(handle_, effect.getHandle());
}

// A dynamic_cast of null gives null, so a null drawable falls through all three tests, as an
// unknown type does.
void RenderWindow::draw(const IDrawable* drawable) {
    if (!handle_)
        return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(drawable))
        ::sfRenderWindow_DrawSprite(handle_, sprite->getHandle());
    else if (const auto* string = dynamic_cast<const String*>(drawable))
        ::sfRenderWindow_DrawString(handle_, string->getHandle());
    else if (const auto* shape = dynamic_cast<const Shape*>(drawable))
        ::sfRenderWindow_DrawShape(handle_, shape->getHandle());
}

std::shared_ptr<Image> RenderWindow::capture() {
    // The returned pointer is never null: without a window it is an Image with no native image, so
    // callers check getHandle(). Otherwise the Image takes over the capture and destroys it.
    return std::make_shared<Image>(handle_ ? ::sfRenderWindow_Capture(handle_) : nullptr);
}

void RenderWindow::setBackgroundColor(Color color) {
    if (handle_)
        ::sfRenderWindow_SetBackgroundColor(handle_, color.toNative());
}

void RenderWindow::setView(std::shared_ptr<View> view) {
    if (!view)
        return;
    // The replaced view goes back to its owner, once the native window has let go of it.
    const std::shared_ptr<View> replaced = std::move(currentView_);
    currentView_ = nullptr;
    // These flags are cleared before the new ones are set below. When the current view is passed
    // in again, it therefore ends up marked as held. `replaced` also keeps the old view alive
    // until the native window has switched.
    if (replaced) {
        replaced->heldByWindow_ = false;
        replaced->inUse_ = false;
    }
    if (handle_)
        ::sfRenderWindow_SetView(handle_, view->getHandle());
    view->heldByWindow_ = true;
    // False for a view that does not own its native view, and when there is no native window to
    // use it.
    view->inUse_ = view->owned_ && handle_;
    currentView_ = std::move(view);
}

// Without a native window this caches a View over null. releaseWindow drops it, so the next window
// is asked for its own view.
std::shared_ptr<View> RenderWindow::getView() {
    if (!currentView_)
        currentView_ = lend(handle_ ? ::sfRenderWindow_GetView(handle_) : nullptr);
    return currentView_;
}

std::shared_ptr<View> RenderWindow::getDefaultView() {
    if (!defaultView_)
        defaultView_ = lend(handle_ ? ::sfRenderWindow_GetDefaultView(handle_) : nullptr);
    return defaultView_;
}

std::shared_ptr<View> RenderWindow::lend(sfView* native) {
    auto view = std::make_shared<View>(native);
    view->heldByWindow_ = true;
    // Clearing out expired entries on each call keeps the list from growing with views nobody
    // holds. The entries are weak, so the list itself keeps no view alive.
    std::erase_if(lent_, [](const std::weak_ptr<View>& weak) { return weak.expired(); });
    lent_.push_back(view);
    return view;
}

// Without a native window the point is returned as it was constructed.
Vector2<float> RenderWindow::convertCoords(std::uint32_t x, std::uint32_t y, const View* target) {
    Vector2<float> point;
    if (handle_)
        ::sfRenderWindow_ConvertCoords(handle_, x, y, &point.x, &point.y, target ? target->getHandle() : nullptr);
    return point;
}

void RenderWindow::preserveOpenGLStates(bool preserve) {
    if (handle_)
        ::sfRenderWindow_PreserveOpenGLStates(handle_, detail::toC(preserve));
}

} // namespace orvane
