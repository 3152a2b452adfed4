#include "pairs.hpp"

#include "orvane/graphics/image.hpp"

#include <SFML/Graphics/Image.hpp>

#include <memory>

namespace {

constexpr unsigned side = 256;

// Walks the image pixel by pixel, so neither side reads one pixel over and over.
struct Cursor {
    unsigned x = 0, y = 0;
    void next() {
        if (++x == side) {
            x = 0;
            y = (y + 1) % side;
        }
    }
};

} // namespace

BENCH_PAIR("image get pixel", [] {
    auto ours = std::make_shared<orvane::Image>();
    ours->createFromColor(side, side, orvane::Color(1, 2, 3, 4));
    auto theirs = std::make_shared<sf::Image>();
    theirs->create(side, side, sf::Color(1, 2, 3, 4));
    auto a = std::make_shared<Cursor>(), b = std::make_shared<Cursor>();
    return std::pair{bench::Side{[=] {
                         bench::keep(ours->getPixel(a->x, a->y));
                         a->next();
                     }},
                     bench::Side{[=] {
                         bench::keep(theirs->getPixel(b->x, b->y));
                         b->next();
                     }}};
});

BENCH_PAIR("image set pixel", [] {
    auto ours = std::make_shared<orvane::Image>();
    ours->createFromColor(side, side, orvane::Color(1, 2, 3, 4));
    auto theirs = std::make_shared<sf::Image>();
    theirs->create(side, side, sf::Color(1, 2, 3, 4));
    auto a = std::make_shared<Cursor>(), b = std::make_shared<Cursor>();
    return std::pair{bench::Side{[=] {
                         ours->setPixel(a->x, a->y, orvane::Color(5, 6, 7, 8));
                         a->next();
                     }},
                     bench::Side{[=] {
                         theirs->setPixel(b->x, b->y, sf::Color(5, 6, 7, 8));
                         b->next();
                     }}};
});
