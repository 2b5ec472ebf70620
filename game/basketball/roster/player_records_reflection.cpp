// Reflection registrations of the roster player records: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_PLAYERDATA_0[] = {Dim(20)};
R::ARRAY kA_PLAYERDATA_1[] = {Dim(20)};
R::ARRAY kA_PLAYERDATA_2[] = {Dim(25)};
R::ARRAY kA_PLAYERDATA_3[] = {Dim(16)};
R::ARRAY kA_PLAYERDATA_4[] = {Dim(20)};
R::ARRAY kA_PLAYERDATA_5[] = {Dim(5)};
R::ARRAY kA_PLAYERDATA_6[] = {Dim(5)};
R::ARRAY kA_PLAYERDATA_7[] = {Dim(46)};
R::ARRAY kA_PLAYERDATA_8[] = {Dim(46)};
R::ARRAY kA_PLAYERDATA_9[] = {Dim(5)};
R::ARRAY kA_PLAYERDATA_10[] = {Dim(31)};
R::ARRAY kA_PLAYERDATA_11[] = {Dim(16, "PLAYERDATA_WEAR_AND_TEAR_BODY_PART")};
R::MEMBER k_PLAYERDATAMembers[] = {
    Member("UnlocalizedLastName", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_PLAYERDATA_0, 1),
    Member("UnlocalizedFirstName", "char16", 40, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_PLAYERDATA_1, 1),
    Member("LocalizedLastName", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UniqueSignatureId", "string_crc", 84, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Weight", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentTeam_Internal", "TEAMDATA", 96, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ClanId", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(30, 0)),
    Member("FirstNameVetted", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("LastNameVetted", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("GraphicId", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("BirthYear", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 16)),
    Member("BirthMonth", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BirthDay", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Type", "PLAYERDATA_TYPE", 112, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 5)),
    Member("IsActive", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("IsHidden", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("IsGenerated", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("IsDraftProspect", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("WasDrafted", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("JerseyNumber", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 13)),
    Member("PeakAge", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 20)),
    Member("PeakEnd", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("IsDLeagueSendDown", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("SeasonHighDefensiveRebounds", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 1)),
    Member("HairLength", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 7)),
    Member("PreInjuryAccessoryAwayColor2", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 116, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 15)),
    Member("FaceMaskType", "PLAYERDATA_FACEMASK", 116, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 19)),
    Member("GLeagueTeam", "GLEAGUE_TEAM_ID", 116, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 21)),
    Member("GogglesItemsColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 116, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("FillerBits", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("ContractTeam_Internal", "TEAMDATA", 120, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Head", "HEADDATA", 128, 48, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Appearance", "APPEARANCEDATA", 136, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SkinData", "SKINDATA", 144, 1960, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerAccessoryData", "PLAYERACCESSORYDATA", 152, 280, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerBoostData", "PLAYERBOOSTDATA", 160, 128, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ViredureData", "VIREDUREDATA", 168, 632, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CollegeCollegeId", "u16", 176, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DraftedTeamId", "u16", 178, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PreviousTeamId", "u16", 180, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("HometownTeamId", "u16", 182, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PortraitTeamId", "u16", 184, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MuralTeamId", "u16", 186, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ActionShotTeamId", "u16", 188, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SignatureId", "string_crc", 192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AudioSignatureId", "string_crc", 196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActionShotId", "u16", 200, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PhotoId", "u16", 202, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UniqueId", "u16", 204, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("KASHLINDuplicateId", "u16", 206, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("InjuryType1", "PLAYERDATA_INJURY", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Position", "PLAYERDATA_POSITION", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("SecondaryPosition", "PLAYERDATA_POSITION", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 11)),
    Member("TertiaryPosition", "PLAYERDATA_POSITION", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 14)),
    Member("IsGameDataHack", "bool32", 208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("PlayingTime", "u32", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 18)),
    Member("BestHand", "PLAYERDATA_BESTHAND", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("BestDunkHand", "PLAYERDATA_BESTDUNKHAND", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("DaysSinceLastAggravation", "u32", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("SeasonStats", "s16", 212, 2, R::INT, PUBLIC | ALIGN(1), kA_PLAYERDATA_2, 1),
    Member("SigningCooldownLeft", "u16", 262, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(7, 0)),
    Member("InjuryHealedPercentage1", "u16", 262, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(7, 7)),
    Member("PNOTier", "u16", 262, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(2, 14)),
    Member("IsoSpin", "SIG_ISO_SPIN", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("UsesMouthpiece", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("DisableBigHead", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("Team", "PLAYERDATA_TEAM", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 7)),
    Member("TemporaryFlag", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("NotInterested", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("SockItemsHome", "PLAYER_APPEARANCE_SOCKITEMS", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 11)),
    Member("SockItemsAway", "PLAYER_APPEARANCE_SOCKITEMS", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 15)),
    Member("SockItemsHomeColor", "PLAYER_APPEARANCE_SOCKCOLOR", 264, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 19)),
    Member("SockItemsAwayColor", "PLAYER_APPEARANCE_SOCKCOLOR", 264, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 22)),
    Member("LeftKneeItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 264, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 25)),
    Member("IsCelebrity", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("FaceOfTheFranchise", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("HasFakeAttributes", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("HotZoneThreeCenter", "HOT_ZONE_HEAT", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("IsDraftedInTeamExpansion", "bool32", 268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("Morale_Private", "float", 272, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MVPAwardShares", "float", 276, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HallOfFameRating", "float", 280, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CrowdExcitementMultiplier", "float", 284, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShoeHomeStyle", "u32", 288, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 0)),
    Member("ShoeAwayStyle", "u32", 288, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 13)),
    Member("ShoeLockedVendor", "PLAYERDATA_SHOEVENDOR", 288, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("ShoeHomeColorway", "string_crc", 292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShoeAwayColorway", "string_crc", 296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadbandCustomColor", "u8<4>", 300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GogglesType", "PLAYERDATA_GOGGLES", 304, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("ShortsItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 4)),
    Member("ShortsItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 7)),
    Member("LeftArmItems", "PLAYER_APPEARANCE_ARMITEMS", 304, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("LeftArmItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("LeftArmItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("RightArmItems", "PLAYER_APPEARANCE_ARMITEMS", 304, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 21)),
    Member("RightArmItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("RightArmItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("LeftElbowItems", "PLAYER_APPEARANCE_ELBOWITEMS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("LeftElbowItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 4)),
    Member("LeftElbowItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 7)),
    Member("RightElbowItems", "PLAYER_APPEARANCE_ELBOWITEMS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 10)),
    Member("RightElbowItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 14)),
    Member("RightElbowItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 17)),
    Member("LeftWristItems", "PLAYER_APPEARANCE_WRISTITEMS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("LeftWristItemsHomeColor", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("LeftWristItemsAwayColor", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("RightWristItemsHomeColor", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("RightWristItemsAwayColor", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("LeftArmtapeItem", "PLAYER_APPEARANCE_ARMTAPE", 312, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("LeftArmtapeItemHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 11)),
    Member("LeftArmtapeItemAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 14)),
    Member("RightArmtapeItem", "PLAYER_APPEARANCE_ARMTAPE", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 17)),
    Member("RightArmtapeItemHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 20)),
    Member("RightArmtapeItemAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 23)),
    Member("TwoWayQLXDaysLeft", "u32", 312, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("LeftFingerItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("LeftFingerItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("RightFingerItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("RightFingerItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("LeftLegItems", "PLAYER_APPEARANCE_LEGITEMS", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("LeftLegItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 16)),
    Member("LeftLegItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 19)),
    Member("RightLegItems", "PLAYER_APPEARANCE_LEGITEMS", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 22)),
    Member("RightLegItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("RightLegItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("LeftKneeItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("LeftKneeItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("RightKneeItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("RightKneeItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("LeftAnkleItems", "PLAYER_APPEARANCE_ANKLEITEMS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("LeftAnkleItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("LeftAnkleItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("RightAnkleItems", "PLAYER_APPEARANCE_ANKLEITEMS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("RightAnkleItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("RightAnkleItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("ShortsItems", "PLAYER_APPEARANCE_SHORTSITEMS", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("PlayType1", "PLAYERDATA_PLAYTYPE", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("PlayType2", "PLAYERDATA_PLAYTYPE", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("PlayType3", "PLAYERDATA_PLAYTYPE", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("PlayType4", "PLAYERDATA_PLAYTYPE", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("HasQualifyingOffer", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("OffSeasonFreeAgent", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("IsPlayInitiator", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("AllStar3Pter", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("AllStarDunker", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("IsFourOut", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("TenDayContractDaysLeft", "u32", 324, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 22)),
    Member("PlayerType", "PLAYERDATA_PLAYERTYPE", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 26)),
    Member("IsEligibleForFantasyDraft", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("CachedOverall_NeverCall", "float", 328, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CachedOffenseRating_NeverCall", "float", 332, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CachedDefenseRating_NeverCall", "float", 336, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ProgressiveFatigue", "u32", 340, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("FlipFirstLastNames", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("YearDrafted_Internal", "u32", 340, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PositionEdited", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("CareerHighTotalPoints", "u32", 340, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 17)),
    Member("CareerHighFieldGoalsMade", "u32", 340, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("CareerHighFieldGoalsAttempted", "u32", 344, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("CareerHighSteals", "u32", 344, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 7)),
    Member("CareerHighBlocks", "u32", 344, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 12)),
    Member("PreInjuryAccessory1", "u32", 344, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 17)),
    Member("PreInjuryAccessory2", "u32", 344, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 22)),
    Member("CareerHighThreePointShotsAttempted", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("CareerHighFreeThrowsAttempted", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("CareerHighFreeThrowsMade", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("CareerHighThreePointShotsMade", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("SeasonHighThreePointShotsAttempted", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 24)),
    Member("SeasonHighThreePointShotsMade", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("SpecialCaseName", "PLAYERDATA_SPECIALCASE_NAME", 352, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("SeasonHighTotalPoints", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("SeasonHighFieldGoalsMade", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 16)),
    Member("SeasonHighFieldGoalsAttempted", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 23)),
    Member("SeasonHighBlocks", "u32", 356, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("SeasonHighSteals", "u32", 356, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("ShotRelease", "SIG_SHOT_RELEASE", 356, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("ShotRelease2", "SIG_SHOT_RELEASE", 356, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 20)),
    Member("HasDoneDunkContest", "bool32", 356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IsGenerationalPlayer", "bool32", 356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("ShotJumper", "SIG_SHOT_JUMPER", 360, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("SeasonHighFreeThrowsAttempted", "u32", 360, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 10)),
    Member("SeasonHighFreeThrowsMade", "u32", 360, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 16)),
    Member("SeasonHighAssists", "u32", 360, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 22)),
    Member("HadCareerEndedByInjury", "bool32", 360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("ShotContested", "SIG_SHOT_CONTESTED", 364, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("HotZoneThreeRight", "HOT_ZONE_HEAT", 364, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 5)),
    Member("HotZoneCloseLeft", "HOT_ZONE_HEAT", 364, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 7)),
    Member("HotZoneCloseRight", "HOT_ZONE_HEAT", 364, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 9)),
    Member("DeadCapTemporaryPlayerType", "PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPE", 364, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 11)),
    Member("IsoStepback", "SIG_ISO_STEPBACK", 364, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 13)),
    Member("PostHook", "SIG_POST_HOOK", 364, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("CreatedNickname", "PLAYERDATA_CREATED_NICKNAME", 364, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 24)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 368, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("HotZoneThreeLeft", "HOT_ZONE_HEAT", 368, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("PostOneStepPullup", "SIG_POST_1STEP_PULLUP", 368, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 6)),
    Member("FaceType", "PLAYERDATA_FACETYPE", 368, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 10)),
    Member("ImportantInjuryRecovery", "bool32", 368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("PostSpinShot", "SIG_POST_SPIN_SHOT", 368, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 13)),
    Member("KASHLINTheme", "string_crc", 372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINStadiumRevealAnim", "string_crc", 376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RightKneeItems", "PLAYER_APPEARANCE_KNEEITEMS", 380, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("ShirtsItemsHomeColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 380, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 4)),
    Member("OriginalInjuryType1", "PLAYERDATA_INJURY", 380, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 7)),
    Member("PostFade", "SIG_POST_FADE", 380, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 15)),
    Member("ShotSpin", "SIG_SHOT_SPIN", 380, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 21)),
    Member("HasUsedTradeReasonThisSeasonInternal", "u32", 380, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("Wage", "u32", 384, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("TwoWayWasCalledUpToday", "bool32", 384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Wage2", "u32", 388, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("IsHistoric", "bool32", 388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Wage3", "u32", 392, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("IsDLeague", "bool32", 392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Wage4", "u32", 396, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("RecentDraftSigning", "bool32", 396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Wage5", "u32", 400, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("IsKneeFrequencyPaired", "bool32", 400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Wage6", "u32", 404, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("ShortsType", "PLAYERDATA_SHORTS_TYPE", 408, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("LastYearWage", "u32", 412, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 0)),
    Member("QualifiesForWorldSquad", "bool32", 412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("ChinaFirstName", "string_crc", 416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChinaLastName", "string_crc", 420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NickName_Low", "char16", 424, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_PLAYERDATA_3, 1),
    Member("JerseyNickName", "char16", 456, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_PLAYERDATA_4, 1),
    Member("TenDayContractWithTeam", "u64", 496, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(36, 0)),
    Member("LeagueOvrRatingRanking", "u64", 496, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(14, 36)),
    Member("LeagueOvrRatingRankingByPosition", "u64", 496, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(14, 50)),
    Member("SecondTenDayContractWithTeam", "u64", 504, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(36, 0)),
    Member("ConferenceOvrRatingRanking", "u64", 504, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(14, 36)),
    Member("ConferenceOvrRatingRankingByPosition", "u64", 504, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(14, 50)),
    Member("LeaguePERScoreRanking", "u16", 512, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LeaguePERScoreRankingByPosition", "u16", 514, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ConferencePERScoreRanking", "u16", 516, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ConferencePERScoreRankingByPosition", "u16", 518, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("RookieOfWeek", "u32", 520, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Loyalty", "u32", 520, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 5)),
    Member("PlayForWinner", "u32", 520, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 12)),
    Member("FinancialSecurity", "u32", 520, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 19)),
    Member("LayupPackage", "SIG_LAYUP", 520, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("JerseySales", "u32", 524, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FirstLastNameSID", "s16", 528, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("NoTradeDaysLeft", "u16", 530, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ResignStatus", "PLAYERDATA_RESIGN_STATUS", 532, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("InjuryHealedPercentage2", "u32", 532, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 3)),
    Member("OffensivePlayerType", "PLAYERDATA_PLAYERTYPE", 532, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("RightWristItems", "PLAYER_APPEARANCE_WRISTITEMS", 532, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 15)),
    Member("SigPlayerIntro1", "SIG_PREGAME_INTRO", 532, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 19)),
    Member("UnfazedHiddenTrait", "PLAYERDATA_BADGE_LEVEL", 532, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("PlayerOfMonth", "u32", 536, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("RequiredSocialMediaFollowers", "u32", 536, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(23, 7)),
    Member("HotZoneThreeRightCenter", "HOT_ZONE_HEAT", 536, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("TeamHistory0TeamId", "u16", 540, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamHistory1TeamId", "u16", 542, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamHistory2TeamId", "u16", 544, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ProScoutingIndex", "u16", 546, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GameScoreHistoryValue", "float", 548, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_5, 1),
    Member("GameScoreHistoryDate", "SCHEDULEDATE", 568, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_PLAYERDATA_6, 1),
    Member("TeamHistory0Date", "SCHEDULEDATE", 588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamHistory1Date", "SCHEDULEDATE", 592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamHistory2Date", "SCHEDULEDATE", 596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuryStartDate1", "SCHEDULEDATE", 600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuryStartDate2", "SCHEDULEDATE", 604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LatestInjuryHealedStartDate", "SCHEDULEDATE", 608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LatestInjuryHealedDate", "SCHEDULEDATE", 612, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateLastChitChatUsed", "SCHEDULEDATE", 616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINMomentDate", "SCHEDULEDATE", 620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MoraleEventType", "PLAYERDATA_MORALE_EVENT", 624, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0), kA_PLAYERDATA_7,
           1),
    Member("MoraleEventAdjustment", "s8", 670, 1, R::INT, PUBLIC | ALIGN(0), kA_PLAYERDATA_8, 1),
    Member("DunkPackage5", "PLAYERDATA_DUNK_PACKAGE", 716, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage6", "PLAYERDATA_DUNK_PACKAGE", 716, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage7", "PLAYERDATA_DUNK_PACKAGE", 716, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage8", "PLAYERDATA_DUNK_PACKAGE", 716, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DunkPackage9", "PLAYERDATA_DUNK_PACKAGE", 720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage10", "PLAYERDATA_DUNK_PACKAGE", 720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage11", "PLAYERDATA_DUNK_PACKAGE", 720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage12", "PLAYERDATA_DUNK_PACKAGE", 720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("PreservedId", "u32", 724, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InjuryDurationMinutes1", "u32", 728, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(20, 0)),
    Member("InjuryStatus1", "INJURY_STATUS", 728, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 20)),
    Member("InjuryStatus2", "INJURY_STATUS", 728, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 23)),
    Member("ForceNonStarter", "PLAYERDATA_FORCE_NON_STARTER_TYPE", 728, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("IsSocialMediaFollower", "bool32", 728, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("KASHLINInclude", "bool32", 728, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("IsInjuryOnLeftBodyPart1", "bool32", 728, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("LatestInjurySlot", "u32", 728, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("InjuryDurationMinutes2", "u32", 732, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(20, 0)),
    Member("ShotChartDataIndex", "u32", 732, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 20)),
    Member("IsCareerEndingInjuryNotAllowed", "bool32", 732, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IsInjuryOnLeftBodyPart2", "bool32", 732, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("FreeThrow", "SIG_FREE_THROW", 736, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("IsoHesitation", "SIG_ISO_HESITATION", 736, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("PreInjuryAccessoryBodyPart2", "PLAYERDATA_INJURY_ACCESSORY_BODY_PART", 736, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("InjuryType2", "PLAYERDATA_INJURY", 736, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("OriginalInjuryType2", "PLAYERDATA_INJURY", 736, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("LeftArmtapeItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 740, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("TripleThreatStyle", "SIG_TRIPLETHREAT_STYLE", 740, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 3)),
    Member("DunkPackage13", "PLAYERDATA_DUNK_PACKAGE", 740, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage14", "PLAYERDATA_DUNK_PACKAGE", 740, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage15", "PLAYERDATA_DUNK_PACKAGE", 740, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("GameScoreHistoryMinutes", "u8", 744, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_PLAYERDATA_9, 1),
    Member("OriginalPotential", "u8", 749, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("YearsOfAcquiredPlayer", "s16", 750, 2, R::INT, PUBLIC | ALIGN(1) | BITS(6, 0)),
    Member("DraftedPick", "u16", 750, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(6, 6)),
    Member("KASHLIN_OverrideLogoName", "char8", 752, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_PLAYERDATA_10, 1),
    Member("PlayerOfWeek", "u32", 784, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 0)),
    Member("DunkPackage4", "PLAYERDATA_DUNK_PACKAGE", 784, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 9)),
    Member("IsoBehindBack", "SIG_ISO_BEHINDBACK", 784, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 17)),
    Member("DraftedRound", "u32", 784, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 21)),
    Member("VoiceType", "PLAYERDATA_VOICE_TYPE", 784, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 25)),
    Member("HotZoneMedRightCenter", "HOT_ZONE_HEAT", 784, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 27)),
    Member("ContractOption", "PLAYERDATA_CONTRACT_OPTION", 784, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 29)),
    Member("RetiredJerseyNumber", "bool32", 784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("DunkPackage1", "PLAYERDATA_DUNK_PACKAGE", 788, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage2", "PLAYERDATA_DUNK_PACKAGE", 788, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage3", "PLAYERDATA_DUNK_PACKAGE", 788, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ProYearCounted", "bool32", 788, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("PreInjuryAccessoryHomeColor1", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 788, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 25)),
    Member("ShirtsItems", "PLAYER_APPEARANCE_SHIRTSITEMS", 788, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 29)),
    Member("IsPendingAcquiredPlayer", "bool32", 788, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("YearsWithTeam", "u32", 792, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("ExtensionNoTradeClause", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("CachedOverallValid", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("LeftKneeItems", "PLAYER_APPEARANCE_KNEEITEMS", 792, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 7)),
    Member("ShirtsItemsAwayColor", "PLAYER_APPEARANCE_ACCESSORY_COLORS", 792, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 11)),
    Member("SigJumpballStand", "SIG_JUMPBALL_STAND", 792, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 14)),
    Member("IsoCrossover", "SIG_ISO_CROSSOVER", 792, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 19)),
    Member("AmbientPackage2Weight", "u32", 792, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 24)),
    Member("IsProtectedInDraft", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("SeasonRetired", "u32", 796, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("ShotSideHop", "SIG_SHOT_SIDE_HOP", 796, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 7)),
    Member("CareerHighAssists", "u32", 796, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 13)),
    Member("CareerHighRebounds", "u32", 796, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 19)),
    Member("ProgressionPlayerType", "PLAYERDATA_PLAYERTYPE", 796, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 25)),
    Member("EurostashRedraft", "bool32", 796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IsFlagged", "bool32", 796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("TrainingIndex", "u32", 800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("PreInjuryAccessoryBodyPart1", "PLAYERDATA_INJURY_ACCESSORY_BODY_PART", 800, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 10)),
    Member("FreeAgencyType", "FREE_AGENCY_TYPE", 800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("BoringPercent", "u32", 800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 16)),
    Member("HotZoneUnderBasket", "HOT_ZONE_HEAT", 800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 23)),
    Member("HotZoneCloseCenter", "HOT_ZONE_HEAT", 800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 25)),
    Member("HotZoneMedLeftCenter", "HOT_ZONE_HEAT", 800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 27)),
    Member("HotZoneMedCenter", "HOT_ZONE_HEAT", 800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 29)),
    Member("HadImportantInjury", "bool32", 800, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("AmbientPackage1", "SIG_AMBIENT_PACKAGE", 804, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AmbientPackage2", "SIG_AMBIENT_PACKAGE", 804, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("RightArmtapeItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 804, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 16)),
    Member("AmbientPackage1Weight", "u32", 804, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 19)),
    Member("HotZoneMedRight", "HOT_ZONE_HEAT", 804, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("HotZoneMedLeft", "HOT_ZONE_HEAT", 804, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 28)),
    Member("MakeACoach", "bool32", 804, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IngameHoodie", "bool32", 804, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("RosterYear", "u32", 808, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("AmbientPackage3Weight", "u32", 808, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 11)),
    Member("YearsLeft", "u32", 808, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 18)),
    Member("ShotTiming", "SIG_SHOT_TIMING", 808, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 23)),
    Member("ShotDribblePullup", "SIG_SHOT_DRIBBLE_PULLUP", 808, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("WearAndTear", "u8", 812, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_PLAYERDATA_11, 1),
    Member("OffSeasonFreeAgentExtendedDeadline", "bool32", 828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("RecentlyTraded", "bool32", 828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("DraftedFantasyPick", "u32", 828, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 2)),
    Member("DraftedFantasyRound", "DRAFT_ROUND", 828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("ContractLength", "u32", 828, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("ExtensionLength", "u32", 828, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("ExtensionOption", "PLAYERDATA_CONTRACT_OPTION", 828, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 18)),
    Member("ShotFromFake", "SIG_SHOT_FROM_FAKE", 828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("QlxShotCelebration", "SIG_QLX_SHOT_CELEBRATION", 828, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HeadbandLogoPosition", "PLAYERDATA_HEADBANDLOGO_POSITION", 832, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("RosterType", "TEAMDATA_PLAYER_ROSTER_TYPE", 832, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("LatestInjuryHealedOriginalType", "PLAYERDATA_INJURY", 832, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 6)),
    Member("SeasonHighRebounds", "u32", 832, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 14)),
    Member("NoTradeClause", "bool32", 832, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("IsWaived", "bool32", 832, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("ShotBlendingRatio", "u32", 832, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 22)),
    Member("DaysInDLeague", "u32", 832, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("ProgressionMinutesPlayed", "u32", 836, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 0)),
    Member("ProgressionTotalTeamRegulationGameLength", "u32", 836, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 12)),
    Member("ProgressionTeamGamesPlayed", "u32", 836, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("HeadbandFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("ShirtsItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("ShortsItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("LeftWristItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("RightWristItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("LeftElbowItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("RightElbowItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("LeftArmItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("IsArmFrequencyPaired", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("RightArmItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 25)),
    Member("LeftLegItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 28)),
    Member("IsLegFrequencyPaired", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("AmbientPackage3", "SIG_AMBIENT_PACKAGE", 844, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("RightLegItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("RightKneeItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 11)),
    Member("LeftAnkleItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 14)),
    Member("RightAnkleItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 17)),
    Member("LeftFingerItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 20)),
    Member("RightFingerItemFrequency", "PLAYERDATA_ACCESSORY_FREQUENCY", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 23)),
    Member("JerseyNameType", "PLAYERDATA_JERSEY_NAME_TYPE", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("PreInjuryAccessoryAwayColor1", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("EvolutionLevel", "u32", 848, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("IsPlayable", "bool32", 848, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("PassStyle", "SIG_PASS_STYLE", 848, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("IsKeldrimAttendee", "bool32", 848, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("PreInjuryAccessoryHomeColor2", "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS", 848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 9)),
    Member("LeftFingerItems", "PLAYER_APPEARANCE_FINGERITEMS", 848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 13)),
    Member("RightFingerItems", "PLAYER_APPEARANCE_FINGERITEMS", 848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 17)),
    Member("YearsPro", "u32", 848, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 21)),
    Member("BirdYears", "u32", 848, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 26)),
    Member("DaysSinceDeclarationToExtend", "u32", 852, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("WarmupOutfitConfiguration", "string_crc", 856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccessoriesWithHeadband", "string_crc", 860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccessoriesWithoutHeadband", "string_crc", 864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchOutfit", "string_crc", 868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumGamesMissedDueToInjury", "u32", 872, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("PregameOutfit", "PLAYERDATA_PREGAME_OUTFIT", 872, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 7)),
    Member("ShortsLength", "PLAYERDATA_SHORTSLENGTH", 872, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 9)),
    Member("MotionStyle", "SIG_MOTION_STYLE", 872, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 13)),
    Member("DribbleStyle", "SIG_DRIBBLE_STYLE", 872, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 19)),
    Member("KASHLINOfflineOnly", "bool32", 872, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("KASHLINAuctionable", "bool32", 872, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("IsoSizeupSig", "SIG_ISO_SIZEUP_SIG", 876, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("IsoSizeupEscape", "SIG_ISO_SIZEUP_ESCAPE", 876, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("CareerHighOffensiveRebounds", "u32", 876, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 14)),
    Member("CareerHighDefensiveRebounds", "u32", 876, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 20)),
    Member("SeasonHighOffensiveRebounds", "u32", 876, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("MinPotential", "u32", 880, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("MaxPotential", "u32", 880, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("BoomPercent", "u32", 880, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 14)),
    Member("BustPercent", "u32", 880, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 21)),
    Member("GrowthCurve", "PLAYERDATA_PROGRESSION_CURVE", 880, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 28)),
    Member("DeclineCurve", "PLAYERDATA_PROGRESSION_CURVE", 880, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("RookieOfMonth", "u32", 884, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("MuralId", "u32", 884, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(22, 3)),
    Member("SkinType", "PLAYERDATA_SKINTYPE", 884, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 25)),
    Member("MinEvoLevelForSecondaryPosition", "u32", 884, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 28)),
    Member("LoadAsCreatedPlayerIfArtIsMissing", "bool32", 884, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("ShouldPreserveBitfield", "u32", 888, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("KASHLINRevealUniformId", "u32", 888, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 2)),
    Member("CareerHighMinutesPlayed", "u32", 888, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 18)),
    Member("SeasonHighMinutesPlayed", "u32", 888, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("TOVRINClothesType", "PLAYERDATA_TOVRIN_CLOTHES_TYPE", 892, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("MustRetireNextYear", "bool32", 892, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("OrgRole", "PLAYERDATA_ORG_ROLE", 892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 4)),
    Member("HotZoneThreeLeftCenter", "HOT_ZONE_HEAT", 892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 7)),
    Member("GumChewer", "bool32", 892, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("NoMadDunk", "bool32", 892, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("HeadbandColor", "PLAYERDATA_HEADBAND", 892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 11)),
    Member("FreefallStyle", "SIG_FREEFALL_STYLE", 892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 15)),
    Member("SigPlayerIntro2", "SIG_PREGAME_INTRO", 892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 19)),
    Member("EuroStashYearsLeft", "u32", 892, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("ShotDefensiveImmunityModifier", "PLAYERDATA_SHOT_ANIM_MODIFIER", 892, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("ShotTimingImpactModifier", "PLAYERDATA_SHOT_ANIM_MODIFIER", 896, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE", "u32", 896, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(30, 2)),
    Member("PreviousDrivingLayupAbilityRaw", "u8", 900, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostFadeawayAbilityRaw", "u8", 901, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostHookAbilityRaw", "u8", 902, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostControlAbilityRaw", "u8", 903, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDrawFoulAbilityRaw", "u8", 904, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotCloseAbilityRaw", "u8", 905, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotMidrangeAbilityRaw", "u8", 906, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotThreeAbilityRaw", "u8", 907, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotFreeThrowAbilityRaw", "u8", 908, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousBallControlAbilityRaw", "u8", 909, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPassIQAbilityRaw", "u8", 910, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPassAccuracyAbilityRaw", "u8", 911, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousReboundOffenseAbilityRaw", "u8", 912, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousReboundDefenseAbilityRaw", "u8", 913, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousInteriorDefenseAbilityRaw", "u8", 914, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPerimeterDefenseAbilityRaw", "u8", 915, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousLateralQuicknessAbilityRaw", "u8", 916, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPassPerceptionAbilityRaw", "u8", 917, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousBlockAbilityRaw", "u8", 918, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStealAbilityRaw", "u8", 919, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDefensiveConsistencyAbilityRaw", "u8", 920, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousHelpDefenseIQAbilityRaw", "u8", 921, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStandingDunkAbilityRaw", "u8", 922, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDrivingDunkAbilityRaw", "u8", 923, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpeedAbilityRaw", "u8", 924, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpeedWithBallAbilityRaw", "u8", 925, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousQuicknessAbilityRaw", "u8", 926, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousVerticalAbilityRaw", "u8", 927, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStrengthAbilityRaw", "u8", 928, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStaminaAbilityRaw", "u8", 929, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousHustleAbilityRaw", "u8", 930, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotIQAbilityRaw", "u8", 931, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousOffensiveConsistencyAbilityRaw", "u8", 932, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousIntangiblesRaw", "u8", 933, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPotentialRaw", "u8", 934, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityHeadAbilityRaw", "u8", 935, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityNeckAbilityRaw", "u8", 936, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityBackAbilityRaw", "u8", 937, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityShoulderLeftAbilityRaw", "u8", 938, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityShoulderRightAbilityRaw", "u8", 939, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityElbowLeftAbilityRaw", "u8", 940, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityElbowRightAbilityRaw", "u8", 941, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityHipLeftAbilityRaw", "u8", 942, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityHipRightAbilityRaw", "u8", 943, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityKneeLeftAbilityRaw", "u8", 944, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityKneeRightAbilityRaw", "u8", 945, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityAnkleLeftAbilityRaw", "u8", 946, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityAnkleRightAbilityRaw", "u8", 947, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityFootLeftAbilityRaw", "u8", 948, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityFootRightAbilityRaw", "u8", 949, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityOtherAbilityRaw", "u8", 950, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousEmotionAbilityRaw", "u8", 951, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPassVisionAbilityRaw", "u8", 952, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPickAndRollDefenseIQAbilityRaw", "u8", 953, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousHandsAbilityRaw", "u8", 954, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotContestAbilityRaw", "u8", 955, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousReactionTimeAbilityRaw", "u8", 956, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotTendencyRaw", "u8", 957, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDrivingLayupTendencyRaw", "u8", 958, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStandingDunkTendencyRaw", "u8", 959, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDrivingDunkTendencyRaw", "u8", 960, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousFlashyDunkTendencyRaw", "u8", 961, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousAlleyOopTendencyRaw", "u8", 962, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPutbackTendencyRaw", "u8", 963, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousCrashTendencyRaw", "u8", 964, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpinLayupTendencyRaw", "u8", 965, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousHopstepLayupTendencyRaw", "u8", 966, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousEurostepLayupTendencyRaw", "u8", 967, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousFloaterTendencyRaw", "u8", 968, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStepThroughShotTendencyRaw", "u8", 969, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaUnderTendencyRaw", "u8", 970, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotCloseTendencyRaw", "u8", 971, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaCloseLeftTendencyRaw", "u8", 972, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaCloseCenterTendencyRaw", "u8", 973, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaCloseRightTendencyRaw", "u8", 974, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotMidrangeTendencyRaw", "u8", 975, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpotupShotMidrangeTendencyRaw", "u8", 976, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousOffscreenShotMidrangeTendencyRaw", "u8", 977, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaMediumLeftTendencyRaw", "u8", 978, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaMediumLeftCenterTendencyRaw", "u8", 979, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaMediumCenterTendencyRaw", "u8", 980, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaMediumRightCenterTendencyRaw", "u8", 981, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaMediumRightTendencyRaw", "u8", 982, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotThreeTendencyRaw", "u8", 983, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpotupShotThreeTendencyRaw", "u8", 984, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousOffscreenShotThreeTendencyRaw", "u8", 985, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaThreeLeftTendencyRaw", "u8", 986, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaThreeLeftCenterTendencyRaw", "u8", 987, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaThreeCenterTendencyRaw", "u8", 988, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaThreeRightCenterTendencyRaw", "u8", 989, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousShotAreaThreeRightTendencyRaw", "u8", 990, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousContestedJumperThreeTendencyRaw", "u8", 991, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousContestedJumperMidrangeTendencyRaw", "u8", 992, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStepbackJumperThreeTendencyRaw", "u8", 993, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStepbackJumperMidrangeTendencyRaw", "u8", 994, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpinJumperTendencyRaw", "u8", 995, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTransitionPullupThreeTendencyRaw", "u8", 996, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDrivePullupThreeTendencyRaw", "u8", 997, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDrivePullupMidrangeTendencyRaw", "u8", 998, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousUseGlassTendencyRaw", "u8", 999, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDriveTendencyRaw", "u8", 1000, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSpotupDriveTendencyRaw", "u8", 1001, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousOffscreenDriveTendencyRaw", "u8", 1002, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDriveRightTendencyRaw", "u8", 1003, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTripleThreatPumpFakeTendencyRaw", "u8", 1004, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTripleThreatJabStepTendencyRaw", "u8", 1005, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTripleThreatNothingTendencyRaw", "u8", 1006, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTripleThreatShootTendencyRaw", "u8", 1007, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSetupSizeupTendencyRaw", "u8", 1008, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSetupHesitationTendencyRaw", "u8", 1009, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousSetupNothingTendencyRaw", "u8", 1010, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleCrossoverTendencyRaw", "u8", 1011, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleSpinTendencyRaw", "u8", 1012, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleStepBackTendencyRaw", "u8", 1013, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleHalfSpinTendencyRaw", "u8", 1014, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleDoubleCrossTendencyRaw", "u8", 1015, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleBehindBackTendencyRaw", "u8", 1016, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleHesitationTendencyRaw", "u8", 1017, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleInAndOutTendencyRaw", "u8", 1018, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDribbleNothingTendencyRaw", "u8", 1019, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousFinishAttackTendencyRaw", "u8", 1020, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousFindOpenManTendencyRaw", "u8", 1021, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTouchTendencyRaw", "u8", 1022, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostUpTendencyRaw", "u8", 1023, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousRollVsFadeTendencyRaw", "u8", 1024, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTransitionSpotupTendencyRaw", "u8", 1025, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousIsoVsEliteTendencyRaw", "u8", 1026, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousIsoVsGoodTendencyRaw", "u8", 1027, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousIsoVsAverageTendencyRaw", "u8", 1028, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousIsoVsPoorTendencyRaw", "u8", 1029, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPlayDisciplineTendencyRaw", "u8", 1030, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostShimmyShotTendencyRaw", "u8", 1031, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostFaceUpTendencyRaw", "u8", 1032, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostBackDownTendencyRaw", "u8", 1033, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostAggressiveBackDownTendencyRaw", "u8", 1034, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostShootTendencyRaw", "u8", 1035, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostHookLeftTendencyRaw", "u8", 1036, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostHookRightTendencyRaw", "u8", 1037, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostFadeLeftTendencyRaw", "u8", 1038, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostFadeRightTendencyRaw", "u8", 1039, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostUpAndUnderTendencyRaw", "u8", 1040, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostHopShotTendencyRaw", "u8", 1041, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostStepbackShotTendencyRaw", "u8", 1042, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostDriveTendencyRaw", "u8", 1043, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostSpinTendencyRaw", "u8", 1044, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostDropStepOutsideTendencyRaw", "u8", 1045, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousPostDropStepInsideTendencyRaw", "u8", 1046, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousFlashyPassTendencyRaw", "u8", 1047, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousAlleyOopPassTendencyRaw", "u8", 1048, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousInterceptionTendencyRaw", "u8", 1049, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousTakeChargeTendencyRaw", "u8", 1050, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousOnBallStealTendencyRaw", "u8", 1051, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousContestShotTendencyRaw", "u8", 1052, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousBlockShotTendencyRaw", "u8", 1053, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousFoulTendencyRaw", "u8", 1054, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousHardFoulTendencyRaw", "u8", 1055, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousOverallAbility", "u8", 1056, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousReboundAbility", "u8", 1057, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDurabilityAbility", "u8", 1058, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingLayupAbilityRaw", "u8", 1059, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFadeawayAbilityRaw", "u8", 1060, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHookAbilityRaw", "u8", 1061, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostControlAbilityRaw", "u8", 1062, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrawFoulAbilityRaw", "u8", 1063, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseAbilityRaw", "u8", 1064, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMidrangeAbilityRaw", "u8", 1065, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeAbilityRaw", "u8", 1066, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotFreeThrowAbilityRaw", "u8", 1067, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BallControlAbilityRaw", "u8", 1068, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassIQAbilityRaw", "u8", 1069, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassAccuracyAbilityRaw", "u8", 1070, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundOffenseAbilityRaw", "u8", 1071, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundDefenseAbilityRaw", "u8", 1072, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InteriorDefenseAbilityRaw", "u8", 1073, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PerimeterDefenseAbilityRaw", "u8", 1074, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LateralQuicknessAbilityRaw", "u8", 1075, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassPerceptionAbilityRaw", "u8", 1076, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlockAbilityRaw", "u8", 1077, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StealAbilityRaw", "u8", 1078, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DefensiveConsistencyAbilityRaw", "u8", 1079, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HelpDefenseIQAbilityRaw", "u8", 1080, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StandingDunkAbilityRaw", "u8", 1081, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingDunkAbilityRaw", "u8", 1082, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpeedAbilityRaw", "u8", 1083, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpeedWithBallAbilityRaw", "u8", 1084, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QuicknessAbilityRaw", "u8", 1085, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("VerticalAbilityRaw", "u8", 1086, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StrengthAbilityRaw", "u8", 1087, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StaminaAbilityRaw", "u8", 1088, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HustleAbilityRaw", "u8", 1089, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotIQAbilityRaw", "u8", 1090, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffensiveConsistencyAbilityRaw", "u8", 1091, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IntangiblesRaw", "u8", 1092, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PotentialRaw", "u8", 1093, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityHeadAbilityRaw", "u8", 1094, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityNeckAbilityRaw", "u8", 1095, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityBackAbilityRaw", "u8", 1096, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityShoulderLeftAbilityRaw", "u8", 1097, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityShoulderRightAbilityRaw", "u8", 1098, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityElbowLeftAbilityRaw", "u8", 1099, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityElbowRightAbilityRaw", "u8", 1100, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityHipLeftAbilityRaw", "u8", 1101, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityHipRightAbilityRaw", "u8", 1102, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityKneeLeftAbilityRaw", "u8", 1103, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityKneeRightAbilityRaw", "u8", 1104, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityAnkleLeftAbilityRaw", "u8", 1105, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityAnkleRightAbilityRaw", "u8", 1106, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityFootLeftAbilityRaw", "u8", 1107, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityFootRightAbilityRaw", "u8", 1108, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityOtherAbilityRaw", "u8", 1109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EmotionAbilityRaw", "u8", 1110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassVisionAbilityRaw", "u8", 1111, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PickAndRollDefenseIQAbilityRaw", "u8", 1112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HandsAbilityRaw", "u8", 1113, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotContestAbilityRaw", "u8", 1114, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReactionTimeAbilityRaw", "u8", 1115, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotTendencyRaw", "u8", 1116, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingLayupTendencyRaw", "u8", 1117, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StandingDunkTendencyRaw", "u8", 1118, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingDunkTendencyRaw", "u8", 1119, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FlashyDunkTendencyRaw", "u8", 1120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AlleyOopTendencyRaw", "u8", 1121, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PutbackTendencyRaw", "u8", 1122, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CrashTendencyRaw", "u8", 1123, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpinLayupTendencyRaw", "u8", 1124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HopstepLayupTendencyRaw", "u8", 1125, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EurostepLayupTendencyRaw", "u8", 1126, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FloaterTendencyRaw", "u8", 1127, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StepThroughShotTendencyRaw", "u8", 1128, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaUnderTendencyRaw", "u8", 1129, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseTendencyRaw", "u8", 1130, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaCloseLeftTendencyRaw", "u8", 1131, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaCloseCenterTendencyRaw", "u8", 1132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaCloseRightTendencyRaw", "u8", 1133, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMidrangeTendencyRaw", "u8", 1134, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpotupShotMidrangeTendencyRaw", "u8", 1135, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffscreenShotMidrangeTendencyRaw", "u8", 1136, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumLeftTendencyRaw", "u8", 1137, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumLeftCenterTendencyRaw", "u8", 1138, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumCenterTendencyRaw", "u8", 1139, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumRightCenterTendencyRaw", "u8", 1140, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumRightTendencyRaw", "u8", 1141, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeTendencyRaw", "u8", 1142, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpotupShotThreeTendencyRaw", "u8", 1143, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffscreenShotThreeTendencyRaw", "u8", 1144, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeLeftTendencyRaw", "u8", 1145, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeLeftCenterTendencyRaw", "u8", 1146, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeCenterTendencyRaw", "u8", 1147, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeRightCenterTendencyRaw", "u8", 1148, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeRightTendencyRaw", "u8", 1149, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContestedJumperThreeTendencyRaw", "u8", 1150, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContestedJumperMidrangeTendencyRaw", "u8", 1151, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StepbackJumperThreeTendencyRaw", "u8", 1152, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StepbackJumperMidrangeTendencyRaw", "u8", 1153, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpinJumperTendencyRaw", "u8", 1154, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TransitionPullupThreeTendencyRaw", "u8", 1155, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivePullupThreeTendencyRaw", "u8", 1156, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivePullupMidrangeTendencyRaw", "u8", 1157, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UseGlassTendencyRaw", "u8", 1158, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DriveTendencyRaw", "u8", 1159, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpotupDriveTendencyRaw", "u8", 1160, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffscreenDriveTendencyRaw", "u8", 1161, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DriveRightTendencyRaw", "u8", 1162, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatPumpFakeTendencyRaw", "u8", 1163, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatJabStepTendencyRaw", "u8", 1164, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatNothingTendencyRaw", "u8", 1165, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatShootTendencyRaw", "u8", 1166, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SetupSizeupTendencyRaw", "u8", 1167, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SetupHesitationTendencyRaw", "u8", 1168, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SetupNothingTendencyRaw", "u8", 1169, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleCrossoverTendencyRaw", "u8", 1170, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleSpinTendencyRaw", "u8", 1171, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleStepBackTendencyRaw", "u8", 1172, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleHalfSpinTendencyRaw", "u8", 1173, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleDoubleCrossTendencyRaw", "u8", 1174, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleBehindBackTendencyRaw", "u8", 1175, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleHesitationTendencyRaw", "u8", 1176, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleInAndOutTendencyRaw", "u8", 1177, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleNothingTendencyRaw", "u8", 1178, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FinishAttackTendencyRaw", "u8", 1179, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FindOpenManTendencyRaw", "u8", 1180, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TouchTendencyRaw", "u8", 1181, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostUpTendencyRaw", "u8", 1182, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RollVsFadeTendencyRaw", "u8", 1183, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TransitionSpotupTendencyRaw", "u8", 1184, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsEliteTendencyRaw", "u8", 1185, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsGoodTendencyRaw", "u8", 1186, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsAverageTendencyRaw", "u8", 1187, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsPoorTendencyRaw", "u8", 1188, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayDisciplineTendencyRaw", "u8", 1189, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostShimmyShotTendencyRaw", "u8", 1190, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFaceUpTendencyRaw", "u8", 1191, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostBackDownTendencyRaw", "u8", 1192, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostAggressiveBackDownTendencyRaw", "u8", 1193, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostShootTendencyRaw", "u8", 1194, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHookLeftTendencyRaw", "u8", 1195, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHookRightTendencyRaw", "u8", 1196, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFadeLeftTendencyRaw", "u8", 1197, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFadeRightTendencyRaw", "u8", 1198, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostUpAndUnderTendencyRaw", "u8", 1199, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHopShotTendencyRaw", "u8", 1200, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostStepbackShotTendencyRaw", "u8", 1201, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDriveTendencyRaw", "u8", 1202, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostSpinTendencyRaw", "u8", 1203, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDropStepOutsideTendencyRaw", "u8", 1204, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDropStepInsideTendencyRaw", "u8", 1205, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FlashyPassTendencyRaw", "u8", 1206, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AlleyOopPassTendencyRaw", "u8", 1207, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InterceptionTendencyRaw", "u8", 1208, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TakeChargeTendencyRaw", "u8", 1209, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OnBallStealTendencyRaw", "u8", 1210, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContestShotTendencyRaw", "u8", 1211, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlockShotTendencyRaw", "u8", 1212, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FoulTendencyRaw", "u8", 1213, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HardFoulTendencyRaw", "u8", 1214, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NONEBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("AlphaDogBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("EnforcerBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("LowFriendlinessBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("HighFriendlinessBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("SmallEgoBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("BigEgoBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("NegativelyMotivatedBadge", "u8", 1215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("PositivelyMotivatedBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("ExpressiveBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("UnpredictableBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("LaidBackBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("OnCourtCoachBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("BigMarketPlayerBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("FairWeatherPlayerBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("TaxAvoiderPlayerBadge", "u8", 1216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("WorkEthicBadge", "u8", 1217, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("TrailblazerBadge", "u8", 1217, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("UltimateTrailblazerBadge", "u8", 1217, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("MotivatorBadge", "u8", 1218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("UltimateMotivatorBadge", "u8", 1218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("CareerGymEliminatorBadge", "u8", 1218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("AcrobatBadge", "u8", 1218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 5)),
    Member("AerialWizardBadge", "u8", 1219, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("BackdownPunisherBadge", "u8", 1219, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BullyBadge", "u8", 1220, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("DreamShakeBadge", "u8", 1220, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PostDropStepperBadge", "u8", 1221, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("FastTwitchBadge", "u8", 1221, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("FearlessFinisherBadge", "u8", 1222, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("GiantSlayerBadge", "u8", 1222, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("LimitlessTakeoffBadge", "u8", 1223, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("MasherBadge", "u8", 1223, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PostSpinTechnicianBadge", "u8", 1224, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("PosterizerBadge", "u8", 1224, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ProTouchBadge", "u8", 1225, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("RiseUpBadge", "u8", 1225, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("SlitheryBadge", "u8", 1226, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("Agent3Badge", "u8", 1226, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("AmpedBadge", "u8", 1227, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("BlindersBadge", "u8", 1227, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("CatchAndShootBadge", "u8", 1228, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ClaymoreBadge", "u8", 1228, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ClutchShooterBadge", "u8", 1229, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ComebackKidBadge", "u8", 1229, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("CornerSpecialistBadge", "u8", 1230, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("DeadeyeBadge", "u8", 1230, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("GreenMachineBadge", "u8", 1231, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("HandDownManDownBadge", "u8", 1231, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("LimitlessRangeBadge", "u8", 1232, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("MiddyMagicianBadge", "u8", 1232, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("SlipperyOffballBadge", "u8", 1233, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("SpaceCreatorBadge", "u8", 1233, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("VolumeShooterBadge", "u8", 1234, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("AnkleBreakerBadge", "u8", 1234, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BailOutBadge", "u8", 1235, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("BreakStarterBadge", "u8", 1235, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ClampBreakerBadge", "u8", 1236, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("KillerCombosBadge", "u8", 1236, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("DimerBadge", "u8", 1237, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("FloorGeneralBadge", "u8", 1237, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("HandlesForDaysBadge", "u8", 1238, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("HyperdriveBadge", "u8", 1238, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("MismatchExpertBadge", "u8", 1239, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("NeedleThreaderBadge", "u8", 1239, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PostPlaymakerBadge", "u8", 1240, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("QuickFirstStepBadge", "u8", 1240, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("SpecialDeliveryBadge", "u8", 1241, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("UnpluckableBadge", "u8", 1241, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ViceGripBadge", "u8", 1242, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("AnchorBadge", "u8", 1242, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("AnkleBracesBadge", "u8", 1243, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ChallengerBadge", "u8", 1243, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ChasedownArtistBadge", "u8", 1244, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ClampsBadge", "u8", 1244, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("GloveBadge", "u8", 1245, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("InterceptorBadge", "u8", 1245, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("MenaceBadge", "u8", 1246, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("OffBallPestBadge", "u8", 1246, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PickDodgerBadge", "u8", 1247, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("PostLockdownBadge", "u8", 1247, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PogostickBadge", "u8", 1248, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("WorkHorseBadge", "u8", 1248, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BoxoutBeastBadge", "u8", 1249, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ReboundChaserBadge", "u8", 1249, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BrickWallBadge", "u8", 1250, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("IsAlphaDogBadgeBoostable", "bool8", 1250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsEnforcerBadgeBoostable", "bool8", 1250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsLowFriendlinessBadgeBoostable", "bool8", 1250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsHighFriendlinessBadgeBoostable", "bool8", 1250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsSmallEgoBadgeBoostable", "bool8", 1250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsBigEgoBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsNegativelyMotivatedBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsPositivelyMotivatedBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsExpressiveBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsUnpredictableBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsLaidBackBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsOnCourtCoachBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsBigMarketPlayerBadgeBoostable", "bool8", 1251, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsFairWeatherPlayerBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsTaxAvoiderPlayerBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsWorkEthicBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsAcrobatBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsAerialWizardBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsBackdownPunisherBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsBullyBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsDreamShakeBadgeBoostable", "bool8", 1252, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsPostDropStepperBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsFastTwitchBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsFearlessFinisherBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsGiantSlayerBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsLimitlessTakeoffBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsMasherBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsPostSpinTechnicianBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsPosterizerBadgeBoostable", "bool8", 1253, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsProTouchBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsRiseUpBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsSlitheryBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsAgent3BadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsAmpedBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsBlindersBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsCatchAndShootBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsClaymoreBadgeBoostable", "bool8", 1254, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsClutchShooterBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsComebackKidBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsCornerSpecialistBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsDeadeyeBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsGreenMachineBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsHandDownManDownBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsLimitlessRangeBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsMiddyMagicianBadgeBoostable", "bool8", 1255, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsSlipperyOffballBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsSpaceCreatorBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsVolumeShooterBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsAnkleBreakerBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsBailOutBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsBreakStarterBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsClampBreakerBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsKillerCombosBadgeBoostable", "bool8", 1256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsDimerBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsFloorGeneralBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsHandlesForDaysBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsHyperdriveBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsMismatchExpertBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsNeedleThreaderBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsPostPlaymakerBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsQuickFirstStepBadgeBoostable", "bool8", 1257, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsSpecialDeliveryBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsUnpluckableBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsViceGripBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsAnchorBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsAnkleBracesBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsChallengerBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsChasedownArtistBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsClampsBadgeBoostable", "bool8", 1258, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsGloveBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsInterceptorBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsMenaceBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("IsOffBallPestBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("IsPickDodgerBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("IsPostLockdownBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsPogostickBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("IsWorkHorseBadgeBoostable", "bool8", 1259, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsBoxoutBeastBadgeBoostable", "bool8", 1260, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsReboundChaserBadgeBoostable", "bool8", 1260, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("IsBrickWallBadgeBoostable", "bool8", 1260, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE_2", "u8", 1260, 1, R::INT,
           UNSIGNED | PUBLIC | ALIGN(0) | BITS(4, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA = Type(
    "PLAYERDATA\0"
    "UnlocalizedLastName\0"
    "UnlocalizedFirstName\0"
    "LocalizedLastName\0"
    "UniqueSignatureId\0"
    "Weight\0"
    "TEAMDATA\0"
    "CurrentTeam_Internal\0"
    "ClanId\0"
    "FirstNameVetted\0"
    "LastNameVetted\0"
    "GraphicId\0"
    "BirthYear\0"
    "BirthMonth\0"
    "BirthDay\0"
    "Type\0"
    "IsActive\0"
    "IsHidden\0"
    "IsGenerated\0"
    "IsDraftProspect\0"
    "WasDrafted\0"
    "JerseyNumber\0"
    "PeakAge\0"
    "PeakEnd\0"
    "IsDLeagueSendDown\0"
    "SeasonHighDefensiveRebounds\0"
    "HairLength\0"
    "PreInjuryAccessoryAwayColor2\0"
    "FaceMaskType\0"
    "GLeagueTeam\0"
    "GogglesItemsColor\0"
    "FillerBits\0"
    "TEAMDATA\0"
    "ContractTeam_Internal\0"
    "HEADDATA\0"
    "Head\0"
    "APPEARANCEDATA\0"
    "Appearance\0"
    "SKINDATA\0"
    "SkinData\0"
    "PLAYERACCESSORYDATA\0"
    "PlayerAccessoryData\0"
    "PLAYERBOOSTDATA\0"
    "PlayerBoostData\0"
    "VIREDUREDATA\0"
    "ViredureData\0"
    "CollegeCollegeId\0"
    "DraftedTeamId\0"
    "PreviousTeamId\0"
    "HometownTeamId\0"
    "PortraitTeamId\0"
    "MuralTeamId\0"
    "ActionShotTeamId\0"
    "SignatureId\0"
    "AudioSignatureId\0"
    "ActionShotId\0"
    "PhotoId\0"
    "UniqueId\0"
    "KASHLINDuplicateId\0"
    "InjuryType1\0"
    "Position\0"
    "SecondaryPosition\0"
    "TertiaryPosition\0"
    "IsGameDataHack\0"
    "PlayingTime\0"
    "BestHand\0"
    "BestDunkHand\0"
    "DaysSinceLastAggravation\0"
    "SeasonStats\0"
    "SigningCooldownLeft\0"
    "InjuryHealedPercentage1\0"
    "PNOTier\0"
    "IsoSpin\0"
    "UsesMouthpiece\0"
    "DisableBigHead\0"
    "Team\0"
    "TemporaryFlag\0"
    "NotInterested\0"
    "SockItemsHome\0"
    "SockItemsAway\0"
    "SockItemsHomeColor\0"
    "SockItemsAwayColor\0"
    "LeftKneeItemFrequency\0"
    "IsCelebrity\0"
    "FaceOfTheFranchise\0"
    "HasFakeAttributes\0"
    "HotZoneThreeCenter\0"
    "IsDraftedInTeamExpansion\0"
    "Morale_Private\0"
    "MVPAwardShares\0"
    "HallOfFameRating\0"
    "CrowdExcitementMultiplier\0"
    "ShoeHomeStyle\0"
    "ShoeAwayStyle\0"
    "ShoeLockedVendor\0"
    "ShoeHomeColorway\0"
    "ShoeAwayColorway\0"
    "HeadbandCustomColor\0"
    "GogglesType\0"
    "ShortsItemsHomeColor\0"
    "ShortsItemsAwayColor\0"
    "LeftArmItems\0"
    "LeftArmItemsHomeColor\0"
    "LeftArmItemsAwayColor\0"
    "RightArmItems\0"
    "RightArmItemsHomeColor\0"
    "RightArmItemsAwayColor\0"
    "LeftElbowItems\0"
    "LeftElbowItemsHomeColor\0"
    "LeftElbowItemsAwayColor\0"
    "RightElbowItems\0"
    "RightElbowItemsHomeColor\0"
    "RightElbowItemsAwayColor\0"
    "LeftWristItems\0"
    "LeftWristItemsHomeColor\0"
    "LeftWristItemsAwayColor\0"
    "RightWristItemsHomeColor\0"
    "RightWristItemsAwayColor\0"
    "LeftArmtapeItem\0"
    "LeftArmtapeItemHomeColor\0"
    "LeftArmtapeItemAwayColor\0"
    "RightArmtapeItem\0"
    "RightArmtapeItemHomeColor\0"
    "RightArmtapeItemAwayColor\0"
    "TwoWayQLXDaysLeft\0"
    "LeftFingerItemsHomeColor\0"
    "LeftFingerItemsAwayColor\0"
    "RightFingerItemsHomeColor\0"
    "RightFingerItemsAwayColor\0"
    "LeftLegItems\0"
    "LeftLegItemsHomeColor\0"
    "LeftLegItemsAwayColor\0"
    "RightLegItems\0"
    "RightLegItemsHomeColor\0"
    "RightLegItemsAwayColor\0"
    "LeftKneeItemsHomeColor\0"
    "LeftKneeItemsAwayColor\0"
    "RightKneeItemsHomeColor\0"
    "RightKneeItemsAwayColor\0"
    "LeftAnkleItems\0"
    "LeftAnkleItemsHomeColor\0"
    "LeftAnkleItemsAwayColor\0"
    "RightAnkleItems\0"
    "RightAnkleItemsHomeColor\0"
    "RightAnkleItemsAwayColor\0"
    "ShortsItems\0"
    "PlayType1\0"
    "PlayType2\0"
    "PlayType3\0"
    "PlayType4\0"
    "HasQualifyingOffer\0"
    "OffSeasonFreeAgent\0"
    "IsPlayInitiator\0"
    "AllStar3Pter\0"
    "AllStarDunker\0"
    "IsFourOut\0"
    "TenDayContractDaysLeft\0"
    "PlayerType\0"
    "IsEligibleForFantasyDraft\0"
    "CachedOverall_NeverCall\0"
    "CachedOffenseRating_NeverCall\0"
    "CachedDefenseRating_NeverCall\0"
    "ProgressiveFatigue\0"
    "FlipFirstLastNames\0"
    "YearDrafted_Internal\0"
    "PositionEdited\0"
    "CareerHighTotalPoints\0"
    "CareerHighFieldGoalsMade\0"
    "CareerHighFieldGoalsAttempted\0"
    "CareerHighSteals\0"
    "CareerHighBlocks\0"
    "PreInjuryAccessory1\0"
    "PreInjuryAccessory2\0"
    "CareerHighThreePointShotsAttempted\0"
    "CareerHighFreeThrowsAttempted\0"
    "CareerHighFreeThrowsMade\0"
    "CareerHighThreePointShotsMade\0"
    "SeasonHighThreePointShotsAttempted\0"
    "SeasonHighThreePointShotsMade\0"
    "SpecialCaseName\0"
    "SeasonHighTotalPoints\0"
    "SeasonHighFieldGoalsMade\0"
    "SeasonHighFieldGoalsAttempted\0"
    "SeasonHighBlocks\0"
    "SeasonHighSteals\0"
    "ShotRelease\0"
    "ShotRelease2\0"
    "HasDoneDunkContest\0"
    "IsGenerationalPlayer\0"
    "ShotJumper\0"
    "SeasonHighFreeThrowsAttempted\0"
    "SeasonHighFreeThrowsMade\0"
    "SeasonHighAssists\0"
    "HadCareerEndedByInjury\0"
    "ShotContested\0"
    "HotZoneThreeRight\0"
    "HotZoneCloseLeft\0"
    "HotZoneCloseRight\0"
    "DeadCapTemporaryPlayerType\0"
    "IsoStepback\0"
    "PostHook\0"
    "CreatedNickname\0"
    "KASHLINColor\0"
    "HotZoneThreeLeft\0"
    "PostOneStepPullup\0"
    "FaceType\0"
    "ImportantInjuryRecovery\0"
    "PostSpinShot\0"
    "KASHLINTheme\0"
    "KASHLINStadiumRevealAnim\0"
    "RightKneeItems\0"
    "ShirtsItemsHomeColor\0"
    "OriginalInjuryType1\0"
    "PostFade\0"
    "ShotSpin\0"
    "HasUsedTradeReasonThisSeasonInternal\0"
    "Wage\0"
    "TwoWayWasCalledUpToday\0"
    "Wage2\0"
    "IsHistoric\0"
    "Wage3\0"
    "IsDLeague\0"
    "Wage4\0"
    "RecentDraftSigning\0"
    "Wage5\0"
    "IsKneeFrequencyPaired\0"
    "Wage6\0"
    "ShortsType\0"
    "LastYearWage\0"
    "QualifiesForWorldSquad\0"
    "ChinaFirstName\0"
    "ChinaLastName\0"
    "NickName_Low\0"
    "JerseyNickName\0"
    "TenDayContractWithTeam\0"
    "LeagueOvrRatingRanking\0"
    "LeagueOvrRatingRankingByPosition\0"
    "SecondTenDayContractWithTeam\0"
    "ConferenceOvrRatingRanking\0"
    "ConferenceOvrRatingRankingByPosition\0"
    "LeaguePERScoreRanking\0"
    "LeaguePERScoreRankingByPosition\0"
    "ConferencePERScoreRanking\0"
    "ConferencePERScoreRankingByPosition\0"
    "RookieOfWeek\0"
    "Loyalty\0"
    "PlayForWinner\0"
    "FinancialSecurity\0"
    "LayupPackage\0"
    "JerseySales\0"
    "FirstLastNameSID\0"
    "NoTradeDaysLeft\0"
    "ResignStatus\0"
    "InjuryHealedPercentage2\0"
    "OffensivePlayerType\0"
    "RightWristItems\0"
    "SigPlayerIntro1\0"
    "UnfazedHiddenTrait\0"
    "PlayerOfMonth\0"
    "RequiredSocialMediaFollowers\0"
    "HotZoneThreeRightCenter\0"
    "TeamHistory0TeamId\0"
    "TeamHistory1TeamId\0"
    "TeamHistory2TeamId\0"
    "ProScoutingIndex\0"
    "GameScoreHistoryValue\0"
    "GameScoreHistoryDate\0"
    "TeamHistory0Date\0"
    "TeamHistory1Date\0"
    "TeamHistory2Date\0"
    "InjuryStartDate1\0"
    "InjuryStartDate2\0"
    "LatestInjuryHealedStartDate\0"
    "LatestInjuryHealedDate\0"
    "DateLastChitChatUsed\0"
    "KASHLINMomentDate\0"
    "MoraleEventType\0"
    "MoraleEventAdjustment\0"
    "DunkPackage5\0"
    "DunkPackage6\0"
    "DunkPackage7\0"
    "DunkPackage8\0"
    "DunkPackage9\0"
    "DunkPackage10\0"
    "DunkPackage11\0"
    "DunkPackage12\0"
    "PreservedId\0"
    "InjuryDurationMinutes1\0"
    "InjuryStatus1\0"
    "InjuryStatus2\0"
    "ForceNonStarter\0"
    "IsSocialMediaFollower\0"
    "KASHLINInclude\0"
    "IsInjuryOnLeftBodyPart1\0"
    "LatestInjurySlot\0"
    "InjuryDurationMinutes2\0"
    "ShotChartDataIndex\0"
    "IsCareerEndingInjuryNotAllowed\0"
    "IsInjuryOnLeftBodyPart2\0"
    "FreeThrow\0"
    "IsoHesitation\0"
    "PreInjuryAccessoryBodyPart2\0"
    "InjuryType2\0"
    "OriginalInjuryType2\0"
    "LeftArmtapeItemFrequency\0"
    "TripleThreatStyle\0"
    "DunkPackage13\0"
    "DunkPackage14\0"
    "DunkPackage15\0"
    "GameScoreHistoryMinutes\0"
    "OriginalPotential\0"
    "YearsOfAcquiredPlayer\0"
    "DraftedPick\0"
    "KASHLIN_OverrideLogoName\0"
    "PlayerOfWeek\0"
    "DunkPackage4\0"
    "IsoBehindBack\0"
    "DraftedRound\0"
    "VoiceType\0"
    "HotZoneMedRightCenter\0"
    "ContractOption\0"
    "RetiredJerseyNumber\0"
    "DunkPackage1\0"
    "DunkPackage2\0"
    "DunkPackage3\0"
    "ProYearCounted\0"
    "PreInjuryAccessoryHomeColor1\0"
    "ShirtsItems\0"
    "IsPendingAcquiredPlayer\0"
    "YearsWithTeam\0"
    "ExtensionNoTradeClause\0"
    "CachedOverallValid\0"
    "LeftKneeItems\0"
    "ShirtsItemsAwayColor\0"
    "SigJumpballStand\0"
    "IsoCrossover\0"
    "AmbientPackage2Weight\0"
    "IsProtectedInDraft\0"
    "SeasonRetired\0"
    "ShotSideHop\0"
    "CareerHighAssists\0"
    "CareerHighRebounds\0"
    "ProgressionPlayerType\0"
    "EurostashRedraft\0"
    "IsFlagged\0"
    "TrainingIndex\0"
    "PreInjuryAccessoryBodyPart1\0"
    "FreeAgencyType\0"
    "BoringPercent\0"
    "HotZoneUnderBasket\0"
    "HotZoneCloseCenter\0"
    "HotZoneMedLeftCenter\0"
    "HotZoneMedCenter\0"
    "HadImportantInjury\0"
    "AmbientPackage1\0"
    "AmbientPackage2\0"
    "RightArmtapeItemFrequency\0"
    "AmbientPackage1Weight\0"
    "HotZoneMedRight\0"
    "HotZoneMedLeft\0"
    "MakeACoach\0"
    "IngameHoodie\0"
    "RosterYear\0"
    "AmbientPackage3Weight\0"
    "YearsLeft\0"
    "ShotTiming\0"
    "ShotDribblePullup\0"
    "WearAndTear\0"
    "OffSeasonFreeAgentExtendedDeadline\0"
    "RecentlyTraded\0"
    "DraftedFantasyPick\0"
    "DraftedFantasyRound\0"
    "ContractLength\0"
    "ExtensionLength\0"
    "ExtensionOption\0"
    "ShotFromFake\0"
    "QlxShotCelebration\0"
    "HeadbandLogoPosition\0"
    "RosterType\0"
    "LatestInjuryHealedOriginalType\0"
    "SeasonHighRebounds\0"
    "NoTradeClause\0"
    "IsWaived\0"
    "ShotBlendingRatio\0"
    "DaysInDLeague\0"
    "ProgressionMinutesPlayed\0"
    "ProgressionTotalTeamRegulationGameLength\0"
    "ProgressionTeamGamesPlayed\0"
    "HeadbandFrequency\0"
    "ShirtsItemFrequency\0"
    "ShortsItemFrequency\0"
    "LeftWristItemFrequency\0"
    "RightWristItemFrequency\0"
    "LeftElbowItemFrequency\0"
    "RightElbowItemFrequency\0"
    "LeftArmItemFrequency\0"
    "IsArmFrequencyPaired\0"
    "RightArmItemFrequency\0"
    "LeftLegItemFrequency\0"
    "IsLegFrequencyPaired\0"
    "AmbientPackage3\0"
    "RightLegItemFrequency\0"
    "RightKneeItemFrequency\0"
    "LeftAnkleItemFrequency\0"
    "RightAnkleItemFrequency\0"
    "LeftFingerItemFrequency\0"
    "RightFingerItemFrequency\0"
    "JerseyNameType\0"
    "PreInjuryAccessoryAwayColor1\0"
    "EvolutionLevel\0"
    "IsPlayable\0"
    "PassStyle\0"
    "IsKeldrimAttendee\0"
    "PreInjuryAccessoryHomeColor2\0"
    "LeftFingerItems\0"
    "RightFingerItems\0"
    "YearsPro\0"
    "BirdYears\0"
    "DaysSinceDeclarationToExtend\0"
    "WarmupOutfitConfiguration\0"
    "AccessoriesWithHeadband\0"
    "AccessoriesWithoutHeadband\0"
    "BenchOutfit\0"
    "NumGamesMissedDueToInjury\0"
    "PregameOutfit\0"
    "ShortsLength\0"
    "MotionStyle\0"
    "DribbleStyle\0"
    "KASHLINOfflineOnly\0"
    "KASHLINAuctionable\0"
    "IsoSizeupSig\0"
    "IsoSizeupEscape\0"
    "CareerHighOffensiveRebounds\0"
    "CareerHighDefensiveRebounds\0"
    "SeasonHighOffensiveRebounds\0"
    "MinPotential\0"
    "MaxPotential\0"
    "BoomPercent\0"
    "BustPercent\0"
    "GrowthCurve\0"
    "DeclineCurve\0"
    "RookieOfMonth\0"
    "MuralId\0"
    "SkinType\0"
    "MinEvoLevelForSecondaryPosition\0"
    "LoadAsCreatedPlayerIfArtIsMissing\0"
    "ShouldPreserveBitfield\0"
    "KASHLINRevealUniformId\0"
    "CareerHighMinutesPlayed\0"
    "SeasonHighMinutesPlayed\0"
    "TOVRINClothesType\0"
    "MustRetireNextYear\0"
    "OrgRole\0"
    "HotZoneThreeLeftCenter\0"
    "GumChewer\0"
    "NoMadDunk\0"
    "HeadbandColor\0"
    "FreefallStyle\0"
    "SigPlayerIntro2\0"
    "EuroStashYearsLeft\0"
    "ShotDefensiveImmunityModifier\0"
    "ShotTimingImpactModifier\0"
    "_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE\0"
    "PreviousDrivingLayupAbilityRaw\0"
    "PreviousPostFadeawayAbilityRaw\0"
    "PreviousPostHookAbilityRaw\0"
    "PreviousPostControlAbilityRaw\0"
    "PreviousDrawFoulAbilityRaw\0"
    "PreviousShotCloseAbilityRaw\0"
    "PreviousShotMidrangeAbilityRaw\0"
    "PreviousShotThreeAbilityRaw\0"
    "PreviousShotFreeThrowAbilityRaw\0"
    "PreviousBallControlAbilityRaw\0"
    "PreviousPassIQAbilityRaw\0"
    "PreviousPassAccuracyAbilityRaw\0"
    "PreviousReboundOffenseAbilityRaw\0"
    "PreviousReboundDefenseAbilityRaw\0"
    "PreviousInteriorDefenseAbilityRaw\0"
    "PreviousPerimeterDefenseAbilityRaw\0"
    "PreviousLateralQuicknessAbilityRaw\0"
    "PreviousPassPerceptionAbilityRaw\0"
    "PreviousBlockAbilityRaw\0"
    "PreviousStealAbilityRaw\0"
    "PreviousDefensiveConsistencyAbilityRaw\0"
    "PreviousHelpDefenseIQAbilityRaw\0"
    "PreviousStandingDunkAbilityRaw\0"
    "PreviousDrivingDunkAbilityRaw\0"
    "PreviousSpeedAbilityRaw\0"
    "PreviousSpeedWithBallAbilityRaw\0"
    "PreviousQuicknessAbilityRaw\0"
    "PreviousVerticalAbilityRaw\0"
    "PreviousStrengthAbilityRaw\0"
    "PreviousStaminaAbilityRaw\0"
    "PreviousHustleAbilityRaw\0"
    "PreviousShotIQAbilityRaw\0"
    "PreviousOffensiveConsistencyAbilityRaw\0"
    "PreviousIntangiblesRaw\0"
    "PreviousPotentialRaw\0"
    "PreviousDurabilityHeadAbilityRaw\0"
    "PreviousDurabilityNeckAbilityRaw\0"
    "PreviousDurabilityBackAbilityRaw\0"
    "PreviousDurabilityShoulderLeftAbilityRaw\0"
    "PreviousDurabilityShoulderRightAbilityRaw\0"
    "PreviousDurabilityElbowLeftAbilityRaw\0"
    "PreviousDurabilityElbowRightAbilityRaw\0"
    "PreviousDurabilityHipLeftAbilityRaw\0"
    "PreviousDurabilityHipRightAbilityRaw\0"
    "PreviousDurabilityKneeLeftAbilityRaw\0"
    "PreviousDurabilityKneeRightAbilityRaw\0"
    "PreviousDurabilityAnkleLeftAbilityRaw\0"
    "PreviousDurabilityAnkleRightAbilityRaw\0"
    "PreviousDurabilityFootLeftAbilityRaw\0"
    "PreviousDurabilityFootRightAbilityRaw\0"
    "PreviousDurabilityOtherAbilityRaw\0"
    "PreviousEmotionAbilityRaw\0"
    "PreviousPassVisionAbilityRaw\0"
    "PreviousPickAndRollDefenseIQAbilityRaw\0"
    "PreviousHandsAbilityRaw\0"
    "PreviousShotContestAbilityRaw\0"
    "PreviousReactionTimeAbilityRaw\0"
    "PreviousShotTendencyRaw\0"
    "PreviousDrivingLayupTendencyRaw\0"
    "PreviousStandingDunkTendencyRaw\0"
    "PreviousDrivingDunkTendencyRaw\0"
    "PreviousFlashyDunkTendencyRaw\0"
    "PreviousAlleyOopTendencyRaw\0"
    "PreviousPutbackTendencyRaw\0"
    "PreviousCrashTendencyRaw\0"
    "PreviousSpinLayupTendencyRaw\0"
    "PreviousHopstepLayupTendencyRaw\0"
    "PreviousEurostepLayupTendencyRaw\0"
    "PreviousFloaterTendencyRaw\0"
    "PreviousStepThroughShotTendencyRaw\0"
    "PreviousShotAreaUnderTendencyRaw\0"
    "PreviousShotCloseTendencyRaw\0"
    "PreviousShotAreaCloseLeftTendencyRaw\0"
    "PreviousShotAreaCloseCenterTendencyRaw\0"
    "PreviousShotAreaCloseRightTendencyRaw\0"
    "PreviousShotMidrangeTendencyRaw\0"
    "PreviousSpotupShotMidrangeTendencyRaw\0"
    "PreviousOffscreenShotMidrangeTendencyRaw\0"
    "PreviousShotAreaMediumLeftTendencyRaw\0"
    "PreviousShotAreaMediumLeftCenterTendencyRaw\0"
    "PreviousShotAreaMediumCenterTendencyRaw\0"
    "PreviousShotAreaMediumRightCenterTendencyRaw\0"
    "PreviousShotAreaMediumRightTendencyRaw\0"
    "PreviousShotThreeTendencyRaw\0"
    "PreviousSpotupShotThreeTendencyRaw\0"
    "PreviousOffscreenShotThreeTendencyRaw\0"
    "PreviousShotAreaThreeLeftTendencyRaw\0"
    "PreviousShotAreaThreeLeftCenterTendencyRaw\0"
    "PreviousShotAreaThreeCenterTendencyRaw\0"
    "PreviousShotAreaThreeRightCenterTendencyRaw\0"
    "PreviousShotAreaThreeRightTendencyRaw\0"
    "PreviousContestedJumperThreeTendencyRaw\0"
    "PreviousContestedJumperMidrangeTendencyRaw\0"
    "PreviousStepbackJumperThreeTendencyRaw\0"
    "PreviousStepbackJumperMidrangeTendencyRaw\0"
    "PreviousSpinJumperTendencyRaw\0"
    "PreviousTransitionPullupThreeTendencyRaw\0"
    "PreviousDrivePullupThreeTendencyRaw\0"
    "PreviousDrivePullupMidrangeTendencyRaw\0"
    "PreviousUseGlassTendencyRaw\0"
    "PreviousDriveTendencyRaw\0"
    "PreviousSpotupDriveTendencyRaw\0"
    "PreviousOffscreenDriveTendencyRaw\0"
    "PreviousDriveRightTendencyRaw\0"
    "PreviousTripleThreatPumpFakeTendencyRaw\0"
    "PreviousTripleThreatJabStepTendencyRaw\0"
    "PreviousTripleThreatNothingTendencyRaw\0"
    "PreviousTripleThreatShootTendencyRaw\0"
    "PreviousSetupSizeupTendencyRaw\0"
    "PreviousSetupHesitationTendencyRaw\0"
    "PreviousSetupNothingTendencyRaw\0"
    "PreviousDribbleCrossoverTendencyRaw\0"
    "PreviousDribbleSpinTendencyRaw\0"
    "PreviousDribbleStepBackTendencyRaw\0"
    "PreviousDribbleHalfSpinTendencyRaw\0"
    "PreviousDribbleDoubleCrossTendencyRaw\0"
    "PreviousDribbleBehindBackTendencyRaw\0"
    "PreviousDribbleHesitationTendencyRaw\0"
    "PreviousDribbleInAndOutTendencyRaw\0"
    "PreviousDribbleNothingTendencyRaw\0"
    "PreviousFinishAttackTendencyRaw\0"
    "PreviousFindOpenManTendencyRaw\0"
    "PreviousTouchTendencyRaw\0"
    "PreviousPostUpTendencyRaw\0"
    "PreviousRollVsFadeTendencyRaw\0"
    "PreviousTransitionSpotupTendencyRaw\0"
    "PreviousIsoVsEliteTendencyRaw\0"
    "PreviousIsoVsGoodTendencyRaw\0"
    "PreviousIsoVsAverageTendencyRaw\0"
    "PreviousIsoVsPoorTendencyRaw\0"
    "PreviousPlayDisciplineTendencyRaw\0"
    "PreviousPostShimmyShotTendencyRaw\0"
    "PreviousPostFaceUpTendencyRaw\0"
    "PreviousPostBackDownTendencyRaw\0"
    "PreviousPostAggressiveBackDownTendencyRaw\0"
    "PreviousPostShootTendencyRaw\0"
    "PreviousPostHookLeftTendencyRaw\0"
    "PreviousPostHookRightTendencyRaw\0"
    "PreviousPostFadeLeftTendencyRaw\0"
    "PreviousPostFadeRightTendencyRaw\0"
    "PreviousPostUpAndUnderTendencyRaw\0"
    "PreviousPostHopShotTendencyRaw\0"
    "PreviousPostStepbackShotTendencyRaw\0"
    "PreviousPostDriveTendencyRaw\0"
    "PreviousPostSpinTendencyRaw\0"
    "PreviousPostDropStepOutsideTendencyRaw\0"
    "PreviousPostDropStepInsideTendencyRaw\0"
    "PreviousFlashyPassTendencyRaw\0"
    "PreviousAlleyOopPassTendencyRaw\0"
    "PreviousInterceptionTendencyRaw\0"
    "PreviousTakeChargeTendencyRaw\0"
    "PreviousOnBallStealTendencyRaw\0"
    "PreviousContestShotTendencyRaw\0"
    "PreviousBlockShotTendencyRaw\0"
    "PreviousFoulTendencyRaw\0"
    "PreviousHardFoulTendencyRaw\0"
    "PreviousOverallAbility\0"
    "PreviousReboundAbility\0"
    "PreviousDurabilityAbility\0"
    "DrivingLayupAbilityRaw\0"
    "PostFadeawayAbilityRaw\0"
    "PostHookAbilityRaw\0"
    "PostControlAbilityRaw\0"
    "DrawFoulAbilityRaw\0"
    "ShotCloseAbilityRaw\0"
    "ShotMidrangeAbilityRaw\0"
    "ShotThreeAbilityRaw\0"
    "ShotFreeThrowAbilityRaw\0"
    "BallControlAbilityRaw\0"
    "PassIQAbilityRaw\0"
    "PassAccuracyAbilityRaw\0"
    "ReboundOffenseAbilityRaw\0"
    "ReboundDefenseAbilityRaw\0"
    "InteriorDefenseAbilityRaw\0"
    "PerimeterDefenseAbilityRaw\0"
    "LateralQuicknessAbilityRaw\0"
    "PassPerceptionAbilityRaw\0"
    "BlockAbilityRaw\0"
    "StealAbilityRaw\0"
    "DefensiveConsistencyAbilityRaw\0"
    "HelpDefenseIQAbilityRaw\0"
    "StandingDunkAbilityRaw\0"
    "DrivingDunkAbilityRaw\0"
    "SpeedAbilityRaw\0"
    "SpeedWithBallAbilityRaw\0"
    "QuicknessAbilityRaw\0"
    "VerticalAbilityRaw\0"
    "StrengthAbilityRaw\0"
    "StaminaAbilityRaw\0"
    "HustleAbilityRaw\0"
    "ShotIQAbilityRaw\0"
    "OffensiveConsistencyAbilityRaw\0"
    "IntangiblesRaw\0"
    "PotentialRaw\0"
    "DurabilityHeadAbilityRaw\0"
    "DurabilityNeckAbilityRaw\0"
    "DurabilityBackAbilityRaw\0"
    "DurabilityShoulderLeftAbilityRaw\0"
    "DurabilityShoulderRightAbilityRaw\0"
    "DurabilityElbowLeftAbilityRaw\0"
    "DurabilityElbowRightAbilityRaw\0"
    "DurabilityHipLeftAbilityRaw\0"
    "DurabilityHipRightAbilityRaw\0"
    "DurabilityKneeLeftAbilityRaw\0"
    "DurabilityKneeRightAbilityRaw\0"
    "DurabilityAnkleLeftAbilityRaw\0"
    "DurabilityAnkleRightAbilityRaw\0"
    "DurabilityFootLeftAbilityRaw\0"
    "DurabilityFootRightAbilityRaw\0"
    "DurabilityOtherAbilityRaw\0"
    "EmotionAbilityRaw\0"
    "PassVisionAbilityRaw\0"
    "PickAndRollDefenseIQAbilityRaw\0"
    "HandsAbilityRaw\0"
    "ShotContestAbilityRaw\0"
    "ReactionTimeAbilityRaw\0"
    "ShotTendencyRaw\0"
    "DrivingLayupTendencyRaw\0"
    "StandingDunkTendencyRaw\0"
    "DrivingDunkTendencyRaw\0"
    "FlashyDunkTendencyRaw\0"
    "AlleyOopTendencyRaw\0"
    "PutbackTendencyRaw\0"
    "CrashTendencyRaw\0"
    "SpinLayupTendencyRaw\0"
    "HopstepLayupTendencyRaw\0"
    "EurostepLayupTendencyRaw\0"
    "FloaterTendencyRaw\0"
    "StepThroughShotTendencyRaw\0"
    "ShotAreaUnderTendencyRaw\0"
    "ShotCloseTendencyRaw\0"
    "ShotAreaCloseLeftTendencyRaw\0"
    "ShotAreaCloseCenterTendencyRaw\0"
    "ShotAreaCloseRightTendencyRaw\0"
    "ShotMidrangeTendencyRaw\0"
    "SpotupShotMidrangeTendencyRaw\0"
    "OffscreenShotMidrangeTendencyRaw\0"
    "ShotAreaMediumLeftTendencyRaw\0"
    "ShotAreaMediumLeftCenterTendencyRaw\0"
    "ShotAreaMediumCenterTendencyRaw\0"
    "ShotAreaMediumRightCenterTendencyRaw\0"
    "ShotAreaMediumRightTendencyRaw\0"
    "ShotThreeTendencyRaw\0"
    "SpotupShotThreeTendencyRaw\0"
    "OffscreenShotThreeTendencyRaw\0"
    "ShotAreaThreeLeftTendencyRaw\0"
    "ShotAreaThreeLeftCenterTendencyRaw\0"
    "ShotAreaThreeCenterTendencyRaw\0"
    "ShotAreaThreeRightCenterTendencyRaw\0"
    "ShotAreaThreeRightTendencyRaw\0"
    "ContestedJumperThreeTendencyRaw\0"
    "ContestedJumperMidrangeTendencyRaw\0"
    "StepbackJumperThreeTendencyRaw\0"
    "StepbackJumperMidrangeTendencyRaw\0"
    "SpinJumperTendencyRaw\0"
    "TransitionPullupThreeTendencyRaw\0"
    "DrivePullupThreeTendencyRaw\0"
    "DrivePullupMidrangeTendencyRaw\0"
    "UseGlassTendencyRaw\0"
    "DriveTendencyRaw\0"
    "SpotupDriveTendencyRaw\0"
    "OffscreenDriveTendencyRaw\0"
    "DriveRightTendencyRaw\0"
    "TripleThreatPumpFakeTendencyRaw\0"
    "TripleThreatJabStepTendencyRaw\0"
    "TripleThreatNothingTendencyRaw\0"
    "TripleThreatShootTendencyRaw\0"
    "SetupSizeupTendencyRaw\0"
    "SetupHesitationTendencyRaw\0"
    "SetupNothingTendencyRaw\0"
    "DribbleCrossoverTendencyRaw\0"
    "DribbleSpinTendencyRaw\0"
    "DribbleStepBackTendencyRaw\0"
    "DribbleHalfSpinTendencyRaw\0"
    "DribbleDoubleCrossTendencyRaw\0"
    "DribbleBehindBackTendencyRaw\0"
    "DribbleHesitationTendencyRaw\0"
    "DribbleInAndOutTendencyRaw\0"
    "DribbleNothingTendencyRaw\0"
    "FinishAttackTendencyRaw\0"
    "FindOpenManTendencyRaw\0"
    "TouchTendencyRaw\0"
    "PostUpTendencyRaw\0"
    "RollVsFadeTendencyRaw\0"
    "TransitionSpotupTendencyRaw\0"
    "IsoVsEliteTendencyRaw\0"
    "IsoVsGoodTendencyRaw\0"
    "IsoVsAverageTendencyRaw\0"
    "IsoVsPoorTendencyRaw\0"
    "PlayDisciplineTendencyRaw\0"
    "PostShimmyShotTendencyRaw\0"
    "PostFaceUpTendencyRaw\0"
    "PostBackDownTendencyRaw\0"
    "PostAggressiveBackDownTendencyRaw\0"
    "PostShootTendencyRaw\0"
    "PostHookLeftTendencyRaw\0"
    "PostHookRightTendencyRaw\0"
    "PostFadeLeftTendencyRaw\0"
    "PostFadeRightTendencyRaw\0"
    "PostUpAndUnderTendencyRaw\0"
    "PostHopShotTendencyRaw\0"
    "PostStepbackShotTendencyRaw\0"
    "PostDriveTendencyRaw\0"
    "PostSpinTendencyRaw\0"
    "PostDropStepOutsideTendencyRaw\0"
    "PostDropStepInsideTendencyRaw\0"
    "FlashyPassTendencyRaw\0"
    "AlleyOopPassTendencyRaw\0"
    "InterceptionTendencyRaw\0"
    "TakeChargeTendencyRaw\0"
    "OnBallStealTendencyRaw\0"
    "ContestShotTendencyRaw\0"
    "BlockShotTendencyRaw\0"
    "FoulTendencyRaw\0"
    "HardFoulTendencyRaw\0"
    "NONEBadge\0"
    "AlphaDogBadge\0"
    "EnforcerBadge\0"
    "LowFriendlinessBadge\0"
    "HighFriendlinessBadge\0"
    "SmallEgoBadge\0"
    "BigEgoBadge\0"
    "NegativelyMotivatedBadge\0"
    "PositivelyMotivatedBadge\0"
    "ExpressiveBadge\0"
    "UnpredictableBadge\0"
    "LaidBackBadge\0"
    "OnCourtCoachBadge\0"
    "BigMarketPlayerBadge\0"
    "FairWeatherPlayerBadge\0"
    "TaxAvoiderPlayerBadge\0"
    "WorkEthicBadge\0"
    "TrailblazerBadge\0"
    "UltimateTrailblazerBadge\0"
    "MotivatorBadge\0"
    "UltimateMotivatorBadge\0"
    "CareerGymEliminatorBadge\0"
    "AcrobatBadge\0"
    "AerialWizardBadge\0"
    "BackdownPunisherBadge\0"
    "BullyBadge\0"
    "DreamShakeBadge\0"
    "PostDropStepperBadge\0"
    "FastTwitchBadge\0"
    "FearlessFinisherBadge\0"
    "GiantSlayerBadge\0"
    "LimitlessTakeoffBadge\0"
    "MasherBadge\0"
    "PostSpinTechnicianBadge\0"
    "PosterizerBadge\0"
    "ProTouchBadge\0"
    "RiseUpBadge\0"
    "SlitheryBadge\0"
    "Agent3Badge\0"
    "AmpedBadge\0"
    "BlindersBadge\0"
    "CatchAndShootBadge\0"
    "ClaymoreBadge\0"
    "ClutchShooterBadge\0"
    "ComebackKidBadge\0"
    "CornerSpecialistBadge\0"
    "DeadeyeBadge\0"
    "GreenMachineBadge\0"
    "HandDownManDownBadge\0"
    "LimitlessRangeBadge\0"
    "MiddyMagicianBadge\0"
    "SlipperyOffballBadge\0"
    "SpaceCreatorBadge\0"
    "VolumeShooterBadge\0"
    "AnkleBreakerBadge\0"
    "BailOutBadge\0"
    "BreakStarterBadge\0"
    "ClampBreakerBadge\0"
    "KillerCombosBadge\0"
    "DimerBadge\0"
    "FloorGeneralBadge\0"
    "HandlesForDaysBadge\0"
    "HyperdriveBadge\0"
    "MismatchExpertBadge\0"
    "NeedleThreaderBadge\0"
    "PostPlaymakerBadge\0"
    "QuickFirstStepBadge\0"
    "SpecialDeliveryBadge\0"
    "UnpluckableBadge\0"
    "ViceGripBadge\0"
    "AnchorBadge\0"
    "AnkleBracesBadge\0"
    "ChallengerBadge\0"
    "ChasedownArtistBadge\0"
    "ClampsBadge\0"
    "GloveBadge\0"
    "InterceptorBadge\0"
    "MenaceBadge\0"
    "OffBallPestBadge\0"
    "PickDodgerBadge\0"
    "PostLockdownBadge\0"
    "PogostickBadge\0"
    "WorkHorseBadge\0"
    "BoxoutBeastBadge\0"
    "ReboundChaserBadge\0"
    "BrickWallBadge\0"
    "IsAlphaDogBadgeBoostable\0"
    "IsEnforcerBadgeBoostable\0"
    "IsLowFriendlinessBadgeBoostable\0"
    "IsHighFriendlinessBadgeBoostable\0"
    "IsSmallEgoBadgeBoostable\0"
    "IsBigEgoBadgeBoostable\0"
    "IsNegativelyMotivatedBadgeBoostable\0"
    "IsPositivelyMotivatedBadgeBoostable\0"
    "IsExpressiveBadgeBoostable\0"
    "IsUnpredictableBadgeBoostable\0"
    "IsLaidBackBadgeBoostable\0"
    "IsOnCourtCoachBadgeBoostable\0"
    "IsBigMarketPlayerBadgeBoostable\0"
    "IsFairWeatherPlayerBadgeBoostable\0"
    "IsTaxAvoiderPlayerBadgeBoostable\0"
    "IsWorkEthicBadgeBoostable\0"
    "IsAcrobatBadgeBoostable\0"
    "IsAerialWizardBadgeBoostable\0"
    "IsBackdownPunisherBadgeBoostable\0"
    "IsBullyBadgeBoostable\0"
    "IsDreamShakeBadgeBoostable\0"
    "IsPostDropStepperBadgeBoostable\0"
    "IsFastTwitchBadgeBoostable\0"
    "IsFearlessFinisherBadgeBoostable\0"
    "IsGiantSlayerBadgeBoostable\0"
    "IsLimitlessTakeoffBadgeBoostable\0"
    "IsMasherBadgeBoostable\0"
    "IsPostSpinTechnicianBadgeBoostable\0"
    "IsPosterizerBadgeBoostable\0"
    "IsProTouchBadgeBoostable\0"
    "IsRiseUpBadgeBoostable\0"
    "IsSlitheryBadgeBoostable\0"
    "IsAgent3BadgeBoostable\0"
    "IsAmpedBadgeBoostable\0"
    "IsBlindersBadgeBoostable\0"
    "IsCatchAndShootBadgeBoostable\0"
    "IsClaymoreBadgeBoostable\0"
    "IsClutchShooterBadgeBoostable\0"
    "IsComebackKidBadgeBoostable\0"
    "IsCornerSpecialistBadgeBoostable\0"
    "IsDeadeyeBadgeBoostable\0"
    "IsGreenMachineBadgeBoostable\0"
    "IsHandDownManDownBadgeBoostable\0"
    "IsLimitlessRangeBadgeBoostable\0"
    "IsMiddyMagicianBadgeBoostable\0"
    "IsSlipperyOffballBadgeBoostable\0"
    "IsSpaceCreatorBadgeBoostable\0"
    "IsVolumeShooterBadgeBoostable\0"
    "IsAnkleBreakerBadgeBoostable\0"
    "IsBailOutBadgeBoostable\0"
    "IsBreakStarterBadgeBoostable\0"
    "IsClampBreakerBadgeBoostable\0"
    "IsKillerCombosBadgeBoostable\0"
    "IsDimerBadgeBoostable\0"
    "IsFloorGeneralBadgeBoostable\0"
    "IsHandlesForDaysBadgeBoostable\0"
    "IsHyperdriveBadgeBoostable\0"
    "IsMismatchExpertBadgeBoostable\0"
    "IsNeedleThreaderBadgeBoostable\0"
    "IsPostPlaymakerBadgeBoostable\0"
    "IsQuickFirstStepBadgeBoostable\0"
    "IsSpecialDeliveryBadgeBoostable\0"
    "IsUnpluckableBadgeBoostable\0"
    "IsViceGripBadgeBoostable\0"
    "IsAnchorBadgeBoostable\0"
    "IsAnkleBracesBadgeBoostable\0"
    "IsChallengerBadgeBoostable\0"
    "IsChasedownArtistBadgeBoostable\0"
    "IsClampsBadgeBoostable\0"
    "IsGloveBadgeBoostable\0"
    "IsInterceptorBadgeBoostable\0"
    "IsMenaceBadgeBoostable\0"
    "IsOffBallPestBadgeBoostable\0"
    "IsPickDodgerBadgeBoostable\0"
    "IsPostLockdownBadgeBoostable\0"
    "IsPogostickBadgeBoostable\0"
    "IsWorkHorseBadgeBoostable\0"
    "IsBoxoutBeastBadgeBoostable\0"
    "IsReboundChaserBadgeBoostable\0"
    "IsBrickWallBadgeBoostable\0"
    "_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE_2\0",
    1264, 8, C | H, k_PLAYERDATAMembers);

R::MEMBER k_HEADDATAMembers[] = {
    Member("HeadPreset", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SkullPreset", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("SkullWidth", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("SkullHeight", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("EarPreset", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("LowerEarAngle", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("UpperEarAngle", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("EarRotation", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("EarScale", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("BrowPreset", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("BrowProminence", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("TempleWidth", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("EyebrowsDistance", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("BrowPosition", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("EyesPreset", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("EyesSize", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("EyesDistance", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("EyesAngle", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("UpperEyelidsPosition", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("UpperEyelidsCreasePosition", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("LowerEyelidsPosition", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("NosePreset", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("UpperNoseWidth", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("LowerNoseWidth", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("NosePosition", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("UpperNoseProminence", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("MiddleNoseProminence", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("LowerNoseProminence", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("CheekPreset", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("UpperCheekWidth", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("MiddleCheekWidth", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("MouthPreset", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("MouthWidth", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("UpperLipThickness", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("UpperLipProminence", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("UpperLipDentPosition", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("LowerLipThickness", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("LowerLipProminence", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ChinPreset", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ChinDimple", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ChinProminence", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("FrontChinWidth", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("RearChinWidth", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ChinPosition", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("CapType", "HEADDATA_CAP_TYPE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("ExpressionRigIndex", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 3)),
    Member("IsScannedHead", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("IsModified", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
};
XQREFLECTION_TYPE_REGISTRATION k_HEADDATA = Type(
    "HEADDATA\0"
    "HeadPreset\0"
    "SkullPreset\0"
    "SkullWidth\0"
    "SkullHeight\0"
    "EarPreset\0"
    "LowerEarAngle\0"
    "UpperEarAngle\0"
    "EarRotation\0"
    "EarScale\0"
    "BrowPreset\0"
    "BrowProminence\0"
    "TempleWidth\0"
    "EyebrowsDistance\0"
    "BrowPosition\0"
    "EyesPreset\0"
    "EyesSize\0"
    "EyesDistance\0"
    "EyesAngle\0"
    "UpperEyelidsPosition\0"
    "UpperEyelidsCreasePosition\0"
    "LowerEyelidsPosition\0"
    "NosePreset\0"
    "UpperNoseWidth\0"
    "LowerNoseWidth\0"
    "NosePosition\0"
    "UpperNoseProminence\0"
    "MiddleNoseProminence\0"
    "LowerNoseProminence\0"
    "CheekPreset\0"
    "UpperCheekWidth\0"
    "MiddleCheekWidth\0"
    "MouthPreset\0"
    "MouthWidth\0"
    "UpperLipThickness\0"
    "UpperLipProminence\0"
    "UpperLipDentPosition\0"
    "LowerLipThickness\0"
    "LowerLipProminence\0"
    "ChinPreset\0"
    "ChinDimple\0"
    "ChinProminence\0"
    "FrontChinWidth\0"
    "RearChinWidth\0"
    "ChinPosition\0"
    "CapType\0"
    "ExpressionRigIndex\0"
    "IsScannedHead\0"
    "IsModified\0",
    48, 4, C, k_HEADDATAMembers);

R::MEMBER k_APPEARANCEDATAMembers[] = {
    Member("HeightInTenthsOfMM", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(15, 0)),
    Member("WingspanInTenthsOfMM", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(15, 0)),
    Member("TrunkScale", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShoulderScale", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ArmScale", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NeckHeadScale", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LowerScale", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HandScale", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HairLength", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HybridId", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("Gender", "APPEARANCEDATA_GENDER", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 16)),
    Member("BodyType", "PLAYERDATA_BODYTYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("EyeColor", "PLAYERDATA_EYECOLOR", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("HairPattern", "PLAYERDATA_HAIRPATTERN", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("HairFadeIndex", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("LeftCalfTattoos", "PLAYER_APPEARANCE_TATTOOS", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("RightCalfTattoos", "PLAYER_APPEARANCE_TATTOOS", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("SkinColor", "PLAYERDATA_SKINCOLOR", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 22)),
    Member("BeardType", "PLAYER_APPEARANCE_BEARDSTYLE", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("RightLowerArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("RightNeckTattoos", "PLAYER_APPEARANCE_TATTOOS", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("MoustacheType", "PLAYER_APPEARANCE_MOUSTACHESTYLE", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 22)),
    Member("Blemishes", "PLAYER_APPEARANCE_BLEMISHES", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 28)),
    Member("PockMarks", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("LeftNeckTattoos", "PLAYER_APPEARANCE_TATTOOS", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("LeftLowerArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 44, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("SideburnType", "PLAYER_APPEARANCE_SIDEBURNSTYLE", 44, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 22)),
    Member("FacialHairColor", "PLAYER_APPEARANCE_HAIRCOLOR", 44, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("LeftUpperArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("RightUpperArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("GoateeType", "PLAYER_APPEARANCE_GOATEESTYLE", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 22)),
    Member("Freckles", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("Discolorations", "PLAYER_APPEARANCE_DISCOLORATIONS", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("LeftShoulderTattoos", "PLAYER_APPEARANCE_TATTOOS", 52, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("RightShoulderTattoos", "PLAYER_APPEARANCE_TATTOOS", 52, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("EyebrowType", "PLAYER_APPEARANCE_EYEBROWSTYLE", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 22)),
    Member("EyebrowColor", "PLAYER_APPEARANCE_HAIRCOLOR", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("HairStyle", "PLAYERDATA_HAIRSTYLE", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HairColor", "PLAYER_APPEARANCE_HAIRCOLOR", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 8)),
    Member("HairColor2", "PLAYER_APPEARANCE_HAIRCOLOR", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 13)),
    Member("HairCornerIndex", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 18)),
    Member("HairColorizationIndex", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 23)),
    Member("HairPatternIndex", "u32", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("BodyShape", "PLAYER_APPEARANCE_BODYSHAPE", 60, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 6)),
};
XQREFLECTION_TYPE_REGISTRATION k_APPEARANCEDATA = Type(
    "APPEARANCEDATA\0"
    "HeightInTenthsOfMM\0"
    "WingspanInTenthsOfMM\0"
    "TrunkScale\0"
    "ShoulderScale\0"
    "ArmScale\0"
    "NeckHeadScale\0"
    "LowerScale\0"
    "HandScale\0"
    "HairLength\0"
    "HybridId\0"
    "Gender\0"
    "BodyType\0"
    "EyeColor\0"
    "HairPattern\0"
    "HairFadeIndex\0"
    "LeftCalfTattoos\0"
    "RightCalfTattoos\0"
    "SkinColor\0"
    "BeardType\0"
    "RightLowerArmTattoos\0"
    "RightNeckTattoos\0"
    "MoustacheType\0"
    "Blemishes\0"
    "PockMarks\0"
    "LeftNeckTattoos\0"
    "LeftLowerArmTattoos\0"
    "SideburnType\0"
    "FacialHairColor\0"
    "LeftUpperArmTattoos\0"
    "RightUpperArmTattoos\0"
    "GoateeType\0"
    "Freckles\0"
    "Discolorations\0"
    "LeftShoulderTattoos\0"
    "RightShoulderTattoos\0"
    "EyebrowType\0"
    "EyebrowColor\0"
    "HairStyle\0"
    "HairColor\0"
    "HairColor2\0"
    "HairCornerIndex\0"
    "HairColorizationIndex\0"
    "HairPatternIndex\0"
    "BodyShape\0",
    64, 4, C, k_APPEARANCEDATAMembers);

R::ARRAY kA_SKINDATA_0[] = {Dim(256)};
R::ARRAY kA_SKINDATA_1[] = {Dim(256)};
R::ARRAY kA_SKINDATA_2[] = {Dim(256)};
R::ARRAY kA_SKINDATA_3[] = {Dim(256)};
R::ARRAY kA_SKINDATA_4[] = {Dim(256)};
R::ARRAY kA_SKINDATA_5[] = {Dim(256)};
R::ARRAY kA_SKINDATA_6[] = {Dim(100)};
R::MEMBER k_SKINDATAMembers[] = {
    Member("LoresFaceCaptureFilename", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SKINDATA_0, 1),
    Member("FaceTattooFilename", "char8", 256, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SKINDATA_1, 1),
    Member("ChestTattooFilename", "char8", 512, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SKINDATA_2, 1),
    Member("TorsoTattooFilename", "char8", 768, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SKINDATA_3, 1),
    Member("LegsTattooFilename", "char8", 1024, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SKINDATA_4, 1),
    Member("NeighborhoodFilename", "char8", 1280, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SKINDATA_5, 1),
    Member("CustomTattooData", "CUSTOMTATTOODATA", 1536, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NextFree", "u16", 1544, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ScannedMorph", "float", 1548, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_SKINDATA_6, 1),
    Member("FaceScanInputJsonFilename", "string_crc", 1948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastAttemptedFaceScanInputJsonFilename", "string_crc", 1952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SKINDATA = Type(
    "SKINDATA\0"
    "LoresFaceCaptureFilename\0"
    "FaceTattooFilename\0"
    "ChestTattooFilename\0"
    "TorsoTattooFilename\0"
    "LegsTattooFilename\0"
    "NeighborhoodFilename\0"
    "CUSTOMTATTOODATA\0"
    "CustomTattooData\0"
    "NextFree\0"
    "ScannedMorph\0"
    "FaceScanInputJsonFilename\0"
    "LastAttemptedFaceScanInputJsonFilename\0",
    1960, 8, C | H, k_SKINDATAMembers);

R::ARRAY kA_PLAYERACCESSORYDATA_0[] = {Dim(256)};
R::MEMBER k_PLAYERACCESSORYDATAMembers[] = {
    Member("NextPlayerAccessoryData", "PLAYERACCESSORYDATA", 0, 280, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("GuidString", "char8", 8, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_PLAYERACCESSORYDATA_0, 1),
    Member("Name", "string_crc", 264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SlotName", "string_crc", 268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Attribute1Type", "CAREERMODE_ATTRIBUTE_TYPE", 272, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Attribute1Boost", "int", 272, 4, R::INT, PUBLIC | ALIGN(2) | BITS(6, 5)),
    Member("Brand", "PLAYERACCESSORYDATA_BRAND", 272, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 11)),
    Member("NextFree", "u32", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 16)),
    Member("Used", "bool32", 272, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERACCESSORYDATA = Type(
    "PLAYERACCESSORYDATA\0"
    "PLAYERACCESSORYDATA\0"
    "NextPlayerAccessoryData\0"
    "GuidString\0"
    "Name\0"
    "SlotName\0"
    "Attribute1Type\0"
    "Attribute1Boost\0"
    "Brand\0"
    "NextFree\0"
    "Used\0",
    280, 8, C | H, k_PLAYERACCESSORYDATAMembers);

R::MEMBER k_PLAYERSTATDATAMembers[] = {
    Member("PrimaryTeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SecondaryTeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("JerseyNumber", "int", 4, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("CompactYear", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("NextFree", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("GamesPlayed", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("MVP", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("TripleDoubles", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 8)),
    Member("FieldGoalsAttempted", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 15)),
    Member("AllQLXTeamRank", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 28)),
    Member("AllDefensiveTeamRank", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("GamesStarted", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("MinutesPlayed", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 7)),
    Member("FieldGoalsMade", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 20)),
    Member("Steals", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("Blocks", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("Fouls", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 22)),
    Member("FreeThrowsMade", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("FreeThrowsAttempted", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("OffensiveRebounds", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 22)),
    Member("ThreePointShotsAttempted", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("Assists", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("ThreePointShotsMade", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 22)),
    Member("DefensiveRebounds", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 0)),
    Member("Turnovers", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 15)),
    Member("Champion", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("FinalsMVP", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("TotalPoints", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("PlusMinus", "int", 32, 4, R::INT, PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("TotalPointsAllowed", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("Possessions", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("DefensiveFieldGoalsMade", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 0)),
    Member("DefensiveFieldGoalsAttempted", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 12)),
    Member("DoubleDoubles", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("FortyPointGames", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("FiftyPointGames", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("AllRookieTeamRank", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("AllStarStarter", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("AllStarReserve", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("RookieOfTheYear", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("SixthManOfTheYear", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("DefensivePlayerOfTheYear", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("MostImprovedPlayer", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("ReferenceCount", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 22)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERSTATDATA = Type(
    "PLAYERSTATDATA\0"
    "PrimaryTeamId\0"
    "SecondaryTeamId\0"
    "JerseyNumber\0"
    "CompactYear\0"
    "NextFree\0"
    "GamesPlayed\0"
    "MVP\0"
    "TripleDoubles\0"
    "FieldGoalsAttempted\0"
    "AllQLXTeamRank\0"
    "AllDefensiveTeamRank\0"
    "GamesStarted\0"
    "MinutesPlayed\0"
    "FieldGoalsMade\0"
    "Steals\0"
    "Blocks\0"
    "Fouls\0"
    "FreeThrowsMade\0"
    "FreeThrowsAttempted\0"
    "OffensiveRebounds\0"
    "ThreePointShotsAttempted\0"
    "Assists\0"
    "ThreePointShotsMade\0"
    "DefensiveRebounds\0"
    "Turnovers\0"
    "Champion\0"
    "FinalsMVP\0"
    "TotalPoints\0"
    "PlusMinus\0"
    "TotalPointsAllowed\0"
    "Possessions\0"
    "DefensiveFieldGoalsMade\0"
    "DefensiveFieldGoalsAttempted\0"
    "DoubleDoubles\0"
    "FortyPointGames\0"
    "FiftyPointGames\0"
    "AllRookieTeamRank\0"
    "AllStarStarter\0"
    "AllStarReserve\0"
    "RookieOfTheYear\0"
    "SixthManOfTheYear\0"
    "DefensivePlayerOfTheYear\0"
    "MostImprovedPlayer\0"
    "ReferenceCount\0",
    48, 4, C, k_PLAYERSTATDATAMembers);

R::MEMBER k_PLAYERRATINGDATA2Members[] = {
    Member("Potential", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseAbility", "u8", 1, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMidrangeAbility", "u8", 2, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeAbility", "u8", 3, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotFreeThrowAbility", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingLayupAbility", "u8", 5, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingDunkAbility", "u8", 6, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BallControlAbility", "u8", 7, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassAccuracyAbility", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostControlAbility", "u8", 9, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InteriorDefenseAbility", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlockAbility", "u8", 11, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StealAbility", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundOffenseAbility", "u8", 13, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundDefenseAbility", "u8", 14, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpeedAbility", "u8", 15, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StaminaAbility", "u8", 16, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityAbility", "u8", 17, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PickAndRollDefenseIQAbility", "u8", 18, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HelpDefenseIQAbility", "u8", 19, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassPerceptionAbility", "u8", 20, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffensiveConsistencyAbility", "u8", 21, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DefensiveConsistencyAbility", "u8", 22, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverallRatingForDisplay", "u8", 23, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERRATINGDATA2 = Type(
    "PLAYERRATINGDATA2\0"
    "Potential\0"
    "ShotCloseAbility\0"
    "ShotMidrangeAbility\0"
    "ShotThreeAbility\0"
    "ShotFreeThrowAbility\0"
    "DrivingLayupAbility\0"
    "DrivingDunkAbility\0"
    "BallControlAbility\0"
    "PassAccuracyAbility\0"
    "PostControlAbility\0"
    "InteriorDefenseAbility\0"
    "BlockAbility\0"
    "StealAbility\0"
    "ReboundOffenseAbility\0"
    "ReboundDefenseAbility\0"
    "SpeedAbility\0"
    "StaminaAbility\0"
    "DurabilityAbility\0"
    "PickAndRollDefenseIQAbility\0"
    "HelpDefenseIQAbility\0"
    "PassPerceptionAbility\0"
    "OffensiveConsistencyAbility\0"
    "DefensiveConsistencyAbility\0"
    "OverallRatingForDisplay\0",
    24, 1, C, k_PLAYERRATINGDATA2Members);

R::MEMBER k_PLAYERBOOSTDATAMembers[] = {
    Member("UniqueId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NextPlayerBoostData", "PLAYERBOOSTDATA", 8, 128, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Name", "string_crc", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NextFree", "u16", 20, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DaysRemaining", "s8", 22, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("GamesRemaining", "s8", 23, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DynamicDuoID", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 0)),
    Member("EvolutionLevel", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 13)),
    Member("AttributeBoostDrivingLayupAbility", "int", 24, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostPostFadeawayAbility", "int", 24, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostPostHookAbility", "int", 28, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostPostControlAbility", "int", 28, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostDrawFoulAbility", "int", 28, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostShotCloseAbility", "int", 28, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostShotMidrangeAbility", "int", 32, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostShotThreeAbility", "int", 32, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostShotFreeThrowAbility", "int", 32, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostBallControlAbility", "int", 32, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostPassIQAbility", "int", 36, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostPassAccuracyAbility", "int", 36, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostReboundOffenseAbility", "int", 36, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostReboundDefenseAbility", "int", 36, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostInteriorDefenseAbility", "int", 40, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostPerimeterDefenseAbility", "int", 40, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostLateralQuicknessAbility", "int", 40, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostPassPerceptionAbility", "int", 40, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostBlockAbility", "int", 44, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostStealAbility", "int", 44, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostDefensiveConsistencyAbility", "int", 44, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostHelpDefenseIQAbility", "int", 44, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostStandingDunkAbility", "int", 48, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostDrivingDunkAbility", "int", 48, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostSpeedAbility", "int", 48, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostSpeedWithBallAbility", "int", 48, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostQuicknessAbility", "int", 52, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostVerticalAbility", "int", 52, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostStrengthAbility", "int", 52, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostStaminaAbility", "int", 52, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostHustleAbility", "int", 56, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostShotIQAbility", "int", 56, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostOffensiveConsistencyAbility", "int", 56, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostIntangibles", "int", 56, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostPotential", "int", 60, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostDurabilityHeadAbility", "int", 60, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostDurabilityNeckAbility", "int", 60, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostDurabilityBackAbility", "int", 60, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostDurabilityShoulderLeftAbility", "int", 64, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostDurabilityShoulderRightAbility", "int", 64, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostDurabilityElbowLeftAbility", "int", 64, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostDurabilityElbowRightAbility", "int", 64, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostDurabilityHipLeftAbility", "int", 68, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostDurabilityHipRightAbility", "int", 68, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostDurabilityKneeLeftAbility", "int", 68, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostDurabilityKneeRightAbility", "int", 68, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostDurabilityAnkleLeftAbility", "int", 72, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostDurabilityAnkleRightAbility", "int", 72, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostDurabilityFootLeftAbility", "int", 72, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostDurabilityFootRightAbility", "int", 72, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostDurabilityOtherAbility", "int", 76, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostEmotionAbility", "int", 76, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostPassVisionAbility", "int", 76, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AttributeBoostPickAndRollDefenseIQAbility", "int", 76, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AttributeBoostHandsAbility", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AttributeBoostShotContestAbility", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AttributeBoostReactionTimeAbility", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("BadgeBoostNONE", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 24)),
    Member("BadgeBoostAlphaDog", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("BadgeBoostEnforcer", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 28)),
    Member("BadgeBoostLowFriendliness", "int", 80, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("BadgeBoostHighFriendliness", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("BadgeBoostSmallEgo", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("BadgeBoostBigEgo", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("BadgeBoostNegativelyMotivated", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("BadgeBoostPositivelyMotivated", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 8)),
    Member("BadgeBoostExpressive", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 10)),
    Member("BadgeBoostUnpredictable", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 12)),
    Member("BadgeBoostLaidBack", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("BadgeBoostOnCourtCoach", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 16)),
    Member("BadgeBoostBigMarketPlayer", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 18)),
    Member("BadgeBoostFairWeatherPlayer", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 20)),
    Member("BadgeBoostTaxAvoiderPlayer", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 22)),
    Member("BadgeBoostWorkEthic", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostTrailblazer", "int", 84, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostUltimateTrailblazer", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("BadgeBoostMotivator", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 2)),
    Member("BadgeBoostUltimateMotivator", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("BadgeBoostCareerGymEliminator", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(2, 8)),
    Member("BadgeBoostAcrobat", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 10)),
    Member("BadgeBoostAerialWizard", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 14)),
    Member("BadgeBoostBackdownPunisher", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 18)),
    Member("BadgeBoostBully", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 22)),
    Member("BadgeBoostDreamShake", "int", 88, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 26)),
    Member("BadgeBoostPostDropStepper", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostFastTwitch", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostFearlessFinisher", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostGiantSlayer", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostLimitlessTakeoff", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostMasher", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostPostSpinTechnician", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostPosterizer", "int", 92, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostProTouch", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostRiseUp", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostSlithery", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostAgent3", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostAmped", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostBlinders", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostCatchAndShoot", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostClaymore", "int", 96, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostClutchShooter", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostComebackKid", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostCornerSpecialist", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostDeadeye", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostGreenMachine", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostHandDownManDown", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostLimitlessRange", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostMiddyMagician", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostSlipperyOffball", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostSpaceCreator", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostVolumeShooter", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostAnkleBreaker", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostBailOut", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostBreakStarter", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostClampBreaker", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostKillerCombos", "int", 104, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostDimer", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostFloorGeneral", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostHandlesForDays", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostHyperdrive", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostMismatchExpert", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostNeedleThreader", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostPostPlaymaker", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostQuickFirstStep", "int", 108, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostSpecialDelivery", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostUnpluckable", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostViceGrip", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostAnchor", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostAnkleBraces", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostChallenger", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostChasedownArtist", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostClamps", "int", 112, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostGlove", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostInterceptor", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostMenace", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("BadgeBoostOffBallPest", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("BadgeBoostPickDodger", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("BadgeBoostPostLockdown", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BadgeBoostPogostick", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("BadgeBoostWorkHorse", "int", 116, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("BadgeBoostBoxoutBeast", "int", 120, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("BadgeBoostReboundChaser", "int", 120, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("BadgeBoostBrickWall", "int", 120, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 8)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERBOOSTDATA = Type(
    "PLAYERBOOSTDATA\0"
    "UniqueId\0"
    "PLAYERBOOSTDATA\0"
    "NextPlayerBoostData\0"
    "Name\0"
    "NextFree\0"
    "DaysRemaining\0"
    "GamesRemaining\0"
    "DynamicDuoID\0"
    "EvolutionLevel\0"
    "AttributeBoostDrivingLayupAbility\0"
    "AttributeBoostPostFadeawayAbility\0"
    "AttributeBoostPostHookAbility\0"
    "AttributeBoostPostControlAbility\0"
    "AttributeBoostDrawFoulAbility\0"
    "AttributeBoostShotCloseAbility\0"
    "AttributeBoostShotMidrangeAbility\0"
    "AttributeBoostShotThreeAbility\0"
    "AttributeBoostShotFreeThrowAbility\0"
    "AttributeBoostBallControlAbility\0"
    "AttributeBoostPassIQAbility\0"
    "AttributeBoostPassAccuracyAbility\0"
    "AttributeBoostReboundOffenseAbility\0"
    "AttributeBoostReboundDefenseAbility\0"
    "AttributeBoostInteriorDefenseAbility\0"
    "AttributeBoostPerimeterDefenseAbility\0"
    "AttributeBoostLateralQuicknessAbility\0"
    "AttributeBoostPassPerceptionAbility\0"
    "AttributeBoostBlockAbility\0"
    "AttributeBoostStealAbility\0"
    "AttributeBoostDefensiveConsistencyAbility\0"
    "AttributeBoostHelpDefenseIQAbility\0"
    "AttributeBoostStandingDunkAbility\0"
    "AttributeBoostDrivingDunkAbility\0"
    "AttributeBoostSpeedAbility\0"
    "AttributeBoostSpeedWithBallAbility\0"
    "AttributeBoostQuicknessAbility\0"
    "AttributeBoostVerticalAbility\0"
    "AttributeBoostStrengthAbility\0"
    "AttributeBoostStaminaAbility\0"
    "AttributeBoostHustleAbility\0"
    "AttributeBoostShotIQAbility\0"
    "AttributeBoostOffensiveConsistencyAbility\0"
    "AttributeBoostIntangibles\0"
    "AttributeBoostPotential\0"
    "AttributeBoostDurabilityHeadAbility\0"
    "AttributeBoostDurabilityNeckAbility\0"
    "AttributeBoostDurabilityBackAbility\0"
    "AttributeBoostDurabilityShoulderLeftAbility\0"
    "AttributeBoostDurabilityShoulderRightAbility\0"
    "AttributeBoostDurabilityElbowLeftAbility\0"
    "AttributeBoostDurabilityElbowRightAbility\0"
    "AttributeBoostDurabilityHipLeftAbility\0"
    "AttributeBoostDurabilityHipRightAbility\0"
    "AttributeBoostDurabilityKneeLeftAbility\0"
    "AttributeBoostDurabilityKneeRightAbility\0"
    "AttributeBoostDurabilityAnkleLeftAbility\0"
    "AttributeBoostDurabilityAnkleRightAbility\0"
    "AttributeBoostDurabilityFootLeftAbility\0"
    "AttributeBoostDurabilityFootRightAbility\0"
    "AttributeBoostDurabilityOtherAbility\0"
    "AttributeBoostEmotionAbility\0"
    "AttributeBoostPassVisionAbility\0"
    "AttributeBoostPickAndRollDefenseIQAbility\0"
    "AttributeBoostHandsAbility\0"
    "AttributeBoostShotContestAbility\0"
    "AttributeBoostReactionTimeAbility\0"
    "BadgeBoostNONE\0"
    "BadgeBoostAlphaDog\0"
    "BadgeBoostEnforcer\0"
    "BadgeBoostLowFriendliness\0"
    "BadgeBoostHighFriendliness\0"
    "BadgeBoostSmallEgo\0"
    "BadgeBoostBigEgo\0"
    "BadgeBoostNegativelyMotivated\0"
    "BadgeBoostPositivelyMotivated\0"
    "BadgeBoostExpressive\0"
    "BadgeBoostUnpredictable\0"
    "BadgeBoostLaidBack\0"
    "BadgeBoostOnCourtCoach\0"
    "BadgeBoostBigMarketPlayer\0"
    "BadgeBoostFairWeatherPlayer\0"
    "BadgeBoostTaxAvoiderPlayer\0"
    "BadgeBoostWorkEthic\0"
    "BadgeBoostTrailblazer\0"
    "BadgeBoostUltimateTrailblazer\0"
    "BadgeBoostMotivator\0"
    "BadgeBoostUltimateMotivator\0"
    "BadgeBoostCareerGymEliminator\0"
    "BadgeBoostAcrobat\0"
    "BadgeBoostAerialWizard\0"
    "BadgeBoostBackdownPunisher\0"
    "BadgeBoostBully\0"
    "BadgeBoostDreamShake\0"
    "BadgeBoostPostDropStepper\0"
    "BadgeBoostFastTwitch\0"
    "BadgeBoostFearlessFinisher\0"
    "BadgeBoostGiantSlayer\0"
    "BadgeBoostLimitlessTakeoff\0"
    "BadgeBoostMasher\0"
    "BadgeBoostPostSpinTechnician\0"
    "BadgeBoostPosterizer\0"
    "BadgeBoostProTouch\0"
    "BadgeBoostRiseUp\0"
    "BadgeBoostSlithery\0"
    "BadgeBoostAgent3\0"
    "BadgeBoostAmped\0"
    "BadgeBoostBlinders\0"
    "BadgeBoostCatchAndShoot\0"
    "BadgeBoostClaymore\0"
    "BadgeBoostClutchShooter\0"
    "BadgeBoostComebackKid\0"
    "BadgeBoostCornerSpecialist\0"
    "BadgeBoostDeadeye\0"
    "BadgeBoostGreenMachine\0"
    "BadgeBoostHandDownManDown\0"
    "BadgeBoostLimitlessRange\0"
    "BadgeBoostMiddyMagician\0"
    "BadgeBoostSlipperyOffball\0"
    "BadgeBoostSpaceCreator\0"
    "BadgeBoostVolumeShooter\0"
    "BadgeBoostAnkleBreaker\0"
    "BadgeBoostBailOut\0"
    "BadgeBoostBreakStarter\0"
    "BadgeBoostClampBreaker\0"
    "BadgeBoostKillerCombos\0"
    "BadgeBoostDimer\0"
    "BadgeBoostFloorGeneral\0"
    "BadgeBoostHandlesForDays\0"
    "BadgeBoostHyperdrive\0"
    "BadgeBoostMismatchExpert\0"
    "BadgeBoostNeedleThreader\0"
    "BadgeBoostPostPlaymaker\0"
    "BadgeBoostQuickFirstStep\0"
    "BadgeBoostSpecialDelivery\0"
    "BadgeBoostUnpluckable\0"
    "BadgeBoostViceGrip\0"
    "BadgeBoostAnchor\0"
    "BadgeBoostAnkleBraces\0"
    "BadgeBoostChallenger\0"
    "BadgeBoostChasedownArtist\0"
    "BadgeBoostClamps\0"
    "BadgeBoostGlove\0"
    "BadgeBoostInterceptor\0"
    "BadgeBoostMenace\0"
    "BadgeBoostOffBallPest\0"
    "BadgeBoostPickDodger\0"
    "BadgeBoostPostLockdown\0"
    "BadgeBoostPogostick\0"
    "BadgeBoostWorkHorse\0"
    "BadgeBoostBoxoutBeast\0"
    "BadgeBoostReboundChaser\0"
    "BadgeBoostBrickWall\0",
    128, 8, C | H, k_PLAYERBOOSTDATAMembers);

R::ARRAY kA_VIREDUREDATA_0[] = {Dim(3)};
R::ARRAY kA_VIREDUREDATA_1[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_VIREDUREDATA_2[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_VIREDUREDATA_3[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_VIREDUREDATA_4[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_VIREDUREDATA_5[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_VIREDUREDATA_6[] = {Dim(86, "PLAYERDATA_BADGE")};
R::ARRAY kA_VIREDUREDATA_7[] = {Dim(86, "PLAYERDATA_BADGE")};
R::ARRAY kA_VIREDUREDATA_8[] = {Dim(86, "PLAYERDATA_BADGE")};
R::MEMBER k_VIREDUREDATAMembers[] = {
    Member("NextFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("BriskolPrimeChews", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("BriskolThirstQuencher", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("BriskolRecover", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_ShotClose", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_DrivingLayup", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_DrivingDunk", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_StandingDunk", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_PostControl", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_ShotMidrange", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_ShotThree", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_ShotFreeThrow", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_PassAccuracy", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_BallControl", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_SpeedWithBall", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_InteriorDefense", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_PerimeterDefense", "float", 56, 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Steal", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Block", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_ReboundOffense", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_ReboundDefense", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Speed", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Quickness", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Strength", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Vertical", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeAttributeLevelCapAsRangePercentage_Stamina", "float", 92, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeSkillLevelProgressPoints", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeSkillLevelProgressPointsHighWatermark", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeDescription", "string_crc", 104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModePotentialDescription", "string_crc", 108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZtworldCurrentPlayerObjectId", "u64", 112, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("PUID", "u64", 120, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("DunkPackage7", "PLAYERDATA_DUNK_PACKAGE", 128, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SigWalk1", "SIG_VIREDURE_SIGWALKS", 128, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 8)),
    Member("StandAmbient_Celebration4", "SIG_VIREDURE_STAND_AMBIENT", 128, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 17)),
    Member("CareerModeEquippedTakeoverPerk", "TAKEOVER_PERK", 128, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("AmbientPackageEmoteAfterThree", "CONTROLLABLE_AMBIENT_PACKAGE", 132, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("AmbientPackageEmoteAfterTwo", "CONTROLLABLE_AMBIENT_PACKAGE", 132, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("AmbientPackageEmoteStanding", "CONTROLLABLE_AMBIENT_PACKAGE", 132, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 20)),
    Member("ParkAmbientPackageEmoteAfterThree", "CONTROLLABLE_AMBIENT_PACKAGE", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("ParkAmbientPackageEmoteAfterTwo", "CONTROLLABLE_AMBIENT_PACKAGE", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("ParkAmbientPackageEmoteStanding", "CONTROLLABLE_AMBIENT_PACKAGE", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 20)),
    Member("ContactDunkPackages", "u32", 140, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlleyOopPackages", "u32", 144, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BoostGamesLeft_JUMP_SHOTS", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("BoostGamesLeft_LAYUPS_AND_DUNKS", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("BoostGamesLeft_STEALS", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("BoostGamesLeft_BLOCKS", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("BoostGamesLeft_REBOUNDING", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("BoostGamesLeft_BALL_HANDLING_AND_PASSING", "u32", 152, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("BoostGamesLeft_GYM_TURBO", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage4", "PLAYERDATA_DUNK_PACKAGE", 152, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DunkPackage5", "PLAYERDATA_DUNK_PACKAGE", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("CareerModeTakeoverTier1Ability", "TAKEOVER_ABILITY", 156, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 8)),
    Member("SigDribbleStand3", "SIG_VIREDURE_DRIBBLE_STAND", 156, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 13)),
    Member("SigDribbleStand4", "SIG_VIREDURE_DRIBBLE_STAND", 156, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 19)),
    Member("StandAmbient_Intro3", "SIG_VIREDURE_STAND_AMBIENT", 160, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("IsCareerModePotentialDescriptionCached", "bool32", 160, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("DunkPackage1", "PLAYERDATA_DUNK_PACKAGE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 11)),
    Member("DunkPackage3", "PLAYERDATA_DUNK_PACKAGE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 19)),
    Member("SigPlayerIntro3", "SIG_PREGAME_INTRO", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("CareerModeSecondaryTakeoverArchetype", "TAKEOVER_ARCHETYPE", 164, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("CareerModeTakeoverArchetype", "TAKEOVER_ARCHETYPE", 164, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("StandAmbient_Emote1", "SIG_VIREDURE_STAND_AMBIENT", 164, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 16)),
    Member("StandAmbient_Emote2", "SIG_VIREDURE_STAND_AMBIENT", 168, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("StandAmbient_Emote3", "SIG_VIREDURE_STAND_AMBIENT", 168, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("CareerModeBadgeActiveLoadoutIndex", "u32", 168, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 20)),
    Member("SigRunwayWalk1", "SIG_VIREDURE_RUNWAY_WALK", 168, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 22)),
    Member("SigRunwayWalk2", "SIG_VIREDURE_RUNWAY_WALK", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("SigRunwayWalk3", "SIG_VIREDURE_RUNWAY_WALK", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("SigPlayerIntro4", "SIG_PREGAME_INTRO", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 14)),
    Member("SigWalk2", "SIG_VIREDURE_SIGWALKS", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 22)),
    Member("SigWalk3", "SIG_VIREDURE_SIGWALKS", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 0)),
    Member("SigFlop", "SIG_VIREDURE_FLOP_CELEBRATION", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 9)),
    Member("SigWalk4", "SIG_VIREDURE_SIGWALKS", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 15)),
    Member("SigWalk5", "SIG_VIREDURE_SIGWALKS", 180, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 0)),
    Member("StandAmbient_Intro4", "SIG_VIREDURE_STAND_AMBIENT", 180, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 9)),
    Member("PassPackage", "SIG_VIREDURE_PASS_PACKAGE", 180, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 19)),
    Member("IsCareerModeDescriptionCached", "bool32", 180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("SigRunwayWalk4", "SIG_VIREDURE_RUNWAY_WALK", 180, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 23)),
    Member("StandAmbient_Emote4", "SIG_VIREDURE_STAND_AMBIENT", 184, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("CareerModeTakeoverTier2Ability", "TAKEOVER_ABILITY", 184, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("QlxDunkCelebration", "SIG_QLX_DUNK_CELEBRATION", 184, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 15)),
    Member("SigWalk7", "SIG_VIREDURE_SIGWALKS", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 22)),
    Member("StandAmbient_Intro1", "SIG_VIREDURE_STAND_AMBIENT", 188, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("StandAmbient_Intro2", "SIG_VIREDURE_STAND_AMBIENT", 188, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("SigDribbleStand1", "SIG_VIREDURE_DRIBBLE_STAND", 188, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 20)),
    Member("SigDribbleStand2", "SIG_VIREDURE_DRIBBLE_STAND", 188, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("SigWalk8", "SIG_VIREDURE_SIGWALKS", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 0)),
    Member("CareerModeOverallRatingPosition", "PLAYERDATA_POSITION", 192, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("SigPlayerIntro5", "SIG_PREGAME_INTRO", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 12)),
    Member("SigPlayerIntro6", "SIG_PREGAME_INTRO", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 20)),
    Member("SigPlayerIntro7", "SIG_PREGAME_INTRO", 196, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SigPlayerIntro8", "SIG_PREGAME_INTRO", 196, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ParkShotCelebration", "SIG_PARK_SHOT_CELEBRATION", 196, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage2", "PLAYERDATA_DUNK_PACKAGE", 196, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DunkPackage6", "PLAYERDATA_DUNK_PACKAGE", 200, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage8", "PLAYERDATA_DUNK_PACKAGE", 200, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ParkDunkCelebration", "SIG_DUNK_CELEBRATION", 200, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 16)),
    Member("SigDribbleMove1", "SIG_VIREDURE_DRIBBLE_MOVE", 200, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 23)),
    Member("SigDribbleMove2", "SIG_VIREDURE_DRIBBLE_MOVE", 204, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("SigDribbleMove3", "SIG_VIREDURE_DRIBBLE_MOVE", 204, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("SigWalk6", "SIG_VIREDURE_SIGWALKS", 204, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 10)),
    Member("DunkPackage10", "PLAYERDATA_DUNK_PACKAGE", 204, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 19)),
    Member("DunkPackage11", "PLAYERDATA_DUNK_PACKAGE", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SigRunwayTurn1", "SIG_VIREDURE_RUNWAY_TURN", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 8)),
    Member("SigRunwayTurn2", "SIG_VIREDURE_RUNWAY_TURN", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 15)),
    Member("SigRunwayTurn3", "SIG_VIREDURE_RUNWAY_TURN", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 22)),
    Member("SigRunwayTurn4", "SIG_VIREDURE_RUNWAY_TURN", 212, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("SigDribbleMove4", "SIG_VIREDURE_DRIBBLE_MOVE", 212, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 7)),
    Member("EquippedCustomDunkStyleId", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("MatchmakingRating", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 18)),
    Member("StandAmbient_Celebration3", "SIG_VIREDURE_STAND_AMBIENT", 216, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("StandAmbient_Celebration2", "SIG_VIREDURE_STAND_AMBIENT", 216, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("StandAmbient_Celebration1", "SIG_VIREDURE_STAND_AMBIENT", 216, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 20)),
    Member("DunkPackage9", "PLAYERDATA_DUNK_PACKAGE", 220, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackagesBitfield", "u64", 224, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_VIREDUREDATA_0, 1),
    Member("CareerModeIsFeatureUnlocked_ARRIVE_IN_STYLE", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("CareerModeIsFeatureUnlocked_CELEBRATIONS_ABILITY", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("CareerModeIsFeatureUnlocked_CHANGE_PLAYBOOK", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("CareerModeIsFeatureUnlocked_CHANGE_ROTATION", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("CareerModeIsFeatureUnlocked_CHANGE_TAKEOVER", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("CareerModeIsFeatureUnlocked_CUSTOM_BALL", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("CareerModeIsFeatureUnlocked_DOUBLE_XQ", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("CareerModeIsFeatureUnlocked_EXTRA_BADGE_LOADOUT", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("CareerModeIsFeatureUnlocked_EXTRA_DAILY_SPIN", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("CareerModeIsFeatureUnlocked_FASHION_STUDIO", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("CareerModeIsFeatureUnlocked_INFLUENCE_FREE_AGENCY_SIGNINGS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("CareerModeIsFeatureUnlocked_INFLUENCE_TRADES", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("CareerModeIsFeatureUnlocked_JUMPSHOT_ANIMATION", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("CareerModeIsFeatureUnlocked_JUMPSHOT_CREATOR", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 13)),
    Member("CareerModeIsFeatureUnlocked_LEGEND_BADGE", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 14)),
    Member("CareerModeIsFeatureUnlocked_LIFT_MAX_BADGE_LEVEL_ATTRIBUTE_REQUIREMENTS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 15)),
    Member("CareerModeIsFeatureUnlocked_MUSIC_STUDIO", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_BACKBOARDS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_BALLS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_BEAT_MACHINE", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_VIREDURE_ARCADE", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_FLOORS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_INVITE_PLAYERS_FROM_OTHER_TEAMS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_MINI_BASKETBALL", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_QLX_MURALS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_NETS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE_TWO", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE_THREE", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_RIMS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("CareerModeIsFeatureUnlocked_BRAMSEL_SCOREBOARD", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("CareerModeIsFeatureUnlocked_OVR_75_AND_UNDER_ACCESS", "bool32", 248, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("CareerModeIsFeatureUnlocked_OVR_90_AND_ABOVE_ACCESS", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("CareerModeIsFeatureUnlocked_PICK_SPAWN_LOCATION", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("CareerModeIsFeatureUnlocked_PREGAME_RITUALS_ABILITY", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("CareerModeIsFeatureUnlocked_SELECT_ARENA_SOUNDS", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("CareerModeIsFeatureUnlocked_SELECT_GAMEDAY_JERSEY", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("CareerModeIsFeatureUnlocked_SELECT_INTRO_MUSIC", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("CareerModeIsFeatureUnlocked_SHIRT_OFF", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("CareerModeIsFeatureUnlocked_SHOWOFF_TIER_1", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("CareerModeIsFeatureUnlocked_SHOWOFF_TIER_2", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("CareerModeIsFeatureUnlocked_SHOWOFF_TIER_3", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("CareerModeIsFeatureUnlocked_SHOWOFF_TIER_4", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("CareerModeIsFeatureUnlocked_SHOWOFF_TIER_5", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("CareerModeIsFeatureUnlocked_SHOWOFF_TIER_6", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("CareerModeIsFeatureUnlocked_SIG_EMOTES_ABILITY", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 13)),
    Member("CareerModeIsFeatureUnlocked_SIG_MOVEMENT_ABILITY", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 14)),
    Member("CareerModeIsFeatureUnlocked_TATTOO_EQUIP_BACK", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 15)),
    Member("CareerModeIsFeatureUnlocked_TATTOO_EQUIP_CHEST", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("CareerModeIsFeatureUnlocked_TATTOO_EQUIP_NECK", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("CareerModeIsFeatureUnlocked_TIME_TRAVEL", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("CareerModeIsFeatureUnlocked_VIP", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("CareerModeIsFeatureUnlocked_VIP_GOT_NEXT", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("CareerModeIsFeatureUnlocked_IS_VIZOVERI_QUEST_COMPLETED", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("CareerModeIsFeatureUnlocked_WAS_GLEAGUE_CHAMPION", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("CareerModeIsFeatureUnlocked_IS_COLLEGE_QUEST_COMPLETED", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("CareerModeIsFeatureUnlocked_REBIRTH", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_ACCELERATOR", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_STAY_WARM", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SECOND_CHANCE", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_EXTENDER", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_JUICE", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SPONGE", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_DECELERATOR", "bool32", 252, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SABOTEUR", "bool32", 256, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_MINIMIZER", "bool32", 256, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SUPPRESSOR", "bool32", 256, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("_Padding0", "u32", 256, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(29, 3)),
    Member("CareerModeAttributeValue_Current", "u8", 260, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_VIREDUREDATA_1,
           1),
    Member("CareerModeAttributeValue_Initial", "u8", 282, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_VIREDUREDATA_2,
           1),
    Member("CareerModeAttributeValue_Cap", "u8", 304, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_VIREDUREDATA_3, 1),
    Member("CareerModeAttributeBoost_Base", "s8", 326, 1, R::INT, PUBLIC | ALIGN(0), kA_VIREDUREDATA_4, 1),
    Member("CareerModeAttributeBoost_InGameOnly", "s8", 348, 1, R::INT, PUBLIC | ALIGN(0), kA_VIREDUREDATA_5, 1),
    Member("CareerModeBadgeLoadout0_Level", "PLAYERDATA_BADGE_LEVEL", 370, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_VIREDUREDATA_6, 1),
    Member("CareerModeBadgeLoadout1_Level", "PLAYERDATA_BADGE_LEVEL", 456, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_VIREDUREDATA_7, 1),
    Member("CareerModeBadgeLoadout2_Level", "PLAYERDATA_BADGE_LEVEL", 542, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_VIREDUREDATA_8, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_VIREDUREDATA = Type(
    "VIREDUREDATA\0"
    "NextFree\0"
    "BriskolPrimeChews\0"
    "BriskolThirstQuencher\0"
    "BriskolRecover\0"
    "CareerModeAttributeLevelCapAsRangePercentage_ShotClose\0"
    "CareerModeAttributeLevelCapAsRangePercentage_DrivingLayup\0"
    "CareerModeAttributeLevelCapAsRangePercentage_DrivingDunk\0"
    "CareerModeAttributeLevelCapAsRangePercentage_StandingDunk\0"
    "CareerModeAttributeLevelCapAsRangePercentage_PostControl\0"
    "CareerModeAttributeLevelCapAsRangePercentage_ShotMidrange\0"
    "CareerModeAttributeLevelCapAsRangePercentage_ShotThree\0"
    "CareerModeAttributeLevelCapAsRangePercentage_ShotFreeThrow\0"
    "CareerModeAttributeLevelCapAsRangePercentage_PassAccuracy\0"
    "CareerModeAttributeLevelCapAsRangePercentage_BallControl\0"
    "CareerModeAttributeLevelCapAsRangePercentage_SpeedWithBall\0"
    "CareerModeAttributeLevelCapAsRangePercentage_InteriorDefense\0"
    "CareerModeAttributeLevelCapAsRangePercentage_PerimeterDefense\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Steal\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Block\0"
    "CareerModeAttributeLevelCapAsRangePercentage_ReboundOffense\0"
    "CareerModeAttributeLevelCapAsRangePercentage_ReboundDefense\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Speed\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Quickness\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Strength\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Vertical\0"
    "CareerModeAttributeLevelCapAsRangePercentage_Stamina\0"
    "CareerModeSkillLevelProgressPoints\0"
    "CareerModeSkillLevelProgressPointsHighWatermark\0"
    "CareerModeDescription\0"
    "CareerModePotentialDescription\0"
    "ZtworldCurrentPlayerObjectId\0"
    "PUID\0"
    "DunkPackage7\0"
    "SigWalk1\0"
    "StandAmbient_Celebration4\0"
    "CareerModeEquippedTakeoverPerk\0"
    "AmbientPackageEmoteAfterThree\0"
    "AmbientPackageEmoteAfterTwo\0"
    "AmbientPackageEmoteStanding\0"
    "ParkAmbientPackageEmoteAfterThree\0"
    "ParkAmbientPackageEmoteAfterTwo\0"
    "ParkAmbientPackageEmoteStanding\0"
    "ContactDunkPackages\0"
    "AlleyOopPackages\0"
    "BoostGamesLeft_JUMP_SHOTS\0"
    "BoostGamesLeft_LAYUPS_AND_DUNKS\0"
    "BoostGamesLeft_STEALS\0"
    "BoostGamesLeft_BLOCKS\0"
    "BoostGamesLeft_REBOUNDING\0"
    "BoostGamesLeft_BALL_HANDLING_AND_PASSING\0"
    "BoostGamesLeft_GYM_TURBO\0"
    "DunkPackage4\0"
    "DunkPackage5\0"
    "CareerModeTakeoverTier1Ability\0"
    "SigDribbleStand3\0"
    "SigDribbleStand4\0"
    "StandAmbient_Intro3\0"
    "IsCareerModePotentialDescriptionCached\0"
    "DunkPackage1\0"
    "DunkPackage3\0"
    "SigPlayerIntro3\0"
    "CareerModeSecondaryTakeoverArchetype\0"
    "CareerModeTakeoverArchetype\0"
    "StandAmbient_Emote1\0"
    "StandAmbient_Emote2\0"
    "StandAmbient_Emote3\0"
    "CareerModeBadgeActiveLoadoutIndex\0"
    "SigRunwayWalk1\0"
    "SigRunwayWalk2\0"
    "SigRunwayWalk3\0"
    "SigPlayerIntro4\0"
    "SigWalk2\0"
    "SigWalk3\0"
    "SigFlop\0"
    "SigWalk4\0"
    "SigWalk5\0"
    "StandAmbient_Intro4\0"
    "PassPackage\0"
    "IsCareerModeDescriptionCached\0"
    "SigRunwayWalk4\0"
    "StandAmbient_Emote4\0"
    "CareerModeTakeoverTier2Ability\0"
    "QlxDunkCelebration\0"
    "SigWalk7\0"
    "StandAmbient_Intro1\0"
    "StandAmbient_Intro2\0"
    "SigDribbleStand1\0"
    "SigDribbleStand2\0"
    "SigWalk8\0"
    "CareerModeOverallRatingPosition\0"
    "SigPlayerIntro5\0"
    "SigPlayerIntro6\0"
    "SigPlayerIntro7\0"
    "SigPlayerIntro8\0"
    "ParkShotCelebration\0"
    "DunkPackage2\0"
    "DunkPackage6\0"
    "DunkPackage8\0"
    "ParkDunkCelebration\0"
    "SigDribbleMove1\0"
    "SigDribbleMove2\0"
    "SigDribbleMove3\0"
    "SigWalk6\0"
    "DunkPackage10\0"
    "DunkPackage11\0"
    "SigRunwayTurn1\0"
    "SigRunwayTurn2\0"
    "SigRunwayTurn3\0"
    "SigRunwayTurn4\0"
    "SigDribbleMove4\0"
    "EquippedCustomDunkStyleId\0"
    "MatchmakingRating\0"
    "StandAmbient_Celebration3\0"
    "StandAmbient_Celebration2\0"
    "StandAmbient_Celebration1\0"
    "DunkPackage9\0"
    "DunkPackagesBitfield\0"
    "CareerModeIsFeatureUnlocked_ARRIVE_IN_STYLE\0"
    "CareerModeIsFeatureUnlocked_CELEBRATIONS_ABILITY\0"
    "CareerModeIsFeatureUnlocked_CHANGE_PLAYBOOK\0"
    "CareerModeIsFeatureUnlocked_CHANGE_ROTATION\0"
    "CareerModeIsFeatureUnlocked_CHANGE_TAKEOVER\0"
    "CareerModeIsFeatureUnlocked_CUSTOM_BALL\0"
    "CareerModeIsFeatureUnlocked_DOUBLE_XQ\0"
    "CareerModeIsFeatureUnlocked_EXTRA_BADGE_LOADOUT\0"
    "CareerModeIsFeatureUnlocked_EXTRA_DAILY_SPIN\0"
    "CareerModeIsFeatureUnlocked_FASHION_STUDIO\0"
    "CareerModeIsFeatureUnlocked_INFLUENCE_FREE_AGENCY_SIGNINGS\0"
    "CareerModeIsFeatureUnlocked_INFLUENCE_TRADES\0"
    "CareerModeIsFeatureUnlocked_JUMPSHOT_ANIMATION\0"
    "CareerModeIsFeatureUnlocked_JUMPSHOT_CREATOR\0"
    "CareerModeIsFeatureUnlocked_LEGEND_BADGE\0"
    "CareerModeIsFeatureUnlocked_LIFT_MAX_BADGE_LEVEL_ATTRIBUTE_REQUIREMENTS\0"
    "CareerModeIsFeatureUnlocked_MUSIC_STUDIO\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_BACKBOARDS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_BALLS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_BEAT_MACHINE\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_VIREDURE_ARCADE\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_FLOORS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_INVITE_PLAYERS_FROM_OTHER_TEAMS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_MINI_BASKETBALL\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_QLX_MURALS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_NETS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE_TWO\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE_THREE\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_RIMS\0"
    "CareerModeIsFeatureUnlocked_BRAMSEL_SCOREBOARD\0"
    "CareerModeIsFeatureUnlocked_OVR_75_AND_UNDER_ACCESS\0"
    "CareerModeIsFeatureUnlocked_OVR_90_AND_ABOVE_ACCESS\0"
    "CareerModeIsFeatureUnlocked_PICK_SPAWN_LOCATION\0"
    "CareerModeIsFeatureUnlocked_PREGAME_RITUALS_ABILITY\0"
    "CareerModeIsFeatureUnlocked_SELECT_ARENA_SOUNDS\0"
    "CareerModeIsFeatureUnlocked_SELECT_GAMEDAY_JERSEY\0"
    "CareerModeIsFeatureUnlocked_SELECT_INTRO_MUSIC\0"
    "CareerModeIsFeatureUnlocked_SHIRT_OFF\0"
    "CareerModeIsFeatureUnlocked_SHOWOFF_TIER_1\0"
    "CareerModeIsFeatureUnlocked_SHOWOFF_TIER_2\0"
    "CareerModeIsFeatureUnlocked_SHOWOFF_TIER_3\0"
    "CareerModeIsFeatureUnlocked_SHOWOFF_TIER_4\0"
    "CareerModeIsFeatureUnlocked_SHOWOFF_TIER_5\0"
    "CareerModeIsFeatureUnlocked_SHOWOFF_TIER_6\0"
    "CareerModeIsFeatureUnlocked_SIG_EMOTES_ABILITY\0"
    "CareerModeIsFeatureUnlocked_SIG_MOVEMENT_ABILITY\0"
    "CareerModeIsFeatureUnlocked_TATTOO_EQUIP_BACK\0"
    "CareerModeIsFeatureUnlocked_TATTOO_EQUIP_CHEST\0"
    "CareerModeIsFeatureUnlocked_TATTOO_EQUIP_NECK\0"
    "CareerModeIsFeatureUnlocked_TIME_TRAVEL\0"
    "CareerModeIsFeatureUnlocked_VIP\0"
    "CareerModeIsFeatureUnlocked_VIP_GOT_NEXT\0"
    "CareerModeIsFeatureUnlocked_IS_VIZOVERI_QUEST_COMPLETED\0"
    "CareerModeIsFeatureUnlocked_WAS_GLEAGUE_CHAMPION\0"
    "CareerModeIsFeatureUnlocked_IS_COLLEGE_QUEST_COMPLETED\0"
    "CareerModeIsFeatureUnlocked_REBIRTH\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_ACCELERATOR\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_STAY_WARM\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SECOND_CHANCE\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_EXTENDER\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_JUICE\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SPONGE\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_DECELERATOR\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SABOTEUR\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_MINIMIZER\0"
    "CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SUPPRESSOR\0"
    "_Padding0\0"
    "CareerModeAttributeValue_Current\0"
    "CareerModeAttributeValue_Initial\0"
    "CareerModeAttributeValue_Cap\0"
    "CareerModeAttributeBoost_Base\0"
    "CareerModeAttributeBoost_InGameOnly\0"
    "CareerModeBadgeLoadout0_Level\0"
    "CareerModeBadgeLoadout1_Level\0"
    "CareerModeBadgeLoadout2_Level\0",
    632, 8, C, k_VIREDUREDATAMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_PLAYERDATA,     &k_HEADDATA,          &k_APPEARANCEDATA,  &k_SKINDATA,     &k_PLAYERACCESSORYDATA,
    &k_PLAYERSTATDATA, &k_PLAYERRATINGDATA2, &k_PLAYERBOOSTDATA, &k_VIREDUREDATA,
};

}  // namespace

void GameBasketball_RegisterPlayerRecordsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
