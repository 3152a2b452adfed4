// The network module of the double.
#include "address.hpp"
#include "recorder.hpp"

#include <csfml1/network.h>

extern "C" {

// The default does not depend on the bytes: 127, 0, 0, 1 are logged, but the record returned is
// the one for 0.0.0.0. A test that needs the real address scripts it.
sfIPAddress sfIPAddress_FromBytes(sfUint8 byte0, sfUint8 byte1, sfUint8 byte2, sfUint8 byte3) {
    return REC_CALL(sfIPAddress_FromBytes, rec::addressRecord("0.0.0.0"), byte0, byte1, byte2, byte3);
}
sfIPAddress sfIPAddress_FromString(const char* string) {
    return REC_CALL_SHOWN(sfIPAddress_FromString, rec::args(rec::text(string)),
        string ? rec::addressRecord(string) : sfIPAddress{}, string);
}
// Answers sfTrue by default for whatever address is passed, including the zeroed record that
// sfIPAddress_FromString gives for null.
sfBool sfIPAddress_IsValid(sfIPAddress address) {
    return REC_CALL(sfIPAddress_IsValid, sfTrue, address);
}

sfPacket* sfPacket_Create(void) {
    return REC_CALL(sfPacket_Create, rec::handle<sfPacket>());
}
void sfPacket_Destroy(sfPacket* packet) {
    REC_VOID(sfPacket_Destroy, packet);
}
// The bytes are not collected, so sfPacket_GetData and sfPacket_GetDataSize default to null and 0
// after any number of appends.
void sfPacket_Append(sfPacket* packet, const void* data, size_t sizeInBytes) {
    REC_VOID(sfPacket_Append, packet, data, sizeInBytes);
}
void sfPacket_Clear(sfPacket* packet) {
    REC_VOID(sfPacket_Clear, packet);
}
const char* sfPacket_GetData(const sfPacket* packet) {
    return REC_CALL(sfPacket_GetData, static_cast<const char*>(nullptr), packet);
}
size_t sfPacket_GetDataSize(const sfPacket* packet) {
    return REC_CALL(sfPacket_GetDataSize, size_t{0}, packet);
}
sfBool sfPacket_CanRead(const sfPacket* packet) {
    return REC_CALL(sfPacket_CanRead, sfFalse, packet);
}
void sfPacket_WriteWideString(sfPacket* packet, const sfWideChar* string) {
    REC_VOID_SHOWN(sfPacket_WriteWideString, rec::args(rec::show(packet), rec::text(string)),
        packet, string);
}
// string is a buffer to be filled, unlike in sfPacket_WriteWideString, so it is not passed through
// rec::text: before the read it may hold no terminator, and looking for one could run past its
// end.
void sfPacket_ReadWideString(sfPacket* packet, sfWideChar* string) {
    REC_VOID(sfPacket_ReadWideString, packet, string);
}

sfSocketTCP* sfSocketTCP_Create(void) {
    return REC_CALL(sfSocketTCP_Create, rec::handle<sfSocketTCP>());
}
void sfSocketTCP_Destroy(sfSocketTCP* socket) {
    REC_VOID(sfSocketTCP_Destroy, socket);
}
// The port comes before the host here, while sfSocketUDP_Send takes the address before the port;
// the log follows each function's own order.
sfBool sfSocketTCP_Connect(sfSocketTCP* socket, unsigned short port, sfIPAddress host) {
    return REC_CALL(sfSocketTCP_Connect, sfTrue, socket, port, host);
}
sfBool sfSocketTCP_Listen(sfSocketTCP* socket, unsigned short port) {
    return REC_CALL(sfSocketTCP_Listen, sfTrue, socket, port);
}
// The status defaults to sfSocketDone, but connected and address are not written here. A test of
// code that goes on to use the accepted socket scripts the call to fill them.
sfSocketStatus sfSocketTCP_Accept(sfSocketTCP* socket, sfSocketTCP** connected, sfIPAddress* address) {
    return REC_CALL(sfSocketTCP_Accept, sfSocketDone, socket, connected, address);
}
sfSocketStatus sfSocketTCP_Send(sfSocketTCP* socket, const char* data, size_t size) {
    return REC_CALL(sfSocketTCP_Send, sfSocketDone, socket, data, size);
}
sfSocketStatus sfSocketTCP_Receive(sfSocketTCP* socket, char* data, size_t maxSize, size_t* sizeReceived) {
    return REC_CALL(sfSocketTCP_Receive, sfSocketDone, socket, data, maxSize, sizeReceived);
}
sfSocketStatus sfSocketTCP_SendPacket(sfSocketTCP* socket, sfPacket* packet) {
    return REC_CALL(sfSocketTCP_SendPacket, sfSocketDone, socket, packet);
}
sfSocketStatus sfSocketTCP_ReceivePacket(sfSocketTCP* socket, sfPacket* packet) {
    return REC_CALL(sfSocketTCP_ReceivePacket, sfSocketDone, socket, packet);
}
sfBool sfSocketTCP_IsValid(const sfSocketTCP* socket) {
    return REC_CALL(sfSocketTCP_IsValid, sfTrue, socket);
}

sfSocketUDP* sfSocketUDP_Create(void) {
    return REC_CALL(sfSocketUDP_Create, rec::handle<sfSocketUDP>());
}
void sfSocketUDP_Destroy(sfSocketUDP* socket) {
    REC_VOID(sfSocketUDP_Destroy, socket);
}
sfBool sfSocketUDP_Bind(sfSocketUDP* socket, unsigned short port) {
    return REC_CALL(sfSocketUDP_Bind, sfTrue, socket, port);
}
sfBool sfSocketUDP_Unbind(sfSocketUDP* socket) {
    return REC_CALL(sfSocketUDP_Unbind, sfTrue, socket);
}
sfSocketStatus sfSocketUDP_Send(sfSocketUDP* socket, const char* data, size_t size, sfIPAddress address,
                                unsigned short port) {
    return REC_CALL(sfSocketUDP_Send, sfSocketDone, socket, data, size, address, port);
}
// Success by default says nothing about data: sizeReceived, the buffer and address keep the
// caller's values, so a test scripts these when the code under test reads them.
sfSocketStatus sfSocketUDP_Receive(sfSocketUDP* socket, char* data, size_t maxSize, size_t* sizeReceived,
                                   sfIPAddress* address) {
    return REC_CALL(sfSocketUDP_Receive, sfSocketDone, socket, data, maxSize, sizeReceived, address);
}
sfSocketStatus sfSocketUDP_SendPacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress address,
                                      unsigned short port) {
    return REC_CALL(sfSocketUDP_SendPacket, sfSocketDone, socket, packet, address, port);
}
sfSocketStatus sfSocketUDP_ReceivePacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress* address) {
    return REC_CALL(sfSocketUDP_ReceivePacket, sfSocketDone, socket, packet, address);
}
sfBool sfSocketUDP_IsValid(const sfSocketUDP* socket) {
    return REC_CALL(sfSocketUDP_IsValid, sfTrue, socket);
}

} // extern "C"
