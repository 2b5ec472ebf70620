#include "game/ai/actors/body_spheres.h"

#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/threads/critical_section.h"
#include "gamelib/game/budgetmanager/budget_manager.h"

namespace {

constexpr uint32_t kFileHash = 0x5B0D15E1u;

const AI_BODY_SPHERE_TABLE kEmpty = {0, nullptr};
const AI_BODY_SPHERE_TABLE* g_default = &kEmpty;

// Acquire and release take the lock; readers of the shared table and its count do not.
constinit XQCRITICAL_SECTION g_sharedLock = XQCRITICAL_SECTION_STATIC_INIT;
AI_BODY_SPHERE_TABLE* g_shared = nullptr;
int32_t g_users = 0;

// Stand-in for the actors' contact records.
constexpr int kActorSlots = 64;
struct ACTOR_SLOT {
    const AI_ACTOR* actor;
    const AI_BODY_SPHERE_TABLE* table;
};
constinit XQCRITICAL_SECTION g_actorLock = XQCRITICAL_SECTION_STATIC_INIT;
ACTOR_SLOT g_actors[kActorSlots] = {};

}  // namespace

const AI_BODY_SPHERE_TABLE* AiBodySpheres_GetDefault() { return g_default; }

void AiBodySpheres_SetDefault(const AI_BODY_SPHERE_TABLE* table) { g_default = table != nullptr ? table : &kEmpty; }

AI_BODY_SPHERE_TABLE* AiBodySpheres_AcquireShared() {
    XQCRITICAL_SECTION_SCOPE hold(&g_sharedLock);
    if (g_users > 0) {
        __atomic_store_n(&g_users, g_users + 1, __ATOMIC_RELEASE);
        return g_shared;
    }
    const uint64_t size = sizeof(AI_BODY_SPHERE_TABLE) + sizeof(AI_BODY_SPHERE) * AI_BODY_SPHERE_COUNT;
    auto* block = static_cast<uint8_t*>(
        XQHeap_AllocateIn(size, BudgetManager_GetDramHeap(BUDGET_AI), 0, kFileHash, __LINE__, 16, 0));
    if (block == nullptr) return nullptr;
    std::memset(block, 0, size);
    auto* table = reinterpret_cast<AI_BODY_SPHERE_TABLE*>(block);
    table->Count = AI_BODY_SPHERE_COUNT;
    table->Spheres = reinterpret_cast<AI_BODY_SPHERE*>(block + sizeof(AI_BODY_SPHERE_TABLE));
    const AI_BODY_SPHERE_TABLE* source = g_default;
    if (source->Count > 0 && source->Spheres != nullptr) {
        const int32_t n = source->Count < AI_BODY_SPHERE_COUNT ? source->Count : AI_BODY_SPHERE_COUNT;
        std::memcpy(table->Spheres, source->Spheres, sizeof(AI_BODY_SPHERE) * static_cast<size_t>(n));
    }
    table->Spheres[AI_BODY_SPHERE_WIDE_A].Radius = AI_BODY_SPHERE_WIDE_RADIUS;
    table->Spheres[AI_BODY_SPHERE_WIDE_B].Radius = AI_BODY_SPHERE_WIDE_RADIUS;
    __atomic_store_n(&g_shared, table, __ATOMIC_RELEASE);
    __atomic_store_n(&g_users, 1, __ATOMIC_RELEASE);
    return table;
}

void AiBodySpheres_ReleaseShared() {
    XQCRITICAL_SECTION_SCOPE hold(&g_sharedLock);
    if (g_users <= 0) return;
    __atomic_store_n(&g_users, g_users - 1, __ATOMIC_RELEASE);
    if (g_users > 0) return;
    AI_BODY_SPHERE_TABLE* table = g_shared;
    __atomic_store_n(&g_shared, static_cast<AI_BODY_SPHERE_TABLE*>(nullptr), __ATOMIC_RELEASE);
    XQHeap_Free(table);
}

void AiBodySpheres_UseShared(AI_ACTOR* actor) {
    AI_BODY_SPHERE_TABLE* shared = __atomic_load_n(&g_shared, __ATOMIC_ACQUIRE);
    if (shared != nullptr) AI_Actor_SetBodySphereTable(actor, shared);
}

AI_BODY_SPHERE_TABLE* AiBodySpheres_GetShared() { return __atomic_load_n(&g_shared, __ATOMIC_ACQUIRE); }

int32_t AiBodySpheres_GetSharedUsers() { return __atomic_load_n(&g_users, __ATOMIC_ACQUIRE); }

void AI_Actor_SetBodySphereTable(AI_ACTOR* actor, const AI_BODY_SPHERE_TABLE* table) {
    if (actor == nullptr) return;
    XQCRITICAL_SECTION_SCOPE hold(&g_actorLock);
    ACTOR_SLOT* free = nullptr;
    for (ACTOR_SLOT& slot : g_actors) {
        if (slot.actor == actor) {
            slot.table = table;
            return;
        }
        if (slot.actor == nullptr && free == nullptr) free = &slot;
    }
    if (free != nullptr) *free = {actor, table};
}

const AI_BODY_SPHERE_TABLE* AI_Actor_GetBodySphereTable(const AI_ACTOR* actor) {
    XQCRITICAL_SECTION_SCOPE hold(&g_actorLock);
    for (const ACTOR_SLOT& slot : g_actors)
        if (slot.actor == actor && actor != nullptr) return slot.table;
    return g_default;
}

void AI_CollisionModel_SetBodySpheres(AI_BODY_SPHERE_TABLE* model, AI_BODY_SPHERE* spheres) {
    model->Spheres = spheres;
    model->Count = AI_BODY_SPHERE_COUNT;
    const AI_BODY_SPHERE_TABLE* source = g_default;
    if (source != nullptr && source->Spheres != nullptr && source->Count >= AI_BODY_SPHERE_COUNT) {
        std::memcpy(spheres, source->Spheres, sizeof(AI_BODY_SPHERE) * AI_BODY_SPHERE_COUNT);
    } else {
        std::memset(spheres, 0, sizeof(AI_BODY_SPHERE) * AI_BODY_SPHERE_COUNT);
    }
}
