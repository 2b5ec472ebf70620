#pragma once
// The match tuning records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct AI_TUNE_LERP2 {
    float Value[2][2];
};

struct AI_TUNE_LERP3 {
    float Value[2][3];
};

struct AI_TUNE_LERP4 {
    float Value[2][4];
};

struct AI_TUNE_LERP5 {
    float Value[2][5];
};

struct AI_TUNE_LERP6 {
    float Value[2][6];
};

struct AI_TUNE_UNIFORM_LERP5 {
    float Value[5];
};

struct AI_TUNE_ATTR_LERP {
    float Value[2];
};

struct AI_TUNE_3D_INTERPOLATION_2X2Y {
    float Value[2][5];
};

struct AI_TUNE_3D_INTERPOLATION_2X3Y {
    float Value[2][7];
};

struct AI_TUNE_3D_INTERPOLATION_2X4Y {
    float Value[2][9];
};

struct AI_TUNE_3D_INTERPOLATION_3X2Y {
    float Value[3][5];
};

struct AI_TUNE_3D_INTERPOLATION_3X3Y {
    float Value[3][7];
};

struct AI_TUNE_3D_INTERPOLATION_3X4Y {
    float Value[3][9];
};

struct AI_TUNE_3D_INTERPOLATION_4X3Y {
    float Value[4][7];
};

struct AI_TUNE_3D_INTERPOLATION_4X4Y {
    float Value[4][9];
};

struct AI_TUNE_3D_INTERPOLATION_5X3Y {
    float Value[5][7];
};

struct AI_TUNE_3D_INTERPOLATION_5X4Y {
    float Value[5][9];
};

struct AI_TUNE_BADGE_BONUS_TIERED {
    float Normal[5];   // indexed by PLAYERDATA_BADGE_LEVEL
    float Boosted[5];  // indexed by PLAYERDATA_BADGE_LEVEL
};
