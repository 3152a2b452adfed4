#include "orvane/network/ipaddress.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane;

namespace {

TEST(IPAddressReal, RecordsAreTheTextThenZeros) {
    const struct {
        const char* text;
        bool valid;
        std::string record;
    } cases[] = {
        {"127.0.0.1", true, std::string("127.0.0.1\0\0\0\0\0\0\0", 16)},
        {"255.255.255.255", true, std::string("255.255.255.255\0", 16)},
        {"0.0.0.0", true, std::string("0.0.0.0\0\0\0\0\0\0\0\0\0", 16)},
        {"localhost", true, std::string("127.0.0.1\0\0\0\0\0\0\0", 16)},
        {"300.1.1.1", false, std::string(16, '\0')},
        {"", false, std::string(16, '\0')},
    };
    for (const auto& c : cases) {
        const IPAddress address(c.text);
        EXPECT_EQ(address.toString(), c.record) << c.text;
        EXPECT_EQ(address.isValid(), c.valid) << c.text;
    }
    EXPECT_EQ(IPAddress().toString(), std::string("0.0.0.0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_TRUE(IPAddress::localhost()->equals(IPAddress("127.0.0.1")));
}

TEST(IPAddressReal, ARecordWithoutANulIsNotValid) {
    sfIPAddress full;
    std::memset(full.Address, '1', sizeof full.Address);
    EXPECT_FALSE(IPAddress(full).isValid());
    sfIPAddress blank;
    std::memset(blank.Address, 0xFF, sizeof blank.Address);
    EXPECT_FALSE(IPAddress(blank).isValid());
}

} // namespace
