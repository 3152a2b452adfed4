#include "Convert.hpp"

using csfml1::convert;

sfIPAddress sfIPAddress_FromBytes(sfUint8 byte0, sfUint8 byte1, sfUint8 byte2, sfUint8 byte3) {
    return convert(sf::IpAddress(byte0, byte1, byte2, byte3));
}

sfIPAddress sfIPAddress_FromString(const char* string) {
    return string ? convert(sf::IpAddress(string)) : sfIPAddress{};
}

sfBool sfIPAddress_IsValid(sfIPAddress address) {
    return convert(address) != sf::IpAddress::None ? sfTrue : sfFalse;
}
