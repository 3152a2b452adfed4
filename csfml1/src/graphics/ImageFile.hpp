#pragma once

// Image files read with their header checked first: bytes from outside must not make the decoder
// allocate for a picture that they cannot hold, nor end the process when they are corrupt.

#include <SFML/Graphics/Image.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace csfml1::imagefile {

// The largest picture that a file may declare: each side, and the pixels in all (256 MiB as RGBA).
constexpr std::uint32_t maxSide = 16384;
constexpr std::uint64_t maxPixels = std::uint64_t{1} << 26;

// Decodes a PNG, JPEG, BMP or TGA image into `pixels`. False, with `pixels` untouched, for any other
// format, a declared size beyond the bounds above or beyond what the bytes can hold, and bytes that
// do not decode.
bool decode(const unsigned char* data, std::size_t size, sf::Image& pixels);

// The whole file; false when it cannot be read or is larger than any image allowed above.
bool read(const char* path, std::vector<unsigned char>& bytes);

} // namespace csfml1::imagefile
