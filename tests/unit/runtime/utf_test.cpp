/*
 * Checks UTF-8 and UTF-16 conversion in both directions, and that malformed input raises instead
 * of being replaced.
 */
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/utf.hpp"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(Utf, WellFormedTextRoundTrips) {
    const struct {
        std::u16string wide;
        std::string narrow;
    } cases[] = {
        {u"", ""},
        {u"Hello from the client !", "Hello from the client !"},
        {u"{0} %s %d", "{0} %s %d"},
        {u"\u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
        {u"\u20ac", "\xe2\x82\xac"},
        {u"\U0001F600", "\xf0\x9f\x98\x80"},
        {std::u16string(1, u'\0'), std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUtf8(c.wide), c.narrow);
        EXPECT_EQ(toUtf16(c.narrow), c.wide);
    }
}

TEST(Utf, MalformedTextRaises) {
    // Surrogates without a partner: a high one at the end, a low one alone, a high one before a
    // letter, and two high ones.
    const std::u16string wide[] = {u"a\xD800", std::u16string{u'\xDC00'}, u"\xD800x", u"\xDBFF\xDBFF"};
    for (const auto& w : wide)
        EXPECT_THROW(toUtf8(w), ConversionException);
    // Includes stray and cut-off sequences, an overlong form, an encoded surrogate and a value
    // above U+10FFFF.
    const std::string narrow[] = {"\x80", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"};
    for (const auto& n : narrow)
        EXPECT_THROW(toUtf16(n), ConversionException) << n;
}

} // namespace
