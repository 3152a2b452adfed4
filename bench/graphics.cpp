/*
 * Registers two pairs, a pixel read and a pixel write, over a 256 x 256 picture of one colour.
 * Each body touches one pixel and then steps its own cursor, so an iteration costs one access plus
 * one step on either side. Each measurement makes its pictures anew, with both cursors at (0, 0).
 */
#include "pairs.hpp"

#include "orvane/graphics/image.hpp"

#include <SFML/Graphics/Image.hpp>

#include <memory>

namespace {

constexpr unsigned side = 256;

// Walks the image pixel by pixel, so neither side reads one pixel over and over.
struct Cursor {
    unsigned x = 0, y = 0;
    // Goes row by row and starts over at the end: (255, 0) leads to (0, 1), and (255, 255) to (0,
    // 0).
    void next() {
        if (++x == side) {
            x = 0;
            y = (y + 1) % side;
        }
    }
};

} // namespace

// The same picture in each world, each walked by its own cursor.
struct Pictures {
    orvane::Image ours;
    sf::Image theirs;
    Cursor a, b;
    Pictures() {
        ours.createFromColor(side, side, orvane::Color(1, 2, 3, 4));
        theirs.create(side, side, sf::Color(1, 2, 3, 4));
    }
};

BENCH_PAIR("image get pixel", [] {
    auto p = std::make_shared<Pictures>();
    return std::pair{bench::Side{[=] {
                         bench::keep(p->ours.getPixel(p->a.x, p->a.y));
                         p->a.next();
                     }},
                     bench::Side{[=] {
                         bench::keep(p->theirs.getPixel(p->b.x, p->b.y));
                         p->b.next();
                     }}};
});

BENCH_PAIR("image set pixel", [] {
    auto p = std::make_shared<Pictures>();
    return std::pair{bench::Side{[=] {
                         p->ours.setPixel(p->a.x, p->a.y, orvane::Color(5, 6, 7, 8));
                         p->a.next();
                     }},
                     bench::Side{[=] {
                         p->theirs.setPixel(p->b.x, p->b.y, sf::Color(5, 6, 7, 8));
                         p->b.next();
                     }}};
});
