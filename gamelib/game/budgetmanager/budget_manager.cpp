#include "gamelib/game/budgetmanager/budget_manager.h"

#include "engine/base/heap/heap.h"

namespace {

XQHEAPINTERFACE* g_dramHeaps[BUDGET_COUNT] = {};

}  // namespace

XQHEAPINTERFACE* BudgetManager_GetDramHeap(uint32_t budget) {
    if (budget >= BUDGET_COUNT) return nullptr;
    XQHEAPINTERFACE* heap = __atomic_load_n(&g_dramHeaps[budget], __ATOMIC_ACQUIRE);
    return heap != nullptr ? heap : get_global_heap();
}

void BudgetManager_SetDramHeap(uint32_t budget, XQHEAPINTERFACE* heap) {
    if (budget < BUDGET_COUNT) __atomic_store_n(&g_dramHeaps[budget], heap, __ATOMIC_RELEASE);
}
