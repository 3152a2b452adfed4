// Makes roadhum's five Data/ files: the font copied from the given TrueType file, two car
// pictures on the key colour, the crosshair on white and a looping engine idle.
//     roadhum_media FONT OUTDIR
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// roadhum masks this colour away in both car pictures, so it must appear nowhere on the car.
constexpr Rgb key{97, 68, 43};
constexpr Rgb white{255, 255, 255};

struct Picture {
    int width, height;
    std::vector<Rgb> pixels;

    Picture(int w, int h, Rgb fill) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}
    void set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
    }
    Rgb at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    void box(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                set(x, y, c);
    }
    void disc(double cx, double cy, double radius, Rgb c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                    set(x, y, c);
    }
    Picture mirrored() const {
        Picture m(width, height, key);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                m.set(width - 1 - x, y, at(x, y));
        return m;
    }
};

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// 24-bit BMP, rows bottom-up, each padded to four bytes.
std::vector<std::uint8_t> bmp(const Picture& p) {
    const std::uint32_t row = (std::uint32_t(p.width) * 3 + 3) & ~3u;
    const std::uint32_t data = row * std::uint32_t(p.height);
    std::vector<std::uint8_t> out{'B', 'M'};
    put32(out, 54 + data);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, std::uint32_t(p.width));
    put32(out, std::uint32_t(p.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, data);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.at(x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        out.resize(out.size() + (row - std::uint32_t(p.width) * 3), 0);
    }
    return out;
}

// Uncompressed 24-bit TGA, rows top-down.
std::vector<std::uint8_t> tga(const Picture& p) {
    std::vector<std::uint8_t> out{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(out, unsigned(p.width));
    put16(out, unsigned(p.height));
    out.push_back(24);
    out.push_back(0x20); // first row is the top one
    for (const Rgb& c : p.pixels)
        out.insert(out.end(), {c.b, c.g, c.r});
    return out;
}

// A blue rally car seen from the side, its nose on the right.
Picture carFacingRight() {
    constexpr Rgb body{30, 80, 220}, dark{20, 50, 150}, glass{170, 210, 250}, tyre{25, 25, 25},
        hub{160, 160, 170}, headlight{255, 230, 60}, taillight{230, 110, 30}, stripe{240, 240, 250};
    Picture p(96, 48, key);
    p.box(4, 20, 92, 38, body);             // lower body
    p.box(2, 24, 94, 36, body);
    p.box(26, 8, 70, 21, body);             // cabin
    p.box(30, 11, 47, 20, glass);           // rear window
    p.box(50, 11, 66, 20, glass);           // front window
    p.box(47, 8, 50, 21, dark);             // pillar
    p.box(4, 27, 92, 30, stripe);           // rally stripe
    p.box(88, 22, 94, 27, headlight);
    p.box(2, 22, 7, 27, taillight);
    p.box(4, 36, 92, 38, dark);             // sill
    for (double cx : {22.0, 74.0}) {
        p.disc(cx, 38, 9.5, tyre);
        p.disc(cx, 38, 4.5, hub);
    }
    return p;
}

// A red crosshair: a ring and a cross whose lines meet on the picture's centre, on white.
Picture crosshair() {
    constexpr Rgb red{220, 0, 0};
    constexpr int size = 32, mid = size / 2;
    Picture p(size, size, white);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - mid, y + 0.5 - mid);
            if (d >= 10 && d <= 12)
                p.set(x, y, red);
        }
    // Two pixels wide, on either side of the centre line, with a gap around the centre.
    for (int i = 1; i < size - 1; ++i)
        if (i < mid - 4 || i >= mid + 4) {
            p.box(mid - 1, i, mid + 1, i + 1, red);
            p.box(i, mid - 1, i + 1, mid + 1, red);
        }
    return p;
}

// A low, rough engine idle: firing harmonics, a rumble of noise and a slow wobble, every
// component a whole number of cycles long over the clip so that it loops without a seam.
std::vector<std::uint8_t> engineWav() {
    constexpr std::uint32_t rate = 44100;
    constexpr double seconds = 2.0;
    constexpr std::size_t count = std::size_t(rate * seconds);
    constexpr double step = 1.0 / seconds; // every frequency is a multiple of this
    constexpr double firing = 27.5;         // a four-cylinder engine near 800 rpm
    constexpr double tau = 2 * std::numbers::pi;

    struct Partial { double frequency, amplitude, phase; };
    std::vector<Partial> partials;
    std::uint32_t seed = 20261221;
    const auto random = [&seed] { // small fixed generator: the same file on every build
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int h = 1; h <= 14; ++h)
        partials.push_back({firing * h, 1.0 / (1.0 + 0.35 * h * h / 4.0), tau * random()});
    for (double f = 60; f <= 420; f += step * 3)
        partials.push_back({f, 0.05 * random(), tau * random()});

    std::vector<double> wave(count);
    double peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double v = 0;
        for (const Partial& p : partials)
            v += p.amplitude * std::sin(tau * p.frequency * t + p.phase);
        v *= 1.0 + 0.25 * std::sin(tau * 3.0 * t) + 0.1 * std::sin(tau * 6.5 * t + 1.0);
        wave[i] = v;
        peak = std::max(peak, std::abs(v));
    }

    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    put32(out, std::uint32_t(36 + count * 2));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono, so that the sound is placed in space
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, std::uint32_t(count * 2));
    for (double v : wave)
        put16(out, std::uint16_t(std::int16_t(std::lround(v / peak * 26000))));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "roadhum_media") << " FONT OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path out(argv[2]);
        std::filesystem::create_directories(out);
        std::filesystem::copy_file(argv[1], out / "cheeseburger.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        const Picture car = carFacingRight();
        // roadhum shows the first picture ("left") while the car drives to the right, and the
        // second on the way back: each faces the way the car then drives.
        save(out / "bluerallyecarleft.bmp", bmp(car));
        save(out / "bluerallyecarright.bmp", bmp(car.mirrored()));
        save(out / "crosshair.tga", tga(crosshair()));
        save(out / "car_idle.wav", engineWav());
    } catch (const std::exception& e) {
        std::cerr << "roadhum_media: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
