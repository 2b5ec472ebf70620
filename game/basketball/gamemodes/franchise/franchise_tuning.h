#pragma once
// The franchise and general-manager tuning types, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct FRANCHISE_FACILITIES_TUNING {
    struct FACILITY_DATA {
        uint32_t BuyCost;
        uint32_t AnnualMaintenanceCost;
        uint32_t MoneyEffect;  // FRANCHISE_FACILITIES_MONEY_EFFECT
        float Adjustment;
        float OwnerVoteEffect;
        float OneTimeBuzzBoost;
    };
    float DowntownCostBoost;
    float DowntownAttendanceBoost;
    float DowntownOwnerVoteBoost;
    FRANCHISE_FACILITIES_TUNING::FACILITY_DATA FacilityData[31];  // indexed by TEAMDATA_FACILITY
};

struct FRANCHISE_GM_POWERRANKING_TUNING {
    float AcquiredPlayersModifier[10];
    float AcquiredPlayersTimeWeight[3];
    uint8_t UpdateFrequency;  // FRANCHISE_GM_POWERRANKING_UPDATE_FREQUENCY
};

struct FRANCHISE_REWARDCAMP_TUNING {
    struct REWARDCAMP_DATA {
        int32_t NumOfAttributes;
        int32_t Cost;
        uint32_t Attributes[6];  // PLAYERDATA_ATTRIBUTE_TYPE
        int32_t AttributeChange[6];
        uint32_t IsRecommendedForPosition[6];  // bool32; indexed by PLAYERDATA_POSITION
    };
    FRANCHISE_REWARDCAMP_TUNING::REWARDCAMP_DATA RewardCampData[13];  // indexed by FRANCHISE_REWARD_CAMP
    uint32_t NumOfFreeCamps[14];                                      // indexed by ROSTERDATA_GRADE
};

struct FRANCHISE_TICKER_TUNING {
    struct STAT_VALUE {
        float StatValue[8];  // indexed by FRANCHISE_TICKER::STAT_FACTOR_STAT
    };
    FRANCHISE_TICKER_TUNING::STAT_VALUE StatFactor[3];  // indexed by FRANCHISE_TICKER::STAT_FACTOR_POSITION
};

namespace FRANCHISE_TUNING_HELPER {
struct INTERPOLATION_2 {
    float DataPoint[4];
};
}  // namespace FRANCHISE_TUNING_HELPER

namespace FRANCHISE_TUNING_HELPER {
struct INTERPOLATION_3 {
    float DataPoint[6];
};
}  // namespace FRANCHISE_TUNING_HELPER

namespace FRANCHISE_TUNING_HELPER {
struct MIN_MAX {
    float Min;
    float Max;
};
}  // namespace FRANCHISE_TUNING_HELPER

namespace DRUMAL_DYNAMIC_EVENTS {
struct EVENT_TUNING {
    uint32_t IsPositive;  // bool32
    uint16_t MinDaysUntilRepeat;
    uint8_t MinEventsUntilRepeat;
    float Probability;
    float Weight;
};
}  // namespace DRUMAL_DYNAMIC_EVENTS

namespace DRUMAL_DYNAMIC_EVENTS {
struct TUNING {
    DRUMAL_DYNAMIC_EVENTS::EVENT_TUNING Event[14];  // indexed by DRUMAL_DYNAMIC_EVENTS::EVENT_TYPE
    FRANCHISE_TUNING_HELPER::INTERPOLATION_2 DaysAgoWeightModifier;
    uint16_t MaxDaysAgoToConsiderForRecentScore;
    FRANCHISE_TUNING_HELPER::INTERPOLATION_3
        PositiveEventProbabilityFromRecentScore[3];  // indexed by DRUMAL_DIFFICULTY
};
}  // namespace DRUMAL_DYNAMIC_EVENTS

namespace DRUMAL_SCORE_EVENTS {
struct EVENT_TUNING {
    uint16_t Score;
    uint16_t XP;
    float NonAcquiredMod;
    uint32_t GroupType;  // DRUMAL_SCORE_EARNING_GROUP
};
}  // namespace DRUMAL_SCORE_EVENTS

namespace DRUMAL_SCORE_EVENTS {
struct TUNING {
    DRUMAL_SCORE_EVENTS::EVENT_TUNING Event[58];  // indexed by DRUMAL_SCORE_EVENT
    uint32_t LevelThresholds[40];
};
}  // namespace DRUMAL_SCORE_EVENTS

namespace DRUMAL_UNLOCK_EVENTS {
struct EVENT_TUNING {
    float Mod;
};
}  // namespace DRUMAL_UNLOCK_EVENTS

namespace DRUMAL_UNLOCK_EVENTS {
struct TUNING {
    DRUMAL_UNLOCK_EVENTS::EVENT_TUNING Event[66];  // indexed by DRUMAL_UNLOCKS_MODS
};
}  // namespace DRUMAL_UNLOCK_EVENTS

struct PELLIX_ONLINE_TIMER_TUNING {
    bool CanBeCreated;
    bool CanBePaused;
    bool SupportsGamesDuration;
    bool IsHidden;
    bool ShouldNotifyOnExpiration;
};
