#pragma once

#include "orvane/audio/soundstream.hpp"

#include "soundcheck.hpp"

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

// A 440 Hz mono tone in blocks of 4410 samples (0.1 s). `answers` scripts onGetData (true once
// they run out); block n has the amplitude `amplitudes[n]` when given.
class ToneStream : public orvane::SoundStream {
public:
    static constexpr std::size_t blockSize = 4410;

    explicit ToneStream(std::vector<bool> answers = {}, bool startAnswer = true, std::vector<double> amplitudes = {})
        : answers_(std::move(answers)), amplitudes_(std::move(amplitudes)), startAnswer_(startAnswer) {
        initialize(1, soundcheck::rate);
    }
    ~ToneStream() override { stop(); }

    std::atomic<std::size_t> blocks{0};

protected:
    bool onStart() override { return startAnswer_; }
    bool onGetData(std::vector<std::int16_t>& data) override {
        const std::size_t n = blocks++;
        data = soundcheck::tone(n * blockSize, blockSize, n < amplitudes_.size() ? amplitudes_[n] : 8000);
        return n < answers_.size() ? answers_[n] : true;
    }

private:
    std::vector<bool> answers_;
    std::vector<double> amplitudes_;
    bool startAnswer_;
};
