#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Both raise ConversionException on text that is not well-formed (an unpaired surrogate, a
// truncated or overlong sequence).
std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);

} // namespace orvane
