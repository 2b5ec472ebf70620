#pragma once
// The career-mode tuning types, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/basketball/gamemodes/career/career_types.h"

struct CAREERMODE_ENDORSEMENT_TUNING_BILLBOARD_DATA {
    uint8_t Type;  // CAREERMODE_ENDORSEMENT
    bool CannotBeReplaced;
    uint8_t Priority;
    uint8_t Expiration_GameSegments;
    uint32_t Expiration_SystemTimeSeconds;
    uint8_t Expiration_Type;  // CAREERMODE_ENDORSEMENT_EXPIRATION_TYPE
};

struct CAREERMODE_ENDORSEMENT_TUNING_BILLBOARD_LIST {
    CAREERMODE_ENDORSEMENT_TUNING_BILLBOARD_DATA BillBoardList[20];
    uint8_t DefaultFallBack[20];  // CAREERMODE_ENDORSEMENT
};

struct CAREERMODE_ENDORSEMENT_TUNING_REWARD_DATA {
    int32_t OfflineReward;
    int32_t XQReward;
    int32_t FollowerBonusReward;
    uint32_t CanBeRepeated;  // bool32
};

struct CAREERMODE_ENDORSEMENT_TUNING {
    CAREERMODE_ENDORSEMENT_TUNING_REWARD_DATA RewardData[139];       // indexed by CAREERMODE_ENDORSEMENT
    CAREERMODE_ENDORSEMENT_TUNING_BILLBOARD_LIST BillBoardData[16];  // indexed by DYNAMICADMANAGER_SPACE
};

namespace CAREERMODE_OFFCOURT::TUNING {
struct AGENT_TUNING {
    float Commission;
    float PlaygroundGameFansEarnedModifier;
    float QLXGameFansEarnedModifier;
    float TeammateChemistryModifier;
    bool HasGoodRelationshipWith[36];  // indexed by CAREERMODE_OFFCOURT::ENTITY
};
}  // namespace CAREERMODE_OFFCOURT::TUNING

namespace CAREERMODE_OFFCOURT::TUNING {
struct ENTITY_EXCLUSIVITY {
    bool IsIncompatibleWith[36];  // indexed by CAREERMODE_OFFCOURT::ENTITY
};
}  // namespace CAREERMODE_OFFCOURT::TUNING

namespace CAREERMODE_OFFCOURT::TUNING {
struct ENTITY_REQUIREMENT_SET_TABLE_LIST {
    CAREERMODE_TRACKING::REQUIREMENT_SET_TABLE RequirementSetTable[5];  // indexed by CAREERMODE_OFFCOURT::REWARD_TIER
};
}  // namespace CAREERMODE_OFFCOURT::TUNING

namespace CAREERMODE_OFFCOURT::TUNING {
struct PAYOUT_EVENT_RULES {
    uint16_t MinimumGamesOnSticks;
    uint32_t TimeForMinimumGamesOnSticks;  // CAREERMODE_STICKS_STATS::TIME
    uint32_t TimeReferenceForMinimumGamesOnSticks;
    bool IsAllowedToBeSelected;
};
}  // namespace CAREERMODE_OFFCOURT::TUNING

struct CAREERMODE_PRELUDE_PERFORMANCE_TUNING {
    float ZOLTPerformanceScoreWeight;
    float ZOLTPerformanceScoreLIPData[6];
    float TeammateRatingWeight;
    float TeammateRatingLIPData[10];
};

namespace CAREERMODE_PROGRESSION::FEATURES {
struct TUNING {
    struct UNLOCK_REQUIREMENT {
        uint32_t Feature;                  // CAREERMODE_PROGRESSION::FEATURES::UNLOCKABLE_FEATURE
        uint32_t IsUnlockedByRep : 1;      // flag
        uint32_t MinRepLevelToUnlock : 6;  // PARK_REP_LEVEL
        uint32_t IsUnlockedByOverall : 1;  // flag
        uint32_t : 24;
        uint8_t MinOverallToUnlock : 7;
        uint8_t : 1;
    };
    uint8_t NumOfAvailableTradeRequestsPerSeason;
    uint8_t NumOfAvailableFASuggestionsPerSeason;
    uint8_t SelfAssignedMinutes_Min;
    uint8_t SelfAssignedMinutes_Max;
    CAREERMODE_PROGRESSION::FEATURES::TUNING::UNLOCK_REQUIREMENT UnlockRequirement[200];
};
}  // namespace CAREERMODE_PROGRESSION::FEATURES

namespace CAREERMODE_TEAMMATECHEMISTRY {
struct TUNING {
    struct BOOSTS {
        int32_t BoostData[3][5];  // indexed by CAREERMODE_TEAMMATECHEMISTRY::BOOST_TYPE,
                                  // CAREERMODE_TEAMMATECHEMISTRY::BOOST_DATA
    };
    struct EVENTS {
        float EventModifiers[5][100];  // indexed by CAREERMODE_TEAMMATECHEMISTRY::SCORING_TYPE, TEAMMATERATING_EVENT
    };
    struct PERCENTAGE {
        uint8_t LevelUp[101];
        uint8_t LevelDown[101];
    };
    struct REWARDS {
        float RewardModifiers[2][3];  // indexed by CAREERMODE_TEAMMATECHEMISTRY::REWARD_TYPE,
                                      // CAREERMODE_TEAMMATECHEMISTRY::REWARD_DATA
    };
    struct REWARDS_UNLOCKED {
        int32_t RewardLevel[1];  // indexed by CAREERMODE_TEAMMATECHEMISTRY::REWARD
    };
    CAREERMODE_TEAMMATECHEMISTRY::TUNING::PERCENTAGE PercentageTuning;
    CAREERMODE_TEAMMATECHEMISTRY::TUNING::EVENTS EventsTuning;
    CAREERMODE_TEAMMATECHEMISTRY::TUNING::BOOSTS BoostsTuning;
    CAREERMODE_TEAMMATECHEMISTRY::TUNING::REWARDS RewardsTuning;
    CAREERMODE_TEAMMATECHEMISTRY::TUNING::REWARDS_UNLOCKED RewardLevelTuning;
};
}  // namespace CAREERMODE_TEAMMATECHEMISTRY

namespace CAREERMODE_TEAMMOOD {
struct TUNING {
    float MinScore[5];  // indexed by CAREERMODE_TEAMMOOD::MOOD
    float GameImportanceLerp[4];
    uint32_t NumTopPlayersToConsiderForTeamMood : 4;
    uint32_t : 28;
};
}  // namespace CAREERMODE_TEAMMOOD

struct CAREERMODE_TIMELINE_TUNING {
    struct EVENT {
        uint32_t DefaultGamesLeft : 10;
        uint32_t DefaultDaysLeft : 10;
        uint32_t DefaultIsAcrossSeason : 1;  // flag
        uint32_t DefaultIsNeverExpire : 1;   // flag
        uint32_t ControlledByDirector : 1;   // flag
        uint32_t : 9;
    };
    CAREERMODE_TIMELINE_TUNING::EVENT PerEvent[472];  // indexed by CAREER_TIMELINE_EVENT_TYPE
    uint8_t GoodPerformanceScore;
};
