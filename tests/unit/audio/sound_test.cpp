/*
 * Checks Sound and Listener through the log of native calls that the recorder keeps. Sound shares
 * ownership of its SoundBuffer and owns its native sound, so much of the checking concerns order:
 * what is made first, what is destroyed first, and what is left when a step raises. Tests load
 * their buffers first and then call rec::reset, since loading is logged too. Failures are caught
 * by raised(), whose returned exception gives the message and file to compare.
 */
#include "orvane/audio/listener.hpp"
#include "orvane/audio/sound.hpp"

#include "orvane/runtime/exception.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace orvane;

namespace {

class SoundTest : public rec::Fixture {};

using Names = std::vector<std::string>;

// The file text that Sound's own assertions carry. Errors raised by the buffer carry a different
// one, which tells the tests which class refused.
constexpr const char* soundFile = "..\\..\\import\\orvane\\audio\\sound";

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value on failure and so cannot stand in a
// function that returns something.
std::shared_ptr<SoundBuffer> loaded() {
    auto buffer = std::make_shared<SoundBuffer>();
    EXPECT_TRUE(buffer->loadFromFile("engine.wav"));
    return buffer;
}

// Runs `f` and hands back the AssertException it raised. If nothing was raised, the test is marked
// as failed and an exception with an empty message is returned, so the caller's comparisons can
// still run. Exceptions of other types pass through to the caller.
template <class F>
AssertException raised(F&& f) {
    try {
        f();
    } catch (const AssertException& e) {
        return e;
    }
    ADD_FAILURE() << "no AssertException";
    return AssertException("");
}

TEST_F(SoundTest, TheFullConstructorMakesItsCallsInOrderAndPassesTheVolumeUnchecked) {
    auto buffer = loaded();
    sfSoundBuffer* const native = buffer->getHandle();
    rec::reset();
    // Picks the handle that sfSound_Create will answer, so the test knows the expected first
    // argument of every later call.
    sfSound* const made = rec::handle<sfSound>();
    rec::returns<&sfSound_Create>(made);
    {
        // The volume of 150 would be refused by setVolume. The constructor passes it to the
        // library as it is, so its check must not be routed through the setter.
        Sound sound(buffer, true, 1.5f, 150.f, -50.f, 2.f, 3.f);
        EXPECT_EQ(sound.getBuffer(), buffer);
        EXPECT_EQ(sound.getHandle(), made);
        EXPECT_EQ(rec::functions(), (Names{"sfSound_Create", "sfSound_SetBuffer", "sfSound_SetLoop", "sfSound_SetPitch",
                                           "sfSound_SetVolume", "sfSound_SetPosition"}));
        const std::string h = rec::show(made);
        EXPECT_EQ(rec::last("sfSound_SetBuffer").arguments, (Names{h, rec::show(native)}));
        EXPECT_EQ(rec::last("sfSound_SetLoop").arguments, (Names{h, "1"}));
        EXPECT_EQ(rec::last("sfSound_SetPitch").arguments, (Names{h, rec::show(1.5f)}));
        EXPECT_EQ(rec::last("sfSound_SetVolume").arguments, (Names{h, rec::show(150.f)}));
        EXPECT_EQ(rec::last("sfSound_SetPosition").arguments,
                  (Names{h, rec::show(-50.f), rec::show(2.f), rec::show(3.f)}));
        // Leaves the Sound as the only owner of the buffer, so the buffer's end is now tied to the
        // Sound's.
        buffer.reset();
        // Puts a marker into the same log as the native calls. It shows below that dropping this
        // pointer destroyed nothing by itself.
        rec::note("program dropped its buffer");
    }
    // The native sound goes before the buffer that it plays.
    const Names all = rec::functions();
    // The last three entries must be the marker, the sound's destroy and the buffer's destroy. If
    // the buffer went first, the native sound would for a moment refer to a destroyed one.
    EXPECT_EQ(Names(all.end() - 3, all.end()), (Names{"program dropped its buffer", "sfSound_Destroy", "sfSoundBuffer_Destroy"}));
    EXPECT_EQ(rec::last("sfSoundBuffer_Destroy").arguments, Names{rec::show(native)});

    rec::reset();
    { Sound quiet(loaded(), false, 1.f, 50.f, 0.f, 0.f, 0.f); }
    // The first construction covered looping as "1"; this one covers "0", the last argument of the
    // call.
    EXPECT_EQ(rec::last("sfSound_SetLoop").arguments.back(), "0");
}

// The null check comes before sfSound_Create, so a refused construction leaves an empty log and
// nothing to clean up.
TEST_F(SoundTest, TheFullConstructorRefusesANullBufferBeforeMakingAnything) {
    const AssertException e = raised([] { Sound sound(nullptr, false, 1.f, 100.f, 0.f, 0.f, 0.f); });
    EXPECT_EQ(e.message(), "Sound instanciated with a null soundbuffer.");
    EXPECT_EQ(e.file(), soundFile);
    EXPECT_TRUE(rec::functions().empty());
}

// Here the failure comes midway: the native sound exists when the buffer is asked for its handle
// and raises. A destructor does not run for an object whose constructor threw, so the native sound
// has to be released by other means, such as a member that owns it.
TEST_F(SoundTest, TheFullConstructorGivenAnEmptyBufferDestroysTheSoundItMade) {
    auto empty = std::make_shared<SoundBuffer>();
    const AssertException e = raised([&] { Sound sound(empty, false, 1.f, 100.f, 0.f, 0.f, 0.f); });
    EXPECT_EQ(e.message(), "Attempt to access an invalid SoundBuffer");
    EXPECT_EQ(e.file(), "..\\..\\import\\orvane\\audio\\soundbuffer");
    EXPECT_EQ(rec::functions(), (Names{"sfSound_Create", "sfSound_Destroy"}));
    // Only the local pointer is left: the half-built Sound took a share of the buffer and has
    // given it back.
    EXPECT_EQ(empty.use_count(), 1) << "the failed sound let the buffer go";
}

// The new buffer's handle has to be fetched before the stored pointer or the native sound is
// changed. In the opposite order a refusal would leave getBuffer() and the native sound
// disagreeing.
TEST_F(SoundTest, SetBufferAsksForTheNativeBufferFirstAndChangesNothingWhenRefused) {
    auto first = loaded();
    auto second = loaded();
    Sound sound(first, false, 1.f, 100.f, 0.f, 0.f, 0.f);
    rec::reset();

    sound.setBuffer(second);
    EXPECT_EQ(sound.getBuffer(), second);
    EXPECT_EQ(rec::functions(), Names{"sfSound_SetBuffer"});
    EXPECT_EQ(rec::last("sfSound_SetBuffer").arguments,
              (Names{rec::show(sound.getHandle()), rec::show(second->getHandle())}));

    rec::reset();
    // A buffer that never loaded anything raises from its own getHandle, so the message is the
    // buffer's and not Sound's.
    const AssertException invalid = raised([&] { sound.setBuffer(std::make_shared<SoundBuffer>()); });
    EXPECT_EQ(invalid.message(), "Attempt to access an invalid SoundBuffer");
    // A null pointer is caught by Sound itself. The message is the general one, unlike the
    // constructor's text for the same mistake.
    const AssertException null = raised([&] { sound.setBuffer(nullptr); });
    EXPECT_EQ(null.message(), "Assertion failure");
    EXPECT_EQ(null.file(), soundFile);
    EXPECT_EQ(sound.getBuffer(), second);
    EXPECT_TRUE(rec::functions().empty()) << "the native sound keeps its buffer";
}

TEST_F(SoundTest, ADefaultSoundHasNoBufferUntilOneIsSet) {
    Sound sound;
    EXPECT_EQ(sound.getBuffer(), nullptr);
    // Checked before loaded() adds its own calls to the log. A Sound makes its native object at
    // once, whereas a Music has none until it is opened.
    EXPECT_EQ(rec::functions(), Names{"sfSound_Create"});
    auto buffer = loaded();
    sound.setBuffer(buffer);
    EXPECT_EQ(sound.getBuffer(), buffer);
}

// Sound always has a native object here, so each accepted volume must arrive unchanged, and each
// refused one must raise before any call is made.
TEST_F(SoundTest, VolumeIsCheckedFrom0To100BeforeTheLibraryHearsOfIt) {
    Sound sound;
    for (const float ok : {0.f, 100.f, 42.5f}) {
        rec::reset();
        sound.setVolume(ok);
        EXPECT_EQ(rec::last("sfSound_SetVolume").arguments, (Names{rec::show(sound.getHandle()), rec::show(ok)}));
    }
    for (const float bad : {-0.01f, 100.01f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        rec::reset();
        const AssertException e = raised([&] { sound.setVolume(bad); });
        EXPECT_EQ(e.message(), "Assertion failure");
        EXPECT_EQ(e.file(), soundFile);
        EXPECT_TRUE(rec::functions().empty());
    }
}

// setVolume is left out of the table because its range check has a test of its own above.
TEST_F(SoundTest, OperationsForwardWithTheNativeSound) {
    Sound sound;
    const std::string h = rec::show(sound.getHandle());
    const struct {
        const char* function;
        void (*run)(Sound&);
        Names arguments;
    } cases[] = {
        {"sfSound_Play", [](Sound& s) { s.play(); }, {h}},
        {"sfSound_Pause", [](Sound& s) { s.pause(); }, {h}},
        {"sfSound_Stop", [](Sound& s) { s.stop(); }, {h}},
        {"sfSound_SetLoop", [](Sound& s) { s.setLoop(true); }, {h, "1"}},
        {"sfSound_SetPitch", [](Sound& s) { s.setPitch(2.f); }, {h, rec::show(2.f)}},
        {"sfSound_SetPosition", [](Sound& s) { s.setPosition(1.f, 2.f, 3.f); }, {h, "1", "2", "3"}},
        {"sfSound_SetPosition", [](Sound& s) { s.setPosition(Vector3<float>{1.f, 2.f, 3.f}); }, {h, "1", "2", "3"}},
        {"sfSound_SetMinDistance", [](Sound& s) { s.setMinDistance(4.f); }, {h, rec::show(4.f)}},
        {"sfSound_SetAttenuation", [](Sound& s) { s.setAttenuation(5.f); }, {h, rec::show(5.f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        rec::reset();
        c.run(sound);
        // One operation must give exactly one native call; the reset before it clears the call of
        // the previous case.
        EXPECT_EQ(rec::functions(), Names{c.function});
        EXPECT_EQ(rec::last(c.function).arguments, c.arguments);
    }
}

TEST_F(SoundTest, GettersAnswerWhatTheLibrarySays) {
    Sound sound;
    rec::returns<&sfSound_GetPitch>(2.f);
    rec::returns<&sfSound_GetVolume>(30.f);
    rec::returns<&sfSound_GetMinDistance>(4.f);
    rec::returns<&sfSound_GetAttenuation>(5.f);
    rec::returns<&sfSound_GetPlayingOffset>(0.25f);
    rec::returns<&sfSound_GetStatus>(sfPaused);
    EXPECT_EQ(sound.getPitch(), 2.f);
    EXPECT_EQ(sound.getVolume(), 30.f);
    EXPECT_EQ(sound.getMinDistance(), 4.f);
    EXPECT_EQ(sound.getAttenuation(), 5.f);
    EXPECT_EQ(sound.getPlayingOffset(), 0.25f);
    EXPECT_EQ(sound.getStatus(), SoundStatus::Paused);
    // Any nonzero sfBool means true, so 2 and -1 are tried beside sfTrue.
    for (const sfBool answer : {sfTrue, 2, -1}) {
        rec::returns<&sfSound_GetLoop>(answer);
        EXPECT_TRUE(sound.getLoop()) << answer;
    }
    rec::returns<&sfSound_GetLoop>(sfFalse);
    EXPECT_FALSE(sound.getLoop());

    // The position starts unset and takes what the library writes.
    rec::answer<&sfSound_GetPosition>([](const sfSound*, float* x, float* y, float*) {
        *x = 1.f;
        *y = 2.f;
    });
    // The scripted function writes x and y but leaves z alone. The result is therefore 1, 2 and
    // NaN, which shows that the coordinates are set to NaN before the library is asked.
    const Vector3<float> p = sound.getPosition();
    EXPECT_EQ(p.x, 1.f);
    EXPECT_EQ(p.y, 2.f);
    EXPECT_TRUE(std::isnan(p.z));
}

// Listener is used through a static function, with no object and no handle, so the three
// coordinates are the only arguments.
TEST_F(SoundTest, TheListenerGoesWhereItIsPut) {
    Listener::setPosition(1.f, -2.f, 3.5f);
    EXPECT_EQ(rec::functions(), Names{"sfListener_SetPosition"});
    EXPECT_EQ(rec::last("sfListener_SetPosition").arguments, (Names{"1", "-2", rec::show(3.5f)}));
}

} // namespace
