#include "gamelib/ai/math/mth_scratch.h"

#include <atomic>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

inline namespace MTH_NUMERIC_NAMESPACE {

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("mth_scratch.cpp");
constexpr uint32_t kAIBudget = 14;

std::atomic<uint64_t> gAllocations{0};

void* AllocateAI(uint64_t bytes) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return XQHeap_AllocateDefaultFlags(bytes, kAIBudget, kFileHash, __LINE__, 16, 0);
}

struct THREAD_ARENA {
    void* block = nullptr;
    uint64_t size = 0;
    bool busy = false;
    ~THREAD_ARENA() {
        if (block != nullptr) XQHeap_Free(block);
    }
};

thread_local THREAD_ARENA tArena;

}  // namespace

void* MTH_SCRATCH_SCOPE::Get(uint64_t bytes) {
    if (usesArena_ || own_ != nullptr) return nullptr;  // one request per scope
    if (!tArena.busy) {
        if (tArena.size < bytes) {
            if (tArena.block != nullptr) XQHeap_Free(tArena.block);
            tArena.block = AllocateAI(bytes);
            tArena.size = tArena.block != nullptr ? bytes : 0;
        }
        if (tArena.block == nullptr) return nullptr;
        tArena.busy = true;
        usesArena_ = true;
        return tArena.block;
    }
    own_ = AllocateAI(bytes);
    return own_;
}

MTH_SCRATCH_SCOPE::~MTH_SCRATCH_SCOPE() {
    if (usesArena_) tArena.busy = false;
    if (own_ != nullptr) XQHeap_Free(own_);
}

uint64_t MTH_ScratchAllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace MTH_NUMERIC_NAMESPACE
