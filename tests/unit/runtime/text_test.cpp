/*
 * Checks when CText passes a view's own pointer on and when it must copy to gain a terminating
 * NUL.
 */
#include "orvane/runtime/text.hpp"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(CText, NullEmptyTerminatedAndUnterminated) {
    EXPECT_EQ(CText(std::string_view()).get(), nullptr);

    const std::string_view empty("");
    const CText e(empty);
    ASSERT_NE(e.get(), nullptr);
    EXPECT_STREQ(e.get(), "");

    const char terminated[] = "abc";
    // Length 4 takes in the literal's NUL after "abc"; the length 2 used further down ends at "b"
    // and forces a copy.
    const std::string_view withNul(terminated, 4);
    EXPECT_EQ(CText(withNul).get(), terminated) << "a view ending in NUL is passed without a copy";

    const std::string_view part(terminated, 2);
    const CText copy(part);
    EXPECT_NE(copy.get(), terminated);
    EXPECT_STREQ(copy.get(), "ab");

    const std::u16string_view wide(u"Hello");
    const CText w(wide);
    EXPECT_EQ(std::u16string(w.get()), u"Hello");
}

} // namespace
