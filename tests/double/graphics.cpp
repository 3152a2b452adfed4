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
    return REC_CALL(sfImage_GetPixel, (sfColor{0, 0, 0, 0}), image, x, y);
}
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
