// Reflection registrations of the roster index, league and creation records: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

// A free-list head starts empty: its first free record index is 0. Null does nothing.
void ConstructFreeListHead(void* object) {
    if (object != nullptr) std::memset(object, 0, 2);
}

R::ARRAY kA_ROSTERINDEXDATA_0[] = {Dim(6, "ROSTERDATA_TABLEDEF")};
R::ARRAY kA_ROSTERINDEXDATA_1[] = {Dim(11, "ROSTERDATA_COLDEF")};
R::ARRAY kA_ROSTERINDEXDATA_2[] = {Dim(1)};
R::ARRAY kA_ROSTERINDEXDATA_3[] = {Dim(1)};
R::ARRAY kA_ROSTERINDEXDATA_4[] = {Dim(1)};
R::ARRAY kA_ROSTERINDEXDATA_5[] = {Dim(1)};
R::ARRAY kA_ROSTERINDEXDATA_6[] = {Dim(2)};
R::ARRAY kA_ROSTERINDEXDATA_7[] = {Dim(1)};
R::MEMBER k_ROSTERINDEXDATAMembers[] = {
    Member("TableDefs", "GDSQL_TABLE_DEF", 0, 24, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_0, 1),
    Member("ColumnDefs", "GDSQL_COLUMN_DEF", 144, 40, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_1, 1),
    Member("PlayerDataIndex", "PLAYERDATA_INDEX", 584, 96, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_2, 1),
    Member("TeamDataIndex", "TEAMDATA_INDEX", 680, 1600, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_3, 1),
    Member("CoachDataIndex", "COACHDATA_INDEX", 2280, 9664, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_4, 1),
    Member("CollegeDataIndex", "COLLEGEDATA_INDEX", 11944, 1232, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_5, 1),
    Member("LeagueHistoryDataIndex", "LEAGUEHISTORYDATA_INDEX", 13176, 13672, R::STRUCT, PUBLIC | ALIGN(3),
           kA_ROSTERINDEXDATA_6, 1),
    Member("DraftDataIndex", "DRAFTDATA_INDEX", 40520, 1448, R::STRUCT, PUBLIC | ALIGN(3), kA_ROSTERINDEXDATA_7, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERINDEXDATA = Type(
    "ROSTERINDEXDATA\0"
    "TableDefs\0"
    "ColumnDefs\0"
    "PlayerDataIndex\0"
    "TeamDataIndex\0"
    "CoachDataIndex\0"
    "CollegeDataIndex\0"
    "LeagueHistoryDataIndex\0"
    "DraftDataIndex\0",
    41968, 8, C | H, k_ROSTERINDEXDATAMembers);

R::MEMBER k_GDSQL_TABLE_DEFMembers[] = {
    Member("Begin", "void", 0, 0, R::VOID, PUBLIC | PTR(1) | ALIGN(3)),
    Member("End", "void", 8, 0, R::VOID, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Stride", "uint", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Name", "string_crc", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDSQL_TABLE_DEF = Type(
    "GDSQL_TABLE_DEF\0"
    "Begin\0"
    "End\0"
    "Stride\0"
    "Name\0",
    24, 8, C | H, k_GDSQL_TABLE_DEFMembers);

R::MEMBER k_GDSQL_COLUMN_DEFMembers[] = {
    Member("TableDef", "GDSQL_TABLE_DEF", 0, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Index", "GDSQL_INDEX", 8, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 16, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ExtractorFn", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("Type", "GDSQL_COLUMN_TYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDSQL_COLUMN_DEF = Type(
    "GDSQL_COLUMN_DEF\0"
    "GDSQL_TABLE_DEF\0"
    "TableDef\0"
    "GDSQL_INDEX\0"
    "Index\0"
    "GDSQL_UNIQUE_INDEX\0"
    "UniqueIndex\0"
    "ExtractorFn\0"
    "Type\0",
    40, 8, C | H, k_GDSQL_COLUMN_DEFMembers);

R::MEMBER k_GDSQL_INDEXMembers[] = {
    Member("ColumnDef", "GDSQL_COLUMN_DEF", 0, 40, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Indices", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("N", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxSize", "int", 20, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsDirty", "bool8", 24, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShouldMaintain", "bool8", 25, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDSQL_INDEX = Type(
    "GDSQL_INDEX\0"
    "GDSQL_COLUMN_DEF\0"
    "ColumnDef\0"
    "Indices\0"
    "N\0"
    "MaxSize\0"
    "IsDirty\0"
    "ShouldMaintain\0",
    32, 8, C | H, k_GDSQL_INDEXMembers);

R::MEMBER k_GDSQL_UNIQUE_INDEXMembers[] = {
    Member("ColumnDef", "GDSQL_COLUMN_DEF", 0, 40, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Indices", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("N", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxSize", "int", 20, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsDirty", "bool8", 24, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShouldMaintain", "bool8", 25, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDSQL_UNIQUE_INDEX = Type(
    "GDSQL_UNIQUE_INDEX\0"
    "GDSQL_COLUMN_DEF\0"
    "ColumnDef\0"
    "Indices\0"
    "N\0"
    "MaxSize\0"
    "IsDirty\0"
    "ShouldMaintain\0",
    32, 8, C | H, k_GDSQL_UNIQUE_INDEXMembers);

R::MEMBER k_PLAYERDATA_INDEXMembers[] = {
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AudioSignatureIndex", "GDSQL_INDEX", 32, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("SignatureIndex", "GDSQL_INDEX", 64, 32, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_INDEX = Type(
    "PLAYERDATA_INDEX\0"
    "UniqueIndex\0"
    "AudioSignatureIndex\0"
    "SignatureIndex\0",
    96, 8, C | H, k_PLAYERDATA_INDEXMembers);

R::ARRAY kA_TEAMDATA_INDEX_0[] = {Dim(448)};
R::ARRAY kA_TEAMDATA_INDEX_1[] = {Dim(320)};
R::MEMBER k_TEAMDATA_INDEXMembers[] = {
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AudioSignatureIndex", "GDSQL_INDEX", 32, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 64, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_INDEX_0, 1),
    Member("AudioSignatureStorage", "u16", 960, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_INDEX_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_INDEX = Type(
    "TEAMDATA_INDEX\0"
    "UniqueIndex\0"
    "AudioSignatureIndex\0"
    "Storage\0"
    "AudioSignatureStorage\0",
    1600, 8, C | H, k_TEAMDATA_INDEXMembers);

R::ARRAY kA_COACHDATA_INDEX_0[] = {Dim(2800)};
R::ARRAY kA_COACHDATA_INDEX_1[] = {Dim(2000)};
R::MEMBER k_COACHDATA_INDEXMembers[] = {
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AudioSignatureIndex", "GDSQL_INDEX", 32, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 64, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_COACHDATA_INDEX_0, 1),
    Member("AudioSignatureStorage", "u16", 5664, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_COACHDATA_INDEX_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_INDEX = Type(
    "COACHDATA_INDEX\0"
    "UniqueIndex\0"
    "AudioSignatureIndex\0"
    "Storage\0"
    "AudioSignatureStorage\0",
    9664, 8, C | H, k_COACHDATA_INDEXMembers);

R::ARRAY kA_COLLEGEDATA_INDEX_0[] = {Dim(600)};
R::MEMBER k_COLLEGEDATA_INDEXMembers[] = {
    Member("Index", "GDSQL_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_COLLEGEDATA_INDEX_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_COLLEGEDATA_INDEX = Type(
    "COLLEGEDATA_INDEX\0"
    "Index\0"
    "Storage\0",
    1232, 8, C | H, k_COLLEGEDATA_INDEXMembers);

R::ARRAY kA_DRAFTDATA_INDEX_0[] = {Dim(705)};
R::MEMBER k_DRAFTDATA_INDEXMembers[] = {
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_DRAFTDATA_INDEX_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRAFTDATA_INDEX = Type(
    "DRAFTDATA_INDEX\0"
    "UniqueIndex\0"
    "Storage\0",
    1448, 8, C | H, k_DRAFTDATA_INDEXMembers);

R::ARRAY kA_LEAGUEHISTORYDATA_INDEX_0[] = {Dim(6818)};
R::MEMBER k_LEAGUEHISTORYDATA_INDEXMembers[] = {
    Member("Index", "GDSQL_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_LEAGUEHISTORYDATA_INDEX_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_LEAGUEHISTORYDATA_INDEX = Type(
    "LEAGUEHISTORYDATA_INDEX\0"
    "Index\0"
    "Storage\0",
    13672, 8, C | H, k_LEAGUEHISTORYDATA_INDEXMembers);

R::ARRAY kA_PLAYERSPLITS_INDEX_0[] = {Dim(1680)};
R::MEMBER k_PLAYERSPLITS_INDEXMembers[] = {
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_PLAYERSPLITS_INDEX_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERSPLITS_INDEX = Type(
    "PLAYERSPLITS_INDEX\0"
    "UniqueIndex\0"
    "Storage\0",
    3392, 8, C | H, k_PLAYERSPLITS_INDEXMembers);

R::ARRAY kA_TEAMSPLITS_INDEX_0[] = {Dim(50)};
R::MEMBER k_TEAMSPLITS_INDEXMembers[] = {
    Member("UniqueIndex", "GDSQL_UNIQUE_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMSPLITS_INDEX_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMSPLITS_INDEX = Type(
    "TEAMSPLITS_INDEX\0"
    "UniqueIndex\0"
    "Storage\0",
    136, 8, C | H, k_TEAMSPLITS_INDEXMembers);

R::ARRAY kA_SEASON_INDEX_0[] = {Dim(1742)};
R::MEMBER k_SEASON_INDEXMembers[] = {
    Member("Index", "GDSQL_INDEX", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Storage", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_INDEX_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_INDEX = Type(
    "SEASON_INDEX\0"
    "Index\0"
    "Storage\0",
    3520, 8, C | H, k_SEASON_INDEXMembers);

R::MEMBER k_ROSTERINFODATAMembers[] = {
    Member("UniqueIdLow", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UniqueIdHigh", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Type", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OSSPackageId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("OSSSourceFile", "string_crc", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OSSSourceLine", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrossPlatformId", "u64", 32, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("IsUserEdited", "bool8", 40, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FirstNameData_FirstMaleNameIndex", "s16", 42, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("FirstNameData_FirstFemaleNameIndex", "s16", 44, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("LastNameData_FirstMaleNameIndex", "s16", 46, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("LastNameData_FirstFemaleNameIndex", "s16", 48, 2, R::INT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERINFODATA = Type(
    "ROSTERINFODATA\0"
    "UniqueIdLow\0"
    "UniqueIdHigh\0"
    "Type\0"
    "OSSPackageId\0"
    "OSSSourceFile\0"
    "OSSSourceLine\0"
    "CrossPlatformId\0"
    "IsUserEdited\0"
    "FirstNameData_FirstMaleNameIndex\0"
    "FirstNameData_FirstFemaleNameIndex\0"
    "LastNameData_FirstMaleNameIndex\0"
    "LastNameData_FirstFemaleNameIndex\0",
    56, 8, C, k_ROSTERINFODATAMembers);

R::MEMBER k_PLAYERTEMPLATEDATAMembers[] = {
    Member("DrivingLayupAbility", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PostFadeawayAbility", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PostHookAbility", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PostControlAbility", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DrawFoulAbility", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ShotCloseAbility", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotMidrangeAbility", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotThreeAbility", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ShotFreeThrowAbility", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("BallControlAbility", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PassIQAbility", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PassAccuracyAbility", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ReboundOffenseAbility", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ReboundDefenseAbility", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("InteriorDefenseAbility", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PerimeterDefenseAbility", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("LateralQuicknessAbility", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PassPerceptionAbility", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("BlockAbility", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("StealAbility", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DefensiveConsistencyAbility", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HelpDefenseIQAbility", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("StandingDunkAbility", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DrivingDunkAbility", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("SpeedAbility", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SpeedWithBallAbility", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("QuicknessAbility", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("VerticalAbility", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("StrengthAbility", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("StaminaAbility", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HustleAbility", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotIQAbility", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("OffensiveConsistencyAbility", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Intangibles", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("Potential", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DurabilityHeadAbility", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DurabilityNeckAbility", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DurabilityBackAbility", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DurabilityShoulderLeftAbility", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DurabilityShoulderRightAbility", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DurabilityElbowLeftAbility", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DurabilityElbowRightAbility", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DurabilityHipLeftAbility", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DurabilityHipRightAbility", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DurabilityKneeLeftAbility", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DurabilityKneeRightAbility", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DurabilityAnkleLeftAbility", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DurabilityAnkleRightAbility", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DurabilityFootLeftAbility", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DurabilityFootRightAbility", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DurabilityOtherAbility", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("EmotionAbility", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("PassVisionAbility", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PickAndRollDefenseIQAbility", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HandsAbility", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotContestAbility", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ReactionTimeAbility", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ShotTendency", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DrivingLayupTendency", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("StandingDunkTendency", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DrivingDunkTendency", "u32", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("FlashyDunkTendency", "u32", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AlleyOopTendency", "u32", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PutbackTendency", "u32", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("CrashTendency", "u32", 64, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SpinLayupTendency", "u32", 64, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HopstepLayupTendency", "u32", 64, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("EurostepLayupTendency", "u32", 64, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("FloaterTendency", "u32", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("StepThroughShotTendency", "u32", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotAreaUnderTendency", "u32", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotCloseTendency", "u32", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ShotAreaCloseLeftTendency", "u32", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ShotAreaCloseCenterTendency", "u32", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotAreaCloseRightTendency", "u32", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotMidrangeTendency", "u32", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("SpotupShotMidrangeTendency", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("OffscreenShotMidrangeTendency", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotAreaMediumLeftTendency", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotAreaMediumLeftCenterTendency", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ShotAreaMediumCenterTendency", "u32", 80, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ShotAreaMediumRightCenterTendency", "u32", 80, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotAreaMediumRightTendency", "u32", 80, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotThreeTendency", "u32", 80, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("SpotupShotThreeTendency", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("OffscreenShotThreeTendency", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotAreaThreeLeftTendency", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ShotAreaThreeLeftCenterTendency", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ShotAreaThreeCenterTendency", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ShotAreaThreeRightCenterTendency", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotAreaThreeRightTendency", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ContestedJumperThreeTendency", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ContestedJumperMidrangeTendency", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("StepbackJumperThreeTendency", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("StepbackJumperMidrangeTendency", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("SpinJumperTendency", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("TransitionPullupThreeTendency", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DrivePullupThreeTendency", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DrivePullupMidrangeTendency", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("UseGlassTendency", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DriveTendency", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SpotupDriveTendency", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("OffscreenDriveTendency", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DriveRightTendency", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("TripleThreatPumpFakeTendency", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("TripleThreatJabStepTendency", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("TripleThreatNothingTendency", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("TripleThreatShootTendency", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("SetupSizeupTendency", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SetupHesitationTendency", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("SetupNothingTendency", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DribbleCrossoverTendency", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DribbleSpinTendency", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DribbleStepBackTendency", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DribbleHalfSpinTendency", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DribbleDoubleCrossTendency", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DribbleBehindBackTendency", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DribbleHesitationTendency", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DribbleInAndOutTendency", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DribbleNothingTendency", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("FinishAttackTendency", "u32", 120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("FindOpenManTendency", "u32", 120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("TouchTendency", "u32", 120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PostUpTendency", "u32", 120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("RollVsFadeTendency", "u32", 124, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("TransitionSpotupTendency", "u32", 124, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("IsoVsEliteTendency", "u32", 124, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("IsoVsGoodTendency", "u32", 124, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("IsoVsAverageTendency", "u32", 128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("IsoVsPoorTendency", "u32", 128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PlayDisciplineTendency", "u32", 128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PostShimmyShotTendency", "u32", 128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("PostFaceUpTendency", "u32", 132, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PostBackDownTendency", "u32", 132, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PostAggressiveBackDownTendency", "u32", 132, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PostShootTendency", "u32", 132, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("PostHookLeftTendency", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PostHookRightTendency", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PostFadeLeftTendency", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PostFadeRightTendency", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("PostUpAndUnderTendency", "u32", 140, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PostHopShotTendency", "u32", 140, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PostStepbackShotTendency", "u32", 140, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PostDriveTendency", "u32", 140, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("PostSpinTendency", "u32", 144, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PostDropStepOutsideTendency", "u32", 144, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PostDropStepInsideTendency", "u32", 144, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("FlashyPassTendency", "u32", 144, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AlleyOopPassTendency", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("InterceptionTendency", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("TakeChargeTendency", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("OnBallStealTendency", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ContestShotTendency", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("BlockShotTendency", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("FoulTendency", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HardFoulTendency", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("Position", "PLAYERDATA_POSITION", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("PlayerType", "PLAYERDATA_PLAYERTYPE", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 3)),
    Member("PlayType1", "PLAYERDATA_PLAYTYPE", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 7)),
    Member("PlayType2", "PLAYERDATA_PLAYTYPE", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 11)),
    Member("PlayType3", "PLAYERDATA_PLAYTYPE", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 15)),
    Member("PlayType4", "PLAYERDATA_PLAYTYPE", 156, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 19)),
    Member("IsPlayInitiator", "bool32", 156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERTEMPLATEDATA = Type(
    "PLAYERTEMPLATEDATA\0"
    "DrivingLayupAbility\0"
    "PostFadeawayAbility\0"
    "PostHookAbility\0"
    "PostControlAbility\0"
    "DrawFoulAbility\0"
    "ShotCloseAbility\0"
    "ShotMidrangeAbility\0"
    "ShotThreeAbility\0"
    "ShotFreeThrowAbility\0"
    "BallControlAbility\0"
    "PassIQAbility\0"
    "PassAccuracyAbility\0"
    "ReboundOffenseAbility\0"
    "ReboundDefenseAbility\0"
    "InteriorDefenseAbility\0"
    "PerimeterDefenseAbility\0"
    "LateralQuicknessAbility\0"
    "PassPerceptionAbility\0"
    "BlockAbility\0"
    "StealAbility\0"
    "DefensiveConsistencyAbility\0"
    "HelpDefenseIQAbility\0"
    "StandingDunkAbility\0"
    "DrivingDunkAbility\0"
    "SpeedAbility\0"
    "SpeedWithBallAbility\0"
    "QuicknessAbility\0"
    "VerticalAbility\0"
    "StrengthAbility\0"
    "StaminaAbility\0"
    "HustleAbility\0"
    "ShotIQAbility\0"
    "OffensiveConsistencyAbility\0"
    "Intangibles\0"
    "Potential\0"
    "DurabilityHeadAbility\0"
    "DurabilityNeckAbility\0"
    "DurabilityBackAbility\0"
    "DurabilityShoulderLeftAbility\0"
    "DurabilityShoulderRightAbility\0"
    "DurabilityElbowLeftAbility\0"
    "DurabilityElbowRightAbility\0"
    "DurabilityHipLeftAbility\0"
    "DurabilityHipRightAbility\0"
    "DurabilityKneeLeftAbility\0"
    "DurabilityKneeRightAbility\0"
    "DurabilityAnkleLeftAbility\0"
    "DurabilityAnkleRightAbility\0"
    "DurabilityFootLeftAbility\0"
    "DurabilityFootRightAbility\0"
    "DurabilityOtherAbility\0"
    "EmotionAbility\0"
    "PassVisionAbility\0"
    "PickAndRollDefenseIQAbility\0"
    "HandsAbility\0"
    "ShotContestAbility\0"
    "ReactionTimeAbility\0"
    "ShotTendency\0"
    "DrivingLayupTendency\0"
    "StandingDunkTendency\0"
    "DrivingDunkTendency\0"
    "FlashyDunkTendency\0"
    "AlleyOopTendency\0"
    "PutbackTendency\0"
    "CrashTendency\0"
    "SpinLayupTendency\0"
    "HopstepLayupTendency\0"
    "EurostepLayupTendency\0"
    "FloaterTendency\0"
    "StepThroughShotTendency\0"
    "ShotAreaUnderTendency\0"
    "ShotCloseTendency\0"
    "ShotAreaCloseLeftTendency\0"
    "ShotAreaCloseCenterTendency\0"
    "ShotAreaCloseRightTendency\0"
    "ShotMidrangeTendency\0"
    "SpotupShotMidrangeTendency\0"
    "OffscreenShotMidrangeTendency\0"
    "ShotAreaMediumLeftTendency\0"
    "ShotAreaMediumLeftCenterTendency\0"
    "ShotAreaMediumCenterTendency\0"
    "ShotAreaMediumRightCenterTendency\0"
    "ShotAreaMediumRightTendency\0"
    "ShotThreeTendency\0"
    "SpotupShotThreeTendency\0"
    "OffscreenShotThreeTendency\0"
    "ShotAreaThreeLeftTendency\0"
    "ShotAreaThreeLeftCenterTendency\0"
    "ShotAreaThreeCenterTendency\0"
    "ShotAreaThreeRightCenterTendency\0"
    "ShotAreaThreeRightTendency\0"
    "ContestedJumperThreeTendency\0"
    "ContestedJumperMidrangeTendency\0"
    "StepbackJumperThreeTendency\0"
    "StepbackJumperMidrangeTendency\0"
    "SpinJumperTendency\0"
    "TransitionPullupThreeTendency\0"
    "DrivePullupThreeTendency\0"
    "DrivePullupMidrangeTendency\0"
    "UseGlassTendency\0"
    "DriveTendency\0"
    "SpotupDriveTendency\0"
    "OffscreenDriveTendency\0"
    "DriveRightTendency\0"
    "TripleThreatPumpFakeTendency\0"
    "TripleThreatJabStepTendency\0"
    "TripleThreatNothingTendency\0"
    "TripleThreatShootTendency\0"
    "SetupSizeupTendency\0"
    "SetupHesitationTendency\0"
    "SetupNothingTendency\0"
    "DribbleCrossoverTendency\0"
    "DribbleSpinTendency\0"
    "DribbleStepBackTendency\0"
    "DribbleHalfSpinTendency\0"
    "DribbleDoubleCrossTendency\0"
    "DribbleBehindBackTendency\0"
    "DribbleHesitationTendency\0"
    "DribbleInAndOutTendency\0"
    "DribbleNothingTendency\0"
    "FinishAttackTendency\0"
    "FindOpenManTendency\0"
    "TouchTendency\0"
    "PostUpTendency\0"
    "RollVsFadeTendency\0"
    "TransitionSpotupTendency\0"
    "IsoVsEliteTendency\0"
    "IsoVsGoodTendency\0"
    "IsoVsAverageTendency\0"
    "IsoVsPoorTendency\0"
    "PlayDisciplineTendency\0"
    "PostShimmyShotTendency\0"
    "PostFaceUpTendency\0"
    "PostBackDownTendency\0"
    "PostAggressiveBackDownTendency\0"
    "PostShootTendency\0"
    "PostHookLeftTendency\0"
    "PostHookRightTendency\0"
    "PostFadeLeftTendency\0"
    "PostFadeRightTendency\0"
    "PostUpAndUnderTendency\0"
    "PostHopShotTendency\0"
    "PostStepbackShotTendency\0"
    "PostDriveTendency\0"
    "PostSpinTendency\0"
    "PostDropStepOutsideTendency\0"
    "PostDropStepInsideTendency\0"
    "FlashyPassTendency\0"
    "AlleyOopPassTendency\0"
    "InterceptionTendency\0"
    "TakeChargeTendency\0"
    "OnBallStealTendency\0"
    "ContestShotTendency\0"
    "BlockShotTendency\0"
    "FoulTendency\0"
    "HardFoulTendency\0"
    "Position\0"
    "PlayerType\0"
    "PlayType1\0"
    "PlayType2\0"
    "PlayType3\0"
    "PlayType4\0"
    "IsPlayInitiator\0",
    160, 4, C, k_PLAYERTEMPLATEDATAMembers);

R::MEMBER k_EVOLUTIONDATAMembers[] = {
    Member("Level", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("EvolutionIcon", "EVOLUTION_ICON", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("PlayerId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 6)),
    Member("_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE", "u32", 0, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 22)),
    Member("AmbientPackage2", "SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("QlxShotCelebration", "SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ShotJumper", "SIG_SHOT_JUMPER_WITH_NO_CHANGE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 16)),
    Member("ShotDribblePullup", "SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("FreeThrow", "SIG_FREE_THROW_WITH_NO_CHANGE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ShotSideHop", "SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 8)),
    Member("ShotContested", "SIG_SHOT_CONTESTED_WITH_NO_CHANGE", 8, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 14)),
    Member("DunkPackage15", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 8, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 19)),
    Member("IsoSpin", "SIG_ISO_SPIN_WITH_NO_CHANGE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("PostFade", "SIG_POST_FADE_WITH_NO_CHANGE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("AmbientPackage3", "SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 6)),
    Member("SigJumpballStand", "SIG_JUMPBALL_STAND_WITH_NO_CHANGE", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 14)),
    Member("IsoStepback", "SIG_ISO_STEPBACK_WITH_NO_CHANGE", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 19)),
    Member("SigPlayerIntro1", "SIG_PREGAME_INTRO_WITH_NO_CHANGE", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("SigPlayerIntro2", "SIG_PREGAME_INTRO_WITH_NO_CHANGE", 16, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("TripleThreatStyle", "SIG_TRIPLETHREAT_STYLE_WITH_NO_CHANGE", 16, 4, R::STRUCT,
           PUBLIC | ALIGN(2) | BITS(5, 8)),
    Member("IsoCrossover", "SIG_ISO_CROSSOVER_WITH_NO_CHANGE", 16, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 13)),
    Member("PostHook", "SIG_POST_HOOK_WITH_NO_CHANGE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("AmbientPackage1", "SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE", 16, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AmbientPackage2Weight", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("AmbientPackage3Weight", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("DunkPackage1", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 20, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 14)),
    Member("DunkPackage2", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 20, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 22)),
    Member("PostSpinShot", "SIG_POST_SPIN_SHOT_WITH_NO_CHANGE", 20, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("DunkPackage3", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 24, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage4", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 24, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage5", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 24, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage6", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 24, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DunkPackage7", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 28, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage8", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 28, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage9", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 28, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage10", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 28, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DunkPackage11", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DunkPackage12", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DunkPackage13", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DunkPackage14", "PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DribbleStyle", "SIG_DRIBBLE_STYLE_WITH_NO_CHANGE", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("ShotTiming", "SIG_SHOT_TIMING_WITH_NO_CHANGE", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("IsoSizeupSig", "SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 9)),
    Member("ShotRelease", "SIG_SHOT_RELEASE_WITH_NO_CHANGE", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 16)),
    Member("MotionStyle", "SIG_MOTION_STYLE_WITH_NO_CHANGE", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("IsoHesitation", "SIG_ISO_HESITATION_WITH_NO_CHANGE", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("IsoBehindBack", "SIG_ISO_BEHINDBACK_WITH_NO_CHANGE", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("PostOneStepPullup", "SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("IsoSizeupEscape", "SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE", 40, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 12)),
    Member("LayupPackage", "SIG_LAYUP_WITH_NO_CHANGE", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 19)),
    Member("AmbientPackage1Weight", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("ShotFromFake", "SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE", 44, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("ShotSpin", "SIG_SHOT_SPIN_WITH_NO_CHANGE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 4)),
    Member("_THIS_IS_HOW_MANY_ANIMATION_BITS_ARE_LEFT_DO_NOT_USE", "u32", 44, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(23, 9)),
    Member("HotZoneThreeRight", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("HotZoneThreeRightCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("HotZoneThreeCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("HotZoneThreeLeftCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("HotZoneThreeLeft", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 8)),
    Member("HotZoneMedRight", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 10)),
    Member("HotZoneMedRightCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 12)),
    Member("HotZoneMedCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("HotZoneMedLeftCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 16)),
    Member("HotZoneMedLeft", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 18)),
    Member("HotZoneCloseRight", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 20)),
    Member("HotZoneCloseCenter", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 22)),
    Member("HotZoneCloseLeft", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 24)),
    Member("HotZoneUnderBasket", "HOT_ZONE_HEAT_WITH_NO_CHANGE", 48, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("SecondaryPosition", "PLAYERDATA_POSITION", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 28)),
    Member("Branch", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("DrivingLayupAbility", "s8", 52, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PostFadeawayAbility", "s8", 53, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PostHookAbility", "s8", 54, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PostControlAbility", "s8", 55, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DrawFoulAbility", "s8", 56, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ShotCloseAbility", "s8", 57, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ShotMidrangeAbility", "s8", 58, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ShotThreeAbility", "s8", 59, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ShotFreeThrowAbility", "s8", 60, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("BallControlAbility", "s8", 61, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PassIQAbility", "s8", 62, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PassAccuracyAbility", "s8", 63, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ReboundOffenseAbility", "s8", 64, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ReboundDefenseAbility", "s8", 65, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("InteriorDefenseAbility", "s8", 66, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PerimeterDefenseAbility", "s8", 67, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("LateralQuicknessAbility", "s8", 68, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PassPerceptionAbility", "s8", 69, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("BlockAbility", "s8", 70, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("StealAbility", "s8", 71, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DefensiveConsistencyAbility", "s8", 72, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("HelpDefenseIQAbility", "s8", 73, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("StandingDunkAbility", "s8", 74, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DrivingDunkAbility", "s8", 75, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("SpeedAbility", "s8", 76, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("SpeedWithBallAbility", "s8", 77, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("QuicknessAbility", "s8", 78, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("VerticalAbility", "s8", 79, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("StrengthAbility", "s8", 80, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("StaminaAbility", "s8", 81, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("HustleAbility", "s8", 82, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ShotIQAbility", "s8", 83, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("OffensiveConsistencyAbility", "s8", 84, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("Intangibles", "s8", 85, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("Potential", "s8", 86, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityHeadAbility", "s8", 87, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityNeckAbility", "s8", 88, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityBackAbility", "s8", 89, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityShoulderLeftAbility", "s8", 90, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityShoulderRightAbility", "s8", 91, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityElbowLeftAbility", "s8", 92, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityElbowRightAbility", "s8", 93, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityHipLeftAbility", "s8", 94, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityHipRightAbility", "s8", 95, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityKneeLeftAbility", "s8", 96, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityKneeRightAbility", "s8", 97, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityAnkleLeftAbility", "s8", 98, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityAnkleRightAbility", "s8", 99, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityFootLeftAbility", "s8", 100, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityFootRightAbility", "s8", 101, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DurabilityOtherAbility", "s8", 102, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("EmotionAbility", "s8", 103, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PassVisionAbility", "s8", 104, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PickAndRollDefenseIQAbility", "s8", 105, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("HandsAbility", "s8", 106, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ShotContestAbility", "s8", 107, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ReactionTimeAbility", "s8", 108, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("NONEBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("AlphaDogBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("EnforcerBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("LowFriendlinessBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("HighFriendlinessBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("SmallEgoBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("BigEgoBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("NegativelyMotivatedBadge", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("PositivelyMotivatedBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("ExpressiveBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("UnpredictableBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("LaidBackBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("OnCourtCoachBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("BigMarketPlayerBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("FairWeatherPlayerBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("TaxAvoiderPlayerBadge", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("WorkEthicBadge", "u8", 111, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("TrailblazerBadge", "u8", 111, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("UltimateTrailblazerBadge", "u8", 111, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("MotivatorBadge", "u8", 112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("UltimateMotivatorBadge", "u8", 112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("CareerGymEliminatorBadge", "u8", 112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("AcrobatBadge", "u8", 112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 5)),
    Member("AerialWizardBadge", "u8", 113, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("BackdownPunisherBadge", "u8", 113, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BullyBadge", "u8", 114, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("DreamShakeBadge", "u8", 114, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PostDropStepperBadge", "u8", 115, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("FastTwitchBadge", "u8", 115, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("FearlessFinisherBadge", "u8", 116, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("GiantSlayerBadge", "u8", 116, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("LimitlessTakeoffBadge", "u8", 117, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("MasherBadge", "u8", 117, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PostSpinTechnicianBadge", "u8", 118, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("PosterizerBadge", "u8", 118, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ProTouchBadge", "u8", 119, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("RiseUpBadge", "u8", 119, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("SlitheryBadge", "u8", 120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("Agent3Badge", "u8", 120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("AmpedBadge", "u8", 121, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("BlindersBadge", "u8", 121, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("CatchAndShootBadge", "u8", 122, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ClaymoreBadge", "u8", 122, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ClutchShooterBadge", "u8", 123, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ComebackKidBadge", "u8", 123, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("CornerSpecialistBadge", "u8", 124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("DeadeyeBadge", "u8", 124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("GreenMachineBadge", "u8", 125, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("HandDownManDownBadge", "u8", 125, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("LimitlessRangeBadge", "u8", 126, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("MiddyMagicianBadge", "u8", 126, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("SlipperyOffballBadge", "u8", 127, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("SpaceCreatorBadge", "u8", 127, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("VolumeShooterBadge", "u8", 128, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("AnkleBreakerBadge", "u8", 128, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BailOutBadge", "u8", 129, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("BreakStarterBadge", "u8", 129, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ClampBreakerBadge", "u8", 130, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("KillerCombosBadge", "u8", 130, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("DimerBadge", "u8", 131, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("FloorGeneralBadge", "u8", 131, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("HandlesForDaysBadge", "u8", 132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("HyperdriveBadge", "u8", 132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("MismatchExpertBadge", "u8", 133, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("NeedleThreaderBadge", "u8", 133, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PostPlaymakerBadge", "u8", 134, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("QuickFirstStepBadge", "u8", 134, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("SpecialDeliveryBadge", "u8", 135, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("UnpluckableBadge", "u8", 135, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ViceGripBadge", "u8", 136, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("AnchorBadge", "u8", 136, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("AnkleBracesBadge", "u8", 137, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ChallengerBadge", "u8", 137, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("ChasedownArtistBadge", "u8", 138, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ClampsBadge", "u8", 138, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("GloveBadge", "u8", 139, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("InterceptorBadge", "u8", 139, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("MenaceBadge", "u8", 140, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("OffBallPestBadge", "u8", 140, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PickDodgerBadge", "u8", 141, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("PostLockdownBadge", "u8", 141, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("PogostickBadge", "u8", 142, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("WorkHorseBadge", "u8", 142, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BoxoutBeastBadge", "u8", 143, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("ReboundChaserBadge", "u8", 143, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 3)),
    Member("BrickWallBadge", "u8", 144, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_EVOLUTIONDATA = Type(
    "EVOLUTIONDATA\0"
    "Level\0"
    "EvolutionIcon\0"
    "PlayerId\0"
    "_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE\0"
    "AmbientPackage2\0"
    "QlxShotCelebration\0"
    "ShotJumper\0"
    "ShotDribblePullup\0"
    "FreeThrow\0"
    "ShotSideHop\0"
    "ShotContested\0"
    "DunkPackage15\0"
    "IsoSpin\0"
    "PostFade\0"
    "AmbientPackage3\0"
    "SigJumpballStand\0"
    "IsoStepback\0"
    "SigPlayerIntro1\0"
    "SigPlayerIntro2\0"
    "TripleThreatStyle\0"
    "IsoCrossover\0"
    "PostHook\0"
    "AmbientPackage1\0"
    "AmbientPackage2Weight\0"
    "AmbientPackage3Weight\0"
    "DunkPackage1\0"
    "DunkPackage2\0"
    "PostSpinShot\0"
    "DunkPackage3\0"
    "DunkPackage4\0"
    "DunkPackage5\0"
    "DunkPackage6\0"
    "DunkPackage7\0"
    "DunkPackage8\0"
    "DunkPackage9\0"
    "DunkPackage10\0"
    "DunkPackage11\0"
    "DunkPackage12\0"
    "DunkPackage13\0"
    "DunkPackage14\0"
    "DribbleStyle\0"
    "ShotTiming\0"
    "IsoSizeupSig\0"
    "ShotRelease\0"
    "MotionStyle\0"
    "IsoHesitation\0"
    "IsoBehindBack\0"
    "PostOneStepPullup\0"
    "IsoSizeupEscape\0"
    "LayupPackage\0"
    "AmbientPackage1Weight\0"
    "ShotFromFake\0"
    "ShotSpin\0"
    "_THIS_IS_HOW_MANY_ANIMATION_BITS_ARE_LEFT_DO_NOT_USE\0"
    "HotZoneThreeRight\0"
    "HotZoneThreeRightCenter\0"
    "HotZoneThreeCenter\0"
    "HotZoneThreeLeftCenter\0"
    "HotZoneThreeLeft\0"
    "HotZoneMedRight\0"
    "HotZoneMedRightCenter\0"
    "HotZoneMedCenter\0"
    "HotZoneMedLeftCenter\0"
    "HotZoneMedLeft\0"
    "HotZoneCloseRight\0"
    "HotZoneCloseCenter\0"
    "HotZoneCloseLeft\0"
    "HotZoneUnderBasket\0"
    "SecondaryPosition\0"
    "Branch\0"
    "DrivingLayupAbility\0"
    "PostFadeawayAbility\0"
    "PostHookAbility\0"
    "PostControlAbility\0"
    "DrawFoulAbility\0"
    "ShotCloseAbility\0"
    "ShotMidrangeAbility\0"
    "ShotThreeAbility\0"
    "ShotFreeThrowAbility\0"
    "BallControlAbility\0"
    "PassIQAbility\0"
    "PassAccuracyAbility\0"
    "ReboundOffenseAbility\0"
    "ReboundDefenseAbility\0"
    "InteriorDefenseAbility\0"
    "PerimeterDefenseAbility\0"
    "LateralQuicknessAbility\0"
    "PassPerceptionAbility\0"
    "BlockAbility\0"
    "StealAbility\0"
    "DefensiveConsistencyAbility\0"
    "HelpDefenseIQAbility\0"
    "StandingDunkAbility\0"
    "DrivingDunkAbility\0"
    "SpeedAbility\0"
    "SpeedWithBallAbility\0"
    "QuicknessAbility\0"
    "VerticalAbility\0"
    "StrengthAbility\0"
    "StaminaAbility\0"
    "HustleAbility\0"
    "ShotIQAbility\0"
    "OffensiveConsistencyAbility\0"
    "Intangibles\0"
    "Potential\0"
    "DurabilityHeadAbility\0"
    "DurabilityNeckAbility\0"
    "DurabilityBackAbility\0"
    "DurabilityShoulderLeftAbility\0"
    "DurabilityShoulderRightAbility\0"
    "DurabilityElbowLeftAbility\0"
    "DurabilityElbowRightAbility\0"
    "DurabilityHipLeftAbility\0"
    "DurabilityHipRightAbility\0"
    "DurabilityKneeLeftAbility\0"
    "DurabilityKneeRightAbility\0"
    "DurabilityAnkleLeftAbility\0"
    "DurabilityAnkleRightAbility\0"
    "DurabilityFootLeftAbility\0"
    "DurabilityFootRightAbility\0"
    "DurabilityOtherAbility\0"
    "EmotionAbility\0"
    "PassVisionAbility\0"
    "PickAndRollDefenseIQAbility\0"
    "HandsAbility\0"
    "ShotContestAbility\0"
    "ReactionTimeAbility\0"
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
    "BrickWallBadge\0",
    148, 4, C, k_EVOLUTIONDATAMembers);

R::ARRAY kA_ATTRIBUTERANGEDATA_0[] = {Dim(159, "PLAYERDATA_ATTRIBUTE_TYPE")};
R::ARRAY kA_ATTRIBUTERANGEDATA_1[] = {Dim(6, "PLAYERDATA_STYLE_RATING")};
R::ARRAY kA_ATTRIBUTERANGEDATA_2[] = {Dim(3, "ATTRIBUTERANGEDATA_EXTRA_TYPE")};
R::MEMBER k_ATTRIBUTERANGEDATAMembers[] = {
    Member("Attribute", "ATTRIBUTERANGEITEMDATA", 0, 96, R::STRUCT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEDATA_0, 1),
    Member("Style", "ATTRIBUTERANGEITEMDATA", 15264, 96, R::STRUCT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEDATA_1, 1),
    Member("Extra", "ATTRIBUTERANGEITEMDATA", 15840, 96, R::STRUCT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEDATA_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ATTRIBUTERANGEDATA = Type(
    "ATTRIBUTERANGEDATA\0"
    "Attribute\0"
    "Style\0"
    "Extra\0",
    16128, 4, C, k_ATTRIBUTERANGEDATAMembers);

R::ARRAY kA_ATTRIBUTERANGEITEMDATA_0[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_ATTRIBUTERANGEITEMDATA_1[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_ATTRIBUTERANGEITEMDATA_2[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_ATTRIBUTERANGEITEMDATA_3[] = {Dim(6, "PLAYERDATA_POSITION")};
R::MEMBER k_ATTRIBUTERANGEITEMDATAMembers[] = {
    Member("Min", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEITEMDATA_0, 1),
    Member("Max", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEITEMDATA_1, 1),
    Member("Median", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEITEMDATA_2, 1),
    Member("StdDev", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_ATTRIBUTERANGEITEMDATA_3, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ATTRIBUTERANGEITEMDATA = Type(
    "ATTRIBUTERANGEITEMDATA\0"
    "Min\0"
    "Max\0"
    "Median\0"
    "StdDev\0",
    96, 4, C, k_ATTRIBUTERANGEITEMDATAMembers);

R::ARRAY kA_NAMEDATA_0[] = {Dim(20)};
R::MEMBER k_NAMEDATAMembers[] = {
    Member("Name", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_NAMEDATA_0, 1),
    Member("SoundId", "s16", 40, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("PASoundId", "s16", 42, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("RegionId", "int", 44, 4, R::INT, PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("CommentaryCoverage", "NAMEDATA_COMMENTARYCOVERAGE", 44, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 7)),
    Member("Gender", "NAMEDATA_GENDER", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 9)),
};
XQREFLECTION_TYPE_REGISTRATION k_NAMEDATA = Type(
    "NAMEDATA\0"
    "Name\0"
    "SoundId\0"
    "PASoundId\0"
    "RegionId\0"
    "CommentaryCoverage\0"
    "Gender\0",
    48, 4, C, k_NAMEDATAMembers);

R::MEMBER k_DRAFTDATAMembers[] = {
    Member("PickTeam", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OriginalTeam_Private", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PickedPlayer", "PLAYERDATA", 16, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("LinkedPickId", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Year_Private", "DRAFT_PICK_YEAR", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("Round_Private", "DRAFT_ROUND", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 3)),
    Member("PickIndex", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("IsResolved", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("IsValid_Private", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("IsKeeper", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("Protection", "DRAFT_PICK_PROTECTION", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 19)),
    Member("BaseYearOffset_Private", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 22)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRAFTDATA = Type(
    "DRAFTDATA\0"
    "TEAMDATA\0"
    "PickTeam\0"
    "TEAMDATA\0"
    "OriginalTeam_Private\0"
    "PLAYERDATA\0"
    "PickedPlayer\0"
    "LinkedPickId\0"
    "Year_Private\0"
    "Round_Private\0"
    "PickIndex\0"
    "IsResolved\0"
    "IsValid_Private\0"
    "IsKeeper\0"
    "Protection\0"
    "BaseYearOffset_Private\0",
    32, 8, C | H, k_DRAFTDATAMembers);

R::ARRAY kA_COLLEGEDATA_0[] = {Dim(34)};
R::MEMBER k_COLLEGEDATAMembers[] = {
    Member("UnlocalizedName", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_COLLEGEDATA_0, 1),
    Member("LocalizedName", "string_crc", 36, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PrelvikSoundId", "u16", 40, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AppearanceGroup", "COLLEGEDATA_REGION", 42, 2, R::ENUM, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("RegionId", "int", 44, 4, R::INT, PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("CollegeId", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 7)),
    Member("GenerationChance", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 18)),
    Member("GenerationPotential", "COLLEGEDATA_SIZE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("NumberOfProspects", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("TeamStrength", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Wins", "u8", 52, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Losses", "u8", 53, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ConferenceId", "COLLEGEDATA_CONFERENCE", 54, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ConfGamesLeft", "u8", 55, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(6, 0)),
    Member("ClosestQLXTeamId", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("DaysSinceGame", "int", 56, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("NonConfGamesLeft", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 24)),
    Member("IsHighSchool", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("ExcludeFromChina", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
};
XQREFLECTION_TYPE_REGISTRATION k_COLLEGEDATA = Type(
    "COLLEGEDATA\0"
    "UnlocalizedName\0"
    "LocalizedName\0"
    "PrelvikSoundId\0"
    "AppearanceGroup\0"
    "RegionId\0"
    "CollegeId\0"
    "GenerationChance\0"
    "GenerationPotential\0"
    "NumberOfProspects\0"
    "TeamStrength\0"
    "Wins\0"
    "Losses\0"
    "ConferenceId\0"
    "ConfGamesLeft\0"
    "ClosestQLXTeamId\0"
    "DaysSinceGame\0"
    "NonConfGamesLeft\0"
    "IsHighSchool\0"
    "ExcludeFromChina\0",
    60, 4, C, k_COLLEGEDATAMembers);

R::ARRAY kA_CITYDATA_0[] = {Dim(7)};
R::ARRAY kA_CITYDATA_1[] = {Dim(18)};
R::ARRAY kA_CITYDATA_2[] = {Dim(10)};
R::MEMBER k_CITYDATAMembers[] = {
    Member("UnlocalizedShortTeamName", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CITYDATA_0, 1),
    Member("UnlocalizedCityName", "char8", 14, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CITYDATA_1, 1),
    Member("UnlocalizedStateName", "char16", 32, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CITYDATA_2, 1),
    Member("LocalizedShortTeamName", "string_crc", 52, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedCityName", "string_crc", 56, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedStateName", "string_crc", 60, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UrbanImage", "string_crc", 64, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RuralImage", "string_crc", 68, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UniqueSignatureId", "string_crc", 72, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Latitude", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Longitude", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WinterTemp", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StateTax", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Population", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(25, 0)),
    Member("FanInterest", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("CityId", "u16", 96, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MetroId", "u16", 98, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("RegionId", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("AreaGDP", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 16)),
    Member("CanRelocateTo", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("StarsDowntownOperationCost", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("TVHomes", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(25, 0)),
    Member("StarsDowntownAttendance", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 25)),
    Member("StarsDowntownArenaUpgradeCost", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("StarsSuburbsAttendance", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("StarsSuburbsOperationCost", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("StarsSuburbsArenaUpgradeCost", "u32", 108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
};
XQREFLECTION_TYPE_REGISTRATION k_CITYDATA = Type(
    "CITYDATA\0"
    "UnlocalizedShortTeamName\0"
    "UnlocalizedCityName\0"
    "UnlocalizedStateName\0"
    "LocalizedShortTeamName\0"
    "LocalizedCityName\0"
    "LocalizedStateName\0"
    "UrbanImage\0"
    "RuralImage\0"
    "UniqueSignatureId\0"
    "Latitude\0"
    "Longitude\0"
    "WinterTemp\0"
    "StateTax\0"
    "Population\0"
    "FanInterest\0"
    "CityId\0"
    "MetroId\0"
    "RegionId\0"
    "AreaGDP\0"
    "CanRelocateTo\0"
    "StarsDowntownOperationCost\0"
    "TVHomes\0"
    "StarsDowntownAttendance\0"
    "StarsDowntownArenaUpgradeCost\0"
    "StarsSuburbsAttendance\0"
    "StarsSuburbsOperationCost\0"
    "StarsSuburbsArenaUpgradeCost\0",
    112, 4, C, k_CITYDATAMembers);

R::ARRAY kA_PLAYBOOKDATA_0[] = {Dim(28)};
R::MEMBER k_PLAYBOOKDATAMembers[] = {
    Member("UnlocalizedName", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_PLAYBOOKDATA_0, 1),
    Member("LocalizedName", "string_crc", 56, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsGenericPlaybook", "s16", 60, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("UniqueId", "u16", 62, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("KASHLINTheme", "string_crc", 64, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FavoritePlayerId1", "u16", 68, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId2", "u16", 70, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId3", "u16", 72, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId4", "u16", 74, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId5", "u16", 76, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId6", "u16", 78, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId7", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FavoritePlayerId8", "u16", 82, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Id", "PLAYBOOK_ID", 84, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 84, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 7)),
    Member("PG1", "string_crc", 88, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PG2", "string_crc", 92, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PG3", "string_crc", 96, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PG4", "string_crc", 100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SG1", "string_crc", 104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SG2", "string_crc", 108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SG3", "string_crc", 112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SG4", "string_crc", 116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SF1", "string_crc", 120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SF2", "string_crc", 124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SF3", "string_crc", 128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SF4", "string_crc", 132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PF1", "string_crc", 136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PF2", "string_crc", 140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PF3", "string_crc", 144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PF4", "string_crc", 148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("C1", "string_crc", 152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("C2", "string_crc", 156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("C3", "string_crc", 160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("C4", "string_crc", 164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X1", "string_crc", 168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X2", "string_crc", 172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X3", "string_crc", 176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X4", "string_crc", 180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X5", "string_crc", 184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X6", "string_crc", 188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X7", "string_crc", 192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X8", "string_crc", 196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X9", "string_crc", 200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("X10", "string_crc", 204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B1_1", "string_crc", 208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B1_2", "string_crc", 212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B1_3", "string_crc", 216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B1_4", "string_crc", 220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B2_1", "string_crc", 224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B2_2", "string_crc", 228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B2_3", "string_crc", 232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B2_4", "string_crc", 236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B3_1", "string_crc", 240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B3_2", "string_crc", 244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B3_3", "string_crc", 248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B3_4", "string_crc", 252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B4_1", "string_crc", 256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B4_2", "string_crc", 260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B4_3", "string_crc", 264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B4_4", "string_crc", 268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B5_1", "string_crc", 272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B5_2", "string_crc", 276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B5_3", "string_crc", 280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("B5_4", "string_crc", 284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME01", "string_crc", 288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME02", "string_crc", 292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME03", "string_crc", 296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME04", "string_crc", 300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME05", "string_crc", 304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME06", "string_crc", 308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME07", "string_crc", 312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME08", "string_crc", 316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME09", "string_crc", 320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ENDGAME10", "string_crc", 324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE01", "string_crc", 328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE02", "string_crc", 332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE03", "string_crc", 336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE04", "string_crc", 340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE05", "string_crc", 344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE06", "string_crc", 348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE07", "string_crc", 352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FAVORITE08", "string_crc", 356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYBOOKDATA = Type(
    "PLAYBOOKDATA\0"
    "UnlocalizedName\0"
    "LocalizedName\0"
    "IsGenericPlaybook\0"
    "UniqueId\0"
    "KASHLINTheme\0"
    "FavoritePlayerId1\0"
    "FavoritePlayerId2\0"
    "FavoritePlayerId3\0"
    "FavoritePlayerId4\0"
    "FavoritePlayerId5\0"
    "FavoritePlayerId6\0"
    "FavoritePlayerId7\0"
    "FavoritePlayerId8\0"
    "Id\0"
    "KASHLINColor\0"
    "PG1\0"
    "PG2\0"
    "PG3\0"
    "PG4\0"
    "SG1\0"
    "SG2\0"
    "SG3\0"
    "SG4\0"
    "SF1\0"
    "SF2\0"
    "SF3\0"
    "SF4\0"
    "PF1\0"
    "PF2\0"
    "PF3\0"
    "PF4\0"
    "C1\0"
    "C2\0"
    "C3\0"
    "C4\0"
    "X1\0"
    "X2\0"
    "X3\0"
    "X4\0"
    "X5\0"
    "X6\0"
    "X7\0"
    "X8\0"
    "X9\0"
    "X10\0"
    "B1_1\0"
    "B1_2\0"
    "B1_3\0"
    "B1_4\0"
    "B2_1\0"
    "B2_2\0"
    "B2_3\0"
    "B2_4\0"
    "B3_1\0"
    "B3_2\0"
    "B3_3\0"
    "B3_4\0"
    "B4_1\0"
    "B4_2\0"
    "B4_3\0"
    "B4_4\0"
    "B5_1\0"
    "B5_2\0"
    "B5_3\0"
    "B5_4\0"
    "ENDGAME01\0"
    "ENDGAME02\0"
    "ENDGAME03\0"
    "ENDGAME04\0"
    "ENDGAME05\0"
    "ENDGAME06\0"
    "ENDGAME07\0"
    "ENDGAME08\0"
    "ENDGAME09\0"
    "ENDGAME10\0"
    "FAVORITE01\0"
    "FAVORITE02\0"
    "FAVORITE03\0"
    "FAVORITE04\0"
    "FAVORITE05\0"
    "FAVORITE06\0"
    "FAVORITE07\0"
    "FAVORITE08\0",
    360, 4, C, k_PLAYBOOKDATAMembers);

R::MEMBER k_PLAYBOOKDATA_TUNINGMembers[] = {
    Member("Standard", "PLAYBOOKDATA", 0, 360, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Inbound", "PLAYBOOKDATA", 360, 360, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYBOOKDATA_TUNING = Type(
    "PLAYBOOKDATA_TUNING\0"
    "Standard\0"
    "Inbound\0",
    720, 4, C, k_PLAYBOOKDATA_TUNINGMembers);

R::ARRAY kA_HALLOFFAMEDATA_0[] = {Dim(20)};
R::ARRAY kA_HALLOFFAMEDATA_1[] = {Dim(20)};
R::MEMBER k_HALLOFFAMEDATAMembers[] = {
    Member("NextFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UniqueId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FirstName", "char16", 4, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_HALLOFFAMEDATA_0, 1),
    Member("LastName", "char16", 44, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_HALLOFFAMEDATA_1, 1),
    Member("FlipFirstLastNames", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Points", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 1)),
    Member("Rebounds", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 17)),
    Member("Assists", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 0)),
    Member("Blocks", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 15)),
    Member("HofDiscolorations", "PLAYER_APPEARANCE_DISCOLORATIONS", 88, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 28)),
    Member("HofFreckles", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Steals", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 0)),
    Member("GamesPlayed", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 13)),
    Member("AllQLX1st", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 25)),
    Member("RookieOTY", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("AllRookie1st", "u32", 92, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Year", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AllQLX2nd", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 8)),
    Member("AllQLX3rd", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 13)),
    Member("AllDefense1st", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 18)),
    Member("AllDefense2nd", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 23)),
    Member("Position", "PLAYERDATA_POSITION", 96, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 28)),
    Member("AllRookie2nd", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("HofHeightInTenthsOfMM", "u16", 100, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(15, 0)),
    Member("HofWingspanInTenthsOfMM", "u16", 102, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(15, 0)),
    Member("HofGoateeType", "PLAYER_APPEARANCE_GOATEESTYLE", 104, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("HofMoustacheType", "PLAYER_APPEARANCE_MOUSTACHESTYLE", 104, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("HofBeardType", "PLAYER_APPEARANCE_BEARDSTYLE", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("HofPockMarks", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("Overall", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 19)),
    Member("HofHairPattern", "PLAYERDATA_HAIRPATTERN", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("HofBlemishes", "PLAYER_APPEARANCE_BLEMISHES", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("HofTrunkScale", "float", 108, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofShoulderScale", "float", 112, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofArmScale", "float", 116, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofNeckHeadScale", "float", 120, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofLowerScale", "float", 124, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofHandScale", "float", 128, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofHairLength", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HofLeftShoulderTattoos", "PLAYER_APPEARANCE_TATTOOS", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("HofRightShoulderTattoos", "PLAYER_APPEARANCE_TATTOOS", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 11)),
    Member("FacialHairColor", "PLAYER_APPEARANCE_HAIRCOLOR", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 22)),
    Member("EyebrowColor", "PLAYER_APPEARANCE_HAIRCOLOR", 136, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("MVPs", "u32", 140, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("HofRightUpperArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 140, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 5)),
    Member("HofLeftLowerArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 140, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 16)),
    Member("HofFacialHairColor", "PLAYER_APPEARANCE_HAIRCOLOR", 140, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("HofEyebrowColor", "PLAYER_APPEARANCE_HAIRCOLOR", 144, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("HofEyebrowType", "PLAYER_APPEARANCE_EYEBROWSTYLE", 144, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("HofRightLowerArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 144, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 10)),
    Member("HofLeftUpperArmTattoos", "PLAYER_APPEARANCE_TATTOOS", 144, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 21)),
    Member("HairColor", "PLAYER_APPEARANCE_HAIRCOLOR", 148, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("HofSideburnType", "PLAYER_APPEARANCE_SIDEBURNSTYLE", 148, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("HofLeftNeckTattoos", "PLAYER_APPEARANCE_TATTOOS", 148, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 10)),
    Member("HofRightNeckTattoos", "PLAYER_APPEARANCE_TATTOOS", 148, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 21)),
    Member("AllStar", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Championships", "u32", 152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("HofLeftCalfTattoos", "PLAYER_APPEARANCE_TATTOOS", 152, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 10)),
    Member("HofRightCalfTattoos", "PLAYER_APPEARANCE_TATTOOS", 152, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 21)),
    Member("FinalsMVPs", "u32", 156, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("DefensivePOY", "u32", 156, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("GraphicId", "u32", 156, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 10)),
    Member("HofHybridId", "u32", 160, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("JerseyNumber", "u32", 160, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 16)),
    Member("HofHairStyle", "PLAYERDATA_HAIRSTYLE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 23)),
    Member("HofHairColor", "PLAYER_APPEARANCE_HAIRCOLOR", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("SixthMan", "u32", 164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("HofSkinColor", "PLAYERDATA_SKINCOLOR", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 10)),
    Member("HofBodyShape", "PLAYER_APPEARANCE_BODYSHAPE", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 14)),
    Member("HofBodyType", "PLAYERDATA_BODYTYPE", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("HdHeadPreset", "u32", 164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 21)),
    Member("HdSkullPreset", "u32", 168, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdSkullWidth", "u32", 168, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdSkullHeight", "u32", 168, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdEarPreset", "u32", 168, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdLowerEarAngle", "u32", 172, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdUpperEarAngle", "u32", 172, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdEarRotation", "u32", 172, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdEarScale", "u32", 172, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdBrowPreset", "u32", 176, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdBrowProminence", "u32", 176, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdTempleWidth", "u32", 176, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdEyebrowsDistance", "u32", 176, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdBrowPosition", "u32", 180, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdEyesPreset", "u32", 180, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdEyesSize", "u32", 180, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdEyesDistance", "u32", 180, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdEyesAngle", "u32", 184, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdUpperEyelidsPosition", "u32", 184, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdUpperEyelidsCreasePosition", "u32", 184, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdLowerEyelidsPosition", "u32", 184, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdNosePreset", "u32", 188, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdUpperNoseWidth", "u32", 188, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdLowerNoseWidth", "u32", 188, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdNosePosition", "u32", 188, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdUpperNoseProminence", "u32", 192, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdMiddleNoseProminence", "u32", 192, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdLowerNoseProminence", "u32", 192, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdCheekPreset", "u32", 192, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdUpperCheekWidth", "u32", 196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdMiddleCheekWidth", "u32", 196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdMouthPreset", "u32", 196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdMouthWidth", "u32", 196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdUpperLipThickness", "u32", 200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdUpperLipProminence", "u32", 200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdUpperLipDentPosition", "u32", 200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdLowerLipThickness", "u32", 200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdLowerLipProminence", "u32", 204, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdChinPreset", "u32", 204, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdChinDimple", "u32", 204, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HdChinProminence", "u32", 204, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HdFrontChinWidth", "u32", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HdRearChinWidth", "u32", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HdChinPosition", "u32", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HofEyeColor", "PLAYERDATA_EYECOLOR", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("HofHairPatternIndex", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("HofHairFadeIndex", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 6)),
    Member("HofHairCornerIndex", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 11)),
    Member("HofHairColorizationIndex", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("HofGender", "APPEARANCEDATA_GENDER", 212, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 20)),
    Member("HofHairColor2", "PLAYER_APPEARANCE_HAIRCOLOR", 212, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 22)),
};
XQREFLECTION_TYPE_REGISTRATION k_HALLOFFAMEDATA = Type(
    "HALLOFFAMEDATA\0"
    "NextFree\0"
    "UniqueId\0"
    "FirstName\0"
    "LastName\0"
    "FlipFirstLastNames\0"
    "Points\0"
    "Rebounds\0"
    "Assists\0"
    "Blocks\0"
    "HofDiscolorations\0"
    "HofFreckles\0"
    "Steals\0"
    "GamesPlayed\0"
    "AllQLX1st\0"
    "RookieOTY\0"
    "AllRookie1st\0"
    "Year\0"
    "AllQLX2nd\0"
    "AllQLX3rd\0"
    "AllDefense1st\0"
    "AllDefense2nd\0"
    "Position\0"
    "AllRookie2nd\0"
    "HofHeightInTenthsOfMM\0"
    "HofWingspanInTenthsOfMM\0"
    "HofGoateeType\0"
    "HofMoustacheType\0"
    "HofBeardType\0"
    "HofPockMarks\0"
    "Overall\0"
    "HofHairPattern\0"
    "HofBlemishes\0"
    "HofTrunkScale\0"
    "HofShoulderScale\0"
    "HofArmScale\0"
    "HofNeckHeadScale\0"
    "HofLowerScale\0"
    "HofHandScale\0"
    "HofHairLength\0"
    "HofLeftShoulderTattoos\0"
    "HofRightShoulderTattoos\0"
    "FacialHairColor\0"
    "EyebrowColor\0"
    "MVPs\0"
    "HofRightUpperArmTattoos\0"
    "HofLeftLowerArmTattoos\0"
    "HofFacialHairColor\0"
    "HofEyebrowColor\0"
    "HofEyebrowType\0"
    "HofRightLowerArmTattoos\0"
    "HofLeftUpperArmTattoos\0"
    "HairColor\0"
    "HofSideburnType\0"
    "HofLeftNeckTattoos\0"
    "HofRightNeckTattoos\0"
    "AllStar\0"
    "Championships\0"
    "HofLeftCalfTattoos\0"
    "HofRightCalfTattoos\0"
    "FinalsMVPs\0"
    "DefensivePOY\0"
    "GraphicId\0"
    "HofHybridId\0"
    "JerseyNumber\0"
    "HofHairStyle\0"
    "HofHairColor\0"
    "SixthMan\0"
    "HofSkinColor\0"
    "HofBodyShape\0"
    "HofBodyType\0"
    "HdHeadPreset\0"
    "HdSkullPreset\0"
    "HdSkullWidth\0"
    "HdSkullHeight\0"
    "HdEarPreset\0"
    "HdLowerEarAngle\0"
    "HdUpperEarAngle\0"
    "HdEarRotation\0"
    "HdEarScale\0"
    "HdBrowPreset\0"
    "HdBrowProminence\0"
    "HdTempleWidth\0"
    "HdEyebrowsDistance\0"
    "HdBrowPosition\0"
    "HdEyesPreset\0"
    "HdEyesSize\0"
    "HdEyesDistance\0"
    "HdEyesAngle\0"
    "HdUpperEyelidsPosition\0"
    "HdUpperEyelidsCreasePosition\0"
    "HdLowerEyelidsPosition\0"
    "HdNosePreset\0"
    "HdUpperNoseWidth\0"
    "HdLowerNoseWidth\0"
    "HdNosePosition\0"
    "HdUpperNoseProminence\0"
    "HdMiddleNoseProminence\0"
    "HdLowerNoseProminence\0"
    "HdCheekPreset\0"
    "HdUpperCheekWidth\0"
    "HdMiddleCheekWidth\0"
    "HdMouthPreset\0"
    "HdMouthWidth\0"
    "HdUpperLipThickness\0"
    "HdUpperLipProminence\0"
    "HdUpperLipDentPosition\0"
    "HdLowerLipThickness\0"
    "HdLowerLipProminence\0"
    "HdChinPreset\0"
    "HdChinDimple\0"
    "HdChinProminence\0"
    "HdFrontChinWidth\0"
    "HdRearChinWidth\0"
    "HdChinPosition\0"
    "HofEyeColor\0"
    "HofHairPatternIndex\0"
    "HofHairFadeIndex\0"
    "HofHairCornerIndex\0"
    "HofHairColorizationIndex\0"
    "HofGender\0"
    "HofHairColor2\0",
    216, 4, C, k_HALLOFFAMEDATAMembers);

R::ARRAY kA_LEAGUEHISTORYDATA_0[] = {Dim(25)};
R::ARRAY kA_LEAGUEHISTORYDATA_1[] = {Dim(18)};
R::ARRAY kA_LEAGUEHISTORYDATA_2[] = {Dim(25)};
R::ARRAY kA_LEAGUEHISTORYDATA_3[] = {Dim(18)};
R::ARRAY kA_LEAGUEHISTORYDATA_4[] = {Dim(20)};
R::ARRAY kA_LEAGUEHISTORYDATA_5[] = {Dim(20)};
R::MEMBER k_LEAGUEHISTORYDATAMembers[] = {
    Member("PrimaryTeamName", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_LEAGUEHISTORYDATA_0, 1),
    Member("PrimaryTeamCity", "char8", 25, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_LEAGUEHISTORYDATA_1, 1),
    Member("SecondaryTeamName", "char8", 43, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_LEAGUEHISTORYDATA_2, 1),
    Member("SecondaryTeamCity", "char8", 68, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_LEAGUEHISTORYDATA_3, 1),
    Member("PlayerFirstName", "char8", 86, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_LEAGUEHISTORYDATA_4, 1),
    Member("PlayerLastName", "char8", 106, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_LEAGUEHISTORYDATA_5, 1),
    Member("Type", "LEAGUEHISTORY_TYPE", 128, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PrimaryTeamId", "u16", 132, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SecondaryTeamId", "u16", 134, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerSignatureId", "string_crc", 136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PrimaryStat", "float", 140, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SecondaryStat", "float", 144, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Year", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 0)),
    Member("NextFree", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 12)),
};
XQREFLECTION_TYPE_REGISTRATION k_LEAGUEHISTORYDATA = Type(
    "LEAGUEHISTORYDATA\0"
    "PrimaryTeamName\0"
    "PrimaryTeamCity\0"
    "SecondaryTeamName\0"
    "SecondaryTeamCity\0"
    "PlayerFirstName\0"
    "PlayerLastName\0"
    "Type\0"
    "PrimaryTeamId\0"
    "SecondaryTeamId\0"
    "PlayerSignatureId\0"
    "PrimaryStat\0"
    "SecondaryStat\0"
    "Year\0"
    "NextFree\0",
    152, 4, C, k_LEAGUEHISTORYDATAMembers);

R::ARRAY kA_RETIREDJERSEYDATA_0[] = {Dim(20)};
R::ARRAY kA_RETIREDJERSEYDATA_1[] = {Dim(20)};
R::ARRAY kA_RETIREDJERSEYDATA_2[] = {Dim(20)};
R::MEMBER k_RETIREDJERSEYDATAMembers[] = {
    Member("NextRetiredJerseyData", "RETIREDJERSEYDATA", 0, 120, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Team", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NextFree", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("JerseyNumber", "int", 16, 4, R::INT, PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("RetiredYear", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("NumTenures", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("Padding1", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 20)),
    Member("Start1", "u16", 24, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End1", "u16", 26, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start2", "u16", 28, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End2", "u16", 30, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start3", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End3", "u16", 34, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start4", "u16", 36, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End4", "u16", 38, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start5", "u16", 40, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End5", "u16", 42, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start6", "u16", 44, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End6", "u16", 46, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start7", "u16", 48, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End7", "u16", 50, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Start8", "u16", 52, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("End8", "u16", 54, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UnlocalizedFirstName", "char8", 56, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_RETIREDJERSEYDATA_0, 1),
    Member("UnlocalizedLastName", "char8", 76, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_RETIREDJERSEYDATA_1, 1),
    Member("JerseyString", "char8", 96, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_RETIREDJERSEYDATA_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_RETIREDJERSEYDATA = Type(
    "RETIREDJERSEYDATA\0"
    "RETIREDJERSEYDATA\0"
    "NextRetiredJerseyData\0"
    "TEAMDATA\0"
    "Team\0"
    "NextFree\0"
    "JerseyNumber\0"
    "RetiredYear\0"
    "NumTenures\0"
    "Padding1\0"
    "Start1\0"
    "End1\0"
    "Start2\0"
    "End2\0"
    "Start3\0"
    "End3\0"
    "Start4\0"
    "End4\0"
    "Start5\0"
    "End5\0"
    "Start6\0"
    "End6\0"
    "Start7\0"
    "End7\0"
    "Start8\0"
    "End8\0"
    "UnlocalizedFirstName\0"
    "UnlocalizedLastName\0"
    "JerseyString\0",
    120, 8, C | H, k_RETIREDJERSEYDATAMembers);

R::MEMBER k_SPECIALTEAMDATAMembers[] = {
    Member("TeamData", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData1", "PLAYERDATA", 8, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData2", "PLAYERDATA", 16, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData3", "PLAYERDATA", 24, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData4", "PLAYERDATA", 32, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData5", "PLAYERDATA", 40, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData6", "PLAYERDATA", 48, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData7", "PLAYERDATA", 56, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData8", "PLAYERDATA", 64, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData9", "PLAYERDATA", 72, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData10", "PLAYERDATA", 80, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData11", "PLAYERDATA", 88, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData12", "PLAYERDATA", 96, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerDataCaptain", "PLAYERDATA", 104, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OtherSpecialTeamData", "SPECIALTEAMDATA", 112, 120, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_SPECIALTEAMDATA = Type(
    "SPECIALTEAMDATA\0"
    "TEAMDATA\0"
    "TeamData\0"
    "PLAYERDATA\0"
    "PlayerData1\0"
    "PLAYERDATA\0"
    "PlayerData2\0"
    "PLAYERDATA\0"
    "PlayerData3\0"
    "PLAYERDATA\0"
    "PlayerData4\0"
    "PLAYERDATA\0"
    "PlayerData5\0"
    "PLAYERDATA\0"
    "PlayerData6\0"
    "PLAYERDATA\0"
    "PlayerData7\0"
    "PLAYERDATA\0"
    "PlayerData8\0"
    "PLAYERDATA\0"
    "PlayerData9\0"
    "PLAYERDATA\0"
    "PlayerData10\0"
    "PLAYERDATA\0"
    "PlayerData11\0"
    "PLAYERDATA\0"
    "PlayerData12\0"
    "PLAYERDATA\0"
    "PlayerDataCaptain\0"
    "SPECIALTEAMDATA\0"
    "OtherSpecialTeamData\0",
    120, 8, C | H, k_SPECIALTEAMDATAMembers);

R::ARRAY kA_TRADEEXCEPTIONDATA_0[] = {Dim(20)};
R::ARRAY kA_TRADEEXCEPTIONDATA_1[] = {Dim(20)};
R::MEMBER k_TRADEEXCEPTIONDATAMembers[] = {
    Member("NextTradeExceptionData", "TRADEEXCEPTIONDATA", 0, 112, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Team", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UnlocalizedLastName", "char16", 16, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TRADEEXCEPTIONDATA_0, 1),
    Member("UnlocalizedFirstName", "char16", 56, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TRADEEXCEPTIONDATA_1, 1),
    Member("PlayerId", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("NextFree", "u32", 96, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("PendingRenounce", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Value", "int", 100, 4, R::INT, PUBLIC | ALIGN(2) | BITS(31, 1)),
    Member("ExpirationDate", "SCHEDULEDATE", 104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TRADEEXCEPTIONDATA = Type(
    "TRADEEXCEPTIONDATA\0"
    "TRADEEXCEPTIONDATA\0"
    "NextTradeExceptionData\0"
    "TEAMDATA\0"
    "Team\0"
    "UnlocalizedLastName\0"
    "UnlocalizedFirstName\0"
    "PlayerId\0"
    "NextFree\0"
    "PendingRenounce\0"
    "Value\0"
    "ExpirationDate\0",
    112, 8, C | H, k_TRADEEXCEPTIONDATAMembers);

R::ARRAY kA_DEADCAPDATA_0[] = {Dim(20)};
R::ARRAY kA_DEADCAPDATA_1[] = {Dim(20)};
R::MEMBER k_DEADCAPDATAMembers[] = {
    Member("NextDeadCapData", "DEADCAPDATA", 0, 136, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Team", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Wage0", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage1", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage2", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage3", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage4", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage5", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage6", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage7", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wage8", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerId", "u16", 52, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NextFree", "u16", 54, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UnlocalizedLastName", "char16", 56, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_DEADCAPDATA_0, 1),
    Member("UnlocalizedFirstName", "char16", 96, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_DEADCAPDATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DEADCAPDATA = Type(
    "DEADCAPDATA\0"
    "DEADCAPDATA\0"
    "NextDeadCapData\0"
    "TEAMDATA\0"
    "Team\0"
    "Wage0\0"
    "Wage1\0"
    "Wage2\0"
    "Wage3\0"
    "Wage4\0"
    "Wage5\0"
    "Wage6\0"
    "Wage7\0"
    "Wage8\0"
    "PlayerId\0"
    "NextFree\0"
    "UnlocalizedLastName\0"
    "UnlocalizedFirstName\0",
    136, 8, C | H, k_DEADCAPDATAMembers);

R::ARRAY kA_RECORDDATA_0[] = {Dim(20)};
R::ARRAY kA_RECORDDATA_1[] = {Dim(20)};
R::MEMBER k_RECORDDATAMembers[] = {
    Member("FirstName", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_RECORDDATA_0, 1),
    Member("LastName", "char8", 20, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_RECORDDATA_1, 1),
    Member("Value", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Day", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Month", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 5)),
    Member("Year", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 9)),
    Member("Type", "RECORD_TYPE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("Stat", "RECORD_STAT", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 24)),
    Member("IsEmpty", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("PlayerSignatureId", "string_crc", 48, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamId", "u16", 52, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_RECORDDATA = Type(
    "RECORDDATA\0"
    "FirstName\0"
    "LastName\0"
    "Value\0"
    "Day\0"
    "Month\0"
    "Year\0"
    "Type\0"
    "Stat\0"
    "IsEmpty\0"
    "PlayerSignatureId\0"
    "TeamId\0",
    56, 4, C, k_RECORDDATAMembers);

R::ARRAY kA_FREEAGENTDATA_0[] = {Dim(1000)};
R::MEMBER k_FREEAGENTDATAMembers[] = {
    Member("Player", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_FREEAGENTDATA_0, 1),
    Member("NumberOfPlayers", "u16", 8000, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREEAGENTDATA = Type(
    "FREEAGENTDATA\0"
    "PLAYERDATA\0"
    "Player\0"
    "NumberOfPlayers\0",
    8008, 8, C | H, k_FREEAGENTDATAMembers);

R::MEMBER k_HISTORICALLSTARDATAMembers[] = {
    Member("City", "CITYDATA", 0, 112, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_HISTORICALLSTARDATA = Type(
    "HISTORICALLSTARDATA\0"
    "CITYDATA\0"
    "City\0",
    8, 8, C | H, k_HISTORICALLSTARDATAMembers);

R::MEMBER k_HISTORICDRAFTDATAMembers[] = {
    Member("PickTeam", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DraftYear", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HISTORICDRAFTDATA = Type(
    "HISTORICDRAFTDATA\0"
    "TEAMDATA\0"
    "PickTeam\0"
    "DraftYear\0",
    16, 8, C | H, k_HISTORICDRAFTDATAMembers);

R::MEMBER k_ONLINETEAMUPDATAMembers[] = {
    Member("HomeTeam", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AwayTeam", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ONLINETEAMUPDATA = Type(
    "ONLINETEAMUPDATA\0"
    "TEAMDATA\0"
    "HomeTeam\0"
    "TEAMDATA\0"
    "AwayTeam\0",
    16, 8, C | H, k_ONLINETEAMUPDATAMembers);

R::MEMBER k_SCHEDULEDATAMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeTeam", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AwayTeam", "TEAMDATA", 16, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsPlayed", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("OvertimePlayed", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("IsPlayoffGame", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("IsPreseasonGame", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_SCHEDULEDATA = Type(
    "SCHEDULEDATA\0"
    "Date\0"
    "TEAMDATA\0"
    "HomeTeam\0"
    "TEAMDATA\0"
    "AwayTeam\0"
    "IsPlayed\0"
    "OvertimePlayed\0"
    "IsPlayoffGame\0"
    "IsPreseasonGame\0",
    32, 8, C | H, k_SCHEDULEDATAMembers);

R::MEMBER k_MATCHUPDATAMembers[] = {
    Member("HomeTeam", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AwayTeam", "TEAMDATA", 8, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CurrentSeasonWins", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("CurrentSeasonLosses", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("LastSeasonWins", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("LastSeasonLosses", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("HistoricalWins", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 12)),
    Member("HistoricalLosses", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 22)),
    Member("Streak", "int", 20, 4, R::INT, PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("RivalryScore", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("MinRivalryScore", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
};
XQREFLECTION_TYPE_REGISTRATION k_MATCHUPDATA = Type(
    "MATCHUPDATA\0"
    "TEAMDATA\0"
    "HomeTeam\0"
    "TEAMDATA\0"
    "AwayTeam\0"
    "CurrentSeasonWins\0"
    "CurrentSeasonLosses\0"
    "LastSeasonWins\0"
    "LastSeasonLosses\0"
    "HistoricalWins\0"
    "HistoricalLosses\0"
    "Streak\0"
    "RivalryScore\0"
    "MinRivalryScore\0",
    24, 8, C | H, k_MATCHUPDATAMembers);

R::ARRAY kA_SHOTCHARTDATA_0[] = {Dim(14), Dim(2)};
R::ARRAY kA_SHOTCHARTDATA_1[] = {Dim(14), Dim(2)};
R::MEMBER k_SHOTCHARTDATAMembers[] = {
    Member("NextFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffensiveStats", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SHOTCHARTDATA_0, 2),
    Member("DefensiveStats", "u16", 58, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SHOTCHARTDATA_1, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_SHOTCHARTDATA = Type(
    "SHOTCHARTDATA\0"
    "NextFree\0"
    "OffensiveStats\0"
    "DefensiveStats\0",
    114, 2, C, k_SHOTCHARTDATAMembers);

R::ARRAY kA_SHOTCHARTDATA_MINI_0[] = {Dim(14, "SHOTCHARTDATA_SHOT_LOCATION"), Dim(2, "SHOTCHARTDATA_FIELD_TYPE")};
R::MEMBER k_SHOTCHARTDATA_MINIMembers[] = {
    Member("Shots", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_SHOTCHARTDATA_MINI_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_SHOTCHARTDATA_MINI = Type(
    "SHOTCHARTDATA_MINI\0"
    "Shots\0",
    28, 1, C, k_SHOTCHARTDATA_MINIMembers);

R::MEMBER k_CUSTOMTATTOODATAMembers[] = {
    Member("NextCustomTattooData", "CUSTOMTATTOODATA", 0, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("InstanceId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Xpos", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Ypos", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("Xscale", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("Yscale", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("Rotation", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("NextFree", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 8)),
    Member("Location", "CUSTOMTATTOODATA_TATTOO_LOCATION", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("ColorOption", "CUSTOMTATTOODATA_TATTOO_COLOR_OPTION", 20, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("Type", "PLAYER_APPEARANCE_TATTOOS", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMTATTOODATA = Type(
    "CUSTOMTATTOODATA\0"
    "CUSTOMTATTOODATA\0"
    "NextCustomTattooData\0"
    "InstanceId\0"
    "Xpos\0"
    "Ypos\0"
    "Xscale\0"
    "Yscale\0"
    "Rotation\0"
    "NextFree\0"
    "Location\0"
    "ColorOption\0"
    "Type\0",
    32, 8, C | H, k_CUSTOMTATTOODATAMembers);

R::ARRAY kA_CUSTOMUNIFORMDATA_0[] = {Dim(32)};
R::ARRAY kA_CUSTOMUNIFORMDATA_1[] = {Dim(256)};
R::ARRAY kA_CUSTOMUNIFORMDATA_2[] = {Dim(256)};
R::ARRAY kA_CUSTOMUNIFORMDATA_3[] = {Dim(2)};
R::ARRAY kA_CUSTOMUNIFORMDATA_4[] = {Dim(10)};
R::ARRAY kA_CUSTOMUNIFORMDATA_5[] = {Dim(7)};
R::ARRAY kA_CUSTOMUNIFORMDATA_6[] = {Dim(2)};
R::ARRAY kA_CUSTOMUNIFORMDATA_7[] = {Dim(3)};
R::MEMBER k_CUSTOMUNIFORMDATAMembers[] = {
    Member("UniqueId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Signature", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NameString", "char16", 8, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CUSTOMUNIFORMDATA_0, 1),
    Member("FontName", "string_crc", 72, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfLayers", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("NumberOfOptions", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 6)),
    Member("InUse", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("Padding", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(21, 11)),
    Member("BakedJerseyFilename", "char8", 80, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CUSTOMUNIFORMDATA_1, 1),
    Member("BakedShortsFilename", "char8", 336, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CUSTOMUNIFORMDATA_2, 1),
    Member("CustomUniformGeometry", "CUSTOMUNIFORMGEOMETRYDATA", 592, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CUSTOMUNIFORMDATA_3, 1),
    Member("CustomUniformLayer", "CUSTOMUNIFORMLAYERDATA", 632, 312, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CUSTOMUNIFORMDATA_4, 1),
    Member("CustomUniformOption", "CUSTOMUNIFORMOPTIONDATA", 3752, 24, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CUSTOMUNIFORMDATA_5, 1),
    Member("CustomUniformName", "CUSTOMUNIFORMNAMEDATA", 3920, 20, R::STRUCT, PUBLIC | ALIGN(2), kA_CUSTOMUNIFORMDATA_6,
           1),
    Member("CustomUniformNumber", "CUSTOMUNIFORMNUMBERDATA", 3960, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CUSTOMUNIFORMDATA_7, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMDATA = Type(
    "CUSTOMUNIFORMDATA\0"
    "UniqueId\0"
    "Signature\0"
    "NameString\0"
    "FontName\0"
    "NumberOfLayers\0"
    "NumberOfOptions\0"
    "InUse\0"
    "Padding\0"
    "BakedJerseyFilename\0"
    "BakedShortsFilename\0"
    "CustomUniformGeometry\0"
    "CustomUniformLayer\0"
    "CustomUniformOption\0"
    "CustomUniformName\0"
    "CustomUniformNumber\0",
    4020, 4, C, k_CUSTOMUNIFORMDATAMembers);

R::MEMBER k_CUSTOMUNIFORMGEOMETRYDATAMembers[] = {
    Member("PropertyName", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OptionName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GeoName", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BaseColor", "u8<4>", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "CUSTOMUNIFORM_GEOTYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("IsClothing", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("Padding", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(29, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMGEOMETRYDATA = Type(
    "CUSTOMUNIFORMGEOMETRYDATA\0"
    "PropertyName\0"
    "OptionName\0"
    "GeoName\0"
    "BaseColor\0"
    "Type\0"
    "IsClothing\0"
    "Padding\0",
    20, 4, C, k_CUSTOMUNIFORMGEOMETRYDATAMembers);

R::ARRAY kA_CUSTOMUNIFORMLAYERDATA_0[] = {Dim(256)};
R::ARRAY kA_CUSTOMUNIFORMLAYERDATA_1[] = {Dim(16)};
R::MEMBER k_CUSTOMUNIFORMLAYERDATAMembers[] = {
    Member("SourceFile", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CUSTOMUNIFORMLAYERDATA_0, 1),
    Member("Text", "char16", 256, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CUSTOMUNIFORMLAYERDATA_1, 1),
    Member("FontName", "string_crc", 288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color1", "u8<4>", 292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color2", "u8<4>", 296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color3", "u8<4>", 300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaterialIndex", "u32", 304, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PatternIndex", "u32", 304, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("OffsetU", "u32", 304, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("OffsetV", "u32", 304, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("ScaleU", "u32", 308, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ScaleV", "u32", 308, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("Rotation", "u32", 308, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("Type", "CUSTOMUNIFORMLAYERDATA_TYPE", 308, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("Padding", "u32", 308, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMLAYERDATA = Type(
    "CUSTOMUNIFORMLAYERDATA\0"
    "SourceFile\0"
    "Text\0"
    "FontName\0"
    "Color1\0"
    "Color2\0"
    "Color3\0"
    "MaterialIndex\0"
    "PatternIndex\0"
    "OffsetU\0"
    "OffsetV\0"
    "ScaleU\0"
    "ScaleV\0"
    "Rotation\0"
    "Type\0"
    "Padding\0",
    312, 4, C, k_CUSTOMUNIFORMLAYERDATAMembers);

R::MEMBER k_CUSTOMUNIFORMNAMEDATAMembers[] = {
    Member("Color1", "u8<4>", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color2", "u8<4>", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color3", "u8<4>", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffsetU", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("OffsetV", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ScaleU", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ScaleV", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("Radius", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("PlateType", "UNIFORMDATA_NAME_PLATE_STYLE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("Padding", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(21, 11)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMNAMEDATA = Type(
    "CUSTOMUNIFORMNAMEDATA\0"
    "Color1\0"
    "Color2\0"
    "Color3\0"
    "OffsetU\0"
    "OffsetV\0"
    "ScaleU\0"
    "ScaleV\0"
    "Radius\0"
    "PlateType\0"
    "Padding\0",
    20, 4, C, k_CUSTOMUNIFORMNAMEDATAMembers);

R::MEMBER k_CUSTOMUNIFORMNUMBERDATAMembers[] = {
    Member("Color1", "u8<4>", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color2", "u8<4>", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color3", "u8<4>", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffsetU", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("OffsetV", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("ScaleU", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ScaleV", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("Enabled", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Padding", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMNUMBERDATA = Type(
    "CUSTOMUNIFORMNUMBERDATA\0"
    "Color1\0"
    "Color2\0"
    "Color3\0"
    "OffsetU\0"
    "OffsetV\0"
    "ScaleU\0"
    "ScaleV\0"
    "Enabled\0"
    "Padding\0",
    20, 4, C, k_CUSTOMUNIFORMNUMBERDATAMembers);

R::MEMBER k_CUSTOMUNIFORMOPTIONDATAMembers[] = {
    Member("PropertyName", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OptionName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OptionColor1", "u8<4>", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OptionColor2", "u8<4>", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OptionColor3", "u8<4>", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GeoIndex", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Padding", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(31, 1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMOPTIONDATA = Type(
    "CUSTOMUNIFORMOPTIONDATA\0"
    "PropertyName\0"
    "OptionName\0"
    "OptionColor1\0"
    "OptionColor2\0"
    "OptionColor3\0"
    "GeoIndex\0"
    "Padding\0",
    24, 4, C, k_CUSTOMUNIFORMOPTIONDATAMembers);

R::ARRAY kA_CUSTOMCLOTHINGDATA_0[] = {Dim(4)};
R::ARRAY kA_CUSTOMCLOTHINGDATA_1[] = {Dim(16)};
R::ARRAY kA_CUSTOMCLOTHINGDATA_2[] = {Dim(256)};
R::MEMBER k_CUSTOMCLOTHINGDATAMembers[] = {
    Member("NumberOfParts", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("NumberOfLayers", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 3)),
    Member("PartBaseColor", "u8<4>", 4, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_CUSTOMCLOTHINGDATA_0, 1),
    Member("CustomClothingLayer", "CUSTOMCLOTHINGLAYERDATA", 20, 412, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CUSTOMCLOTHINGDATA_1, 1),
    Member("BakedFilename", "char8", 6612, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CUSTOMCLOTHINGDATA_2, 1),
    Member("ClothingType", "CUSTOMCLOTHING_TYPE", 6868, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMCLOTHINGDATA = Type(
    "CUSTOMCLOTHINGDATA\0"
    "NumberOfParts\0"
    "NumberOfLayers\0"
    "PartBaseColor\0"
    "CustomClothingLayer\0"
    "BakedFilename\0"
    "ClothingType\0",
    6872, 4, C, k_CUSTOMCLOTHINGDATAMembers);

R::ARRAY kA_CUSTOMCLOTHINGLAYERDATA_0[] = {Dim(256)};
R::ARRAY kA_CUSTOMCLOTHINGLAYERDATA_1[] = {Dim(32)};
R::ARRAY kA_CUSTOMCLOTHINGLAYERDATA_2[] = {Dim(32)};
R::MEMBER k_CUSTOMCLOTHINGLAYERDATAMembers[] = {
    Member("Type", "CUSTOMCLOTHINGLAYERDATA_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SourceFile", "char8", 4, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CUSTOMCLOTHINGLAYERDATA_0, 1),
    Member("Name", "char16", 260, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CUSTOMCLOTHINGLAYERDATA_1, 1),
    Member("Text", "char16", 324, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CUSTOMCLOTHINGLAYERDATA_2, 1),
    Member("FontName", "string_crc", 388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color1", "u8<4>", 392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color2", "u8<4>", 396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Color3", "u8<4>", 400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PartMask", "u8", 404, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffsetU", "u8", 405, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffsetV", "u8", 406, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ScaleU", "u8", 407, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ScaleV", "u8", 408, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Rotation", "u8", 409, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMCLOTHINGLAYERDATA = Type(
    "CUSTOMCLOTHINGLAYERDATA\0"
    "Type\0"
    "SourceFile\0"
    "Name\0"
    "Text\0"
    "FontName\0"
    "Color1\0"
    "Color2\0"
    "Color3\0"
    "PartMask\0"
    "OffsetU\0"
    "OffsetV\0"
    "ScaleU\0"
    "ScaleV\0"
    "Rotation\0",
    412, 4, C, k_CUSTOMCLOTHINGLAYERDATAMembers);

R::ARRAY kA_CUSTOMSHOEDATA_0[] = {Dim(32)};
R::ARRAY kA_CUSTOMSHOEDATA_1[] = {Dim(32)};
R::MEMBER k_CUSTOMSHOEDATAMembers[] = {
    Member("Signature", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InstanceName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NameString", "char16", 8, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CUSTOMSHOEDATA_0, 1),
    Member("StyleTemplate", "u32", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Geometry", "PLAYERDATA_SHOEGEOMETRY", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("Vendor", "PLAYERDATA_SHOEVENDOR", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 3)),
    Member("IsUserCreated", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("IsGameDay", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("PlayerCloset", "SOLMARK_ID::PLAYER_CLOSET", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 11)),
    Member("PADColorModeIndex", "int", 76, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 13)),
    Member("AttributeToBoost", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("AttributeBoostAmount", "int", 76, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 18)),
    Member("NumberOfRegions", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("CustomShoeRegion", "CUSTOMSHOEREGIONDATA", 80, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_CUSTOMSHOEDATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMSHOEDATA = Type(
    "CUSTOMSHOEDATA\0"
    "Signature\0"
    "InstanceName\0"
    "NameString\0"
    "StyleTemplate\0"
    "Geometry\0"
    "Vendor\0"
    "IsUserCreated\0"
    "IsGameDay\0"
    "PlayerCloset\0"
    "PADColorModeIndex\0"
    "AttributeToBoost\0"
    "AttributeBoostAmount\0"
    "NumberOfRegions\0"
    "CustomShoeRegion\0",
    336, 4, C, k_CUSTOMSHOEDATAMembers);

R::MEMBER k_CUSTOMSHOEREGIONDATAMembers[] = {
    Member("RegionIndex", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("MaterialIndex", "SOLMARK_ID::PRESET_MATERIAL", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("PatternIndex", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("Red", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Green", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("Blue", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ColorSource", "SOLMARK_ID::COLOR_SOURCE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMSHOEREGIONDATA = Type(
    "CUSTOMSHOEREGIONDATA\0"
    "RegionIndex\0"
    "MaterialIndex\0"
    "PatternIndex\0"
    "Red\0"
    "Green\0"
    "Blue\0"
    "ColorSource\0",
    8, 4, C, k_CUSTOMSHOEREGIONDATAMembers);

R::ARRAY kA_CUSTOMSHOEDATABASE_0[] = {Dim(250)};
R::MEMBER k_CUSTOMSHOEDATABASEMembers[] = {
    Member("NumberOfShoes", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CustomShoe", "CUSTOMSHOEDATA", 4, 336, R::STRUCT, PUBLIC | ALIGN(2), kA_CUSTOMSHOEDATABASE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMSHOEDATABASE = Type(
    "CUSTOMSHOEDATABASE\0"
    "NumberOfShoes\0"
    "CustomShoe\0",
    84004, 4, C, k_CUSTOMSHOEDATABASEMembers);

R::ARRAY kA_SHOESTYLEDATA_0[] = {Dim(40)};
R::ARRAY kA_SHOESTYLEDATA_1[] = {Dim(6)};
R::MEMBER k_SHOESTYLEDATAMembers[] = {
    Member("Id", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GroupId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LocalizedName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlocalizedName", "char16", 8, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_SHOESTYLEDATA_0, 1),
    Member("SortName", "char8", 88, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SHOESTYLEDATA_1, 1),
    Member("Description", "string_crc", 96, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShoeType", "string_crc", 100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartDate", "SCHEDULEDATE", 104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EndDate", "SCHEDULEDATE", 108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsEnabled", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("IsEditable", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("IsColorway", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("IsShoeCreator", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("IsVORENTHOnly", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("CommentaryMask", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(25, 5)),
};
XQREFLECTION_TYPE_REGISTRATION k_SHOESTYLEDATA = Type(
    "SHOESTYLEDATA\0"
    "Id\0"
    "GroupId\0"
    "LocalizedName\0"
    "UnlocalizedName\0"
    "SortName\0"
    "Description\0"
    "ShoeType\0"
    "StartDate\0"
    "EndDate\0"
    "IsEnabled\0"
    "IsEditable\0"
    "IsColorway\0"
    "IsShoeCreator\0"
    "IsVORENTHOnly\0"
    "CommentaryMask\0",
    116, 4, C, k_SHOESTYLEDATAMembers);

R::MEMBER k_SHOEOVERRIDEDATAMembers[] = {
    Member("PlayerID", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UniformId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ShoeName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SHOEOVERRIDEDATA = Type(
    "SHOEOVERRIDEDATA\0"
    "PlayerID\0"
    "UniformId\0"
    "ShoeName\0",
    8, 4, C, k_SHOEOVERRIDEDATAMembers);

R::MEMBER k_UNIFORM_PACKMembers[] = {
    Member("Uniform", "UNIFORMDATA", 0, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CustomData", "CUSTOMUNIFORMDATA", 336, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORM_PACK = Type(
    "UNIFORM_PACK\0"
    "Uniform\0"
    "CustomData\0",
    4360, 8, C | H, k_UNIFORM_PACKMembers);

R::MEMBER k_CREATEDTEAMPACKAGEMembers[] = {
    Member("TeamdataInfo", "TEAMDATA_INFO", 0, 366, R::STRUCT, PUBLIC | ALIGN(1)),
    Member("Stadium", "STADIUMDATA", 368, 4860, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeUniform", "UNIFORM_PACK", 5232, 4360, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AwayUniform", "UNIFORM_PACK", 9592, 4360, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AltUniform", "UNIFORM_PACK", 13952, 4360, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("ClothingTop", "CUSTOMCLOTHINGDATA", 18312, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClothingBottom", "CUSTOMCLOTHINGDATA", 25184, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CREATEDTEAMPACKAGE = Type(
    "CREATEDTEAMPACKAGE\0"
    "TeamdataInfo\0"
    "Stadium\0"
    "HomeUniform\0"
    "AwayUniform\0"
    "AltUniform\0"
    "ClothingTop\0"
    "ClothingBottom\0",
    32056, 8, C | H, k_CREATEDTEAMPACKAGEMembers);

R::MEMBER k_CREATEDTEAMPACKAGECREWMembers[] = {
    Member("TeamdataInfo", "TEAMDATA_INFO", 0, 366, R::STRUCT, PUBLIC | ALIGN(1)),
    Member("ClothingTop", "CUSTOMCLOTHINGDATA", 368, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClothingBottom", "CUSTOMCLOTHINGDATA", 7240, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CREATEDTEAMPACKAGECREW = Type(
    "CREATEDTEAMPACKAGECREW\0"
    "TeamdataInfo\0"
    "ClothingTop\0"
    "ClothingBottom\0",
    14112, 4, C, k_CREATEDTEAMPACKAGECREWMembers);

R::ARRAY kA_BALLDATA_0[] = {Dim(256)};
R::MEMBER k_BALLDATAMembers[] = {
    Member("UniqueId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReferenceName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamReferenceName", "TEAMDATA_UNIQUE_SIGNATURE_ID", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LocalizedName", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailName", "string_crc", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ResourceName", "char8", 20, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_BALLDATA_0, 1),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("KASHLINInclude", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("KASHLINAuctionable", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
};
XQREFLECTION_TYPE_REGISTRATION k_BALLDATA = Type(
    "BALLDATA\0"
    "UniqueId\0"
    "ReferenceName\0"
    "TeamReferenceName\0"
    "LocalizedName\0"
    "TrailName\0"
    "ResourceName\0"
    "KASHLINColor\0"
    "KASHLINInclude\0"
    "KASHLINAuctionable\0",
    280, 4, C, k_BALLDATAMembers);

R::ARRAY kA_BALLDATA_TUNING_0[] = {Dim(500)};
R::ARRAY kA_BALLDATA_TUNING_1[] = {Dim(500)};
R::MEMBER k_BALLDATA_TUNINGMembers[] = {
    Member("BallDatas", "BALLDATA", 0, 280, R::STRUCT, PUBLIC | ALIGN(2), kA_BALLDATA_TUNING_0, 1),
    Member("BallTrailDatas", "BALLTRAILDATA", 140000, 52, R::STRUCT, PUBLIC | ALIGN(2), kA_BALLDATA_TUNING_1, 1),
    Member("NumberOfBalls", "u32", 166000, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfBallTrails", "u32", 166004, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BALLDATA_TUNING = Type(
    "BALLDATA_TUNING\0"
    "BallDatas\0"
    "BallTrailDatas\0"
    "NumberOfBalls\0"
    "NumberOfBallTrails\0",
    166008, 4, C, k_BALLDATA_TUNINGMembers);

R::MEMBER k_BALLTRAILDATAMembers[] = {
    Member("UniqueId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TrailName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedName", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailType", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailColor0", "u8<4>", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailColorStep0", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrailColor1", "u8<4>", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailColorStep1", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrailColor2", "u8<4>", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailColorStep2", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrailColor3", "u8<4>", 40, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrailColorStep3", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrailTextureName", "string_crc", 48, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BALLTRAILDATA = Type(
    "BALLTRAILDATA\0"
    "UniqueId\0"
    "TrailName\0"
    "LocalizedName\0"
    "TrailType\0"
    "TrailColor0\0"
    "TrailColorStep0\0"
    "TrailColor1\0"
    "TrailColorStep1\0"
    "TrailColor2\0"
    "TrailColorStep2\0"
    "TrailColor3\0"
    "TrailColorStep3\0"
    "TrailTextureName\0",
    52, 4, C, k_BALLTRAILDATAMembers);

R::MEMBER k_VIREDUREMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_VIREDUREMANAGERDATA = Type(
    "VIREDUREMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_VIREDUREMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_COACHSTATMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_COACHSTATMANAGERDATA = Type(
    "COACHSTATMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_COACHSTATMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_CUSTOMTATTOOMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMTATTOOMANAGERDATA = Type(
    "CUSTOMTATTOOMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_CUSTOMTATTOOMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_DEADCAPMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEADCAPMANAGERDATA = Type(
    "DEADCAPMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_DEADCAPMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_HALLOFFAMEMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_HALLOFFAMEMANAGERDATA = Type(
    "HALLOFFAMEMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_HALLOFFAMEMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_LEAGUEHISTORYMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_LEAGUEHISTORYMANAGERDATA = Type(
    "LEAGUEHISTORYMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_LEAGUEHISTORYMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_PLAYERACCESSORYMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERACCESSORYMANAGERDATA = Type(
    "PLAYERACCESSORYMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_PLAYERACCESSORYMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_PLAYERBOOSTMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERBOOSTMANAGERDATA = Type(
    "PLAYERBOOSTMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_PLAYERBOOSTMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_PLAYERSTATMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERSTATMANAGERDATA = Type(
    "PLAYERSTATMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_PLAYERSTATMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_RETIREDJERSEYMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_RETIREDJERSEYMANAGERDATA = Type(
    "RETIREDJERSEYMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_RETIREDJERSEYMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_SHOTCHARTMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_SHOTCHARTMANAGERDATA = Type(
    "SHOTCHARTMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_SHOTCHARTMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_SKINMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_SKINMANAGERDATA = Type(
    "SKINMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_SKINMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_TEAMSTATMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMSTATMANAGERDATA = Type(
    "TEAMSTATMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_TEAMSTATMANAGERDATAMembers, ConstructFreeListHead);

R::MEMBER k_TRADEEXCEPTIONMANAGERDATAMembers[] = {
    Member("FirstFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_TRADEEXCEPTIONMANAGERDATA = Type(
    "TRADEEXCEPTIONMANAGERDATA\0"
    "FirstFree\0",
    2, 2, C, k_TRADEEXCEPTIONMANAGERDATAMembers, ConstructFreeListHead);

R::ENUMVALUE k_GDSQL_COLUMN_TYPEValues[] = {Value("INT", 0), Value("UINT", 1), Value("FLOAT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GDSQL_COLUMN_TYPE = Enum(
    "GDSQL_COLUMN_TYPE\0"
    "INT\0"
    "UINT\0"
    "FLOAT\0",
    4, k_GDSQL_COLUMN_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_ROSTERINDEXDATA,
    &k_GDSQL_TABLE_DEF,
    &k_GDSQL_COLUMN_DEF,
    &k_GDSQL_INDEX,
    &k_GDSQL_UNIQUE_INDEX,
    &k_PLAYERDATA_INDEX,
    &k_TEAMDATA_INDEX,
    &k_COACHDATA_INDEX,
    &k_COLLEGEDATA_INDEX,
    &k_DRAFTDATA_INDEX,
    &k_LEAGUEHISTORYDATA_INDEX,
    &k_PLAYERSPLITS_INDEX,
    &k_TEAMSPLITS_INDEX,
    &k_SEASON_INDEX,
    &k_ROSTERINFODATA,
    &k_PLAYERTEMPLATEDATA,
    &k_EVOLUTIONDATA,
    &k_ATTRIBUTERANGEDATA,
    &k_ATTRIBUTERANGEITEMDATA,
    &k_NAMEDATA,
    &k_DRAFTDATA,
    &k_COLLEGEDATA,
    &k_CITYDATA,
    &k_PLAYBOOKDATA,
    &k_PLAYBOOKDATA_TUNING,
    &k_HALLOFFAMEDATA,
    &k_LEAGUEHISTORYDATA,
    &k_RETIREDJERSEYDATA,
    &k_SPECIALTEAMDATA,
    &k_TRADEEXCEPTIONDATA,
    &k_DEADCAPDATA,
    &k_RECORDDATA,
    &k_FREEAGENTDATA,
    &k_HISTORICALLSTARDATA,
    &k_HISTORICDRAFTDATA,
    &k_ONLINETEAMUPDATA,
    &k_SCHEDULEDATA,
    &k_MATCHUPDATA,
    &k_SHOTCHARTDATA,
    &k_SHOTCHARTDATA_MINI,
    &k_CUSTOMTATTOODATA,
    &k_CUSTOMUNIFORMDATA,
    &k_CUSTOMUNIFORMGEOMETRYDATA,
    &k_CUSTOMUNIFORMLAYERDATA,
    &k_CUSTOMUNIFORMNAMEDATA,
    &k_CUSTOMUNIFORMNUMBERDATA,
    &k_CUSTOMUNIFORMOPTIONDATA,
    &k_CUSTOMCLOTHINGDATA,
    &k_CUSTOMCLOTHINGLAYERDATA,
    &k_CUSTOMSHOEDATA,
    &k_CUSTOMSHOEREGIONDATA,
    &k_CUSTOMSHOEDATABASE,
    &k_SHOESTYLEDATA,
    &k_SHOEOVERRIDEDATA,
    &k_UNIFORM_PACK,
    &k_CREATEDTEAMPACKAGE,
    &k_CREATEDTEAMPACKAGECREW,
    &k_BALLDATA,
    &k_BALLDATA_TUNING,
    &k_BALLTRAILDATA,
    &k_VIREDUREMANAGERDATA,
    &k_COACHSTATMANAGERDATA,
    &k_CUSTOMTATTOOMANAGERDATA,
    &k_DEADCAPMANAGERDATA,
    &k_HALLOFFAMEMANAGERDATA,
    &k_LEAGUEHISTORYMANAGERDATA,
    &k_PLAYERACCESSORYMANAGERDATA,
    &k_PLAYERBOOSTMANAGERDATA,
    &k_PLAYERSTATMANAGERDATA,
    &k_RETIREDJERSEYMANAGERDATA,
    &k_SHOTCHARTMANAGERDATA,
    &k_SKINMANAGERDATA,
    &k_TEAMSTATMANAGERDATA,
    &k_TRADEEXCEPTIONMANAGERDATA,
    &k_GDSQL_COLUMN_TYPE,
};

}  // namespace

void GameBasketball_RegisterRosterIndexRecordsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
