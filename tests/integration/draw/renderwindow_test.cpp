/*
 * Drives a real render window and checks what it shows by reading pixels back. Most tests draw a
 * sprite, text or shape, take the finished frame through `frame::shown` and compare chosen pixels,
 * sampled away from edges so that rounding cannot decide the result. The expected positions follow
 * from the 2 x 2 picture of `frame::quad`: red and green above, blue and white below. The later
 * tests turn to lifetimes: views that outlast their window, windows that could not be opened, and
 * the C functions beneath the classes.
 */
#include "frame.hpp"

#include "orvane/graphics/font.hpp"
#include "orvane/graphics/shape.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"
#include "orvane/graphics/view.hpp"

#include <csfml1/window.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using frame::check;
using orvane::Color;

namespace {

const Color black = Color::BLACK;
const Color red = Color::RED;
const Color green = Color::GREEN;
const Color blue = Color::BLUE;
const Color white = Color::WHITE;

class RenderWindowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so background, view and drawings never carry
    // over. It is a pointer so that a test can destroy the window before its own end.
    std::unique_ptr<orvane::RenderWindow> window{frame::open(black)};
};

TEST_F(RenderWindowTest, EveryFrameStartsClearedToTheBackground) {
    window->setBackgroundColor(Color(0, 0, 255, 255));
    auto first = frame::shown(*window);
    ASSERT_EQ(first->getWidth(), frame::side);
    ASSERT_EQ(first->getHeight(), frame::side);
    // ASSERT leaves the test at the first wrong pixel, so a wholly wrong frame gives one message
    // instead of thousands.
    for (std::uint32_t y = 0; y < frame::side; ++y)
        for (std::uint32_t x = 0; x < frame::side; ++x)
            ASSERT_EQ(first->getPixel(x, y), blue) << x << ", " << y;

    // A frame with a sprite in it, then one without: the program never clears.
    orvane::Sprite sprite(frame::quad(), 0, 0, 16, 16);
    window->draw(sprite);
    check(*frame::shown(*window), {{4, 4, red}, {40, 40, blue}});
    // The sprite of the frame before covered (0, 0) to (32, 32), 2 pixels times 16 each way, so
    // (4, 4) and (20, 4) would still show red and green if the old frame were kept.
    check(*frame::shown(*window), {{4, 4, blue}, {20, 4, blue}, {63, 63, blue}});
}

// One row of the placement table: `place` changes a sprite that so far only has its image, and
// `expected` lists pixels of the frame that results.
struct SpriteCase {
    std::string name;
    std::function<void(orvane::Sprite&)> place;
    std::vector<frame::Expect> expected;
};

TEST_F(RenderWindowTest, ASpriteLandsWhereAndAsItShould) {
    // At scale 8 the 2 x 2 image covers 16 x 16 pixels, each source pixel an 8 x 8 block: placed
    // at (10, 20) it ends at (26, 36), so (22, 22) is green and (27, 37) is background. The centre
    // is given in image pixels, so (1, 1) puts the middle of the image at (32, 32). Turning by 90
    // goes clockwise on screen: red moves from top left to top right. The sub-rectangle is given
    // by its corners, so (1, 0, 2, 2) is the right-hand column alone, 8 pixels wide.
    const SpriteCase cases[] = {
        {"at a position, scaled", [](orvane::Sprite& s) { s.setPosition(10, 20), s.setScale(8, 8); },
         {{12, 22, red}, {22, 22, green}, {12, 32, blue}, {22, 32, white}, {8, 22, black}, {27, 37, black}}},
        {"centred", [](orvane::Sprite& s) { s.setCenter(1, 1), s.setPosition(32, 32), s.setScale(8, 8); },
         {{26, 26, red}, {38, 26, green}, {26, 38, blue}, {38, 38, white}, {22, 22, black}}},
        {"rotated by 90 about its centre",
         [](orvane::Sprite& s) { s.setCenter(1, 1), s.setPosition(32, 32), s.setScale(8, 8), s.setRotation(90); },
         {{38, 26, red}, {38, 38, green}, {26, 26, blue}, {26, 38, white}}},
        {"flipped left to right", [](orvane::Sprite& s) { s.setScale(8, 8), s.flipX(true); },
         {{4, 4, green}, {12, 4, red}, {4, 12, white}, {12, 12, blue}}},
        {"flipped top to bottom", [](orvane::Sprite& s) { s.setScale(8, 8), s.flipY(true); },
         {{4, 4, blue}, {12, 4, white}, {4, 12, red}, {12, 12, green}}},
        {"resized", [](orvane::Sprite& s) { s.resize(32, 16); },
         {{4, 4, red}, {20, 4, green}, {4, 12, blue}, {20, 12, white}, {4, 20, black}, {36, 4, black}}},
        {"tinted", [](orvane::Sprite& s) { s.setScale(8, 8), s.setColor(Color(255, 0, 255, 255)); },
         {{4, 4, red}, {12, 4, black}, {4, 12, blue}, {12, 12, Color(255, 0, 255, 255)}}},
        {"through a sub-rectangle",
         [](orvane::Sprite& s) { s.setSubRect(std::make_shared<orvane::Rect<std::int32_t>>(1, 0, 2, 2)), s.setScale(8, 8); },
         {{4, 4, green}, {4, 12, white}, {12, 4, black}}},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sprite for each case, so that no scale, flip or tint is left over from the case
        // before.
        orvane::Sprite sprite;
        sprite.setImage(frame::quad());
        c.place(sprite);
        window->draw(sprite);
        check(*frame::shown(*window), c.expected);
    }
}

TEST_F(RenderWindowTest, ASpriteReportsItsShownSizeAndPixels) {
    orvane::Sprite sprite(frame::quad(), 0, 0, 8, 4, 0, Color(255, 0, 255, 255));
    const auto size = sprite.getSize();
    EXPECT_EQ(size.x, 16.f);
    EXPECT_EQ(size.y, 8.f);
    // The coordinates count image pixels, not scaled ones, and the tint is multiplied in: white at
    // (1, 1) becomes the tint itself, while green at (1, 0) shares no channel with it and becomes
    // black.
    EXPECT_EQ(sprite.getPixel(1, 1), Color(255, 0, 255, 255));
    EXPECT_EQ(sprite.getPixel(1, 0), black);
    EXPECT_EQ(sprite.getPixel(2, 0), Color(0, 0, 0, 0)); // outside
}

TEST_F(RenderWindowTest, ASpriteKeepsItsImageAlive) {
    orvane::Sprite sprite;
    {
        // The only local handle to the image ends with this block, before anything is drawn, so
        // the sprite itself has to keep the image.
        auto image = frame::quad();
        sprite.setImage(image);
    }
    sprite.setScale(8, 8);
    window->draw(sprite);
    check(*frame::shown(*window), {{4, 4, red}, {12, 12, white}});
}

TEST_F(RenderWindowTest, ATextDrawsInsideItsRectangle) {
    window->setBackgroundColor(white);
    // Declared before the string so that it is destroyed after it.
    const frame::DejaVu dejaVu;
    const orvane::Font& font = dejaVu.font();
    orvane::String text("Hg", font, 30);
    text.setPosition(8, 4);
    text.setColor(black);
    const auto rect = text.getRect();
    ASSERT_GT(rect->getWidth(), 10.f);
    ASSERT_GT(rect->getHeight(), 10.f);
    window->draw(text);
    const auto image = frame::shown(*window);
    int inside = 0;
    for (std::uint32_t y = 0; y < frame::side; ++y)
        for (std::uint32_t x = 0; x < frame::side; ++x) {
            const bool dark = image->getPixel(x, y).r < 128;
            // Pixel centres are tested, not corners. Dark pixels within 2 of the rectangle but
            // outside it are neither counted nor refused, which leaves room for soft glyph edges.
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            if (rect->contains(fx, fy)) {
                inside += dark;
            } else if (fx < rect->getLeft() - 2 || fx > rect->getRight() + 2 || fy < rect->getTop() - 2 ||
                       fy > rect->getBottom() + 2) {
                EXPECT_FALSE(dark) << "dark far outside at " << x << ", " << y;
            }
        }
    // Without this a text that draws nothing at all would pass, since the loop only objects to
    // dark pixels in the wrong place.
    EXPECT_GT(inside, 20);
}

TEST_F(RenderWindowTest, AShapeShowsEachPointsColourAndItsOutline) {
    for (const bool outline : {false, true}) {
        SCOPED_TRACE(outline ? "with outline" : "without outline");
        orvane::Shape shape;
        shape.addPoint(10, 10, red, white);
        shape.addPoint(54, 10, green, white);
        shape.addPoint(10, 54, blue, white);
        shape.enableOutline(outline);
        shape.setOutlineWidth(3);
        window->draw(shape);
        const auto image = frame::shown(*window);
        // Colours blend across the triangle, so a sample near a corner is not pure: (12, 12) lies
        // 2/44 of the way along both legs, which leaves red at 40/44 of 255, about 232. The
        // outline of width 3 lies outside the edge at y = 10, hence the sample at y = 8 below. The
        // width is set in both rounds, so only the enabling decides whether it shows.
        EXPECT_GT(image->getPixel(12, 12).r, 200);
        EXPECT_GT(image->getPixel(50, 12).g, 200);
        EXPECT_GT(image->getPixel(12, 50).b, 200);
        // Just above the top edge, and well away from everything.
        check(*image, {{30, 8, outline ? white : black}, {60, 60, black}});
    }
}

TEST_F(RenderWindowTest, AViewMovedOrZoomedMovesWhatIsDrawn) {
    auto view = std::make_shared<orvane::View>();
    view->setFromRect(std::make_shared<orvane::Rect<float>>(0.f, 0.f, 64.f, 64.f));
    // The view now spans (-10, -20) to (54, 44), so what is drawn at (0, 0) lands on pixel (10,
    // 20).
    view->move(-10, -20);
    window->setView(view);
    orvane::Sprite sprite(frame::quad(), 0, 0, 8, 8);
    window->draw(sprite);
    check(*frame::shown(*window), {{12, 22, red}, {22, 32, white}, {4, 4, black}});

    // The window is not given the view again: changes to the view it already holds must show in
    // the next frame.
    view->setCenter(32, 32);
    view->setHalfSize(32, 32);
    view->zoom(2); // (16, 16) to (48, 48) fills the window
    // The view is now 32 units wide on a window of 64, so each unit takes 2 pixels. The sprite
    // covers 16 units from the view's corner and so fills pixels 0 to 32, which leaves (36, 36)
    // black.
    sprite.setPosition(16, 16);
    window->draw(sprite);
    check(*frame::shown(*window), {{4, 4, red}, {28, 4, green}, {4, 28, blue}, {28, 28, white}, {36, 36, black}});
}

TEST_F(RenderWindowTest, ConvertCoordsMapsAWindowPixelIntoAView) {
    auto view = std::make_shared<orvane::View>();
    view->setFromRect(std::make_shared<orvane::Rect<float>>(100.f, 200.f, 228.f, 264.f));
    // The rectangle is 128 by 64 units on a window of 64 by 64, so x = 100 + 32 / 64 * 128 = 164
    // and y = 200 + 16 / 64 * 64 = 216. The view is only passed in, not set, so the call without
    // one just below still answers in plain pixels.
    const auto other = window->convertCoords(32, 16, view.get());
    EXPECT_FLOAT_EQ(other.x, 164.f);
    EXPECT_FLOAT_EQ(other.y, 216.f);
    const auto byDefault = window->convertCoords(32, 16);
    EXPECT_FLOAT_EQ(byDefault.x, 32.f);
    EXPECT_FLOAT_EQ(byDefault.y, 16.f);
    window->setView(view);
    const auto current = window->convertCoords(32, 16);
    EXPECT_FLOAT_EQ(current.x, 164.f);
    EXPECT_FLOAT_EQ(current.y, 216.f);
}

TEST_F(RenderWindowTest, BlendModesMixAHalfTransparentSprite) {
    struct Case {
        orvane::BlendMode mode;
        Color expected;
    };
    // Source (200, 50, 0) at alpha 128 over (100, 100, 100).
    const Case cases[] = {
        {orvane::BlendMode::Alpha, Color(150, 75, 50, 255)},
        {orvane::BlendMode::Add, Color(200, 125, 100, 255)},
        {orvane::BlendMode::Multiply, Color(78, 20, 0, 255)},
        {orvane::BlendMode::None, Color(200, 50, 0, 255)},
    };
    window->setBackgroundColor(Color(100, 100, 100, 255));
    const auto image = frame::filled(1, 1, Color(200, 50, 0, 128));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        orvane::Sprite sprite(image, 0, 0, 32, 32);
        sprite.setBlendMode(c.mode);
        window->draw(sprite);
        check(*frame::shown(*window), {{16, 16, c.expected}, {48, 48, Color(100, 100, 100, 255)}});
    }
}

TEST_F(RenderWindowTest, DrawablesWithNothingToShowDrawNothing) {
    const frame::DejaVu dejaVu;
    const orvane::Font& font = dejaVu.font();
    orvane::Sprite noImage;
    orvane::String empty("", font, 30);
    orvane::Shape none;
    orvane::Shape one;
    one.addPoint(10, 10, white, white);
    orvane::Shape two;
    two.addPoint(10, 10, white, white);
    two.addPoint(50, 50, white, white);
    two.setOutlineWidth(4);
    // The null pointer goes through the same call as the rest and must be passed over too.
    // Everything is drawn into one frame, so a single look at it covers all six.
    for (const orvane::IDrawable* d : std::initializer_list<const orvane::IDrawable*>{&noImage, &empty, &none, &one, &two, nullptr})
        window->draw(d);
    const auto image = frame::shown(*window);
    for (std::uint32_t y = 0; y < frame::side; ++y)
        for (std::uint32_t x = 0; x < frame::side; ++x)
            ASSERT_EQ(image->getPixel(x, y), black) << x << ", " << y;
    EXPECT_TRUE(empty.getRect()->getWidth() == 0.f);
    // Index 1 is one past the only point. The answer is NaN, which is unequal even to itself, so
    // it needs `isnan` and not a comparison.
    const auto past = one.getPoint(1);
    EXPECT_TRUE(std::isnan(past.x) && std::isnan(past.y));
}

TEST_F(RenderWindowTest, ViewsHandedOutSurviveReCreation) {
    auto own = std::make_shared<orvane::View>();
    own->setCenter(5, 6);
    auto current = window->getView();
    auto byDefault = window->getDefaultView();
    EXPECT_FLOAT_EQ(byDefault->getCenter().x, 32.f);
    window->setView(own);
    EXPECT_FALSE(current->heldByWindow());
    // Creating again drops the program's view as the current one. The second round does the same
    // to a window that has itself been re-created.
    for (int round = 0; round < 2; ++round) {
        window->create(orvane::VideoMode(frame::side, frame::side, 32), "draw test again", orvane::Style::Close,
                       orvane::WindowSettings());
        EXPECT_TRUE(window->isOpened());
        EXPECT_NE(window->getView(), own);
        EXPECT_TRUE(own->heldByWindow());
    }
    // The views lent by the windows now gone answer zeros; the program's own still works.
    EXPECT_EQ(current->getCenter().x, 0.f);
    EXPECT_EQ(byDefault->getRect()->getRight(), 0.f);
    EXPECT_FLOAT_EQ(own->getCenter().y, 6.f);
    // The window goes while a view it lent is still held, and that view must go on answering zeros
    // afterwards.
    own.reset();
    current.reset();
    window.reset();
    EXPECT_FLOAT_EQ(byDefault->getCenter().x, 0.f);
}

TEST(RefusedRenderWindow, ItsOperationsAreHarmless) {
    // A mode of 0 by 0 is refused, so the object exists with no native window behind it and each
    // call below has to cope with that.
    orvane::RenderWindow window(orvane::VideoMode(0, 0, 32), "refused", orvane::Style::Close,
                                orvane::WindowSettings());
    EXPECT_FALSE(window.isOpened());
    orvane::Sprite sprite(frame::quad());
    window.draw(sprite);
    window.setBackgroundColor(red);
    window.display();
    // The captured image object is still there to be asked; only its native handle is null. A
    // coordinate that cannot be worked out is NaN in the same spirit.
    EXPECT_EQ(window.capture()->getHandle(), nullptr);
    EXPECT_NE(window.getView(), nullptr);
    EXPECT_TRUE(std::isnan(window.convertCoords(1, 1).x));
    window.create(orvane::VideoMode(0, 0, 32), "refused again", orvane::Style::Close, orvane::WindowSettings());
    EXPECT_FALSE(window.isOpened());
    // Made at last: its views are its own, not those handed out while it had none.
    window.create(orvane::VideoMode(frame::side, frame::side, 32), "made", orvane::Style::Close,
                  orvane::WindowSettings());
    ASSERT_TRUE(window.isOpened());
    EXPECT_FLOAT_EQ(window.getView()->getCenter().x, frame::side / 2.f);
    EXPECT_FLOAT_EQ(window.getDefaultView()->getHalfSize().y, frame::side / 2.f);
}

// The C library takes a plain window where it asks for a render window as one without a native.
TEST(RenderWindowFunctions, TakeAPlainWindowAsNone) {
    sfWindow* plain = sfWindow_Create(sfVideoMode{32, 32, 32}, "plain", sfClose, sfWindowSettings{});
    ASSERT_NE(plain, nullptr);
    sfSprite* sprite = sfSprite_Create();
    sfRenderWindow_DrawSprite(plain, sprite);
    // Both queries answer null for such a window, while displaying it as the plain window it is
    // goes on as usual.
    EXPECT_EQ(sfRenderWindow_Capture(plain), nullptr);
    EXPECT_EQ(sfRenderWindow_GetView(plain), nullptr);
    sfWindow_Display(plain);
    sfSprite_Destroy(sprite);
    sfWindow_Destroy(plain);
}

} // namespace

namespace {

// A view that goes while a window draws through it leaves that window its default view.
TEST(RenderWindowFunctions, AViewThatGoesLeavesTheWindowItsDefaultView) {
    const sfVideoMode mode{32, 32, 32};
    sfRenderWindow* a = sfRenderWindow_Create(mode, "a", sfClose, sfWindowSettings{});
    sfRenderWindow* b = sfRenderWindow_Create(mode, "b", sfClose, sfWindowSettings{});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    sfView* own = sfView_Create();
    sfRenderWindow_SetView(a, own);
    // Set twice on purpose: destroying the view once must end the window's use of it, however
    // often it was set.
    sfRenderWindow_SetView(a, own);
    // This view belongs to `a` and goes when `a` is destroyed below, so `b` loses its view without
    // any call to `sfView_Destroy`.
    sfRenderWindow_SetView(b, sfRenderWindow_GetDefaultView(a));
    sfView_Destroy(own);
    EXPECT_EQ(sfRenderWindow_GetView(a), sfRenderWindow_GetDefaultView(a));
    sfRenderWindow_Destroy(a);
    EXPECT_EQ(sfRenderWindow_GetView(b), sfRenderWindow_GetDefaultView(b));
    sfShape* shape = sfShape_Create();
    // The shape has no points; the draw is there to make `b` work through its view once the
    // borrowed one is gone.
    sfRenderWindow_DrawShape(b, shape);
    sfShape_Destroy(shape);
    sfRenderWindow_Destroy(b);
}

} // namespace
