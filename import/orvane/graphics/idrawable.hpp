#pragma once

#include "orvane/graphics/blendmode.hpp"
#include "orvane/graphics/color.hpp"
#include "orvane/object.hpp"
#include "orvane/system/vector2.hpp"

namespace orvane {

// What every drawable offers: its place, scale, centre (the origin of position, rotation and
// scale), rotation in degrees, colour and blend mode. The scale operations raise AssertException
// for a factor that is not above zero; nothing else is checked.
class IDrawable : public Object {
public:
    virtual void setX(float x) = 0;
    virtual void setY(float y) = 0;
    virtual void setPosition(float x, float y) = 0;
    virtual void setPosition(Vector2<float> position) = 0;
    virtual void setScaleX(float factor) = 0;
    virtual void setScaleY(float factor) = 0;
    virtual void setScale(float x, float y) = 0;
    virtual void setScale(Vector2<float> factors) = 0;
    virtual void setCenter(float x, float y) = 0;
    virtual void setCenter(Vector2<float> center) = 0;
    virtual void setRotation(float angle) = 0;
    virtual void setColor(Color color) = 0;
    virtual void setBlendMode(BlendMode mode) = 0;
    virtual Vector2<float> getPosition() const = 0;
    virtual Vector2<float> getScale() const = 0;
    virtual Vector2<float> getCenter() const = 0;
    virtual float getRotation() const = 0;
    virtual Color getColor() const = 0;
    virtual BlendMode getBlendMode() const = 0;
    // Relative to the current rotation and position.
    virtual void rotate(float angle) = 0;
    virtual void move(float x, float y) = 0;
    virtual void move(Vector2<float> offset) = 0;
    // Sets the factors, as setScale does; it does not multiply the current ones.
    virtual void scaleTo(float x, float y) = 0;
    virtual void scaleTo(Vector2<float> factors) = 0;

protected:
    IDrawable() = default;
};

} // namespace orvane
