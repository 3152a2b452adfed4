// Sounds heard for real: each session's output, written by OpenAL's wave backend, is measured.
#include "heard.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace orvane;
using heard::tone;

namespace {

// A 440 Hz tone of `seconds` played once at `pitch` from (x, y, z), the listener at the origin.
wave::Recording once(double seconds, float pitch = 1, float volume = 100, float x = 0, float y = 0, float z = 0) {
    // The sound is made before the listener is placed, so the audio device is already held open by
    // then. It is also destroyed inside the lambda, before the recording is measured.
    return wave::session([&] {
        Sound sound(tone(440, seconds), false, pitch, volume, x, y, z);
        Listener::setPosition(0, 0, 0);
        heard::playThrough(sound);
    });
}

TEST(Heard, ASoundPlaysForItsDurationAndThenStops) {
    // The clock also counts the session's own start and end, so only a lower bound can be checked
    // on it.
    const auto started = std::chrono::steady_clock::now();
    const wave::Recording r = once(0.5);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const wave::Span tone = r.active();
    EXPECT_GT(waited, 0.45) << "Stopped came before the sound could have played";
    EXPECT_NEAR(r.seconds(tone), 0.5, 0.05);
    EXPECT_NEAR(r.frequency(0, tone), 440, 10);
    EXPECT_NEAR(r.frequency(1, tone), 440, 10);
    // A sine of amplitude 0.5 has an rms of about 0.35; the lower limit leaves room for the gain
    // lost in spreading one channel over two.
    EXPECT_GT(r.rms(0, tone), 0.1) << "heard at full volume";
}

TEST(Heard, ALoopedSoundKeepsPlayingPastItsDuration) {
    const wave::Recording r = wave::session([] {
        Sound sound(tone(440, 0.25), true, 1, 100, 0, 0, 0);
        Listener::setPosition(0, 0, 0);
        EXPECT_TRUE(sound.getLoop());
        sound.play();
        // One second is four rounds of the 0.25 second buffer, so more than 0.9 seconds of sound
        // cannot come from a single pass. The stop has to be explicit because a looped sound does
        // not end by itself.
        heard::pause(1.0);
        EXPECT_EQ(sound.getStatus(), SoundStatus::Playing);
        sound.stop();
        EXPECT_EQ(sound.getStatus(), SoundStatus::Stopped);
    });
    const wave::Span looped = r.active();
    EXPECT_GT(r.seconds(looped), 0.9);
    EXPECT_NEAR(r.frequency(0, looped), 440, 10);
}

TEST(Heard, APausedSoundIsSilentAndResumesWhereItWas) {
    const wave::Recording r = wave::session([] {
        Sound sound(tone(440, 0.25), true, 1, 100, 0, 0, 0);
        Listener::setPosition(0, 0, 0);
        sound.play();
        heard::pause(0.4);
        sound.pause();
        EXPECT_EQ(sound.getStatus(), SoundStatus::Paused);
        // The offset counts within the buffer, not from the start of play: after 0.4 seconds the
        // sound is about 0.15 into its second round, and the value must stay below 0.25.
        const float offset = sound.getPlayingOffset();
        EXPECT_GE(offset, 0.f);
        EXPECT_LT(offset, 0.25f);
        heard::pause(0.4);
        EXPECT_EQ(sound.getPlayingOffset(), offset) << "a paused sound stays where it was";
        sound.play();
        EXPECT_EQ(sound.getStatus(), SoundStatus::Playing);
        heard::pause(0.3);
        sound.stop();
    });
    const wave::Span all = r.active();
    // A tone also has near-silent frames where it crosses zero, but only a few at a time, so the
    // longest silent run is the pause. It splits the recording into about 0.4 seconds of sound,
    // 0.4 of silence and 0.3 of sound.
    const wave::Span gap = heard::longestSilence(r, all);
    EXPECT_GT(r.seconds(gap), 0.3) << "silent while paused";
    EXPECT_GT(r.seconds({all.begin, gap.begin}), 0.3);
    EXPECT_GT(r.seconds({gap.end, all.end}), 0.2) << "playing again after the pause";
}

TEST(Heard, PitchTwoDoublesTheFrequencyAndHalvesTheTime) {
    const wave::Recording plain = once(0.5, 1);
    const wave::Recording doubled = once(0.5, 2);
    // A ratio of two recordings cancels any error the measurement makes in both: 880 over 440 is
    // 2.
    const double ratio = doubled.frequency(0, doubled.active()) / plain.frequency(0, plain.active());
    EXPECT_NEAR(ratio, 2.0, 0.05);
    EXPECT_NEAR(doubled.seconds(doubled.active()), 0.25, 0.04);
}

TEST(Heard, VolumeZeroIsSilent) {
    const wave::Recording r = wave::session([] {
        Sound sound(tone(440, 0.4), false, 1, 100, 0, 0, 0);
        Listener::setPosition(0, 0, 0);
        sound.setVolume(0);
        heard::playThrough(sound);
    });
    // Without this length check an empty recording would pass as silence. The peaks are taken over
    // the whole recording, since a silent one has no active stretch to measure.
    EXPECT_GT(r.seconds(), 0.35) << "the device ran while the sound played";
    EXPECT_LT(r.peak(0, r.all()), 1e-4f);
    EXPECT_LT(r.peak(1, r.all()), 1e-4f);
}

TEST(Heard, WhereTheSoundAndTheListenerStandSetsTheBalance) {
    const struct {
        float sound, listener;
        bool leftLouder;
    } cases[] = {
        {-50, 0, true},
        {50, 0, false},
        {0, 50, true},   // the listener moved past it to the right hears it on the left
        {0, -50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("sound at x " + std::to_string(c.sound) + ", listener at x " + std::to_string(c.listener));
        const wave::Recording r = wave::session([&] {
            Sound sound(tone(440, 0.3), false, 1, 100, c.sound, 0, 0);
            Listener::setPosition(c.listener, 0, 0);
            // Under OpenAL's inverse distance model with a rolloff of 1, a reference distance of
            // 10 leaves a gain of 10/50 = 0.2 at 50 units, where a reference of 1 would leave
            // 0.02.
            sound.setMinDistance(10);
            heard::playThrough(sound);
            // Puts the listener back while the sound still exists, so the shifted position is not
            // left behind for later sessions.
            Listener::setPosition(0, 0, 0);
        });
        const wave::Span s = r.active();
        ASSERT_FALSE(s.empty()) << "nothing heard";
        const double left = r.rms(0, s), right = r.rms(1, s);
        if (c.leftLouder)
            EXPECT_GT(left, 3 * right) << left << " left, " << right << " right";
        else
            EXPECT_GT(right, 3 * left) << left << " left, " << right << " right";
    }
}

TEST(Heard, AttenuationMakesAFarSoundQuieter) {
    // Both channels are added up so that only loudness counts, not balance. With OpenAL's inverse
    // distance model and a reference distance of 1, the gain is 1 at distance 1 and 1/40 at 40,
    // well past the factor of 5 asked for; attenuation 0 keeps it at 1 at any distance.
    const auto level = [](float z, float attenuation) {
        const wave::Recording r = wave::session([&] {
            Sound sound(tone(440, 0.3), false, 1, 100, 0, 0, z);
            Listener::setPosition(0, 0, 0);
            sound.setAttenuation(attenuation);
            EXPECT_EQ(sound.getAttenuation(), attenuation);
            heard::playThrough(sound);
        });
        return r.rms(0, r.active()) + r.rms(1, r.active());
    };
    const double near = level(-1, 1), far = level(-40, 1), farUnattenuated = level(-40, 0);
    EXPECT_GT(near, 5 * far);
    EXPECT_NEAR(farUnattenuated / near, 1.0, 0.25) << "without attenuation distance changes nothing";
}

} // namespace
