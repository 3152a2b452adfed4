#pragma once

#include "orvane/graphics/drawableimpl.hpp"
#include "orvane/graphics/image.hpp"
#include "orvane/graphics/rect.hpp"

#include <csfml1/graphics.h>

#include <cstdint>
#include <memory>

namespace orvane {

// A drawable image, or a sub-rectangle of it. The sprite keeps its image and its sub-rectangle
// alive, and answers them as last given, without asking the library.
class Sprite : public Drawableimpl<sfSprite> {
public:
    Sprite();
    // Passes its values unchecked, scale factors of 0 or below included.
    explicit Sprite(std::shared_ptr<Image> image, float x = 0, float y = 0, float scaleX = 1, float scaleY = 1,
                    float rotation = 0, Color color = Color::WHITE);
    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Raises AssertException for a null image; nothing changes then.
    virtual void setImage(std::shared_ptr<Image> image);
    // Read now: a later change of `rect` reaches the native sprite only through another call. A
    // null rectangle shows the whole image again.
    virtual void setSubRect(std::shared_ptr<Rect<std::int32_t>> rect);
    // Scales so that the shown size becomes (width, height); raises AssertException for a value
    // that is not above zero.
    virtual void resize(float width, float height);
    virtual void resize(Vector2<float> size);
    virtual void flipX(bool flipped);
    virtual void flipY(bool flipped);
    virtual std::shared_ptr<Image> getImage() const;
    virtual std::shared_ptr<Rect<std::int32_t>> getSubRect() const;
    // The shown size: width first.
    virtual Vector2<float> getSize() const;
    virtual Color getPixel(std::uint32_t x, std::uint32_t y) const;

    sfSprite* getHandle() const noexcept { return handle_; }

private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<Rect<std::int32_t>> subRect_;
};

} // namespace orvane
