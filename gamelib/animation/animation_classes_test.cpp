// Construct-in-place entries of the motion-matching scheduler classes, called through their
// registered nodes on zero-filled storage as the reflection reader calls them.

#include "gamelib/animation/animation_classes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "gamelib/reflection_groups.h"

namespace {

XQREFLECTIONDATA* Node(uint32_t typeId) {
    static const bool once = [] {
        Gamelib_AddReflectionGroup();
        XQReflection_RunRegistrations();
        return true;
    }();
    (void)once;
    return XQREFLECTION_Find(typeId);
}

// Builds one object through the registered entry in zero-filled, 16-aligned storage.
template <class T>
T* Build(std::vector<unsigned char>& storage) {
    XQREFLECTIONDATA* node = Node(T::TYPE_ID);
    EXPECT_NE(node, nullptr);
    if (node == nullptr) return nullptr;
    EXPECT_EQ(node->Size(), sizeof(T));
    EXPECT_TRUE(node->Header->Constructable);
    EXPECT_NE(node->GetConstruct(), nullptr);
    if (node->GetConstruct() == nullptr) return nullptr;
    storage.assign(sizeof(T) + 16, 0);
    auto* at = storage.data() + ((16 - (reinterpret_cast<uintptr_t>(storage.data()) & 15)) & 15);
    node->GetConstruct()(at);
    node->GetConstruct()(nullptr);  // does nothing
    return reinterpret_cast<T*>(at);
}

void ExpectDefaultRequest(const MOTION_MATCHING::SCHEDULE_REQUEST* request) {
    EXPECT_EQ(request->Owner, nullptr);
    EXPECT_EQ(request->Prev, nullptr);
    EXPECT_EQ(request->Next, nullptr);
    uint32_t period;
    std::memcpy(&period, &request->UpdatePeriod, 4);
    EXPECT_EQ(period, 0x3E2AAAABu);
    EXPECT_EQ(request->TimeOfLastUpdate, 0.0f);
    EXPECT_EQ(request->ScheduledToRun, 0u);
    // Every byte behind ScheduledToRun up to the end of the request reads 0x4E.
    const auto* bytes = reinterpret_cast<const unsigned char*>(request);
    const auto* after = reinterpret_cast<const unsigned char*>(&request->ScheduledToRun) + 4;
    for (const unsigned char* p = after; p < bytes + sizeof(MOTION_MATCHING::SCHEDULE_REQUEST); ++p)
        EXPECT_EQ(*p, 0x4E);
    EXPECT_LT(after, bytes + sizeof(MOTION_MATCHING::SCHEDULE_REQUEST));
}

TEST(MotionMatchingConstructEntries, RequestsAndSentinelsStartUnscheduled) {
    std::vector<unsigned char> a, b;
    auto* request = Build<MOTION_MATCHING::SCHEDULE_REQUEST>(a);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->TypeId(), MOTION_MATCHING::SCHEDULE_REQUEST::TYPE_ID);
    ExpectDefaultRequest(request);
    auto* sentinel = Build<MOTION_MATCHING::SCHEDULE_REQUEST_SENTINEL>(b);
    ASSERT_NE(sentinel, nullptr);
    EXPECT_EQ(sentinel->TypeId(), MOTION_MATCHING::SCHEDULE_REQUEST_SENTINEL::TYPE_ID);
    ExpectDefaultRequest(sentinel);
}

TEST(MotionMatchingConstructEntries, SchedulerStartsWithAnEmptyCircularList) {
    std::vector<unsigned char> storage;
    auto* scheduler = Build<MOTION_MATCHING::SCHEDULER>(storage);
    ASSERT_NE(scheduler, nullptr);
    EXPECT_EQ(scheduler->TypeId(), MOTION_MATCHING::SCHEDULER::TYPE_ID);
    EXPECT_EQ(scheduler->RequestSentinel.TypeId(), MOTION_MATCHING::SCHEDULE_REQUEST_SENTINEL::TYPE_ID);
    EXPECT_EQ(scheduler->RequestSentinel.Prev, &scheduler->RequestSentinel);
    EXPECT_EQ(scheduler->RequestSentinel.Next, &scheduler->RequestSentinel);
    EXPECT_EQ(scheduler->RequestSentinel.UpdatePeriod, 1.0f / 6.0f);
    EXPECT_EQ(scheduler->MaxUpdatesPerFrame, 1u);
    EXPECT_EQ(scheduler->UpdatesUsed, 0u);
}

TEST(MotionMatchingConstructEntries, SpeedCacheStartsEmptyAndClears) {
    std::vector<unsigned char> storage(sizeof(MOTION_MATCHING::SPEED_CACHE) + 16, 0xAB);
    XQREFLECTIONDATA* node = Node(MOTION_MATCHING::SPEED_CACHE::TYPE_ID);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetConstruct(), nullptr);
    // Storage that is not zero-filled still ends up with null owners and zero speeds.
    auto* at = storage.data() + ((16 - (reinterpret_cast<uintptr_t>(storage.data()) & 15)) & 15);
    node->GetConstruct()(at);
    auto* cache = reinterpret_cast<MOTION_MATCHING::SPEED_CACHE*>(at);
    EXPECT_EQ(cache->TypeId(), MOTION_MATCHING::SPEED_CACHE::TYPE_ID);
    for (int i = 0; i < MOTION_MATCHING::SPEED_CACHE::PLAYER_COUNT; ++i) {
        EXPECT_EQ(cache->SprintSpeedOwner[i], nullptr);
        EXPECT_EQ(cache->SprintSpeed[i], 0.0f);
        EXPECT_EQ(cache->RunSpeedOwner[i], nullptr);
        EXPECT_EQ(cache->RunSpeed[i], 0.0f);
    }
    cache->SprintSpeed[3] = 5.0f;
    cache->RunSpeedOwner[9] = reinterpret_cast<AI_PLAYER*>(cache);
    cache->Clear();
    EXPECT_EQ(cache->SprintSpeed[3], 0.0f);
    EXPECT_EQ(cache->RunSpeedOwner[9], nullptr);
}

}  // namespace
