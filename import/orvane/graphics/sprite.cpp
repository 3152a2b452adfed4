/*
 * Pairs a native sprite with shared pointers to the image and the sub-rectangle it was last given.
 * The native sprite is handed only the image's raw handle, so image_ has to keep the owner alive
 * while it draws. Setters update the library first and the stored pointer second. The image and
 * sub-rectangle are answered from the members, while size and pixels come from the library.
 */
#include "orvane/graphics/sprite.hpp"

#include "orvane/runtime/exception.hpp"

namespace orvane {
namespace {
// The location text that each enforce call in this source passes along with its message.
constexpr const char* spriteFile = "..\\..\\import\\orvane\\graphics\\sprite";

// Lets the constructor accept a null image, which setImage refuses.
sfImage* nativeOf(const std::shared_ptr<Image>& image) {
    return image ? image->getHandle() : nullptr;
}
} // namespace

Sprite::Sprite() {
    handle_ = ::sfSprite_Create();
}

// The parameter is emptied by the move into image_, so the body must read image_ instead.
Sprite::Sprite(std::shared_ptr<Image> image, float x, float y, float scaleX, float scaleY, float rotation,
               Color color)
    : image_(std::move(image)) {
    handle_ = ::sfSprite_Create();
    ::sfSprite_SetImage(handle_, nativeOf(image_));
    ::sfSprite_SetX(handle_, x);
    ::sfSprite_SetY(handle_, y);
    ::sfSprite_SetScaleX(handle_, scaleX);
    ::sfSprite_SetScaleY(handle_, scaleY);
    ::sfSprite_SetRotation(handle_, rotation);
    ::sfSprite_SetColor(handle_, color.toNative());
}

Sprite::~Sprite() {
    ::sfSprite_Destroy(handle_);
}

void Sprite::setImage(std::shared_ptr<Image> image) {
    enforce(image != nullptr, spriteFile, "Trying to set a null image.");
    ::sfSprite_SetImage(handle_, image->getHandle());
    // Stored only after the native sprite has switched, since this assignment may destroy the
    // previous image. The handle was read at the call, so a later load into the same Image reaches
    // the sprite only through another setImage.
    image_ = std::move(image);
}

void Sprite::setSubRect(std::shared_ptr<Rect<std::int32_t>> rect) {
    // The record only needs to last for the call below. For a null rectangle it stays unused and
    // the library gets a null pointer.
    const sfIntRect record = rect ? rect->toIntRect() : sfIntRect{};
    ::sfSprite_SetSubRect(handle_, rect ? &record : nullptr);
    subRect_ = std::move(rect);
}

void Sprite::resize(float width, float height) {
    // Written as a positive test so that NaN fails it too, along with 0 and negative values.
    enforce(width > 0 && height > 0, spriteFile, "Resize values must be stricly positive.");
    ::sfSprite_Resize(handle_, width, height);
}

void Sprite::resize(Vector2<float> size) {
    // Repeats the check and calls the library directly, so overriding one overload does not change
    // the other.
    enforce(size.x > 0 && size.y > 0, spriteFile, "Resize values must be stricly positive.");
    ::sfSprite_Resize(handle_, size.x, size.y);
}

void Sprite::flipX(bool flipped) {
    ::sfSprite_FlipX(handle_, detail::toC(flipped));
}

void Sprite::flipY(bool flipped) {
    ::sfSprite_FlipY(handle_, detail::toC(flipped));
}

std::shared_ptr<Image> Sprite::getImage() const {
    return image_;
}

std::shared_ptr<Rect<std::int32_t>> Sprite::getSubRect() const {
    return subRect_;
}

Vector2<float> Sprite::getSize() const {
    const float width = ::sfSprite_GetWidth(handle_);
    const float height = ::sfSprite_GetHeight(handle_);
    return Vector2<float>(width, height);
}

Color Sprite::getPixel(std::uint32_t x, std::uint32_t y) const {
    return Color::fromNative(::sfSprite_GetPixel(handle_, x, y));
}

} // namespace orvane
