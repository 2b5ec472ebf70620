#pragma once
// Small generic routines shared by the sort algorithms: insertion sort, median of three, the
// partition around a pivot, the pivot choice, block rotation and the merge without a buffer.
// Every routine is a template over an instance kind of sort_kinds.h.

#include <cstdint>

#include "engine/base/sort/sort_kinds.h"

// Stable insertion sort of [0, end), taking [0, start) as already in order. An element moves
// left only past elements that are strictly after it. The element being inserted is held aside,
// so record comparators may receive the address of that copy.
template <class K>
void XQSort_InsertionSort(const K& k, typename K::Ptr a, int32_t start, int32_t end) {
    if (start < 1) start = 1;  // the first element is trivially in place
    if (start >= end) return;
    typename K::Holder held(k);
    typename K::Ptr x = held.element;
    for (int32_t i = start; i < end; ++i) {
        if (k.Value(k.At(a, i - 1), k.At(a, i)) <= 0) continue;
        if (x == nullptr) {
            // No room to hold the element aside: walk it left by exchanges, same result.
            int32_t j = i;
            do {
                k.Swap(k.At(a, j - 1), k.At(a, j));
                --j;
            } while (j > 0 && k.Value(k.At(a, j - 1), k.At(a, j)) > 0);
            continue;
        }
        k.Copy(x, k.At(a, i));
        int32_t j = i - 1;
        while (j >= 0 && k.Value(k.At(a, j), x) > 0) {
            k.Copy(k.At(a, j + 1), k.At(a, j));
            --j;
        }
        k.Copy(k.At(a, j + 1), x);
    }
}

// Which of the positions i, j, m holds the median element; moves nothing. Three equal elements
// give j.
template <class K>
int32_t XQSort_MedianOfThree(const K& k, typename K::Ptr a, int32_t i, int32_t j, int32_t m) {
    if (k.After(k.At(a, i), k.At(a, j))) {
        if (k.NotAfter(k.At(a, i), k.At(a, m))) return i;
        return k.NotAfter(k.At(a, m), k.At(a, j)) ? j : m;
    }
    if (k.NotAfter(k.At(a, j), k.At(a, m))) return j;
    return k.NotAfter(k.At(a, m), k.At(a, i)) ? i : m;
}

// Partitions [lo, hi) around the element at `pivot` and returns the pivot's final position m:
// [lo, m) holds elements not after it, (m, hi) elements after it. The pivot waits in the last
// position and is never compared with itself.
//
// The range is split into halves at mid = lo + (hi - lo) / 2. In order, the k-th element of the
// left half that is after the pivot is exchanged with the k-th element of the right half that is
// not after it. When the right half runs out of such elements first, the rest of the left half
// is compacted from both ends; when the left half runs out first, the rest of the right half is
// gathered Lomuto-style behind the left part. Pairing classifies blocks of elements first and
// exchanges afterwards, so the comparator's answers drive no branches in the hot loop; the
// arrangement is the same as pairing element by element.
template <class K>
int32_t XQSort_Partition(const K& k, typename K::Ptr a, int32_t lo, int32_t hi, int32_t pivot) {
    if (lo >= hi) return lo;
    const int32_t last = hi - 1;
    if (pivot != last) k.Swap(k.At(a, pivot), k.At(a, last));
    typename K::Ptr p = k.At(a, last);
    const int32_t half = lo + ((hi - lo) >> 1);
    int32_t m = half;

    constexpr int32_t kBlock = 128;
    uint8_t leftOffsets[kBlock];
    uint8_t rightOffsets[kBlock];
    uint8_t flags[kBlock];
    int32_t leftCount = 0, leftTaken = 0, leftBase = lo, leftScan = lo;
    int32_t rightCount = 0, rightTaken = 0, rightBase = half, rightScan = half;
    bool leftUsedUp;
    for (;;) {
        if (leftTaken == leftCount) {
            if (leftScan >= half) {
                leftUsedUp = true;
                break;
            }
            // Offsets of the next left block's elements that are after the pivot.
            leftBase = leftScan;
            const int32_t end = half - leftScan < kBlock ? half : leftScan + kBlock;
            leftCount = 0;
            leftTaken = 0;
            // Answers first, at addresses that do not depend on them; then the offsets.
            for (int32_t t = leftScan; t < end; ++t) flags[t - leftBase] = k.After(k.At(a, t), p) ? 1 : 0;
            for (int32_t o = 0; o < end - leftBase; ++o) {
                leftOffsets[leftCount] = static_cast<uint8_t>(o);
                leftCount += flags[o];
            }
            leftScan = end;
            continue;
        }
        if (rightTaken == rightCount) {
            if (rightScan >= last) {
                leftUsedUp = false;
                break;
            }
            // Offsets of the next right block's elements that are not after the pivot.
            rightBase = rightScan;
            const int32_t end = last - rightScan < kBlock ? last : rightScan + kBlock;
            rightCount = 0;
            rightTaken = 0;
            for (int32_t t = rightScan; t < end; ++t) flags[t - rightBase] = k.NotAfter(k.At(a, t), p) ? 1 : 0;
            for (int32_t o = 0; o < end - rightBase; ++o) {
                rightOffsets[rightCount] = static_cast<uint8_t>(o);
                rightCount += flags[o];
            }
            rightScan = end;
            continue;
        }
        const int32_t pairs =
            leftCount - leftTaken < rightCount - rightTaken ? leftCount - leftTaken : rightCount - rightTaken;
        for (int32_t c = 0; c < pairs; ++c) {
            k.Swap(k.At(a, leftBase + leftOffsets[leftTaken + c]), k.At(a, rightBase + rightOffsets[rightTaken + c]));
        }
        leftTaken += pairs;
        rightTaken += pairs;
    }
    if (leftUsedUp) {
        // Everything in [half, first unpaired right element) is after the pivot: gather the
        // remaining not-after elements of the right half at m, in order.
        for (; rightTaken < rightCount; ++rightTaken) {
            const int32_t j = rightBase + rightOffsets[rightTaken];
            if (j != m) k.Swap(k.At(a, j), k.At(a, m));
            ++m;
        }
        for (int32_t j = rightScan; j < last; ++j) {
            if (k.NotAfter(k.At(a, j), p)) {
                if (j != m) k.Swap(k.At(a, j), k.At(a, m));
                ++m;
            }
        }
    } else {
        // The right half is used up, so all of [half, last) is after the pivot: compact the rest
        // of the left half from both ends. Elements of the block classified last are not
        // compared again; `source` is the position an element held before this phase moved it.
        uint64_t afterBits[kBlock / 64] = {};
        for (int32_t c = leftTaken; c < leftCount; ++c)
            afterBits[leftOffsets[c] >> 6] |= uint64_t{1} << (leftOffsets[c] & 63);
        int32_t i = leftTaken < leftCount ? leftBase + leftOffsets[leftTaken] : leftScan;
        int32_t source = i;
        while (i < m) {
            bool after;
            if (source < leftScan) {
                const int32_t offset = source - leftBase;
                after = ((afterBits[offset >> 6] >> (offset & 63)) & 1) != 0;
            } else {
                after = k.After(k.At(a, i), p);
            }
            if (!after) {
                source = ++i;
            } else {
                --m;
                if (i == m) break;
                k.Swap(k.At(a, i), k.At(a, m));
                source = m;
            }
        }
    }
    if (m != last) k.Swap(k.At(a, last), k.At(a, m));
    return m;
}

// Pivot position for [lo, hi): the median of three samples up to 45 elements, the median of
// three medians of three (samples spread at n / 8) from 46 on. Compares only.
template <class K>
int32_t XQSort_ChoosePivot(const K& k, typename K::Ptr a, int32_t lo, int32_t hi) {
    const int32_t n = hi - lo;
    if (n <= 45) return XQSort_MedianOfThree(k, a, lo, lo + (n >> 1), hi - 1);
    const int32_t s = n >> 3;
    int32_t m1 = XQSort_MedianOfThree(k, a, lo, lo + s, lo + 2 * s);
    int32_t m2 = XQSort_MedianOfThree(k, a, lo + 3 * s, lo + 4 * s, lo + 5 * s);
    int32_t m3 = XQSort_MedianOfThree(k, a, lo + 6 * s, lo + 7 * s, hi - 1);
    return XQSort_MedianOfThree(k, a, m1, m2, m3);
}

// Exchanges the adjacent blocks a[0, na) and a[na, na + nb) by block exchanges.
template <class K>
void XQSort_Rotate(const K& k, typename K::Ptr a, int32_t na, int32_t nb) {
    while (na > 0 && nb > 0) {
        if (nb < na) {
            for (int32_t i = 0; i < nb; ++i) k.Swap(k.At(a, na - nb + i), k.At(a, na + i));
            na -= nb;
        } else {
            for (int32_t i = 0; i < na; ++i) k.Swap(k.At(a, i), k.At(a, na + i));
            a = k.At(a, na);
            nb -= na;
        }
    }
}

// Stable merge of the sorted runs a[0, na) and a[na, na + nb) without any buffer, by binary
// search and rotation. On ties the left run's element goes first.
template <class K>
void XQSort_MergeInPlace(const K& k, typename K::Ptr a, int32_t na, int32_t nb) {
    if (na < nb) {
        while (na != 0) {
            // How many leading elements of the right run go before a[0].
            int32_t lo = -1;
            int32_t hi = nb;
            while (lo < hi - 1) {
                int32_t mid = lo + ((hi - lo) >> 1);
                if (k.After(a, k.At(a, na + mid))) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            if (hi != 0) {
                XQSort_Rotate(k, a, na, hi);
                a = k.At(a, hi);
                nb -= hi;
            }
            if (nb == 0) break;
            do {
                a = k.At(a, 1);
                --na;
            } while (na != 0 && k.NotAfter(a, k.At(a, na)));
        }
    } else {
        while (nb != 0) {
            // How many elements of the left run stay before the right run's last element.
            int32_t lo = -1;
            int32_t hi = na;
            while (lo < hi - 1) {
                int32_t mid = lo + ((hi - lo) >> 1);
                if (k.After(k.At(a, mid), k.At(a, na + nb - 1))) {
                    hi = mid;
                } else {
                    lo = mid;
                }
            }
            if (hi != na) {
                XQSort_Rotate(k, k.At(a, hi), na - hi, nb);
                na = hi;
            }
            if (na == 0) break;
            do {
                --nb;
            } while (nb != 0 && k.NotAfter(k.At(a, na - 1), k.At(a, na + nb - 1)));
        }
    }
}
