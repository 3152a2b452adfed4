#pragma once

#include "orvane/graphics/image.hpp"
#include "orvane/object.hpp"

#include <csfml1/graphics.h>

#include <string_view>

namespace orvane {

// A post effect, drawn by a render window over what it shows. It has no native effect until a
// load succeeds; until then its parameters and textures are dropped, not kept for a later load.
// A load never destroys the effect held before: a window given that one keeps drawing it.
class PostFX : public Object {
public:
    PostFX() noexcept = default;
    ~PostFX() override;
    PostFX(const PostFX&) = delete;
    PostFX& operator=(const PostFX&) = delete;

    virtual bool loadFromFile(std::string_view file);
    virtual bool loadFromString(std::string_view effect);
    virtual void setParameter(std::string_view name, float x);
    virtual void setParameter(std::string_view name, float x, float y);
    virtual void setParameter(std::string_view name, float x, float y, float z);
    virtual void setParameter(std::string_view name, float x, float y, float z, float w);
    // The effect keeps no reference to the image: the program keeps it alive while it is used.
    virtual void setTexture(std::string_view name, const Image* image);

    sfPostFX* getHandle() const noexcept { return handle_; }

private:
    sfPostFX* handle_ = nullptr;
};

} // namespace orvane
