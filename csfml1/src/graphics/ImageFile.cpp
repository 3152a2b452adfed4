#include "ImageFile.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

// After the C++ headers: libjpeg's header needs size_t and FILE declared first.
#include <csetjmp>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace csfml1::imagefile {
namespace {

// A file larger than this holds no image within the bounds in any format checked here.
constexpr std::uint64_t maxFileBytes = std::uint64_t{512} << 20;

// Deflate expands one byte to at most 1032.
constexpr std::uint64_t deflateRatio = 1032;
// Every block of 8 x 8 pixels of a Huffman-coded JPEG's full-resolution component costs at least one
// bit of its first scan, and the whole file must be there (a premature end fails the decode).
constexpr std::uint64_t jpegPixelsPerByte = 8 * 64;

enum class Format { Png, Jpeg, Bmp, Tga };

struct Bytes {
    const unsigned char* data;
    std::size_t size;
    std::uint32_t u8(std::size_t at) const { return data[at]; }
    std::uint32_t le16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t le32(std::size_t at) const { return le16(at) | le16(at + 2) << 16; }
    std::uint32_t be32(std::size_t at) const { return u8(at) << 24 | u8(at + 1) << 16 | u8(at + 2) << 8 | u8(at + 3); }
    bool starts(const char* magic, std::size_t length) const {
        return size >= length && std::memcmp(data, magic, length) == 0;
    }
};

bool withinBounds(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

// Bytes per row of `width` pixels of `bits` each, rounded up to whole bytes.
std::uint64_t rowBytes(std::uint64_t width, std::uint64_t bits) {
    return (width * bits + 7) / 8;
}

bool pngFits(const Bytes& b) {
    // Signature, then IHDR first: length 13, width, height, depth, colour type.
    if (b.size < 33 || b.be32(8) != 13 || std::memcmp(b.data + 12, "IHDR", 4) != 0)
        return false;
    const std::uint64_t width = b.be32(16), height = b.be32(20);
    const std::uint32_t depth = b.u8(24), colour = b.u8(25);
    std::uint32_t channels = 0;
    switch (colour) {
    case 0: channels = 1; break;
    case 2: channels = 3; break;
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return false;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return false;
    // The compressed rows, inflated, are at least the picture's own bytes.
    return withinBounds(width, height) && rowBytes(width, channels * depth) * height <= b.size * deflateRatio;
}

bool bmpFits(const Bytes& b) {
    if (b.size < 26)
        return false;
    const std::uint32_t offset = b.le32(10), header = b.le32(14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (header == 12) {
        width = b.le16(18);
        height = b.le16(20);
        bits = b.le16(24);
    } else if (header == 40 || header == 56 || header == 108 || header == 124) {
        if (b.size < 34)
            return false;
        width = static_cast<std::int32_t>(b.le32(18));
        height = static_cast<std::int32_t>(b.le32(22));
        bits = b.le16(28);
        compression = b.le32(30);
    } else {
        return false;
    }
    // A negative height stores the rows from the top.
    if (height < 0)
        height = -height;
    if (width <= 0 || !withinBounds(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
        return false;
    // Uncompressed rows only (bit fields are masks over uncompressed pixels): a run-length coded
    // picture's size cannot be bounded by its bytes.
    const bool plain = compression == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool masks = compression == 3 && (bits == 16 || bits == 32);
    if (!plain && !masks)
        return false;
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    return offset <= b.size && row * static_cast<std::uint64_t>(height) <= b.size - offset;
}

// TGA has no signature: a header that describes one of the kinds decoded here is taken for one.
bool tgaFits(const Bytes& b) {
    if (b.size < 18)
        return false;
    const std::uint32_t idLength = b.u8(0), mapType = b.u8(1), type = b.u8(2);
    const std::uint32_t mapLength = b.le16(5), mapBits = b.u8(7);
    const std::uint64_t width = b.le16(12), height = b.le16(14);
    const std::uint32_t bits = b.u8(16);
    const bool mapped = type == 1 || type == 9;
    const bool trueColour = type == 2 || type == 10;
    const bool grey = type == 3 || type == 11;
    if (mapType > 1 || !(mapped || trueColour || grey))
        return false;
    if (mapped && (mapType != 1 || (bits != 8 && bits != 16) ||
                   (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32)))
        return false;
    if (trueColour && bits != 15 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (grey && bits != 8 && bits != 16)
        return false;
    if (!withinBounds(width, height))
        return false;
    const std::uint64_t map = mapType == 1 ? mapLength * rowBytes(1, mapBits) : 0;
    const std::uint64_t start = 18 + idLength + map;
    if (start > b.size)
        return false;
    const std::uint64_t available = b.size - start, pixelBytes = rowBytes(1, bits);
    if (type < 9)
        return width * height * pixelBytes <= available;
    // A run-length packet is a header byte and at least one pixel, for at most 128 pixels.
    return width * height <= available / (1 + pixelBytes) * 128;
}

std::optional<Format> identify(const Bytes& b) {
    if (b.starts("\x89PNG\r\n\x1a\n", 8))
        return pngFits(b) ? std::optional(Format::Png) : std::nullopt;
    if (b.starts("\xFF\xD8\xFF", 3))
        return Format::Jpeg; // checked once libjpeg has read its header
    if (b.starts("BM", 2))
        return bmpFits(b) ? std::optional(Format::Bmp) : std::nullopt;
    if (tgaFits(b))
        return Format::Tga;
    return std::nullopt;
}

// libjpeg reports an error by calling back; that call jumps back to the decode, never returns into
// the library and never ends the process.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings are not printed; data that ends before the picture does fails the decode (libjpeg would
// make up the missing rows).
void jpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        jpegFailed(info);
}

void jpegQuiet(j_common_ptr) {}

// Everything the decode changes lives here, outside the frame that the error jumps back to.
struct JpegDecode {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    bool created = false;
    std::vector<unsigned char> rgba;
    ~JpegDecode() {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

// Only plain C objects and the caller's state between setjmp and any jump back to it.
bool runJpeg(const Bytes& b, JpegDecode& d) {
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = jpegFailed;
    d.errors.manager.emit_message = jpegMessage;
    d.errors.manager.output_message = jpegQuiet;
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    jpeg_mem_src(&d.info, b.data, static_cast<unsigned long>(b.size));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    const std::uint64_t width = d.info.image_width, height = d.info.image_height;
    // Arithmetic coding can spend much less than a bit on a block: no bound from the bytes.
    if (d.info.arith_code || !withinBounds(width, height) || width * height > b.size * jpegPixelsPerByte)
        return false;
    // Coefficient buffers of a progressive picture: a few bytes a pixel per component at most.
    d.info.mem->max_memory_to_use = static_cast<long>(width * height * 16 + (std::uint64_t{16} << 20));
    d.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d.info);
    if (d.info.output_width != width || d.info.output_height != height || d.info.output_components != 4)
        return false;
    d.rgba.resize(width * height * 4);
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.rgba.data() + std::size_t{d.info.output_scanline} * width * 4;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

bool decodeJpeg(const Bytes& b, sf::Image& pixels) {
    const auto d = std::make_unique<JpegDecode>();
    if (!runJpeg(b, *d))
        return false;
    pixels.create(d->info.output_width, d->info.output_height, d->rgba.data());
    return true;
}

// libpng inflates into rows of the declared size, so a stream that would expand without end (SFML's
// decoder reads zeros past the end of the data and keeps growing its buffer) fails instead; errors
// come back as a false answer, never as a message or an end of the process.
bool decodePng(const Bytes& b, sf::Image& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, b.data, b.size))
        return false;
    const std::unique_ptr<png_image, void (*)(png_image*)> closed(&image, png_image_free);
    if (!withinBounds(image.width, image.height))
        return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        return false;
    pixels.create(image.width, image.height, rgba.data());
    return true;
}

} // namespace

bool decode(const unsigned char* data, std::size_t size, sf::Image& pixels) {
    const Bytes b{data, size};
    const auto format = identify(b);
    if (!format)
        return false;
    if (*format == Format::Jpeg)
        return decodeJpeg(b, pixels);
    if (*format == Format::Png)
        return decodePng(b, pixels);
    // The header is checked: SFML's decoder takes the rest.
    sf::Image decoded;
    if (!decoded.loadFromMemory(data, size))
        return false;
    pixels.create(decoded.getSize().x, decoded.getSize().y, decoded.getPixelsPtr());
    return true;
}

bool read(const char* path, std::vector<unsigned char>& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        return false;
    bytes.clear();
    unsigned char chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (bytes.size() + got > maxFileBytes)
            return false;
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk)
            return std::ferror(file.get()) == 0;
    }
}

} // namespace csfml1::imagefile
