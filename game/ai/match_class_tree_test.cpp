// Cases of the match's class trees where the order of the parts shows: several root parts chosen
// by address, the empty checkpoint marker behind the parts before it, and the nodes answered.

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/actors/actor_classes.h"
#include "game/ai/events/event_classes.h"
#include "game/ai/moves/move_state_classes.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/ztworld/hub_ai_classes.h"
#include "gamelib/reflection_groups.h"

namespace {

constexpr uint32_t kRoot = XQBASECLASS::TYPE_ID;
const char* At(const void* p, size_t offset) { return static_cast<const char*>(p) + offset; }

TEST(MatchClassTree, PlayerHoldsFiveRootPartsAndTheMarkerBehindItsAllocatedPart) {
    auto player = std::make_unique<AI_PLAYER>();
    XQBASECLASS* object = static_cast<ANIMATION_OBJECT*>(player.get());
    auto* animation = static_cast<ANIMATION_EVENT_SUBSCRIBER*>(player.get());
    auto* allocated = static_cast<AI_DYNAMICALLY_ALLOCATED_OBJECT*>(player.get());
    auto* moves = static_cast<MOVES_STATE_EVENT_SUBSCRIBER*>(player.get());
    auto* behavior = static_cast<BEHAVIOR_EVENT_SUBSCRIBER*>(player.get());
    const XQBASECLASS* parts[] = {object, animation, allocated, moves, behavior};
    for (const XQBASECLASS* part : parts) {
        EXPECT_EQ(object->Cast(kRoot, part), part);
        EXPECT_EQ(const_cast<XQBASECLASS*>(part)->TypeId(), AI_PLAYER::TYPE_ID);
    }
    const void* marker = At(allocated, sizeof(AI_DYNAMICALLY_ALLOCATED_OBJECT));
    EXPECT_EQ(object->Cast(AI_CHECKPOINTABLE::TYPE_ID, object), marker);
    EXPECT_EQ(object->Cast(kRoot, marker), marker == static_cast<const void*>(moves) ? moves : nullptr);
    EXPECT_EQ(object->Cast(MOVES_STATE_EVENT_SUBSCRIBER_BASE::TYPE_ID, object), moves);
    EXPECT_EQ(object->Cast(MOVES_STATE_EVENT_SUBSCRIBER::TYPE_ID, object), moves);
}

TEST(MatchClassTree, MarkerLiesBehindTheSubscriberWhereTheDeclarationOrderDiffers) {
    struct Case {
        const char* what;
        XQBASECLASS* object;
        const void* subscriberTable;
    };
    EVT_GAME_FLOW_SUBSCRIBER flow;
    AI_SHOOTAROUND_GAME_STATE_COMPONENT shootaround;
    MVS_SHOT_MODIFIERS modifiers;
    const Case cases[] = {
        {"game-flow subscriber", static_cast<AI_DYNAMICALLY_ALLOCATED_OBJECT*>(&flow),
         static_cast<AI_GAME_FLOW_EVENT_SUBSCRIBER*>(&flow)},
        {"shootaround component", static_cast<AI_SYSTEM_COMPONENT*>(&shootaround),
         static_cast<AI_SHOT_EVENT_SUBSCRIBER*>(&shootaround)},
        {"shot modifiers", static_cast<AI_DYNAMICALLY_ALLOCATED_OBJECT*>(&modifiers),
         static_cast<AI_SHOT_EVENT_SUBSCRIBER*>(&modifiers)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->Cast(AI_CHECKPOINTABLE::TYPE_ID, c.object), At(c.subscriberTable, sizeof(void*))) << c.what;
        EXPECT_EQ(c.object->Cast(kRoot, c.subscriberTable), c.subscriberTable) << c.what;
    }
    EXPECT_EQ(EVT_GAME_FLOW_SUBSCRIBER::CastObject(nullptr, AI_CHECKPOINTABLE::TYPE_ID, nullptr), nullptr);
}

TEST(MatchClassTree, MoveStatesAnswerTheirChainsAndSubscriberParts) {
    MVS_FREEFALL::BLOCK_STATE state;
    XQBASECLASS* object = static_cast<AI_DYNAMICALLY_ALLOCATED_OBJECT*>(&state);
    auto* subscriber = static_cast<ANIMATION_EVENT_SUBSCRIBER*>(&state);
    for (uint32_t id : {MVS_FREEFALL::BLOCK_STATE::TYPE_ID, MVS_FREEFALL::FREEFALL_STATE::TYPE_ID,
                        MVS_QLX_STATE::TYPE_ID, MVS_STATE::TYPE_ID, AI_DYNAMICALLY_ALLOCATED_OBJECT::TYPE_ID})
        EXPECT_EQ(object->Cast(id, object), object) << std::hex << id;
    EXPECT_EQ(object->Cast(ANIMATION_EVENT_SUBSCRIBER::TYPE_ID, object), subscriber);
    EXPECT_EQ(object->Cast(ANIMATION_EVENT_SUBSCRIBER_BASE::TYPE_ID, object), subscriber);
    EXPECT_EQ(object->Cast(AI_CHECKPOINTABLE::TYPE_ID, object), At(subscriber, sizeof(void*)));
    EXPECT_EQ(object->Cast(MVS_SCORING_STATE::TYPE_ID, object), nullptr);
    EXPECT_EQ(object->Cast(kRoot, At(subscriber, sizeof(void*))), nullptr);
    EXPECT_NE(MVS_FREEFALL::BLOCK_STATE::TYPE_ID, XQHash_String8("MVS_BLOCK_STATE"));

    // Scoring states hold a third root part behind the marker; the motion-matching state its
    // handler part behind the whole of the MVS_MM2_STATE part.
    MVS_JUMPSHOT_STATE jumpshot;
    XQBASECLASS* shot = static_cast<AI_DYNAMICALLY_ALLOCATED_OBJECT*>(&jumpshot);
    auto* shotSubscriber = static_cast<AI_SHOT_EVENT_SUBSCRIBER*>(&jumpshot);
    EXPECT_EQ(shot->Cast(kRoot, shotSubscriber), shotSubscriber);
    EXPECT_GE(static_cast<const void*>(shotSubscriber), shot->Cast(AI_CHECKPOINTABLE::TYPE_ID, shot));
    MVS_MM2_MOTION_STATE motion;
    XQBASECLASS* start = static_cast<AI_DYNAMICALLY_ALLOCATED_OBJECT*>(&motion);
    auto* handler = static_cast<MVS_QLX_MOTION_EVENT_HANDLER*>(&motion);
    EXPECT_EQ(start->Cast(MVS_MOTION_EVENT_HANDLER::TYPE_ID, start), handler);
    EXPECT_GE(reinterpret_cast<const char*>(handler), reinterpret_cast<const char*>(&motion) + sizeof(MVS_MM2_STATE));
}

TEST(MatchClassTree, UserDataKeepsItsMotionPartWhereTheListSaysAndNodesAreTheRegisteredOnes) {
    MVS_DOUBLE_TEAM_ESCAPE_DATA escape;
    MVS_PASS_USER_DATA pass;
    EXPECT_NE(static_cast<void*>(static_cast<MVS_MOTION_USER_DATA*>(&escape)), static_cast<void*>(&escape));
    EXPECT_EQ(static_cast<void*>(static_cast<MVS_MOTION_USER_DATA*>(&pass)), static_cast<void*>(&pass));

    Gamelib_AddReflectionGroup();
    GameAi_AddReflectionGroup();
    XQReflection_RunRegistrations();
    AI_TEAM team;
    XQREFLECTIONDATA* node = static_cast<XQBASECLASS&>(team).GetReflectionNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node, XQREFLECTION_Find(XQHash_String8("AI_TEAM")));
    EXPECT_EQ(node->Size(), sizeof(AI_TEAM));
    ASSERT_NE(XQREFLECTION_Find(XQHash_String8("MVS_DUNK_PREVIEW_ITERATOR")), nullptr);
    MVS_DUNK_PREVIEW_ITERATOR iterator;
    EXPECT_EQ(iterator.GetReflectionNode(), nullptr);
    AI_PET pet;
    EXPECT_EQ(static_cast<ANIMATION_OBJECT&>(pet).GetReflectionNode(), XQREFLECTION_Find(XQHash_String8("AI_PET")));
}

}  // namespace
