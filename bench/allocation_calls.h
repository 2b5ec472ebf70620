#pragma once
// Counts allocation calls on the engine's heaps: every allocation and every reallocation request
// made while an ALLOCATION_CALLS object lives, whether or not the block is still there when it is
// read. (Counting live blocks would miss a buffer that grows and is freed within the measured
// work, and would not compare with a baseline allocator that counts its calls.) It hooks every
// heap that exists when it is made (or only the heap it is given) and gives their hooks back when
// it goes; heaps made later are not counted.
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/heap_interface.h"

class ALLOCATION_CALLS {
public:
    // With `skipArenas`, bump arenas (XQARENAHEAP, whose blocks are carved from chunks they keep)
    // are left out: only calls that reach a general heap are counted.
    explicit ALLOCATION_CALLS(XQHEAPINTERFACE* only = nullptr, bool skipArenas = false) {
        calls_.store(0);
        for (XQHEAPINTERFACE* heap = XQHeap_GetFirstHeap(0); heap != nullptr; heap = XQHeap_GetNextHeap(heap)) {
            if (only != nullptr && heap != only) continue;
            if (skipArenas && heap->TypeId() == XQARENAHEAP::TYPE_ID) continue;
            saved_.emplace_back(heap, heap->hook);
            heap->hook = Count;
        }
        XQHeap_GetFirstHeap(1);  // the ring walk's default again
    }
    ~ALLOCATION_CALLS() {
        for (auto& [heap, hook] : saved_) heap->hook = hook;
    }
    ALLOCATION_CALLS(const ALLOCATION_CALLS&) = delete;
    ALLOCATION_CALLS& operator=(const ALLOCATION_CALLS&) = delete;

    // Calls counted since the object was made (or last reset).
    uint64_t Calls() const { return calls_.load(); }
    void Reset() { calls_.store(0); }

private:
    // A reallocation reports its old block going out (negative size) before the new one comes in:
    // the first report is the call.
    static void Count(XQHEAPINTERFACE*, void*, int64_t sizeDelta, uint32_t, uint32_t, uint32_t, int, uint32_t event) {
        if (event == XQHEAP_EVENT_ALLOCATE || (event == XQHEAP_EVENT_REALLOCATE && sizeDelta < 0))
            calls_.fetch_add(1, std::memory_order_relaxed);
    }

    static inline std::atomic<uint64_t> calls_{0};
    std::vector<std::pair<XQHEAPINTERFACE*, XQHEAP_HOOK>> saved_;
};
