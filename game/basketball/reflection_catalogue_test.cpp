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

}  // namespace
