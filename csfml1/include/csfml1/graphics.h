#ifndef CSFML1_GRAPHICS_H
#define CSFML1_GRAPHICS_H

#include <csfml1/config.h>
#include <csfml1/window.h>

CSFML1_EXTERN_C_BEGIN

/* A colour crosses by value: four bytes, r at the lowest address. */
typedef struct {
    sfUint8 r;
    sfUint8 g;
    sfUint8 b;
    sfUint8 a;
} sfColor;

/* Rectangles hold edges, not sizes; nothing keeps them ordered. */
typedef struct {
    float Left;
    float Top;
    float Right;
    float Bottom;
} sfFloatRect;

typedef struct {
    sfInt32 Left;
    sfInt32 Top;
    sfInt32 Right;
    sfInt32 Bottom;
} sfIntRect;

typedef struct sfImage sfImage;
typedef struct sfFont sfFont;

/* An image keeps its pixels, 4 bytes each (r, g, b, a), rows from the top, and the texture that
   draws them, made or brought up to date when the image is bound or drawn. Every function takes a
   null image as an image without pixels. Sizes whose byte count does not fit in 32 bits are
   refused, so width * height * 4 never wraps. */
CSFML1_API sfImage* sfImage_Create(void);
CSFML1_API sfImage* sfImage_CreateFromColor(unsigned int width, unsigned int height, sfColor color);
/* Reads width * height * 4 bytes from pixels; null pixels are refused unless the size is 0. */
CSFML1_API sfImage* sfImage_CreateFromPixels(unsigned int width, unsigned int height, const sfUint8* pixels);
/* BMP, TGA, PNG, JPEG, GIF, PSD, HDR and PIC files. */
CSFML1_API sfImage* sfImage_CreateFromFile(const char* filename);
CSFML1_API sfImage* sfImage_CreateFromMemory(const void* data, size_t sizeInBytes);
CSFML1_API void sfImage_Destroy(sfImage* image);
/* The format follows the file's extension: bmp, png, tga or jpg. */
CSFML1_API sfBool sfImage_SaveToFile(const sfImage* image, const char* filename);
/* Every pixel of colour colorKey gets the given alpha. */
CSFML1_API void sfImage_CreateMaskFromColor(sfImage* image, sfColor colorKey, sfUint8 alpha);
/* Changes the size, keeping the pixels that the old and the new size share, at the top left, and
   filling the rest with color; a width or height of 0 is refused and changes nothing. */
CSFML1_API sfBool sfImage_Resize(sfImage* image, unsigned int width, unsigned int height, sfColor color);
/* A pixel outside the image is not written, and reads as (0, 0, 0, 0). */
CSFML1_API void sfImage_SetPixel(sfImage* image, unsigned int x, unsigned int y, sfColor color);
CSFML1_API sfColor sfImage_GetPixel(const sfImage* image, unsigned int x, unsigned int y);
/* The image's own pixels, width * height * 4 bytes, valid until the image next changes size or is
   destroyed; null for an image without pixels. */
CSFML1_API const sfUint8* sfImage_GetPixelsPtr(const sfImage* image);
/* Binds the image's texture in the current OpenGL context (making one for the thread if it has
   none), after bringing the texture up to date with the pixels. */
CSFML1_API void sfImage_Bind(sfImage* image);
CSFML1_API void sfImage_SetSmooth(sfImage* image, sfBool smooth);
CSFML1_API unsigned int sfImage_GetWidth(const sfImage* image);
CSFML1_API unsigned int sfImage_GetHeight(const sfImage* image);
CSFML1_API sfBool sfImage_IsSmooth(const sfImage* image);

/* A font is loaded for a character size and a character set: UTF-16, NUL-terminated; a null or
   empty set stands for the default set (the printable Latin-1 characters). A font loaded from
   memory keeps a copy of the bytes, so the caller's block may go right after the call. */
CSFML1_API sfFont* sfFont_Create(void);
CSFML1_API sfFont* sfFont_CreateFromFile(const char* filename, unsigned int charSize, const sfWideChar* charset);
CSFML1_API sfFont* sfFont_CreateFromMemory(const void* data, size_t sizeInBytes, unsigned int charSize,
                                           const sfWideChar* charset);
CSFML1_API void sfFont_Destroy(sfFont* font);

/* How a drawable mixes with what is below it: a 32-bit value; an unknown one draws as sfBlendAlpha. */
typedef sfUint32 sfBlendMode;
enum {
    sfBlendAlpha = 0,    /* source over destination by the source's alpha */
    sfBlendAdd = 1,      /* destination plus source weighted by its alpha */
    sfBlendMultiply = 2, /* destination times source */
    sfBlendNone = 3      /* the source replaces the destination */
};

/* Text style bits; bits beyond these are kept and reported but draw nothing. */
typedef sfUint32 sfStringStyle;
enum {
    sfStringRegular = 0,
    sfStringBold = 1,
    sfStringItalic = 2,
    sfStringUnderlined = 4
};

typedef struct sfSprite sfSprite;
typedef struct sfString sfString;
typedef struct sfShape sfShape;
typedef struct sfView sfView;
typedef struct sfPostFX sfPostFX;
/* A render window is a window: the sfWindow_ functions take it as it is. A plain window given to a
   sfRenderWindow_ function is taken as a render window without a native one. */
typedef struct sfWindow sfRenderWindow;

/* Sprites, strings and shapes share these: a position, a scale, a centre (the local origin of
   position, rotation and scale), a rotation in degrees (clockwise, y pointing down, answered from 0
   to 360), a colour that tints what is drawn, and a blend mode. Every value is taken as it is
   given, NaN and 0 included; a null drawable is ignored and answers zeros. */
#define CSFML1_DRAWABLE_FUNCTIONS(Type) \
    CSFML1_API void Type##_SetX(Type* drawable, float x); \
    CSFML1_API void Type##_SetY(Type* drawable, float y); \
    CSFML1_API void Type##_SetPosition(Type* drawable, float x, float y); \
    CSFML1_API void Type##_SetScaleX(Type* drawable, float scale); \
    CSFML1_API void Type##_SetScaleY(Type* drawable, float scale); \
    CSFML1_API void Type##_SetScale(Type* drawable, float scaleX, float scaleY); \
    CSFML1_API void Type##_SetCenter(Type* drawable, float x, float y); \
    CSFML1_API void Type##_SetRotation(Type* drawable, float rotation); \
    CSFML1_API void Type##_SetColor(Type* drawable, sfColor color); \
    CSFML1_API void Type##_SetBlendMode(Type* drawable, sfBlendMode mode); \
    CSFML1_API float Type##_GetX(const Type* drawable); \
    CSFML1_API float Type##_GetY(const Type* drawable); \
    CSFML1_API float Type##_GetScaleX(const Type* drawable); \
    CSFML1_API float Type##_GetScaleY(const Type* drawable); \
    CSFML1_API float Type##_GetCenterX(const Type* drawable); \
    CSFML1_API float Type##_GetCenterY(const Type* drawable); \
    CSFML1_API float Type##_GetRotation(const Type* drawable); \
    CSFML1_API sfColor Type##_GetColor(const Type* drawable); \
    CSFML1_API sfBlendMode Type##_GetBlendMode(const Type* drawable); \
    CSFML1_API void Type##_Move(Type* drawable, float offsetX, float offsetY); \
    CSFML1_API void Type##_Rotate(Type* drawable, float angle);

/* A sprite shows its image, or the sub-rectangle of it, at the image's own size times its scale.
   It refers to the image without owning it: the image must outlive the sprite's use of it. */
CSFML1_API sfSprite* sfSprite_Create(void);
CSFML1_API void sfSprite_Destroy(sfSprite* sprite);
CSFML1_DRAWABLE_FUNCTIONS(sfSprite)
/* A null image shows nothing. Until a sub-rectangle is set, the whole image is shown. */
CSFML1_API void sfSprite_SetImage(sfSprite* sprite, sfImage* image);
/* Read during the call only; a null rectangle shows the whole image again. */
CSFML1_API void sfSprite_SetSubRect(sfSprite* sprite, const sfIntRect* rect);
/* Sets the scale so that the shown size becomes width x height; refused unless both are above 0
   and the shown part has a size. */
CSFML1_API void sfSprite_Resize(sfSprite* sprite, float width, float height);
/* Mirrors what is shown, left to right or top to bottom. */
CSFML1_API void sfSprite_FlipX(sfSprite* sprite, sfBool flipped);
CSFML1_API void sfSprite_FlipY(sfSprite* sprite, sfBool flipped);
/* The shown size: the sub-rectangle's size times the scale. */
CSFML1_API float sfSprite_GetWidth(const sfSprite* sprite);
CSFML1_API float sfSprite_GetHeight(const sfSprite* sprite);
/* The image's pixel at (x, y) of the sub-rectangle, tinted by the sprite's colour; (0, 0, 0, 0)
   outside it or without an image. */
CSFML1_API sfColor sfSprite_GetPixel(const sfSprite* sprite, unsigned int x, unsigned int y);

/* A text in a font, its size the character size in pixels. It refers to the font without owning
   it; without a font it draws nothing. Text is UTF-8 or UTF-16, NUL-terminated; null is empty. */
CSFML1_API sfString* sfString_Create(void);
CSFML1_API void sfString_Destroy(sfString* string);
CSFML1_DRAWABLE_FUNCTIONS(sfString)
CSFML1_API void sfString_SetText(sfString* string, const char* text);
CSFML1_API void sfString_SetUnicodeText(sfString* string, const sfWideChar* text);
CSFML1_API void sfString_SetFont(sfString* string, const sfFont* font);
/* Sizes are drawn rounded, up to 1024; below half a pixel (and NaN) nothing is drawn. The size is
   answered as given. */
CSFML1_API void sfString_SetSize(sfString* string, float size);
CSFML1_API void sfString_SetStyle(sfString* string, sfStringStyle style);
/* The text as the string holds it, NUL-terminated, valid until the string's next call. */
CSFML1_API const sfWideChar* sfString_GetUnicodeText(const sfString* string);
CSFML1_API const char* sfString_GetText(const sfString* string);
CSFML1_API const sfFont* sfString_GetFont(const sfString* string);
CSFML1_API float sfString_GetSize(const sfString* string);
CSFML1_API sfStringStyle sfString_GetStyle(const sfString* string);
/* The bounds of the drawn text in the scene: left, top, right, bottom. */
CSFML1_API sfFloatRect sfString_GetRect(const sfString* string);

/* A polygon given point by point, each point with a fill and an outline colour. The fill is drawn
   as a fan from the first point (so a convex polygon fills exactly), the outline as a band of the
   outline width just outside the edges; each can be switched off. Fewer than 3 points draw
   nothing. Colours are tinted by the shape's colour. */
CSFML1_API sfShape* sfShape_Create(void);
CSFML1_API void sfShape_Destroy(sfShape* shape);
CSFML1_DRAWABLE_FUNCTIONS(sfShape)
CSFML1_API void sfShape_AddPoint(sfShape* shape, float x, float y, sfColor color, sfColor outlineColor);
CSFML1_API void sfShape_EnableFill(sfShape* shape, sfBool enable);
CSFML1_API void sfShape_EnableOutline(sfShape* shape, sfBool enable);
/* A width of 0 or below draws no outline. */
CSFML1_API void sfShape_SetOutlineWidth(sfShape* shape, float width);
CSFML1_API unsigned int sfShape_GetNbPoints(const sfShape* shape);
/* Writes the point's coordinates; an index at or past the last point writes nothing. */
CSFML1_API void sfShape_GetPoint(const sfShape* shape, unsigned int index, float* x, float* y);
CSFML1_API float sfShape_GetOutlineWidth(const sfShape* shape);

/* The part of the scene, by its centre and half-size, that a render window shows. A new view shows
   (0, 0) to (1000, 1000). A view given to a render window must outlive that use. */
CSFML1_API sfView* sfView_Create(void);
CSFML1_API void sfView_Destroy(sfView* view);
CSFML1_API void sfView_SetCenter(sfView* view, float x, float y);
CSFML1_API void sfView_SetHalfSize(sfView* view, float halfWidth, float halfHeight);
CSFML1_API void sfView_SetFromRect(sfView* view, sfFloatRect rect);
CSFML1_API float sfView_GetCenterX(const sfView* view);
CSFML1_API float sfView_GetCenterY(const sfView* view);
CSFML1_API float sfView_GetHalfSizeX(const sfView* view);
CSFML1_API float sfView_GetHalfSizeY(const sfView* view);
/* (centre - half-size, centre + half-size). */
CSFML1_API sfFloatRect sfView_GetRect(const sfView* view);
CSFML1_API void sfView_Move(sfView* view, float offsetX, float offsetY);
/* A factor above 1 shows less of the scene, larger; 0 changes nothing. */
CSFML1_API void sfView_Zoom(sfView* view, float factor);

/* A post effect: a GLSL 1.20 fragment shader over what the window shows so far, which it reads as
   the texture "framebuffer" at gl_TexCoord[0].xy (0 to 1 across the window). Null when the source
   is missing, empty or does not compile, or the machine has no shaders; nothing is printed. */
CSFML1_API sfPostFX* sfPostFX_CreateFromFile(const char* filename);
CSFML1_API sfPostFX* sfPostFX_CreateFromMemory(const char* effect);
CSFML1_API void sfPostFX_Destroy(sfPostFX* postFX);
/* Sets a float, vec2, vec3 or vec4 uniform; a name the effect does not use is ignored. */
CSFML1_API void sfPostFX_SetParameter1(sfPostFX* postFX, const char* name, float x);
CSFML1_API void sfPostFX_SetParameter2(sfPostFX* postFX, const char* name, float x, float y);
CSFML1_API void sfPostFX_SetParameter3(sfPostFX* postFX, const char* name, float x, float y, float z);
CSFML1_API void sfPostFX_SetParameter4(sfPostFX* postFX, const char* name, float x, float y, float z, float w);
/* A sampler uniform over the image's texture; the image must outlive that use. A null image gives
   the sampler an empty texture. */
CSFML1_API void sfPostFX_SetTexture(sfPostFX* postFX, const char* name, sfImage* texture);

/* A window that draws. Every frame starts cleared to the background colour (black until set): at
   creation and right after each sfWindow_Display. */
CSFML1_API sfRenderWindow* sfRenderWindow_Create(sfVideoMode mode, const char* title, sfUint32 style,
                                                 sfWindowSettings params);
CSFML1_API sfRenderWindow* sfRenderWindow_CreateFromHandle(sfWindowHandle handle, sfWindowSettings params);
CSFML1_API void sfRenderWindow_Destroy(sfRenderWindow* renderWindow);
CSFML1_API sfInput* sfRenderWindow_GetInput(sfRenderWindow* renderWindow);
/* Draws the effect over the whole window; a null effect draws nothing. */
CSFML1_API void sfRenderWindow_DrawPostFX(sfRenderWindow* renderWindow, const sfPostFX* postFX);
/* Draws through the current view. */
CSFML1_API void sfRenderWindow_DrawSprite(sfRenderWindow* renderWindow, const sfSprite* sprite);
CSFML1_API void sfRenderWindow_DrawString(sfRenderWindow* renderWindow, const sfString* string);
CSFML1_API void sfRenderWindow_DrawShape(sfRenderWindow* renderWindow, const sfShape* shape);
/* A new image of what the window shows: the frame of the last display (before the first one, the
   frame being drawn). Null for a closed window. */
CSFML1_API sfImage* sfRenderWindow_Capture(const sfRenderWindow* renderWindow);
/* Also clears the frame being drawn when nothing has been drawn into it yet. */
CSFML1_API void sfRenderWindow_SetBackgroundColor(sfRenderWindow* renderWindow, sfColor color);
/* A null view returns to the default view. */
CSFML1_API void sfRenderWindow_SetView(sfRenderWindow* renderWindow, const sfView* view);
CSFML1_API sfView* sfRenderWindow_GetView(const sfRenderWindow* renderWindow);
/* The window's own view of (0, 0) to its size at creation; it belongs to the window. */
CSFML1_API sfView* sfRenderWindow_GetDefaultView(sfRenderWindow* renderWindow);
/* Where window pixel (windowX, windowY) lies in the view `targetView` (the current view when null). */
CSFML1_API void sfRenderWindow_ConvertCoords(const sfRenderWindow* renderWindow, unsigned int windowX,
                                             unsigned int windowY, float* viewX, float* viewY,
                                             const sfView* targetView);
/* When on, each draw saves and restores the OpenGL states, so OpenGL calls of the program's own
   between draws keep their states. */
CSFML1_API void sfRenderWindow_PreserveOpenGLStates(sfRenderWindow* renderWindow, sfBool preserve);

CSFML1_EXTERN_C_END

#endif
