// Sends a greeting through a packet and reads it back, then prints it with the loopback address.
#include <orvane/network/ipaddress.hpp>
#include <orvane/network/packet.hpp>
#include <orvane/runtime/console.hpp>
#include <orvane/runtime/runtime.hpp>

#include <string>

namespace {

int consumer() {
    orvane::Packet packet;
    packet.set(u"Hello from the package !");
    std::u16string text;
    packet.get(text);
    // The text form is the whole 16-character record; the address ends at its NUL.
    const std::string address = orvane::IPAddress::localhost()->toString().c_str();
    orvane::printLine(text + u" " + std::u16string(address.begin(), address.end()));
    return 0;
}

} // namespace

ORVANE_MAIN(consumer)
