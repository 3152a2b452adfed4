// Who keeps what alive while it plays; run under AddressSanitizer, a native buffer freed too early
// is a fault found here.
#include "heard.hpp"

#include <gtest/gtest.h>

using namespace orvane;
using heard::tone;

namespace {

TEST(Lifetime, ASoundKeepsPlayingItsBufferAfterTheProgramDropsIt) {
    const wave::Recording r = wave::session([] {
        auto buffer = tone(440, 0.5);
        Listener::setPosition(0, 0, 0);
        std::weak_ptr<SoundBuffer> watched = buffer;
        Sound sound(std::move(buffer), false, 1, 100, 0, 0, 0);
        buffer = nullptr;
        EXPECT_FALSE(watched.expired()) << "the sound holds it";
        heard::playThrough(sound);
    });
    const wave::Span s = r.active();
    EXPECT_NEAR(r.seconds(s), 0.5, 0.05);
    EXPECT_NEAR(r.frequency(0, s), 440, 10);
}

TEST(Lifetime, ASoundDestroyedWhilePlayingGoesBeforeItsBuffer) {
    const wave::Recording r = wave::session([] {
        // The audio device closes with its last sound or buffer: this one keeps it recording.
        const auto keepsTheDeviceOpen = tone(440, 0.1);
        auto sound = std::make_unique<Sound>(tone(440, 0.2), true, 1, 100, 0, 0, 0);
        Listener::setPosition(0, 0, 0);
        sound->play();
        heard::pause(0.3);
        sound.reset();
        heard::pause(0.2);
    });
    const wave::Span s = r.active();
    EXPECT_GT(r.seconds(s), 0.25) << "it looped until it went";
    EXPECT_GT(r.seconds() - r.seconds({0, s.end}), 0.1) << "and went silent with it";
}

TEST(Lifetime, AReloadLeavesASoundPlayingTheEarlierBufferUntilItIsGivenTheNewOne) {
    const wave::Recording r = wave::session([] {
        auto buffer = tone(440, 0.1);
        Listener::setPosition(0, 0, 0);
        sfSoundBuffer* const earlier = buffer->getHandle();
        {
            Sound sound(buffer, true, 1, 100, 0, 0, 0);
            sound.play();
            heard::pause(0.4);
            const auto higher = wave::tone(880, 0.1);
            ASSERT_TRUE(buffer->loadFromSamples(higher, 1, 44100));
            heard::pause(0.4);
            EXPECT_EQ(sound.getStatus(), SoundStatus::Playing);
            sound.stop();
            heard::pause(0.3);
            sound.setBuffer(buffer);
            sound.play();
            heard::pause(0.4);
        }
        // The binding leaves the earlier native buffer to whoever kept it: here, the test.
        ::sfSoundBuffer_Destroy(earlier);
    });
    // Two stretches of sound with a silence between them.
    const wave::Span all = r.active();
    const wave::Span gap = heard::longestSilence(r, all);
    ASSERT_GT(gap.frames(), r.rate / 10) << "the stop left a silence";
    const wave::Span before{all.begin, gap.begin}, after{gap.end, all.end};
    EXPECT_GT(r.seconds(before), 0.7) << "the earlier buffer played on across the reload";
    EXPECT_NEAR(r.frequency(0, before), 440, 10);
    EXPECT_NEAR(r.frequency(0, after), 880, 15);
}

} // namespace
