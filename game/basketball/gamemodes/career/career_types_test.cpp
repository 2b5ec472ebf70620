// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/gamemodes/career/career_types.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TRACKING_GAME_DATA) {
    fc_testing::BitFieldProbe<CAREERMODE_TRACKING::GAME_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, Season, 2892, 0, 7);
    FC_PROBE_BIT_FIELD(probe, GotHot, 2892, 7, 1);
    FC_PROBE_BIT_FIELD(probe, IsSignificantGame, 2893, 0, 1);
    FC_PROBE_BIT_FIELD(probe, DidFoulOutEarly, 2893, 1, 1);
    FC_PROBE_BIT_FIELD(probe, MultiplayerGameRank, 2893, 2, 3);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TRACKING_DATA_HISTORY_ENTRY) {
    fc_testing::BitFieldProbe<CAREERMODE_TRACKING::DATA::HISTORY_ENTRY> probe;
    FC_PROBE_BIT_FIELD(probe, Event, 8, 0, 9);
    FC_PROBE_BIT_FIELD(probe, Quarter, 8, 9, 3);
    FC_PROBE_BIT_FIELD(probe, UserTeamScore, 8, 12, 8);
    FC_PROBE_BIT_FIELD(probe, OppTeamScore, 8, 20, 8);
    FC_PROBE_BIT_FIELD(probe, PackedCrowdExcitement, 8, 28, 4);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TRACKING_REQUIREMENT_ITEM_HISTORY_ENTRY) {
    fc_testing::BitFieldProbe<CAREERMODE_TRACKING::REQUIREMENT_ITEM::HISTORY_ENTRY> probe;
    FC_PROBE_BIT_FIELD(probe, Event, 12, 0, 9);
    FC_PROBE_BIT_FIELD(probe, MaxGamesAgo, 12, 9, 8);
    FC_PROBE_BIT_FIELD(probe, MaxDaysAgo, 12, 17, 8);
    FC_PROBE_BIT_FIELD(probe, CheckData, 12, 25, 1);
    FC_PROBE_BIT_FIELD(probe, CheckQuarter, 12, 26, 1);
    FC_PROBE_BIT_FIELD(probe, Quarter, 12, 27, 3);
    FC_PROBE_BIT_FIELD(probe, CheckNationalTVOrPlayoffGame, 12, 30, 1);
    FC_PROBE_BIT_FIELD(probe, IsNationalTVOrPlayoffGame, 12, 31, 1);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_PROGRESSION_DATA) {
    fc_testing::BitFieldProbe<CAREERMODE_PROGRESSION::DATA> probe;
    FC_PROBE_BIT_FIELD(probe, IsDescriptionCached, 116, 0, 1);
    FC_PROBE_BIT_FIELD(probe, IsPotentialDescriptionCached, 116, 1, 1);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_OFFCOURT_TRACKING) {
    fc_testing::BitFieldProbe<CAREERMODE_OFFCOURT::TRACKING> probe;
    FC_PROBE_BIT_FIELD(probe, ContractIdBeingNegotiated, 65732, 0, 4);
    FC_PROBE_BIT_FIELD(probe, ContractEntityBeingNegotiated, 65732, 4, 6);
    FC_PROBE_BIT_FIELD(probe, LastContractResponse, 65732, 10, 4);
    FC_PROBE_BIT_FIELD(probe, NumberOfContractsSigned, 65732, 14, 3);
    FC_PROBE_BIT_FIELD(probe, NumberOfSoftDrinkSponsorContractsSigned, 65732, 17, 3);
    FC_PROBE_BIT_FIELD(probe, NumberOfBRISKOLContractsSigned, 65732, 20, 3);
    FC_PROBE_BIT_FIELD(probe, NumberOfTANDRIQContractsSigned, 65732, 23, 3);
    FC_PROBE_BIT_FIELD(probe, NumberOfShoeContractsSigned, 65732, 26, 3);
    FC_PROBE_BIT_FIELD(probe, GameSegmentsLeftUntilNewShoeDeal, 65736, 0, 10);
    FC_PROBE_BIT_FIELD(probe, NumberOfPlayersWearingUserShoeInCurrentGame, 65736, 10, 5);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_OFFCOURT_TRACKING_CONTRACT) {
    fc_testing::BitFieldProbe<CAREERMODE_OFFCOURT::TRACKING::CONTRACT> probe;
    FC_PROBE_BIT_FIELD(probe, GameSegmentsWhenSigned, 36, 0, 15);
    FC_PROBE_BIT_FIELD(probe, GamesOnSticksWhenSigned, 36, 15, 15);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_OFFCOURT_TRACKING_ENTITY_RELATIONSHIP) {
    fc_testing::BitFieldProbe<CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP> probe;
    FC_PROBE_BIT_FIELD(probe, IsUnlocked, 12, 0, 1);
    FC_PROBE_BIT_FIELD(probe, CurrentRewardTier, 12, 1, 3);
    FC_PROBE_BIT_FIELD(probe, RemainingAnnoyedDays, 12, 4, 7);
    FC_PROBE_BIT_FIELD(probe, AngerLevel, 12, 11, 5);
    FC_PROBE_BIT_FIELD(probe, AngerLevelCooldown, 12, 16, 10);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT) {
    fc_testing::BitFieldProbe<CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT> probe;
    FC_PROBE_BIT_FIELD(probe, TeamId, 4, 0, 16);
    FC_PROBE_BIT_FIELD(probe, NumOfGamesAfterUnlock, 4, 16, 8);
    FC_PROBE_BIT_FIELD(probe, IsUnlocked, 4, 24, 1);
    FC_PROBE_BIT_FIELD(probe, IsUnlockQueued, 4, 25, 1);
    FC_PROBE_BIT_FIELD(probe, AreMessagesPending, 4, 26, 1);
    FC_PROBE_BIT_FIELD(probe, IsBillBoardExpired, 4, 27, 1);
    FC_PROBE_BIT_FIELD(probe, HasShown, 4, 28, 1);
    FC_PROBE_BIT_FIELD(probe, GameDayHomeTeamId, 12, 0, 16);
    FC_PROBE_BIT_FIELD(probe, GameDayAwayTeamId, 12, 16, 16);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TEXTING_LINE_HISTORY) {
    fc_testing::BitFieldProbe<CAREERMODE_TEXTING::LINE_HISTORY> probe;
    FC_PROBE_BIT_FIELD(probe, StructurePart, 8, 0, 3);
    FC_PROBE_BIT_FIELD(probe, IsUserLine, 8, 3, 1);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TEXTING_SECTION_DATA) {
    fc_testing::BitFieldProbe<CAREERMODE_TEXTING::SECTION_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 4);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TEXTING_CONVERSATION_DATA) {
    fc_testing::BitFieldProbe<CAREERMODE_TEXTING::CONVERSATION_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, NumLinesChosen, 548, 0, 5);
    FC_PROBE_BIT_FIELD(probe, IsRead, 548, 5, 1);
    FC_PROBE_BIT_FIELD(probe, IsStale, 548, 6, 1);
    FC_PROBE_BIT_FIELD(probe, IsCompleted, 548, 7, 1);
    FC_PROBE_BIT_FIELD(probe, IsImportantPartCompleted, 548, 8, 1);
    FC_PROBE_BIT_FIELD(probe, DidUserClaimReward, 548, 9, 1);
    FC_PROBE_BIT_FIELD(probe, SenderType, 548, 10, 5);
    FC_PROBE_BIT_FIELD(probe, SenderEntity, 548, 15, 7);
    FC_PROBE_BIT_FIELD(probe, SubjectType, 548, 22, 8);
    FC_PROBE_BIT_FIELD(probe, SubjectEntity, 552, 0, 7);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TEXTING_QUEUED_CONVERSATION_DATA) {
    fc_testing::BitFieldProbe<CAREERMODE_TEXTING::QUEUED_CONVERSATION_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, SenderType, 16, 0, 5);
    FC_PROBE_BIT_FIELD(probe, SenderEntity, 16, 5, 7);
    FC_PROBE_BIT_FIELD(probe, SubjectType, 16, 12, 8);
    FC_PROBE_BIT_FIELD(probe, SubjectEntity, 16, 20, 7);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_TEAMMOOD_PLAYER_MOOD_DATA) {
    fc_testing::BitFieldProbe<CAREERMODE_TEAMMOOD::PLAYER_MOOD_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, PlayerId, 0, 0, 16);
    FC_PROBE_BIT_FIELD(probe, Mood, 0, 16, 3);
}

TEST(CareerTypesLayout, BitFieldsOf_CAREERMODE_STAT_OBJECTIVE) {
    fc_testing::BitFieldProbe<CAREERMODE_STAT_OBJECTIVE> probe;
    FC_PROBE_BIT_FIELD(probe, Stat, 0, 0, 5);
    FC_PROBE_BIT_FIELD(probe, State, 0, 5, 2);
}

TEST(CareerTypesLayout, BitFieldsOf_MARLOWMODE_DATA_GAME) {
    fc_testing::BitFieldProbe<MARLOWMODE::DATA::GAME> probe;
    FC_PROBE_BIT_FIELD(probe, WasPlayed, 0, 0, 1);
    FC_PROBE_BIT_FIELD(probe, WasGoalCompletedMask, 0, 1, 3);
}

}  // namespace
