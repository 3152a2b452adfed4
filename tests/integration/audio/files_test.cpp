// Sound files that the test writes itself (WAV by hand, OGG/Vorbis and FLAC through sox), loaded
// into buffers and opened as music, from a file and from memory; and what bad files answer.
#include "heard.hpp"

#include "orvane/audio/music.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

using namespace orvane;

namespace {

// Stereo, 440 Hz on the left and 660 Hz on the right.
struct Fixture : ::testing::Test {
    static constexpr unsigned rate = 44100;
    // At 44100 frames a second this makes 17640 stereo frames, or 35280 samples. `expectTone` and
    // the music test write out 44100 and 0.4 themselves, so they must change together with these
    // two.
    static constexpr double seconds = 0.4;
    std::filesystem::path dir = wave::Output::instance().folder() / "files";
    // Interleaved, left before right: the reference that every decoded file is compared with.
    std::vector<std::int16_t> samples;

    // The WAV comes first because sox converts the other two from it. A failed conversion is a
    // fatal failure, so the test body is skipped, while TearDown still removes the folder.
    void SetUp() override {
        std::filesystem::create_directories(dir);
        const auto left = wave::tone(440, seconds, rate, 0.5), right = wave::tone(660, seconds, rate, 0.5);
        for (std::size_t i = 0; i < left.size(); ++i) {
            samples.push_back(left[i]);
            samples.push_back(right[i]);
        }
        wave::writeFile(dir / "tone.wav", wave::pcm16(samples, 2, rate));
        for (const char* made : {"tone.ogg", "tone.flac"}) {
            // The single quotes keep a path with spaces in it as one argument for the shell.
            const std::string command = "sox -q '" + (dir / "tone.wav").string() + "' '" + (dir / made).string() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path path(const std::string& name) const { return dir / name; }
};

// Only a view: the vector has to outlive whatever reads the span.
std::span<const std::byte> bytes(const std::vector<unsigned char>& v) {
    return std::as_bytes(std::span(v));
}

struct Format {
    const char* file;
    bool lossless;
};
const Format formats[] = {{"tone.wav", true}, {"tone.ogg", false}, {"tone.flac", true}};

using Files = Fixture;

// A lossless format must give back each sample exactly. A lossy one is held only to its length,
// within 2 percent, which is about 705 of 35280 samples. The size is asserted before the samples
// are compared, so that std::equal cannot run past the end of `expected`; that assertion leaves
// this helper only, not the calling test.
void expectTone(const SoundBuffer& b, const std::vector<std::int16_t>& expected, bool lossless) {
    EXPECT_EQ(b.getChannelsCount(), 2u);
    EXPECT_EQ(b.getSampleRate(), 44100u);
    EXPECT_NEAR(b.getDuration(), 0.4, 0.01);
    const std::span<const std::int16_t> got = b.getSamples();
    EXPECT_EQ(got.size(), b.getSamplesCount());
    if (lossless) {
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin()));
    } else {
        EXPECT_NEAR(double(got.size()), double(expected.size()), expected.size() * 0.02);
    }
}

TEST_F(Files, ABufferLoadsWavOggAndFlacFromAFileAndFromMemory) {
    for (const Format& f : formats) {
        SCOPED_TRACE(f.file);
        SoundBuffer fromFile;
        ASSERT_TRUE(fromFile.loadFromFile(path(f.file).string()));
        expectTone(fromFile, samples, f.lossless);

        const auto data = wave::readFile(path(f.file));
        SoundBuffer fromMemory;
        ASSERT_TRUE(fromMemory.loadFromMemory(bytes(data)));
        expectTone(fromMemory, samples, f.lossless);
    }
}

TEST_F(Files, SamplesAreTheBuffersOwnMemory) {
    SoundBuffer b;
    ASSERT_TRUE(b.loadFromFile(path("tone.wav").string()));
    const auto first = b.getSamples(), second = b.getSamples();
    EXPECT_EQ(first.data(), second.data()) << "a view, not a copy";
    EXPECT_EQ(first.size(), samples.size());
}

TEST_F(Files, ASavedWavLoadsBackTheSame) {
    SoundBuffer original;
    // The rate differs from the fixture's, so a rate that was not carried through the file would
    // show up as 44100 or some other wrong value.
    ASSERT_TRUE(original.loadFromSamples(samples, 2, 22050));
    const std::string saved = path("saved.wav").string();
    ASSERT_TRUE(original.saveToFile(saved));
    EXPECT_EQ(wave::read(saved).rate, 22050u) << "a WAV file another reader takes";

    SoundBuffer back;
    ASSERT_TRUE(back.loadFromFile(saved));
    EXPECT_EQ(back.getChannelsCount(), 2u);
    EXPECT_EQ(back.getSampleRate(), 22050u);
    const auto got = back.getSamples();
    ASSERT_EQ(got.size(), samples.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), samples.begin()));

    // Saving does not create missing folders; it answers false.
    EXPECT_FALSE(original.saveToFile(path("no-such-folder/saved.wav").string()));
}

TEST_F(Files, MusicOpensAndPlaysEachFormatFromAFileAndFromMemory) {
    for (const Format& f : formats) {
        for (const bool memory : {false, true}) {
            SCOPED_TRACE(std::string(f.file) + (memory ? " from memory" : " from a file"));
            // Every format and source gets a recording of its own. An ASSERT inside the lambda
            // leaves only the lambda, so the measurements below still run after a failed open.
            const wave::Recording r = wave::session([&] {
                Music music;
                if (memory) {
                    // The music reads its block while it plays: the caller's copy may go at once.
                    auto data = wave::readFile(path(f.file));
                    ASSERT_TRUE(music.openFromMemory(bytes(data)));
                    // If the music still read the caller's block, the zeros would spoil the length
                    // and frequencies measured below.
                    std::fill(data.begin(), data.end(), 0);
                } else {
                    ASSERT_TRUE(music.openFromFile(path(f.file).string()));
                }
                EXPECT_EQ(music.getChannelsCount(), 2u);
                EXPECT_EQ(music.getSampleRate(), 44100u);
                EXPECT_NEAR(music.getDuration(), 0.4, 0.01);
                Listener::setPosition(0, 0, 0);
                music.play();
                EXPECT_EQ(heard::waitWhilePlaying(music), SoundStatus::Stopped);
            });
            const wave::Span s = r.active();
            EXPECT_NEAR(r.seconds(s), 0.4, 0.05);
            // The two channels carry different tones, 220 Hz apart against a tolerance of 12, so
            // swapped or mixed channels fail here.
            EXPECT_NEAR(r.frequency(0, s), 440, 12);
            EXPECT_NEAR(r.frequency(1, s), 660, 12);
        }
    }
}

TEST_F(Files, BadFilesAnswerFalseQuietly) {
    const auto wav = wave::pcm16(samples, 2, rate);
    std::vector<unsigned char> random(4096);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 seeded(12);
    std::generate(random.begin(), random.end(), [&] { return static_cast<unsigned char>(seeded()); });
    // A header that claims a second more than the file holds.
    auto overlong = wav;
    // 35280 samples of 2 bytes are 70560 bytes, and a second of stereo adds 44100 * 4 = 176400, so
    // the header claims 246960. The loop stores this low byte first (b0 c4 03 00) at offset 40,
    // where a plain 44-byte WAV header keeps the size of its data.
    const std::uint32_t claimed = static_cast<std::uint32_t>(samples.size() * 2 + rate * 4);
    for (int i = 0; i < 4; ++i)
        overlong[40 + i] = static_cast<unsigned char>(claimed >> (8 * i));
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } bad[] = {
        {"empty.wav", {}},
        {"truncated.wav", std::vector<unsigned char>(wav.begin(), wav.begin() + 30)},
        {"random.wav", random},
        {"random.ogg", random},
        {"overlong.wav", overlong},
        // OpenAL plays no three-channel sound.
        {"three-channels.wav", wave::pcm16(std::vector<std::int16_t>(3 * 1000, 100), 3, rate)},
    };
    ::testing::internal::CaptureStdout();
    {
        // Standard output is already being captured here and is checked at the very end. The
        // checks in between are EXPECTs, since an ASSERT would return with the capture still open.
        SoundBuffer b;
        EXPECT_FALSE(b.loadFromFile(path("missing.wav").string()));
        Music m;
        EXPECT_FALSE(m.openFromFile(path("missing.wav").string()));
    }
    for (const auto& f : bad) {
        SCOPED_TRACE(f.name);
        wave::writeFile(path(f.name), f.bytes);
        // New buffers for each case, so the sample count of zero below cannot come from an earlier
        // one.
        SoundBuffer fromFile, fromMemory;
        EXPECT_FALSE(fromFile.loadFromFile(path(f.name).string()));
        // An empty block still has an address, so it reaches the library.
        const unsigned char none = 0;
        EXPECT_FALSE(fromMemory.loadFromMemory(f.bytes.empty() ? std::as_bytes(std::span(&none, 0)) : bytes(f.bytes)));
        EXPECT_EQ(fromMemory.getSamplesCount(), 0u);
        if (std::string(f.name) != "overlong.wav") {
            // Music reads as it plays, so a short data chunk is only found out then.
            Music m;
            EXPECT_FALSE(m.openFromFile(path(f.name).string()));
            EXPECT_FALSE(m.openFromMemory(f.bytes.empty() ? std::as_bytes(std::span(&none, 0)) : bytes(f.bytes)));
        }
    }
    {
        SoundBuffer b;
        // No channels, no rate and no samples are each refused on their own, with the other
        // arguments valid.
        EXPECT_FALSE(b.loadFromSamples(samples, 0, rate));
        EXPECT_FALSE(b.loadFromSamples(samples, 2, 0));
        EXPECT_FALSE(b.loadFromSamples({}, 2, rate));
        // What OpenAL refuses: a last frame short of its channels, a rate beyond its reach.
        EXPECT_FALSE(b.loadFromSamples(std::span(samples).first(5), 2, rate));
        // Six samples over four channels are one and a half frames, as the five stereo samples
        // above are two and a half. The rate in the next check is one more than a signed 32-bit
        // integer holds, the type OpenAL takes it in.
        EXPECT_FALSE(b.loadFromSamples(std::span(samples).first(6), 4, rate));
        EXPECT_FALSE(b.loadFromSamples(samples, 1, 0x80000000u));
        EXPECT_EQ(b.getSampleRate(), 0u);
    }
    // Failures are reported by the return value alone; a single line printed by any load above
    // fails the test.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

} // namespace
