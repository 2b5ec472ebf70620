// Cases of the class trees where a wrong base order or a missing base would show: which part a
// cast answers, how the root id picks among several root parts, and which classes are separate.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/basketball/characters/character_instance_classes.h"
#include "game/basketball/characters/character_resource_classes.h"
#include "game/basketball/characters/character_state_classes.h"
#include "game/basketball/environments/game_capture_classes.h"
#include "game/basketball/facecapture/face_capture_feature_codes.h"
#include "game/basketball/gamemodes/franchise/franchise_ticker_classes.h"
#include "game/basketball/menus/front_end_menu_classes.h"
#include "game/basketball/online/league_request_classes.h"
#include "game/basketball/overlays/broadcast_overlay_classes.h"
#include "game/common/presentation/flow_classes.h"
#include "game/common/presentation/task_graph_classes.h"
#include "gamelib/animation/ik_classes.h"

namespace {

constexpr uint32_t kRoot = XQBASECLASS::TYPE_ID;
const char* At(const void* p, size_t offset = 0) { return static_cast<const char*>(p) + offset; }

TEST(ClassTreeCases, StateActionsAndConditionsAreSeparateTreesWithALoadablePart) {
    FLOW_SYSTEM::TIMEOUT_ACTION action;
    FLOW_SYSTEM::LOADABLE* loadable = &action;
    ASSERT_NE(static_cast<void*>(loadable), static_cast<void*>(&action));
    EXPECT_EQ(action.Cast(FLOW_SYSTEM::LOADABLE::TYPE_ID, &action), loadable);
    EXPECT_EQ(action.Cast(FLOW_SYSTEM::STATE_ACTION::TYPE_ID, &action), &action);
    EXPECT_EQ(static_cast<XQBASECLASS*>(loadable)->Cast(FLOW_SYSTEM::TIMEOUT_ACTION::TYPE_ID, loadable), &action);
    FLOW_SYSTEM::KASHLIN_CONDITION condition;
    EXPECT_EQ(condition.Cast(FLOW_SYSTEM::STATE_ACTION::TYPE_ID, &condition), nullptr);
    EXPECT_EQ(condition.Cast(FLOW_SYSTEM::CONDITION::TYPE_ID, &condition), &condition);
}

TEST(ClassTreeCases, TaskGraphManagerAnswersItsSecondBaseWithThatPart) {
    PRESENTATION::TASK_GRAPH_MANAGER manager;
    PRESENTATION::TASK_GRAPH_TYPE_TABLE* table = &manager;
    ASSERT_NE(static_cast<void*>(table), static_cast<void*>(&manager));
    EXPECT_EQ(manager.Cast(PRESENTATION::TASK_GRAPH_TYPE_TABLE::TYPE_ID, &manager), table);
    PRESENTATION::TASK_GRAPH_NODE_TYPEINFO info;
    EXPECT_EQ(info.Cast(PRESENTATION::TASK_GRAPH_TYPE_TABLE::TYPE_ID, &info), &info);
}

TEST(ClassTreeCases, RootIdPicksThePartWhoseTablePointerHoldsTheAddress) {
    auto overlay = std::make_unique<DISC_GOLF_TEE_REGION_OVERLAY>();
    auto player = std::make_unique<CHARACTER::PLAYER>();
    auto jersey = std::make_unique<CHARACTER::CLOTH_JERSEY>();
    struct Case {
        const char* what;
        XQBASECLASS* object;
        std::vector<const void*> roots;
        const void* elsewhere;
    } cases[] = {
        {"tee-region overlay",
         static_cast<GOOEY_OVERLAY*>(overlay.get()),
         {overlay.get(), static_cast<DISC_GOLF_TEE_REGION_PART*>(overlay.get()),
          static_cast<XQLOCALIZE_PARAMETER_HANDLER*>(overlay.get())},
         At(overlay.get(), sizeof(DISC_GOLF_TEE_REGION_OVERLAY))},
        {"character player",
         static_cast<CHARACTER::INSTANCE_ROOT*>(player.get()),
         {player.get(), static_cast<CHARACTER::INSTANCE_INTERFACE_A*>(player.get()),
          static_cast<CHARACTER::INSTANCE_INTERFACE_B*>(player.get()),
          static_cast<CHARACTER::INSTANCE_INTERFACE_C*>(player.get()), static_cast<CHARACTER::INSTANCE*>(player.get())},
         At(player.get(), sizeof(CHARACTER::PLAYER))},
        {"cloth jersey",
         static_cast<CHARACTER::RESOURCE*>(jersey.get()),
         {jersey.get(), static_cast<CHARACTER::RESOURCE_INTERFACE_A*>(jersey.get()),
          static_cast<CHARACTER::RESOURCE_INTERFACE_B*>(jersey.get())},
         At(jersey.get(), sizeof(CHARACTER::CLOTH_JERSEY))},
    };
    for (const Case& c : cases) {
        for (const void* root : c.roots) {
            EXPECT_EQ(c.object->Cast(kRoot, root), root) << c.what;
            EXPECT_EQ(c.object->Cast(kRoot, At(root, sizeof(void*) - 1)), root) << c.what;
            // Through the part itself, as callers pass the pointer they hold.
            auto* part = static_cast<XQBASECLASS*>(const_cast<void*>(root));
            EXPECT_EQ(part->Cast(kRoot, part), part) << c.what;
        }
        EXPECT_EQ(c.object->Cast(kRoot, c.elsewhere), nullptr) << c.what;
    }
    // The last of the five parts is the one a cast to CHARACTER::INSTANCE answers.
    EXPECT_EQ(player->Cast(CHARACTER::INSTANCE::TYPE_ID, player.get()),
              static_cast<CHARACTER::INSTANCE*>(player.get()));
    EXPECT_NE(static_cast<void*>(static_cast<CHARACTER::INSTANCE*>(player.get())), static_cast<void*>(player.get()));
}

TEST(ClassTreeCases, SecondaryPartsAnswerForTheCompleteClass) {
    CHARACTER::PLAYER_STATE state;
    XQBASECLASS* part = static_cast<CHARACTER::STATE*>(&state);
    EXPECT_EQ(part->TypeId(), CHARACTER::PLAYER_STATE::TYPE_ID);
    EXPECT_EQ(part->GetSize(), sizeof(CHARACTER::PLAYER_STATE));
    EXPECT_NE(CHARACTER::CLOTH_JERSEY::CLOTH_JERSEY_STATE::TYPE_ID, CHARACTER::CLOTH_JERSEY::TYPE_ID);
    EXPECT_EQ(CHARACTER::CLOTH_JERSEY::CLOTH_JERSEY_STATE::TYPE_ID,
              XQHash_String8("CHARACTER::CLOTH_JERSEY::CLOTH_JERSEY_STATE"));
}

TEST(ClassTreeCases, PlainCheckpointPartIsCastButNeverARootPart) {
    ANIMATED_CHARACTER_MODEL_TRANSFORM transform;
    // Right behind the dynamically allocated part, where the reference count begins.
    const void* plain = At(&transform, sizeof(AI_DYNAMICALLY_ALLOCATED_OBJECT));
    EXPECT_EQ(transform.Cast(AI_CHECKPOINTABLE::TYPE_ID, &transform), plain);
    for (const void* address : {static_cast<const void*>(&transform), plain, static_cast<const void*>(nullptr)})
        EXPECT_EQ(transform.Cast(kRoot, address), &transform);
    EXPECT_EQ(ANIMATED_CHARACTER_MODEL_TRANSFORM::CastObject(nullptr, AI_CHECKPOINTABLE::TYPE_ID, nullptr), nullptr);
}

TEST(ClassTreeCases, SiblingTreesAnswerNullForEachOthersIds) {
    struct Case {
        const char* what;
        XQBASECLASS* object;
        uint32_t id;
        bool self;
    };
    PELLIX_ONLINE_MANAGER_REMOTE_CREATE_REQUEST remoteCreate;
    FRANCHISE_TICKER::HEADLINES headlines;
    GAMECAPTURE::STREAM_PLAYER_ZTWORLD::BALL hubBall;
    GAMECAPTURE::STREAM_PLAYER::BALL ball;
    const Case cases[] = {
        {"remote create", &remoteCreate, PELLIX_ONLINE_MANAGER_CREATE_REQUEST::TYPE_ID, true},
        {"remote create", &remoteCreate, XQASYNCTHREAD_REQUEST::TYPE_ID, true},
        {"remote create", &remoteCreate, kRoot, true},
        {"remote create", &remoteCreate, PELLIX_ONLINE_REQUEST::TYPE_ID, false},
        {"headlines", &headlines, FRANCHISE_TICKER::SOCIAL_MEDIA::TYPE_ID, true},
        {"headlines", &headlines, FRANCHISE_TICKER::DRAFT_BOARD::TYPE_ID, false},
        {"hub ball", &hubBall, GAMECAPTURE::STREAM_PLAYER::BALL::TYPE_ID, true},
        {"ball", &ball, GAMECAPTURE::STREAM_PLAYER_ZTWORLD::BALL::TYPE_ID, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->Cast(c.id, c.object), c.self ? c.object : nullptr) << c.what << std::hex << " 0x" << c.id;
    EXPECT_NE(GAMECAPTURE::STREAM_PLAYER_ZTWORLD::BALL::TYPE_ID, GAMECAPTURE::STREAM_PLAYER::BALL::TYPE_ID);
}

TEST(ClassTreeCases, FourRootMenuHandlersPickTheirRootPartByAddress) {
    auto handler = std::make_unique<TOVRINHUD_HANDLER>();
    XQUIDATABASE* database = handler.get();
    XQBASECLASS* start = static_cast<MENU_TEXT_HANDLER*>(handler.get());
    EXPECT_EQ(start->Cast(kRoot, database), database);
    EXPECT_EQ(start->Cast(kRoot, handler.get()), handler.get());
    EXPECT_EQ(start->Cast(kRoot, At(handler.get(), sizeof(TOVRINHUD_HANDLER))), nullptr);
    EXPECT_EQ(static_cast<XQBASECLASS*>(database)->TypeId(), TOVRINHUD_HANDLER::TYPE_ID);
}

TEST(ClassTreeCases, FeatureCodeClassesShareEverythingButTheirIds) {
    XQFEATURECODE_KILL_HEADSCAN code(XQHash_Const8("TEST_CLASS_TREE_CODE_A"), false);
    XQFEATURECODE_KILL_HEADSCAN_IN_PRELUDE other(XQHash_Const8("TEST_CLASS_TREE_CODE_B"), true);
    EXPECT_NE(code.TypeId(), other.TypeId());
    EXPECT_EQ(code.Cast(XQFEATURECODE_INSTANCE::TYPE_ID, &code), &code);
    EXPECT_EQ(code.Cast(XQFEATURECODE_KILL_HEADSCAN_IN_PRELUDE::TYPE_ID, &code), nullptr);
    EXPECT_EQ(code.GetSize(), other.GetSize());
    EXPECT_EQ(code.GetReflectionNode(), nullptr);
}

}  // namespace
