#pragma once
// Flags word of one game-data override setting.
//
// Every record here keeps the exact byte layout that roster files, saves and the reflection
// registry rely on; the companion .cpp checks sizes and offsets at compile time. Members that
// hold an enumeration are stored as unsigned integers of the enumeration's width; the name of
// the enumeration follows in a comment. Name hashes (string_crc) and packed schedule dates are
// 32-bit words.

#include <cstdint>

struct GAMEDATA_VARIABLE_FLAGS {
    uint32_t AllowInGameModification : 1;
    uint32_t Source : 2;  // GAMEDATA_SETTING_VALUE_SOURCE
    uint32_t TypeSelection : 1;
    uint32_t : 28;
};
