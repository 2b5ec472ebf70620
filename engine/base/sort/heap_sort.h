#pragma once
// Bottom-up heap sort: in place, no temporary storage, O(n log n) comparisons for any input.
// Not stable.

#include <cstdint>

#include "engine/base/sort/sort_kinds.h"

template <class K>
void XQSort_HeapSort(const K& k, typename K::Ptr a, int32_t count) {
    if (count < 2) return;
    // Build the heap by successive insertion; an element also climbs past an equal parent.
    for (int32_t i = 1; i < count; ++i) {
        int32_t c = i;
        while (c > 0) {
            int32_t p = (c - 1) >> 1;
            if (k.After(k.At(a, p), k.At(a, c))) break;
            k.Swap(k.At(a, p), k.At(a, c));
            c = p;
        }
    }
    // Each round walks the root down the path of larger children to a leaf (one comparison per
    // level), parks it at the end of the heap and lifts the displaced last element back up.
    for (int32_t m = count; m > 1; --m) {
        int32_t pos = 0;
        while (2 * static_cast<int64_t>(pos) + 1 < m) {
            int32_t child = 2 * pos + 1;
            if (child + 1 < m && k.NotAfter(k.At(a, child), k.At(a, child + 1))) ++child;
            k.Swap(k.At(a, pos), k.At(a, child));
            pos = child;
        }
        const int32_t last = m - 1;
        if (pos != last) {
            k.Swap(k.At(a, pos), k.At(a, last));
            while (pos > 0) {
                int32_t p = (pos - 1) >> 1;
                if (k.NotAfter(k.At(a, pos), k.At(a, p))) break;
                k.Swap(k.At(a, p), k.At(a, pos));
                pos = p;
            }
        }
    }
}
