#pragma once
// Introsort: quicksort bounded by a depth limit of floor(log2(count)) partition levels, after
// which the rest of a range goes to a sort with a guaranteed bound. Four variants differ in the
// sort used for small ranges and in the fallback at the depth limit:
//   1 (and the default 10): Shell sort, heap sort    2: insertion sort, merge sort
//   3: Shell sort, merge sort                        4: insertion sort, heap sort
// Not stable. Recursion goes into the smaller side only.

#include <cstdint>

#include "engine/base/sort/heap_sort.h"
#include "engine/base/sort/merge_sort.h"
#include "engine/base/sort/shell_sort.h"
#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

template <int kVariant, class K>
void XQSort_IntroSortSmall(const K& k, typename K::Ptr a, int32_t lo, int32_t hi) {
    if constexpr (kVariant == 1 || kVariant == 3) {
        XQSort_ShellSort(k, a, lo, hi);
    } else {
        XQSort_InsertionSort(k, k.At(a, lo), 0, hi - lo);
    }
}

template <int kVariant, class K>
void XQSort_IntroSortFallback(const K& k, typename K::Ptr a, int32_t lo, int32_t hi) {
    if constexpr (kVariant == 1 || kVariant == 4) {
        XQSort_HeapSort(k, k.At(a, lo), hi - lo);
    } else {
        XQSort_MergeSort(k, a, lo, hi - 1);
    }
}

template <int kVariant, class K>
void XQSort_IntroSort(const K& k, typename K::Ptr a, int32_t lo, int32_t hi, int32_t depth, int32_t depthLimit) {
    static_assert(kVariant >= 1 && kVariant <= 4, "introsort variants are 1 to 4");
    int32_t n = hi - lo;
    while (n > 1 && depth < depthLimit) {
        if (n <= 8) {
            XQSort_IntroSortSmall<kVariant>(k, a, lo, hi);
            hi = lo;
        } else {
            const int32_t q = XQSort_ChoosePivot(k, a, lo, hi);
            const int32_t m = XQSort_Partition(k, a, lo, hi, q);
            ++depth;
            if (hi - m <= m - lo) {
                XQSort_IntroSort<kVariant>(k, a, m + 1, hi, depth, depthLimit);
                hi = m;
            } else {
                XQSort_IntroSort<kVariant>(k, a, lo, m, depth, depthLimit);
                lo = m + 1;
            }
        }
        n = hi - lo;
    }
    if (n <= 1) return;
    if (n <= 16) {
        XQSort_IntroSortSmall<kVariant>(k, a, lo, hi);
    } else {
        XQSort_IntroSortFallback<kVariant>(k, a, lo, hi);
    }
}
