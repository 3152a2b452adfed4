#pragma once

// Sound under test: what OpenAL Soft would play goes, in real time, to a WAV file of the test's
// own (16-bit stereo at 44100 Hz), and capture comes from the private PulseAudio server whose
// address PULSE_SERVER holds (scripts/test starts it, with a 440 Hz sine source).

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace soundcheck {

constexpr unsigned rate = 44100;

// Call before anything opens the audio device. Answers the WAV file's path.
inline std::string useWaveOutput(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-" + std::to_string(::getpid());
    const std::string wave = base + ".wav";
    const std::string conf = base + ".conf";
    std::ofstream(conf) << "[general]\ndrivers=wave,pulse\nfrequency=44100\nchannels=stereo\nsample-type=int16\n"
                           "[wave]\nfile="
                        << wave << "\n";
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    return wave;
}

inline bool captureServerGiven() {
    const char* server = std::getenv("PULSE_SERVER");
    return server && *server;
}

// The bytes of the file's data so far (the header's own count is written only at the end).
struct Wave {
    std::string path;

    std::size_t dataStart() const {
        std::ifstream in(path, std::ios::binary);
        char head[12];
        if (!in.read(head, 12))
            return 0;
        for (;;) {
            char id[4];
            std::uint32_t size = 0;
            if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4))
                return 0;
            if (std::memcmp(id, "data", 4) == 0)
                return static_cast<std::size_t>(in.tellg());
            in.seekg(size, std::ios::cur);
        }
    }
    // Frames written so far.
    std::size_t frames() const {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const auto end = static_cast<std::size_t>(in.tellg());
        const std::size_t start = dataStart();
        return start && end > start ? (end - start) / 4 : 0;
    }
    // The left channel from frame `from` on.
    std::vector<std::int16_t> left(std::size_t from) const {
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(dataStart() + from * 4));
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::int16_t> out(bytes.size() / 4);
        for (std::size_t i = 0; i < out.size(); ++i)
            std::memcpy(&out[i], &bytes[i * 4], 2);
        return out;
    }
};

inline int peak(std::span<const std::int16_t> samples) {
    int p = 0;
    for (std::int16_t s : samples)
        p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// Rising zero crossings per second, over samples that are not silent.
inline double frequency(std::span<const std::int16_t> samples, unsigned sampleRate = rate) {
    if (samples.size() < 2)
        return 0;
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++crossings;
    return static_cast<double>(crossings) * sampleRate / static_cast<double>(samples.size());
}

// The samples from the first to the last one louder than `threshold`.
inline std::span<const std::int16_t> sounding(std::span<const std::int16_t> samples, int threshold = 200) {
    std::size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) <= threshold)
        ++first;
    std::size_t last = samples.size();
    while (last > first && std::abs(samples[last - 1]) <= threshold)
        --last;
    return samples.subspan(first, last - first);
}

// A 440 Hz sine, `count` samples from sample `offset` on.
inline std::vector<std::int16_t> tone(std::size_t offset, std::size_t count, double amplitude = 8000) {
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * M_PI * 440.0 * static_cast<double>(offset + i) / rate)));
    return out;
}

} // namespace soundcheck
