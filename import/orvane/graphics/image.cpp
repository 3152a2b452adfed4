/*
 * Owns one native image through handle_ and passes pixel edits, queries and saves on to the
 * library, converting colours, booleans and text on the way. The loads and createFromColor put a
 * new native image in handle_ and report success by testing it for null. The other operations work
 * on whatever the last of those calls left there, so a caller checks its result before going on.
 */
#include "orvane/graphics/image.hpp"

#include "orvane/detail/convert.hpp"
#include "orvane/runtime/text.hpp"

namespace orvane {

Image::Image() : handle_(::sfImage_Create()) {}

Image::Image(sfImage* adopted) noexcept : handle_(adopted) {}

// handle_ is null after a refused load or when a null image was adopted. Only the image held last
// is destroyed here.
Image::~Image() {
    if (handle_)
        ::sfImage_Destroy(handle_);
}

// The loads replace handle_ without destroying the image held before (see the class comment).

bool Image::loadFromFile(std::string_view file) {
    // The temporary CText lives until the end of the full expression, so the pointer from get()
    // stays valid during the call.
    handle_ = ::sfImage_CreateFromFile(CText(file).get());
    return handle_ != nullptr;
}

bool Image::loadFromMemory(std::span<const std::byte> data) {
    handle_ = ::sfImage_CreateFromMemory(data.data(), data.size());
    return handle_ != nullptr;
}

// The size test divides instead of multiplying, so a huge width and height cannot overflow it. For
// 10 x 4 pixels, 160 bytes are needed: 159 / 4 / 10 gives 3, below 4, and is refused, while 160 /
// 4 / 10 gives 4 and passes. A zero width skips the test, which would otherwise divide by zero.
bool Image::loadFromPixels(std::uint32_t width, std::uint32_t height, std::span<const std::byte> pixels) {
    // The library reads width * height * 4 bytes whatever it is given.
    if (width != 0 && pixels.size() / 4 / width < height) {
        // Dropping the handle makes this refusal look the same to callers as a failure inside the
        // library.
        handle_ = nullptr;
        return false;
    }
    handle_ = ::sfImage_CreateFromPixels(width, height, reinterpret_cast<const sfUint8*>(pixels.data()));
    return handle_ != nullptr;
}

bool Image::saveToFile(std::string_view file) const {
    return detail::fromC(::sfImage_SaveToFile(handle_, CText(file).get()));
}

bool Image::createFromColor(std::uint32_t width, std::uint32_t height, Color fill) {
    handle_ = ::sfImage_CreateFromColor(width, height, fill.toNative());
    return handle_ != nullptr;
}

void Image::createMaskFromColor(Color key, std::uint8_t alpha) {
    ::sfImage_CreateMaskFromColor(handle_, key.toNative(), alpha);
}

bool Image::resize(std::uint32_t width, std::uint32_t height, Color fill) {
    return detail::fromC(::sfImage_Resize(handle_, width, height, fill.toNative()));
}

void Image::setPixel(std::uint32_t x, std::uint32_t y, Color color) {
    ::sfImage_SetPixel(handle_, x, y, color.toNative());
}

Color Image::getPixel(std::uint32_t x, std::uint32_t y) const {
    return Color::fromNative(::sfImage_GetPixel(handle_, x, y));
}

std::span<const std::byte> Image::getPixels() const {
    const std::uint32_t width = getWidth();
    const std::uint32_t height = getHeight();
    // Four bytes for each pixel at the present size: a 10 x 4 image gives a view of 160 bytes.
    const std::uint32_t length = width * height * 4;
    const auto* pixels = reinterpret_cast<const std::byte*>(::sfImage_GetPixelsPtr(handle_));
    // An image without pixels answers no address; its view is the null one.
    if (!pixels)
        return {};
    return {pixels, length};
}

void Image::bind() {
    ::sfImage_Bind(handle_);
}

void Image::setSmooth(bool smooth) {
    ::sfImage_SetSmooth(handle_, detail::toC(smooth));
}

std::uint32_t Image::getWidth() const {
    return ::sfImage_GetWidth(handle_);
}

std::uint32_t Image::getHeight() const {
    return ::sfImage_GetHeight(handle_);
}

bool Image::isSmooth() const {
    return detail::fromC(::sfImage_IsSmooth(handle_));
}

sfImage* Image::getHandle() const noexcept {
    return handle_;
}

} // namespace orvane
