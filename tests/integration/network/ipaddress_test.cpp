/*
 * Checks how text becomes an IPAddress record of sixteen bytes, and when that record counts as
 * valid. Fixed cases pin down the exact bytes, two filled records show that one with no ending NUL
 * is refused, and a long list of fixed and random texts is compared with what SFML makes of the
 * same text. The tests share no state.
 */
#include "orvane/network/ipaddress.hpp"

#include <SFML/Network/IpAddress.hpp>

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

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

// The library reads and writes dotted text itself and leaves only names to SFML's resolver: every
// text must still give the record and the validity that SFML's own reading gives.
TEST(IPAddressReal, TextsReadAsSfmlReadsThem) {
    const auto sfmlRecord = [](const std::string& text) {
        const sf::IpAddress address(text);
        // Stays sixteen zeros when SFML answers None, which is the record a refused text must
        // give.
        std::string record(16, '\0');
        if (address != sf::IpAddress::None)
            record.replace(0, address.toString().size(), address.toString());
        return record;
    };
    std::vector<std::string> texts = {"192.168.1.77", "0.0.0.0", "255.255.255.255", "1.2.3.4", "010.1.1.1",
                                      "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.4 ", " 1.2.3.4", "1..2.3",
                                      "1.2.3.", "0x7f.0.0.1", "-1.2.3.4", "1.2.3.04", "localhost", "1.2.3.1000"};
    // The seed is fixed and the values are used without a distribution, so a failing text comes
    // back on the next run.
    std::mt19937 random(77);
    const char alphabet[] = "0123456789..x";
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 16);
        // The array's size counts its ending NUL, hence the - 1: the index runs from 0 to 12.
        for (int j = 0; j < length; ++j)
            text += alphabet[random() % (sizeof alphabet - 1)];
        // Text that is no address of any form would go to the name resolver, and wait for it.
        if (::inet_addr(text.c_str()) != INADDR_NONE)
            texts.push_back(text);
    }
    // Four numbers around the byte's range, some written with a leading zero.
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int part = 0; part < 4; ++part) {
            if (part > 0)
                text.push_back('.');
            if (random() % 8 == 0)
                text.push_back('0');
            // Gives 0 to 299, so a part is too large in 44 of 300 cases and about half the texts
            // hold at least one such part.
            text.append(std::to_string(random() % 300));
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const IPAddress address(text);
        ASSERT_EQ(address.toString(), sfmlRecord(text)) << '"' << text << '"';
        ASSERT_EQ(address.isValid(), sf::IpAddress(text) != sf::IpAddress::None) << '"' << text << '"';
    }
}

} // namespace
