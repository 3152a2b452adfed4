#ifndef CSFML1_NETWORK_H
#define CSFML1_NETWORK_H

#include <csfml1/config.h>

CSFML1_EXTERN_C_BEGIN

/* An IPv4 address as dotted text, NUL-terminated, every character after the NUL set to 0. */
typedef struct {
    char Address[16];
} sfIPAddress;

typedef enum {
    sfSocketDone = 0,
    sfSocketNotReady = 1,
    sfSocketDisconnected = 2,
    sfSocketError = 3
} sfSocketStatus;

typedef struct sfPacket sfPacket;
typedef struct sfSocketTCP sfSocketTCP;
typedef struct sfSocketUDP sfSocketUDP;

CSFML1_API sfIPAddress sfIPAddress_FromBytes(sfUint8 byte0, sfUint8 byte1, sfUint8 byte2, sfUint8 byte3);
/* Dotted text or a host name; an unusable text gives the empty record, which is not valid. */
CSFML1_API sfIPAddress sfIPAddress_FromString(const char* string);
CSFML1_API sfBool sfIPAddress_IsValid(sfIPAddress address);

CSFML1_API sfPacket* sfPacket_Create(void);
CSFML1_API void sfPacket_Destroy(sfPacket* packet);
CSFML1_API void sfPacket_Append(sfPacket* packet, const void* data, size_t sizeInBytes);
CSFML1_API void sfPacket_Clear(sfPacket* packet);
CSFML1_API const char* sfPacket_GetData(const sfPacket* packet);
CSFML1_API size_t sfPacket_GetDataSize(const sfPacket* packet);
CSFML1_API sfBool sfPacket_CanRead(const sfPacket* packet);
CSFML1_API void sfPacket_WriteWideString(sfPacket* packet, const sfWideChar* string);
/* Writes the next wide string and a NUL into string, which must hold one unit per byte of the
   packet; a string that holds a NUL unit is written up to that NUL, and read out of the packet
   whole. Writes nothing, and fails every later read until the packet is cleared or received into,
   when the packet holds no complete wide string at its read position. */
CSFML1_API void sfPacket_ReadWideString(sfPacket* packet, sfWideChar* string);

CSFML1_API sfSocketTCP* sfSocketTCP_Create(void);
CSFML1_API void sfSocketTCP_Destroy(sfSocketTCP* socket);
CSFML1_API sfBool sfSocketTCP_Connect(sfSocketTCP* socket, unsigned short port, sfIPAddress host);
/* Listens with the address reusable, so a server can start again right after an earlier one. */
CSFML1_API sfBool sfSocketTCP_Listen(sfSocketTCP* socket, unsigned short port);
/* On success *connected receives a new socket and, when address is not null, the peer's address;
   on failure neither is touched. */
CSFML1_API sfSocketStatus sfSocketTCP_Accept(sfSocketTCP* socket, sfSocketTCP** connected, sfIPAddress* address);
CSFML1_API sfSocketStatus sfSocketTCP_Send(sfSocketTCP* socket, const char* data, size_t size);
CSFML1_API sfSocketStatus sfSocketTCP_Receive(sfSocketTCP* socket, char* data, size_t maxSize, size_t* sizeReceived);
CSFML1_API sfSocketStatus sfSocketTCP_SendPacket(sfSocketTCP* socket, sfPacket* packet);
CSFML1_API sfSocketStatus sfSocketTCP_ReceivePacket(sfSocketTCP* socket, sfPacket* packet);
CSFML1_API sfBool sfSocketTCP_IsValid(const sfSocketTCP* socket);

CSFML1_API sfSocketUDP* sfSocketUDP_Create(void);
CSFML1_API void sfSocketUDP_Destroy(sfSocketUDP* socket);
/* Binds to the port on every local interface; an earlier binding of the socket is dropped first. */
CSFML1_API sfBool sfSocketUDP_Bind(sfSocketUDP* socket, unsigned short port);
CSFML1_API sfBool sfSocketUDP_Unbind(sfSocketUDP* socket);
/* One datagram of size bytes (0 sends an empty one); larger than 65507 bytes is an error. */
CSFML1_API sfSocketStatus sfSocketUDP_Send(sfSocketUDP* socket, const char* data, size_t size, sfIPAddress address, unsigned short port);
/* Takes the next datagram: at most maxSize bytes of it are written to data (the rest of a larger
   one is lost), *sizeReceived holds how many were written (0 on failure), and on success *address,
   when not null, the sender's address; on failure *address is not touched. */
CSFML1_API sfSocketStatus sfSocketUDP_Receive(sfSocketUDP* socket, char* data, size_t maxSize, size_t* sizeReceived, sfIPAddress* address);
/* The packet's bytes as one datagram, without the framing that TCP adds. */
CSFML1_API sfSocketStatus sfSocketUDP_SendPacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress address, unsigned short port);
/* The packet holds the next datagram; *address as for sfSocketUDP_Receive. */
CSFML1_API sfSocketStatus sfSocketUDP_ReceivePacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress* address);
CSFML1_API sfBool sfSocketUDP_IsValid(const sfSocketUDP* socket);

CSFML1_EXTERN_C_END

#endif
