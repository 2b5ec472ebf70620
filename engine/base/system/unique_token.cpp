#include "engine/base/system/unique_token.h"

#include <atomic>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

const void* XQUniqueToken() {
    static std::atomic<void*> token{nullptr};
    void* current = token.load(std::memory_order_acquire);
    if (current != nullptr) return current;
    void* fresh = XQHeap_AllocateDefault(1, XQHash_Const8("engine/base/system/unique_token.cpp"), __LINE__, 1, 0);
    if (fresh == nullptr) return nullptr;
    // A thread that loses the race gives its block back and uses the winner's.
    if (!token.compare_exchange_strong(current, fresh, std::memory_order_acq_rel)) {
        XQHeap_Free(fresh);
        return current;
    }
    return fresh;
}
