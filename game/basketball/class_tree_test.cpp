// Walks every class the program declares and checks what the type operations promise of each:
// distinct ids, casts that stay inside the complete object, the root part chosen by the address,
// and a reflection node that matches the class.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "engine/audio/effect_queue_classes.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/gamebase/online/online_classes.h"
#include "engine/graphics/text/localize_parameter_handler.h"
#include "game/ai/actors/actor_base_classes.h"
#include "game/ai/actors/actor_classes.h"
#include "game/ai/actors/match_classes.h"
#include "game/ai/badges/badge_base_classes.h"
#include "game/ai/badges/badge_classes.h"
#include "game/ai/ball/ball_classes.h"
#include "game/ai/ball/ball_module.h"
#include "game/ai/behaviors/behavior_classes.h"
#include "game/ai/behaviors/behavior_tree_classes.h"
#include "game/ai/coaching/coaching_base_classes.h"
#include "game/ai/coaching/coaching_classes.h"
#include "game/ai/controls/control_classes.h"
#include "game/ai/defense/defense_base_classes.h"
#include "game/ai/events/event_classes.h"
#include "game/ai/events/event_manager_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "game/ai/moves/move_state_base_classes.h"
#include "game/ai/moves/move_state_classes.h"
#include "game/ai/offense/offense_classes.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/stats/accolade_classes.h"
#include "game/ai/stats/stat_classes.h"
#include "game/ai/world/world_classes.h"
#include "game/ai/ztworld/hub_ai_base_classes.h"
#include "game/ai/ztworld/hub_ai_classes.h"
#include "game/basketball/cardmode/card_mode_classes.h"
#include "game/basketball/characters/character_data_classes.h"
#include "game/basketball/characters/character_description_classes.h"
#include "game/basketball/characters/character_instance_classes.h"
#include "game/basketball/characters/character_resource_classes.h"
#include "game/basketball/characters/character_state_classes.h"
#include "game/basketball/characters/character_update_classes.h"
#include "game/basketball/coachsclipboard/clipboard_classes.h"
#include "game/basketball/environments/environment_classes.h"
#include "game/basketball/environments/game_capture_classes.h"
#include "game/basketball/facecapture/face_capture_feature_codes.h"
#include "game/basketball/gamedataoverride/packed_override_root.h"
#include "game/basketball/gamemodes/career/career_classes.h"
#include "game/basketball/gamemodes/career/career_job_classes.h"
#include "game/basketball/gamemodes/franchise/franchise_ticker_classes.h"
#include "game/basketball/hub/hub_classes.h"
#include "game/basketball/hub/hub_file_device.h"
#include "game/basketball/loader/loader_classes.h"
#include "game/basketball/loader/loading_animation_classes.h"
#include "game/basketball/menus/front_end_menu_classes.h"
#include "game/basketball/menus/player_create_classes.h"
#include "game/basketball/online/leaderboard_classes.h"
#include "game/basketball/online/league_request_classes.h"
#include "game/basketball/online/online_classes.h"
#include "game/basketball/overlays/broadcast_overlay_classes.h"
#include "game/basketball/overlays/hub_overlay_classes.h"
#include "game/basketball/overlays/world_space_overlay.h"
#include "game/basketball/presentation/presentation_classes.h"
#include "game/basketball/reflection_groups.h"
#include "game/basketball/store/store_classes.h"
#include "game/basketball/story/conversation_classes.h"
#include "game/common/audio/stream_entry_classes.h"
#include "game/common/cameras/camera_gameplay_base.h"
#include "game/common/gamemodes/game_data_store_classes.h"
#include "game/common/gamemodes/game_mode_job.h"
#include "game/common/gameplay/gameplay_system_component.h"
#include "game/common/menus/menu_classes.h"
#include "game/common/online/online_match_classes.h"
#include "game/common/overlays/overlay_classes.h"
#include "game/common/posteffects/post_effect_classes.h"
#include "game/common/presentation/flow_classes.h"
#include "game/common/presentation/task_graph_classes.h"
#include "game/common/reflection_groups.h"
#include "game/common/tasks/background_task.h"
#include "game/common/tasks/task_blocker.h"
#include "game/common/ui/ui_classes.h"
#include "game/common/ui/widget_classes.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/ai/moves/motion_filter_classes.h"
#include "gamelib/ai/world/world_base_classes.h"
#include "gamelib/animation/animation_classes.h"
#include "gamelib/animation/animation_event_subscriber.h"
#include "gamelib/animation/animation_object_classes.h"
#include "gamelib/animation/headtracking_classes.h"
#include "gamelib/animation/ik_classes.h"
#include "gamelib/reflection_groups.h"

namespace {

// The plain bases without storage of their own.
// Registered layouts that list only the class's own members, from offset 0 and without its bases,
// so they are smaller than the class. They match once their members are laid out behind the bases.
const std::set<std::string> kOwnMembersOnly = {};

const std::set<uint32_t> kEmptyMarkers = {AI_CHECKPOINTABLE::TYPE_ID, CHARACTER::DESCRIPTION_PRIVATE_DATA::TYPE_ID};

void RegisterCatalogue() {
    static const bool once = [] {
        Gamelib_AddReflectionGroup();
        GameAi_AddReflectionGroup();
        GameCommon_AddReflectionGroup();
        GameBasketball_AddReflectionGroup();
        XQReflection_RunRegistrations();
        return true;
    }();
    (void)once;
}

std::string Name(const XQTYPEID_CLASS_INFO* info) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", info->TypeId);
    return info->Name != nullptr ? std::string(info->Name) : std::string(text);
}

TEST(ClassTree, EveryDeclaredClassKeepsItsTypeOperations) {
    RegisterCatalogue();
    std::map<uint32_t, std::string> ids;
    int constructed = 0, classes = 0;
    for (const XQTYPEID_CLASS_LINK* link = XQTypeId_FirstClass(); link != nullptr; link = link->Next) {
        const XQTYPEID_CLASS_INFO* info = link->Info();
        const std::string name = Name(info);
        ++classes;
        auto [it, fresh] = ids.emplace(info->TypeId, name);
        EXPECT_TRUE(fresh || it->second == name) << name << " shares its id with " << it->second;
        if (info->Name != nullptr) {
            EXPECT_EQ(info->TypeId, XQHash_String8(info->Name)) << name;
        }

        // A reflected class answers the node registered under its name, of its id and size; every
        // reflected class has one.
        if (info->ReflectedName != 0) {
            EXPECT_NE(XQREFLECTION_Find(info->ReflectedName), nullptr) << name;
        }
        if (XQREFLECTIONDATA* node = info->ReflectedName != 0 ? XQREFLECTION_Find(info->ReflectedName) : nullptr) {
            EXPECT_EQ(node->TypeName(), info->TypeId) << name;
            if (kOwnMembersOnly.count(name) != 0) {
                EXPECT_LT(node->Size(), info->Size)
                    << name << " is registered with its bases now: take it off the list";
            } else {
                EXPECT_EQ(node->Size(), info->Size) << name;
            }
        }
        if (info->Construct == nullptr) continue;

        // Build one object in zero-filled storage, as the reflection reader does.
        const size_t bytes = (info->Size + 63u) & ~size_t{63};
        auto* storage = static_cast<unsigned char*>(std::aligned_alloc(64, bytes));
        ASSERT_NE(storage, nullptr);
        std::memset(storage, 0, bytes);
        void* start = info->Construct(storage);
        if (start == nullptr) {  // abstract, or built only with arguments
            std::free(storage);
            continue;
        }
        ASSERT_EQ(start, storage) << name;
        ++constructed;
        const void* roots[8] = {};
        const int32_t rootCount = info->ListRoots(start, roots, 8);
        EXPECT_EQ(rootCount, info->RootCount) << name;
        ASSERT_GE(rootCount, 1) << name;
        uint32_t listed[64];
        const int32_t idCount = info->ListIds(listed, 64);
        ASSERT_LE(idCount, 64) << name;
        const auto inside = [&](const void* p) {
            const auto* b = static_cast<const unsigned char*>(p);
            return b >= storage && b < storage + info->Size;
        };
        // An empty marker part has no bytes: it may lie at the very end of the object.
        const auto holds = [&](const void* p, uint32_t id) {
            return inside(p) || (kEmptyMarkers.count(id) != 0 && p == storage + info->Size);
        };
        for (int32_t r = 0; r < rootCount && r < 8; ++r) {
            auto* part = static_cast<XQBASECLASS*>(const_cast<void*>(roots[r]));
            EXPECT_TRUE(inside(part)) << name;
            EXPECT_EQ(part->TypeId(), info->TypeId) << name << " through root part " << r;
            EXPECT_EQ(part->GetSize(), info->Size) << name << " through root part " << r;
            EXPECT_EQ(part->Cast(XQBASECLASS::TYPE_ID, part), part) << name << " root part " << r;
            EXPECT_EQ(part->Cast(info->TypeId, part), start) << name << " root part " << r;
            EXPECT_EQ(part->GetReflectionNode(),
                      info->ReflectedName != 0 ? XQREFLECTION_Find(info->ReflectedName) : nullptr)
                << name;
            for (int32_t i = 0; i < idCount; ++i) {
                void* answer = part->Cast(listed[i], part);
                EXPECT_NE(answer, nullptr) << name << " id 0x" << std::hex << listed[i];
                if (answer != nullptr) {
                    EXPECT_TRUE(holds(answer, listed[i])) << name << " id 0x" << std::hex << listed[i];
                }
            }
        }
        XQBaseClass_Delete(static_cast<XQBASECLASS*>(const_cast<void*>(roots[0])), 0);
        std::free(storage);
    }
    EXPECT_GT(classes, 0);
    EXPECT_GT(constructed, 0);
}

}  // namespace
