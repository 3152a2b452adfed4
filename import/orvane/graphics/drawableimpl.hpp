/*
 * Implements the drawable interface once for several native types by forwarding each call to the C
 * function that the traits class C names. Values are converted on the way: vectors are split into
 * two floats, colours cross as native values and blend modes are cast. Scale factors are checked
 * before the library sees them, so a refused call leaves the native object unchanged. The
 * instantiations are declared extern at the end and compiled in one source file.
 */
#pragma once

#include "orvane/detail/convert.hpp"
#include "orvane/detail/drawabletraits.hpp"
#include "orvane/graphics/idrawable.hpp"
#include "orvane/runtime/exception.hpp"

#include <csfml1/graphics.h>

namespace orvane {

namespace detail {
inline constexpr const char* drawableFile = "../../import\\orvane\\graphics\\drawableimpl";
inline constexpr const char* scaleMessage = "Scale factor must be strictly positive.";

// An ordered comparison: 0, -0, negative values and NaN fail; x is tested before y.
inline void checkScale(float x, float y = 1.f) {
    enforce(x > 0 && y > 0, drawableFile, scaleMessage);
}
} // namespace detail

// The 24 operations of IDrawable over the C functions of native type T, which the concrete class
// (Sprite, String, Shape) creates, stores in handle_ and releases. The state lives in the native
// object alone: every getter asks the library.
template <class T, class C = detail::DrawableFunctions<T>>
class Drawableimpl : public IDrawable {
public:
    void setX(float x) override { C::setX(handle_, x); }
    void setY(float y) override { C::setY(handle_, y); }
    void setPosition(float x, float y) override { C::setPosition(handle_, x, y); }
    void setPosition(Vector2<float> position) override { C::setPosition(handle_, position.x, position.y); }
    // The check fills y with 1, so the given factor alone decides: 0.5 is tested as (0.5, 1) and
    // passes, while 0 raises.
    void setScaleX(float factor) override { detail::checkScale(factor); C::setScaleX(handle_, factor); }
    void setScaleY(float factor) override { detail::checkScale(factor); C::setScaleY(handle_, factor); }
    void setScale(float x, float y) override { detail::checkScale(x, y); C::setScale(handle_, x, y); }
    void setScale(Vector2<float> f) override { detail::checkScale(f.x, f.y); C::setScale(handle_, f.x, f.y); }
    void setCenter(float x, float y) override { C::setCenter(handle_, x, y); }
    void setCenter(Vector2<float> center) override { C::setCenter(handle_, center.x, center.y); }
    void setRotation(float angle) override { C::setRotation(handle_, angle); }
    void setColor(Color color) override { C::setColor(handle_, color.toNative()); }
    void setBlendMode(BlendMode mode) override { C::setBlendMode(handle_, detail::toC<sfBlendMode>(mode)); }
    Vector2<float> getPosition() const override { return axes(C::getX, C::getY); }
    Vector2<float> getScale() const override { return axes(C::getScaleX, C::getScaleY); }
    Vector2<float> getCenter() const override { return axes(C::getCenterX, C::getCenterY); }
    float getRotation() const override { return C::getRotation(handle_); }
    Color getColor() const override { return Color::fromNative(C::getColor(handle_)); }
    BlendMode getBlendMode() const override { return detail::fromC<BlendMode>(C::getBlendMode(handle_)); }
    void rotate(float angle) override { C::rotate(handle_, angle); }
    void move(float x, float y) override { C::move(handle_, x, y); }
    void move(Vector2<float> offset) override { C::move(handle_, offset.x, offset.y); }
    void scaleTo(float x, float y) override { detail::checkScale(x, y); C::setScale(handle_, x, y); }
    void scaleTo(Vector2<float> f) override { detail::checkScale(f.x, f.y); C::setScale(handle_, f.x, f.y); }

protected:
    Drawableimpl() = default;

    // Null until the concrete class stores its native object. The operations pass it on untested,
    // so it must be set before the first of them.
    T* handle_ = nullptr;

private:
    // x is asked before y.
    template <class Getter>
    Vector2<float> axes(Getter getX, Getter getY) const {
        // Named locals fix the order of the two calls; as arguments of one constructor call they
        // could be evaluated in either order.
        const float x = getX(handle_);
        const float y = getY(handle_);
        return Vector2<float>(x, y);
    }
};

// These stop other sources from instantiating the template implicitly. A new native type needs a
// line here, its definition in drawableimpl.cpp and a DrawableFunctions specialisation.
extern template class Drawableimpl<sfSprite>;
extern template class Drawableimpl<sfString>;
extern template class Drawableimpl<sfShape>;

} // namespace orvane
