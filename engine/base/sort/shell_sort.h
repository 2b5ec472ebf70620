#pragma once
// Shell sort with the halving gap sequence: gapped insertion by exchanges for the gaps n/2,
// n/4, ..., 1. In place, not stable. Sorts positions [start, end) of the array.

#include <cstdint>

#include "engine/base/sort/sort_kinds.h"

template <class K>
void XQSort_ShellSort(const K& k, typename K::Ptr array, int32_t start, int32_t end) {
    const int32_t n = end - start;
    if (n <= 1) return;
    typename K::Ptr a = k.At(array, start);
    for (int32_t gap = n >> 1; gap > 0; gap >>= 1) {
        for (int32_t i = gap; i < n; ++i) {
            for (int32_t j = i; j >= gap && k.After(k.At(a, j - gap), k.At(a, j)); j -= gap) {
                k.Swap(k.At(a, j - gap), k.At(a, j));
            }
        }
    }
}
