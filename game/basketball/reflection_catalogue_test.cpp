// Start-up registration of the whole type catalogue: every type and enumeration is found by the
// name hash of its name, the registry's consistency check passes, and the registered layouts of
// stored records agree with the C++ records.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/reflection/reflection_tables.h"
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

}  // namespace
