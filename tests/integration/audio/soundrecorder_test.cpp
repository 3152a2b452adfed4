/*
 * Records from a PulseAudio server whose source is a sine and judges the result by counting
 * samples, measuring frequency and spacing zero crossings. Handlers of three kinds, an override, a
 * function pointer and a bound callable, all feed the same mutex-guarded store, which keeps each
 * block and answers whether more are wanted. The test thread polls that store's size until enough
 * has arrived, then stops the recorder and inspects what was kept. The fixture skips every test
 * when the capture server was not given.
 */
#include "orvane/audio/soundbufferrecorder.hpp"
#include "orvane/audio/soundrecorder.hpp"

#include "soundcheck.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

using namespace orvane;
using namespace std::chrono_literals;
using Block = std::vector<std::int16_t>;

namespace {

class RecordedTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!soundcheck::captureServerGiven())
            GTEST_SKIP() << "needs the private PulseAudio server with its sine source that scripts/test starts";
    }
};

// Blocks as they reached a handler, with when; false once `limit` blocks came.
struct Blocks {
    std::mutex mutex;
    std::vector<Block> blocks;
    std::vector<std::chrono::steady_clock::time_point> times;
    std::size_t limit = SIZE_MAX;

    // The block is stored before the answer is worked out, so the block that reaches the limit is
    // still kept: with limit 1 the first call leaves size 1, and 1 < 1 gives false. The lock lets
    // a test poll size() while blocks arrive.
    bool take(Block samples) {
        const std::lock_guard lock(mutex);
        blocks.push_back(std::move(samples));
        times.push_back(std::chrono::steady_clock::now());
        return blocks.size() < limit;
    }
    std::size_t size() {
        const std::lock_guard lock(mutex);
        return blocks.size();
    }
    Block joined() {
        const std::lock_guard lock(mutex);
        Block all;
        for (const Block& b : blocks)
            all.insert(all.end(), b.begin(), b.end());
        return all;
    }
};

bool takeWithFunction(Block samples, void* userData) {
    return static_cast<Blocks*>(userData)->take(std::move(samples));
}

class Overriding : public SoundRecorder {
public:
    explicit Overriding(Blocks& blocks) : blocks_(blocks) {}
    // Stops while this class is still whole. Once this destructor has finished, a late block would
    // no longer reach the override or its reference to the store.
    ~Overriding() override { stop(); }
    bool onProcessSamples(Block samples) override { return blocks_.take(std::move(samples)); }

private:
    Blocks& blocks_;
};

// The condition is tried before the clock, so it runs at least once and gets one more try after
// the last sleep. A false return means it never held within the limit.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A sine of 440 Hz, whole: the intervals between rising zero crossings are all alike, so no
// block is missing, doubled or out of order.
void expectWholeSine(const Block& samples) {
    // A fatal assertion here leaves only this function; the calling test carries on. 4410 samples
    // are 0.1 s, which holds about 44 periods, well over the 10 crossings needed below.
    ASSERT_GT(samples.size(), 4410u);
    EXPECT_NEAR(soundcheck::frequency(samples), 440.0, 5.0);
    std::vector<double> crossings;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            crossings.push_back(static_cast<double>(i));
    ASSERT_GT(crossings.size(), 10u);
    // About 100.2 samples. Crossings are whole indices, so sound intervals come out near 100 or
    // 101, and the tolerance of 2 leaves room for that rounding but not for a lost block.
    const double period = 44100.0 / 440.0;
    for (std::size_t i = 1; i < crossings.size(); ++i)
        ASSERT_NEAR(crossings[i] - crossings[i - 1], period, 2.0) << "at sample " << crossings[i];
}

TEST_F(RecordedTest, BufferRecorderKeepsAboutOneSecondOfTheSine) {
    SoundBufferRecorder recorder;
    recorder.start(44100);
    EXPECT_EQ(recorder.getSampleRate(), 44100u);
    std::this_thread::sleep_for(1s);
    recorder.stop();
    const auto buffer = recorder.getBuffer();
    EXPECT_EQ(buffer->getSampleRate(), 44100u);
    // The server may hand over up to one fragment (a second) ahead of the clock.
    EXPECT_GE(buffer->getSamplesCount(), 35000u);
    // Two seconds plus 0.2 s of slack, 97020 samples: the second slept through and up to one
    // fragment more.
    EXPECT_LE(buffer->getSamplesCount(), 2u * 44100u + 8820u);
    const auto samples = buffer->getSamples();
    expectWholeSine(Block(samples.begin(), samples.end()));
}

TEST_F(RecordedTest, EveryKindOfHandlerGetsTheSineInCaptureOrder) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<SoundRecorder>(Blocks&)> make;
    } kinds[] = {
        {"overridden", [](Blocks& b) { return std::make_unique<Overriding>(b); }},
        {"function", [](Blocks& b) { return std::make_unique<SoundRecorder>(&takeWithFunction, &b); }},
        {"bound",
         [](Blocks& b) {
             return std::make_unique<SoundRecorder>(
                 SoundRecorder::BoundCallback([&b](Block s, void*) { return b.take(std::move(s)); }), nullptr);
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Declared before the recorder, so it is destroyed after it, also when the assertion below
        // leaves the test early. The handlers hold only a reference or pointer to it.
        Blocks blocks;
        auto recorder = kind.make(blocks);
        recorder->start(44100);
        // The capture device hands over large fragments, about one every two seconds.
        ASSERT_TRUE(eventually([&] { return blocks.size() >= 2; }));
        // Must come before the loop below, which reads the vector without taking the mutex.
        recorder->stop();
        // Each block whole; between the device's fragments the server may drop samples, so the
        // order shows in the tests over the double.
        for (const Block& block : blocks.blocks)
            if (block.size() > 4410)
                expectWholeSine(block);
        // Twice the tolerance used inside one block, because samples dropped at the seams disturb
        // the measured frequency.
        EXPECT_NEAR(soundcheck::frequency(blocks.joined()), 440.0, 10.0);
    }
}

TEST_F(RecordedTest, FalseAnswerEndsDeliveryAndBlocksArriveAtMostTwentyASecond) {
    Blocks blocks;
    blocks.limit = 1;
    SoundRecorder recorder(&takeWithFunction, &blocks);
    // Taken before start, so the time measured also includes opening the device. The check at the
    // end is therefore only a lower bound: twenty blocks a second means 50 ms each, less 5 ms of
    // slack.
    const auto started = std::chrono::steady_clock::now();
    recorder.start(44100);
    ASSERT_TRUE(eventually([&] { return blocks.size() == 1; }));
    // Time in which further blocks would show up if the false answer were ignored.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(blocks.size(), 1u);
    // What stop still flushes from the device is refused too.
    recorder.stop();
    EXPECT_EQ(blocks.size(), 1u);
    EXPECT_GE(blocks.times.front() - started, 45ms) << "the worker sleeps before it hands a block over";
}

// One capture at a time: the library allows no more.
TEST_F(RecordedTest, StartAfterStopRecordsAgain) {
    SoundBufferRecorder buffered;
    Blocks blocks;
    blocks.limit = 1;
    SoundRecorder recorder(&takeWithFunction, &blocks);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        recorder.start(44100);
        EXPECT_TRUE(eventually([&] { return blocks.size() == static_cast<std::size_t>(round); }))
            << "the false answer before is forgotten";
        recorder.stop();
        blocks.limit = 2;
        buffered.start(22050);
        std::this_thread::sleep_for(600ms);
        buffered.stop();
        const std::size_t taken = buffered.getBuffer()->getSamplesCount();
        EXPECT_GE(taken, 9000u);
        // One fragment of a second, the 0.6 s slept and 0.2 s of slack at 22050 Hz: 39690 samples.
        EXPECT_LE(taken, 22050u + 13230u + 4410u);
    }
}

} // namespace
