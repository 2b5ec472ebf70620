#include "gamelib/animation/match_pose.h"

#include <cstring>

#include "engine/base/heap/heap.h"
#include "gamelib/game/budgetmanager/budget_manager.h"

namespace {
constexpr uint32_t kFileHash = 0x2D61A90Eu;
}

ANM_MATCH_POSE::ANM_MATCH_POSE() : bodyPosition(*ANM_GetDefaultBodyPosition()) {
    XQHEAPINTERFACE* heap = BudgetManager_GetDramHeap(BUDGET_AI);
    auto* rows = static_cast<int32_t**>(XQHeap_AllocateIn(sizeof(int32_t*) * ACTORS, heap, XQHEAP_FLAG_ZERO, kFileHash,
                                                          __LINE__, alignof(int32_t*), 0));
    if (rows == nullptr) return;  // out of AI memory: no facing rows
    auto* row = static_cast<int32_t*>(
        XQHeap_AllocateIn(sizeof(int32_t) * FRAMES, heap, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, alignof(int32_t), 0));
    if (row == nullptr) {
        XQHeap_FreeEx(rows, kFileHash, __LINE__);
        return;
    }
    std::memset(row, 0, sizeof(int32_t) * FRAMES);
    rows[0] = row;
    facing = rows;
}

ANM_MATCH_POSE::~ANM_MATCH_POSE() {
    if (facing == nullptr) return;
    XQHeap_FreeEx(facing[0], kFileHash, __LINE__);
    XQHeap_FreeEx(facing, kFileHash, __LINE__);
}
