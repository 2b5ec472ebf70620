#pragma once
// TimSort without galloping: natural runs (ascending, or strictly descending and reversed) are
// lengthened to a minimum run length by insertion sort, kept on a stack whose lengths obey the
// size invariant, and neighbouring runs are merged through temporary storage that holds the
// shorter of the two. Stable. Arrays below 64 elements are sorted by insertion sort alone.

#include <cstdint>

#include "engine/base/heap/heap.h"
#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

inline constexpr uint32_t XQSORT_TIM_FILE_HASH = 0x60BAD72A;

struct XQSORT_RUN {
    uint64_t start;
    uint64_t length;
};

// Merge storage of one sort, on the temporary-memory heap. It only grows during a sort.
struct XQSORT_TEMP_STORAGE {
    uint64_t capacity = 0;
    void* data = nullptr;

    // Makes room for `count` elements of `elementSize` bytes, growing to exactly that count.
    // Returns false (keeping the old block) when the heap cannot supply it.
    bool Reserve(uint64_t count, uint64_t elementSize);
    void Release();
};

// Merges the runs at stack entries n - 2 and n - 1; ties take the left run's element first.
template <class K>
void XQSort_TimSortMergeRuns(const K& k, typename K::Ptr a, XQSORT_RUN* runs, uint64_t n,
                             XQSORT_TEMP_STORAGE& storage) {
    using Ptr = typename K::Ptr;
    const uint64_t s = runs[n - 2].start;
    const uint64_t la = runs[n - 2].length;
    const uint64_t lb = runs[n - 1].length;
    if (!storage.Reserve(la < lb ? la : lb, k.ElementSize())) {
        // No temporary storage: merge in place (same order).
        XQSort_MergeInPlace(k, k.At(a, static_cast<int64_t>(s)), static_cast<int32_t>(la), static_cast<int32_t>(lb));
        return;
    }
    Ptr t = static_cast<Ptr>(storage.data);
    const int64_t start = static_cast<int64_t>(s);
    const int64_t end = static_cast<int64_t>(s + la + lb);
    if (la < lb) {
        k.CopyRange(t, k.At(a, start), static_cast<int64_t>(la));
        int64_t i = 0;
        int64_t j = start + static_cast<int64_t>(la);
        for (int64_t out = start; out < end && i < static_cast<int64_t>(la); ++out) {
            if (j < end && k.After(k.At(t, i), k.At(a, j))) {
                k.Copy(k.At(a, out), k.At(a, j));
                ++j;
            } else {
                k.Copy(k.At(a, out), k.At(t, i));
                ++i;
            }
        }
    } else {
        const int64_t middle = start + static_cast<int64_t>(la);
        k.CopyRange(t, k.At(a, middle), static_cast<int64_t>(lb));
        int64_t i = static_cast<int64_t>(lb);
        int64_t j = middle;
        int64_t out = end;
        while (out > start) {
            --out;
            if (i == 0) break;
            if (j > start && k.After(k.At(a, j - 1), k.At(t, i - 1))) {
                k.Copy(k.At(a, out), k.At(a, j - 1));
                --j;
            } else {
                k.Copy(k.At(a, out), k.At(t, i - 1));
                --i;
            }
        }
    }
}

// Finds the next natural run at the cursor, lengthens it to minrun and pushes it. Returns 1
// while elements remain; when the array is used up, merges every run and releases the storage
// and returns 0.
template <class K>
int XQSort_TimSortPushRun(const K& k, typename K::Ptr a, uint64_t count, XQSORT_TEMP_STORAGE& storage, uint64_t minrun,
                          XQSORT_RUN* runs, uint64_t& top, uint64_t& cursor) {
    const uint64_t c = cursor;
    uint64_t length;
    if (count - c == 1) {
        length = 1;
    } else if (c >= count - 2) {
        if (k.After(k.At(a, static_cast<int64_t>(count - 2)), k.At(a, static_cast<int64_t>(count - 1)))) {
            k.Swap(k.At(a, static_cast<int64_t>(count - 2)), k.At(a, static_cast<int64_t>(count - 1)));
        }
        length = 2;
    } else {
        uint64_t j = c + 2;
        if (k.After(k.At(a, static_cast<int64_t>(c)), k.At(a, static_cast<int64_t>(c + 1)))) {
            // Strictly descending: equal neighbours end the run, so reversing it keeps stability.
            while (j != count - 1 &&
                   !k.NotAfter(k.At(a, static_cast<int64_t>(j - 1)), k.At(a, static_cast<int64_t>(j)))) {
                ++j;
            }
            for (uint64_t lo = c, hi = j - 1; lo < hi; ++lo, --hi) {
                k.Swap(k.At(a, static_cast<int64_t>(lo)), k.At(a, static_cast<int64_t>(hi)));
            }
        } else {
            while (j != count - 1 && !k.After(k.At(a, static_cast<int64_t>(j - 1)), k.At(a, static_cast<int64_t>(j)))) {
                ++j;
            }
        }
        length = j - c;
    }
    const uint64_t target = minrun < count - c ? minrun : count - c;
    if (length < target) {
        XQSort_InsertionSort(k, k.At(a, static_cast<int64_t>(c)), static_cast<int32_t>(length),
                             static_cast<int32_t>(target));
        length = target;
    }
    runs[top].start = c;
    runs[top].length = length;
    ++top;
    cursor = c + length;
    if (cursor < count) return 1;
    while (top > 1) {
        XQSort_TimSortMergeRuns(k, a, runs, top, storage);
        runs[top - 2].length += runs[top - 1].length;
        --top;
    }
    storage.Release();
    return 0;
}

// Merges runs until the stack invariant is restored; returns the new top count.
template <class K>
uint64_t XQSort_TimSortCollapse(const K& k, typename K::Ptr a, XQSORT_RUN* runs, uint64_t n,
                                XQSORT_TEMP_STORAGE& storage, uint64_t count) {
    while (n > 1) {
        if (n == 2) {
            if (runs[0].length + runs[1].length == count || runs[0].length <= runs[1].length) {
                XQSort_TimSortMergeRuns(k, a, runs, 2, storage);
                runs[0].length += runs[1].length;
                return 1;
            }
            return 2;
        }
        const uint64_t b = runs[n - 3].length;
        const uint64_t c = runs[n - 2].length;
        const uint64_t d = runs[n - 1].length;
        const bool abc = n >= 4 && runs[n - 4].length <= b + c;
        const bool bcd = b <= c + d || abc;
        const bool cd = c <= d;
        if (!bcd && !cd) return n;
        if (bcd && !cd) {
            XQSort_TimSortMergeRuns(k, a, runs, n - 1, storage);
            runs[n - 3].length += runs[n - 2].length;
            runs[n - 2] = runs[n - 1];
        } else {
            XQSort_TimSortMergeRuns(k, a, runs, n, storage);
            runs[n - 2].length += runs[n - 1].length;
        }
        --n;
    }
    return n;
}

inline bool XQSort_TimSortInvariantHolds(const XQSORT_RUN* runs, uint64_t n) {
    if (n < 2) return true;
    if (n == 2) return runs[0].length > runs[1].length;
    const uint64_t a = runs[n - 3].length;
    const uint64_t b = runs[n - 2].length;
    const uint64_t c = runs[n - 1].length;
    return a > b + c && b > c;
}

template <class K>
void XQSort_TimSort(const K& k, typename K::Ptr a, int32_t count) {
    if (count <= 1) return;
    if (count < 64) {
        XQSort_InsertionSort(k, a, 1, count);
        return;
    }
    const uint64_t n = static_cast<uint64_t>(count);
    uint32_t bits = 0;
    for (uint64_t v = n; v != 0; v >>= 1) ++bits;
    const uint32_t shift = (bits > 6 ? bits : 6) - 6;
    const uint64_t minrun = (n >> shift) + ((n & ((uint64_t{1} << shift) - 1)) != 0 ? 1 : 0);
    XQSORT_TEMP_STORAGE storage;
    XQSORT_RUN runs[128];
    uint64_t top = 0;
    uint64_t cursor = 0;
    if (!XQSort_TimSortPushRun(k, a, n, storage, minrun, runs, top, cursor)) return;
    if (!XQSort_TimSortPushRun(k, a, n, storage, minrun, runs, top, cursor)) return;
    for (;;) {
        if (!XQSort_TimSortPushRun(k, a, n, storage, minrun, runs, top, cursor)) return;
        while (!XQSort_TimSortInvariantHolds(runs, top)) top = XQSort_TimSortCollapse(k, a, runs, top, storage, n);
    }
}
