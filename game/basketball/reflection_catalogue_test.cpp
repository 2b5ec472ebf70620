// Start-up registration of the whole type catalogue: every type and enumeration is found by the
// name hash of its name, the registry's consistency check passes, and the registered layouts of
// stored records agree with the C++ records.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/typeid/base_class.h"
#include "game/ai/reflection_groups.h"
#include "game/basketball/reflection_catalogue_names.h"
#include "game/basketball/reflection_groups.h"
#include "game/basketball/roster/player_records.h"
#include "game/basketball/roster/team_records.h"
#include "game/common/globaldata/settings_records.h"
#include "game/common/reflection_groups.h"
#include "gamelib/reflection_groups.h"

namespace {

// Runs every registration once for the whole test binary and remembers how it went.
struct CATALOGUE {
    int problems = 0;
    double microseconds = 0;
    CATALOGUE() {
        Gamelib_AddReflectionGroup();
        GameAi_AddReflectionGroup();
        GameCommon_AddReflectionGroup();
        GameBasketball_AddReflectionGroup();
        auto start = std::chrono::steady_clock::now();
        problems = XQReflection_RunRegistrations();
        microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
};

const CATALOGUE& Catalogue() {
    static CATALOGUE catalogue;
    return catalogue;
}

XQREFLECTIONDATA* Find(const char* name) {
    Catalogue();
    return XQREFLECTION_Find(XQHash_String8(name));
}

XQREFLECTIONDATA::MEMBER* FindMember(XQREFLECTIONDATA* type, const char* name) {
    return type ? type->FindMember(XQHash_String8(name)) : nullptr;
}

TEST(ReflectionCatalogue, EveryRegistrationIsFoundByItsNameHashAndTheRegistryIsConsistent) {
    EXPECT_EQ(Catalogue().problems, 0);
    // Start-up checks the layouts only; here every name hash is compared with its name block too.
    EXPECT_EQ(XQReflection_CheckRegistry(), 0);
    ::testing::Test::RecordProperty("RegistrationMicroseconds", std::to_string(Catalogue().microseconds));
    int missing = 0;
    for (int i = 0; i < kReflectionCatalogueNameCount; ++i) {
        const char* name = kReflectionCatalogueNames[i];
        XQREFLECTIONDATA* node = Find(name);
        if (node == nullptr || std::strcmp(node->Names, name) != 0) {
            ADD_FAILURE() << "not registered: " << name;
            if (++missing > 20) break;
        }
    }
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->DuplicateCount, 0);
    EXPECT_GE(registry->Count, kReflectionCatalogueNameCount);
}

TEST(ReflectionCatalogue, StoredRecordsRegisterTheirSizesAndOffsets) {
    struct CASE {
        const char* type;
        const char* member;
        uint32_t size;
        uint32_t offset;
    };
    const CASE cases[] = {
        {"PLAYERDATA", "Weight", sizeof(PLAYERDATA), offsetof(PLAYERDATA, Weight)},
        {"PLAYERDATA", "SeasonStats", sizeof(PLAYERDATA), offsetof(PLAYERDATA, SeasonStats)},
        {"PLAYERDATA", "MoraleEventAdjustment", sizeof(PLAYERDATA), offsetof(PLAYERDATA, MoraleEventAdjustment)},
        {"PLAYERDATA", "HardFoulTendencyRaw", sizeof(PLAYERDATA), offsetof(PLAYERDATA, HardFoulTendencyRaw)},
        {"TEAMDATA", "AdvancedRotationPlayerId", sizeof(TEAMDATA), offsetof(TEAMDATA, AdvancedRotationPlayerId)},
        {"TEAMDATA_INFO", "LogoFilename", sizeof(TEAMDATA_INFO), offsetof(TEAMDATA_INFO, LogoFilename)},
        {"TEAMSTATDATA", "Losses", sizeof(TEAMSTATDATA), offsetof(TEAMSTATDATA, Losses)},
        {"GLOBALDATA", "Game", sizeof(GLOBALDATA), offsetof(GLOBALDATA, Game)},
    };
    for (const CASE& c : cases) {
        XQREFLECTIONDATA* type = Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(type->Size(), c.size) << c.type;
        XQREFLECTIONDATA::MEMBER* m = FindMember(type, c.member);
        ASSERT_NE(m, nullptr) << c.type << "." << c.member;
        EXPECT_EQ(m->Offset, c.offset) << c.type << "." << c.member;
    }
    XQREFLECTIONDATA* player = Find("PLAYERDATA");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->MemberCount, 936);
    // The largest registered type: one complete set of game-data override settings, 201 of them in the root.
    XQREFLECTIONDATA* overrides = Find("PACKED_GAMEDATA_OVERRIDE_SETTING");
    ASSERT_NE(overrides, nullptr);
    EXPECT_EQ(overrides->MemberCount, 3535);
    XQREFLECTIONDATA* root = Find("PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Size(), 8u + 201u * overrides->Size() + 4u);
    XQREFLECTIONDATA::MEMBER* wearAndTear = FindMember(player, "WearAndTear");
    ASSERT_NE(wearAndTear, nullptr);
    ASSERT_EQ(wearAndTear->Dimensions, 1);
    EXPECT_EQ(wearAndTear->Array[0].Count, 16u);
    EXPECT_EQ(wearAndTear->Array[0].IndexType, XQHash_String8("PLAYERDATA_WEAR_AND_TEAR_BODY_PART"));
}

TEST(ReflectionCatalogue, BitFieldsWrittenThroughTheRegistryChangeOnlyTheirOwnBits) {
    XQREFLECTIONDATA* player = Find("PLAYERDATA");
    ASSERT_NE(player, nullptr);
    auto record = std::make_unique<PLAYERDATA>();
    std::memset(record.get(), 0, sizeof(PLAYERDATA));
    record->BirthDay = 17;
    record->Type = 5;
    record->PeakAge = 29;
    record->PeakEnd = 33;
    XQREFLECTIONDATA::MEMBER* jersey = FindMember(player, "JerseyNumber");
    ASSERT_NE(jersey, nullptr);
    EXPECT_EQ(jersey->BitSize, 7);
    EXPECT_EQ(jersey->BitOffset, 13);
    jersey->SetValue(jersey->AddressIn(record.get()), 123);
    EXPECT_EQ(record->JerseyNumber, 123u);
    EXPECT_EQ(record->BirthDay, 17u);
    EXPECT_EQ(record->Type, 5u);
    EXPECT_EQ(record->PeakAge, 29u);
    EXPECT_EQ(record->PeakEnd, 33u);

    // A 36-bit field of a 64-bit word and a signed field read back through the registry.
    record->TenDayContractWithTeam = 0xABCDE1234ull;
    XQREFLECTIONDATA::MEMBER* tenDay = FindMember(player, "TenDayContractWithTeam");
    ASSERT_NE(tenDay, nullptr);
    EXPECT_EQ(tenDay->GetValue(tenDay->AddressIn(record.get())), 0xABCDE1234ull);
    record->YearsOfAcquiredPlayer = -5;
    XQREFLECTIONDATA::MEMBER* years = FindMember(player, "YearsOfAcquiredPlayer");
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->GetSignedValue(years->AddressIn(record.get())), -5);
}

TEST(ReflectionCatalogue, EnumerationsCarryTheirEnumeratorsInOrder) {
    XQREFLECTIONDATA* badge = Find("PLAYERDATA_BADGE");
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->ValueCount, 86);
    EXPECT_EQ(badge->Values[85].Name, XQHash_String8("BrickWall"));
    EXPECT_EQ(badge->Values[85].Value, 85);
    XQREFLECTIONDATA* level = Find("PLAYERDATA_BADGE_LEVEL");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Size(), 1u);
    EXPECT_TRUE(level->Header->SequentialEnum);
}

TEST(ReflectionCatalogue, EnumeratorsKeepTheValuesTheCatalogueGivesThemIncludingSharedOnes) {
    struct CASE {
        const char* type;
        const char* name;
        int64_t value;
    };
    const CASE cases[] = {
        // Two namings of the court zones, and aliases sharing their zone's number.
        {"AI_COURT_ZONE", "FIRST_STRONG", 2},
        {"AI_COURT_ZONE", "POINT_STRONG", 2},
        {"AI_COURT_ZONE", "POINT_WEAK", 5},
        {"AI_COURT_ZONE", "AI_COURT_ZONE_MAX", 8},
        {"AI_COURT_ZONE", "BACK_ALLEY", 0},
        {"AI_COURT_ZONE", "FRONT_MIDDLE_WEAK", 6},
        // Zone labels: right and left counterparts 31 apart, block-opening aliases.
        {"AI_ZONE_LABEL", "PRESS_221F_BC", 9},
        {"AI_ZONE_LABEL", "FIRST_RIGHT_SIDE", 10},
        {"AI_ZONE_LABEL", "WING_RIGHT", 10},
        {"AI_ZONE_LABEL", "PRESS_TRAPF_CMR", 40},
        {"AI_ZONE_LABEL", "FIRST_LEFT_SIDE", 41},
        {"AI_ZONE_LABEL", "WING_LEFT", 41},
        {"AI_ZONE_LABEL", "BELOW_FT_LEFT_WEAK", 51},
        {"AI_ZONE_LABEL", "PRESS_TRAPF_CML", 71},
        {"AI_ZONE_LABEL", "FIRST_NO_BOUNDS", 72},
        {"AI_ZONE_LABEL", "MAN_TO_MAN", 72},
        {"AI_ZONE_LABEL", "AI_ZONE_LABEL_NONE", 73},
        {"AI_TAKEOVER_STATE", "ACTIVATED_TIER_3", 4},
        {"TAKEOVER_ARCHETYPE", "DEFAULT", 8},
        {"HOT_ZONE_HEAT", "HOT", 2},
        {"HOT_ZONE_HEAT_WITH_NO_CHANGE", "NO_CHANGE", 3},
        {"AI_COMPONENT_ACCELERATOR_TYPE", "AI_COMPONENT_UNACCELERATED", 0},
        {"PHY_COURT_MEASUREMENT_TYPE", "SPECIAL_FOUR_POINT_LINE_RADIUS", 60},
        {"TEAMMATERATING_EVENT", "LAST_SECOND_SHOT", 59},
        {"TEAMMATERATING_EVENT_WITH_NONE", "LAST_SECOND_SHOT", 60},
        {"PLAYER_APPEARANCE_TATTOOS", "TATTOO_1163", 1163},
        {"PREGAME_AMBIENT_MULTI_ANIM_INDEX", "MULTI_ANIM_INDEX_SINGLE_PLAYER", -1},
        {"PREGAME_AMBIENT_MULTI_ANIM_INDEX", "MULTI_ANIM_INDEX_0", 0},
        {"PREGAME_AMBIENT_MULTI_ANIM_INDEX", "MULTI_ANIM_INDEX_LAST", 11},
    };
    for (const CASE& c : cases) {
        XQREFLECTIONDATA* type = Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const XQREFLECTIONDATA::ENUMVALUE* v = type->FindEnumValueByName(XQHash_String8(c.name));
        ASSERT_NE(v, nullptr) << c.type << "::" << c.name;
        EXPECT_EQ(v->Value, c.value) << c.type << "::" << c.name;
    }
    // Shared values: more names than values, and neither enumeration is sequential.
    struct SHAPE {
        const char* type;
        int names;
        bool sequential;
    };
    const SHAPE shapes[] = {{"AI_COURT_ZONE", 17, false},
                            {"AI_ZONE_LABEL", 77, false},
                            {"AI_TAKEOVER_STATE", 5, true},
                            {"TAKEOVER_ARCHETYPE", 9, true},
                            {"HOT_ZONE_HEAT", 3, true}};
    for (const SHAPE& shape : shapes) {
        XQREFLECTIONDATA* type = Find(shape.type);
        ASSERT_NE(type, nullptr) << shape.type;
        EXPECT_EQ(type->ValueCount, shape.names) << shape.type;
        EXPECT_EQ(static_cast<bool>(type->Header->SequentialEnum), shape.sequential) << shape.type;
    }
}

TEST(ReflectionCatalogue, PackedWordsAndNestedRecordsKeepTheLayoutsTheCatalogueGives) {
    // Bit-fields that share one storage word: type, member, width, first bit, and the member whose
    // word it shares (null for the first of the word).
    struct BITS {
        const char* type;
        const char* member;
        int width;
        int first;
        const char* sameWordAs;
    };
    const BITS bits[] = {
        {"AI_TIME", "Set", 1, 0, nullptr},
        {"AI_TIME", "Parity", 1, 1, "Set"},
        {"AI_TIME", "Data", 30, 2, "Set"},
        {"AI_WORLD_FULL", "MultiUserGame", 1, 0, nullptr},
        {"AI_WORLD_FULL", "RebuildLineups", 1, 1, "MultiUserGame"},
        {"AI_WORLD_FULL", "ResumedFromSimulator", 1, 2, "MultiUserGame"},
        {"AI_WORLD_FULL", "IsGlassWallEnabled", 1, 3, "MultiUserGame"},
        {"AI_WORLD_FULL", "TimerUpdatesEnabled", 1, 4, "MultiUserGame"},
        {"AI_PLAYER::SERIALIZED_DATA", "skillBasedTakeoverArchetype", 4, 0, nullptr},
        {"AI_PLAYER::SERIALIZED_DATA", "takeoverState", 3, 4, "skillBasedTakeoverArchetype"},
        {"AI_PLAYER::SERIALIZED_DATA", "areTakeoverArchetypesSet", 1, 7, "skillBasedTakeoverArchetype"},
        {"AI_PLAYER::SERIALIZED_DATA", "apparel", 4, 8, "skillBasedTakeoverArchetype"},
        {"AI_PLAYER::SERIALIZED_DATA", "id", 4, 18, "skillBasedTakeoverArchetype"},
        {"PLAY_POINT", "speed", 2, 0, nullptr},
        {"PLAY_POINT", "context", 6, 4, "speed"},
        {"PLAY_POINT", "x", 11, 10, "speed"},
        {"PLAY_POINT", "z", 11, 21, "speed"},
    };
    for (const BITS& c : bits) {
        XQREFLECTIONDATA* type = Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        XQREFLECTIONDATA::MEMBER* m = FindMember(type, c.member);
        ASSERT_NE(m, nullptr) << c.type << "." << c.member;
        EXPECT_EQ(m->BitSize, c.width) << c.type << "." << c.member;
        EXPECT_EQ(m->BitOffset, c.first) << c.type << "." << c.member;
        EXPECT_EQ(m->ElementSize, 4u) << c.type << "." << c.member;
        if (c.sameWordAs != nullptr) {
            XQREFLECTIONDATA::MEMBER* word = FindMember(type, c.sameWordAs);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(m->Offset, word->Offset) << c.type << "." << c.member;
        }
    }
    XQREFLECTIONDATA* time = Find("AI_TIME");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Size(), 4u);

    // Records of fixed shape: member offsets and sizes that follow from the member lists alone.
    XQREFLECTIONDATA* clock = Find("CLK_CLOCK");
    XQREFLECTIONDATA* master = Find("CLK_MASTER_CLOCK");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->Size(), clock->Size() + 8);
    EXPECT_EQ(FindMember(master, "FrameTime")->Offset, clock->Size());
    EXPECT_EQ(FindMember(master, "FrameCount")->Offset, clock->Size() + 4);

    XQREFLECTIONDATA* scales = Find("ANIMATION_ACTOR_SCALES");
    ASSERT_NE(scales, nullptr);
    EXPECT_EQ(scales->Size(), 32u);
    XQREFLECTIONDATA::MEMBER* groups = FindMember(scales, "Scales");
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->Dimensions, 1);
    EXPECT_EQ(groups->Array[0].Count, 6u);
    EXPECT_EQ(groups->Array[0].IndexType, XQHash_String8("ANIMATION_SKELETON_SCALE_GROUP"));
    EXPECT_EQ(FindMember(scales, "WingspanScale")->Offset, 28u);

    XQREFLECTIONDATA* samples = Find("ANIMATION_ACTOR::PHY_SAMPLES");
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(samples->Size(), 96u);  // four samples and their average, 16-byte aligned, then 12 bytes
    EXPECT_EQ(FindMember(samples, "Average")->Offset, 64u);
    EXPECT_EQ(FindMember(samples, "Next")->Offset, 88u);

    // The saved accolade tracking table has no gaps: every member ends where the next begins, and
    // the last ends at the table's 3,472 bytes.
    XQREFLECTIONDATA* tracking = Find("ACCOLADES_GAMEMODE_TRACKING_TABLE");
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->Size(), 3472u);
    uint64_t reached = 0;
    for (int i = 0; i < tracking->MemberCount; ++i) {
        const XQREFLECTIONDATA::MEMBER& m = tracking->Members[i];
        EXPECT_EQ(m.Offset, reached) << i;
        uint64_t count = 1;
        for (int d = 0; d < m.Dimensions; ++d) count *= m.Array[d].Count;
        reached = m.Offset + count * m.ElementSize;
    }
    EXPECT_EQ(reached, tracking->Size());
    XQREFLECTIONDATA::MEMBER* level = FindMember(Find("ACCOLADES_GAMEMODE_TRACKING_DATA"), "Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Offset, 6u);
    EXPECT_EQ(level->BitSize, 4);
    // The accolade tuning is four tables of 302 requirement sets.
    XQREFLECTIONDATA* set = Find("ACCOLADES_REQUIREMENT_SET");
    XQREFLECTIONDATA* tuning = Find("ACCOLADES_TUNING");
    ASSERT_NE(set, nullptr);
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->Size(), 4u * 302u * set->Size());
    XQREFLECTIONDATA::MEMBER* perLevel = FindMember(set, "OccurrencesPerLevel");
    ASSERT_NE(perLevel, nullptr);
    EXPECT_EQ(perLevel->Offset + 10u * 2u, set->Size());

    XQREFLECTIONDATA* court = Find("PHY_COURT_TABLE");
    ASSERT_NE(court, nullptr);
    XQREFLECTIONDATA::MEMBER* table = FindMember(court, "table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Array[0].Count, 61u);
    EXPECT_EQ(table->Array[0].IndexType, XQHash_String8("PHY_COURT_MEASUREMENT_TYPE"));

    // The worlds embed the clock, and derive from one another.
    XQREFLECTIONDATA* world = Find("AI_WORLD");
    ASSERT_NE(world, nullptr);
    XQREFLECTIONDATA::MEMBER* masterClock = FindMember(world, "MasterClock");
    ASSERT_NE(masterClock, nullptr);
    EXPECT_EQ(masterClock->ElementSize, master->Size());
    EXPECT_EQ(masterClock->Offset % 8, 0u);
    for (const char* derived : {"AI_WORLD_FULL", "AI_WORLD_BASIC"}) {
        XQREFLECTIONDATA* node = Find(derived);
        ASSERT_NE(node, nullptr) << derived;
        ASSERT_GT(node->MemberCount, 0) << derived;
        EXPECT_TRUE(node->Members[0].IsBaseClass()) << derived;
        EXPECT_EQ(node->Members[0].ElementSize, world->Size()) << derived;
        EXPECT_GT(node->Size(), world->Size()) << derived;
    }
}

// Constructable types whose layout the catalogue does not settle, registered by name with size 0
// until their classes are built: the empty base class; tuning records given only by how many
// members of each type they hold, and the records that embed them; and records whose members are
// not all named and typed one by one, or that embed a record without a layout.
const char* const kLayoutStillOpen[] = {
    "AI_CHECKPOINTABLE",  // the one type without members: an empty base, no storage of its own
                          // Tuning records.
    "AI_BODYUP_TUNING",
    "AI_DEFENSE_TUNING",
    "AI_DRIBBLER_TUNING",
    "AI_EMERGENCY_TUNING",
    "AI_FREETHROW_TUNING",
    "AI_INJURY_TUNING",
    "AI_OFFBALLCONTACT_TUNING",
    "AI_OFFBALLISO_TUNING",
    "AI_PLAYER_TUNING",
    "AI_PLAYER_TUNING::GAME_DATA",
    "AI_POST_TUNING",
    "AI_POST_TUNING::AUTOPOST_TUNING",
    "AI_POST_TUNING::POST2P_TUNING",
    "AI_POST_TUNING::POSTENTRY_TUNING",
    "AI_SCREEN_TUNING",
    "AI_SHOT_TUNING",
    "AI_SKILLBOOST_TUNING",
    "AI_STEALPASS_TUNING",
    "AI_STEAL_TUNING",
    "AI_TUNING",
    "BADGE_TUNING",
    "BADGE_TUNING::BALL_HANDLING_BADGES",
    "BADGE_TUNING::DEFENSIVE_BADGES",
    "BADGE_TUNING::DUNK_AND_LAYUP_BADGES",
    "BADGE_TUNING::PASSING_BADGES",
    "BADGE_TUNING::PERSONALITY_BADGES",
    "BADGE_TUNING::POST_BADGES",
    "BADGE_TUNING::SHOOTING_BADGES",
    "DEFENSE_HELP_TUNING",
    "PASS_ACCURACY_TUNING",
    "ROTATION_TUNING",
    "STATPICKER::TUNING",
    "STATPICKER::TUNING::STAT_FACTORS",
    "TAKEOVER_TUNING",
    "TEAMMATE_RATING_TUNING",
    "TEAMMATE_RATING_TUNING::GOOD_PASS",
    "TEAMMATE_RATING_TUNING::LEAVE_ASSIGNMENT",
    // Records without a complete member list: result arrays of no stated type (ANIMATION_OBJECT),
    // unnamed flags or timers (ANIM_GRAPH_DATA, MVS_MOTION_ACTOR_DATA), members whose types are
    // given for a whole run of names (MVS_SHOT_COMPOSITOR), or a member record that has no layout
    // itself: FACIALRIG_POSE (AI_REPLAY_DATA), MVS_MOTION_NODE_DATA_LIST (CCH_ADAPTIVE_WATCHER),
    // MVS_GROUND_AUGMENT (SWAT_DATA) and MVS_SHOT_COMPOSITOR with the other shot sub-records
    // (MVS_SHOT_DATA).
    "AI_REPLAY_DATA",
    "ANIMATION_OBJECT",
    "ANIM_GRAPH_DATA",
    "CCH_ADAPTIVE_WATCHER",
    "MVS_MOTION_ACTOR_DATA",
    "MVS_SHOT_COMPOSITOR",
    "MVS_SHOT_DATA",
    "SWAT_DATA",
};

// Invariants of every registered type and enumeration, each problem reported as one line.
std::vector<std::string> InvariantProblems(XQREFLECTIONDATA* head) {
    Catalogue();
    std::vector<std::string> problems;
    auto report = [&](const XQREFLECTIONDATA* node, const std::string& what) {
        problems.push_back(std::string(node->Names) + ": " + what);
    };
    for (XQREFLECTIONDATA* node = head; node != nullptr; node = node->Next) {
        if (node->IsEnum()) {
            // Generated names VALUE_k carry k as their value; none may share a value with a named enumerator.
            std::vector<int64_t> named, generated;
            const char* p = node->Names + std::strlen(node->Names) + 1;
            for (int i = 0; i < node->ValueCount && *p != 0; ++i, p += std::strlen(p) + 1) {
                const int64_t value = node->Values[i].Value;
                (std::string(p) == "VALUE_" + std::to_string(value) ? generated : named).push_back(value);
            }
            for (int64_t value : generated)
                if (std::find(named.begin(), named.end(), value) != named.end())
                    report(node, "generated name beside a named enumerator of value " + std::to_string(value));
            continue;
        }
        const bool open = std::any_of(std::begin(kLayoutStillOpen), std::end(kLayoutStillOpen),
                                      [&](const char* name) { return std::strcmp(name, node->Names) == 0; });
        if (node->Size() == 0 && node->Header->Constructable && !open) report(node, "constructable with size 0");
        if (open && node->Size() != 0) report(node, "has a layout now: take it off the list of open layouts");
        struct RANGE {
            uint64_t begin, end;
            const XQREFLECTIONDATA::MEMBER* member;
        };
        std::vector<RANGE> ranges;
        for (int i = 0; i < node->MemberCount; ++i) {
            XQREFLECTIONDATA::MEMBER& m = node->Members[i];
            if (m.Virtual || m.DataType == XQREFLECTIONDATA::VTABLE) continue;
            XQREFLECTIONDATA* type = m.Indirections == 0 && m.IsNamedKind() ? m.ResolveType() : nullptr;
            const bool emptyBase = m.IsBaseClass() && type != nullptr && type->MemberCount == 0;
            if (type != nullptr && type->Size() == 0 && !emptyBase)
                report(node, std::string("embeds a type of size 0: ") + type->Names);
            uint64_t count = 1;
            for (int d = 0; d < m.Dimensions; ++d) count *= m.Array[d].Count;
            const uint64_t element = m.Indirections ? 8 : m.ElementSize;
            const bool bitField =
                m.BitOffset != 0 || (m.Indirections == 0 && m.BitSize != 0 && m.BitSize != m.ElementSize * 8u);
            const uint64_t end = m.Offset + (bitField ? m.ElementSize : element * count);
            if (end > node->Size()) report(node, "member ends outside its type");
            if (end > m.Offset) ranges.push_back(RANGE{m.Offset, end, &m});
        }
        if (node->IsUnion()) {
            // The alternatives of a union share its storage.
            for (const RANGE& r : ranges)
                if (r.begin != 0) report(node, "union alternative not at offset 0");
            continue;
        }
        for (size_t a = 0; a < ranges.size(); ++a) {
            for (size_t b = a + 1; b < ranges.size(); ++b) {
                const RANGE& x = ranges[a];
                const RANGE& y = ranges[b];
                if (x.end <= y.begin || y.end <= x.begin) continue;
                const XQREFLECTIONDATA::MEMBER& p = *x.member;
                const XQREFLECTIONDATA::MEMBER& q = *y.member;
                // Bit-fields of one storage word overlap in bytes, not in bits.
                const bool sameWord = p.Offset == q.Offset && p.ElementSize == q.ElementSize;
                const bool disjointBits =
                    p.BitOffset + p.BitSize <= q.BitOffset || q.BitOffset + q.BitSize <= p.BitOffset;
                if (sameWord && disjointBits && (p.BitSize < p.ElementSize * 8u || q.BitSize < q.ElementSize * 8u))
                    continue;
                report(node, "members overlap at offset " + std::to_string(y.begin));
            }
        }
    }
    return problems;
}

TEST(ReflectionCatalogue, EveryRegisteredTypeKeepsTheRegistryInvariants) {
    for (const char* name : kLayoutStillOpen) EXPECT_NE(Find(name), nullptr) << name;
    std::vector<std::string> problems = InvariantProblems(XQREFLECTION_GetRegistry()->Head);
    for (size_t i = 0; i < problems.size() && i < 400; ++i) ADD_FAILURE() << problems[i];
    EXPECT_EQ(problems.size(), 0u);
}

// A node for the invariant check made from registration tables, without registering it.
XQREFLECTIONDATA Unregistered(XQREFLECTION_TYPE_REGISTRATION& r) {
    XQREFLECTIONDATA node{};
    node.Header = &r.Header;
    node.Names = r.Names;
    if (r.Header.DataType == XQREFLECTIONDATA::ENUM) {
        node.Values = r.Values;
        node.ValueCount = static_cast<int32_t>(r.Header.MemberCount);
    } else {
        node.Members = r.Members;
        node.MemberCount = static_cast<int32_t>(r.Header.MemberCount);
    }
    return node;
}

TEST(ReflectionCatalogue, TheInvariantCheckFindsEachKindOfBrokenTable) {
    using namespace XQReflect;
    using R = XQREFLECTIONDATA;
    static R::MEMBER overlapping[] = {Member("a", "u32", 0, 4, R::INT, UNSIGNED),
                                      Member("b", "u32", 2, 4, R::INT, UNSIGNED)};
    static R::MEMBER sharedWord[] = {Member("a", "u32", 0, 4, R::INT, UNSIGNED | BITS(3, 0)),
                                     Member("b", "u32", 0, 4, R::INT, UNSIGNED | BITS(29, 3))};
    static R::MEMBER clashingBits[] = {Member("a", "u32", 0, 4, R::INT, UNSIGNED | BITS(4, 0)),
                                       Member("b", "u32", 0, 4, R::INT, UNSIGNED | BITS(4, 3))};
    static R::MEMBER sharedUnion[] = {Member("a", "u32", 0, 4, R::INT, UNSIGNED), Member("b", "float", 0, 4, R::FLOAT)};
    static R::MEMBER outside[] = {Member("a", "u64", 4, 8, R::INT, UNSIGNED)};
    static R::MEMBER embedsOpen[] = {Member("tuning", "AI_TUNING", 0, 0, R::STRUCT, 0)};
    static R::ENUMVALUE clashingValues[] = {Value("FIRST", 0), Value("NAMED", 2), Value("VALUE_2", 2)};
    struct CASE {
        XQREFLECTION_TYPE_REGISTRATION registration;
        const char* problem;  // null: the table is sound
    };
    static CASE cases[] = {
        {Type("T_OVERLAP\0a\0b\0", 8, 4, C, overlapping), "members overlap"},
        {Type("T_SHARED_WORD\0a\0b\0", 4, 4, C, sharedWord), nullptr},
        {Type("T_CLASHING_BITS\0a\0b\0", 4, 4, C, clashingBits), "members overlap"},
        {Type("T_OUTSIDE\0a\0", 8, 4, C, outside), "member ends outside its type"},
        {EmptyType("T_EMPTY\0", 0, 1, C), "constructable with size 0"},
        {EmptyType("T_OPAQUE\0", 0, 1, P | D | H), nullptr},
        {Type("T_EMBEDS_OPEN\0tuning\0", 8, 8, 0, embedsOpen), "embeds a type of size 0"},
        {Enum("T_CLASHING_NAMES\0FIRST\0NAMED\0VALUE_2\0", 4, clashingValues), "generated name beside"},
        {Type("T_UNION_IN_SEQUENCE\0a\0b\0", 8, 4, C, overlapping, nullptr, R::UNION), "union alternative"},
        {Type("T_UNION\0a\0b\0", 4, 4, C, sharedUnion, nullptr, R::UNION), nullptr},
    };
    for (CASE& c : cases) {
        XQREFLECTIONDATA node = Unregistered(c.registration);
        std::vector<std::string> problems = InvariantProblems(&node);
        if (c.problem == nullptr) {
            EXPECT_TRUE(problems.empty()) << c.registration.Names << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.registration.Names;
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

// Every construct-in-place entry of the catalogue, as the reflection reader calls it: null does
// nothing; on zero-filled storage of exactly the type's size (so that the address sanitizer sees a
// write past its end) it builds an object of the registered type itself, whose table answers the
// type's id and size. (Entries of records kept as images, without a class, store no table.)
TEST(ReflectionCatalogue, EveryConstructInPlaceEntryIgnoresNullAndBuildsItsOwnType) {
    Catalogue();
    int entries = 0;
    for (XQREFLECTIONDATA* node = XQREFLECTION_GetRegistry()->Head; node != nullptr; node = node->Next) {
        XQREFLECTION_CONSTRUCT_FN construct = node->IsEnum() ? nullptr : node->GetConstruct();
        if (construct == nullptr) continue;
        ++entries;
        construct(nullptr);
        const std::align_val_t alignment{size_t{1} << node->Header->AlignLog2};
        const size_t size = node->Size() != 0 ? node->Size() : 1;
        void* storage = ::operator new(size, alignment);
        std::memset(storage, 0, size);
        construct(storage);
        // An entry that stores a table pointer builds a class that answers the registered type.
        void* table = nullptr;
        std::memcpy(&table, storage, size < sizeof table ? size : sizeof table);
        if (node->Header->Polymorphic && node->Header->XQBaseClass && table != nullptr) {
            auto* object = static_cast<XQBASECLASS*>(storage);
            EXPECT_EQ(object->TypeId(), node->TypeName()) << node->Names;
            EXPECT_EQ(object->GetSize(), node->Size()) << node->Names;
            XQBaseClass_Delete(object, 0);
        }
        ::operator delete(storage, alignment);
    }
    EXPECT_GT(entries, 0);
}

}  // namespace
