#ifndef CSFML1_WINDOW_H
#define CSFML1_WINDOW_H

#include <csfml1/config.h>

CSFML1_EXTERN_C_BEGIN

/* The X11 window id of a native window. */
typedef unsigned long sfWindowHandle;

typedef struct {
    sfUint32 Width;
    sfUint32 Height;
    sfUint32 BitsPerPixel;
} sfVideoMode;

typedef struct {
    sfUint32 DepthBits;
    sfUint32 StencilBits;
    sfUint32 AntialiasingLevel;
} sfWindowSettings;

/* Window styles: bits of one 32-bit value. */
enum {
    sfNone = 0,
    sfTitlebar = 1,
    sfResize = 2,
    sfClose = 4,
    sfFullscreen = 8
};

typedef enum {
    sfEvtClosed = 0,
    sfEvtResized = 1,
    sfEvtLostFocus = 2,
    sfEvtGainedFocus = 3,
    sfEvtTextEntered = 4,
    sfEvtKeyPressed = 5,
    sfEvtKeyReleased = 6,
    sfEvtMouseWheelMoved = 7,
    sfEvtMouseButtonPressed = 8,
    sfEvtMouseButtonReleased = 9,
    sfEvtMouseMoved = 10,
    sfEvtMouseEntered = 11,
    sfEvtMouseLeft = 12,
    sfEvtJoyButtonPressed = 13,
    sfEvtJoyButtonReleased = 14,
    sfEvtJoyMoved = 15
} sfEventType;

/* Letters are their lower-case character codes, digits theirs; the other keys follow from 256. */
typedef enum {
    sfKeyA = 'a', sfKeyB = 'b', sfKeyC = 'c', sfKeyD = 'd', sfKeyE = 'e', sfKeyF = 'f', sfKeyG = 'g',
    sfKeyH = 'h', sfKeyI = 'i', sfKeyJ = 'j', sfKeyK = 'k', sfKeyL = 'l', sfKeyM = 'm', sfKeyN = 'n',
    sfKeyO = 'o', sfKeyP = 'p', sfKeyQ = 'q', sfKeyR = 'r', sfKeyS = 's', sfKeyT = 't', sfKeyU = 'u',
    sfKeyV = 'v', sfKeyW = 'w', sfKeyX = 'x', sfKeyY = 'y', sfKeyZ = 'z',
    sfKeyNum0 = '0', sfKeyNum1 = '1', sfKeyNum2 = '2', sfKeyNum3 = '3', sfKeyNum4 = '4',
    sfKeyNum5 = '5', sfKeyNum6 = '6', sfKeyNum7 = '7', sfKeyNum8 = '8', sfKeyNum9 = '9',
    sfKeyEscape = 256,
    sfKeyLControl, sfKeyLShift, sfKeyLAlt, sfKeyLSystem,
    sfKeyRControl, sfKeyRShift, sfKeyRAlt, sfKeyRSystem,
    sfKeyMenu, sfKeyLBracket, sfKeyRBracket, sfKeySemiColon, sfKeyComma, sfKeyPeriod, sfKeyQuote,
    sfKeySlash, sfKeyBackSlash, sfKeyTilde, sfKeyEqual, sfKeyDash, sfKeySpace, sfKeyReturn,
    sfKeyBack, sfKeyTab, sfKeyPageUp, sfKeyPageDown, sfKeyEnd, sfKeyHome, sfKeyInsert, sfKeyDelete,
    sfKeyAdd, sfKeySubtract, sfKeyMultiply, sfKeyDivide,
    sfKeyLeft, sfKeyRight, sfKeyUp, sfKeyDown,
    sfKeyNumpad0, sfKeyNumpad1, sfKeyNumpad2, sfKeyNumpad3, sfKeyNumpad4,
    sfKeyNumpad5, sfKeyNumpad6, sfKeyNumpad7, sfKeyNumpad8, sfKeyNumpad9,
    sfKeyF1, sfKeyF2, sfKeyF3, sfKeyF4, sfKeyF5, sfKeyF6, sfKeyF7, sfKeyF8,
    sfKeyF9, sfKeyF10, sfKeyF11, sfKeyF12, sfKeyF13, sfKeyF14, sfKeyF15,
    sfKeyPause
} sfKeyCode;

typedef enum {
    sfButtonLeft = 0,
    sfButtonRight = 1,
    sfButtonMiddle = 2,
    sfButtonX1 = 3,
    sfButtonX2 = 4
} sfMouseButton;

typedef enum {
    sfJoyAxisX = 0,
    sfJoyAxisY = 1,
    sfJoyAxisZ = 2,
    sfJoyAxisR = 3,
    sfJoyAxisU = 4,
    sfJoyAxisV = 5,
    /* The hat's direction in degrees clockwise from up, -1 when centred. */
    sfJoyAxisPOV = 6
} sfJoyAxis;

/* Every member of the event starts with the type; every field is 32 bits wide. */
typedef struct {
    sfEventType Type;
    sfUint32 Unicode;
} sfTextEvent;

typedef struct {
    sfEventType Type;
    sfKeyCode Code;
    sfBool Alt;
    sfBool Control;
    sfBool Shift;
} sfKeyEvent;

typedef struct {
    sfEventType Type;
    sfInt32 X;
    sfInt32 Y;
} sfMouseMoveEvent;

typedef struct {
    sfEventType Type;
    sfMouseButton Button;
    sfInt32 X;
    sfInt32 Y;
} sfMouseButtonEvent;

typedef struct {
    sfEventType Type;
    sfInt32 Delta;
} sfMouseWheelEvent;

typedef struct {
    sfEventType Type;
    sfUint32 JoystickId;
    sfJoyAxis Axis;
    float Position;
} sfJoyMoveEvent;

typedef struct {
    sfEventType Type;
    sfUint32 JoystickId;
    sfUint32 Button;
} sfJoyButtonEvent;

typedef struct {
    sfEventType Type;
    sfUint32 Width;
    sfUint32 Height;
} sfSizeEvent;

/* 20 bytes: the type, then the member of that kind of event. */
typedef union {
    sfEventType Type;
    sfTextEvent Text;
    sfKeyEvent Key;
    sfMouseMoveEvent MouseMove;
    sfMouseButtonEvent MouseButton;
    sfMouseWheelEvent MouseWheel;
    sfJoyMoveEvent JoyMove;
    sfJoyButtonEvent JoyButton;
    sfSizeEvent Size;
} sfEvent;

typedef struct sfWindow sfWindow;
/* The real-time input of one native window, owned by that window. */
typedef struct sfInput sfInput;

/* Null when no X display can be opened, or the mode has a width or height of 0 or above 32767. */
CSFML1_API sfWindow* sfWindow_Create(sfVideoMode mode, const char* title, sfUint32 style, sfWindowSettings params);
/* Adopts an existing X window; null when no X display can be opened or handle names no window
   that can be drawn into. The X window stays its owner's: destroying the sfWindow leaves it. */
CSFML1_API sfWindow* sfWindow_CreateFromHandle(sfWindowHandle handle, sfWindowSettings params);
CSFML1_API void sfWindow_Destroy(sfWindow* window);
CSFML1_API void sfWindow_Close(sfWindow* window);
CSFML1_API sfBool sfWindow_IsOpened(const sfWindow* window);
CSFML1_API sfUint32 sfWindow_GetWidth(const sfWindow* window);
CSFML1_API sfUint32 sfWindow_GetHeight(const sfWindow* window);
/* What the OpenGL context got, which may differ from what was asked. */
CSFML1_API sfWindowSettings sfWindow_GetSettings(const sfWindow* window);
/* Takes the oldest pending event into *event; answers sfFalse and leaves *event alone when none
   is pending. Events of the window are also collected at every display, so a program that polls
   seldom loses none but the oldest beyond a few thousand. */
CSFML1_API sfBool sfWindow_GetEvent(sfWindow* window, sfEvent* event);
CSFML1_API void sfWindow_UseVerticalSync(sfWindow* window, sfBool enabled);
CSFML1_API void sfWindow_ShowMouseCursor(sfWindow* window, sfBool show);
CSFML1_API void sfWindow_SetCursorPosition(sfWindow* window, sfUint32 left, sfUint32 top);
CSFML1_API void sfWindow_SetPosition(sfWindow* window, sfInt32 left, sfInt32 top);
CSFML1_API void sfWindow_Show(sfWindow* window, sfBool state);
CSFML1_API void sfWindow_EnableKeyRepeat(sfWindow* window, sfBool enabled);
CSFML1_API sfBool sfWindow_SetActive(sfWindow* window, sfBool active);
CSFML1_API void sfWindow_Display(sfWindow* window);
CSFML1_API sfInput* sfWindow_GetInput(sfWindow* window);
CSFML1_API void sfWindow_SetFramerateLimit(sfWindow* window, sfUint32 limit);
/* Seconds between the last two displays; 0 before the second. */
CSFML1_API float sfWindow_GetFrameTime(const sfWindow* window);
CSFML1_API void sfWindow_SetJoystickThreshold(sfWindow* window, float threshold);

/* The input state is read from the X server at each call, so it is current whether or not the
   window's events are polled; it is all released once the window is closed. */
CSFML1_API sfBool sfInput_IsKeyDown(const sfInput* input, sfKeyCode key);
CSFML1_API sfBool sfInput_IsMouseButtonDown(const sfInput* input, sfMouseButton button);
CSFML1_API sfBool sfInput_IsJoystickButtonDown(const sfInput* input, sfUint32 joystick, sfUint32 button);
/* The pointer's place relative to the window's top left corner, negative left of or above it. */
CSFML1_API int sfInput_GetMouseX(const sfInput* input);
CSFML1_API int sfInput_GetMouseY(const sfInput* input);
/* From -100 to 100; the POV axis in degrees. */
CSFML1_API float sfInput_GetJoystickAxis(const sfInput* input, sfUint32 joystick, sfJoyAxis axis);

CSFML1_EXTERN_C_END

#endif
