/*
 * Registers one pair over two running clocks; the SFML side also converts its sf::Time to seconds
 * before keeping it.
 */
#include "pairs.hpp"

#include "orvane/system/clock.hpp"

#include <SFML/System/Clock.hpp>

#include <memory>

BENCH_PAIR("clock time", [] {
    auto ours = std::make_shared<orvane::Clock>();
    auto theirs = std::make_shared<sf::Clock>();
    return std::pair{bench::Side{[ours] { bench::keep(ours->getTime()); }},
                     bench::Side{[theirs] { bench::keep(theirs->getElapsedTime().asSeconds()); }}};
});
