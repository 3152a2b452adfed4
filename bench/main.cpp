// Runs every pair through Google Benchmark, orvane and SFML interleaved at random, or, with
// --instructions N [FILTER], each body N times under callgrind's client requests, so that callgrind counts
// the instructions of each measured loop alone (scripts/bench reads both).
#include "pairs.hpp"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

namespace bench {

std::vector<Pair>& pairs() {
    static std::vector<Pair> all;
    return all;
}

} // namespace bench

namespace {

void measure(benchmark::State& state, const bench::Pair& pair, bool orvane) {
    auto sides = pair.make();
    const bench::Side& side = orvane ? sides.first : sides.second;
    for (auto _ : state)
        side.body();
    state.SetItemsProcessed(state.iterations());
    if (side.bytes)
        state.SetBytesProcessed(state.iterations() * side.bytes);
}

int instructions(long iterations, const std::regex& filter) {
    for (const bench::Pair& pair : bench::pairs()) {
        if (!std::regex_search(pair.name, filter))
            continue;
        auto sides = pair.make();
        const long count = std::max(1L, iterations / pair.instructionShare);
        for (const auto& [side, label] : {std::pair{&sides.first, "orvane"}, std::pair{&sides.second, "sfml"}}) {
            side->body(); // the first call may set things up
            // The count goes into the name, so that the table divides by what was run.
            const std::string name = pair.name + "/" + label + "/" + std::to_string(count);
            CALLGRIND_ZERO_STATS;
            CALLGRIND_START_INSTRUMENTATION;
            for (long i = 0; i < count; ++i)
                side->body();
            CALLGRIND_DUMP_STATS_AT(name.c_str());
            CALLGRIND_STOP_INSTRUMENTATION;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--instructions") == 0)
        return instructions(std::atol(argv[2]), std::regex(argc == 4 ? argv[3] : "."));
    for (const bench::Pair& pair : bench::pairs()) {
        benchmark::RegisterBenchmark((pair.name + "/orvane").c_str(), measure, std::cref(pair), true);
        benchmark::RegisterBenchmark((pair.name + "/sfml").c_str(), measure, std::cref(pair), false);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
