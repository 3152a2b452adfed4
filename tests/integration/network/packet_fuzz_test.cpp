// Reading wide strings out of packets that a broken or hostile peer could send.
#include "orvane/network/packet.hpp"
#include "orvane/runtime/exception.hpp"

#include "loopback.hpp"

#include <SFML/Network/Packet.hpp>

#include <gtest/gtest.h>

#include <random>

using namespace orvane;

namespace {

std::vector<std::uint8_t> body(std::initializer_list<std::uint32_t> words) {
    std::vector<std::uint8_t> out;
    for (auto w : words)
        loopback::putU32(out, w);
    return out;
}

void fill(Packet& packet, const std::vector<std::uint8_t>& bytes) {
    packet.clear();
    packet.append(std::as_bytes(std::span(bytes)));
}

TEST(PacketRead, LyingOrMissingStringsRaiseArrayBounds) {
    const std::vector<std::uint8_t> cases[] = {
        {1, 2, 3},                                   // too short for a count
        body({5, 'a', 'b'}),                         // count larger than the data
        body({0xFFFFFFFFu, 'a'}),                    // count near 2^32
        body({0x40000000u, 'a', 'b', 'c'}),          // count whose byte size wraps 32 bits
    };
    for (const auto& bytes : cases) {
        Packet packet;
        fill(packet, bytes);
        std::u16string text = u"kept";
        EXPECT_THROW(packet.readWideString(text), ArrayBoundsException) << bytes.size();
        EXPECT_EQ(text, u"kept");
    }
}

TEST(PacketRead, WellFormedStringsComeOutOneAfterAnother) {
    Packet packet;
    fill(packet, body({2, 'o', 'k', 0, 1, 0xD800}));
    std::u16string first, second, third = u"x";
    packet.get(first).get(second);
    EXPECT_EQ(first, u"ok");
    EXPECT_EQ(second, u"");
    EXPECT_EQ(third.size(), 1u);
    // The lone surrogate is carried as it came; printing it is what fails.
    packet.get(third);
    EXPECT_EQ(third, std::u16string(1, u'\xD800'));
    EXPECT_TRUE(packet.canRead());
    // Nothing is left to read.
    EXPECT_THROW(packet.get(third), ArrayBoundsException);
    EXPECT_FALSE(packet.canRead());

    Packet empty;
    std::u16string none = u"x";
    empty.get(none);
    EXPECT_EQ(none, u"");
}

TEST(PacketRead, RandomPacketsNeverReadOutsideTheirData) {
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 64);
    std::uniform_int_distribution<std::uint32_t> count(0, 20);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes;
        // Half of them start with a plausible count, so that reads get past the first check.
        if (round % 2 == 0)
            loopback::putU32(bytes, count(random));
        const int n = length(random);
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<std::uint8_t>(byte(random)));
        Packet packet;
        fill(packet, bytes);
        for (int reads = 0; reads < 4; ++reads) {
            std::u16string text;
            try {
                packet.readWideString(text);
            } catch (const ArrayBoundsException&) {
                break;
            }
            // An empty packet reads as the empty string; any other string came out of the data.
            ASSERT_TRUE(bytes.empty() ? text.empty() : text.size() * 4 + 4 <= bytes.size());
        }
    }
}

// The library reads wide strings itself; it must read exactly what SFML's own reading gives, with
// the same failures, read after read.
TEST(PacketRead, ReadsAsSfmlReadsTheSameBytes) {
    std::mt19937 random(1221);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::uint32_t> count(0, 6);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bytes;
        for (int piece = 0; piece < 4; ++piece) {
            // Mostly plausible counts, sometimes a lie, sometimes bytes cut short.
            loopback::putU32(bytes, round % 5 == 0 ? count(random) * 3 : count(random));
            const std::uint32_t units = count(random);
            for (std::uint32_t i = 0; i < units; ++i)
                loopback::putU32(bytes, static_cast<std::uint32_t>(byte(random) << 8 | byte(random)));
        }
        bytes.resize(bytes.size() - static_cast<std::size_t>(round % 7));
        Packet ours;
        fill(ours, bytes);
        sf::Packet theirs;
        theirs.append(bytes.data(), bytes.size());
        for (int reads = 0; reads < 6; ++reads) {
            std::wstring expected;
            const bool sfmlRead = static_cast<bool>(theirs >> expected);
            std::u16string text;
            bool read = true;
            try {
                ours.readWideString(text);
            } catch (const ArrayBoundsException&) {
                read = false;
            }
            ASSERT_EQ(read, sfmlRead) << "round " << round << ", read " << reads ;
            ASSERT_EQ(ours.canRead(), sfmlRead);
            if (read) {
                // The binding's string ends at the first NUL unit, as its reading rule says.
                const std::u16string units(expected.begin(), expected.end());
                ASSERT_EQ(text, units.substr(0, units.find(u'\0')));
            }
        }
    }
}

TEST(PacketRead, AClearedPacketIsReadFromItsStartAgain) {
    Packet packet;
    fill(packet, body({1, 'a'}));
    std::u16string text;
    packet.get(text);
    EXPECT_THROW(packet.get(text), ArrayBoundsException);
    fill(packet, body({2, 'b', 'c'}));
    EXPECT_TRUE(packet.canRead());
    packet.get(text);
    EXPECT_EQ(text, u"bc");
}

} // namespace
