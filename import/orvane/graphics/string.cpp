/*
 * Wraps a native text: setters turn the program's strings, font and style into what the library
 * takes, and getters turn its answers back. Strings and bounds are copied out, so they stay as
 * they were when the text changes later. The font is the exception, being borrowed in both
 * directions.
 */
#include "orvane/graphics/string.hpp"

#include "orvane/runtime/text.hpp"

namespace orvane {

String::String(std::string_view text, const Font& font, float size) {
    handle_ = ::sfString_Create();
    ::sfString_SetFont(handle_, font.getHandle());
    ::sfString_SetText(handle_, CText(text).get());
    ::sfString_SetSize(handle_, size);
}

String::~String() {
    ::sfString_Destroy(handle_);
}

void String::setText(std::string_view text) {
    ::sfString_SetText(handle_, CText(text).get());
}

void String::setUnicodeText(std::u16string_view text) {
    ::sfString_SetUnicodeText(handle_, CText(text).get());
}

void String::setFont(const Font& font) {
    ::sfString_SetFont(handle_, font.getHandle());
}

void String::setSize(float size) {
    ::sfString_SetSize(handle_, size);
}

void String::setStyle(TextStyle style) {
    ::sfString_SetStyle(handle_, detail::toC<sfStringStyle>(style));
}

std::u16string String::getUnicodeText() const {
    // The characters belong to the library and are copied before returning. Building a string from
    // a null pointer is undefined, hence the test.
    const sfWideChar* text = ::sfString_GetUnicodeText(handle_);
    return text ? std::u16string(text) : std::u16string();
}

std::string String::getText() const {
    const char* text = ::sfString_GetText(handle_);
    return text ? std::string(text) : std::string();
}

// Two calls give different Font objects even when the native font is the same, so compare their
// handles rather than the pointers.
std::shared_ptr<Font> String::getFont() const {
    // The library answers its font as const; the borrowing Font never changes or destroys it.
    return std::make_shared<Font>(const_cast<sfFont*>(::sfString_GetFont(handle_)));
}

float String::getSize() const {
    return ::sfString_GetSize(handle_);
}

TextStyle String::getStyle() const {
    return detail::fromC<TextStyle>(::sfString_GetStyle(handle_));
}

std::shared_ptr<Rect<float>> String::getRect() const {
    // The native record holds edges, not a position and a size, and they are passed on in the
    // order Rect takes. Changing the returned rectangle does not move the text.
    const sfFloatRect r = ::sfString_GetRect(handle_);
    return std::make_shared<Rect<float>>(r.Left, r.Top, r.Right, r.Bottom);
}

} // namespace orvane
