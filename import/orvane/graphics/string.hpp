#pragma once

#include "orvane/graphics/drawableimpl.hpp"
#include "orvane/graphics/font.hpp"
#include "orvane/graphics/rect.hpp"
#include "orvane/graphics/textstyle.hpp"

#include <csfml1/graphics.h>

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// A drawable text in a font. It keeps no reference to its font: the program keeps the font alive
// for as long as the text draws with it.
class String : public Drawableimpl<sfString> {
public:
    // Sets the font, then the text, then the size.
    String(std::string_view text, const Font& font, float size);
    // Releases the native text.
    ~String() override;
    String(const String&) = delete;
    String& operator=(const String&) = delete;

    // Text reaches the library cut at its first NUL.
    virtual void setText(std::string_view text);
    virtual void setUnicodeText(std::u16string_view text);
    virtual void setFont(const Font& font);
    virtual void setSize(float size);
    virtual void setStyle(TextStyle style);
    // Copies of the library's text, up to its first NUL; empty when it answers none.
    virtual std::u16string getUnicodeText() const;
    virtual std::string getText() const;
    // A new Font on every call, borrowing the native font: destroying it leaves the font alone.
    virtual std::shared_ptr<Font> getFont() const;
    virtual float getSize() const;
    virtual TextStyle getStyle() const;
    // A new rectangle on every call: the bounds on screen.
    virtual std::shared_ptr<Rect<float>> getRect() const;

    sfString* getHandle() const noexcept { return handle_; }
};

} // namespace orvane
