#pragma once
// Top-down merge sort over the inclusive range [lo, hi]; stable with three-way comparators.
// Each merge copies both runs out and every element back once. Merges of up to 8000 bytes use
// the stack, larger ones two blocks of the temporary-memory heap.

#include <cstdint>

#include "engine/base/heap/heap.h"
#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

inline constexpr uint64_t XQSORT_MERGE_STACK_BYTES = 8000;
inline constexpr uint32_t XQSORT_MERGE_FILE_HASH = 0x75F17B9D;

// Merges the sorted runs [lo, mid] and [mid + 1, hi]; on ties the left run's element goes first.
// The comparator sees the copies in the two buffers, never array slots.
template <class K>
[[gnu::noinline]] void XQSort_MergeRuns(const K& k, typename K::Ptr a, int32_t lo, int32_t mid, int32_t hi) {
    using Ptr = typename K::Ptr;
    const int32_t na = mid - lo + 1;
    const int32_t nb = hi - mid;
    const uint64_t leftBytes = static_cast<uint64_t>(na) * k.ElementSize();
    const uint64_t rightBytes = static_cast<uint64_t>(nb) * k.ElementSize();
    alignas(16) unsigned char stack[XQSORT_MERGE_STACK_BYTES + 32];
    void* heapLeft = nullptr;
    void* heapRight = nullptr;
    Ptr left;
    Ptr right;
    if (leftBytes + rightBytes > XQSORT_MERGE_STACK_BYTES) {
        XQHEAPINTERFACE* heap = GetTempHeap();
        heapLeft = XQHeap_Allocate(heap, leftBytes, 0, 0, XQSORT_MERGE_FILE_HASH, 28, 0);
        heapRight = XQHeap_Allocate(heap, rightBytes, 0, 0, XQSORT_MERGE_FILE_HASH, 29, 0);
        if (heapLeft == nullptr || heapRight == nullptr) {
            // The temporary heap is exhausted: merge in place instead (same order, no memory).
            if (heapLeft != nullptr) XQHeap_FreeIn(heap, heapLeft, XQSORT_MERGE_FILE_HASH, 65);
            if (heapRight != nullptr) XQHeap_FreeIn(heap, heapRight, XQSORT_MERGE_FILE_HASH, 66);
            XQSort_MergeInPlace(k, k.At(a, lo), na, nb);
            return;
        }
        left = reinterpret_cast<Ptr>(heapLeft);
        right = reinterpret_cast<Ptr>(heapRight);
    } else {
        left = reinterpret_cast<Ptr>(stack);
        right = reinterpret_cast<Ptr>(stack + ((leftBytes + 15) & ~uint64_t{15}));
    }
    k.CopyRange(left, k.At(a, lo), na);
    k.CopyRange(right, k.At(a, mid + 1), nb);
    int32_t i = 0;
    int32_t j = 0;
    int32_t out = lo;
    while (i < na) {
        if (j >= nb) {
            k.CopyRange(k.At(a, out), k.At(left, i), na - i);
            out += na - i;
            i = na;
            break;
        }
        if (k.After(k.At(left, i), k.At(right, j))) {
            k.Copy(k.At(a, out), k.At(right, j));
            ++j;
        } else {
            k.Copy(k.At(a, out), k.At(left, i));
            ++i;
        }
        ++out;
    }
    k.CopyRange(k.At(a, out), k.At(right, j), nb - j);
    if (heapLeft != nullptr) {
        XQHEAPINTERFACE* heap = GetTempHeap();
        XQHeap_FreeIn(heap, heapLeft, XQSORT_MERGE_FILE_HASH, 65);
        XQHeap_FreeIn(heap, heapRight, XQSORT_MERGE_FILE_HASH, 66);
    }
}

template <class K>
void XQSort_MergeSort(const K& k, typename K::Ptr a, int32_t lo, int32_t hi) {
    if (lo >= hi) return;
    const int32_t mid = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) >> 1);
    XQSort_MergeSort(k, a, lo, mid);
    XQSort_MergeSort(k, a, mid + 1, hi);
    XQSort_MergeRuns(k, a, lo, mid, hi);
}
