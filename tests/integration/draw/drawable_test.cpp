/*
 * Sets values on sprites, texts and shapes and reads them back, without drawing anything. One
 * typed test runs the shared setters through the common interface for all three kinds, each built
 * by its own factory specialisation; plain tests cover what only texts and shapes have. Odd values
 * such as infinity, NaN and broken UTF-8 are included to pin down which are kept and which are
 * refused.
 */
#include "frame.hpp"

#include "orvane/graphics/shape.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using orvane::Vector2;

namespace {

// Left without a body, so a kind added to the list below needs its own specialisation or the
// program does not link.
template <class T>
std::unique_ptr<T> make(const orvane::Font& font);
template <>
std::unique_ptr<orvane::Sprite> make(const orvane::Font&) {
    return std::make_unique<orvane::Sprite>();
}
template <>
std::unique_ptr<orvane::String> make(const orvane::Font& font) {
    return std::make_unique<orvane::String>("text", font, 30);
}
template <>
std::unique_ptr<orvane::Shape> make(const orvane::Font&) {
    return std::make_unique<orvane::Shape>();
}

template <class T>
class DrawableValues : public ::testing::Test {
protected:
    // Must stay before the drawable: members are built in this order and destroyed in reverse, so
    // the font outlives the text that uses it.
    frame::DejaVu dejaVu;
    std::unique_ptr<T> drawable = make<T>(dejaVu.font());
};

using Kinds = ::testing::Types<orvane::Sprite, orvane::String, orvane::Shape>;
TYPED_TEST_SUITE(DrawableValues, Kinds);

void expectPair(Vector2<float> got, float x, float y) {
    EXPECT_FLOAT_EQ(got.x, x);
    EXPECT_FLOAT_EQ(got.y, y);
}

// What the library keeps, read back: the same for every kind of drawable.
TYPED_TEST(DrawableValues, TheLibraryKeepsWhatIsSet) {
    orvane::IDrawable& d = *this->drawable;
    d.setPosition(10, 10);
    d.move(5, -2);
    expectPair(d.getPosition(), 15, 8);
    d.setX(1);
    d.setY(2);
    expectPair(d.getPosition(), 1, 2);

    d.setRotation(10);
    d.rotate(30);
    EXPECT_FLOAT_EQ(d.getRotation(), 40);
    // Two whole turns backwards, which reads back as 0: the angle is brought into a single turn
    // rather than kept as given.
    d.setRotation(-720);
    EXPECT_FLOAT_EQ(d.getRotation(), 0);

    d.setScale(4, 5);
    d.scaleTo(2, 3);
    expectPair(d.getScale(), 2, 3);
    // A zero factor is refused before anything is stored: the valid 7 is not kept either, and the
    // scale stays 2, 3.
    EXPECT_THROW(d.setScale(7, 0), orvane::AssertException);
    expectPair(d.getScale(), 2, 3);
    // Only zero is shown to be refused; infinity passes through and is kept.
    d.setScaleY(std::numeric_limits<float>::infinity());
    EXPECT_EQ(d.getScale().y, std::numeric_limits<float>::infinity());

    d.setCenter(Vector2<float>(1, 2));
    expectPair(d.getCenter(), 1, 2);
    d.setColor(orvane::Color(1, 2, 3, 4));
    EXPECT_EQ(d.getColor(), orvane::Color(1, 2, 3, 4));
    d.setBlendMode(orvane::BlendMode::Multiply);
    EXPECT_EQ(d.getBlendMode(), orvane::BlendMode::Multiply);
    // A value cast from a plain number is also handed back unchanged.
    d.setBlendMode(static_cast<orvane::BlendMode>(42));
    EXPECT_EQ(d.getBlendMode(), static_cast<orvane::BlendMode>(42));
}

TEST(TextValues, TextFontSizeAndStyleReadBack) {
    frame::DejaVu dejaVu;
    // The bytes c3 a9 are one character in UTF-8, so the UTF-16 reading holds a single unit for
    // it.
    orvane::String text("h\xc3\xa9llo", dejaVu.font(), 12.5f);
    EXPECT_EQ(text.getText(), "h\xc3\xa9llo");
    EXPECT_EQ(text.getUnicodeText(), u"h\u00e9llo");
    // Outside the basic plane: two UTF-16 units, a surrogate pair, must become one four-byte UTF-8
    // sequence.
    text.setUnicodeText(u"\U0001F600!");
    EXPECT_EQ(text.getText(), "\xf0\x9f\x98\x80!");
    EXPECT_FLOAT_EQ(text.getSize(), 12.5f);
    text.setStyle(orvane::TextStyle::Bold | orvane::TextStyle::Italic);
    EXPECT_EQ(text.getStyle(), orvane::TextStyle::Bold | orvane::TextStyle::Italic);
    EXPECT_EQ(text.getFont()->getHandle(), dejaVu.font().getHandle());
    text.setSize(std::numeric_limits<float>::quiet_NaN());
    // The bytes ff and fe never occur in valid UTF-8; setting them must not throw.
    text.setText("\xff\xfe broken");
    EXPECT_EQ(text.getRect()->getWidth(), 0.f) << "nothing is drawn at a size that is not a number";
}

TEST(ShapeValues, PointsReadBack) {
    orvane::Shape shape;
    shape.addPoint(1, 2, orvane::Color::RED, orvane::Color::BLUE);
    shape.addPoint(Vector2<float>(3, 4), orvane::Color::RED, orvane::Color::BLUE);
    EXPECT_EQ(shape.getNbPoints(), 2u);
    // Indices start at 0, so this is the second point, added through the vector overload.
    expectPair(shape.getPoint(1), 3, 4);
    shape.setOutlineWidth(-3);
    EXPECT_EQ(shape.getOutlineWidth(), -3.f);
}

} // namespace
