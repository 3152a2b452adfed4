#include "Convert.hpp"
#include "Guard.hpp"

using csfml1::convert;
using csfml1::guard;
using csfml1::toC;

sfIPAddress sfIPAddress_FromBytes(sfUint8 byte0, sfUint8 byte1, sfUint8 byte2, sfUint8 byte3) {
    return guard(sfIPAddress{}, [&] { return convert(sf::IpAddress(byte0, byte1, byte2, byte3)); });
}

sfIPAddress sfIPAddress_FromString(const char* string) {
    return guard(sfIPAddress{}, [&] { return string ? convert(sf::IpAddress(string)) : sfIPAddress{}; });
}

sfBool sfIPAddress_IsValid(sfIPAddress address) {
    return guard(sfFalse, [&] { return toC(convert(address) != sf::IpAddress::None); });
}
