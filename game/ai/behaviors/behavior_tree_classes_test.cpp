// Construct-in-place entries of the defensive targets, directives and filters, called as the
// reflection registry calls them: on zero-filled storage, through the registered node.

#include "game/ai/behaviors/behavior_tree_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"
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

// Zero-filled storage of the registered size, built through the node's entry.
struct BUILT {
    std::vector<unsigned char> bytes;
    explicit BUILT(uint32_t typeId) {
        XQREFLECTIONDATA* node = Node(typeId);
        EXPECT_NE(node, nullptr);
        if (node == nullptr) return;
        EXPECT_NE(node->GetConstruct(), nullptr);
        EXPECT_TRUE(node->Header->Constructable);
        bytes.assign(node->Size() + 16, 0);
        node->GetConstruct()(Aligned());
    }
    unsigned char* Aligned() {
        auto p = reinterpret_cast<uintptr_t>(bytes.data());
        return bytes.data() + ((16 - (p & 15)) & 15);
    }
    template <class T>
    T* As() {
        return reinterpret_cast<T*>(Aligned());
    }
};

bool AllZero(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

TEST(DefenseConstructEntries, TargetsGetTheirDefaultsAndThePaddingMarker) {
    BUILT location(DEFENSE_LOCATION_TARGET::TYPE_ID);
    auto* l = location.As<DEFENSE_LOCATION_TARGET>();
    EXPECT_EQ(l->TypeId(), DEFENSE_LOCATION_TARGET::TYPE_ID);
    EXPECT_EQ(l->Flags, 0u);
    EXPECT_EQ(l->Zone, 0u);
    EXPECT_EQ(l->CheckPointFlags, 0u);
    EXPECT_EQ(l->Pad0, 0x4E4E4E4Eu);
    EXPECT_TRUE(AllZero(&l->Location, sizeof l->Location));

    BUILT prop(DEFENSE_PROP_TARGET::TYPE_ID);
    EXPECT_EQ(prop.As<DEFENSE_PROP_TARGET>()->TypeId(), DEFENSE_PROP_TARGET::TYPE_ID);
    EXPECT_EQ(prop.As<DEFENSE_PROP_TARGET>()->Prop, nullptr);
    EXPECT_EQ(prop.As<DEFENSE_PROP_TARGET>()->Pad0, 0x4E4E4E4Eu);

    for (uint32_t id : {DEFENSE_ACTOR_TARGET::TYPE_ID, DEFENSE_COMBO_ACTOR_TARGET::TYPE_ID}) {
        BUILT actor(id);
        auto* a = actor.As<DEFENSE_ACTOR_TARGET>();
        EXPECT_EQ(a->TypeId(), id);
        EXPECT_EQ(a->Actor, nullptr);
        EXPECT_EQ(a->NextSpeedState, 1u);
        EXPECT_EQ(a->LastSpeedState, 1u);
        EXPECT_TRUE(AllZero(&a->CachedVelocity, sizeof a->CachedVelocity));
        EXPECT_EQ(a->Pad0, 0x4E4E4E4Eu);
    }
}

TEST(DefenseConstructEntries, HelpTargetMarksTheBytesBehindItsLastMember) {
    BUILT help(DEFENSE_HELP_TARGET::TYPE_ID);
    auto* h = help.As<DEFENSE_HELP_TARGET>();
    EXPECT_EQ(h->TypeId(), DEFENSE_HELP_TARGET::TYPE_ID);
    EXPECT_EQ(h->NextSpeedState, 1u);
    EXPECT_EQ(h->AlignLocationWithActor0, 0u);
    EXPECT_EQ(h->ComboActor[0], nullptr);
    EXPECT_EQ(h->Ratio, 0.0f);
    const size_t end =
        static_cast<size_t>(reinterpret_cast<unsigned char*>(&h->AlignLocationWithActor0) - help.Aligned()) + 4;
    ASSERT_LT(end, sizeof(DEFENSE_HELP_TARGET));
    for (size_t i = end; i < sizeof(DEFENSE_HELP_TARGET); ++i) EXPECT_EQ(help.Aligned()[i], 0x4E) << i;
    // Nothing is written past the object.
    EXPECT_EQ(help.Aligned()[sizeof(DEFENSE_HELP_TARGET)], 0);
}

TEST(DefenseConstructEntries, DatalessDirectivesAndFiltersHoldOnlyTheirTablePointer) {
    const uint32_t ids[] = {
        DEFENSE_CUSTOM_DIRECTIVE::TYPE_ID,
        DEFENSE_IGNORE_DIRECTIVE::TYPE_ID,
        DEFENSE_LEGACY_DIRECTIVE::TYPE_ID,
        DEFENSE_TETHERED_DIRECTIVE::TYPE_ID,
        DEFENSE_SMOTHER_DIRECTIVE::TYPE_ID,
        DEFENSE_POSITION_ACTION_FILTER::TYPE_ID,
        DEFENSE_POSITION_ACTION_ROLE_FILTER::TYPE_ID,
        DEFENSE_POSITION_TAG_FILTER::TYPE_ID,
        DEFENSE_POSITION_ALERT_FILTER::TYPE_ID,
        DEFENSE_POSITION_PICKUP_FILTER::TYPE_ID,
        DEFENSE_DIRECTIVE_ALERT_ID_FILTER::TYPE_ID,
        DEFENSE_DIRECTIVE_ACTION_ID_FILTER::TYPE_ID,
        DEFENSE_DIRECTIVE_CONTEXT_FILTER::TYPE_ID,
        DEFENSE_DIRECTIVE_PERSISTENCE_FILTER::TYPE_ID,
    };
    for (uint32_t id : ids) {
        XQREFLECTIONDATA* node = Node(id);
        ASSERT_NE(node, nullptr) << std::hex << id;
        EXPECT_EQ(node->Size(), sizeof(void*)) << std::hex << id;
        BUILT built(id);
        EXPECT_EQ(built.As<XQBASECLASS>()->TypeId(), id);
        EXPECT_EQ(built.As<XQBASECLASS>()->GetReflectionNode(), node);
    }
}

TEST(DefenseConstructEntries, NullStorageIsLeftAlone) {
    for (uint32_t id : {DEFENSE_LOCATION_TARGET::TYPE_ID, DEFENSE_HELP_TARGET::TYPE_ID,
                        DEFENSE_COMBO_ACTOR_TARGET::TYPE_ID, DEFENSE_TETHERED_DIRECTIVE::TYPE_ID}) {
        XQREFLECTIONDATA* node = Node(id);
        ASSERT_NE(node, nullptr);
        node->GetConstruct()(nullptr);
    }
}

}  // namespace
