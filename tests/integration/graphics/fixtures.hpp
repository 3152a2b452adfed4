#pragma once

// Image files and places to put them, made by the tests themselves.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fixtures {

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Pixels row by row from the top, as the library keeps them.
struct Picture {
    unsigned width, height;
    std::vector<Rgba> pixels;
    Rgba at(unsigned x, unsigned y) const { return pixels[y * width + x]; }
    std::vector<std::byte> bytes() const {
        std::vector<std::byte> out;
        for (const Rgba& p : pixels)
            for (std::uint8_t c : {p.r, p.g, p.b, p.a})
                out.push_back(std::byte{c});
        return out;
    }
};

// 3 x 2, so that a 24-bit BMP row needs padding; one pixel is the cars' key colour.
inline Picture opaque() {
    return {3, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                   {97, 68, 43, 255}, {255, 255, 255, 255}, {10, 20, 30, 255}}};
}

// As above with alpha that a 32-bit file keeps.
inline Picture translucent() {
    Picture p = opaque();
    p.pixels[1].a = 0;
    p.pixels[5].a = 128;
    return p;
}

inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A 24-bit uncompressed BMP, rows bottom-up, each padded to 4 bytes; alpha is not stored.
inline std::vector<std::uint8_t> bmp(const Picture& p) {
    const unsigned row = (p.width * 3 + 3) / 4 * 4;
    const std::uint32_t data = row * p.height;
    std::vector<std::uint8_t> out{'B', 'M'};
    put32(out, 54 + data);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, p.width);
    put32(out, p.height);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, data);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (unsigned y = p.height; y-- > 0;) {
        for (unsigned x = 0; x < p.width; ++x) {
            const Rgba c = p.at(x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        out.resize(out.size() + row - p.width * 3);
    }
    return out;
}

// A 32-bit uncompressed true-colour TGA with its origin at the bottom left, BGRA.
inline std::vector<std::uint8_t> tga(const Picture& p) {
    std::vector<std::uint8_t> out{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(out, p.width);
    put16(out, p.height);
    out.push_back(32);
    out.push_back(8); // 8 alpha bits, rows from the bottom
    for (unsigned y = p.height; y-- > 0;)
        for (unsigned x = 0; x < p.width; ++x) {
            const Rgba c = p.at(x, y);
            out.insert(out.end(), {c.b, c.g, c.r, c.a});
        }
    return out;
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A directory of this process's own, removed with everything in it.
class TempDir {
public:
    TempDir()
        : path_(std::filesystem::temp_directory_path() /
                ("orvane-graphics-" + std::to_string(::getpid()) + "-" + std::to_string(next()++))) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    static int& next() {
        static int count = 0;
        return count;
    }
    std::filesystem::path path_;
};

} // namespace fixtures
