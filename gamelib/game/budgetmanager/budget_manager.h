#pragma once
// Memory budgets: each subsystem allocates from the heaps of its own budget (0 to 72; 14 is "AI").
// Until the budget manager builds its heaps, a budget's main-memory heap is the global heap unless
// one has been set for it.

#include <cstdint>

struct XQHEAPINTERFACE;

inline constexpr uint32_t BUDGET_AI = 14;
inline constexpr uint32_t BUDGET_COUNT = 73;

// The main-memory heap of a budget; null for an id above 72.
XQHEAPINTERFACE* BudgetManager_GetDramHeap(uint32_t budget);
// Gives a budget its main-memory heap (null: the global heap again).
void BudgetManager_SetDramHeap(uint32_t budget, XQHEAPINTERFACE* heap);
