/*
 * Forwards each operation to the library behind a null test on handle_, and keeps the native
 * window and the Input made from it in step. Both create() overloads, and the destructor unless a
 * derived window has set handleReleased_, go through release(), which detaches the Input before it
 * destroys the native window. getInput() then makes a new one on demand.
 */
#include "orvane/window/window.hpp"

#include "orvane/detail/convert.hpp"

#include "orvane/runtime/text.hpp"

namespace orvane {

Window::Window(WindowHandle native, const WindowSettings& settings)
    : handle_(::sfWindow_CreateFromHandle(native, settings.toNative())) {}

Window::~Window() {
    // With the flag set, the Input is not dropped here either, so a derived window that sets it
    // has to call dropInput() itself before its native window goes.
    if (!handleReleased_)
        release();
    handle_ = nullptr;
}

// Detaching comes before the reset, because the reset gives up only this reference: a shared_ptr
// kept by a caller still owns the same Input.
void Window::dropInput() noexcept {
    if (input_)
        input_->detach();
    input_ = nullptr;
}

void Window::release() noexcept {
    // An Input made while no native window was held is dropped too: it is nobody's.
    dropInput();
    if (handle_)
        ::sfWindow_Destroy(handle_);
    // Cleared so that a later release() or query finds null instead of the destroyed window.
    handle_ = nullptr;
}

void Window::create(const VideoMode& mode, std::string_view title, Style style, const WindowSettings& settings) {
    release();
    // The CText temporary lives until the end of this full expression, so its pointer outlasts the
    // call.
    handle_ = ::sfWindow_Create(mode.toNative(), CText(title).get(), detail::toC<sfUint32>(style), settings.toNative());
}

void Window::create(WindowHandle native, const WindowSettings& settings) {
    release();
    handle_ = ::sfWindow_CreateFromHandle(native, settings.toNative());
}

// Closing keeps handle_ and the Input: the native object stays allocated until release() destroys
// it.
void Window::close() {
    if (handle_)
        ::sfWindow_Close(handle_);
}

bool Window::isOpened() const {
    return handle_ && detail::fromC(::sfWindow_IsOpened(handle_));
}

std::uint32_t Window::getWidth() const {
    return handle_ ? ::sfWindow_GetWidth(handle_) : 0;
}

std::uint32_t Window::getHeight() const {
    return handle_ ? ::sfWindow_GetHeight(handle_) : 0;
}

WindowSettings Window::getSettings() const {
    return handle_ ? WindowSettings(::sfWindow_GetSettings(handle_)) : WindowSettings();
}

bool Window::getEvent(Event& event) {
    // Event has the library's layout: the record itself is handed over.
    return handle_ && detail::fromC(::sfWindow_GetEvent(handle_, reinterpret_cast<sfEvent*>(&event)));
}

void Window::useVerticalSync(bool enabled) {
    if (handle_)
        ::sfWindow_UseVerticalSync(handle_, detail::toC(enabled));
}

void Window::showMouseCursor(bool show) {
    if (handle_)
        ::sfWindow_ShowMouseCursor(handle_, detail::toC(show));
}

void Window::setCursorPosition(std::uint32_t left, std::uint32_t top) {
    if (handle_)
        ::sfWindow_SetCursorPosition(handle_, left, top);
}

void Window::setPosition(std::int32_t left, std::int32_t top) {
    if (handle_)
        ::sfWindow_SetPosition(handle_, left, top);
}

void Window::show(bool state) {
    if (handle_)
        ::sfWindow_Show(handle_, detail::toC(state));
}

void Window::enableKeyRepeat(bool enabled) {
    if (handle_)
        ::sfWindow_EnableKeyRepeat(handle_, detail::toC(enabled));
}

bool Window::setActive(bool active) {
    return handle_ && detail::fromC(::sfWindow_SetActive(handle_, detail::toC(active)));
}

void Window::display() {
    if (handle_)
        ::sfWindow_Display(handle_);
}

std::shared_ptr<Input> Window::getInput() {
    // Made once and cached, even on a null handle. Such an Input answers false and 0 until a later
    // create() drops it, and the next call then makes one for the new window.
    if (!input_)
        input_ = std::make_shared<Input>(handle_ ? ::sfWindow_GetInput(handle_) : nullptr);
    return input_;
}

void Window::setFramerateLimit(std::uint32_t limit) {
    if (handle_)
        ::sfWindow_SetFramerateLimit(handle_, limit);
}

float Window::getFrameTime() const {
    return handle_ ? ::sfWindow_GetFrameTime(handle_) : 0.f;
}

void Window::setJoystickThreshold(float threshold) {
    if (handle_)
        ::sfWindow_SetJoystickThreshold(handle_, threshold);
}

} // namespace orvane
