/*
 * Checks how Music drives the native sfMusic functions, with the recorder logging each call and
 * supplying the answers. A test scripts answers with rec::returns or rec::answer, runs Music
 * methods, then compares the logged names and arguments. The log is shared by the whole test, so
 * rec::reset comes right before the step under study, or setup calls would be counted too. Handles
 * are compared as text through rec::show, which ties a call to one particular native music.
 */
#include "orvane/audio/music.hpp"

#include "orvane/runtime/exception.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace orvane;

namespace {

class MusicTest : public rec::Fixture {};

using Names = std::vector<std::string>;

// Ten zero bytes. The tests compare only the block's address and its size, which the recorder
// shows as "10".
const std::array<std::byte, 10> fileBytes{};

// Every operation of a Music, run once.
void everything(Music& m) {
    // The setters run before the getters on purpose: pitch 2, volume 50 and looping are asked for
    // here, and the getters below must still answer zero and false, so a Music without a native
    // one remembers no settings.
    m.play();
    m.stop();
    m.pause();
    m.setLoop(true);
    m.setPitch(2.f);
    m.setVolume(50.f);
    m.setPosition(1.f, 2.f, 3.f);
    m.setPosition(Vector3<float>{1.f, 2.f, 3.f});
    m.setMinDistance(4.f);
    m.setAttenuation(5.f);
    EXPECT_EQ(m.getChannelsCount(), 0u);
    EXPECT_EQ(m.getSampleRate(), 0u);
    EXPECT_EQ(m.getDuration(), 0.f);
    EXPECT_EQ(m.getStatus(), SoundStatus::Stopped);
    EXPECT_FALSE(m.getLoop());
    EXPECT_EQ(m.getPitch(), 0.f);
    EXPECT_EQ(m.getVolume(), 0.f);
    EXPECT_EQ(m.getMinDistance(), 0.f);
    EXPECT_EQ(m.getAttenuation(), 0.f);
    const Vector3<float> p = m.getPosition();
    // Position is the exception to answering zero: each coordinate is NaN. NaN is unequal even to
    // itself, so isnan is needed where EXPECT_EQ would fail.
    EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y) && std::isnan(p.z));
}

// Covers both ways to have no native music: never opened, and opened once but then refused by the
// library.
TEST_F(MusicTest, WithoutANativeMusicNothingIsCalledAndEverythingAnswersZero) {
    {
        // The inner scope ends the Music's life before the log is read, so a destroy call made by
        // the destructor would be caught as well.
        Music music;
        everything(music);
        EXPECT_EQ(music.getHandle(), nullptr);
    }
    EXPECT_TRUE(rec::functions().empty());

    // Also after an open that the library refused, following a good one.
    Music music;
    ASSERT_TRUE(music.openFromFile("song.ogg"));
    // Makes the next create answer null, which openFromMemory must report as false. The earlier
    // song is given up at that point, unlike with the refused arguments in the next test.
    rec::returns<&sfMusic_CreateFromMemory>(static_cast<sfMusic*>(nullptr));
    EXPECT_FALSE(music.openFromMemory(fileBytes));
    // Drops the two create calls from the log, so that what remains comes from everything() alone.
    rec::reset();
    everything(music);
    EXPECT_TRUE(rec::functions().empty()) << "the first native music is neither used nor destroyed";
}

// Separates arguments that Music itself turns away, keeping the held music, from those that it
// passes on to the library.
TEST_F(MusicTest, OpensRefuseOnlyTheEmptyNameAndTheNullBlockAndKeepTheMusicThen) {
    Music music;
    ASSERT_TRUE(music.openFromFile("song.ogg"));
    EXPECT_EQ(rec::last("sfMusic_CreateFromFile").arguments, Names{"\"song.ogg\""});
    // Kept for comparison: after the refused opens the handle must be this same pointer, and play
    // must still reach it.
    sfMusic* const held = music.getHandle();
    rec::reset();
    EXPECT_FALSE(music.openFromFile(""));
    EXPECT_FALSE(music.openFromFile({}));
    EXPECT_FALSE(music.openFromMemory({}));
    EXPECT_TRUE(rec::functions().empty());
    EXPECT_EQ(music.getHandle(), held);
    music.play();
    EXPECT_EQ(rec::last("sfMusic_Play").arguments, Names{rec::show(held)});

    // An empty block that has a pointer is the library's to judge.
    rec::returns<&sfMusic_CreateFromMemory>(static_cast<sfMusic*>(nullptr));
    // first(0) gives a span of size 0 whose pointer is still that of fileBytes. Only a null
    // pointer is turned away early, so this one reaches the library with the arguments address and
    // "0", and the scripted null makes the open fail.
    EXPECT_FALSE(music.openFromMemory(std::span(fileBytes).first(0)));
    EXPECT_EQ(rec::last("sfMusic_CreateFromMemory").arguments, (Names{rec::show(fileBytes.data()), "0"}));
}

TEST_F(MusicTest, ASecondOpenControlsOnlyTheNewMusicAndDestroysNoOther) {
    // Declared outside the scope because it is compared with the argument of the destroy call,
    // which comes only when the Music is gone.
    sfMusic* second = nullptr;
    {
        Music music;
        ASSERT_TRUE(music.openFromFile("one.ogg"));
        sfMusic* const first = music.getHandle();
        music.play();
        ASSERT_TRUE(music.openFromMemory(fileBytes));
        second = music.getHandle();
        EXPECT_NE(second, first);
        EXPECT_EQ(rec::last("sfMusic_CreateFromMemory").arguments, (Names{rec::show(fileBytes.data()), "10"}));
        music.stop();
        EXPECT_EQ(rec::last("sfMusic_Stop").arguments, Names{rec::show(second)});
    }
    // There is no reset in this test, so this is the whole history. A single sfMusic_Destroy
    // stands at its end, and the next check shows that it received the second handle; the first is
    // never destroyed.
    EXPECT_EQ(rec::functions(), (Names{"sfMusic_CreateFromFile", "sfMusic_Play", "sfMusic_CreateFromMemory",
                                       "sfMusic_Stop", "sfMusic_Destroy"}));
    EXPECT_EQ(rec::last("sfMusic_Destroy").arguments, Names{rec::show(second)});
}

// The range check comes before the question whether a native music exists, so a bad volume raises
// in both states, while a good one is forwarded only when a music is open.
TEST_F(MusicTest, VolumeIsCheckedWithOrWithoutANativeMusic) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "new");
        rec::reset();
        Music music;
        if (open) {
            ASSERT_TRUE(music.openFromFile("song.ogg"));
        }
        // Both ends of the range are allowed. Without a native music the call is accepted and
        // simply goes nowhere, hence the count of 0.
        for (const float ok : {0.f, 100.f}) {
            rec::reset();
            music.setVolume(ok);
            EXPECT_EQ(rec::count("sfMusic_SetVolume"), open ? 1u : 0u);
        }
        // -0.01 and 100.01 lie just outside the range. NaN makes every ordered comparison false,
        // so a check written as "below 0 or above 100" would let it through; the condition has to
        // ask whether the value is inside.
        for (const float bad : {-1.f, -0.01f, 100.01f, 100.5f, std::numeric_limits<float>::quiet_NaN()}) {
            SCOPED_TRACE(bad);
            rec::reset();
            try {
                music.setVolume(bad);
                // Reached only if setVolume returned normally; without it a missing exception
                // would pass unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const AssertException& e) {
                EXPECT_EQ(e.message(), "Assertion failure");
                EXPECT_EQ(e.file(), "..\\..\\import\\orvane\\audio\\music");
            }
            EXPECT_TRUE(rec::functions().empty());
        }
    }
}

// Runs each operation alone and expects exactly one native call, with the handle as first
// argument.
TEST_F(MusicTest, OperationsForwardWithTheNativeMusic) {
    Music music;
    ASSERT_TRUE(music.openFromFile("song.ogg"));
    const std::string h = rec::show(music.getHandle());
    // The lambdas capture nothing, so they convert to the plain function pointer in `run`.
    // Booleans are expected as "1" and "0", and both setPosition overloads must end in the same
    // native call.
    const struct {
        const char* function;
        void (*run)(Music&);
        Names arguments;
    } cases[] = {
        {"sfMusic_Play", [](Music& m) { m.play(); }, {h}},
        {"sfMusic_Stop", [](Music& m) { m.stop(); }, {h}},
        {"sfMusic_Pause", [](Music& m) { m.pause(); }, {h}},
        {"sfMusic_SetLoop", [](Music& m) { m.setLoop(true); }, {h, "1"}},
        {"sfMusic_SetLoop", [](Music& m) { m.setLoop(false); }, {h, "0"}},
        {"sfMusic_SetPitch", [](Music& m) { m.setPitch(2.f); }, {h, "2"}},
        {"sfMusic_SetVolume", [](Music& m) { m.setVolume(50.f); }, {h, "50"}},
        {"sfMusic_SetPosition", [](Music& m) { m.setPosition(1.f, 2.f, 3.f); }, {h, "1", "2", "3"}},
        {"sfMusic_SetPosition", [](Music& m) { m.setPosition(Vector3<float>{1.f, 2.f, 3.f}); }, {h, "1", "2", "3"}},
        {"sfMusic_SetMinDistance", [](Music& m) { m.setMinDistance(4.f); }, {h, "4"}},
        {"sfMusic_SetAttenuation", [](Music& m) { m.setAttenuation(5.f); }, {h, "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        rec::reset();
        c.run(music);
        // Comparing the whole log, and not just the last call, also catches an extra call made on
        // the way.
        EXPECT_EQ(rec::functions(), Names{c.function});
        EXPECT_EQ(rec::last(c.function).arguments, c.arguments);
    }

    rec::returns<&sfMusic_GetChannelsCount>(2u);
    rec::returns<&sfMusic_GetSampleRate>(48000u);
    rec::returns<&sfMusic_GetDuration>(3.5f);
    rec::returns<&sfMusic_GetStatus>(sfPlaying);
    rec::returns<&sfMusic_GetPitch>(1.5f);
    rec::returns<&sfMusic_GetVolume>(70.f);
    rec::returns<&sfMusic_GetMinDistance>(4.f);
    rec::returns<&sfMusic_GetAttenuation>(5.f);
    // The native function hands back the position through three pointers and not as a result, so
    // it needs a function as its answer where the others take a value.
    rec::answer<&sfMusic_GetPosition>([](const sfMusic*, float* x, float* y, float* z) {
        *x = 1.f;
        *y = 2.f;
        *z = 3.f;
    });
    EXPECT_EQ(music.getChannelsCount(), 2u);
    EXPECT_EQ(music.getSampleRate(), 48000u);
    EXPECT_EQ(music.getDuration(), 3.5f);
    EXPECT_EQ(music.getStatus(), SoundStatus::Playing);
    EXPECT_EQ(music.getPitch(), 1.5f);
    EXPECT_EQ(music.getVolume(), 70.f);
    EXPECT_EQ(music.getMinDistance(), 4.f);
    EXPECT_EQ(music.getAttenuation(), 5.f);
    const Vector3<float> p = music.getPosition();
    EXPECT_EQ(p.x, 1.f);
    EXPECT_EQ(p.y, 2.f);
    EXPECT_EQ(p.z, 3.f);
    // sfBool is an integer type, so any nonzero answer has to count as true; comparing with sfTrue
    // would get 2 and -1 wrong.
    for (const sfBool answer : {sfTrue, 2, -1}) {
        rec::returns<&sfMusic_GetLoop>(answer);
        EXPECT_TRUE(music.getLoop()) << answer;
    }
    rec::returns<&sfMusic_GetLoop>(sfFalse);
    EXPECT_FALSE(music.getLoop());
}

} // namespace
