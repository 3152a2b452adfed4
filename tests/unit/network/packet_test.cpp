/*
 * Checks how Packet forwards to the library and, above all, how it reads wide strings. The library
 * writes into a bare buffer without reporting a length, so readWideString() sizes the buffer from
 * getDataSize(), fills it with 0xFFFF and takes the units before the first NUL. The tests play the
 * library's side: they inspect the buffer on arrival, write a string or nothing, and check the
 * text or the exception that results.
 */
#include "orvane/network/packet.hpp"
#include "orvane/runtime/exception.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace orvane;

namespace {

class PacketTest : public rec::Fixture {};

using Names = std::vector<std::string>;

TEST_F(PacketTest, OwnsOneNativePacket) {
    sfPacket* handle = nullptr;
    {
        Packet packet;
        handle = packet.getHandle();
        EXPECT_NE(handle, nullptr);
    }
    EXPECT_EQ(rec::functions(), (Names{"sfPacket_Create", "sfPacket_Destroy"}));
    EXPECT_EQ(rec::last("sfPacket_Destroy").arguments, Names{rec::show(handle)});
}

TEST_F(PacketTest, AppendSkipsOnlyTheNullArray) {
    Packet packet;
    // An empty span made this way has a null pointer, and that is what suppresses the call. The
    // next span is just as empty but points at real storage, so it is forwarded with a size of 0.
    packet.append({});
    EXPECT_EQ(rec::count("sfPacket_Append"), 0u);

    const std::array<std::byte, 3> bytes{};
    packet.append(std::span(bytes).first(0));
    EXPECT_EQ(rec::last("sfPacket_Append").arguments,
              (Names{rec::show(packet.getHandle()), rec::show(bytes.data()), "0"}));
    packet.append(bytes);
    EXPECT_EQ(rec::last("sfPacket_Append").arguments.back(), "3");
}

TEST_F(PacketTest, SetWritesTheWholeStringAndAnswersThePacket) {
    Packet packet;
    // Returning the packet itself allows calls to be chained.
    EXPECT_EQ(&packet.set(u"Hello from the client !"), &packet);
    EXPECT_EQ(rec::last("sfPacket_WriteWideString").arguments,
              (Names{rec::show(packet.getHandle()), "u\"Hello from the client !\""}));
}

TEST_F(PacketTest, ReadGivesTheUnitsBeforeTheNul) {
    const std::u16string greeting = u"Hello from the client !";
    // For the 23 units of the greeting this gives 4 + 4 * 23 = 96, so the buffer has room for 96
    // units, well above the 24 needed with the NUL.
    const std::size_t size = 4 + 4 * greeting.size();
    rec::returns<&sfPacket_GetDataSize>(size);
    rec::answer<&sfPacket_ReadWideString>([&](sfPacket*, sfWideChar* buffer) {
        // The buffer holds one unit per byte, every unit 0xFFFF.
        EXPECT_TRUE(std::all_of(buffer, buffer + size, [](char16_t u) { return u == 0xFFFF; }));
        std::copy(greeting.begin(), greeting.end(), buffer);
        buffer[greeting.size()] = 0;
    });
    Packet packet;
    // The old content has to be replaced, not extended.
    std::u16string text = u"stale";
    EXPECT_EQ(&packet.get(text), &packet);
    EXPECT_EQ(text, greeting);
    EXPECT_EQ(text.size(), 23u);
}

TEST_F(PacketTest, EveryReadIsHandedABufferOfAllOnesWhateverTheLastOneWrote) {
    // Captured by reference, as is next, so later assignments change what the packet reports and
    // what the library writes.
    std::size_t size = 40;
    rec::answer<&sfPacket_GetDataSize>([&](const sfPacket*) { return size; });
    std::u16string next = u"long enough string";
    rec::answer<&sfPacket_ReadWideString>([&](sfPacket*, sfWideChar* buffer) {
        EXPECT_TRUE(std::all_of(buffer, buffer + size, [](char16_t u) { return u == 0xFFFF; })) << size;
        std::copy(next.begin(), next.end(), buffer);
        buffer[next.size()] = 0;
    });
    Packet packet;
    std::u16string text;
    packet.readWideString(text);
    // A shorter text after a longer one: leftovers of the first would break the check for all
    // 0xFFFF inside the callback.
    next = u"short";
    packet.readWideString(text);
    EXPECT_EQ(text, u"short");
    // A packet that shrinks, then grows again.
    size = 8;
    next = u"a";
    packet.readWideString(text);
    // Growing from 8 to 100 covers units that an 8-unit read did not touch. They must hold 0xFFFF
    // as well, whether or not storage is reused.
    size = 100;
    packet.readWideString(text);
    EXPECT_EQ(text, u"a");
}

TEST_F(PacketTest, ReadFromAnEmptyPacketGivesTheEmptyString) {
    // An address that is not null to begin with, so finding null afterwards proves that the read
    // call was made with a null buffer.
    sfWideChar* handed = reinterpret_cast<sfWideChar*>(1);
    rec::answer<&sfPacket_ReadWideString>([&](sfPacket*, sfWideChar* buffer) { handed = buffer; });
    Packet packet;
    std::u16string text = u"stale";
    packet.readWideString(text);
    EXPECT_EQ(handed, nullptr);
    EXPECT_EQ(text, u"");
}

TEST_F(PacketTest, ReadWithoutAStringRaisesArrayBounds) {
    // Three bytes give a buffer of three units, and no scripted read writes into it. All of them
    // stay 0xFFFF, no NUL is found, and the search ends in the bounds error instead of running
    // past the buffer.
    rec::returns<&sfPacket_GetDataSize>(size_t{3});
    Packet packet;
    std::u16string text = u"kept";
    try {
        packet.readWideString(text);
        FAIL() << "no error";
    } catch (const ArrayBoundsException& e) {
        EXPECT_EQ(e.message(), "Array index out of bounds");
        EXPECT_EQ(e.file(), "..\\..\\import\\orvane\\network\\packet");
    }
    // The caller's string is assigned only after a NUL has been found, so a failed read leaves it
    // alone.
    EXPECT_EQ(text, u"kept");
}

TEST_F(PacketTest, OtherOperationsForwardToTheirFunctions) {
    static const char bytes[] = "xyz";
    rec::returns<&sfPacket_GetData>(static_cast<const char*>(bytes));
    rec::returns<&sfPacket_GetDataSize>(size_t{3});
    // Any nonzero answer counts as true, so 2 is used in place of 1.
    rec::returns<&sfPacket_CanRead>(2);
    Packet packet;
    packet.clear();
    EXPECT_EQ(packet.getData(), bytes);
    EXPECT_EQ(packet.getDataSize(), 3u);
    EXPECT_TRUE(packet.canRead());
    EXPECT_EQ(rec::functions(), (Names{"sfPacket_Create", "sfPacket_Clear", "sfPacket_GetData", "sfPacket_GetDataSize",
                                       "sfPacket_CanRead"}));
}

} // namespace
