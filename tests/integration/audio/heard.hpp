#pragma once

// What the heard tests share: a tone in a buffer, playing to the end, and the measures.

#include "orvane/audio/listener.hpp"
#include "orvane/audio/sound.hpp"

#include "wave.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace heard {

inline std::shared_ptr<orvane::SoundBuffer> tone(double hertz, double seconds, double amplitude = 0.5) {
    const std::vector<std::int16_t> samples = wave::tone(hertz, seconds, 44100, amplitude);
    auto buffer = std::make_shared<orvane::SoundBuffer>();
    EXPECT_TRUE(buffer->loadFromSamples(samples, 1, 44100));
    return buffer;
}

inline void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Waits for a status other than Playing, for at most `limit` seconds (a loaded machine is slow).
template <class Source>
orvane::SoundStatus waitWhilePlaying(const Source& source, double limit = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (source.getStatus() == orvane::SoundStatus::Playing && std::chrono::steady_clock::now() < until)
        pause(0.01);
    return source.getStatus();
}

// Plays `sound` once to its end.
inline void playThrough(orvane::Sound& sound) {
    sound.play();
    EXPECT_EQ(waitWhilePlaying(sound), orvane::SoundStatus::Stopped);
}

// The longest run of silent frames inside `s` (channel 0), as a span.
inline wave::Span longestSilence(const wave::Recording& r, wave::Span s, float threshold = 1e-3f) {
    wave::Span longest, run{s.begin, s.begin};
    for (std::size_t i = s.begin; i < s.end; ++i) {
        if (std::fabs(r.channels[0][i]) < threshold) {
            if (run.empty())
                run.begin = i;
            run.end = i + 1;
            if (run.frames() > longest.frames())
                longest = run;
        } else {
            run = {i + 1, i + 1};
        }
    }
    return longest;
}

} // namespace heard
