/*
 * Checks the recorder classes, where blocks of samples come in through a C callback and a worker
 * thread hands them to a handler. Native holds the callback and user data given to
 * sfSoundRecorder_Create, so a test plays the capturing side by calling capture(). Received is the
 * handler's side: it stores the blocks and decides whether to go on, refuse or throw. Because
 * handlers run on the worker, tests wait with threaded::eventually before they compare. Native has
 * to be constructed before the recorder, whose constructor makes the create call.
 */
#include "orvane/audio/soundbufferrecorder.hpp"
#include "orvane/audio/soundrecorder.hpp"

#include "threaded.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <stdexcept>

using namespace orvane;
using Names = std::vector<std::string>;
using Block = std::vector<std::int16_t>;

namespace {

// What every kind of handler received, and how it answers: true until `refuseAt` blocks came,
// and an error at block `failAt`.
struct Received {
    // Guards `blocks`, which the worker appends to while the test thread polls and copies it.
    std::mutex mutex;
    std::vector<Block> blocks;
    // The largest value stands for "never": no test comes near that many blocks, so by default
    // take neither refuses nor throws.
    std::size_t refuseAt = std::numeric_limits<std::size_t>::max();
    std::size_t failAt = std::numeric_limits<std::size_t>::max();

    // Stores the block before deciding, so a refused or failing block is counted too. With
    // refuseAt 1 the first block makes the size 1, and 1 < 1 is false, so the very first answer is
    // a refusal. With failAt 1 that same block throws.
    bool take(Block samples) {
        const std::lock_guard lock(mutex);
        blocks.push_back(std::move(samples));
        if (blocks.size() == failAt)
            throw std::runtime_error("handler failed");
        return blocks.size() < refuseAt;
    }
    std::size_t size() {
        const std::lock_guard lock(mutex);
        return blocks.size();
    }
    // Returns a copy made under the lock, so the caller can compare it while the worker goes on.
    std::vector<Block> all() {
        const std::lock_guard lock(mutex);
        return blocks;
    }
};

class OverridingRecorder : public SoundRecorder {
public:
    explicit OverridingRecorder(Received& received) : received_(received) {}
    // The worker calls the virtual onProcessSamples, so it has to be finished while this class
    // still exists. Once the base destructor runs, the override and received_ are no longer
    // available.
    ~OverridingRecorder() override { stop(); }
    bool onProcessSamples(Block samples) override { return received_.take(std::move(samples)); }

private:
    Received& received_;
};

// The plain function form has no captures; the Received travels as the user data pointer given to
// the constructor.
bool takeWithFunction(Block samples, void* userData) {
    return static_cast<Received*>(userData)->take(std::move(samples));
}

// The C library's side: what sfSoundRecorder_Create was given.
struct Native {
    sfSoundRecorderProcessCallback process = nullptr;
    void* userData = nullptr;

    // The scripted function keeps `this`, so this object must stay in place and alive as long as
    // sfSoundRecorder_Create may be called.
    Native() {
        rec::answer<&sfSoundRecorder_Create>([this](sfSoundRecorderProcessCallback p, void* u) {
            process = p;
            userData = u;
            return rec::handle<sfSoundRecorder>();
        });
    }
    // Delivers one block as the library would and returns the recorder's answer: true for
    // accepted, false for refused. It must not be called before a recorder was made, as `process`
    // is null until then.
    sfBool capture(Block samples) const { return process(samples.data(), samples.size(), userData); }
};

class SoundRecorderTest : public threaded::Fixture {};

struct Kind {
    const char* name;
    std::function<std::unique_ptr<SoundRecorder>(Received&)> make;
};
// The three ways to receive samples: overriding the virtual method, a function with user data, and
// a callable object. The loop over this table holds them to the same behaviour.
const Kind kinds[] = {
    {"overridden", [](Received& r) { return std::make_unique<OverridingRecorder>(r); }},
    {"function", [](Received& r) { return std::make_unique<SoundRecorder>(&takeWithFunction, &r); }},
    {"bound",
     [](Received& r) {
         return std::make_unique<SoundRecorder>(
             SoundRecorder::BoundCallback([&r](Block samples, void* userData) {
                 // A bound callback gets the user data as well, although it could capture
                 // everything it needs.
                 EXPECT_EQ(userData, &r);
                 return r.take(std::move(samples));
             }),
             &r);
     }},
};

// Ids must rise by one for each plain recorder, even with a buffer recorder made in between, which
// reports 0 and uses up none.
TEST_F(SoundRecorderTest, IdsGrowAndABufferRecorderTakesNone) {
    auto first = std::make_unique<SoundRecorder>();
    SoundBufferRecorder buffered;
    EXPECT_EQ(buffered.getId(), 0);
    SoundRecorder second;
    EXPECT_EQ(second.getId(), first->getId() + 1);
    // Destroying the first recorder must not free its id for reuse: the third still gets the
    // second's id plus one.
    first.reset();
    SoundRecorder third;
    EXPECT_EQ(third.getId(), second.getId() + 1);
}

TEST_F(SoundRecorderTest, CreateGetsTheCallbackAndTheIdsAddress) {
    Native native;
    SoundRecorder recorder;
    EXPECT_EQ(rec::last("sfSoundRecorder_Create").arguments,
              (Names{rec::show(reinterpret_cast<const void*>(&SoundRecorder::processSamplesCallback)),
                     rec::show(native.userData)}));
    // The native side is given the address of the id and not of the recorder itself. The callback
    // can then look the id up and refuse one that is no longer registered, instead of following a
    // pointer to a destroyed object.
    EXPECT_EQ(*static_cast<std::int32_t*>(native.userData), recorder.getId());
}

TEST_F(SoundRecorderTest, SampleRateWithoutNativeRecorderIsZeroWithoutACall) {
    rec::returns<&sfSoundRecorder_Create>(static_cast<sfSoundRecorder*>(nullptr));
    SoundRecorder recorder;
    EXPECT_EQ(recorder.getSampleRate(), 0u);
    EXPECT_EQ(rec::count("sfSoundRecorder_GetSampleRate"), 0u);
}

TEST_F(SoundRecorderTest, EveryKindOfHandlerGetsEachBlockOnceInCaptureOrder) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Native native;
        Received received;
        auto recorder = kind.make(received);
        recorder->start(44100);
        // The empty block is included because it has to be delivered like the others, neither
        // skipped nor merged with its neighbours.
        const std::vector<Block> captured = {{1, 2, 3}, {}, {4}, {5, 6}};
        for (const Block& block : captured)
            EXPECT_EQ(native.capture(block), sfTrue);
        // Waiting for all four blocks before stopping keeps the comparison from depending on what
        // stop does with blocks that still wait.
        ASSERT_TRUE(threaded::eventually([&] { return received.size() == captured.size(); }));
        recorder->stop();
        EXPECT_EQ(received.all(), captured);
    }
}

// A handler that answers false ends the delivery: waiting blocks are thrown away, and the
// capturing side is told to stop by a false answer from then on.
TEST_F(SoundRecorderTest, FalseAnswerDropsWhatWaitsAndRefusesEveryLaterBlock) {
    Native native;
    Received received;
    received.refuseAt = 1;
    // Blocks captured while the handler runs wait for it: hold the first pass until they queued.
    SoundRecorder recorder(
        SoundRecorder::BoundCallback([&](Block samples, void*) {
            rec::note("handler");
            return received.take(std::move(samples));
        }),
        nullptr);
    // The three blocks are captured before start, so they are already queued when the worker makes
    // its first pass.
    native.capture({1});
    native.capture({2});
    native.capture({3});
    recorder.start(44100);
    ASSERT_TRUE(threaded::eventually([&] { return received.size() == 1; }));
    // The size becomes 1 inside the handler, before its false answer has reached the recorder.
    // Block 4 may still be accepted in that short time, so the capture is repeated until it is
    // refused.
    ASSERT_TRUE(threaded::eventually([&] { return native.capture({4}) == sfFalse; }));
    // Gives a wrongly kept block time to arrive; without the pause the next check could pass too
    // early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(received.all(), (std::vector<Block>{{1}})) << "blocks 2 and 3 were dropped, not delivered";
    recorder.stop();
}

TEST_F(SoundRecorderTest, UnknownIdIsRefused) {
    // Ids grow one by one from recorder to recorder, so the largest value is not in use.
    std::int32_t unknown = std::numeric_limits<std::int32_t>::max();
    const std::int16_t samples[] = {1};
    EXPECT_EQ(SoundRecorder::processSamplesCallback(samples, 1, &unknown), sfFalse);
}

// Each stop is passed on to the library, even when nothing is running. The second has no worker
// left to wait for and has to return all the same.
TEST_F(SoundRecorderTest, StopTwiceStopsNativelyTwiceAndWaitsOnce) {
    Received received;
    OverridingRecorder recorder(received);
    recorder.start(44100);
    recorder.stop();
    recorder.stop();
    EXPECT_EQ(threaded::calls(), (Names{"sfSoundRecorder_Create", "sfSoundRecorder_Start", "sfSoundRecorder_Stop",
                                        "sfSoundRecorder_Stop"}));
}

TEST_F(SoundRecorderTest, NeverStartedRecorderIsStoppedThenUnregisteredThenDestroyed) {
    Native native;
    auto recorder = std::make_unique<SoundRecorder>();
    // Copied to a local because the scripted functions below use it while the recorder is being
    // destroyed.
    std::int32_t id = recorder->getId();
    const std::int16_t samples[] = {1};
    // Calling the callback from inside the native stop shows the state at that moment. The id must
    // still be known here, so a block that comes in during the stop is accepted, and it must be
    // unknown by the time of the destroy.
    rec::answer<&sfSoundRecorder_Stop>([&](sfSoundRecorder*) {
        EXPECT_EQ(SoundRecorder::processSamplesCallback(samples, 1, &id), sfTrue) << "still registered";
    });
    rec::answer<&sfSoundRecorder_Destroy>([&](sfSoundRecorder*) {
        EXPECT_EQ(SoundRecorder::processSamplesCallback(samples, 1, &id), sfFalse) << "no longer registered";
    });
    recorder.reset();
    EXPECT_EQ(threaded::calls(), (Names{"sfSoundRecorder_Create", "sfSoundRecorder_Stop", "sfSoundRecorder_Destroy"}));
}

TEST_F(SoundRecorderTest, BufferRecorderUsesTheRecorderFunctionsAndDestroysOnlyItself) {
    {
        SoundBufferRecorder recorder;
        sfSoundRecorder* const asRecorder = recorder.getHandle();
        // The two handle types name one native object, which is why starting and stopping can go
        // through the sfSoundRecorder functions.
        EXPECT_EQ(reinterpret_cast<void*>(asRecorder), reinterpret_cast<void*>(recorder.getBufferRecorderHandle()));
        recorder.start(22050);
        recorder.stop();
        EXPECT_EQ(rec::last("sfSoundRecorder_Start").arguments, (Names{rec::show(asRecorder), "22050"}));
        // Clears the log and sets the fixture up again, so that only the calls of the destruction
        // are left to compare.
        rec::reset();
        SetUp();
    }
    // One destroy, through the buffer recorder's own function. A call to sfSoundRecorder_Destroy
    // as well would release the same native object twice.
    EXPECT_EQ(threaded::calls(), Names{"sfSoundBufferRecorder_Destroy"});
}

TEST_F(SoundRecorderTest, EveryGetBufferIsANewWrapperOverTheSameBorrowedBuffer) {
    sfSoundBuffer* const native = rec::handle<sfSoundBuffer>();
    rec::returns<&sfSoundBufferRecorder_GetBuffer>(native);
    SoundBufferRecorder recorder;
    auto first = recorder.getBuffer();
    auto second = recorder.getBuffer();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getHandle(), native);
    EXPECT_EQ(second->getHandle(), native);
    // The wrappers only borrow the native buffer, which belongs to the recorder, so letting both
    // go must not destroy it.
    first.reset();
    second.reset();
    EXPECT_EQ(rec::count("sfSoundBuffer_Destroy"), 0u);
}

// An exception thrown on the worker cannot reach the test thread by itself. It is kept and raised
// again by stop, the next call that meets the worker's end.
TEST_F(SoundRecorderTest, HandlerErrorIsRaisedByTheNextStopAndCaptureGoesOnUntilThen) {
    Native native;
    Received received;
    received.failAt = 1;
    SoundRecorder recorder(&takeWithFunction, &received);
    recorder.start(44100);
    native.capture({1});
    ASSERT_TRUE(threaded::eventually([&] { return received.size() == 1; }));
    // The failure is not reported to the capturing side: block 2 is still accepted after the
    // handler has thrown.
    EXPECT_EQ(native.capture({2}), sfTrue);
    EXPECT_THROW(recorder.stop(), std::runtime_error);
    // The error is handed over once; a second stop finds none.
    EXPECT_NO_THROW(recorder.stop());
}

TEST_F(SoundRecorderTest, StartAfterStopRecordsAnew) {
    Native native;
    Received received;
    received.refuseAt = 1;
    SoundRecorder recorder(&takeWithFunction, &received);
    recorder.start(44100);
    native.capture({1});
    // Repeats block 2 until the refusal takes effect. Copies accepted before that are dropped, so
    // none shows up in the final list.
    ASSERT_TRUE(threaded::eventually([&] { return native.capture({2}) == sfFalse; }));
    recorder.stop();
    // Written without the mutex, which is possible only here, between stop and the next start,
    // when no handler is running.
    received.refuseAt = std::numeric_limits<std::size_t>::max();
    recorder.start(44100);
    EXPECT_EQ(native.capture({3}), sfTrue);
    ASSERT_TRUE(threaded::eventually([&] { return received.size() == 2; }));
    recorder.stop();
    // Starting again clears the refusal but brings back nothing from the first run: block 3
    // follows block 1 directly.
    EXPECT_EQ(received.all(), (std::vector<Block>{{1}, {3}}));
}

TEST_F(SoundRecorderTest, WorkerSleepsBeforeEveryBlockItHandsOver) {
    Native native;
    Received received;
    SoundRecorder recorder(SoundRecorder::BoundCallback([&](Block samples, void*) {
                               rec::note("handler");
                               return received.take(std::move(samples));
                           }),
                           nullptr);
    // Queues all five blocks before the worker starts, so it has every chance to hand over several
    // in one pass.
    for (std::int16_t i = 0; i < 5; ++i)
        native.capture({i});
    recorder.start(44100);
    ASSERT_TRUE(threaded::eventually([&] { return received.size() == 5; }));
    recorder.stop();
    // One block per pass, each pass after a sleep of 0.05 s: at most 20 blocks a second.
    bool slept = false;
    int handed = 0;
    // Walks the log in order. A sleep of 0.05 sets `slept`, and each handler entry must find it
    // set and clears it, so two deliveries after a single sleep would fail on the second.
    for (const rec::Call& call : rec::calls()) {
        if (call.function == "sfSleep" && call.arguments == Names{"0.05"})
            slept = true;
        if (call.function == "handler") {
            EXPECT_TRUE(slept) << "block " << handed;
            slept = false;
            ++handed;
        }
    }
    EXPECT_EQ(handed, 5);
}

} // namespace
