#pragma once
// The hub, park and mini-game pieces, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct CUSTOM_DUNK_PACKAGE_INFO {
    uint32_t CustomDunkStyleId;
    uint32_t AlleyOopPackages;
    uint64_t DunkPackagesBitfield[3];
    char16_t CustomName[20];
};
