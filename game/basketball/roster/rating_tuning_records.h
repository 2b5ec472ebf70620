#pragma once
// The roster enumerations and rating tuning types, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/ai/tunedata/tuning_types.h"
#include "game/basketball/roster/player_records.h"

struct BRISKOL_BOOTLE_CUSTOMIZE_DATA {
    char UserName[15];
    int32_t TeamID;
    alignas(4) uint8_t Color[4];  // u8<4>
    uint32_t IsKWELD;             // bool32
};

struct PLAYERRATINGDATA_PER_POSITION {
    PLAYERRATINGDATA2 Rating[5];  // indexed by ROSTERDATA_PLAYERRATING
};

struct PLAYERRATINGDATA_TUNING {
    PLAYERRATINGDATA_PER_POSITION Position[5];  // indexed by PLAYERRATINGDATA_POSITION
};

struct PLAYERDATA_OVERALL_TUNING {
    float PositionBasedAttributeWeight[6][9][159];  // indexed by PLAYERDATA_POSITION, PLAYERDATA_PLAYERTYPE,
                                                    // PLAYERDATA_ATTRIBUTE_TYPE
    float PositionBasedBadgeWeight[6][9]
                                  [86];  // indexed by PLAYERDATA_POSITION, PLAYERDATA_PLAYERTYPE, PLAYERDATA_BADGE
    float HeightRatingWeight[6];         // indexed by PLAYERDATA_POSITION
    AI_TUNE_LERP2 PositionBasedOverallLerp[6];  // indexed by PLAYERDATA_POSITION
    int32_t HeightInWholeInches[31];            // indexed by PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX
    int32_t MinHeightBasedWeightHeight;
    int32_t MaxHeightBasedWeightHeight;
    int32_t NumHeightBasedWeightHeights;
    float HeightBasedAttributeWeight[31][9][159];  // indexed by PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX,
                                                   // PLAYERDATA_PLAYERTYPE, PLAYERDATA_ATTRIBUTE_TYPE
    float HeightBasedBadgeWeight[31][9][86];       // indexed by PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX,
                                                   // PLAYERDATA_PLAYERTYPE, PLAYERDATA_BADGE
    AI_TUNE_LERP2 HeightBasedOverallLerp[31];      // indexed by PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX
    float AttributeRatingWeightScale[100];
    uint32_t LerpType;  // PLAYERDATA_OVERALL_TUNING_LERP_TYPE
};

struct PLAYERDATA_TUNING {
    struct STREAK {
        float OffAttribFactor[159];  // indexed by PLAYERDATA_ATTRIBUTE_TYPE
        float DefAttribFactor[159];  // indexed by PLAYERDATA_ATTRIBUTE_TYPE
        int32_t MaxCeiling;
        float MinHelp;
        float MaxHelp;
        float MinHarm;
        float MaxHarm;
    };
    PLAYERDATA_TUNING::STREAK Streak;
    PLAYERDATA_OVERALL_TUNING OverallRating[3];  // indexed by PLAYERDATA_PLAYERTYPE_CATEGORY
};
