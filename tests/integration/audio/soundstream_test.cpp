/*
 * Plays generated tones through an audio device that writes to a wave file, then reads the file
 * back to judge what was heard. The file is shared and keeps growing, so each test notes its
 * length in frames and looks only at what follows that mark. The usual order is play, sleep, stop,
 * settle, read: without the settling pause the tail of the sound might not be in the file yet.
 * Loudness, length and frequency then tell which blocks were played.
 */
#include "tone.hpp"

#include "soundcheck.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace orvane;
using namespace std::chrono_literals;

// The program's main sets this before it runs the tests; the fixture opens the path anew for each
// one.
extern std::string wavePath;

namespace {

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class HeardTest : public ::testing::Test {
protected:
    soundcheck::Wave wave{wavePath};
    // Frames already in the file when the test starts, left there by earlier tests.
    std::size_t from = 0;
    void SetUp() override { from = wave.frames(); }
    // What was heard since the test began.
    std::vector<std::int16_t> heard() const { return wave.left(from); }
    // Lets the device write out what it has mixed.
    static void settle() { std::this_thread::sleep_for(300ms); }
};

TEST_F(HeardTest, StreamPlaysItsTone) {
    ToneStream stream;
    stream.play();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(stream.getStatus(), SoundStatus::Playing);
    stream.stop();
    settle();
    const auto samples = heard();
    const auto tone = soundcheck::sounding(samples);
    EXPECT_GT(tone.size(), soundcheck::rate / 2);
    EXPECT_NEAR(soundcheck::frequency(tone), 440.0, 10.0);
}

TEST_F(HeardTest, LastAnswerPlaysTheBlocksBeforeItAndStopsByItself) {
    ToneStream stream({true, true, false});
    stream.play();
    ASSERT_TRUE(eventually([&] { return stream.getStatus() == SoundStatus::Stopped; }));
    settle();
    // The third call fills a block too and is counted, but its false answer keeps that block from
    // being played. The length below is thus 8820 samples, give or take about 9 ms.
    EXPECT_EQ(stream.blocks, 3u);
    const auto samples = heard();
    const auto tone = soundcheck::sounding(samples);
    // Two blocks of 0.1 s, and not the third.
    EXPECT_NEAR(static_cast<double>(tone.size()), 2.0 * ToneStream::blockSize, 400.0);
    EXPECT_NEAR(soundcheck::frequency(tone), 440.0, 15.0);
}

TEST_F(HeardTest, PauseHoldsAndPlayResumes) {
    ToneStream stream;
    stream.play();
    std::this_thread::sleep_for(500ms);
    stream.pause();
    EXPECT_EQ(stream.getStatus(), SoundStatus::Paused);
    std::this_thread::sleep_for(300ms);
    // Marked only after the 300 ms sleep, so that sound mixed before the pause has been written
    // and does not count as noise during it.
    const std::size_t pausedAt = wave.frames();
    std::this_thread::sleep_for(500ms);
    const std::size_t resumedAt = wave.frames();
    stream.play();
    EXPECT_EQ(stream.getStatus(), SoundStatus::Playing);
    std::this_thread::sleep_for(500ms);
    stream.stop();
    settle();
    // This reaches to the end of the file and so includes the resumed tone; the check cuts it at
    // the second mark. One channel gives one sample per frame, so the difference of frame counts
    // is a valid length.
    const auto whilePaused = wave.left(pausedAt);
    EXPECT_LT(soundcheck::peak(std::span(whilePaused).first(resumedAt - pausedAt)), 200) << "silent while paused";
    const auto afterwards = wave.left(resumedAt);
    const auto tone = soundcheck::sounding(afterwards);
    EXPECT_GT(tone.size(), soundcheck::rate / 4);
    EXPECT_NEAR(soundcheck::frequency(tone), 440.0, 15.0);
}

// Blocks have three amplitudes in turn: the ratio of the first two heard after the second play
// tells which block came first.
TEST_F(HeardTest, StopThenPlayDeliversTheBlocksLeftQueuedFirst) {
    std::vector<double> amplitudes;
    // Neighbours have the ratios 0.4, about 0.56 and 4.5, all far apart, so a ratio names its
    // place in the cycle whatever the overall volume.
    const double cycle[] = {2000, 5000, 9000};
    for (int n = 0; n < 60; ++n)
        amplitudes.push_back(cycle[n % 3]);
    ToneStream stream({}, true, amplitudes);
    stream.play();
    std::this_thread::sleep_for(300ms);
    // Paused, the native stream takes nothing more and the producer fills the queue.
    stream.pause();
    std::this_thread::sleep_for(400ms);
    stream.stop();
    // Read after stop and before the second play, which makes new blocks and raises the counter.
    // The assertion that follows keeps the blocks in question inside the scripted amplitudes;
    // beyond them the stream falls back to one fixed amplitude.
    const std::size_t made = stream.blocks;
    ASSERT_LT(made + 3, amplitudes.size());
    settle();
    const std::size_t replayedAt = wave.frames();
    stream.play();
    std::this_thread::sleep_for(600ms);
    stream.stop();
    settle();
    const auto samples = wave.left(replayedAt);
    const auto tone = soundcheck::sounding(samples);
    ASSERT_GT(tone.size(), 3 * ToneStream::blockSize);
    // Peaks of the first two blocks heard; OpenAL scales both alike.
    const std::size_t quarter = ToneStream::blockSize / 4;
    // Only the middle half of each block is measured, samples 1102 to 3306, so a start detected
    // slightly early or late does not let a louder neighbour into the peak.
    const int first = soundcheck::peak(tone.subspan(quarter, ToneStream::blockSize / 2));
    const int second = soundcheck::peak(tone.subspan(ToneStream::blockSize + quarter, ToneStream::blockSize / 2));
    // The two blocks queued at stop were made last: numbers made - 2 and made - 1.
    const double expected = cycle[(made - 2) % 3] / cycle[(made - 1) % 3];
    // With 8 blocks made, numbers 6 and 7 should come first: 2000 / 5000 = 0.4. Had the queue been
    // dropped, blocks 8 and 9 would give 9000 / 2000 = 4.5.
    EXPECT_NEAR(static_cast<double>(first) / second / expected, 1.0, 0.05) << made << " blocks made before stop";
}

TEST_F(HeardTest, RefusedStartStaysSilent) {
    ToneStream stream({}, false);
    stream.play();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(stream.getStatus(), SoundStatus::Stopped);
    stream.stop();
    settle();
    EXPECT_LT(soundcheck::peak(heard()), 200);
    // A false answer from onStart means no data is ever asked for, not merely that it goes
    // unheard.
    EXPECT_EQ(stream.blocks, 0u);
}

} // namespace
