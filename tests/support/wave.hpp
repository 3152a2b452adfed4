#pragma once

// What the process plays, heard for real: OpenAL Soft's wave backend writes it, in real time, to
// a WAV file of this process's own, which the test reads back and measures.
//
//   const wave::Recording heard = wave::session([] { ... play, wait, let every sound go ... });
//   EXPECT_GT(heard.rms(0, heard.active()), heard.rms(1, heard.active()));   // louder on the left
//
// Including this header sets the backend up before main runs (and so before OpenAL reads its
// configuration, at its first device). OpenAL's device lives while any sound, music or buffer
// does; it writes the file from its opening and completes it when it closes, so a session must
// release every audio object before it ends. The next session's device writes the file anew.

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace wave {

// The output of this process: a private folder with OpenAL's configuration and the WAV file.
class Output {
public:
    static Output& instance() {
        static Output output;
        return output;
    }

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& file() const { return file_; }

    // The backends OpenAL may pick, in order: "wave", or "wave,pulse" for capture through a
    // PulseAudio server (playback picks wave). Effective only before OpenAL opens its first device.
    void drivers(std::string_view list) { write(list); }

    ~Output() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    Output() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-wave-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("wave: cannot make a private folder");
        folder_ = pattern;
        file_ = folder_ / "heard.wav";
        config_ = folder_ / "alsoft.conf";
        write("wave");
        // What the machine's own environment may say about OpenAL must not choose for the test.
        ::unsetenv("ALSOFT_DRIVERS");
        ::unsetenv("ALSOFT_LOGFILE");
        ::setenv("ALSOFT_CONF", config_.c_str(), 1);
    }

    void write(std::string_view drivers) const {
        std::ofstream out(config_, std::ios::trunc);
        out << "[general]\ndrivers=" << drivers
            << "\nchannels=stereo\nsample-type=int16\nfrequency=44100\nhrtf=false\n"
               "[wave]\nfile="
            << file_.string() << "\n";
        if (!out)
            throw std::runtime_error("wave: cannot write " + config_.string());
    }

    std::filesystem::path folder_, file_, config_;
};

inline Output& startsBeforeMain = Output::instance();

// A stretch of a recording, in frames: [begin, end).
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t frames() const { return end > begin ? end - begin : 0; }
    bool empty() const { return frames() == 0; }
};

// A WAV file's samples, per channel, from -1 to 1.
struct Recording {
    unsigned rate = 0;
    std::vector<std::vector<float>> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return rate ? double(frames()) / rate : 0; }
    double seconds(Span s) const { return rate ? double(s.frames()) / rate : 0; }
    Span all() const { return {0, frames()}; }

    // From the first to the last frame louder than `threshold` in any channel; empty in silence.
    Span active(float threshold = 1e-3f) const {
        Span s;
        bool found = false;
        for (std::size_t i = 0; i < frames(); ++i)
            for (const auto& c : channels)
                if (std::fabs(c[i]) > threshold) {
                    if (!found)
                        s.begin = i;
                    found = true;
                    s.end = i + 1;
                }
        return s;
    }

    double rms(std::size_t channel, Span s) const {
        const auto& c = channels.at(channel);
        double sum = 0;
        for (std::size_t i = s.begin; i < s.end && i < c.size(); ++i)
            sum += double(c[i]) * c[i];
        return s.empty() ? 0 : std::sqrt(sum / s.frames());
    }

    float peak(std::size_t channel, Span s) const {
        const auto& c = channels.at(channel);
        float p = 0;
        for (std::size_t i = s.begin; i < s.end && i < c.size(); ++i)
            p = std::max(p, std::fabs(c[i]));
        return p;
    }

    // Sign changes from negative to non-negative (one per period of a tone).
    std::size_t rises(std::size_t channel, Span s) const {
        const auto& c = channels.at(channel);
        std::size_t n = 0;
        for (std::size_t i = s.begin + 1; i < s.end && i < c.size(); ++i)
            if (c[i - 1] < 0 && c[i] >= 0)
                ++n;
        return n;
    }

    // The frequency of a tone in hertz, from its rises.
    double frequency(std::size_t channel, Span s) const {
        const double t = seconds(s);
        return t > 0 ? rises(channel, s) / t : 0;
    }
};

namespace detail {
inline std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
inline std::uint16_t u16(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}
inline void put(std::vector<unsigned char>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
} // namespace detail

// Reads a 16-bit PCM or 32-bit float WAV (plain or extensible). `complete` asks for the sizes that
// a writer fills in when it closes the file.
inline Recording read(const std::filesystem::path& path, bool complete = true) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("wave: nothing was written to " + path.string());
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    using detail::u16;
    using detail::u32;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("wave: not a WAV file: " + path.string());
    if (complete && u32(b, 4) != b.size() - 8)
        throw std::runtime_error("wave: the file is not complete; is a sound, music or buffer still alive?");
    unsigned channels = 0, bits = 0, format = 0;
    Recording r;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(b, at + 4);
        const std::size_t body = at + 8;
        const std::size_t length = std::min<std::size_t>(size, b.size() - body);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && length >= 16) {
            format = u16(b, body);
            channels = u16(b, body + 2);
            r.rate = u32(b, body + 4);
            bits = u16(b, body + 14);
            if (format == 0xFFFE && length >= 26)
                format = u16(b, body + 24);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (channels == 0 || !((format == 1 && bits == 16) || (format == 3 && bits == 32)))
                throw std::runtime_error("wave: unsupported sample format in " + path.string());
            const std::size_t width = bits / 8 * channels;
            const std::size_t frames = length / width;
            r.channels.assign(channels, std::vector<float>(frames));
            for (std::size_t f = 0; f < frames; ++f)
                for (unsigned c = 0; c < channels; ++c) {
                    const std::size_t p = body + f * width + c * (bits / 8);
                    if (bits == 16) {
                        r.channels[c][f] = static_cast<std::int16_t>(u16(b, p)) / 32768.f;
                    } else {
                        const std::uint32_t v = u32(b, p);
                        float x;
                        std::memcpy(&x, &v, sizeof x);
                        r.channels[c][f] = x;
                    }
                }
            return r;
        }
        at = body + size + (size & 1);
    }
    throw std::runtime_error("wave: no samples in " + path.string());
}

// Runs `play`, which must release every audio object it makes, then reads what was heard.
template <class Play>
Recording session(Play&& play) {
    Output& output = Output::instance();
    std::error_code ignored;
    std::filesystem::remove(output.file(), ignored);
    std::forward<Play>(play)();
    return read(output.file());
}

// A mono tone of 16-bit samples.
inline std::vector<std::int16_t> tone(double hertz, double seconds, unsigned rate = 44100, double amplitude = 0.5) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * double(i) / rate)));
    return s;
}

// The bytes of a 16-bit PCM WAV file holding `samples` (interleaved).
inline std::vector<unsigned char> pcm16(const std::vector<std::int16_t>& samples, unsigned channels, unsigned rate) {
    std::vector<unsigned char> b;
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    detail::put(b, 36 + data, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    detail::put(b, 16, 4);
    detail::put(b, 1, 2);
    detail::put(b, channels, 2);
    detail::put(b, rate, 4);
    detail::put(b, rate * channels * 2, 4);
    detail::put(b, channels * 2, 2);
    detail::put(b, 16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    detail::put(b, data, 4);
    for (std::int16_t s : samples)
        detail::put(b, static_cast<std::uint16_t>(s), 2);
    return b;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("wave: cannot write " + path.string());
}

inline std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("wave: cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace wave
