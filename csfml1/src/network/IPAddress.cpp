/*
 * Makes address records for C callers from four bytes or from text, and tells whether a record
 * stands for an address.
 */
#include "Convert.hpp"
#include "Guard.hpp"

using csfml1::convert;
using csfml1::guard;
using csfml1::toC;

sfIPAddress sfIPAddress_FromBytes(sfUint8 byte0, sfUint8 byte1, sfUint8 byte2, sfUint8 byte3) {
    return guard(sfIPAddress{}, [&] { return convert(sf::IpAddress(byte0, byte1, byte2, byte3)); });
}

// Dotted text is read here; anything else (a name) goes to SFML's resolver.
sfIPAddress sfIPAddress_FromString(const char* string) {
    return guard(sfIPAddress{}, [&] {
        // Null gives the same all-zero record as an invalid address.
        if (!string)
            return sfIPAddress{};
        sf::Uint32 dotted = 0;
        return convert(csfml1::parseDotted(string, dotted) ? sf::IpAddress(dotted) : sf::IpAddress(string));
    });
}

sfBool sfIPAddress_IsValid(sfIPAddress address) {
    return guard(sfFalse, [&] {
        sf::Uint32 dotted = 0;
        // The dotted test comes first, so that only other text has to be resolved, which may need
        // a network lookup.
        return toC(csfml1::parseDotted(address, dotted) || convert(address) != sf::IpAddress::None);
    });
}
