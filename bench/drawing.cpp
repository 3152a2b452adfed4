/*
 * Registers three pairs during static initialisation: two over a bare sprite and one over a whole
 * frame in a real window. A set-up lambda runs only when a measurement asks for its pair; it
 * builds the objects of both sides and hands them to the bodies through shared pointers, which
 * keep them alive as long as the bodies. The frame bodies carry the car's position from one call
 * to the next, so each frame differs from the one before.
 */
#include "pairs.hpp"

#include "orvane/graphics/font.hpp"
#include "orvane/graphics/image.hpp"
#include "orvane/graphics/renderwindow.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"
#include "orvane/window/event.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>
#include <vector>

namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Byte i holds i * 37 modulo 256, so the first pixel is (0, 37, 74, 111) and the second starts at
// 148. Widening width first makes the whole product std::size_t.
std::vector<std::byte> rgba(unsigned width, unsigned height) {
    std::vector<std::byte> pixels(std::size_t{width} * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::byte>(i * 37);
    return pixels;
}

BENCH_PAIR("sprite setX", [] {
    auto ours = std::make_shared<orvane::Sprite>();
    auto theirs = std::make_shared<sf::Sprite>();
    // Behind a pointer because a [=] closure is const when called, so a float captured by value
    // could not be incremented. Both bodies advance the same counter.
    auto x = std::make_shared<float>(0);
    // SFML has no setter for x alone, so its side reads y back and sets both.
    return std::pair{bench::Side{[=] { ours->setX(*x += 1); }},
                     bench::Side{[=] { theirs->setPosition(*x += 1, theirs->getPosition().y); }}};
});

BENCH_PAIR("sprite getPosition", [] {
    auto ours = std::make_shared<orvane::Sprite>();
    auto theirs = std::make_shared<sf::Sprite>();
    ours->setPosition(3, 4);
    theirs->setPosition(3, 4);
    return std::pair{bench::Side{[=] { bench::keep(ours->getPosition()); }},
                     bench::Side{[=] { bench::keep(theirs->getPosition()); }}};
});

} // namespace

namespace bench {

// A frame as roadhum draws one: the events drained, a line of text, a car and a crosshair drawn,
// the frame shown. The same frame written directly against SFML clears the window itself, which
// the render window does at every display.
struct Frames {
    struct Ours {
        orvane::RenderWindow window{orvane::VideoMode(800, 600, 32), "bench", orvane::Style::Close,
                                    orvane::WindowSettings()};
        orvane::Font font;
        std::shared_ptr<orvane::Image> car = std::make_shared<orvane::Image>();
        std::shared_ptr<orvane::Image> cross = std::make_shared<orvane::Image>();
        // Built in the constructor body, once the font and the images are loaded, hence the
        // pointers.
        std::unique_ptr<orvane::String> text;
        std::unique_ptr<orvane::Sprite> carSprite, crossSprite;
        orvane::Event event;
        Ours() {
            window.setBackgroundColor(orvane::Color::WHITE);
            font.loadFromFile(fontFile, 30, {});
            car->loadFromPixels(128, 64, rgba(128, 64));
            cross->loadFromPixels(32, 32, rgba(32, 32));
            text = std::make_unique<orvane::String>("Use left click to move the listener", font, 20.f);
            carSprite = std::make_unique<orvane::Sprite>(car);
            crossSprite = std::make_unique<orvane::Sprite>(cross);
            carSprite->setY(300);
            crossSprite->setPosition(400, 300);
        }
        void frame() {
            while (window.getEvent(event)) {
            }
            const float x = carSprite->getPosition().x + 1;
            // The car reaches 850, then the next step, 851, puts it back at -50. Its y stays at
            // 300.
            carSprite->setX(x > 850 ? -50 : x);
            window.draw(*text);
            window.draw(*carSprite);
            window.draw(*crossSprite);
            window.display();
        }
    };
    // sf::Text and sf::Sprite point to the font and textures beside them, so the object must stay
    // where it was built.
    struct Theirs {
        sf::RenderWindow window{sf::VideoMode(800, 600, 32), "bench", sf::Style::Close};
        sf::Font font;
        sf::Texture car, cross;
        sf::Text text;
        sf::Sprite carSprite, crossSprite;
        sf::Event event;
        Theirs() {
            font.loadFromFile(fontFile);
            sf::Image pixels;
            // The temporary vector lives until the end of this statement, which is enough because
            // create copies the bytes.
            pixels.create(128, 64, reinterpret_cast<const sf::Uint8*>(rgba(128, 64).data()));
            car.loadFromImage(pixels);
            pixels.create(32, 32, reinterpret_cast<const sf::Uint8*>(rgba(32, 32).data()));
            cross.loadFromImage(pixels);
            text = sf::Text("Use left click to move the listener", font, 20);
            // After the load, because a sprite without a rectangle takes the texture's size at
            // this moment, here 128 x 64.
            carSprite.setTexture(car);
            crossSprite.setTexture(cross);
            carSprite.setPosition(0, 300);
            crossSprite.setPosition(400, 300);
        }
        void frame() {
            while (window.pollEvent(event)) {
            }
            const float x = carSprite.getPosition().x + 1;
            carSprite.setPosition(x > 850 ? -50 : x, 300);
            window.clear(sf::Color::White);
            window.draw(text);
            window.draw(carSprite);
            window.draw(crossSprite);
            window.display();
        }
    };
};

} // namespace bench

// With --instructions 1000 the share of 100 leaves 10 measured frames a side. Both windows are
// open while either side runs.
BENCH_HEAVY_PAIR("frame: events, text, two sprites, display", 100, [] {
    auto ours = std::make_shared<bench::Frames::Ours>();
    auto theirs = std::make_shared<bench::Frames::Theirs>();
    return std::pair{bench::Side{[=] { ours->frame(); }}, bench::Side{[=] { theirs->frame(); }}};
});
