/*
 * Tests IPAddress as a thin wrapper around the library's fixed-size text record. The full sixteen
 * characters count, including whatever follows the NUL, both in toString() and in equals().
 * Records with a chosen tail make those hidden characters visible. The last test covers the shared
 * localhost object, which has to be created once even when two threads ask for it together.
 */
#include "orvane/network/ipaddress.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane;

namespace {

class IPAddressTest : public rec::Fixture {};

sfIPAddress recordWithTail(const char* text, char tail) {
    sfIPAddress r;
    std::memset(r.Address, tail, sizeof r.Address);
    std::memcpy(r.Address, text, std::strlen(text) + 1);
    return r;
}

TEST_F(IPAddressTest, DefaultIsTheLibrarysZeroAddress) {
    const IPAddress address;
    EXPECT_EQ(rec::functions(), std::vector<std::string>{"sfIPAddress_FromBytes"});
    EXPECT_EQ(rec::last("sfIPAddress_FromBytes").arguments, (std::vector<std::string>{"0", "0", "0", "0"}));
    // The length is given explicitly because the string would otherwise stop at the first NUL: 7
    // characters of text and 9 NULs make 16.
    EXPECT_EQ(address.toString(), std::string("0.0.0.0\0\0\0\0\0\0\0\0\0", 16));
}

TEST_F(IPAddressTest, TextFormIsAllSixteenCharacters) {
    rec::returns<&sfIPAddress_FromString>(recordWithTail("127.0.0.1", 'x'));
    const IPAddress address("127.0.0.1");
    EXPECT_EQ(rec::last("sfIPAddress_FromString").arguments, std::vector<std::string>{"\"127.0.0.1\""});
    const std::string text = address.toString();
    ASSERT_EQ(text.size(), 16u);
    // The text and its NUL take 10 characters, so six of the filler remain and have to be returned
    // too.
    EXPECT_EQ(text, std::string("127.0.0.1\0xxxxxx", 16));
}

TEST_F(IPAddressTest, EqualityComparesTheWholeRecord) {
    EXPECT_TRUE(IPAddress("10.0.0.1").equals(IPAddress("10.0.0.1")));
    EXPECT_FALSE(IPAddress("10.0.0.1").equals(IPAddress("10.0.0.2")));
    const IPAddress a(recordWithTail("10.0.0.1", 'a'));
    const IPAddress b(recordWithTail("10.0.0.1", 'b'));
    EXPECT_FALSE(a.equals(b)) << "the characters after the NUL count";
    // A trip through the native record keeps the tail, so the copy compares equal.
    EXPECT_TRUE(a.equals(IPAddress(a.toNative())));
}

TEST_F(IPAddressTest, ValidityIsTheLibrarysAnswerAsABool) {
    const IPAddress address(recordWithTail("1.2.3.4", '\0'));
    // The library answers with an integer, and any nonzero value has to read as true, not only 1.
    rec::returns<&sfIPAddress_IsValid>(7);
    EXPECT_TRUE(address.isValid());
    rec::returns<&sfIPAddress_IsValid>(0);
    EXPECT_FALSE(address.isValid());
    EXPECT_EQ(rec::last("sfIPAddress_IsValid").arguments, std::vector<std::string>{rec::show(address.toNative())});
}

TEST_F(IPAddressTest, LocalhostIsOneSharedObjectMadeOnce) {
    // Each thread writes its own element, and the elements are read only after both joins, so the
    // test itself adds no data race.
    std::shared_ptr<IPAddress> fromThreads[2];
    std::thread first([&] { fromThreads[0] = IPAddress::localhost(); });
    std::thread second([&] { fromThreads[1] = IPAddress::localhost(); });
    first.join();
    second.join();
    EXPECT_EQ(fromThreads[0], fromThreads[1]);
    EXPECT_EQ(fromThreads[0], IPAddress::localhost());
    EXPECT_EQ(IPAddress::localhost()->toString().substr(0, 10), std::string("127.0.0.1\0", 10));
    // Zero is accepted as well, because the shared object may already exist when this test starts.
    EXPECT_LE(rec::count("sfIPAddress_FromString"), 1u);
}

} // namespace
