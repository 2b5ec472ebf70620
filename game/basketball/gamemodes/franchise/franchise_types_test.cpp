// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/gamemodes/franchise/franchise_types.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_COACH_SIGNING) {
    fc_testing::BitFieldProbe<FRANCHISE_COACH::SIGNING> probe;
    FC_PROBE_BIT_FIELD(probe, Wage, 36, 0, 24);
    FC_PROBE_BIT_FIELD(probe, Years, 36, 24, 3);
    FC_PROBE_BIT_FIELD(probe, OfferAge, 36, 27, 4);
    FC_PROBE_BIT_FIELD(probe, ForcedAccept, 36, 31, 1);
    FC_PROBE_BIT_FIELD(probe, PersonType, 40, 0, 3);
    FC_PROBE_BIT_FIELD(probe, Status, 40, 3, 4);
    FC_PROBE_BIT_FIELD(probe, ImpatienceLevel, 40, 7, 7);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_COLLEGETOURNEYDATA) {
    fc_testing::BitFieldProbe<FRANCHISE_COLLEGETOURNEYDATA> probe;
    FC_PROBE_BIT_FIELD(probe, TourneyInit, 1076, 0, 1);
    FC_PROBE_BIT_FIELD(probe, TourneyDay, 1076, 1, 8);
    FC_PROBE_BIT_FIELD(probe, CurArrayIndex, 1076, 9, 8);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_EVENT) {
    fc_testing::BitFieldProbe<FRANCHISE_EVENT> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 8, 0, 8);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_LINEUP_ISSUE) {
    fc_testing::BitFieldProbe<FRANCHISE_LINEUP_ISSUE> probe;
    FC_PROBE_BIT_FIELD(probe, IssueType, 4, 0, 1);
    FC_PROBE_BIT_FIELD(probe, InjuryIssueType, 4, 1, 3);
    FC_PROBE_BIT_FIELD(probe, InjurySlot, 4, 4, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_OFFSEASON_OPTION_SAVER) {
    fc_testing::BitFieldProbe<FRANCHISE_OFFSEASON_OPTION_SAVER> probe;
    FC_PROBE_BIT_FIELD(probe, OptionType, 8, 0, 2);
    FC_PROBE_BIT_FIELD(probe, TempFlag, 8, 2, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_PLAYERINJURYHISTORY) {
    fc_testing::BitFieldProbe<FRANCHISE_PLAYERINJURYHISTORY> probe;
    FC_PROBE_BIT_FIELD(probe, PlayerId, 0, 0, 16);
    FC_PROBE_BIT_FIELD(probe, InjuryType, 0, 16, 8);
    FC_PROBE_BIT_FIELD(probe, IsOnLeftSide, 0, 24, 1);
    FC_PROBE_BIT_FIELD(probe, SeasonEnding, 0, 25, 1);
    FC_PROBE_BIT_FIELD(probe, CanPlayThrough, 0, 26, 1);
    FC_PROBE_BIT_FIELD(probe, IsHealed, 0, 27, 1);
    FC_PROBE_BIT_FIELD(probe, Padding, 0, 28, 4);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_RUMOR) {
    fc_testing::BitFieldProbe<FRANCHISE_RUMOR> probe;
    FC_PROBE_BIT_FIELD(probe, Reason, 20, 0, 4);
    FC_PROBE_BIT_FIELD(probe, ItemType, 20, 4, 2);
    FC_PROBE_BIT_FIELD(probe, Visibility, 20, 6, 1);
    FC_PROBE_BIT_FIELD(probe, IsUsed, 20, 7, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SCOUT_DRAFT_PROSPECT) {
    fc_testing::BitFieldProbe<FRANCHISE_SCOUT::DRAFT_PROSPECT> probe;
    FC_PROBE_BIT_FIELD(probe, DamagedGoodsPart, 20, 0, 8);
    FC_PROBE_BIT_FIELD(probe, StoryLine, 20, 8, 6);
    FC_PROBE_BIT_FIELD(probe, HasInjuryBeenDiscovered, 20, 14, 1);
    FC_PROBE_BIT_FIELD(probe, IsHidden, 20, 15, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SCOUT_DRAFT_PROSPECT_TEAM_DATA) {
    fc_testing::BitFieldProbe<FRANCHISE_SCOUT::DRAFT_PROSPECT::TEAM_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, Stand15, 8, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Move15, 8, 5, 5);
    FC_PROBE_BIT_FIELD(probe, StandCollege3, 8, 10, 5);
    FC_PROBE_BIT_FIELD(probe, MoveCollege3, 8, 15, 5);
    FC_PROBE_BIT_FIELD(probe, StandQLX3, 8, 20, 5);
    FC_PROBE_BIT_FIELD(probe, MoveQLX3, 8, 25, 5);
    FC_PROBE_BIT_FIELD(probe, HadWorkout, 8, 30, 1);
    FC_PROBE_BIT_FIELD(probe, HadMedical, 8, 31, 1);
    FC_PROBE_BIT_FIELD(probe, ScoutingPoints, 12, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Bench, 12, 8, 6);
    FC_PROBE_BIT_FIELD(probe, Vertical, 12, 14, 6);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SIGNING) {
    fc_testing::BitFieldProbe<FRANCHISE_SIGNING> probe;
    FC_PROBE_BIT_FIELD(probe, PissedOffLevel, 32, 0, 8);
    FC_PROBE_BIT_FIELD(probe, NegotiationLevel, 32, 8, 4);
    FC_PROBE_BIT_FIELD(probe, NoTradeClause, 32, 12, 1);
    FC_PROBE_BIT_FIELD(probe, RecentOffer, 32, 13, 1);
    FC_PROBE_BIT_FIELD(probe, IsCounterOffer, 32, 14, 1);
    FC_PROBE_BIT_FIELD(probe, IsExistingOffer, 32, 15, 1);
    FC_PROBE_BIT_FIELD(probe, ForcedOffer, 32, 16, 1);
    FC_PROBE_BIT_FIELD(probe, HasMadeVerbalDeal, 32, 17, 1);
    FC_PROBE_BIT_FIELD(probe, Status, 32, 18, 4);
    FC_PROBE_BIT_FIELD(probe, Type, 32, 22, 3);
    FC_PROBE_BIT_FIELD(probe, Distribution, 32, 25, 3);
    FC_PROBE_BIT_FIELD(probe, OptionType, 32, 28, 2);
    FC_PROBE_BIT_FIELD(probe, ContractType, 32, 30, 2);
    FC_PROBE_BIT_FIELD(probe, IntCity, 40, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Years, 40, 8, 3);
    FC_PROBE_BIT_FIELD(probe, IsArchived, 40, 11, 1);
    FC_PROBE_BIT_FIELD(probe, IsUserInitiated, 40, 12, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SOCIALMEDIA_MESSAGE) {
    fc_testing::BitFieldProbe<FRANCHISE_SOCIALMEDIA::MESSAGE> probe;
    FC_PROBE_BIT_FIELD(probe, SenderIndexOverride, 36, 0, 16);
    FC_PROBE_BIT_FIELD(probe, Event, 36, 16, 10);
    FC_PROBE_BIT_FIELD(probe, SenderType, 36, 26, 3);
    FC_PROBE_BIT_FIELD(probe, MessageUnread, 36, 29, 1);
    FC_PROBE_BIT_FIELD(probe, SenderActiveStatus, 36, 30, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TEAM_CHANGE_DATA) {
    fc_testing::BitFieldProbe<FRANCHISE_TEAM_CHANGE_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, IsBeingAdded, 2, 0, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_GAMEPLAN_MANAGER) {
    fc_testing::BitFieldProbe<FRANCHISE_GAMEPLAN_MANAGER> probe;
    FC_PROBE_BIT_FIELD(probe, IsRotationBackedUp, 31972, 0, 1);
    FC_PROBE_BIT_FIELD(probe, AreCoachSettingsBackedUp, 31972, 1, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SCOUT_SCOUTING_GOAL) {
    fc_testing::BitFieldProbe<FRANCHISE_SCOUT::SCOUTING_GOAL> probe;
    FC_PROBE_BIT_FIELD(probe, FocusType, 136, 0, 3);
    FC_PROBE_BIT_FIELD(probe, FocusValue, 136, 3, 8);
    FC_PROBE_BIT_FIELD(probe, Priority, 136, 11, 1);
    FC_PROBE_BIT_FIELD(probe, NumProspects, 136, 12, 8);
    FC_PROBE_BIT_FIELD(probe, NumLastScoutingTripProspects, 136, 20, 8);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SCOUT_SCOUTING_GOAL_PROSPECT_DATA) {
    fc_testing::BitFieldProbe<FRANCHISE_SCOUT::SCOUTING_GOAL::PROSPECT_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, Index, 0, 0, 8);
    FC_PROBE_BIT_FIELD(probe, TargetScoutingPoints, 0, 8, 8);
    FC_PROBE_BIT_FIELD(probe, RelaxationPass, 0, 16, 6);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_SCOUT_SCOUTING_TRIP_PROSPECT_DATA) {
    fc_testing::BitFieldProbe<FRANCHISE_SCOUT::SCOUTING_TRIP::PROSPECT_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, GoalIndex, 3, 0, 2);
    FC_PROBE_BIT_FIELD(probe, RelaxationPass, 3, 2, 4);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TEAMRIVALRY_EVENT) {
    fc_testing::BitFieldProbe<FRANCHISE_TEAMRIVALRY_EVENT> probe;
    FC_PROBE_BIT_FIELD(probe, TeamAId, 28, 0, 16);
    FC_PROBE_BIT_FIELD(probe, TeamBId, 28, 16, 16);
    FC_PROBE_BIT_FIELD(probe, Type, 32, 0, 24);
    FC_PROBE_BIT_FIELD(probe, NumData, 32, 24, 8);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_WAIVED_PLAYER) {
    fc_testing::BitFieldProbe<FRANCHISE_WAIVED_PLAYER> probe;
    FC_PROBE_BIT_FIELD(probe, Years, 28, 0, 3);
    FC_PROBE_BIT_FIELD(probe, NoTradeClause, 32, 0, 1);
    FC_PROBE_BIT_FIELD(probe, OptionType, 32, 1, 2);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TEAM_DATA) {
    fc_testing::BitFieldProbe<FRANCHISE_TEAM_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, OverallRanking, 32632, 0, 6);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRADE_ELEMENT) {
    fc_testing::BitFieldProbe<FRANCHISE_TRADE_ELEMENT> probe;
    FC_PROBE_BIT_FIELD(probe, FromTeamId, 0, 0, 16);
    FC_PROBE_BIT_FIELD(probe, ToTeamId, 0, 16, 16);
    FC_PROBE_BIT_FIELD(probe, PlayerId, 4, 0, 16);
    FC_PROBE_BIT_FIELD(probe, ElementType, 4, 16, 2);
    FC_PROBE_BIT_FIELD(probe, PickProtection, 4, 18, 3);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRADE) {
    fc_testing::BitFieldProbe<FRANCHISE_TRADE> probe;
    FC_PROBE_BIT_FIELD(probe, NegotiationId, 8, 0, 18);
    FC_PROBE_BIT_FIELD(probe, Status, 8, 18, 4);
    FC_PROBE_BIT_FIELD(probe, IsAIInitiated, 8, 22, 1);
    FC_PROBE_BIT_FIELD(probe, ForceLegalMoney, 8, 23, 1);
    FC_PROBE_BIT_FIELD(probe, ReceivingVote1, 8, 24, 2);
    FC_PROBE_BIT_FIELD(probe, ReceivingVote2, 8, 26, 2);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRANSACTION_RECORD) {
    fc_testing::BitFieldProbe<FRANCHISE_TRANSACTION_RECORD> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 4, 0, 3);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRANSACTION) {
    fc_testing::BitFieldProbe<FRANCHISE_TRANSACTION> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 316, 0, 4);
    FC_PROBE_BIT_FIELD(probe, NumData, 316, 4, 8);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE) {
    fc_testing::BitFieldProbe<FRANCHISE> probe;
    FC_PROBE_BIT_FIELD(probe, FreeAgencyState, 148, 0, 2);
    FC_PROBE_BIT_FIELD(probe, CoachFreeAgencyState, 148, 2, 1);
    FC_PROBE_BIT_FIELD(probe, RoundRobinTeamIndex, 159, 0, 6);
    FC_PROBE_BIT_FIELD(probe, TimePeriodSimulatingTo, 160, 0, 5);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRAINING_PLAYER_TRAINING) {
    fc_testing::BitFieldProbe<FRANCHISE_TRAINING::PLAYER_TRAINING> probe;
    FC_PROBE_BIT_FIELD(probe, IntensityHistoryPointCount, 792, 0, 5);
    FC_PROBE_BIT_FIELD(probe, ProgressiveFatigueHistoryPointCount, 792, 5, 3);
    FC_PROBE_BIT_FIELD(probe, Position, 792, 8, 3);
    FC_PROBE_BIT_FIELD(probe, PlayerType, 792, 11, 5);
    FC_PROBE_BIT_FIELD(probe, Intensity, 792, 16, 3);
    FC_PROBE_BIT_FIELD(probe, AlwaysDoInjuryRecoveryIfInjured, 792, 19, 1);
    FC_PROBE_BIT_FIELD(probe, IsIntensityOverriden, 792, 20, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRAINING_TEAM_TRAINING) {
    fc_testing::BitFieldProbe<FRANCHISE_TRAINING::TEAM_TRAINING> probe;
    FC_PROBE_BIT_FIELD(probe, IntensityHistoryPointCount, 83, 0, 5);
    FC_PROBE_BIT_FIELD(probe, HomeIntensity, 83, 5, 3);
    FC_PROBE_BIT_FIELD(probe, AwayIntensity, 84, 0, 3);
    FC_PROBE_BIT_FIELD(probe, AutomateIntensity, 84, 3, 1);
    FC_PROBE_BIT_FIELD(probe, RestBeforeBackToBack, 84, 4, 1);
    FC_PROBE_BIT_FIELD(probe, RestAfterBackToBack, 84, 5, 1);
    FC_PROBE_BIT_FIELD(probe, AlwaysDoInjuryRecoveryIfInjured, 84, 6, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRAINING_TEAM_TRAINING_DAILY) {
    fc_testing::BitFieldProbe<FRANCHISE_TRAINING::TEAM_TRAINING_DAILY> probe;
    FC_PROBE_BIT_FIELD(probe, Intensity, 53, 0, 3);
    FC_PROBE_BIT_FIELD(probe, IsOverride, 53, 3, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_FRANCHISE_TRAINING_SAVED_PROFILE) {
    fc_testing::BitFieldProbe<FRANCHISE_TRAINING::SAVED_PROFILE> probe;
    FC_PROBE_BIT_FIELD(probe, Intensity, 100, 0, 3);
    FC_PROBE_BIT_FIELD(probe, IsIntensityOverriden, 100, 3, 1);
    FC_PROBE_BIT_FIELD(probe, AlwaysDoInjuryRecoveryIfInjured, 100, 4, 1);
    FC_PROBE_BIT_FIELD(probe, HomeIntensity, 100, 5, 3);
    FC_PROBE_BIT_FIELD(probe, AwayIntensity, 100, 8, 3);
    FC_PROBE_BIT_FIELD(probe, RestBeforeBackToBack, 100, 11, 1);
    FC_PROBE_BIT_FIELD(probe, RestAfterBackToBack, 100, 12, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_ACTION_HISTORY) {
    fc_testing::BitFieldProbe<DRUMAL_ACTION_HISTORY> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 5);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_ACTIONS) {
    fc_testing::BitFieldProbe<DRUMAL_ACTIONS> probe;
    FC_PROBE_BIT_FIELD(probe, ActionPointsLeftToday, 4, 0, 6);
    FC_PROBE_BIT_FIELD(probe, ActionPointsInBank, 4, 6, 6);
    FC_PROBE_BIT_FIELD(probe, IsActionActive, 4, 12, 1);
    FC_PROBE_BIT_FIELD(probe, LetUserKnowPreAction, 4, 13, 1);
    FC_PROBE_BIT_FIELD(probe, LetUserKnowPostAction, 4, 14, 1);
    FC_PROBE_BIT_FIELD(probe, HistorySize, 4, 15, 7);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_ASSISTANTGM_SUGGESTION) {
    fc_testing::BitFieldProbe<DRUMAL_ASSISTANTGM_SUGGESTION> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Data1, 0, 5, 16);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_ASSISTANTGM) {
    fc_testing::BitFieldProbe<DRUMAL_ASSISTANTGM> probe;
    FC_PROBE_BIT_FIELD(probe, NumSuggestions, 0, 0, 5);
    FC_PROBE_BIT_FIELD(probe, NumHistory, 0, 5, 5);
    FC_PROBE_BIT_FIELD(probe, WeeklyMeeting, 0, 10, 5);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_CONVERSATION_QUEUED) {
    fc_testing::BitFieldProbe<DRUMAL_CONVERSATION_QUEUED> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 8);
    FC_PROBE_BIT_FIELD(probe, SpeakerType, 0, 8, 4);
    FC_PROBE_BIT_FIELD(probe, UseVariation, 24, 0, 1);
    FC_PROBE_BIT_FIELD(probe, QueuedClear, 24, 1, 1);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_CONVERSATION) {
    fc_testing::BitFieldProbe<DRUMAL_CONVERSATION> probe;
    FC_PROBE_BIT_FIELD(probe, ConversationPurchaseState, 21116, 0, 2);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_HISTORY_AWARDS) {
    fc_testing::BitFieldProbe<DRUMAL_HISTORY::AWARDS> probe;
    FC_PROBE_BIT_FIELD(probe, Year, 0, 0, 12);
    FC_PROBE_BIT_FIELD(probe, Type, 0, 12, 2);
    FC_PROBE_BIT_FIELD(probe, Padding1, 0, 14, 18);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_RELATIONSHIPHISTORY) {
    fc_testing::BitFieldProbe<DRUMAL_RELATIONSHIPHISTORY> probe;
    FC_PROBE_BIT_FIELD(probe, Category, 8, 0, 2);
    FC_PROBE_BIT_FIELD(probe, Event, 8, 2, 7);
    FC_PROBE_BIT_FIELD(probe, _Padding, 8, 9, 23);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_RELATIONSHIP) {
    fc_testing::BitFieldProbe<DRUMAL_RELATIONSHIP> probe;
    FC_PROBE_BIT_FIELD(probe, HistorySize, 8, 0, 7);
    FC_PROBE_BIT_FIELD(probe, Type, 8, 7, 4);
    FC_PROBE_BIT_FIELD(probe, WeekStartTrust, 8, 11, 7);
    FC_PROBE_BIT_FIELD(probe, WeekStartMood, 8, 18, 7);
    FC_PROBE_BIT_FIELD(probe, _Padding, 8, 25, 7);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_RELATIONSHIP_PLAYER) {
    fc_testing::BitFieldProbe<DRUMAL_RELATIONSHIP_PLAYER> probe;
    FC_PROBE_BIT_FIELD(probe, UniqueId, 0, 0, 16);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_RELATIONS) {
    fc_testing::BitFieldProbe<DRUMAL_RELATIONS> probe;
    FC_PROBE_BIT_FIELD(probe, DisableAllRelationChanges, 0, 0, 1);
    FC_PROBE_BIT_FIELD(probe, NoDipTeamChemLength, 0, 1, 4);
    FC_PROBE_BIT_FIELD(probe, _Padding, 0, 5, 27);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_SCORE_HISTORY) {
    fc_testing::BitFieldProbe<DRUMAL_SCORE_HISTORY> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 2);
    FC_PROBE_BIT_FIELD(probe, Event, 0, 2, 6);
    FC_PROBE_BIT_FIELD(probe, Amount, 0, 8, 16);
    FC_PROBE_BIT_FIELD(probe, HasDisplayed, 0, 24, 1);
    FC_PROBE_BIT_FIELD(probe, _Padding, 0, 25, 7);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_SCORE) {
    fc_testing::BitFieldProbe<DRUMAL_SCORE> probe;
    FC_PROBE_BIT_FIELD(probe, CurrentLevel, 8, 0, 6);
    FC_PROBE_BIT_FIELD(probe, HistorySize, 8, 6, 6);
    FC_PROBE_BIT_FIELD(probe, _Padding, 8, 12, 20);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_SPONSOR_BRANDING_HISTORY) {
    fc_testing::BitFieldProbe<DRUMAL_SPONSOR_BRANDING_HISTORY> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Change, 0, 5, 8);
    FC_PROBE_BIT_FIELD(probe, NewValue, 0, 13, 8);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_SPONSORS) {
    fc_testing::BitFieldProbe<DRUMAL_SPONSORS> probe;
    FC_PROBE_BIT_FIELD(probe, BrandingValue_Private, 0, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HistorySize, 0, 8, 7);
    FC_PROBE_BIT_FIELD(probe, FreeFanNightsThisYear, 0, 15, 3);
    FC_PROBE_BIT_FIELD(probe, _Padding, 0, 18, 14);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_TASKS_DATA_TUPLE) {
    fc_testing::BitFieldProbe<DRUMAL_TASKS::DATA_TUPLE> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 4);
    FC_PROBE_BIT_FIELD(probe, Value, 0, 4, 28);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_TASKS_TASK) {
    fc_testing::BitFieldProbe<DRUMAL_TASKS::TASK> probe;
    FC_PROBE_BIT_FIELD(probe, RequestPriority, 32, 0, 2);
    FC_PROBE_BIT_FIELD(probe, ResponseStrength, 32, 2, 2);
    FC_PROBE_BIT_FIELD(probe, ExpirationType, 32, 4, 5);
    FC_PROBE_BIT_FIELD(probe, WasTalkedAbout, 32, 9, 1);
    FC_PROBE_BIT_FIELD(probe, DidWarning, 32, 10, 1);
    FC_PROBE_BIT_FIELD(probe, WasResultProcessed, 32, 11, 1);
    FC_PROBE_BIT_FIELD(probe, RemainingDuration, 32, 12, 18);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_TASKS_MANAGER) {
    fc_testing::BitFieldProbe<DRUMAL_TASKS::MANAGER> probe;
    FC_PROBE_BIT_FIELD(probe, NumTasks, 1200, 0, 5);
    FC_PROBE_BIT_FIELD(probe, NumResolvedTasks, 2404, 0, 5);
    FC_PROBE_BIT_FIELD(probe, IsUserOnTeam, 2404, 5, 1);
    FC_PROBE_BIT_FIELD(probe, IdOfTaskBeingTalkedAbout, 2404, 6, 12);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMALDATA) {
    fc_testing::BitFieldProbe<DRUMALDATA> probe;
    FC_PROBE_BIT_FIELD(probe, PlayoffAppearances, 28, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Championships, 28, 8, 8);
    FC_PROBE_BIT_FIELD(probe, PromoType, 28, 16, 4);
    FC_PROBE_BIT_FIELD(probe, EnableConversations, 28, 20, 1);
    FC_PROBE_BIT_FIELD(probe, IsInitialized, 28, 21, 1);
    FC_PROBE_BIT_FIELD(probe, BrandStrength, 28, 22, 8);
    FC_PROBE_BIT_FIELD(probe, Difficulty, 28, 30, 2);
    FC_PROBE_BIT_FIELD(probe, NumGamesToRemember, 32, 0, 7);
    FC_PROBE_BIT_FIELD(probe, OwnTeam, 32, 7, 1);
    FC_PROBE_BIT_FIELD(probe, MoveTimeForward, 32, 8, 3);
    FC_PROBE_BIT_FIELD(probe, AlwaysIgnorePhoneMessages, 32, 11, 1);
    FC_PROBE_BIT_FIELD(probe, AllowScoring, 32, 12, 1);
    FC_PROBE_BIT_FIELD(probe, ExecutiveYearAwardCount, 32, 13, 6);
    FC_PROBE_BIT_FIELD(probe, ShowWeeklyRecap, 32, 19, 1);
    FC_PROBE_BIT_FIELD(probe, Padding1, 32, 20, 12);
}

TEST(FranchiseTypesLayout, BitFieldsOf_DRUMAL_TASKS_EFFECT_DATA) {
    fc_testing::BitFieldProbe<DRUMAL_TASKS::EFFECT_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 2);
    FC_PROBE_BIT_FIELD(probe, AdjustmentType, 0, 2, 1);
    FC_PROBE_BIT_FIELD(probe, Value, 0, 3, 29);
}

TEST(FranchiseTypesLayout, BitFieldsOf_PELLIX_ONLINE_TEAM_DATA) {
    fc_testing::BitFieldProbe<PELLIX_ONLINE_TEAM_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, HasSeenPlayoffsOverNotification, 1472, 0, 1);
    FC_PROBE_BIT_FIELD(probe, IsPresentForDraft, 1472, 1, 1);
    FC_PROBE_BIT_FIELD(probe, HasSeenVotingMenuDialog, 1472, 2, 1);
    FC_PROBE_BIT_FIELD(probe, ReadyUpType, 1476, 0, 2);
    FC_PROBE_BIT_FIELD(probe, LeaguePresence, 1948, 0, 2);
}

TEST(FranchiseTypesLayout, BitFieldsOf_PELLIX_ONLINE_DATA) {
    fc_testing::BitFieldProbe<PELLIX_ONLINE_DATA> probe;
    FC_PROBE_BIT_FIELD(probe, IsSimmingCollege, 82888, 0, 1);
    FC_PROBE_BIT_FIELD(probe, IsDraftLobbyOpen, 82888, 1, 1);
    FC_PROBE_BIT_FIELD(probe, HasDraftStarted, 82888, 2, 1);
    FC_PROBE_BIT_FIELD(probe, HasAdminRequestedDraftSimulation, 82888, 3, 1);
    FC_PROBE_BIT_FIELD(probe, FE_NotReadyToInteractWithTask, 82888, 4, 1);
    FC_PROBE_BIT_FIELD(probe, HasPausedAllTimers, 82888, 5, 1);
    FC_PROBE_BIT_FIELD(probe, IsAdvancing, 82888, 6, 1);
}

}  // namespace
