/*
 * Exercises SoundStream against a scripted double of the C sound library. ScriptedStream supplies
 * numbered blocks to the stream's producer thread, while Native keeps the callbacks and user data
 * passed at creation, so a test can pull chunks as the library's own thread would. Progress is
 * read from the atomic block counter, and the order of native calls from the recorded log. A
 * Native has to exist before initialize is called, because its constructor scripts the answer to
 * sfSoundStream_Create.
 */
#include "orvane/audio/soundstream.hpp"
#include "orvane/runtime/exception.hpp"

#include "threaded.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace orvane;
using Names = std::vector<std::string>;

namespace {

// Block n holds the samples {n, n}; `answers` scripts onGetData (true once they run out).
class ScriptedStream : public SoundStream {
public:
    explicit ScriptedStream(std::vector<bool> answers = {}, bool startAnswer = true)
        : answers_(std::move(answers)), startAnswer_(startAnswer) {}
    // Stops here because the producer thread calls onGetData, which uses `answers_` and the
    // counters; they are gone by the time the base destructor runs.
    ~ScriptedStream() override { stop(); }
    using SoundStream::initialize;

    // Counts requests, including one that throws; atomic because the producer writes it while the
    // test polls it.
    std::atomic<int> blocks{0};
    std::atomic<bool> failNext{false};

protected:
    bool onStart() override { return startAnswer_; }
    bool onGetData(std::vector<std::int16_t>& data) override {
        EXPECT_TRUE(data.empty());
        const int n = blocks++;
        // The exchange uses the flag up, so one setting fails exactly one request. The count has
        // already risen by then, which lets a test see that the failing request was made.
        if (failNext.exchange(false))
            throw std::runtime_error("no data");
        data = {static_cast<std::int16_t>(n), static_cast<std::int16_t>(n)};
        // With answers {true, true, false}, requests 0 and 1 answer true, request 2 false, and a
        // request 3 would answer true again.
        return static_cast<std::size_t>(n) < answers_.size() ? answers_[n] : true;
    }

private:
    std::vector<bool> answers_;
    bool startAnswer_;
};

// The C library's side: what sfSoundStream_Create was given.
struct Native {
    sfSoundStreamStartCallback start = nullptr;
    sfSoundStreamGetDataCallback getData = nullptr;
    void* userData = nullptr;

    Native() {
        // The answer captures `this`, so a Native must stay in place for as long as a stream may
        // still be created.
        rec::answer<&sfSoundStream_Create>([this](sfSoundStreamStartCallback s, sfSoundStreamGetDataCallback d,
                                                  unsigned, unsigned, void* u) {
            start = s;
            getData = d;
            userData = u;
            return rec::handle<sfSoundStream>();
        });
    }
    // The data callback's answer and the first sample of the chunk (-1 for none).
    std::pair<sfBool, int> take() const {
        // Starts out null so that a callback which leaves the chunk alone and one which clears it
        // both give -1.
        sfSoundStreamChunk chunk{nullptr, 0};
        const sfBool answer = getData(&chunk, userData);
        return {answer, chunk.Samples ? chunk.Samples[0] : -1};
    }
};

// The producer runs beside the test, so this needs the fixture whose mutexes really lock and whose
// sleeps really pass, at a twentieth of the time asked.
class SoundStreamTest : public threaded::Fixture {};

TEST_F(SoundStreamTest, IdsGrowAndAreNeverHandedOutAgain) {
    auto first = std::make_unique<ScriptedStream>();
    ScriptedStream second;
    EXPECT_EQ(second.getId(), first->getId() + 1);
    // Frees the lowest id while `second` lives: with ids k and k+1 given out, the third must be
    // k+2, not k again.
    first.reset();
    ScriptedStream third;
    EXPECT_EQ(third.getId(), second.getId() + 1);
}

TEST_F(SoundStreamTest, WithoutNativeStreamNothingReachesTheLibrary) {
    ScriptedStream stream;
    stream.play();
    stream.pause();
    stream.setPitch(2.f);
    stream.setVolume(50.f);
    stream.setPosition(1.f, 2.f, 3.f);
    stream.setPosition(Vector3<float>{1.f, 2.f, 3.f});
    stream.setMinDistance(1.f);
    stream.setAttenuation(1.f);
    EXPECT_EQ(stream.getStatus(), SoundStatus::Stopped);
    EXPECT_EQ(stream.getPitch(), 0.f);
    EXPECT_EQ(stream.getVolume(), 0.f);
    EXPECT_EQ(stream.getMinDistance(), 0.f);
    EXPECT_EQ(stream.getAttenuation(), 0.f);
    EXPECT_EQ(stream.getChannelsCount(), 0u);
    EXPECT_EQ(stream.getSampleRate(), 0u);
    const Vector3<float> position = stream.getPosition();
    // NaN never equals itself, so the coordinates need isnan rather than an equality check.
    EXPECT_TRUE(std::isnan(position.x) && std::isnan(position.y) && std::isnan(position.z));
    stream.stop();
    EXPECT_EQ(threaded::calls(), Names{});
    EXPECT_EQ(stream.blocks, 0) << "no producer ran";
}

TEST_F(SoundStreamTest, InitializeRegistersBothCallbacksWithTheIdAndKeepsTheValuesEvenWhenRefused) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "created");
        rec::reset();
        // Installs the mutex and sleep answers again after the reset, before this round's stream
        // is made.
        SetUp();
        Native native;
        // Has to follow the Native constructor, whose own answer to sfSoundStream_Create it
        // replaces.
        if (refused)
            rec::returns<&sfSoundStream_Create>(static_cast<sfSoundStream*>(nullptr));
        ScriptedStream stream;
        stream.initialize(2, 22050);
        EXPECT_EQ(stream.getChannelsCount(), 2u);
        EXPECT_EQ(stream.getSampleRate(), 22050u);
        const auto create = rec::last("sfSoundStream_Create").arguments;
        ASSERT_EQ(create.size(), 5u);
        EXPECT_EQ(create[0], rec::show(reinterpret_cast<const void*>(&SoundStream::startCallback)));
        EXPECT_EQ(create[1], rec::show(reinterpret_cast<const void*>(&SoundStream::getDataCallback)));
        EXPECT_EQ(create[2], "2");
        EXPECT_EQ(create[3], "22050");
        if (!refused) {
            // The user data points to the stream's id, not to the stream, so a callback has to
            // look the stream up.
            EXPECT_EQ(*static_cast<std::int32_t*>(native.userData), stream.getId());
        } else {
            stream.play();
            EXPECT_EQ(stream.getStatus(), SoundStatus::Stopped);
            EXPECT_EQ(rec::count("sfSoundStream_Play") + rec::count("sfSoundStream_GetStatus"), 0u);
        }
    }
}

TEST_F(SoundStreamTest, VolumeIsCheckedFirst) {
    // Both bounds are allowed. NaN has its own case because a check written as "below 0 or above
    // 100" would let it through, both comparisons being false.
    const struct {
        float volume;
        bool passes;
    } cases[] = {{0.f, true}, {100.f, true}, {-0.5f, false}, {100.5f, false},
                 {std::numeric_limits<float>::quiet_NaN(), false}};
    ScriptedStream stream;
    stream.initialize(1, 44100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        // The log grows across the cases, so each one compares with its own starting count: the
        // third begins at 2 and must leave it there.
        const std::size_t before = rec::count("sfSoundStream_SetVolume");
        if (c.passes) {
            EXPECT_NO_THROW(stream.setVolume(c.volume));
            EXPECT_EQ(rec::count("sfSoundStream_SetVolume"), before + 1);
        } else {
            try {
                stream.setVolume(c.volume);
                ADD_FAILURE() << "no error";
            } catch (const AssertException& e) {
                EXPECT_EQ(e.message(), "Assertion failure");
                EXPECT_EQ(e.file(), "orvane.audio.soundstream");
            }
            EXPECT_EQ(rec::count("sfSoundStream_SetVolume"), before);
        }
    }
}

TEST_F(SoundStreamTest, ProducerKeepsExactlyTwoBlocksAheadWhileTheNativeStreamTakesNothing) {
    Native native;
    ScriptedStream stream;
    stream.initialize(1, 44100);
    stream.play();
    ASSERT_TRUE(threaded::eventually([&] { return stream.blocks == 2; }));
    // Another twenty producer passes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(stream.blocks, 2);
    // Taking block 0 leaves only block 1 queued, one short of the limit, so the producer makes
    // block 2 and the count reaches 3.
    EXPECT_EQ(native.take(), std::make_pair(sfTrue, 0));
    ASSERT_TRUE(threaded::eventually([&] { return stream.blocks == 3; }));
}

TEST_F(SoundStreamTest, LastAnswerEndsWithAnEmptyChunkAndNoFurtherRequest) {
    Native native;
    ScriptedStream stream({true, true, false});
    stream.initialize(1, 44100);
    stream.play();
    // Needs no wait beforehand: while the stream is playing, the callback itself waits for a
    // block.
    const auto first = native.take();
    sfSoundStreamChunk chunk{nullptr, 0};
    const sfBool second = native.getData(&chunk, native.userData);
    EXPECT_EQ(first, std::make_pair(sfTrue, 0));
    ASSERT_EQ(second, sfTrue);
    ASSERT_EQ(chunk.NbSamples, 2u);
    // The block handed over stays valid until the next call takes another.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(chunk.Samples[0], 1);
    EXPECT_EQ(chunk.Samples[1], 1);
    // Filled with a non-null pointer and 99 so that the clearing shows. Block 2 was made together
    // with the false answer, and its samples are not handed over.
    sfSoundStreamChunk last{reinterpret_cast<sfInt16*>(&chunk), 99};
    EXPECT_EQ(native.getData(&last, native.userData), sfFalse);
    EXPECT_EQ(last.Samples, nullptr);
    EXPECT_EQ(last.NbSamples, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(stream.blocks, 3);
}

TEST_F(SoundStreamTest, CallbacksWithAnUnknownIdAnswerAtOnceAndTouchNothing) {
    // Ids grow by one from stream to stream, so no stream in this test comes near the largest
    // value.
    std::int32_t unknown = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(SoundStream::startCallback(&unknown), sfTrue);
    sfSoundStreamChunk chunk{reinterpret_cast<sfInt16*>(&unknown), 7};
    EXPECT_EQ(SoundStream::getDataCallback(&chunk, &unknown), sfFalse);
    EXPECT_EQ(chunk.Samples, reinterpret_cast<sfInt16*>(&unknown));
    EXPECT_EQ(chunk.NbSamples, 7u);
}

TEST_F(SoundStreamTest, DataCallbackOfAStoppedStreamWithNothingQueuedAnswersAtOnce) {
    Native native;
    ScriptedStream stream;
    stream.initialize(1, 44100);
    // Unlike the end of the data, which clears the chunk, this path leaves it as it was, so the 7
    // must survive.
    sfSoundStreamChunk chunk{reinterpret_cast<sfInt16*>(&native), 7};
    EXPECT_EQ(native.getData(&chunk, native.userData), sfFalse);
    EXPECT_EQ(chunk.NbSamples, 7u);
}

// stop clears streaming before the native stop (a data callback waiting there ends), and returns
// only once the producer has ended.
TEST_F(SoundStreamTest, StopClearsStreamingThenStopsNativelyThenWaitsForTheProducer) {
    Native native;
    ScriptedStream stream;
    stream.initialize(1, 44100);
    stream.play();
    ASSERT_TRUE(threaded::eventually([&] { return stream.blocks == 2; }));
    native.take();
    native.take();
    // The queue is empty now; a data callback waits until streaming ends.
    std::atomic<bool> waitingEnded{false};
    // Joined inside the scripted native stop below, so stream.stop() must reach it: a std::thread
    // destroyed while still joinable ends the program.
    std::thread waiting([&] {
        sfSoundStreamChunk chunk{nullptr, 0};
        native.getData(&chunk, native.userData);
        waitingEnded = true;
    });
    rec::answer<&sfSoundStream_Stop>([&](sfSoundStream*) {
        // The library's own stop joins its thread, and so the callback in it.
        waiting.join();
        rec::note("native stop returns");
    });
    stream.stop();
    EXPECT_TRUE(waitingEnded);
    // Mutex and sleep calls are filtered out, so the producer's polling cannot come between the
    // last two entries.
    const auto names = threaded::calls();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "sfSoundStream_Stop");
    EXPECT_EQ(names.back(), "native stop returns");
    const int made = stream.blocks;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(stream.blocks, made) << "the producer has ended";
    // The stream's destructor calls stop again, when `waiting` is already joined and destroyed;
    // the earlier answer would still refer to it.
    rec::answer<&sfSoundStream_Stop>([](sfSoundStream*) {});
}

TEST_F(SoundStreamTest, DestructorStopsThenDestroysThenLeavesTheRegistry) {
    Native native;
    auto stream = std::make_unique<ScriptedStream>();
    stream->initialize(1, 44100);
    // Two blocks stay queued after stop, so that a data callback shows whether the stream is
    // still registered: it takes a block (1), where an unknown id answers 0.
    stream->play();
    ASSERT_TRUE(threaded::eventually([&] { return stream->blocks == 2; }));
    stream->stop();
    // A copy, because the callback is also called with this id after the stream is gone.
    std::int32_t id = stream->getId();
    sfSoundStream* handle = stream->getHandle();
    // Empties the log so that it holds only what destruction does; SetUp then restores the working
    // mutexes that the destructor still needs.
    rec::reset();
    SetUp();
    rec::answer<&sfSoundStream_Destroy>([&](sfSoundStream* h) {
        EXPECT_EQ(h, handle);
        sfSoundStreamChunk chunk{nullptr, 0};
        EXPECT_EQ(SoundStream::getDataCallback(&chunk, &id), sfTrue);
    });
    stream.reset();
    const auto names = threaded::calls();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "sfSoundStream_Stop");
    EXPECT_EQ(names.back(), "sfSoundStream_Destroy");
    sfSoundStreamChunk chunk{nullptr, 0};
    EXPECT_EQ(SoundStream::getDataCallback(&chunk, &id), sfFalse);
    EXPECT_EQ(chunk.Samples, nullptr);
}

TEST_F(SoundStreamTest, ProducerErrorIsRaisedByTheNextStopOnly) {
    Native native;
    ScriptedStream stream;
    stream.initialize(1, 44100);
    stream.failNext = true;
    stream.play();
    ASSERT_TRUE(threaded::eventually([&] { return stream.blocks == 1; }));
    // stop waits for the producer to end, so the error is in place even if the count was seen just
    // before the throw.
    EXPECT_THROW(stream.stop(), std::runtime_error);
    // The first stop used the error up. One that stayed would also be thrown from the stream's
    // destructor, which would end the program.
    EXPECT_NO_THROW(stream.stop());
    EXPECT_EQ(rec::count("sfSoundStream_Stop"), 2u);
}

TEST_F(SoundStreamTest, BlocksLeftQueuedByStopComeFirstAfterTheNextPlay) {
    Native native;
    ScriptedStream stream;
    stream.initialize(1, 44100);
    stream.play();
    ASSERT_TRUE(threaded::eventually([&] { return stream.blocks == 2; }));
    stream.stop();
    stream.play();
    // stop keeps the queue: blocks 0 and 1 come from the first play, and block 2 is made once
    // taking them leaves room.
    EXPECT_EQ(native.take().second, 0);
    EXPECT_EQ(native.take().second, 1);
    EXPECT_EQ(native.take().second, 2);
}

TEST_F(SoundStreamTest, RefusedStartEndsTheProducer) {
    Native native;
    ScriptedStream stream({}, false);
    stream.initialize(1, 44100);
    // Calls the start callback from within play, so the refusal has arrived before play returns.
    rec::answer<&sfSoundStream_Play>([&](sfSoundStream*) { EXPECT_EQ(native.start(native.userData), sfFalse); });
    stream.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(stream.blocks, 0) << "the producer ends at its first test";
    sfSoundStreamChunk chunk{nullptr, 0};
    EXPECT_EQ(native.getData(&chunk, native.userData), sfFalse);
}

TEST_F(SoundStreamTest, PlayAfterPauseRunsASecondProducerAndStopWaitsForBoth) {
    Native native;
    ScriptedStream stream;
    stream.initialize(1, 44100);
    stream.play();
    stream.pause();
    stream.play();
    // Waits for at least 2, so that an overshoot is reported by the exact check below instead of
    // running into the time limit.
    ASSERT_TRUE(threaded::eventually([&] { return stream.blocks >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(stream.blocks, 2) << "two producers still keep two blocks ahead";
    stream.stop();
    const int made = stream.blocks;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(stream.blocks, made);
    // Pausing ends neither the stream nor its producer, so a single native stop covers both plays.
    EXPECT_EQ(threaded::calls(), (Names{"sfSoundStream_Create", "sfSoundStream_Play", "sfSoundStream_Pause",
                                        "sfSoundStream_Play", "sfSoundStream_Stop"}));
}

TEST_F(SoundStreamTest, SecondInitializeDestroysTheEarlierNativeStream) {
    ScriptedStream stream;
    stream.initialize(1, 44100);
    // Kept only to compare addresses; the second initialize destroys the stream behind it.
    sfSoundStream* first = stream.getHandle();
    stream.initialize(2, 48000);
    EXPECT_EQ(rec::last("sfSoundStream_Destroy").arguments, Names{rec::show(first)});
    EXPECT_NE(stream.getHandle(), first);
    EXPECT_EQ(stream.getChannelsCount(), 2u);
}

TEST_F(SoundStreamTest, StartErrorRefusesInsteadOfReachingTheLibrary) {
    class Failing : public ScriptedStream {
        // The start callback is called by C code, which cannot handle a C++ exception, so the
        // error has to become a refusal inside the callback.
        bool onStart() override { throw std::runtime_error("cannot start"); }
    };
    Native native;
    Failing stream;
    stream.initialize(1, 44100);
    EXPECT_EQ(native.start(native.userData), sfFalse);
}

} // namespace
