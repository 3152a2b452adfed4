/*
 * Holds a native post effect that a load creates and the setters then feed by name. The order
 * matters: load first, then set, because a setter called while handle_ is null does nothing. A
 * later load puts another effect in handle_, and nothing here carries the earlier values over to
 * it.
 */
#include "orvane/graphics/postfx.hpp"

#include "orvane/runtime/text.hpp"

namespace orvane {

PostFX::~PostFX() {
    if (handle_)
        ::sfPostFX_Destroy(handle_);
}

// The loads replace handle_ without destroying the effect held before (see the class comment).

bool PostFX::loadFromFile(std::string_view file) {
    handle_ = ::sfPostFX_CreateFromFile(CText(file).get());
    return handle_ != nullptr;
}

// Takes the text of the effect itself, not a path. No length is passed with it.
bool PostFX::loadFromString(std::string_view effect) {
    handle_ = ::sfPostFX_CreateFromMemory(CText(effect).get());
    return handle_ != nullptr;
}

// The number of floats picks the overload, and each overload has its own native function.
void PostFX::setParameter(std::string_view name, float x) {
    if (handle_)
        ::sfPostFX_SetParameter1(handle_, CText(name).get(), x);
}

void PostFX::setParameter(std::string_view name, float x, float y) {
    if (handle_)
        ::sfPostFX_SetParameter2(handle_, CText(name).get(), x, y);
}

void PostFX::setParameter(std::string_view name, float x, float y, float z) {
    if (handle_)
        ::sfPostFX_SetParameter3(handle_, CText(name).get(), x, y, z);
}

void PostFX::setParameter(std::string_view name, float x, float y, float z, float w) {
    if (handle_)
        ::sfPostFX_SetParameter4(handle_, CText(name).get(), x, y, z, w);
}

// The native image is read now. If `image` loads again later, the effect still has the earlier one
// until this is called again.
void PostFX::setTexture(std::string_view name, const Image* image) {
    if (handle_)
        ::sfPostFX_SetTexture(handle_, CText(name).get(), image ? image->getHandle() : nullptr);
}

} // namespace orvane
