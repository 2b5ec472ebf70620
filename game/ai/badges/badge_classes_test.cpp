// Construct-in-place entries of the badge, event, emotion and scorekeeping classes, called through
// their registered nodes on zero-filled storage as the reflection reader calls them.

#include "game/ai/badges/badge_classes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/events/event_classes.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/stats/stat_classes.h"
#include "gamelib/reflection_groups.h"

namespace {

XQREFLECTIONDATA* Node(uint32_t typeId) {
    static const bool once = [] {
        Gamelib_AddReflectionGroup();
        GameAi_AddReflectionGroup();
        XQReflection_RunRegistrations();
        return true;
    }();
    (void)once;
    return XQREFLECTION_Find(typeId);
}

// Storage of the registered size, zero-filled and built through the node's entry.
struct BUILT {
    std::vector<unsigned char> bytes;
    XQREFLECTIONDATA* node = nullptr;
    explicit BUILT(uint32_t typeId) : node(Node(typeId)) {
        EXPECT_NE(node, nullptr) << std::hex << typeId;
        if (node == nullptr) return;
        EXPECT_TRUE(node->Header->Constructable);
        EXPECT_NE(node->GetConstruct(), nullptr) << std::hex << typeId;
        bytes.assign(node->Size() + 16, 0);
        if (node->GetConstruct() == nullptr) return;
        node->GetConstruct()(At());
        node->GetConstruct()(nullptr);  // does nothing
    }
    unsigned char* At() { return bytes.data() + ((16 - (reinterpret_cast<uintptr_t>(bytes.data()) & 15)) & 15); }
    XQBASECLASS* Object() { return reinterpret_cast<XQBASECLASS*>(At()); }
};

// Classes whose defaults are all zero: after the entry, the table pointer is the only non-zero word.
TEST(BadgeConstructEntries, ZeroDefaultClassesHoldOnlyTheirTablePointer) {
    const uint32_t ids[] = {AI_BADGE_TIMER::TYPE_ID,  EFFECT_LIST_ITEM::TYPE_ID, AI_SKILLBOOST_SYSTEM::TYPE_ID,
                            AI_BADGE_SYSTEM::TYPE_ID, AI_EVENT_DATA::TYPE_ID,    AI_EVENT_CACHE::TYPE_ID,
                            EMOTION_SYSTEM::TYPE_ID};
    for (uint32_t id : ids) {
        BUILT built(id);
        if (built.node == nullptr) continue;
        EXPECT_EQ(built.Object()->TypeId(), id);
        EXPECT_EQ(built.Object()->GetReflectionNode(), built.node);
        EXPECT_EQ(built.Object()->GetSize(), built.node->Size());
        for (uint32_t i = sizeof(void*); i < built.node->Size(); ++i) EXPECT_EQ(built.At()[i], 0) << std::hex << id;
    }
}

TEST(BadgeConstructEntries, ScorekeepersStartWithOneTwoThreeAndNoBonus) {
    const uint32_t ids[] = {SCOREKEEPER::TYPE_ID, SCOREKEEPER_FRANCHISE::TYPE_ID, SCOREKEEPER_PARK_DUNKS::TYPE_ID,
                            SCOREKEEPER_PARK_SHOOTAROUND::TYPE_ID, SCOREKEEPER_WITH_SPECIAL_BONUSES::TYPE_ID};
    for (uint32_t id : ids) {
        BUILT built(id);
        if (built.node == nullptr) continue;
        XQBASECLASS* object = built.Object();
        EXPECT_EQ(object->TypeId(), id);
        auto* keeper = static_cast<SCOREKEEPER*>(object->Cast(SCOREKEEPER::TYPE_ID, object));
        ASSERT_NE(keeper, nullptr);
        EXPECT_EQ(keeper->FreeThrowScoreAmount, 1);
        EXPECT_EQ(keeper->TwoPointShotScoreAmount, 2);
        EXPECT_EQ(keeper->ThreePointShotScoreAmount, 3);
        EXPECT_EQ(keeper->SpecialFourPointShotBonusScoreAmount, 0);
        EXPECT_EQ(keeper->EventManager[0], nullptr);
        EXPECT_EQ(keeper->EventManager[1], nullptr);
        if (id == SCOREKEEPER::TYPE_ID) continue;
        // The subscriber part has its own table, which answers for the complete object.
        auto* subscriber = static_cast<XQBASECLASS*>(object->Cast(SCOREKEEPER_EVENT_SUBSCRIBER::TYPE_ID, object));
        ASSERT_NE(subscriber, nullptr);
        EXPECT_EQ(reinterpret_cast<unsigned char*>(subscriber) - built.At(), static_cast<long>(sizeof(SCOREKEEPER)));
        EXPECT_EQ(subscriber->TypeId(), id);
        EXPECT_EQ(built.node->Size(), sizeof(SCOREKEEPER) + sizeof(void*));
    }
}

TEST(BadgeConstructEntries, ScoreSettingsSetTheAmounts) {
    struct CASE {
        uint32_t bonus, doubled;
        int32_t three, extra;
    };
    for (const CASE& c : {CASE{0, 0, 4, 0}, CASE{0, 1, 4, 0}, CASE{1, 0, 4, 1}, CASE{1, 1, 2, 2}}) {
        SCOREKEEPER keeper;
        keeper.SpecialFourPointShotBonusScoreAmount = 7;
        SCOREKEEPER_SCORE_SETTINGS settings;
        settings.FreeThrowPoints = 2;
        settings.TwoPointShotPoints = 3;
        settings.ThreePointShotPoints = 4;
        settings.FourPointBonus = c.bonus;
        settings.DoubledFourPointBonus = c.doubled;
        keeper.ApplyScoreSettings(&settings);
        EXPECT_EQ(keeper.FreeThrowScoreAmount, 2);
        EXPECT_EQ(keeper.TwoPointShotScoreAmount, 3);
        EXPECT_EQ(keeper.ThreePointShotScoreAmount, c.three);
        EXPECT_EQ(keeper.SpecialFourPointShotBonusScoreAmount, c.extra);
    }
    SCOREKEEPER keeper;
    keeper.ThreePointShotScoreAmount = 5;
    keeper.ApplyScoreSettings(nullptr);  // no settings: the amounts stay
    EXPECT_EQ(keeper.ThreePointShotScoreAmount, 5);
}

}  // namespace
