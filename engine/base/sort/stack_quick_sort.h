#pragma once
// Iterative quicksort: median-of-three pivot, a partition that gathers the pivot's equals in the
// middle and leaves them out of further work, insertion sort for ranges of up to 8 elements, and
// a fixed stack of pending ranges (the larger side waits, the smaller is sorted first). Not
// stable. Ranges are inclusive, [lo, hi].

#include <cstdint>

#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

template <class K>
void XQSort_StackQuickSort(const K& k, typename K::Ptr a, int32_t count) {
    if (count < 2) return;
    int32_t stackLo[64];
    int32_t stackHi[64];
    uint64_t pending = 0;
    int32_t lo = 0;
    int32_t hi = count - 1;
    for (;;) {
        const int32_t size = hi - lo + 1;
        if (size <= 8) {
            XQSort_InsertionSort(k, k.At(a, lo), 0, size);
        } else {
            int32_t mid = lo + size / 2;
            if (k.After(k.At(a, lo), k.At(a, mid))) k.Swap(k.At(a, lo), k.At(a, mid));
            if (k.After(k.At(a, lo), k.At(a, hi))) k.Swap(k.At(a, lo), k.At(a, hi));
            if (k.After(k.At(a, mid), k.At(a, hi))) k.Swap(k.At(a, mid), k.At(a, hi));
            int32_t loguy = lo;
            int32_t higuy = hi;
            for (;;) {
                if (mid > loguy) {
                    do {
                        ++loguy;
                    } while (loguy < mid && k.NotAfter(k.At(a, loguy), k.At(a, mid)));
                }
                if (mid <= loguy) {
                    do {
                        ++loguy;
                    } while (loguy <= hi && k.NotAfter(k.At(a, loguy), k.At(a, mid)));
                }
                do {
                    --higuy;
                } while (higuy > mid && k.After(k.At(a, higuy), k.At(a, mid)));
                if (higuy < loguy) break;
                k.Swap(k.At(a, loguy), k.At(a, higuy));
                if (mid == higuy) mid = loguy;
            }
            // Step over the pivot's equals just below the upper side.
            ++higuy;
            if (mid < higuy) {
                do {
                    --higuy;
                } while (higuy > mid && k.Equal(k.At(a, higuy), k.At(a, mid)));
            }
            if (mid >= higuy) {
                do {
                    --higuy;
                } while (higuy > lo && k.Equal(k.At(a, higuy), k.At(a, mid)));
            }
            if (higuy - lo >= hi - loguy) {
                if (lo < higuy) {
                    stackLo[pending] = lo;
                    stackHi[pending] = higuy;
                    ++pending;
                }
                if (loguy < hi) {
                    lo = loguy;
                    continue;
                }
            } else {
                if (loguy < hi) {
                    stackLo[pending] = loguy;
                    stackHi[pending] = hi;
                    ++pending;
                }
                if (lo < higuy) {
                    hi = higuy;
                    continue;
                }
            }
        }
        if (pending == 0) return;
        --pending;
        lo = stackLo[pending];
        hi = stackHi[pending];
    }
}
