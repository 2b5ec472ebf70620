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
// position and is never compared with itself; the two halves of the range are scanned from
// their starts and mismatched pairs exchanged, then the leftovers of either half are settled.
template <class K>
int32_t XQSort_Partition(const K& k, typename K::Ptr a, int32_t lo, int32_t hi, int32_t pivot) {
    if (lo >= hi) return lo;
    const int32_t last = hi - 1;
    if (pivot != last) k.Swap(k.At(a, pivot), k.At(a, last));
    typename K::Ptr p = k.At(a, last);
    int32_t m = lo + ((hi - lo) >> 1);
    int32_t i = lo;
    int32_t j = m;
    bool leftSettled = false;
    while (i < m) {
        if (j >= last) break;
        while (i < m && k.NotAfter(k.At(a, i), p)) ++i;
        while (j < last && k.After(k.At(a, j), p)) ++j;
        if (i >= m) {
            leftSettled = true;
            break;
        }
        if (j < last) {
            k.Swap(k.At(a, i), k.At(a, j));
            ++i;
            ++j;
        }
    }
    if (!leftSettled) {
        // The right half is used up: everything in [m, last) is after the pivot.
        while (i < m) {
            if (k.NotAfter(k.At(a, i), p)) {
                ++i;
            } else {
                --m;
                if (i == m) break;
                k.Swap(k.At(a, i), k.At(a, m));
            }
        }
    }
    // The left part is settled; [m, j) is after the pivot, [j, last) not yet examined.
    for (; j < last; ++j) {
        if (k.NotAfter(k.At(a, j), p)) {
            if (j != m) k.Swap(k.At(a, j), k.At(a, m));
            ++m;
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
