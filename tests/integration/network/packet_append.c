/* A C caller of the packet functions, as a C program would call them. */
#include <csfml1/network.h>

#include <stdint.h>
#include <string.h>

/* Appends sizes that no memory can hold to a packet with three bytes in it; answers 1 when every
 * call came back and the packet still holds exactly those bytes and accepts more. */
int appendBeyondMemoryFromC(void) {
    static const char bytes[] = "abc";
    const size_t sizes[] = {SIZE_MAX / 2, SIZE_MAX / 2 - 2, SIZE_MAX, SIZE_MAX - 2};
    sfPacket* packet = sfPacket_Create();
    size_t i;
    int intact;
    if (!packet)
        return 0;
    sfPacket_Append(packet, bytes, 3);
    for (i = 0; i < sizeof sizes / sizeof sizes[0]; ++i)
        sfPacket_Append(packet, bytes, sizes[i]);
    intact = sfPacket_GetDataSize(packet) == 3 && memcmp(sfPacket_GetData(packet), "abc", 3) == 0;
    sfPacket_Append(packet, bytes, 1);
    intact = intact && sfPacket_GetDataSize(packet) == 4;
    sfPacket_Destroy(packet);
    return intact;
}
