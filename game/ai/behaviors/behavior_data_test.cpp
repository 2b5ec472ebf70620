// Construct-in-place entries of the plain data records of behaviours, move states, the hub and
// props, called through their registered nodes as the reflection reader calls them.

#include "game/ai/behaviors/behavior_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_binary_reader.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/ball/prop_manager_id.h"
#include "game/ai/behaviors/behavior_classes.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/ztworld/powerup_pickup.h"
#include "game/ai/ztworld/pregame_ambient.h"
#include "gamelib/reflection_groups.h"

namespace {

XQREFLECTIONDATA* Node(const char* name) {
    static const bool once = [] {
        Gamelib_AddReflectionGroup();
        GameAi_AddReflectionGroup();
        XQReflection_RunRegistrations();
        return true;
    }();
    (void)once;
    return XQREFLECTION_Find(XQHash_String8(name));
}

// Zero-filled, 16-aligned storage built through the registered entry of `name`, which must have
// the size of T.
template <class T>
struct BUILT {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(sizeof(T) + 16, 0);
    T* object = nullptr;
    explicit BUILT(const char* name) {
        XQREFLECTIONDATA* node = Node(name);
        EXPECT_NE(node, nullptr) << name;
        if (node == nullptr) return;
        EXPECT_EQ(node->Size(), sizeof(T)) << name;
        EXPECT_TRUE(node->Header->Constructable) << name;
        EXPECT_NE(node->GetConstruct(), nullptr) << name;
        if (node->GetConstruct() == nullptr) return;
        unsigned char* at = bytes.data() + ((16 - (reinterpret_cast<uintptr_t>(bytes.data()) & 15)) & 15);
        node->GetConstruct()(at);
        node->GetConstruct()(nullptr);  // does nothing
        object = reinterpret_cast<T*>(at);
    }
};

bool AllZero(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

void ExpectDefaultInitParams(const PREGAME_AMBIENT_ACTOR_INIT_PARAMS& p) {
    EXPECT_EQ(p.actor, nullptr);
    EXPECT_EQ(p.Pad0, 0x4E4E4E4Eu);
    EXPECT_EQ(p.Pad1, 0x4E4E4E4Eu);
    EXPECT_EQ(p.Pad2, 0x4E4E4E4Eu);
    EXPECT_EQ(p.position.x, 0.0f);
    EXPECT_EQ(p.position.w, 1.0f);
    EXPECT_EQ(p.physicsScale, 1.0f);
    EXPECT_EQ(p.multiAnimIndex, -1);
    EXPECT_EQ(p.script, -1);
    EXPECT_EQ(p.startTime, 0.0f);
    EXPECT_EQ(p.warpToPosition | p.isValid | p.isSignature | p.sitOnBench | p.options | p.state, 0u);
    EXPECT_EQ(p.propData, nullptr);
    EXPECT_EQ(p.nextActor, nullptr);
}

TEST(BehaviorDataConstructEntries, RecordsGetTheirDefaults) {
    BUILT<PROP_MANAGER_ID> id("PROP_MANAGER_ID");
    ASSERT_NE(id.object, nullptr);
    EXPECT_EQ(id.object->IDValue, 0xFFFFFFFFu);

    BUILT<PREGAME_AMBIENT_ACTOR_INIT_PARAMS> params("PREGAME_AMBIENT_ACTOR_INIT_PARAMS");
    ASSERT_NE(params.object, nullptr);
    ExpectDefaultInitParams(*params.object);

    BUILT<BHV_PREGAMEAMBIENT::BHV_PREGAME_AMBIENT_INFO> info("BHV_PREGAMEAMBIENT::BHV_PREGAME_AMBIENT_INFO");
    ASSERT_NE(info.object, nullptr);
    ExpectDefaultInitParams(info.object->initParams);
    EXPECT_EQ(info.object->signatureOnly | info.object->prefetchedOnly | info.object->animStatus, 0u);

    BUILT<BHV_GET_OPEN_DATA> open("BHV_GET_OPEN_DATA");
    ASSERT_NE(open.object, nullptr);
    EXPECT_EQ(open.object->getNewPoint, 1u);
    EXPECT_EQ(open.object->turbo, 0u);
    EXPECT_EQ(open.object->jukeCommand[1], 0u);
    EXPECT_TRUE(AllZero(&open.object->moveTo, sizeof open.object->moveTo));

    BUILT<BHV_JUKE_LAUNCH_DATA> juke("BHV_JUKE_LAUNCH_DATA");
    ASSERT_NE(juke.object, nullptr);
    EXPECT_TRUE(AllZero(juke.object, sizeof(BHV_JUKE_LAUNCH_DATA)));

    BUILT<AI_POWERUP_PICKUP> pickup("AI_POWERUP_PICKUP");
    ASSERT_NE(pickup.object, nullptr);
    EXPECT_EQ(pickup.object->Location.w, 1.0f);
    EXPECT_EQ(pickup.object->PickupState, 1u);
    for (uint8_t b : pickup.object->Tail) EXPECT_EQ(b, 0x4E);
}

TEST(BehaviorDataConstructEntries, MultiAmbientDataMarksItsThreePaddingWords) {
    BUILT<MVS_MULTI_AMBIENT_DATA> move("MVS_MULTI_AMBIENT_DATA");
    ASSERT_NE(move.object, nullptr);
    BUILT<BHV_MULTI_AMBIENT_DATA> group("BHV_MULTI_AMBIENT_DATA");
    ASSERT_NE(group.object, nullptr);
    EXPECT_EQ(group.object->refCount, 0u);
    EXPECT_EQ(group.object->blendRates, nullptr);
    for (const MVS_MULTI_AMBIENT_DATA* d : {move.object, &group.object->moveData}) {
        EXPECT_EQ(d->Pad0, 0x4E4E4E4Eu);
        EXPECT_EQ(d->Pad1, 0x4E4E4E4Eu);
        EXPECT_EQ(d->Pad2, 0x4E4E4E4Eu);
        MVS_MULTI_AMBIENT_DATA copy = *d;
        copy.Pad0 = copy.Pad1 = copy.Pad2 = 0;
        EXPECT_TRUE(AllZero(&copy, sizeof copy));  // every member zero
    }
}

TEST(BehaviorDataConstructEntries, WaypointListStartsAsAnEmptyRing) {
    using WAYPOINT = BHV_FOLLOW_BREADCRUMBS_NEW::WAYPOINT_STORAGE;
    BUILT<WAYPOINT> waypoint("BHV_FOLLOW_BREADCRUMBS_NEW::WAYPOINT_STORAGE");
    ASSERT_NE(waypoint.object, nullptr);
    EXPECT_TRUE(AllZero(waypoint.object, sizeof(WAYPOINT)));
    BUILT<BHV_FOLLOW_BREADCRUMBS_NEW::WAYPOINT_STORAGE_LIST> list("BHV_FOLLOW_BREADCRUMBS_NEW::WAYPOINT_STORAGE_LIST");
    ASSERT_NE(list.object, nullptr);
    EXPECT_EQ(list.object->Head.Previous, &list.object->Head);
    EXPECT_EQ(list.object->Head.Next, &list.object->Head);
    EXPECT_EQ(list.object->Length, 0u);
    EXPECT_EQ(list.object->Head.DistanceFromPreviousPoint, 0.0f);
}

// The binary reader builds what it allocates through the entry: the bytes behind the pickup's
// state carry the marker although the stream holds only the location and the state.
TEST(BehaviorDataConstructEntries, BinaryReaderBuildsThroughTheEntry) {
    XQREFLECTIONDATA* node = Node("AI_POWERUP_PICKUP");
    ASSERT_NE(node, nullptr);
    std::vector<uint8_t> data;
    for (float f : {1.0f, 2.0f, 3.0f, 5.0f}) {
        uint8_t b[4];
        std::memcpy(b, &f, 4);
        data.insert(data.end(), b, b + 4);
    }
    data.insert(data.end(), {2, 0, 0, 0});  // PickupState
    XQREFLECTION_BINARY_READER reader;
    void* target = nullptr;
    ASSERT_EQ(reader.ReadFromMemory(nullptr, node, &target, data.data(), data.size(), 2, 0, 0),
              XQREFLECTION_BINARY_READER::SUCCESS);
    auto* pickup = static_cast<AI_POWERUP_PICKUP*>(target);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->Location.z, 3.0f);
    EXPECT_EQ(pickup->Location.w, 5.0f);
    EXPECT_EQ(pickup->PickupState, 2u);
    for (uint8_t b : pickup->Tail) EXPECT_EQ(b, 0x4E);
    XQHeap_Free(pickup);
}

}  // namespace
