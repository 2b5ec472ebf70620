#include "game/ai/actors/body_spheres.h"

#include <gtest/gtest.h>

#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/heap.h"
#include "gamelib/game/budgetmanager/budget_manager.h"

namespace {

AI_BODY_SPHERE g_model[AI_BODY_SPHERE_COUNT];
const AI_BODY_SPHERE_TABLE g_modelTable = {AI_BODY_SPHERE_COUNT, g_model};

struct BodySpheres : ::testing::Test {
    void SetUp() override {
        for (int i = 0; i < AI_BODY_SPHERE_COUNT; ++i)
            g_model[i] = {float(i), 2.0f * i, 3.0f * i, 1.0f, i == 21 || i == 28 ? 7.8f : 4.0f, 1 + i % 17};
        AiBodySpheres_SetDefault(&g_modelTable);
    }
    void TearDown() override {
        while (AiBodySpheres_GetSharedUsers() > 0) AiBodySpheres_ReleaseShared();
        AiBodySpheres_SetDefault(nullptr);
        BudgetManager_SetDramHeap(BUDGET_AI, nullptr);
    }
};

TEST_F(BodySpheres, SharedTableLivesFromTheFirstAcquireToTheLastRelease) {
    auto* actor = reinterpret_cast<AI_ACTOR*>(&g_model[3]);
    // Between matches there is no shared table: using it changes nothing.
    AiBodySpheres_UseShared(actor);
    EXPECT_EQ(AI_Actor_GetBodySphereTable(actor), &g_modelTable);

    AI_BODY_SPHERE_TABLE* first = AiBodySpheres_AcquireShared();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Count, AI_BODY_SPHERE_COUNT);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(first->Spheres), reinterpret_cast<uint8_t*>(first) + 16);
    EXPECT_EQ(first->Spheres[5].Y, 10.0f);
    EXPECT_EQ(first->Spheres[5].RegionBit, 6);
    EXPECT_EQ(first->Spheres[21].Radius, 10.0f);  // 7.8 in the default table
    EXPECT_EQ(first->Spheres[28].Radius, 10.0f);
    EXPECT_EQ(g_model[21].Radius, 7.8f);

    EXPECT_EQ(AiBodySpheres_AcquireShared(), first);
    AiBodySpheres_UseShared(actor);
    EXPECT_EQ(AI_Actor_GetBodySphereTable(actor), first);
    AI_Actor_SetBodySphereTable(actor, &g_modelTable);

    // Two acquires and one release leave the table; the second release frees it.
    AiBodySpheres_ReleaseShared();
    EXPECT_EQ(AiBodySpheres_GetShared(), first);
    AiBodySpheres_ReleaseShared();
    EXPECT_EQ(AiBodySpheres_GetShared(), nullptr);
    EXPECT_EQ(AiBodySpheres_GetSharedUsers(), 0);

    // A release without an acquire does nothing, and the next acquire starts afresh.
    AiBodySpheres_ReleaseShared();
    EXPECT_EQ(AiBodySpheres_GetSharedUsers(), 0);
    ASSERT_NE(AiBodySpheres_AcquireShared(), nullptr);
    EXPECT_EQ(AiBodySpheres_GetSharedUsers(), 1);
}

TEST_F(BodySpheres, WithoutDefaultEntriesOnlyTheWidenedRadiiAreSet) {
    AiBodySpheres_SetDefault(nullptr);
    AI_BODY_SPHERE_TABLE* table = AiBodySpheres_AcquireShared();
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < AI_BODY_SPHERE_COUNT; ++i) {
        EXPECT_EQ(table->Spheres[i].X, 0.0f) << i;
        EXPECT_EQ(table->Spheres[i].Radius, i == 21 || i == 28 ? 10.0f : 0.0f) << i;
    }
}

void* Refuse(uint64_t) { return nullptr; }
void* RefuseAgain(void*, uint64_t) { return nullptr; }
void Ignore(void*) {}
uint64_t Nothing() { return 0; }

TEST_F(BodySpheres, AFailedAllocationGivesNullAndCountsNothing) {
    XQHEAP_CALLBACK empty(&Refuse, &RefuseAgain, &Ignore, &Nothing, 0);
    BudgetManager_SetDramHeap(BUDGET_AI, &empty);
    EXPECT_EQ(AiBodySpheres_AcquireShared(), nullptr);
    EXPECT_EQ(AiBodySpheres_GetSharedUsers(), 0);
    EXPECT_EQ(AiBodySpheres_GetShared(), nullptr);
    BudgetManager_SetDramHeap(BUDGET_AI, nullptr);
    EXPECT_NE(AiBodySpheres_AcquireShared(), nullptr);
    EXPECT_EQ(AiBodySpheres_GetSharedUsers(), 1);
}

}  // namespace
