#pragma once

// Each operation is measured twice in one process, through orvane and written directly against
// SFML 2.5: a pair of bodies, one iteration each, over objects that the operation sets up once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

struct Side {
    std::function<void()> body;
    // Bytes moved by one iteration, for the operations that transfer data (0: none).
    std::int64_t bytes = 0;
};

struct Pair {
    std::string name;
    // Makes the objects of one measurement and answers the two bodies over them.
    std::function<std::pair<Side, Side>()> make;
    // Iterations under callgrind, as a share of the run's count: heavy operations run fewer.
    long instructionShare = 1;
};

std::vector<Pair>& pairs();

struct Register {
    Register(std::string name, std::function<std::pair<Side, Side>()> make, long instructionShare = 1) {
        pairs().push_back(Pair{std::move(name), std::move(make), instructionShare});
    }
};

// Keeps the optimiser from dropping a result.
template <class T>
inline void keep(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

} // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
// BENCH_PAIR("name", [] { ...set-up...; return std::pair{orvaneSide, sfmlSide}; })
#define BENCH_PAIR(name, ...) static const ::bench::Register BENCH_CONCAT(registered_, __LINE__)(name, __VA_ARGS__)
// The same, run 1/share as often under callgrind.
#define BENCH_HEAVY_PAIR(name, share, ...) \
    static const ::bench::Register BENCH_CONCAT(registered_, __LINE__)(name, __VA_ARGS__, share)
