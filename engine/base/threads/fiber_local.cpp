#include "engine/base/threads/fiber_local.h"

#include <cstdlib>

#include "engine/base/typeid/base_class.h"
#include "host/os/thread_slot.h"

static_assert(XQFIBERLOCAL_INVALID_SLOT == host::kInvalidThreadSlot, "slot sentinels must agree");

uint32_t XQFiberLocal_Alloc() { return host::ThreadSlotAlloc(&XQFiberLocal_OnFiberExit); }

void XQFiberLocal_Free(uint32_t slot) {
    if (slot == XQFIBERLOCAL_INVALID_SLOT) return;
    void* block = host::ThreadSlotGet(slot);
    if (block != nullptr) {
        host::ThreadSlotSet(slot, nullptr);
        XQFiberLocal_OnFiberExit(block);
    }
    host::ThreadSlotFree(slot);
}

void* XQFiberLocal_Get(uint32_t slot, uint64_t size) {
    if (slot == XQFIBERLOCAL_INVALID_SLOT) return nullptr;
    void* block = host::ThreadSlotGet(slot);
    if (block != nullptr || size == 0) return block;
    block = std::calloc(1, static_cast<size_t>(size));
    if (block == nullptr) return nullptr;
    if (!host::ThreadSlotSet(slot, block)) {
        std::free(block);
        return nullptr;
    }
    return block;
}

void XQFiberLocal_OnFiberExit(void* block) {
    if (block == nullptr) return;
    if (*static_cast<void**>(block) != nullptr) static_cast<XQBASECLASS*>(block)->~XQBASECLASS();
    std::free(block);
}
