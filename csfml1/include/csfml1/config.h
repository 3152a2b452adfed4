#ifndef CSFML1_CONFIG_H
#define CSFML1_CONFIG_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define CSFML1_EXTERN_C_BEGIN extern "C" {
#define CSFML1_EXTERN_C_END }
#else
#include <uchar.h>
#define CSFML1_EXTERN_C_BEGIN
#define CSFML1_EXTERN_C_END
#endif

#define CSFML1_API __attribute__((visibility("default")))

/* Truth values cross the interface as 32-bit integers: 1 or 0 going in, non-zero is true coming out. */
typedef int sfBool;
#define sfFalse 0
#define sfTrue 1

typedef int8_t sfInt8;
typedef uint8_t sfUint8;
typedef int16_t sfInt16;
typedef uint16_t sfUint16;
typedef int32_t sfInt32;
typedef uint32_t sfUint32;

/* Wide text is UTF-16: char16_t, the same 16-bit unit in C and C++. */
typedef char16_t sfWideChar;

#endif
