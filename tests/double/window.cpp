// The window module of the double.
#include "recorder.hpp"

#include <csfml1/window.h>

extern "C" {

// The arguments are shown by hand because the type-based form would log both records as hex bytes
// and the title as an address. The log gets eight flat entries: a 640x480 mode at 32 bits begins
// 640, 480, 32, then come the quoted title, the style and the three settings. A scripted hook
// still receives the four original arguments, records included.
sfWindow* sfWindow_Create(sfVideoMode mode, const char* title, sfUint32 style, sfWindowSettings params) {
    return REC_CALL_SHOWN(sfWindow_Create,
        rec::args(rec::show(mode.Width), rec::show(mode.Height), rec::show(mode.BitsPerPixel), rec::text(title),
        rec::show(style), rec::show(params.DepthBits), rec::show(params.StencilBits),
        rec::show(params.AntialiasingLevel)),
        rec::handle<sfWindow>(), mode, title, style, params);
}
// The handle is shown by its type, in decimal for an integer or as an address for a pointer; the
// settings are spread into three entries as in sfWindow_Create.
sfWindow* sfWindow_CreateFromHandle(sfWindowHandle handle, sfWindowSettings params) {
    return REC_CALL_SHOWN(sfWindow_CreateFromHandle,
        rec::args(rec::show(handle), rec::show(params.DepthBits), rec::show(params.StencilBits),
        rec::show(params.AntialiasingLevel)),
        rec::handle<sfWindow>(), handle, params);
}
void sfWindow_Destroy(sfWindow* window) {
    REC_VOID(sfWindow_Destroy, window);
}
void sfWindow_Close(sfWindow* window) {
    REC_VOID(sfWindow_Close, window);
}
// The double keeps no window state, so this stays true even after sfWindow_Close. A test that runs
// a loop on it must script the answer that ends the loop.
sfBool sfWindow_IsOpened(const sfWindow* window) {
    return REC_CALL(sfWindow_IsOpened, sfTrue, window);
}
// The typed zero fixes the template's answer type: a plain 0 would pass a hook's answer through
// int.
sfUint32 sfWindow_GetWidth(const sfWindow* window) {
    return REC_CALL(sfWindow_GetWidth, sfUint32{0}, window);
}
sfUint32 sfWindow_GetHeight(const sfWindow* window) {
    return REC_CALL(sfWindow_GetHeight, sfUint32{0}, window);
}
sfWindowSettings sfWindow_GetSettings(const sfWindow* window) {
    return REC_CALL(sfWindow_GetSettings, sfWindowSettings{}, window);
}
// Unscripted, the queue is empty and `event` is left untouched, so a polling loop ends at once. A
// hook that delivers events has to fill the record through the pointer and at some point answer
// sfFalse; the log shows only the pointer's address.
sfBool sfWindow_GetEvent(sfWindow* window, sfEvent* event) {
    return REC_CALL(sfWindow_GetEvent, sfFalse, window, event);
}
void sfWindow_UseVerticalSync(sfWindow* window, sfBool enabled) {
    REC_VOID(sfWindow_UseVerticalSync, window, enabled);
}
void sfWindow_ShowMouseCursor(sfWindow* window, sfBool show) {
    REC_VOID(sfWindow_ShowMouseCursor, window, show);
}
void sfWindow_SetCursorPosition(sfWindow* window, sfUint32 left, sfUint32 top) {
    REC_VOID(sfWindow_SetCursorPosition, window, left, top);
}
void sfWindow_SetPosition(sfWindow* window, sfInt32 left, sfInt32 top) {
    REC_VOID(sfWindow_SetPosition, window, left, top);
}
void sfWindow_Show(sfWindow* window, sfBool state) {
    REC_VOID(sfWindow_Show, window, state);
}
void sfWindow_EnableKeyRepeat(sfWindow* window, sfBool enabled) {
    REC_VOID(sfWindow_EnableKeyRepeat, window, enabled);
}
sfBool sfWindow_SetActive(sfWindow* window, sfBool active) {
    return REC_CALL(sfWindow_SetActive, sfTrue, window, active);
}
void sfWindow_Display(sfWindow* window) {
    REC_VOID(sfWindow_Display, window);
}
// Two unscripted calls for the same window answer two different handles; a test that needs one
// stable input has to script it.
sfInput* sfWindow_GetInput(sfWindow* window) {
    return REC_CALL(sfWindow_GetInput, rec::handle<sfInput>(), window);
}
void sfWindow_SetFramerateLimit(sfWindow* window, sfUint32 limit) {
    REC_VOID(sfWindow_SetFramerateLimit, window, limit);
}
float sfWindow_GetFrameTime(const sfWindow* window) {
    return REC_CALL(sfWindow_GetFrameTime, 0.f, window);
}
void sfWindow_SetJoystickThreshold(sfWindow* window, float threshold) {
    REC_VOID(sfWindow_SetJoystickThreshold, window, threshold);
}

// The key is logged as its enumerator's number, as are the mouse button and the joystick axis
// below.
sfBool sfInput_IsKeyDown(const sfInput* input, sfKeyCode key) {
    return REC_CALL(sfInput_IsKeyDown, sfFalse, input, key);
}
sfBool sfInput_IsMouseButtonDown(const sfInput* input, sfMouseButton button) {
    return REC_CALL(sfInput_IsMouseButtonDown, sfFalse, input, button);
}
sfBool sfInput_IsJoystickButtonDown(const sfInput* input, sfUint32 joystick, sfUint32 button) {
    return REC_CALL(sfInput_IsJoystickButtonDown, sfFalse, input, joystick, button);
}
int sfInput_GetMouseX(const sfInput* input) {
    return REC_CALL(sfInput_GetMouseX, 0, input);
}
int sfInput_GetMouseY(const sfInput* input) {
    return REC_CALL(sfInput_GetMouseY, 0, input);
}
float sfInput_GetJoystickAxis(const sfInput* input, sfUint32 joystick, sfJoyAxis axis) {
    return REC_CALL(sfInput_GetJoystickAxis, 0.f, input, joystick, axis);
}

} // extern "C"
