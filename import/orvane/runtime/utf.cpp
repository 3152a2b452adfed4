/*
 * Converts text between UTF-16 and UTF-8 one code point at a time, checking it strictly on the
 * way. Each direction decodes a code point, refuses ill-formed input through `malformed`, and
 * appends the re-encoded units to a local result. That result is returned only once the whole
 * input has passed, so an error leaves the caller with no partial text.
 */
#include "orvane/runtime/utf.hpp"

#include "orvane/runtime/exception.hpp"

#include <source_location>

namespace orvane {
namespace {

constexpr const char* utfFile = "..\\..\\import\\orvane\\runtime\\utf";

// The default argument is evaluated at the call, so the exception carries the line of the check
// that failed rather than a line in here.
[[noreturn]] void malformed(const char* what, std::source_location where = std::source_location::current()) {
    throw ConversionException(what, utfFile, where.line());
}

// Puts six bits in each continuation byte and the rest in the lead: 0x20AC becomes E2 82 AC.
// Nothing is checked here, so the caller must have ruled out surrogates and values above 0x10FFFF.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                malformed("Invalid UTF-16 sequence: unpaired high surrogate");
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra increment then skips the low half, which would otherwise be refused as
            // unpaired.
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            malformed("Invalid UTF-16 sequence: unpaired low surrogate");
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence,
        // such as a continuation byte.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            malformed("Invalid UTF-8 sequence");
        // Strips the length marker: the mask is 0x1F, 0x0F or 0x07 for two, three or four bytes.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                malformed("Invalid UTF-8 sequence");
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length, to refuse overlong forms: C0 80 decodes to 0, which is below the 0x80
        // that two bytes must reach.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            malformed("Invalid UTF-8 sequence");
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

} // namespace orvane
