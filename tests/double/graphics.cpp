// The graphics module of the double.
#include "recorder.hpp"

#include <csfml1/graphics.h>

extern "C" {

sfImage* sfImage_Create(void) {
    return REC_CALL(sfImage_Create, rec::handle<sfImage>());
}
sfImage* sfImage_CreateFromColor(unsigned int width, unsigned int height, sfColor color) {
    return REC_CALL(sfImage_CreateFromColor, rec::handle<sfImage>(), width, height, color);
}
// The pixel array is passed on by address and not read, so its length is not checked against width
// and height here.
sfImage* sfImage_CreateFromPixels(unsigned int width, unsigned int height, const sfUint8* pixels) {
    return REC_CALL(sfImage_CreateFromPixels, rec::handle<sfImage>(), width, height, pixels);
}
sfImage* sfImage_CreateFromFile(const char* filename) {
    return REC_CALL_SHOWN(sfImage_CreateFromFile, rec::args(rec::text(filename)),
        rec::handle<sfImage>(), filename);
}
sfImage* sfImage_CreateFromMemory(const void* data, size_t sizeInBytes) {
    return REC_CALL(sfImage_CreateFromMemory, rec::handle<sfImage>(), data, sizeInBytes);
}
void sfImage_Destroy(sfImage* image) {
    REC_VOID(sfImage_Destroy, image);
}
// Saves nothing and defaults to sfTrue, so the caller goes on as after a successful save; a
// failing save has to be scripted.
sfBool sfImage_SaveToFile(const sfImage* image, const char* filename) {
    return REC_CALL_SHOWN(sfImage_SaveToFile, rec::args(rec::show(image), rec::text(filename)), sfTrue,
        image, filename);
}
void sfImage_CreateMaskFromColor(sfImage* image, sfColor colorKey, sfUint8 alpha) {
    REC_VOID(sfImage_CreateMaskFromColor, image, colorKey, alpha);
}
sfBool sfImage_Resize(sfImage* image, unsigned int width, unsigned int height, sfColor color) {
    return REC_CALL(sfImage_Resize, sfTrue, image, width, height, color);
}
void sfImage_SetPixel(sfImage* image, unsigned int x, unsigned int y, sfColor color) {
    REC_VOID(sfImage_SetPixel, image, x, y, color);
}
sfColor sfImage_GetPixel(const sfImage* image, unsigned int x, unsigned int y) {
    // The parentheses around the colour are needed: the preprocessor splits macro arguments at
    // commas inside braces, so sfColor{0, 0, 0, 0} without them would arrive as four arguments.
    // The same holds for the other braced records with several fields used as defaults in this
    // module.
    return REC_CALL(sfImage_GetPixel, (sfColor{0, 0, 0, 0}), image, x, y);
}
// The null pointer agrees with the default width and height of 0: code that walks width times
// height pixels makes no step and does not read through it.
const sfUint8* sfImage_GetPixelsPtr(const sfImage* image) {
    return REC_CALL(sfImage_GetPixelsPtr, static_cast<const sfUint8*>(nullptr), image);
}
void sfImage_Bind(sfImage* image) {
    REC_VOID(sfImage_Bind, image);
}
void sfImage_SetSmooth(sfImage* image, sfBool smooth) {
    REC_VOID(sfImage_SetSmooth, image, smooth);
}
unsigned int sfImage_GetWidth(const sfImage* image) {
    return REC_CALL(sfImage_GetWidth, 0u, image);
}
unsigned int sfImage_GetHeight(const sfImage* image) {
    return REC_CALL(sfImage_GetHeight, 0u, image);
}
sfBool sfImage_IsSmooth(const sfImage* image) {
    return REC_CALL(sfImage_IsSmooth, sfFalse, image);
}

sfFont* sfFont_Create(void) {
    return REC_CALL(sfFont_Create, rec::handle<sfFont>());
}
sfFont* sfFont_CreateFromFile(const char* filename, unsigned int charSize, const sfWideChar* charset) {
    return REC_CALL_SHOWN(sfFont_CreateFromFile,
        rec::args(rec::text(filename), rec::show(charSize), rec::text(charset)),
        rec::handle<sfFont>(), filename, charSize, charset);
}
// The font data is binary with its own size, so it is shown by address, while the charset is a
// terminated string and is shown by content. rec::text on data could run past its end looking for
// a zero.
sfFont* sfFont_CreateFromMemory(const void* data, size_t sizeInBytes, unsigned int charSize,
                                const sfWideChar* charset) {
    return REC_CALL_SHOWN(sfFont_CreateFromMemory,
        rec::args(rec::show(data), rec::show(sizeInBytes), rec::show(charSize), rec::text(charset)),
        rec::handle<sfFont>(), data, sizeInBytes, charSize, charset);
}
void sfFont_Destroy(sfFont* font) {
    REC_VOID(sfFont_Destroy, font);
}

} // extern "C"

// The functions that every drawable type offers.
#define REC_DRAWABLE(Type)                                                                        \
    void Type##_SetX(Type* d, float x) { REC_VOID(Type##_SetX, d, x); }                           \
    void Type##_SetY(Type* d, float y) { REC_VOID(Type##_SetY, d, y); }                           \
    void Type##_SetPosition(Type* d, float x, float y) { REC_VOID(Type##_SetPosition, d, x, y); } \
    void Type##_SetScaleX(Type* d, float s) { REC_VOID(Type##_SetScaleX, d, s); }                 \
    void Type##_SetScaleY(Type* d, float s) { REC_VOID(Type##_SetScaleY, d, s); }                 \
    void Type##_SetScale(Type* d, float x, float y) { REC_VOID(Type##_SetScale, d, x, y); }       \
    void Type##_SetCenter(Type* d, float x, float y) { REC_VOID(Type##_SetCenter, d, x, y); }     \
    void Type##_SetRotation(Type* d, float a) { REC_VOID(Type##_SetRotation, d, a); }             \
    void Type##_SetColor(Type* d, sfColor c) { REC_VOID(Type##_SetColor, d, c); }                 \
    void Type##_SetBlendMode(Type* d, sfBlendMode m) { REC_VOID(Type##_SetBlendMode, d, m); }     \
    float Type##_GetX(const Type* d) { return REC_CALL(Type##_GetX, 0.f, d); }                    \
    float Type##_GetY(const Type* d) { return REC_CALL(Type##_GetY, 0.f, d); }                    \
    float Type##_GetScaleX(const Type* d) { return REC_CALL(Type##_GetScaleX, 0.f, d); }          \
    float Type##_GetScaleY(const Type* d) { return REC_CALL(Type##_GetScaleY, 0.f, d); }          \
    float Type##_GetCenterX(const Type* d) { return REC_CALL(Type##_GetCenterX, 0.f, d); }        \
    float Type##_GetCenterY(const Type* d) { return REC_CALL(Type##_GetCenterY, 0.f, d); }        \
    float Type##_GetRotation(const Type* d) { return REC_CALL(Type##_GetRotation, 0.f, d); }      \
    sfColor Type##_GetColor(const Type* d) { return REC_CALL(Type##_GetColor, (sfColor{0, 0, 0, 0}), d); } \
    sfBlendMode Type##_GetBlendMode(const Type* d) {                                              \
        return REC_CALL(Type##_GetBlendMode, sfBlendMode{sfBlendAlpha}, d);                       \
    }                                                                                             \
    void Type##_Move(Type* d, float x, float y) { REC_VOID(Type##_Move, d, x, y); }               \
    void Type##_Rotate(Type* d, float a) { REC_VOID(Type##_Rotate, d, a); }

extern "C" {

// Each use defines 21 functions for one type, so these three lines give 63. The ## operator joins
// the names: with sfSprite, Type##_SetX becomes sfSprite_SetX. The uses must stand inside extern
// "C" to get C linkage; where the macro itself is defined does not matter. Its getters keep no
// link to the setters, and the scale getters default to 0 and not 1, so code that multiplies by a
// scale gets 0 unless the test scripts one.
REC_DRAWABLE(sfSprite)
REC_DRAWABLE(sfString)
REC_DRAWABLE(sfShape)

sfSprite* sfSprite_Create(void) {
    return REC_CALL(sfSprite_Create, rec::handle<sfSprite>());
}
void sfSprite_Destroy(sfSprite* sprite) {
    REC_VOID(sfSprite_Destroy, sprite);
}
void sfSprite_SetImage(sfSprite* sprite, sfImage* image) {
    REC_VOID(sfSprite_SetImage, sprite, image);
}
// A rectangle with Left 10, Top 20, Right 42 and Bottom 52 is logged as the sprite and four
// numbers, 10, 20, 42, 52; the last two are edges, so its width is 32. The null branch logs the
// sprite and null, two entries, and is needed because the other one reads through rect. The raw
// pointer is still passed on in both cases.
void sfSprite_SetSubRect(sfSprite* sprite, const sfIntRect* rect) {
    // The record is shown by its edges: it lives only for the call.
    REC_VOID_SHOWN(sfSprite_SetSubRect,
        rect ? rec::args(rec::show(sprite), rec::show(rect->Left), rec::show(rect->Top), rec::show(rect->Right),
                         rec::show(rect->Bottom))
             : rec::args(rec::show(sprite), "null"),
        sprite, rect);
}
void sfSprite_Resize(sfSprite* sprite, float width, float height) {
    REC_VOID(sfSprite_Resize, sprite, width, height);
}
void sfSprite_FlipX(sfSprite* sprite, sfBool flipped) {
    REC_VOID(sfSprite_FlipX, sprite, flipped);
}
void sfSprite_FlipY(sfSprite* sprite, sfBool flipped) {
    REC_VOID(sfSprite_FlipY, sprite, flipped);
}
float sfSprite_GetWidth(const sfSprite* sprite) {
    return REC_CALL(sfSprite_GetWidth, 0.f, sprite);
}
float sfSprite_GetHeight(const sfSprite* sprite) {
    return REC_CALL(sfSprite_GetHeight, 0.f, sprite);
}
sfColor sfSprite_GetPixel(const sfSprite* sprite, unsigned int x, unsigned int y) {
    return REC_CALL(sfSprite_GetPixel, (sfColor{0, 0, 0, 0}), sprite, x, y);
}

sfString* sfString_Create(void) {
    return REC_CALL(sfString_Create, rec::handle<sfString>());
}
void sfString_Destroy(sfString* string) {
    REC_VOID(sfString_Destroy, string);
}
void sfString_SetText(sfString* string, const char* text) {
    REC_VOID_SHOWN(sfString_SetText, rec::args(rec::show(string), rec::text(text)), string, text);
}
// The char16_t overload of rec::text puts a u before the quotes, so the log tells this call's
// u"hi" from the "hi" of sfString_SetText even without the function name.
void sfString_SetUnicodeText(sfString* string, const sfWideChar* text) {
    REC_VOID_SHOWN(sfString_SetUnicodeText, rec::args(rec::show(string), rec::text(text)), string, text);
}
void sfString_SetFont(sfString* string, const sfFont* font) {
    REC_VOID(sfString_SetFont, string, font);
}
void sfString_SetSize(sfString* string, float size) {
    REC_VOID(sfString_SetSize, string, size);
}
void sfString_SetStyle(sfString* string, sfStringStyle style) {
    REC_VOID(sfString_SetStyle, string, style);
}
const sfWideChar* sfString_GetUnicodeText(const sfString* string) {
    // A string literal is an array, so the cast turns it into the pointer type that the function
    // returns. The literal has static storage, so the pointer stays valid after the return, and
    // the caller must not free it.
    return REC_CALL(sfString_GetUnicodeText, static_cast<const sfWideChar*>(u""), string);
}
const char* sfString_GetText(const sfString* string) {
    return REC_CALL(sfString_GetText, "", string);
}
// Defaults to null and not to the font last given to sfString_SetFont; a test that follows the
// font back needs to script it.
const sfFont* sfString_GetFont(const sfString* string) {
    return REC_CALL(sfString_GetFont, static_cast<const sfFont*>(nullptr), string);
}
float sfString_GetSize(const sfString* string) {
    return REC_CALL(sfString_GetSize, 0.f, string);
}
sfStringStyle sfString_GetStyle(const sfString* string) {
    return REC_CALL(sfString_GetStyle, sfStringStyle{sfStringRegular}, string);
}
sfFloatRect sfString_GetRect(const sfString* string) {
    return REC_CALL(sfString_GetRect, (sfFloatRect{0, 0, 0, 0}), string);
}

sfShape* sfShape_Create(void) {
    return REC_CALL(sfShape_Create, rec::handle<sfShape>());
}
void sfShape_Destroy(sfShape* shape) {
    REC_VOID(sfShape_Destroy, shape);
}
// Points are recorded and not counted: three calls leave sfShape_GetNbPoints at its default of 0,
// so a test that checks the outline looks at the logged coordinates and their order.
void sfShape_AddPoint(sfShape* shape, float x, float y, sfColor color, sfColor outlineColor) {
    REC_VOID(sfShape_AddPoint, shape, x, y, color, outlineColor);
}
void sfShape_EnableFill(sfShape* shape, sfBool enable) {
    REC_VOID(sfShape_EnableFill, shape, enable);
}
void sfShape_EnableOutline(sfShape* shape, sfBool enable) {
    REC_VOID(sfShape_EnableOutline, shape, enable);
}
void sfShape_SetOutlineWidth(sfShape* shape, float width) {
    REC_VOID(sfShape_SetOutlineWidth, shape, width);
}
unsigned int sfShape_GetNbPoints(const sfShape* shape) {
    return REC_CALL(sfShape_GetNbPoints, 0u, shape);
}
// x and y are where the real function writes the point. Here nothing is written through them, so
// the caller reads back its own earlier values unless a script fills them, and index is not
// checked against a point count.
void sfShape_GetPoint(const sfShape* shape, unsigned int index, float* x, float* y) {
    REC_VOID(sfShape_GetPoint, shape, index, x, y);
}
float sfShape_GetOutlineWidth(const sfShape* shape) {
    return REC_CALL(sfShape_GetOutlineWidth, 0.f, shape);
}

sfView* sfView_Create(void) {
    return REC_CALL(sfView_Create, rec::handle<sfView>());
}
void sfView_Destroy(sfView* view) {
    REC_VOID(sfView_Destroy, view);
}
void sfView_SetCenter(sfView* view, float x, float y) {
    REC_VOID(sfView_SetCenter, view, x, y);
}
void sfView_SetHalfSize(sfView* view, float halfWidth, float halfHeight) {
    REC_VOID(sfView_SetHalfSize, view, halfWidth, halfHeight);
}
// The rectangle comes by value, so there is no null case as in sfSprite_SetSubRect. It is taken
// apart into its four edges, which makes five log entries with the view, while the raw argument
// list still holds it as one record.
void sfView_SetFromRect(sfView* view, sfFloatRect rect) {
    REC_VOID_SHOWN(sfView_SetFromRect,
        rec::args(rec::show(view), rec::show(rect.Left), rec::show(rect.Top), rec::show(rect.Right),
                  rec::show(rect.Bottom)),
        view, rect);
}
float sfView_GetCenterX(const sfView* view) {
    return REC_CALL(sfView_GetCenterX, 0.f, view);
}
float sfView_GetCenterY(const sfView* view) {
    return REC_CALL(sfView_GetCenterY, 0.f, view);
}
float sfView_GetHalfSizeX(const sfView* view) {
    return REC_CALL(sfView_GetHalfSizeX, 0.f, view);
}
float sfView_GetHalfSizeY(const sfView* view) {
    return REC_CALL(sfView_GetHalfSizeY, 0.f, view);
}
sfFloatRect sfView_GetRect(const sfView* view) {
    return REC_CALL(sfView_GetRect, (sfFloatRect{0, 0, 0, 0}), view);
}
void sfView_Move(sfView* view, float offsetX, float offsetY) {
    REC_VOID(sfView_Move, view, offsetX, offsetY);
}
// Zoom leaves no trace but the log entry: the defaults of the half sizes and the rectangle do not
// change with the factor.
void sfView_Zoom(sfView* view, float factor) {
    REC_VOID(sfView_Zoom, view, factor);
}

sfPostFX* sfPostFX_CreateFromFile(const char* filename) {
    return REC_CALL_SHOWN(sfPostFX_CreateFromFile, rec::args(rec::text(filename)), rec::handle<sfPostFX>(), filename);
}
// effect has no size parameter, so it must be zero-terminated; rec::text logs the whole of it in
// quotes.
sfPostFX* sfPostFX_CreateFromMemory(const char* effect) {
    return REC_CALL_SHOWN(sfPostFX_CreateFromMemory, rec::args(rec::text(effect)), rec::handle<sfPostFX>(), effect);
}
void sfPostFX_Destroy(sfPostFX* postFX) {
    REC_VOID(sfPostFX_Destroy, postFX);
}
// The parameter name is logged by content and the value through rec::show, whose double overload
// prints with %g: 1.0 is shown as 1, 0.1f as 0.1, and 1234567 as 1.23457e+06. Expected text in
// tests has to follow this rounding to six significant digits.
void sfPostFX_SetParameter1(sfPostFX* postFX, const char* name, float x) {
    REC_VOID_SHOWN(sfPostFX_SetParameter1, rec::args(rec::show(postFX), rec::text(name), rec::show(x)), postFX, name,
        x);
}
void sfPostFX_SetParameter2(sfPostFX* postFX, const char* name, float x, float y) {
    REC_VOID_SHOWN(sfPostFX_SetParameter2, rec::args(rec::show(postFX), rec::text(name), rec::show(x), rec::show(y)),
        postFX, name, x, y);
}
void sfPostFX_SetParameter3(sfPostFX* postFX, const char* name, float x, float y, float z) {
    REC_VOID_SHOWN(sfPostFX_SetParameter3,
        rec::args(rec::show(postFX), rec::text(name), rec::show(x), rec::show(y), rec::show(z)), postFX, name, x, y, z);
}
void sfPostFX_SetParameter4(sfPostFX* postFX, const char* name, float x, float y, float z, float w) {
    REC_VOID_SHOWN(sfPostFX_SetParameter4,
        rec::args(rec::show(postFX), rec::text(name), rec::show(x), rec::show(y), rec::show(z), rec::show(w)),
        postFX, name, x, y, z, w);
}
void sfPostFX_SetTexture(sfPostFX* postFX, const char* name, sfImage* texture) {
    REC_VOID_SHOWN(sfPostFX_SetTexture, rec::args(rec::show(postFX), rec::text(name), rec::show(texture)), postFX,
        name, texture);
}

// The two records are taken apart field by field, so four parameters become eight log entries: an
// 800 by 600 window of 32 bits starts with 800, 600, 32, then the quoted title, the style and the
// three settings. The title is thus the fourth entry, not the second. The raw list at the end
// keeps the four real parameters.
sfRenderWindow* sfRenderWindow_Create(sfVideoMode mode, const char* title, sfUint32 style, sfWindowSettings params) {
    return REC_CALL_SHOWN(sfRenderWindow_Create,
        rec::args(rec::show(mode.Width), rec::show(mode.Height), rec::show(mode.BitsPerPixel), rec::text(title),
        rec::show(style), rec::show(params.DepthBits), rec::show(params.StencilBits),
        rec::show(params.AntialiasingLevel)),
        rec::handle<sfRenderWindow>(), mode, title, style, params);
}
sfRenderWindow* sfRenderWindow_CreateFromHandle(sfWindowHandle handle, sfWindowSettings params) {
    return REC_CALL_SHOWN(sfRenderWindow_CreateFromHandle,
        rec::args(rec::show(handle), rec::show(params.DepthBits), rec::show(params.StencilBits),
        rec::show(params.AntialiasingLevel)),
        rec::handle<sfRenderWindow>(), handle, params);
}
void sfRenderWindow_Destroy(sfRenderWindow* renderWindow) {
    REC_VOID(sfRenderWindow_Destroy, renderWindow);
}
sfInput* sfRenderWindow_GetInput(sfRenderWindow* renderWindow) {
    return REC_CALL(sfRenderWindow_GetInput, rec::handle<sfInput>(), renderWindow);
}
void sfRenderWindow_DrawPostFX(sfRenderWindow* renderWindow, const sfPostFX* postFX) {
    REC_VOID(sfRenderWindow_DrawPostFX, renderWindow, postFX);
}
// Nothing is drawn; the log keeps calls in the order they came, so a test can check which object
// would end up on top by comparing positions.
void sfRenderWindow_DrawSprite(sfRenderWindow* renderWindow, const sfSprite* sprite) {
    REC_VOID(sfRenderWindow_DrawSprite, renderWindow, sprite);
}
void sfRenderWindow_DrawString(sfRenderWindow* renderWindow, const sfString* string) {
    REC_VOID(sfRenderWindow_DrawString, renderWindow, string);
}
void sfRenderWindow_DrawShape(sfRenderWindow* renderWindow, const sfShape* shape) {
    REC_VOID(sfRenderWindow_DrawShape, renderWindow, shape);
}
sfImage* sfRenderWindow_Capture(const sfRenderWindow* renderWindow) {
    return REC_CALL(sfRenderWindow_Capture, rec::handle<sfImage>(), renderWindow);
}
void sfRenderWindow_SetBackgroundColor(sfRenderWindow* renderWindow, sfColor color) {
    REC_VOID(sfRenderWindow_SetBackgroundColor, renderWindow, color);
}
void sfRenderWindow_SetView(sfRenderWindow* renderWindow, const sfView* view) {
    REC_VOID(sfRenderWindow_SetView, renderWindow, view);
}
sfView* sfRenderWindow_GetView(const sfRenderWindow* renderWindow) {
    return REC_CALL(sfRenderWindow_GetView, rec::handle<sfView>(), renderWindow);
}
sfView* sfRenderWindow_GetDefaultView(sfRenderWindow* renderWindow) {
    return REC_CALL(sfRenderWindow_GetDefaultView, rec::handle<sfView>(), renderWindow);
}
// The window coordinates come in and viewX and viewY go out, but here they are all just recorded.
// The caller's floats stay as they were, so give them a value first or script the conversion.
void sfRenderWindow_ConvertCoords(const sfRenderWindow* renderWindow, unsigned int windowX, unsigned int windowY,
                                  float* viewX, float* viewY, const sfView* targetView) {
    REC_VOID(sfRenderWindow_ConvertCoords, renderWindow, windowX, windowY, viewX, viewY, targetView);
}
void sfRenderWindow_PreserveOpenGLStates(sfRenderWindow* renderWindow, sfBool preserve) {
    REC_VOID(sfRenderWindow_PreserveOpenGLStates, renderWindow, preserve);
}

} // extern "C"
