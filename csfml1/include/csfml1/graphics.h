#ifndef CSFML1_GRAPHICS_H
#define CSFML1_GRAPHICS_H

#include <csfml1/config.h>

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

CSFML1_EXTERN_C_END

#endif
