/*
 * Runs one table of operations against a sprite, a string and a shape through their common
 * interface, and checks that each leads to the same native calls apart from the prefix of the
 * function name. The typed fixture builds the object, remembers its handle as text and clears the
 * recorder, so the log holds only what the operation under test did. Further tests cover refused
 * scale factors and the getters that build a pair from two native answers.
 */
#include "orvane/graphics/shape.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using Names = std::vector<std::string>;

// One kind of drawable: how to make one and the prefix of its C functions.
struct SpriteKind {
    static constexpr const char* prefix = "sfSprite_";
    std::unique_ptr<Sprite> make() { return std::make_unique<Sprite>(); }
};
struct StringKind {
    static constexpr const char* prefix = "sfString_";
    // A member rather than a local of make(), so that the font outlives the string made with it.
    Font font;
    std::unique_ptr<String> make() { return std::make_unique<String>("text", font, 30); }
};
struct ShapeKind {
    static constexpr const char* prefix = "sfShape_";
    std::unique_ptr<Shape> make() { return std::make_unique<Shape>(); }
};

template <class Kind>
class DrawableTest : public rec::Fixture {
protected:
    // The handle is read from the concrete type before the object moves into the interface
    // pointer. The reset comes last, so the calls made while building the object stay out of the
    // log that a test compares.
    void SetUp() override {
        rec::Fixture::SetUp();
        auto made = kind.make();
        handle = rec::show(made->getHandle());
        drawable = std::move(made);
        rec::reset();
    }
    // Destroys the object first, so that whatever its destructor calls happens while the base
    // fixture is still in place.
    void TearDown() override {
        drawable.reset();
        rec::Fixture::TearDown();
    }

    // The log with the type's prefix taken off each name; the handle must come first.
    std::vector<Names> log() {
        std::vector<Names> out;
        for (const rec::Call& call : rec::calls()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "sfSprite_SetX" gives 0 and leaves "SetX" for the entry.
            EXPECT_EQ(call.function.rfind(Kind::prefix, 0), 0u) << call.text();
            Names entry{call.function.substr(std::string(Kind::prefix).size())};
            EXPECT_FALSE(call.arguments.empty());
            // EXPECT_FALSE does not leave the function, so emptiness is tested again before
            // front() is used.
            if (!call.arguments.empty()) {
                EXPECT_EQ(call.arguments.front(), handle) << call.text();
                entry.insert(entry.end(), call.arguments.begin() + 1, call.arguments.end());
            }
            out.push_back(entry);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the drawable goes before the kind that holds its
    // font.
    Kind kind;
    std::unique_ptr<IDrawable> drawable;
    std::string handle;
};

using Kinds = ::testing::Types<SpriteKind, StringKind, ShapeKind>;
// Each TYPED_TEST below is instantiated once for each of the three kinds.
TYPED_TEST_SUITE(DrawableTest, Kinds);

// NaN compares false with everything, so a check written as "factor <= 0" would let it through.
// The tests pass it both where it must be forwarded and where it must be refused.
const float nan = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();

// One row: what to do to the drawable and the whole log it must leave, in order. getPosition, for
// example, expects GetX and then GetY, with nothing after the handle.
struct Case {
    const char* name;
    std::function<void(IDrawable&)> run;
    std::vector<Names> calls; // function without its prefix, then the arguments after the handle
};

// The same table for every kind of drawable: the calls differ only in their prefix.
const std::vector<Case> operations = {
    {"setX", [](IDrawable& d) { d.setX(1.5f); }, {{"SetX", "1.5"}}},
    {"setX with NaN", [](IDrawable& d) { d.setX(nan); }, {{"SetX", rec::show(nan)}}},
    {"setY", [](IDrawable& d) { d.setY(-2); }, {{"SetY", "-2"}}},
    {"setPosition", [](IDrawable& d) { d.setPosition(3, 4); }, {{"SetPosition", "3", "4"}}},
    {"setPosition(vector)", [](IDrawable& d) { d.setPosition(Vector2<float>(5, 6)); }, {{"SetPosition", "5", "6"}}},
    {"setScaleX", [](IDrawable& d) { d.setScaleX(2); }, {{"SetScaleX", "2"}}},
    {"setScaleY with infinity", [](IDrawable& d) { d.setScaleY(infinity); }, {{"SetScaleY", "inf"}}},
    {"setScale", [](IDrawable& d) { d.setScale(2, 3); }, {{"SetScale", "2", "3"}}},
    {"setScale(vector)", [](IDrawable& d) { d.setScale(Vector2<float>(4, 5)); }, {{"SetScale", "4", "5"}}},
    {"setCenter", [](IDrawable& d) { d.setCenter(7, 8); }, {{"SetCenter", "7", "8"}}},
    {"setCenter(vector)", [](IDrawable& d) { d.setCenter(Vector2<float>(9, 10)); }, {{"SetCenter", "9", "10"}}},
    {"setRotation", [](IDrawable& d) { d.setRotation(-720); }, {{"SetRotation", "-720"}}},
    {"setColor", [](IDrawable& d) { d.setColor(Color(1, 2, 3, 4)); }, {{"SetColor", "01020304"}}},
    {"setBlendMode", [](IDrawable& d) { d.setBlendMode(static_cast<BlendMode>(42)); }, {{"SetBlendMode", "42"}}},
    {"getPosition", [](IDrawable& d) { d.getPosition(); }, {{"GetX"}, {"GetY"}}},
    {"getScale", [](IDrawable& d) { d.getScale(); }, {{"GetScaleX"}, {"GetScaleY"}}},
    {"getCenter", [](IDrawable& d) { d.getCenter(); }, {{"GetCenterX"}, {"GetCenterY"}}},
    {"getRotation", [](IDrawable& d) { d.getRotation(); }, {{"GetRotation"}}},
    {"getColor", [](IDrawable& d) { d.getColor(); }, {{"GetColor"}}},
    {"getBlendMode", [](IDrawable& d) { d.getBlendMode(); }, {{"GetBlendMode"}}},
    {"rotate", [](IDrawable& d) { d.rotate(30); }, {{"Rotate", "30"}}},
    {"move", [](IDrawable& d) { d.move(5, -2); }, {{"Move", "5", "-2"}}},
    {"move with NaN", [](IDrawable& d) { d.move(Vector2<float>(nan, 0)); }, {{"Move", rec::show(nan), "0"}}},
    {"scaleTo", [](IDrawable& d) { d.scaleTo(2, 3); }, {{"SetScale", "2", "3"}}},
    {"scaleTo(vector)", [](IDrawable& d) { d.scaleTo(Vector2<float>(2, 3)); }, {{"SetScale", "2", "3"}}},
};

// The rows include NaN, infinity, a rotation of -720 and a blend mode of 42, which must reach the
// native call unchanged. scaleTo has to log SetScale with its factors as given, exactly like
// setScale.
TYPED_TEST(DrawableTest, EveryOperationMakesTheSameCallsForEveryKind) {
    for (const Case& c : operations) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, because the log is compared as a whole.
        rec::reset();
        // The fixture is a template base, so its members are found only through this->.
        c.run(*this->drawable);
        EXPECT_EQ(this->log(), c.calls);
    }
}

// A refused factor must raise before the native call, which the empty log shows. The rows hold
// zero, minus zero (equal to zero), negatives and NaN, and also pairs with one good factor:
// setScale(2, 0) may not set the good one first.
TYPED_TEST(DrawableTest, AScaleFactorNotAboveZeroRaisesAndCallsNothing) {
    const std::vector<std::pair<const char*, std::function<void(IDrawable&)>>> refused = {
        {"setScaleX(0)", [](IDrawable& d) { d.setScaleX(0); }},
        {"setScaleX(-0)", [](IDrawable& d) { d.setScaleX(-0.f); }},
        {"setScaleX(-1)", [](IDrawable& d) { d.setScaleX(-1); }},
        {"setScaleX(NaN)", [](IDrawable& d) { d.setScaleX(nan); }},
        {"setScaleY(0)", [](IDrawable& d) { d.setScaleY(0); }},
        {"setScale(2, 0)", [](IDrawable& d) { d.setScale(2, 0); }},
        {"setScale(-1, NaN)", [](IDrawable& d) { d.setScale(-1, nan); }},
        {"setScale(vector NaN, 1)", [](IDrawable& d) { d.setScale(Vector2<float>(nan, 1)); }},
        {"scaleTo(0, 1)", [](IDrawable& d) { d.scaleTo(0, 1); }},
        {"scaleTo(vector 1, -0)", [](IDrawable& d) { d.scaleTo(Vector2<float>(1, -0.f)); }},
    };
    for (const auto& [name, run] : refused) {
        SCOPED_TRACE(name);
        rec::reset();
        // Caught by hand rather than with EXPECT_THROW, so that the message and the file name
        // inside the exception can be compared too.
        try {
            run(*this->drawable);
            ADD_FAILURE() << "no error";
        } catch (const AssertException& e) {
            EXPECT_EQ(e.message(), "Scale factor must be strictly positive.");
            // Compared as exact text, mixed separators included.
            EXPECT_EQ(e.file(), "../../import\\orvane\\graphics\\drawableimpl");
        }
        EXPECT_TRUE(rec::calls().empty());
    }
}

// Six different answers tell the getters apart: a pair with its axes swapped, or one read from the
// wrong property, would give other numbers than 1 and 2, 3 and 4, 5 and 6.
TYPED_TEST(DrawableTest, PairsAreBuiltFromTheirXThenYAnswers) {
    int asked = 0;
    auto answer = [&](float value) {
        // Each call makes a new closure with its own copy of the value, while all of them share
        // the counter by reference. The generic parameters accept whatever arguments the native
        // getter takes.
        return [&asked, value](auto&&...) {
            ++asked;
            return value;
        };
    };
    // Each getter answers its own value; the order of the log shows who was asked first.
    if constexpr (std::is_same_v<TypeParam, SpriteKind>) {
        rec::answer<&sfSprite_GetX>(answer(1));
        rec::answer<&sfSprite_GetY>(answer(2));
        rec::answer<&sfSprite_GetScaleX>(answer(3));
        rec::answer<&sfSprite_GetScaleY>(answer(4));
        rec::answer<&sfSprite_GetCenterX>(answer(5));
        rec::answer<&sfSprite_GetCenterY>(answer(6));
    } else if constexpr (std::is_same_v<TypeParam, StringKind>) {
        rec::answer<&sfString_GetX>(answer(1));
        rec::answer<&sfString_GetY>(answer(2));
        rec::answer<&sfString_GetScaleX>(answer(3));
        rec::answer<&sfString_GetScaleY>(answer(4));
        rec::answer<&sfString_GetCenterX>(answer(5));
        rec::answer<&sfString_GetCenterY>(answer(6));
    } else {
        rec::answer<&sfShape_GetX>(answer(1));
        rec::answer<&sfShape_GetY>(answer(2));
        rec::answer<&sfShape_GetScaleX>(answer(3));
        rec::answer<&sfShape_GetScaleY>(answer(4));
        rec::answer<&sfShape_GetCenterX>(answer(5));
        rec::answer<&sfShape_GetCenterY>(answer(6));
    }
    const auto position = this->drawable->getPosition();
    const auto scale = this->drawable->getScale();
    const auto center = this->drawable->getCenter();
    // Two native reads for each of three pairs; a repeated or skipped read would change the count.
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(position.x, 1.f);
    EXPECT_EQ(position.y, 2.f);
    EXPECT_EQ(scale.x, 3.f);
    EXPECT_EQ(scale.y, 4.f);
    EXPECT_EQ(center.x, 5.f);
    EXPECT_EQ(center.y, 6.f);
}

} // namespace
