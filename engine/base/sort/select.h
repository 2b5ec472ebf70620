#pragma once
// Selection: places the element of rank k at position k, with nothing before it after it and
// nothing behind it before it. XQSort_IntroSelect runs quickselect for floor(log2(count)) missed
// passes, then hands the remaining range to the median-of-medians selection, which is linear.
//
// Elements equal to the pivot all gather on the pivot's left in the partition. When a partition
// leaves fewer elements behind the pivot than median of medians guarantees for distinct keys,
// the range must hold many keys equal to the pivot: the selection then gathers them next to the
// pivot and stops at once if rank k falls among them. This keeps arrays with many equal keys
// linear (they would otherwise cost about the cube of the count) and never triggers for distinct
// keys, whose results and comparator calls are unchanged.

#include <cstdint>

#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

// Position of the median of the group [lo, hi) of 1 to 5 elements; -1 for other sizes. For four
// elements the upper of the two middle ones.
template <class K>
int32_t XQSort_GroupMedian(const K& k, typename K::Ptr a, int32_t lo, int32_t hi) {
    const int32_t n = hi - lo;
    if (n < 1 || n > 5) return -1;
    if (n <= 2) return lo;
    if (n == 3) return XQSort_MedianOfThree(k, a, lo, lo + 1, lo + 2);
    int32_t mn;
    int32_t mx = -1;
    if (n == 4) {
        mn = lo;
        for (int32_t i = lo + 1; i < hi; ++i) {
            if (k.NotAfter(k.At(a, i), k.At(a, mn))) mn = i;
        }
    } else {
        if (k.After(k.At(a, lo + 1), k.At(a, lo))) {
            mn = lo;
            mx = lo + 1;
        } else {
            mn = lo + 1;
            mx = lo;
        }
        for (int32_t i = lo + 2; i < hi; ++i) {
            if (k.NotAfter(k.At(a, i), k.At(a, mn))) {
                mn = i;
            } else if (k.After(k.At(a, i), k.At(a, mx))) {
                mx = i;
            }
        }
    }
    int32_t rest[3];
    int32_t r = 0;
    for (int32_t i = lo; i < hi; ++i) {
        if (i != mn && i != mx) rest[r++] = i;
    }
    return XQSort_MedianOfThree(k, a, rest[0], rest[1], rest[2]);
}

template <class K, bool kGatherEquals = true>
void XQSort_SelectByMedians(const K& k, typename K::Ptr a, int32_t count, int32_t kth);

// Pivot position for [lo, hi): group medians are gathered at the front of the range and the
// median of them is selected in place.
template <class K, bool kGatherEquals = true>
int32_t XQSort_MedianOfMedians(const K& k, typename K::Ptr a, int32_t lo, int32_t hi) {
    const int32_t n = hi - lo;
    if (n <= 5) return XQSort_GroupMedian(k, a, lo, hi);
    const int32_t groups = static_cast<int32_t>((static_cast<int64_t>(n) + 4) / 5);
    for (int32_t t = 0; t < groups; ++t) {
        const int32_t groupLo = lo + 5 * t;
        const int32_t groupHi = hi - groupLo < 5 ? hi : groupLo + 5;
        const int32_t median = XQSort_GroupMedian(k, a, groupLo, groupHi);
        if (median != lo + t) k.Swap(k.At(a, median), k.At(a, lo + t));
    }
    XQSort_SelectByMedians<K, kGatherEquals>(k, k.At(a, lo), groups, groups >> 1);
    return lo + groups / 2;
}

template <class K, bool kGatherEquals>
void XQSort_SelectByMedians(const K& k, typename K::Ptr a, int32_t count, int32_t kth) {
    if (count <= 0) return;
    int32_t lo = 0;
    int32_t hi = count;
    while (hi - lo > 1) {
        const int32_t n = hi - lo;
        const int32_t q = XQSort_MedianOfMedians<K, kGatherEquals>(k, a, lo, hi);
        const int32_t m = XQSort_Partition(k, a, lo, hi, q);
        if (kth < m) {
            if constexpr (kGatherEquals) {
                // With distinct keys at least 3 elements of each group whose median is above
                // the pivot lie above it (2 fewer for a short last group).
                const int32_t groups = static_cast<int32_t>((static_cast<int64_t>(n) + 4) / 5);
                const int32_t guaranteed = 3 * (groups - 1 - (groups >> 1)) - 2;
                if (n > 5 && hi - m - 1 < guaranteed) {
                    // Everything in [lo, m) is not after the pivot: move its equals next to it.
                    typename K::Ptr pivot = k.At(a, m);
                    int32_t equalStart = m;
                    for (int32_t i = m - 1; i >= lo; --i) {
                        if (k.Equal(k.At(a, i), pivot)) {
                            --equalStart;
                            if (i != equalStart) k.Swap(k.At(a, i), k.At(a, equalStart));
                        }
                    }
                    if (kth >= equalStart) return;
                    hi = equalStart;
                    continue;
                }
            }
            hi = m;
        } else if (kth == m) {
            return;
        } else {
            lo = m + 1;
        }
    }
}

template <class K, bool kGatherEquals = true>
void XQSort_IntroSelect(const K& k, typename K::Ptr a, int32_t count, int32_t kth) {
    if (count <= 0) return;
    int32_t lo = 0;
    int32_t hi = count;
    int32_t misses = 0;
    const int32_t limit = XQSort_Log2(count);
    while (hi - lo > 1 && misses < limit) {
        const int32_t p = XQSort_Partition(k, a, lo, hi, XQSort_ChoosePivot(k, a, lo, hi));
        if (p > kth) {
            hi = p;
            ++misses;
        } else if (p < kth) {
            lo = p + 1;
            ++misses;
        } else {
            lo = hi = p;
        }
    }
    if (hi - lo > 1) XQSort_SelectByMedians<K, kGatherEquals>(k, k.At(a, lo), hi - lo, kth - lo);
}
