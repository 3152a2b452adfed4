// Hostile image bytes: corrupt, truncated or lying about their size. Each load answers, and answers
// false when the bytes do not hold the picture they declare; the process lives on (the suite runs
// this under the sanitizers too).
#include "orvane/graphics/image.hpp"

#include "fixtures.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

// After the C++ headers: libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

#include <cstdio>
#include <random>
#include <string>

using namespace orvane;
using fixtures::Picture;
using fixtures::Rgba;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture with detail in it, so that compressed formats have real data to get wrong.
Picture gradient() {
    Picture p{24, 16, {}};
    for (unsigned y = 0; y < p.height; ++y)
        for (unsigned x = 0; x < p.width; ++x)
            p.pixels.push_back(Rgba{static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 15),
                                    static_cast<std::uint8_t>((x * y) & 0xFF), 255});
    return p;
}

// Saved by SFML, as a drawing program would hand the file over (its TGA is run-length coded).
Bytes saved(const Picture& p, const std::string& name) {
    const fixtures::TempDir dir;
    sf::Image maker;
    const auto bytes = p.bytes();
    maker.create(p.width, p.height, reinterpret_cast<const sf::Uint8*>(bytes.data()));
    EXPECT_TRUE(maker.saveToFile((dir / name).string()));
    return fixtures::readFile(dir / name);
}

// A JPEG written by libjpeg itself, baseline or progressive.
Bytes jpeg(const Picture& p, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = p.width;
    info.image_height = p.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(p.width * 3);
    while (info.next_scanline < info.image_height) {
        for (unsigned x = 0; x < p.width; ++x) {
            const Rgba c = p.at(x, info.next_scanline);
            row[x * 3] = c.r;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.b;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

struct Sample {
    std::string name;
    Bytes bytes;
};

std::vector<Sample> samples() {
    const Picture p = gradient();
    return {
        {"bmp", fixtures::bmp(p)},
        {"tga", fixtures::tga(p)},
        {"run-length tga", saved(p, "s.tga")},
        {"png", saved(p, "s.png")},
        {"jpeg", jpeg(p, false)},
        {"progressive jpeg", jpeg(p, true)},
    };
}

// A load from memory and one from a file of the same bytes agree; a picture that loads is one that
// its bytes can hold.
void load(const Bytes& bytes, const fixtures::TempDir& dir, bool* loaded = nullptr) {
    Image fromMemory{nullptr};
    const bool ok = fromMemory.loadFromMemory(std::as_bytes(std::span(bytes)));
    if (ok) {
        EXPECT_GT(fromMemory.getWidth(), 0u);
        EXPECT_LE(std::uint64_t{fromMemory.getWidth()} * fromMemory.getHeight(), std::uint64_t{bytes.size()} * 1032);
    } else {
        EXPECT_EQ(fromMemory.getHandle(), nullptr);
    }
    fixtures::writeFile(dir / "hostile", bytes);
    Image fromFile{nullptr};
    EXPECT_EQ(fromFile.loadFromFile((dir / "hostile").string()), ok);
    if (loaded)
        *loaded = ok;
}

TEST(ImageHostile, EachFormatLoadsWhole) {
    const fixtures::TempDir dir;
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        Image image{nullptr};
        ASSERT_TRUE(image.loadFromMemory(std::as_bytes(std::span(s.bytes))));
        EXPECT_EQ(image.getWidth(), 24u);
        EXPECT_EQ(image.getHeight(), 16u);
        const Color c = image.getPixel(23, 15);
        EXPECT_NEAR(c.r, 230, 12);
        EXPECT_NEAR(c.g, 225, 12);
        EXPECT_EQ(c.a, 255);
    }
}

TEST(ImageHostile, EveryTruncationAnswersFalse) {
    const fixtures::TempDir dir;
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        for (std::size_t length = 1; length < s.bytes.size(); ++length) {
            SCOPED_TRACE(length);
            bool loaded = true;
            load(Bytes(s.bytes.begin(), s.bytes.begin() + static_cast<std::ptrdiff_t>(length)), dir, &loaded);
            // PNG and JPEG carry data after their last pixel (the end chunk, the end marker); a
            // run-length TGA that ends early is only held to what its bytes can hold.
            if (s.name == "run-length tga")
                continue;
            if (s.name == "bmp" || s.name == "tga" || length + 16 < s.bytes.size()) {
                EXPECT_FALSE(loaded);
            }
        }
    }
}

// One to four bytes changed, most of them in the header where the sizes and kinds are.
TEST(ImageHostile, MutatedFilesAnswerWithoutHarm) {
    const fixtures::TempDir dir;
    std::mt19937 random(20261221);
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        for (int n = 0; n < 700; ++n) {
            Bytes bytes = s.bytes;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c) {
                const std::size_t span = random() % 2 ? std::min<std::size_t>(bytes.size(), 64) : bytes.size();
                const std::size_t at = random() % span;
                // Extreme values reach the edges of sizes and counts.
                const std::uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80, static_cast<std::uint8_t>(random())};
                bytes[at] = values[random() % 5];
            }
            SCOPED_TRACE(n);
            load(bytes, dir);
        }
    }
}

void put32(Bytes& b, std::size_t at, std::uint32_t v, bool bigEndian = false) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (bigEndian ? 24 - 8 * i : 8 * i));
}
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Headers that declare more than their bytes hold, or more than any image may be; and formats whose
// headers are not checked. None is decoded at all.
TEST(ImageHostile, ALyingOrUncheckedHeaderIsRefused) {
    const fixtures::TempDir dir;
    const Picture p = gradient();
    std::vector<Sample> cases;

    Bytes bmp = fixtures::bmp(Picture{1, 1, {{1, 2, 3, 255}}});
    bmp.resize(54);
    put32(bmp, 18, 23000);
    put32(bmp, 22, 23000);
    cases.push_back({"54-byte bmp of 23000 x 23000", bmp});
    Bytes bmpRle = fixtures::bmp(p);
    put32(bmpRle, 30, 1);
    cases.push_back({"run-length bmp", bmpRle});

    Bytes tga = fixtures::tga(Picture{1, 1, {{1, 2, 3, 255}}});
    put16(tga, 12, 60000);
    put16(tga, 14, 60000);
    cases.push_back({"tga of 60000 x 60000 in 22 bytes", tga});
    Bytes tgaRle = saved(p, "s.tga");
    put16(tgaRle, 12, 16000);
    put16(tgaRle, 14, 16000);
    cases.push_back({"run-length tga of 16000 x 16000", tgaRle});

    Bytes png = saved(p, "s.png");
    put32(png, 16, 16384, true);
    put32(png, 20, 16384, true);
    cases.push_back({"png of 16384 x 16384", png});
    put32(png, 16, 0x7FFFFFFF, true);
    cases.push_back({"png wider than any image", png});

    // The sizes sit in the start-of-frame marker: FF C0 (baseline) or FF C2, length, precision, height, width.
    for (bool progressive : {false, true}) {
        Bytes j = jpeg(p, progressive);
        for (std::size_t i = 2; i + 8 < j.size(); ++i)
            if (j[i] == 0xFF && (j[i + 1] == 0xC0 || j[i + 1] == 0xC2)) {
                j[i + 5] = 0x3E; // 16000 high and wide
                j[i + 6] = 0x80;
                j[i + 7] = 0x3E;
                j[i + 8] = 0x80;
                break;
            }
        cases.push_back({progressive ? "progressive jpeg of 16000 x 16000" : "jpeg of 16000 x 16000", j});
    }

    cases.push_back({"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x2C, 0, 0,
                             0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B}});
    cases.push_back({"pnm", {'P', '6', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 0xFF, 0, 0}});

    for (const Sample& s : cases) {
        SCOPED_TRACE(s.name);
        bool loaded = true;
        load(s.bytes, dir, &loaded);
        EXPECT_FALSE(loaded);
    }
}

} // namespace
