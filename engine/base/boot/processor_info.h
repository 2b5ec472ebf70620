#pragma once
// The processor identification record kept in the boot record: brand text, vendor and feature
// words, read once at start-up with the processor identification instruction.

#include <cstdint>

struct XQPROCESSOR_INFO {
    uint32_t extended[8][4];  // leaves 0x80000002.. (EAX, EBX, ECX, EDX); the first three hold the brand text
    uint8_t brandTerminator;  // always 0, ends the brand text
    uint8_t reserved0[3];
    uint32_t highestBasicLeaf;  // EAX of leaf 0
    char vendor[12];            // EBX, EDX, ECX of leaf 0
    uint8_t vendorTerminator;   // always 0
    uint8_t reserved1[3];
    uint32_t leaf1[4];  // signature and feature flags
    uint32_t leaf7[4];  // extended feature flags (sub-leaf 0)
};
static_assert(sizeof(XQPROCESSOR_INFO) == 184, "the processor record is 184 bytes");

// A source of identification results: writes EAX, EBX, ECX, EDX of (leaf, sub-leaf).
using XQCPUID_FUNCTION = void (*)(uint32_t leaf, uint32_t subleaf, uint32_t out[4]);

// Clears the record and fills it from the processor (zeros where there is no such instruction).
void XQProcessorInfo_Read(XQPROCESSOR_INFO* info);
// The same from the given source.
void XQProcessorInfo_ReadFrom(XQPROCESSOR_INFO* info, XQCPUID_FUNCTION cpuid);
// Copies the brand text (at most 48 characters, terminated, possibly empty) into `buffer`;
// returns its length.
uint32_t XQProcessorInfo_CopyBrand(const XQPROCESSOR_INFO* info, char* buffer, uint32_t capacity);
