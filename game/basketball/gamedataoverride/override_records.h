#pragma once
// The game-data override record and settings enumerations, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct GAMEDATA_VARIABLE_FLAGS {
    uint32_t AllowInGameModification : 1;
    uint32_t Source : 2;  // GAMEDATA_SETTING_VALUE_SOURCE
    uint32_t TypeSelection : 1;
    uint32_t : 28;
};
