// The C functions of streams and recorders given what a careless caller gives: no crash, a
// refusal or nothing.
#include <csfml1/audio.h>

#include <gtest/gtest.h>

namespace {

sfBool never(sfSoundStreamChunk*, void*) {
    return sfFalse;
}

TEST(StreamCApiTest, StreamsThatCannotPlayAreRefused) {
    EXPECT_EQ(sfSoundStream_Create(nullptr, &never, 0, 44100, nullptr), nullptr);
    EXPECT_EQ(sfSoundStream_Create(nullptr, &never, 1, 0, nullptr), nullptr);
    EXPECT_EQ(sfSoundStream_Create(nullptr, &never, 9, 44100, nullptr), nullptr);
}

TEST(StreamCApiTest, NullObjectsAreIgnored) {
    sfSoundStream_Play(nullptr);
    sfSoundStream_Pause(nullptr);
    sfSoundStream_Stop(nullptr);
    sfSoundStream_Destroy(nullptr);
    EXPECT_EQ(sfSoundStream_GetStatus(nullptr), sfStopped);
    float x = 1, y = 2, z = 3;
    sfSoundStream_GetPosition(nullptr, &x, &y, &z);
    EXPECT_EQ(x, 1);
    sfSoundRecorder_Start(nullptr, 44100);
    sfSoundRecorder_Stop(nullptr);
    sfSoundRecorder_Destroy(nullptr);
    EXPECT_EQ(sfSoundRecorder_GetSampleRate(nullptr), 0u);
    EXPECT_EQ(sfSoundBufferRecorder_GetBuffer(nullptr), nullptr);
    sfSoundBufferRecorder_Destroy(nullptr);
}

// Without callbacks a stream has nothing to play and stops by itself; a recorder started at rate
// 0 captures nothing.
TEST(StreamCApiTest, MissingCallbacksAndRatesAreHarmless) {
    sfSoundStream* stream = sfSoundStream_Create(nullptr, nullptr, 1, 44100, nullptr);
    ASSERT_NE(stream, nullptr);
    sfSoundStream_Play(stream);
    sfSoundStream_GetPosition(stream, nullptr, nullptr, nullptr);
    sfSoundStream_Destroy(stream);
    sfSoundRecorder* recorder = sfSoundRecorder_Create(nullptr, nullptr);
    ASSERT_NE(recorder, nullptr);
    sfSoundRecorder_Start(recorder, 0);
    EXPECT_EQ(sfSoundRecorder_GetSampleRate(recorder), 0u);
    sfSoundRecorder_Stop(recorder);
    sfSoundRecorder_Destroy(recorder);
}

} // namespace
