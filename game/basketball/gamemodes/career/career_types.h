#pragma once
// The career-mode records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/common/gamemodes/save_types.h"

struct CAREERMODE_PURCHASED_DATA {
    uint8_t BoostList[7];  // indexed by CAREERMODE::SKILLBOOSTS::TYPE
    bool PurchasedRespondseAudio[50];
    bool PurchasedZOLTHuxvel[128];
    uint32_t PurchasedItem[3][64];  // string_crc; indexed by CAREERMODE_PURCHASED_DATA::ITEM_TYPE
};

namespace CAREERMODE_TRACKING {
struct GAME_DATA {
    BOXSCORE_STATLINE StatLine;
    uint32_t GameId;
    float GameScore;
    float TakeoverPerformancePoints;
    uint16_t EventCount[376];                // indexed by CAREERMODE_TRACKING::EVENT
    uint16_t TeammateRatingEventCount[100];  // indexed by TEAMMATERATING_EVENT
    int32_t EventPoints[376];                // indexed by CAREERMODE_TRACKING::EVENT
    int32_t TeammateRatingEventPoints[100];  // indexed by TEAMMATERATING_EVENT
    uint8_t Season : 7;
    uint8_t GotHot : 1;             // flag
    uint8_t IsSignificantGame : 1;  // flag
    uint8_t DidFoulOutEarly : 1;    // flag
    uint8_t MultiplayerGameRank : 3;
    uint8_t : 3;
};
}  // namespace CAREERMODE_TRACKING

namespace CAREERMODE_TRACKING {
struct DATA {
    struct HISTORY_ENTRY {
        uint32_t Id;
        uint32_t Date;       // SCHEDULEDATE
        uint32_t Event : 9;  // CAREERMODE_TRACKING::EVENT
        uint32_t Quarter : 3;
        uint32_t UserTeamScore : 8;
        uint32_t OppTeamScore : 8;
        uint32_t PackedCrowdExcitement : 4;
        uint16_t PlayerId;
        uint16_t Data[2];
    };
    struct SEASON_DATA {
        uint32_t LastDateReachedFrozenRhythm;  // SCHEDULEDATE
        bool ShouldCheckMotivationEffects;
        uint16_t TotalPointsByUserAssistedByBuddyDuringBuddyControl;
        uint16_t TotalPointsByUserAssistedByBuddyOutsideBuddyControl;
        uint16_t TotalPointsByBuddyAssistedByUserDuringBuddyControl;
        uint16_t TotalPointsByBuddyAssistedByUserOutsideBuddyControl;
    };
    struct SERVER_MULTIPLIER {
        uint32_t StartTime;  // SCHEDULEDATE
        uint32_t EndTime;    // SCHEDULEDATE
        uint32_t MatchType;  // string_crc
        uint32_t Type;       // string_crc
        float Value;
    };
    CAREERMODE_TRACKING::GAME_DATA CurrentGame;
    CAREERMODE_TRACKING::GAME_DATA GameHistory[120];
    uint8_t NumGamesInHistory;
    CAREERMODE_TRACKING::DATA::SEASON_DATA Season;
    CAREERMODE_TRACKING::DATA::HISTORY_ENTRY HistoryEntry[10000];
    uint16_t NumberOfHistoryEntries;
    uint16_t NumberOfHistoryEntriesByType[376];  // indexed by CAREERMODE_TRACKING::EVENT
    uint32_t NextHistoryEntryRollingId;
    uint32_t LastHistoryEntryIdToIndex[2];
    uint16_t EventCount[376];                           // indexed by CAREERMODE_TRACKING::EVENT
    uint16_t TeammateRatingEventCount[100];             // indexed by TEAMMATERATING_EVENT
    int32_t EventPoints[376];                           // indexed by CAREERMODE_TRACKING::EVENT
    int32_t TeammateRatingEventPoints[100];             // indexed by TEAMMATERATING_EVENT
    uint16_t AllContextsEventCount[376];                // indexed by CAREERMODE_TRACKING::EVENT
    uint16_t AllContextsTeammateRatingEventCount[100];  // indexed by TEAMMATERATING_EVENT
    int32_t AllContextsEventPoints[376];                // indexed by CAREERMODE_TRACKING::EVENT
    int32_t AllContextsTeammateRatingEventPoints[100];  // indexed by TEAMMATERATING_EVENT
    uint8_t GrindLevel;
    int32_t GrindPointsPerLocationContext[135];  // indexed by CAREERMODE_TRACKING::LOCATION_CONTEXT
    int32_t GrindPointsServerAdjustment;
    uint16_t TimesCompleted[135];  // indexed by CAREERMODE_TRACKING::LOCATION_CONTEXT
    uint16_t LivePracticePoints;
    float Friendliness;
    float LaidBackToExpressive;
    uint16_t NumberOfGamesOffTheBench;
    uint8_t PointsOffTheBench[6];
    float MarketabilityEventScore[3];  // indexed by CAREERMODE_TRACKING::MARKETABILITY_EVENT
    uint8_t NumberOfMarketabilityRatingHistoryEntries;
    float MarketabilityRatingHistoryEntry[10];
    uint16_t NumberOfTradeRequests;
    uint16_t NumberOfTeamChanges;
    uint32_t GameSegments;
    bool HasEverEnteredActivity[14];                   // indexed by ZT_WORLD::WORLD_ACTIVITY
    uint32_t GameSegmentsWhenLastEnteredActivity[14];  // indexed by ZT_WORLD::WORLD_ACTIVITY
    uint32_t NumReports;
    uint32_t BadgeBeingWorkedOn;  // PLAYERDATA_BADGE
    uint8_t NumWorkoutsSinceLastGymTurboReplenishment;
    uint32_t NextMultiplierRefreshDateTime;  // SCHEDULEDATE
    uint8_t NumXQMultipliers;
    CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER XQMultiplier[5];
    uint8_t NumGrindPointsMultipliers;
    CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER GrindPointsMultiplier[10];
    uint8_t NumRepMultipliers;
    CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER RepMultiplier[10];
    uint8_t NumBadgeMultipliers;
    CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER BadgeMultiplier[10];
    int32_t LastGrindPointsDelta;
    uint32_t LastSkillLevelProgressPerformanceGrade;  // ROSTERDATA_GRADE
    uint8_t UserWinningStreak[135];                   // indexed by CAREERMODE_TRACKING::LOCATION_CONTEXT
};
}  // namespace CAREERMODE_TRACKING

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct EVENT {
    uint32_t Event1;              // CAREERMODE_TRACKING::EVENT
    uint32_t MultiTypeOperator;   // CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR
    uint32_t Event2;              // CAREERMODE_TRACKING::EVENT
    uint32_t ComparisonOperator;  // CAREERMODE_TRACKING::COMPARISON_OPERATOR
    float Value;
    uint32_t Time;       // CAREERMODE_TRACKING::EVENT_QUERY_TYPE
    uint32_t ValueType;  // CAREERMODE_TRACKING::EVENT_VALUE_TYPE
    uint32_t TimeReference;
    uint32_t MinGamesForEachValid;
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct HISTORY_ENTRY {
    uint16_t PlayerId[3];
    uint16_t Data[2];
    uint8_t Reserved10_[2];
    uint32_t Event : 9;  // CAREERMODE_TRACKING::EVENT
    uint32_t MaxGamesAgo : 8;
    uint32_t MaxDaysAgo : 8;
    uint32_t CheckData : 1;     // flag
    uint32_t CheckQuarter : 1;  // flag
    uint32_t Quarter : 3;
    uint32_t CheckNationalTVOrPlayoffGame : 1;  // flag
    uint32_t IsNationalTVOrPlayoffGame : 1;     // flag
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct STAT {
    uint32_t Stat1;               // STAT_STAT
    uint32_t MultiTypeOperator;   // CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR
    uint32_t Stat2;               // STAT_STAT
    uint32_t ComparisonOperator;  // CAREERMODE_TRACKING::COMPARISON_OPERATOR
    float Value;
    uint32_t Time;     // CAREERMODE_STICKS_STATS::TIME
    uint32_t Context;  // STAT_CONTEXT
    uint32_t Filter;   // CAREERMODE_STICKS_STATS::FILTER
    uint32_t TimeReference;
    uint32_t TimeReference2;
    uint8_t MinGamesForEachValid;
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct TEAMMATERATING_EVENT {
    uint32_t Event1;              // TEAMMATERATING_EVENT_WITH_NONE
    uint32_t MultiTypeOperator;   // CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR
    uint32_t Event2;              // TEAMMATERATING_EVENT_WITH_NONE
    uint32_t ComparisonOperator;  // CAREERMODE_TRACKING::COMPARISON_OPERATOR
    float Value;
    uint32_t Time;       // CAREERMODE_TRACKING::EVENT_QUERY_TYPE
    uint32_t ValueType;  // CAREERMODE_TRACKING::EVENT_VALUE_TYPE
    uint32_t TimeReference;
    uint32_t MinGamesForEachValid;
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct ATTRIBUTE {
    uint32_t Attribute;           // PLAYERDATA_ATTRIBUTE_TYPE
    uint32_t ComparisonOperator;  // CAREERMODE_TRACKING::COMPARISON_OPERATOR
    uint8_t Value;
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct AWARD {
    uint32_t Type;                // CAREERMODE_AWARDS::TYPE
    uint32_t ComparisonOperator;  // CAREERMODE_TRACKING::COMPARISON_OPERATOR
    uint16_t Value;
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM {
struct MISC {
    uint32_t MiscType;            // CAREERMODE_TRACKING::MISC_REQUIREMENT_TYPE
    uint32_t ComparisonOperator;  // CAREERMODE_TRACKING::COMPARISON_OPERATOR
    float Value;
};
}  // namespace CAREERMODE_TRACKING::REQUIREMENT_ITEM

namespace CAREERMODE_TRACKING {
struct REQUIREMENT_SET {
    uint32_t IsUsed;         // bool32
    bool PositionFilter[6];  // indexed by PLAYERDATA_POSITION
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::ATTRIBUTE AttributeRequirement[3];
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::AWARD AwardRequirement[3];
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::EVENT EventRequirement[5];
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::HISTORY_ENTRY HistoryEntryRequirement[1];
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::MISC MiscRequirement[4];
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::STAT StatRequirement[3];
    CAREERMODE_TRACKING::REQUIREMENT_ITEM::TEAMMATERATING_EVENT TeammateRatingEventRequirement[3];
};
}  // namespace CAREERMODE_TRACKING

namespace CAREERMODE_TRACKING {
struct REQUIREMENT_SET_TABLE {
    CAREERMODE_TRACKING::REQUIREMENT_SET RequirementSet[5];
};
}  // namespace CAREERMODE_TRACKING

namespace CAREERMODE_PROGRESSION::BADGES {
struct BADGE_LOADOUT {
    char Name[20];
    uint8_t BadgeLevel[86];  // PLAYERDATA_BADGE_LEVEL; indexed by PLAYERDATA_BADGE
};
}  // namespace CAREERMODE_PROGRESSION::BADGES

namespace CAREERMODE_PROGRESSION::FEATURES {
struct UNLOCKED_FEATURE_DATA {
    uint32_t Feature;  // CAREERMODE_PROGRESSION::FEATURES::UNLOCKABLE_FEATURE
};
}  // namespace CAREERMODE_PROGRESSION::FEATURES

namespace CAREERMODE_PROGRESSION {
struct DATA {
    uint32_t Position;               // PLAYERDATA_POSITION
    uint32_t OverallRatingPosition;  // PLAYERDATA_POSITION
    uint32_t PlayerType;             // PLAYERDATA_PLAYERTYPE
    uint16_t HeightInTenthsOfMM;
    float Weight;
    uint16_t WingspanInTenthsOfMM;
    float ShoulderScale;
    uint8_t AttributeValue_Current[22];         // indexed by CAREERMODE_ATTRIBUTE_TYPE
    uint8_t AttributeValue_Initial[22];         // indexed by CAREERMODE_ATTRIBUTE_TYPE
    uint8_t AttributeValue_Cap[22];             // indexed by CAREERMODE_ATTRIBUTE_TYPE
    uint32_t TakeoverTier1Ability;              // TAKEOVER_ABILITY
    uint32_t TakeoverTier2Ability;              // TAKEOVER_ABILITY
    uint32_t EquippedTakeoverPerk;              // TAKEOVER_PERK
    uint32_t Description;                       // string_crc
    uint32_t PotentialDescription;              // string_crc
    uint32_t IsDescriptionCached : 1;           // flag
    uint32_t IsPotentialDescriptionCached : 1;  // flag
    uint32_t : 30;
    uint32_t IsPlayInitiator;  // bool32
    uint8_t ActiveBadgeLoadoutIndex;
    CAREERMODE_PROGRESSION::BADGES::BADGE_LOADOUT BadgeLoadout[3];
    uint16_t NumBadgeUpgradePointsEarned[6];        // indexed by CAREERMODE_ATTRIBUTE_CATEGORY
    uint32_t BadgeProgressTowardsUpgradePoints[6];  // indexed by CAREERMODE_ATTRIBUTE_CATEGORY
    uint16_t NumExtraBadgeUpgradePointsEarned[6];   // indexed by CAREERMODE_ATTRIBUTE_CATEGORY
    uint16_t NumNonCategorySpecificBadgeUpgradePointsEarnedForSave;
    uint8_t SkillBoosts[7];    // indexed by CAREERMODE::SKILLBOOSTS::TYPE
    uint8_t BriskolBoosts[3];  // indexed by BRISKOLDRINKTYPE
    uint32_t
        WorkoutCategoryMedal[6];  // GYM_WORKOUT_MEDAL_TYPE; indexed by CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY
    uint32_t WorkoutCategoryWorkoutCompleted[6];  // GYM_WORKOUT_TYPE; indexed by
                                                  // CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY
    float WorkoutCategoryResult[6];               // indexed by CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY
    uint64_t LastWorkoutCircuitCompletionDateTimeRaw;
    uint32_t HasEverCompletedBriskolWorkout;  // bool32
    int32_t BriskolBestWorkoutScore;
    int32_t BriskolBestHandEyeScore;
    float SkillLevelProgressPoints;
    float SkillLevelProgressPointsHighWatermark;
    uint16_t MatchmakingRating;
    uint32_t MatchmakingRatingGamesPlayed;
    uint16_t NumUnlockedFeatures;
    CAREERMODE_PROGRESSION::FEATURES::UNLOCKED_FEATURE_DATA UnlockedFeature[200];
    uint32_t IsRebirthSave;  // bool32
};
}  // namespace CAREERMODE_PROGRESSION

namespace CAREERMODE_PROGRESSION::EVENTS {
struct LEGEND_PRIZE_TRACKING {
    uint32_t NumberOfGamesPlayedBySkillLevel[5];
    uint32_t TotalPointsScoredForLegendPrize;
    uint8_t NumberOfSeasonQuestsCompleted;
    uint8_t NumberOfCityEventPrizesEarned;
};
}  // namespace CAREERMODE_PROGRESSION::EVENTS

namespace CAREERMODE_OFFCOURT {
struct TRACKING {
    struct CONTRACT {
        uint32_t DescriptorId;    // CAREERMODE_OFFCOURT::CONTRACT_ID
        uint32_t Entity;          // CAREERMODE_OFFCOURT::ENTITY
        uint32_t Tier;            // CAREERMODE_OFFCOURT::REWARD_TIER
        uint32_t PayoutEvent[5];  // CAREERMODE_OFFCOURT::CONTRACT_PAYOUT_EVENT
        uint32_t Date;            // SCHEDULEDATE
        uint32_t GameSegmentsWhenSigned : 15;
        uint32_t GamesOnSticksWhenSigned : 15;
        uint32_t : 2;
        uint32_t BonusPayoutTrackingValue[3];
        uint32_t WasBonusPayoutAwarded[3];  // bool32
        uint8_t AngerLevel;
        uint8_t NumberOfNegotiationsCompleted;
        uint32_t NegotiationStage;                      // CAREERMODE_OFFCOURT::NEGOTIATION_STAGE
        float Factor[3][3];                             // indexed by CAREERMODE_OFFCOURT::CONTRACT_VALUE_TYPE,
                                                        // CAREERMODE_OFFCOURT::CONTRACT_NEGOTIABLE_PAYMENT_TYPE
        uint32_t LastNegotiationResult;                 // CAREERMODE_OFFCOURT::NEGOTIATION_RESULT
        uint32_t LastNegotiationResultForConversation;  // string_crc
        float LatestMinimumRejectedValueIncrease;
    };
    struct ENTITY_RELATIONSHIP {
        struct TEXTING {
            uint32_t DateLastTriggeredAsSubjectEntity;  // SCHEDULEDATE
            uint32_t DateLastTriggeredAsSenderEntity;   // SCHEDULEDATE
            uint32_t GameSegmentsWhenLastTriggeredAsSubjectEntity;
            uint32_t GameSegmentsWhenLastTriggeredAsSenderEntity;
            uint16_t GamesOnSticksWhenLastTriggeredAsSubjectEntity;
            uint16_t GamesOnSticksWhenLastTriggeredAsSenderEntity;
        };
        uint8_t ContractsCompleted[5];   // indexed by CAREERMODE_OFFCOURT::REWARD_TIER
        uint32_t DateUnlocked;           // SCHEDULEDATE
        uint32_t IsUnlocked : 1;         // flag
        uint32_t CurrentRewardTier : 3;  // CAREERMODE_OFFCOURT::REWARD_TIER
        uint32_t RemainingAnnoyedDays : 7;
        uint32_t AngerLevel : 5;
        uint32_t AngerLevelCooldown : 10;
        uint32_t : 6;
        float LastCompletionPct;
        float LastCoolnessScore;
        CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP::TEXTING
            Texting[78];  // indexed by CAREERMODE_TEXTING::SUBJECT_TYPE
    };
    CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP
        EntityRelationship[36];  // indexed by CAREERMODE_OFFCOURT::ENTITY
    uint8_t NumberOfActiveContracts;
    CAREERMODE_OFFCOURT::TRACKING::CONTRACT ActiveContract[36];
    uint8_t NumberOfPendingContracts;
    CAREERMODE_OFFCOURT::TRACKING::CONTRACT PendingContract[36];
    uint16_t NumGamesPlayedFullyOnSticksWhenUserSignedShoeContract;
    uint16_t NumGamesPlayedWhenUserSignedShoeContract;
    uint16_t NumGamesPlayedWhenUserSignedSoftDrinkSponsor;
    uint16_t NumGamesPlayedWhenUserSignedBriskol;
    uint16_t NumGamesPlayedWhenUserSignedTandriq;
    uint32_t TotalXQUserHasGivenUpOn;
    uint32_t PendingXQ;
    bool HasPendingXQWithEntity[36];  // indexed by CAREERMODE_OFFCOURT::ENTITY
    uint8_t GamesOnSticksSinceLastPickedUpCheck;
    uint8_t GamesOnSticksSinceLastCheckedForPendingXQ;
    bool ShouldDoTextForPendingXQ;
    uint8_t Reserved65731_[1];
    uint32_t ContractIdBeingNegotiated : 4;      // CAREERMODE_OFFCOURT::CONTRACT_ID
    uint32_t ContractEntityBeingNegotiated : 6;  // CAREERMODE_OFFCOURT::ENTITY
    uint32_t LastContractResponse : 4;           // CAREERMODE_OFFCOURT::CONTRACT_RESPONSE
    uint32_t NumberOfContractsSigned : 3;
    uint32_t NumberOfSoftDrinkSponsorContractsSigned : 3;
    uint32_t NumberOfBRISKOLContractsSigned : 3;
    uint32_t NumberOfTANDRIQContractsSigned : 3;
    uint32_t NumberOfShoeContractsSigned : 3;
    uint32_t : 3;
    uint32_t GameSegmentsLeftUntilNewShoeDeal : 10;
    uint32_t NumberOfPlayersWearingUserShoeInCurrentGame : 5;
    uint32_t : 17;
    uint8_t MaxFreeShoeTierNegotiated[9];                              // indexed by CAREERMODE_OFFCOURT::SHOE_ENTITY
    alignas(8) uint8_t AgentsOffice_ReceivedPreviousBonusDateTime[8];  // SERIALIZABLE_DATE
    uint32_t EntityIsNegotiatingWith;                                  // CAREERMODE_OFFCOURT::ENTITY
};
}  // namespace CAREERMODE_OFFCOURT

struct CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT {
    uint32_t Date;  // SCHEDULEDATE
    uint32_t TeamId : 16;
    uint32_t NumOfGamesAfterUnlock : 8;
    uint32_t IsUnlocked : 1;          // flag
    uint32_t IsUnlockQueued : 1;      // flag
    uint32_t AreMessagesPending : 1;  // flag
    uint32_t IsBillBoardExpired : 1;  // flag
    uint32_t HasShown : 1;            // flag
    uint32_t : 3;
    uint32_t GameDate;  // SCHEDULEDATE
    uint32_t GameDayHomeTeamId : 16;
    uint32_t GameDayAwayTeamId : 16;
};

struct CAREERMODE_ENDORSEMENTS {
    uint16_t AllStarInvitations;
    bool ShoeBrand3BrandShoesUnlocked;
    bool ShoeBrand2BrandShoesUnlocked;
    uint32_t ShoeBrand3SignatureShoe[4];
    uint32_t ShoeBrand2SignatureShoe[4];
    uint32_t ShoeBrand4SignatureShoe[4];
    uint32_t ShoeBrand6SignatureShoe[4];
    uint32_t ShoeBrand5SignatureShoe[4];
    uint32_t ShoeBrand8SignatureShoe[4];
    uint32_t ShoeBrand7SignatureShoe[4];
    uint32_t ShoeBrand3ColorWayShoe[4];
    uint32_t ShoeBrand2ColorWayShoe[4];
    uint32_t ShoeBrand4ColorWayShoe[4];
    uint32_t ShoeBrand6ColorWayShoe[4];
    uint32_t ShoeBrand5ColorWayShoe[4];
    uint32_t ShoeBrand8ColorWayShoe[4];
    uint32_t ShoeBrand7ColorWayShoe[4];
    CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT PerEndorsement[139];  // indexed by CAREERMODE_ENDORSEMENT
    uint16_t StarterPlayerIndex[4];
};

namespace CAREERMODE_TEXTING {
struct LINE_CHOICE {
    uint32_t Title;            // string_crc
    uint32_t Message;          // string_crc
    uint32_t ResponseCommand;  // string_crc
};
}  // namespace CAREERMODE_TEXTING

namespace CAREERMODE_TEXTING {
struct LINE_HISTORY {
    uint32_t Message;            // string_crc
    uint32_t StateName;          // string_crc
    uint32_t StructurePart : 3;  // CAREERMODE_TEXTING::STRUCTURE_PART
    uint32_t IsUserLine : 1;     // flag
    uint32_t : 28;
};
}  // namespace CAREERMODE_TEXTING

namespace CAREERMODE_TEXTING {
struct SECTION_DATA {
    uint32_t Type : 4;  // CAREERMODE_TEXTING::SECTION_DATA::TYPE
    uint32_t : 28;
    uint16_t Data[6];
};
}  // namespace CAREERMODE_TEXTING

struct CONVERSATION_ENGINE_SAVED_RUNTIME_STATE {
    struct ENTRY {
        uint32_t ConversationName;  // string_crc
        uint32_t StateName;         // string_crc
    };
    CONVERSATION_ENGINE_SAVED_RUNTIME_STATE::ENTRY Entry[10];
    uint8_t NumEntries;
};

namespace CAREERMODE_TEXTING {
struct CONVERSATION_DATA {
    uint32_t SectionId[5];                            // string_crc; indexed by CAREERMODE_TEXTING::STRUCTURE_PART
    uint32_t Date;                                    // SCHEDULEDATE
    CAREERMODE_TEXTING::SECTION_DATA SectionData[5];  // indexed by CAREERMODE_TEXTING::STRUCTURE_PART
    CONVERSATION_ENGINE_SAVED_RUNTIME_STATE ConversationEngineState;
    CAREERMODE_TEXTING::LINE_HISTORY LineChosen[30];
    uint32_t NumLinesChosen : 5;
    uint32_t IsRead : 1;                    // flag
    uint32_t IsStale : 1;                   // flag
    uint32_t IsCompleted : 1;               // flag
    uint32_t IsImportantPartCompleted : 1;  // flag
    uint32_t DidUserClaimReward : 1;        // flag
    uint32_t SenderType : 5;                // CAREERMODE_TEXTING::SENDER_TYPE
    uint32_t SenderEntity : 7;              // CAREERMODE_OFFCOURT::ENTITY
    uint32_t SubjectType : 8;               // CAREERMODE_TEXTING::SUBJECT_TYPE
    uint32_t : 2;
    uint32_t SubjectEntity : 7;  // CAREERMODE_OFFCOURT::ENTITY
    uint32_t : 25;
    CAREERMODE_TEXTING::LINE_CHOICE ActiveChoice[4];
    uint8_t NumActiveChoices;
    uint16_t UserTeamId;
    uint16_t EntityTeamId;
};
}  // namespace CAREERMODE_TEXTING

namespace CAREERMODE_TEXTING {
struct QUEUED_CONVERSATION_DATA {
    CAREERMODE_TEXTING::SECTION_DATA SubjectSectionData;
    uint32_t SenderType : 5;     // CAREERMODE_TEXTING::SENDER_TYPE
    uint32_t SenderEntity : 7;   // CAREERMODE_OFFCOURT::ENTITY
    uint32_t SubjectType : 8;    // CAREERMODE_TEXTING::SUBJECT_TYPE
    uint32_t SubjectEntity : 7;  // CAREERMODE_OFFCOURT::ENTITY
    uint32_t : 5;
};
}  // namespace CAREERMODE_TEXTING

namespace CAREERMODE_SOCIALMEDIA {
struct DATA {
    int8_t PreviousGameScoreDiff;
    uint16_t PrevTeamId;
    uint16_t PostGamePlayerIndex;
    uint32_t Followers_Internal_FromClient;
    uint32_t Followers_Internal_FromServer;
    uint32_t FollowersAtStartOfGame;
    bool IsLegendFollowing[4];  // indexed by FRANCHISE_SOCIALMEDIA::LEGENDS
    bool IsFanFollowing[149];   // indexed by FRANCHISE_SOCIALMEDIA::FAN
    uint8_t SeenWelcomeMessage;
    uint16_t SmackTalkAtPlayerFriendlyPlayerIndex;
    uint16_t SmackTalkAtPlayerAngryPlayerIndex;
    uint16_t WhatsUpAtPlayerPlayerIndex;
    uint16_t WhatsUpAtTeammatePlayerIndex;
    bool WhatsUpAtAgentResponsePending;
    uint16_t SmackTalkAtTeammateFriendlyPlayerIndex;
    uint16_t SmackTalkAtTeammateUpsetPlayerIndex;
    uint16_t FormingABigThreeSetupPlayerIndex;
    bool SignaturePregameRitualsPosted;
    bool EvaluatePhoneData;
    uint32_t OnMVPCampaign;  // bool32
    uint16_t ActiveSavedMessageCount;
    alignas(4) uint8_t SavedMessage[100][124];  // FRANCHISE_SOCIALMEDIA::MESSAGE
};
}  // namespace CAREERMODE_SOCIALMEDIA

namespace CAREERMODE_QUEST_MANAGER {
struct ACTIVE_QUEST_DEF {
    uint32_t ID;    // string_crc
    uint32_t Type;  // CAREERMODE_QUESTS::QUEST_TYPE
    uint16_t Index;
    uint16_t Count[3];
    uint32_t Status;  // CAREERMODE_QUEST_MANAGER::QUEST_STATUS
    uint64_t StartDate;
    uint64_t EndDate;
    uint64_t QuestSortTime;
    bool IsChainedQuest;
    uint32_t ServerRequestStatus;  // CAREERMODE_QUEST_MANAGER::SERVER_REQUEST_STATUS
    uint64_t ServerRequestSendTime;
    uint64_t QuestInstanceID;
    uint64_t LastServerRequestTimeSent;
    uint16_t ServerTryCount;
};
}  // namespace CAREERMODE_QUEST_MANAGER

namespace CAREERMODE_QUEST_MANAGER {
struct DONE_QUEST_DEF {
    uint32_t ID;  // string_crc
};
}  // namespace CAREERMODE_QUEST_MANAGER

namespace CAREERMODE_QUEST_MANAGER::DATA {
struct SAVE_DATA {
    uint32_t TrackedQuest;  // string_crc
    CAREERMODE_QUEST_MANAGER::ACTIVE_QUEST_DEF ActiveQuests[150];
    uint32_t NumDoneQuests;
    CAREERMODE_QUEST_MANAGER::DONE_QUEST_DEF DoneQuests[400];
};
}  // namespace CAREERMODE_QUEST_MANAGER::DATA

namespace CAREERMODE_DAILY_BONUS {
struct QUEUED_REWARD {
    uint32_t PackageName;  // string_crc
    uint32_t PackageType;  // CAREERMODE_DAILY_BONUS::PACKAGE_TYPE
    int8_t GroupId;
};
}  // namespace CAREERMODE_DAILY_BONUS

namespace CAREERMODE_DAILY_BONUS {
struct REWARD {
    uint32_t Type;  // CAREERMODE_DAILY_BONUS::REWARD_TYPE
    uint32_t Value;
    char Description[128];
    int8_t GroupId;
    bool WasQueued;
    bool WasAwarded;
};
}  // namespace CAREERMODE_DAILY_BONUS

namespace CAREERMODE_FANBONUS {
struct DATA {
    uint8_t ActiveInGameEventCount[376][5];  // indexed by CAREERMODE_TRACKING::EVENT
    bool HasStatEventEarned[62];             // indexed by CAREERMODE_FANBONUS::FAN_BONUS_STAT_TYPE
    uint32_t TotalFansGained;
};
}  // namespace CAREERMODE_FANBONUS

namespace CAREERMODE_TEAM_INTEREST {
struct CONTRACT_OFFER {
    uint16_t TeamId;
    float Interest;
    float InterestForDisplay;
    uint8_t AngerLevel;
    uint8_t NumberOfNegotiationsCompleted;
    uint32_t NegotiationStage;                      // CAREERMODE_TEAM_INTEREST::NEGOTIATION_STAGE
    float Factor[3][6];                             // indexed by CAREERMODE_TEAM_INTEREST::CONTRACT_VALUE_TYPE,
                                                    // CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE
    uint32_t LastNegotiationResult;                 // CAREERMODE_TEAM_INTEREST::NEGOTIATION_RESULT
    uint32_t LastNegotiationResultForConversation;  // string_crc
    float LatestMinimumRejectedValueIncrease;
    uint32_t CBAWage;
    uint32_t NegotiatedMinutesType;  // CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE
    uint32_t NegotiatedXQType;       // CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE
};
}  // namespace CAREERMODE_TEAM_INTEREST

namespace CAREERMODE_TEAM_INTEREST {
struct POST_GAME_CONTRACT_XQ_EARN_DATA {
    float MaxMinuteFactorDeviationFromInitial;
    uint32_t PaymentType;  // CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE
    float OfferIPData[10];
    float FactorData[3];  // indexed by CAREERMODE_TEAM_INTEREST::CONTRACT_VALUE_TYPE
};
}  // namespace CAREERMODE_TEAM_INTEREST

struct CAREERMODE_TRADE_INTEREST_DATA {
    uint32_t DateLastUpdated;  // SCHEDULEDATE
    float Interest;
    int32_t Modifier;
    uint32_t DateGotInterested;  // SCHEDULEDATE
    int32_t LockedPlayerID;
};

namespace CAREERMODE_TEAMMOOD {
struct PLAYER_MOOD_DATA {
    uint32_t PlayerId : 16;
    uint32_t Mood : 3;  // CAREERMODE_TEAMMOOD::MOOD
    uint32_t : 13;
};
}  // namespace CAREERMODE_TEAMMOOD

namespace CAREERMODE_TEAMMOOD {
struct DATA {
    CAREERMODE_TEAMMOOD::PLAYER_MOOD_DATA PlayerMoodData[13];
    uint8_t NumPlayerMoodData;
    uint32_t TeamMood;  // CAREERMODE_TEAMMOOD::MOOD
};
}  // namespace CAREERMODE_TEAMMOOD

namespace CAREERMODE_TEAMMATECHEMISTRY {
struct DATA {
    float PlayerExp;
    uint8_t InfluencerData[3][2];  // indexed by CAREERMODE_TEAMMATECHEMISTRY::BOOST_TYPE,
                                   // CAREERMODE_TEAMMATECHEMISTRY::INFLUENCER_DATA
    uint8_t TeammateChemistry;
    uint8_t TeammateChemistryAtStartOfGame;
};
}  // namespace CAREERMODE_TEAMMATECHEMISTRY

namespace CAREERMODE_AWARDS {
struct AWARD_DATA {
    uint32_t Date;  // SCHEDULEDATE
    uint32_t Type;  // CAREERMODE_AWARDS::TYPE
};
}  // namespace CAREERMODE_AWARDS

namespace CAREERMODE_AWARDS {
struct MANAGER {
    CAREERMODE_AWARDS::AWARD_DATA Award[200];
    uint16_t NumberOfAwardsEarned;
};
}  // namespace CAREERMODE_AWARDS

namespace CAREERMODE_GAME_PERFORMANCE {
struct DATA {
    float ZOLTPerformanceScore;
    float TeammateRating;
};
}  // namespace CAREERMODE_GAME_PERFORMANCE

namespace CAREERMODE_GAME_PERFORMANCE {
struct MANAGER {
    CAREERMODE_GAME_PERFORMANCE::DATA GameData[30];
    uint8_t NumberOfGamesTracked;
    float CachedPerformanceOverall;
    bool IsCachedPerformanceOverallValid;
};
}  // namespace CAREERMODE_GAME_PERFORMANCE

struct CAREERMODE_STAT_OBJECTIVE {
    uint32_t Stat : 5;   // STAT_OBJECTIVES
    uint32_t State : 2;  // OBJECTIVE_STATE
    uint32_t : 25;
    float ValueRequired;
    float ValueAchieved;
    uint32_t IsUser;  // bool32
};

struct CAREER_TIMELINE_DRAFT_DATA {
    int32_t DraftTeam;
    uint16_t Pick;
    uint16_t Round;
};

struct CAREER_TIMELINE_ENDORSEMENT_DATA {
    int32_t Endorsement;
};

struct CAREER_TIMELINE_HONORS_DATA {
    uint32_t Conf;   // TEAMDATA_CONFERENCE
    uint32_t Date0;  // SCHEDULEDATE
    uint32_t Date1;  // SCHEDULEDATE
};

struct CAREER_TIMELINE_RECORD_DATA {
    uint32_t RecordType;  // RECORD_TYPE
    uint32_t RecordStat;  // RECORD_STAT
    int32_t TeamGameModeIndex;
};

struct CAREER_TIMELINE_TEAM_DATA {
    int32_t Team0;
    int32_t Team1;
    int32_t Team2;
};

struct CAREER_TIMELINE_EVENT {
    uint32_t Date;          // SCHEDULEDATE
    uint32_t ConsumedDate;  // SCHEDULEDATE
    uint32_t Type;          // CAREER_TIMELINE_EVENT_TYPE
    bool IsConsumed;
    uint16_t GamesLeftToExpire;
    uint16_t DaysLeftToExpire;
    bool NeverExpire;
    bool IsAcrossSeason;
    bool MarkAsExpire;
    bool MarkAsUsed;
    uint16_t NumOfGamesWhenConsumed;
    CAREER_TIMELINE_DRAFT_DATA DraftData;
    CAREER_TIMELINE_RECORD_DATA RecordData;
    CAREER_TIMELINE_ENDORSEMENT_DATA EndorsementData;
    CAREER_TIMELINE_TEAM_DATA TimelineTeamData;
    CAREER_TIMELINE_HONORS_DATA HonorsData;
};

struct CAREER_TIMELINE_DATA {
    CAREER_TIMELINE_EVENT Events[1000];
    int32_t NumEvents;
    bool IsEventBeenUsed[472];  // indexed by CAREER_TIMELINE_EVENT_TYPE
};

struct CAREERMODE_SCENE_DECISION_DATA {
    uint32_t SceneId;  // STORY_SCENE_IDS
    uint8_t Decision;
};

struct CAREERMODE_STORY_SLOTS_DATA {
    uint32_t SceneType;    // CAREERMODE_STORY_SLOTS_TYPE
    uint32_t GameSceneID;  // STORY_SCENE_IDS_WITH_EXTRA_TYPE
    uint32_t GameAudio;    // CAREERMODE_LIVE_PERFORMANCE_SEQUENCE
    uint32_t IsBranching;  // bool32
    int32_t Importance;
};

struct CAREERMODE_STORYDATA_PLAN {
    CAREERMODE_STORY_SLOTS_DATA SceneSlots[10];
    uint8_t NumberOfSlotsFilled;
    uint32_t TeamMood;  // CAREERMODE_TEAMMOOD::MOOD
};

struct CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOST {
    uint32_t AttributeType;  // PLAYERDATA_ATTRIBUTE_TYPE
    uint8_t BoostAmount;
};

struct CAREERMODE_STORYDATA {
    bool IsChapterFinished[275];  // indexed by CAREERMODE_STORY_CHAPTER
    uint32_t NumStoryChaptersFinished;
    uint16_t ChapterPlayCount[275];                 // indexed by CAREERMODE_STORY_CHAPTER
    uint16_t SceneViewCount[5505];                  // indexed by STORY_SCENE_IDS
    uint16_t GameChapterLastHappened[275];          // indexed by CAREERMODE_STORY_CHAPTER
    uint16_t GameOnSticksChapterLastHappened[275];  // indexed by CAREERMODE_STORY_CHAPTER
    bool IsBookendFinished[29];                     // indexed by CAREERMODE_INGAME_BOOKEND
    uint16_t GameBookendLastHappened[29];           // indexed by CAREERMODE_INGAME_BOOKEND
    uint16_t GameOnSticksSceneLastHappened[5505];   // indexed by STORY_SCENE_IDS
    uint16_t GameSceneLastHappened[5505];           // indexed by STORY_SCENE_IDS
    uint16_t GameOnSticksBookendLastHappened[29];   // indexed by CAREERMODE_INGAME_BOOKEND
    uint16_t BookendPlayCount[29];                  // indexed by CAREERMODE_INGAME_BOOKEND
    uint16_t WorldEntryCount[2];                    // indexed by CAREERMODE_WORLD_LOCALE
    int32_t CareerHighBeforeGameStat[6];            // indexed by CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAME
    float SeasonAverageBeforeGameStat[5];           // indexed by CAREERMODE_SEASON_STATS_BEFORE_GAME
    int32_t BeforeGameTeamConferenceRank;
    uint32_t GMCheckInTradeWasUserInitiated;  // bool32
    uint32_t RetirementSpeechFinished;        // bool32
    uint8_t FunnelPass;
    uint8_t NumFinalsLost;
    uint32_t UserNextOption;  // CAREERMODE_USER_NEXT_OPTION
    bool UserTeamWonLastGame;
    bool LastDrillWasSuccess;
    bool LastPracticeWasSuccess;
    bool AttemptToTradeCompleted;
    bool TOVRINTraded;
    uint16_t TradeRequestTeamIndex;
    bool FirstQLXGamePlayedWellInWin;
    bool FirstQLXGamePlayedWellInLoss;
    bool FirstQLXGamePlayedPoorlyInWin;
    bool FirstQLXGamePlayedPoorlyInLoss;
    bool UserTeamMadePlayoffs;
    bool UserTeamWonPlayoffs;
    bool MadePlayoffsAsVeteran;
    bool RisingStarsChallengeAllowed;
    bool ThreePtContestAllowed;
    bool DunkContestAllowed;
    bool AllstarGameAllowed;
    uint32_t OffseasonStage;  // CAREERMODE_STORY_OFFSEASON_STAGE
    uint16_t DesiredFreeAgentPlayerIndex[5];
    bool ForceStarter;
    uint32_t DoChapter;                        // CAREERMODE_STORY_CHAPTER
    uint32_t BRAMSELStoryScene;                // STORY_SCENE_IDS
    uint32_t OnCourtStoryScene;                // STORY_SCENE_IDS
    uint32_t PreGameEntryScene;                // STORY_SCENE_IDS
    uint32_t PostGameTunnelScene;              // STORY_SCENE_IDS
    uint32_t PostGamePressConferenceIntro;     // STORY_SCENE_IDS
    uint32_t PostGamePressConferenceQuestion;  // STORY_SCENE_IDS
    uint32_t PostGamePressConferenceOutro;     // STORY_SCENE_IDS
    uint32_t EndorsementScene;                 // STORY_SCENE_IDS
    uint16_t NumGamesPlayedWhenLastChangedTeams;
    uint8_t PreviousNumberOfInterestedColleges;
    uint8_t NumberOfInterestedColleges;
    uint16_t PreviousDraftStockPoints;
    uint16_t DraftStockPoints;
    uint32_t PreviousChapterInTuningToDetermineDraftTier;  // CAREERMODE_STORY_CHAPTER
    uint32_t ChapterInTuningToDetermineDraftTier;          // CAREERMODE_STORY_CHAPTER
    uint8_t PreviousNumberOfInterestedTeams;
    uint8_t NumberOfInterestedTeams;
    uint32_t DesiredDraftTeam;     // TEAMDATA_UNIQUE_SIGNATURE_ID
    uint32_t PreCombineDraftTier;  // CAREERMODE_STORY_DRAFT_STOCK_TIER
    bool IsInjuryGetWorse;
    uint16_t MVPRacePlayerId[5];
    uint32_t ShoeEntityAgentShouldGoFor;  // CAREERMODE_OFFCOURT::SHOE_ENTITY
    uint8_t NumberOfInitialFreeShoes;
    CAREERMODE_SCENE_DECISION_DATA SceneDecision[30];
    uint8_t NumberOfSceneDecisions;
    float DistanceTraveled;
    uint32_t GoToPreludeLanding;  // bool32
    uint32_t GoToLanding;         // bool32
    uint32_t SkippedPrelude;      // bool32
    uint32_t Idol;                // CAREERMODE_STORY_IDOL
    uint32_t DraftHairstyle;      // PLAYERDATA_HAIRSTYLE
    uint32_t DraftTop;            // string_crc
    uint32_t DraftBottom;         // string_crc
    uint32_t DraftShoe;           // string_crc
    bool DeclaredForDraft;
    uint32_t CollegeTeamId;  // TEAMDATA_UNIQUE_SIGNATURE_ID
    bool DidPlayThroughInjuryInHighSchoolGame3;
    float ScoringAveragePreChallenge;
    uint32_t StoryAgent;           // CAREERMODE_STORY_AGENT
    uint32_t LastDinerVisitStock;  // CAREERMODE_STORY_DRAFT_STOCK_TIER
    CONVERSATION_ENGINE_SAVED_RUNTIME_STATE WorldChapterConversationState;
    uint32_t WTTT_Game1_IsEndOfQ4SpecialSituation;  // bool32
    float WTTT_Game2_ScrubsHeadingInTime;
    uint32_t HasChooseAnyShoesCompanies;  // bool32
    int32_t BriskolTier4Choice;
    int32_t ShoeEndorsementTier4Choice;
    uint32_t CurrentPackageId;  // CAREERMODE_INTERACTION_PACKAGES::PACKAGE_ID
    CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOST EarnedBoosts[50];
    uint8_t NumberOfEarnedBoosts;
    uint32_t HasSeenCollegeChampionshipDialog;  // bool32
    uint32_t CurrentFlowState;                  // CAREERMODE_STORY_FLOW_WITH_NONE_TYPE
    uint32_t CurrentSlotType;                   // CAREERMODE_STORY_SLOTS_TYPE
    uint32_t CurrentSlotTypeRunTime;            // CAREERMODE_STORY_SLOTS_TYPE
    uint32_t IsInPlanFlow;                      // bool32
    uint16_t AudioSequenceCount[142];           // indexed by CAREERMODE_LIVE_PERFORMANCE_SEQUENCE
    uint16_t LiveLocationToSkip[5];             // indexed by CAREERMODE_STORY_LIVE_SLOTS_TYPE
    CAREERMODE_STORYDATA_PLAN GamePlan[2];      // indexed by CAREERMODE_STORY_FLOW_TYPE
    uint32_t HasWholePlanEnable;                // bool32
    uint32_t IsHomeTeamWhenBecomeStarter;       // bool32
    uint32_t DebugLiveSceneId;                  // STORY_SCENE_IDS_WITH_EXTRA_TYPE
    uint32_t DebugTeamMood;                     // CAREERMODE_TEAMMOOD::MOOD
    uint32_t SuperTunnelDebugMode;              // bool32
    uint8_t NumberOfUserActions;
    uint8_t NumberOfCorrectUserActions;
    int32_t __ReservedForPostShip[10];
    int32_t RequestedTeamTradeIndex;
};

struct VORENTH_GAME_RECAP_SNAPSHOT {
    uint32_t TeamTakeoverEnabled;  // bool32
    uint32_t XQBalance;
    uint32_t Followers;
    uint32_t CurrentGrindPoints;
    uint32_t CurrentGrindLevel;
    uint32_t CurrentRepPoints;
    uint32_t CurrentRepLevel;
    uint32_t IsLegend;  // bool32
    uint32_t OverallAbility;
    uint32_t BriskolDiscount;
    uint32_t CurrentBadgeUpgradePointsEarned[4];  // indexed by VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY
    uint32_t
        CurrentBadgeProgressTowardsUpgradePoints[4];  // indexed by VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY
    uint32_t CurrentBadgeProgressLeftTowardsUpgradePoints[4];  // indexed by
                                                               // VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY
    uint32_t
        CurrentBadgeProgressSinceLastUpgradePoint[4];  // indexed by VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY
    float AllContextsEventPoints[376];                 // indexed by CAREERMODE_TRACKING::EVENT
    float AllContextsEventCount[376];                  // indexed by CAREERMODE_TRACKING::EVENT
    float AllContextsTeammateRatingPoints[100];        // indexed by TEAMMATERATING_EVENT
    float AllContextsTeammateRatingCount[100];         // indexed by TEAMMATERATING_EVENT
    float Emergency1;
    float Emergency2;
    float Emergency3;
    float Emergency4;
};

namespace CAREERMODE_LIVEPRACTICES {
struct DRILL_SETUP {
    uint32_t DrillType;  // DRILL_LIVE_TYPE
    bool IsCoachDrill;
};
}  // namespace CAREERMODE_LIVEPRACTICES

struct DIRECTOR2_NOVELTY_SAVE {
    uint32_t RecordName[4096];  // string_crc
    float TriggerTime[4096];
    uint32_t Duration[4096];
    uint32_t NumEntries;
    float UpdateTimer;
};

struct ZOLTU_SAVE_CATEGORY_DATA {
    uint32_t TipsUnlocked[4];  // indexed by ZOLTU_TIPS::LEVEL
};

namespace ZOLTU_TIPS {
struct PENDING_TIP_INFO {
    uint32_t TipType;    // ZOLTU_TIPS::TIP_TYPE
    uint32_t IsPending;  // bool32
};
}  // namespace ZOLTU_TIPS

namespace MARLOWMODE {
struct DATA {
    struct GAME {
        uint8_t WasPlayed : 1;  // flag
        uint8_t WasGoalCompletedMask : 3;
        uint8_t : 4;
    };
    MARLOWMODE::DATA::GAME GameData[16];  // indexed by MARLOWMODE::MARLOWMODE_GAME
};
}  // namespace MARLOWMODE
