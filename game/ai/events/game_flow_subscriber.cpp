// Game-flow subscribers: each one joins the match's game-flow event manager when it is built.

#include <cstring>
#include <new>

#include "engine/base/heap/heap.h"
#include "game/ai/events/event_classes.h"
#include "gamelib/game/budgetmanager/budget_manager.h"

namespace {
constexpr uint32_t kFileHash = 0x6F1C2A47u;
using NODE = AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE;
}  // namespace

AI_GAME_FLOW_EVENT_MANAGER* AI_GetGameFlowEventManager() {
    static AI_GAME_FLOW_EVENT_MANAGER manager;
    return &manager;
}

EVT_GAME_FLOW_SUBSCRIBER::EVT_GAME_FLOW_SUBSCRIBER() {
    void* block = XQHeap_AllocateIn(sizeof(NODE), BudgetManager_GetDramHeap(BUDGET_AI), XQHEAP_FLAG_ZERO, kFileHash,
                                    __LINE__, alignof(NODE), 0);
    if (block == nullptr) return;  // out of AI memory: the object stays unsubscribed
    std::memset(block, 0, sizeof(NODE));
    NODE* node = ::new (block) NODE;
    node->Data = static_cast<AI_GAME_FLOW_EVENT_SUBSCRIBER*>(this);
    node->CallbackHasBeenCalled = 1;
    AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST& list = AI_GetGameFlowEventManager()->EventSubscriberList;
    if (list.First == nullptr) {
        node->Prev = node;
        node->Next = node;
        list.First = node;
    } else {
        NODE* tail = list.First->Prev;
        node->Prev = tail;
        node->Next = list.First;
        tail->Next = node;
        list.First->Prev = node;
    }
}

EVT_GAME_FLOW_SUBSCRIBER::~EVT_GAME_FLOW_SUBSCRIBER() {
    AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST& list = AI_GetGameFlowEventManager()->EventSubscriberList;
    NODE* first = list.First;
    if (first == nullptr) return;
    NODE* node = first;
    do {
        if (node->Data == static_cast<AI_GAME_FLOW_EVENT_SUBSCRIBER*>(this)) {
            if (node->Next == node) {
                list.First = nullptr;
            } else {
                node->Prev->Next = node->Next;
                node->Next->Prev = node->Prev;
                if (list.First == node) list.First = node->Next;
            }
            node->~NODE();
            XQHeap_Free(node);
            return;
        }
        node = node->Next;
    } while (node != first);
}
