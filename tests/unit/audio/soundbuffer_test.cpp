/*
 * Checks how SoundBuffer loads, replaces, lends out and releases a native buffer, by scripting the
 * native functions and reading the log of calls. The ways to load share one table, loaders(), so
 * the rules on replacement and failure are tried on each of them. The state without a native
 * buffer has its own helper, expectNoBuffer, used for a new object and after a failed load.
 * Ownership is judged by the destroy calls found once the object has left its scope.
 */
#include "orvane/audio/soundbuffer.hpp"

#include "orvane/runtime/exception.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace orvane;

namespace {

class SoundBufferTest : public rec::Fixture {};

using Names = std::vector<std::string>;

const std::array<std::byte, 12> fileBytes{};
const std::array<std::int16_t, 6> sampleValues{1, 2, 3, 4, 5, 6};

// One way to fill a SoundBuffer, with what a test needs to steer and check it.
struct Loader {
    // Name of the native function that the load must reach, as it stands in the log.
    const char* function;
    std::function<bool(SoundBuffer&)> load;
    // Scripts what that native function returns next: a handle for success, null for failure. It
    // is a function because each native call is named by a template argument, which a table cannot
    // hold as data.
    std::function<void(sfSoundBuffer*)> answer;
    // Arguments expected in the log, with text in quotes and pointers as rec::show writes them.
    Names arguments;
};

// The empty name and the empty block are listed among the loads that work: SoundBuffer passes both
// on to the library, whereas Music refuses them itself. In the last row the six samples, 2
// channels and a rate of 22050 appear in that order after the address.
std::vector<Loader> loaders() {
    return {
        {"sfSoundBuffer_CreateFromFile", [](SoundBuffer& b) { return b.loadFromFile("engine.wav"); },
         [](sfSoundBuffer* a) { rec::returns<&sfSoundBuffer_CreateFromFile>(a); }, {"\"engine.wav\""}},
        {"sfSoundBuffer_CreateFromFile", [](SoundBuffer& b) { return b.loadFromFile(""); },
         [](sfSoundBuffer* a) { rec::returns<&sfSoundBuffer_CreateFromFile>(a); }, {"\"\""}},
        {"sfSoundBuffer_CreateFromMemory", [](SoundBuffer& b) { return b.loadFromMemory(fileBytes); },
         [](sfSoundBuffer* a) { rec::returns<&sfSoundBuffer_CreateFromMemory>(a); },
         {rec::show(fileBytes.data()), "12"}},
        {"sfSoundBuffer_CreateFromMemory", [](SoundBuffer& b) { return b.loadFromMemory({}); },
         [](sfSoundBuffer* a) { rec::returns<&sfSoundBuffer_CreateFromMemory>(a); }, {"null", "0"}},
        {"sfSoundBuffer_CreateFromSamples", [](SoundBuffer& b) { return b.loadFromSamples(sampleValues, 2, 22050); },
         [](sfSoundBuffer* a) { rec::returns<&sfSoundBuffer_CreateFromSamples>(a); },
         {rec::show(sampleValues.data()), "6", "2", "22050"}},
    };
}

// Every operation that needs a native buffer, with what it answers without one.
void expectNoBuffer(const SoundBuffer& buffer) {
    // Counts and duration are zero, the samples are an empty view with a null address, and saving
    // answers false. Only getHandle raises, since it has no harmless value to give.
    EXPECT_EQ(buffer.getSamplesCount(), 0u);
    EXPECT_EQ(buffer.getSampleRate(), 0u);
    EXPECT_EQ(buffer.getChannelsCount(), 0u);
    EXPECT_EQ(buffer.getDuration(), 0.f);
    EXPECT_EQ(buffer.getSamples().data(), nullptr);
    EXPECT_TRUE(buffer.getSamples().empty());
    EXPECT_FALSE(buffer.saveToFile("out.wav"));
    try {
        (void)buffer.getHandle();
        ADD_FAILURE() << "getHandle without a native buffer must raise";
    } catch (const AssertException& e) {
        EXPECT_EQ(e.message(), "Attempt to access an invalid SoundBuffer");
        EXPECT_EQ(e.file(), "..\\..\\import\\orvane\\audio\\soundbuffer");
    }
}

TEST_F(SoundBufferTest, WithoutANativeBufferEverythingAnswersZeroAndCallsNothing) {
    {
        // A new buffer counts as owning although it holds nothing yet; its destructor must still
        // make no call.
        SoundBuffer buffer;
        EXPECT_TRUE(buffer.ownsHandle());
        expectNoBuffer(buffer);
    }
    // The text after << is evaluated only when the check fails, so front() is never asked of an
    // empty log.
    EXPECT_TRUE(rec::functions().empty()) << rec::functions().front();
}

// Loading twice keeps only the second handle. The first is let go without a destroy call, so code
// that relies on a reload to free the earlier native buffer would be mistaken.
TEST_F(SoundBufferTest, ALoadReplacesTheBufferAndNeverDestroysTheOneBefore) {
    for (const Loader& l : loaders()) {
        // The parentheses build a std::string first; joining the name and the blank directly would
        // add two plain character pointers, which does not compile.
        SCOPED_TRACE(l.function + (" " + l.arguments.front()));
        rec::reset();
        sfSoundBuffer* const first = rec::handle<sfSoundBuffer>();
        sfSoundBuffer* const second = rec::handle<sfSoundBuffer>();
        {
            SoundBuffer buffer;
            l.answer(first);
            EXPECT_TRUE(l.load(buffer));
            EXPECT_EQ(buffer.getHandle(), first);
            EXPECT_EQ(rec::last(l.function).arguments, l.arguments);
            l.answer(second);
            EXPECT_TRUE(l.load(buffer));
            EXPECT_EQ(buffer.getHandle(), second);
        }
        // Two creates and one destroy make up the whole log, and the check below shows that the
        // destroy got the second handle.
        EXPECT_EQ(rec::functions(), (Names{l.function, l.function, "sfSoundBuffer_Destroy"}));
        EXPECT_EQ(rec::last("sfSoundBuffer_Destroy").arguments, Names{rec::show(second)}) << "only the last one";
    }
}

TEST_F(SoundBufferTest, AFailedLoadAfterAGoodOneLeavesNoBuffer) {
    for (const Loader& l : loaders()) {
        SCOPED_TRACE(l.function + (" " + l.arguments.front()));
        // The round before ended with a null answer, and the first two loaders share a native
        // function. That answer has to be forgotten here, or the first load below would fail.
        rec::reset();
        {
            SoundBuffer buffer;
            EXPECT_TRUE(l.load(buffer));
            // The load that follows fails in the library, and the good handle from before must not
            // survive it.
            l.answer(nullptr);
            EXPECT_FALSE(l.load(buffer));
            // Clears the log after the loads, so that the later check sees only calls from the
            // getters and the destructor.
            rec::reset();
            expectNoBuffer(buffer);
        }
        EXPECT_TRUE(rec::functions().empty()) << "nothing to destroy";
    }
}

// Ownership is settled at construction and stays with the object: even a buffer that the borrowing
// object loads by itself is not destroyed at the end.
TEST_F(SoundBufferTest, ABorrowedBufferIsNeverDestroyed) {
    sfSoundBuffer* const lent = rec::handle<sfSoundBuffer>();
    {
        SoundBuffer buffer(BorrowedSoundBuffer{lent});
        EXPECT_FALSE(buffer.ownsHandle());
        EXPECT_EQ(buffer.getHandle(), lent);
        // Not even one it loads itself.
        EXPECT_TRUE(buffer.loadFromFile("other.wav"));
        EXPECT_FALSE(buffer.ownsHandle());
    }
    EXPECT_EQ(rec::count("sfSoundBuffer_Destroy"), 0u);
}

// The sample rate is asked for at the start and again at the end. Both must appear in the log,
// which a cached value would prevent.
TEST_F(SoundBufferTest, GettersAskTheLibraryEachTime) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile("engine.wav"));
    rec::reset();
    rec::returns<&sfSoundBuffer_GetSampleRate>(44100u);
    rec::returns<&sfSoundBuffer_GetChannelsCount>(2u);
    rec::returns<&sfSoundBuffer_GetDuration>(1.5f);
    // The figures agree with each other: 1.5 s at 44100 samples a second on 2 channels makes
    // 132300 samples.
    rec::returns<&sfSoundBuffer_GetSamplesCount>(size_t{132300});
    EXPECT_EQ(buffer.getSampleRate(), 44100u);
    EXPECT_EQ(buffer.getChannelsCount(), 2u);
    EXPECT_EQ(buffer.getDuration(), 1.5f);
    EXPECT_EQ(buffer.getSamplesCount(), 132300u);
    EXPECT_EQ(buffer.getSampleRate(), 44100u);
    const Names asked{"sfSoundBuffer_GetSampleRate", "sfSoundBuffer_GetChannelsCount", "sfSoundBuffer_GetDuration",
                      "sfSoundBuffer_GetSamplesCount", "sfSoundBuffer_GetSampleRate"};
    EXPECT_EQ(rec::functions(), asked);
    for (const auto& f : asked)
        EXPECT_EQ(rec::last(f).arguments, Names{rec::show(buffer.getHandle())});
}

// A buffer whose count is its own: the view takes its length from the overriding count.
class CountedBuffer : public SoundBuffer {
public:
    // Differs on purpose from the eight samples in the test's array, so the length of the view
    // shows which count was used.
    std::size_t getSamplesCount() const override { return 3; }
};

TEST_F(SoundBufferTest, SamplesAreAViewOfTheNativeMemoryWithTheVirtualCount) {
    static const std::array<sfInt16, 8> native{};
    CountedBuffer buffer;
    ASSERT_TRUE(buffer.loadFromFile("engine.wav"));
    rec::reset();
    rec::returns<&sfSoundBuffer_GetSamples>(native.data());
    const std::span<const std::int16_t> samples = buffer.getSamples();
    EXPECT_EQ(samples.data(), native.data()) << "no copy";
    EXPECT_EQ(samples.size(), 3u);
    // sfSoundBuffer_GetSamplesCount is missing from the log because the override answered in its
    // place.
    EXPECT_EQ(rec::functions(), Names{"sfSoundBuffer_GetSamples"});

    // A native buffer without samples answers no address, and so the empty view without a count.
    rec::returns<&sfSoundBuffer_GetSamples>(static_cast<const sfInt16*>(nullptr));
    rec::reset();
    EXPECT_EQ(buffer.getSamples().data(), nullptr);
    EXPECT_TRUE(buffer.getSamples().empty());
    // One entry for each of the two getSamples calls above. The address is asked for first, and a
    // null one ends the matter.
    EXPECT_EQ(rec::functions(), (Names{"sfSoundBuffer_GetSamples", "sfSoundBuffer_GetSamples"}));
}

TEST_F(SoundBufferTest, SavingAnswersEarlyWithoutABufferOrANameAndOtherwiseWhatTheLibrarySays) {
    SoundBuffer buffer;
    EXPECT_FALSE(buffer.saveToFile("out.wav"));
    ASSERT_TRUE(buffer.loadFromFile("engine.wav"));
    rec::reset();
    EXPECT_FALSE(buffer.saveToFile(""));
    EXPECT_FALSE(buffer.saveToFile({}));
    EXPECT_TRUE(rec::functions().empty()) << "an empty name reaches nothing";

    // The answer 7 must become true like sfTrue; only zero means that saving failed.
    for (const sfBool answer : {sfTrue, 7, sfFalse}) {
        rec::returns<&sfSoundBuffer_SaveToFile>(answer);
        EXPECT_EQ(buffer.saveToFile("out.wav"), answer != 0);
        EXPECT_EQ(rec::last("sfSoundBuffer_SaveToFile").arguments,
                  (Names{rec::show(buffer.getHandle()), "\"out.wav\""}));
    }
}

} // namespace
