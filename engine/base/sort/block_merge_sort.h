#pragma once
// In-place stable block merge sort. Distinct elements are gathered at the front of the array;
// some serve as keys that tag which run each block came from, others as an internal buffer, and
// sorted runs are merged pair by pair in blocks of about the square root of the count. With too
// few distinct elements it merges without a buffer (binary search and rotation). No heap memory,
// no recursion. An optional external buffer turns buffer moves into copies; the result is the
// same.
//
// The key search, the block tags and every merge rely on equal elements testing as equal. A
// strict less-than predicate answers the one-call tests After/NotAfter the other way round for
// equal elements, which would take repeated keys for distinct ones and mistag blocks, so the
// predicate kinds answer those two tests from both call directions here (see
// XQSORT_BLOCK_MERGE_TESTS). For a less-or-equal predicate the answers are the same as the
// one-call tests; for a strict one the sort is now sorted and stable as well.

#include <cstdint>
#include <type_traits>

#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

template <class K>
struct XQSORT_BLOCK_MERGE_TESTS : K {
    using Ptr = typename K::Ptr;
    bool After(Ptr x, Ptr y) const { return K::Value(x, y) > 0; }
    bool NotAfter(Ptr x, Ptr y) const { return K::Value(x, y) <= 0; }
};

namespace xqsort_block_merge {

template <class K>
using Ptr = typename K::Ptr;

template <class K>
void SwapRange(const K& k, Ptr<K> a, int64_t x, int64_t y, int64_t n) {
    for (int64_t i = 0; i < n; ++i) k.Swap(k.At(a, x + i), k.At(a, y + i));
}

// Copies n elements from y to x in ascending order (x below y; the ranges may overlap).
template <class K>
void CopyDown(const K& k, Ptr<K> a, int64_t x, int64_t y, int64_t n) {
    for (int64_t i = 0; i < n; ++i) k.Copy(k.At(a, x + i), k.At(a, y + i));
}

}  // namespace xqsort_block_merge

// Stable insertion sort by adjacent exchanges.
template <class K>
void XQSort_SwapInsertionSort(const K& k, typename K::Ptr a, int64_t n) {
    for (int64_t i = 1; i < n; ++i) {
        for (int64_t j = i - 1; j >= 0; --j) {
            if (k.Value(k.At(a, j + 1), k.At(a, j)) >= 0) break;
            k.Swap(k.At(a, j), k.At(a, j + 1));
        }
    }
}

// Fallback for arrays with fewer than four distinct elements: pairs, then bottom-up merges
// without a buffer.
template <class K>
void XQSort_LazyStableSort(const K& k, typename K::Ptr a, int64_t n) {
    for (int64_t m = 1; m < n; m += 2) {
        if (k.After(k.At(a, m - 1), k.At(a, m))) k.Swap(k.At(a, m - 1), k.At(a, m));
    }
    for (int64_t h = 2; h < n; h *= 2) {
        int64_t p = 0;
        for (; p <= n - 2 * h; p += 2 * h) {
            XQSort_MergeInPlace(k, k.At(a, p), static_cast<int32_t>(h), static_cast<int32_t>(h));
        }
        const int64_t rest = n - p;
        if (rest > h) XQSort_MergeInPlace(k, k.At(a, p), static_cast<int32_t>(h), static_cast<int32_t>(rest - h));
    }
}

// Gathers up to `wanted` distinct elements, in order, at the front (the first occurrence of each
// value is kept; all other elements keep their relative order). Returns how many it found.
template <class K>
int64_t XQSort_CollectKeys(const K& k, typename K::Ptr a, int64_t n, int64_t wanted) {
    int64_t h = 1;
    int64_t first = 0;
    for (int64_t u = 1; u < n && h < wanted; ++u) {
        int64_t lo = -1;
        int64_t hi = h;
        while (lo < hi - 1) {
            const int64_t mid = lo + ((hi - lo) >> 1);
            if (k.NotAfter(k.At(a, u), k.At(a, first + mid))) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        const int64_t r = hi;
        if (r == h || !k.Equal(k.At(a, u), k.At(a, first + r))) {
            XQSort_Rotate(k, k.At(a, first), static_cast<int32_t>(h), static_cast<int32_t>(u - (first + h)));
            first = u - h;
            XQSort_Rotate(k, k.At(a, first + r), static_cast<int32_t>(h - r), 1);
            ++h;
        }
    }
    XQSort_Rotate(k, a, static_cast<int32_t>(first), static_cast<int32_t>(h));
    return h;
}

// Merges a[0, na) and a[na, na + nb) into the buffer at a[m] (m < 0), exchanging.
template <class K>
void XQSort_MergeIntoBufferLeft(const K& k, typename K::Ptr a, int64_t na, int64_t nb, int64_t m) {
    int64_t p0 = 0;
    int64_t p1 = na;
    const int64_t end = na + nb;
    while (p1 < end) {
        if (p0 == na || k.After(k.At(a, p0), k.At(a, p1))) {
            k.Swap(k.At(a, m++), k.At(a, p1++));
        } else {
            k.Swap(k.At(a, m++), k.At(a, p0++));
        }
    }
    if (m != p0) xqsort_block_merge::SwapRange(k, a, m, p0, na - p0);
}

template <class K>
void XQSort_MergeIntoBufferLeftCopy(const K& k, typename K::Ptr a, int64_t na, int64_t nb, int64_t m) {
    int64_t p0 = 0;
    int64_t p1 = na;
    const int64_t end = na + nb;
    while (p1 < end) {
        if (p0 == na || k.After(k.At(a, p0), k.At(a, p1))) {
            k.Copy(k.At(a, m++), k.At(a, p1++));
        } else {
            k.Copy(k.At(a, m++), k.At(a, p0++));
        }
    }
    if (m != p0) {
        while (p0 < na) k.Copy(k.At(a, m++), k.At(a, p0++));
    }
}

// Merges a[0, na) and a[na, na + nb) backwards into the buffer of m elements behind them.
template <class K>
void XQSort_MergeIntoBufferRight(const K& k, typename K::Ptr a, int64_t na, int64_t nb, int64_t m) {
    int64_t out = na + nb + m - 1;
    int64_t p2 = na + nb - 1;
    int64_t p1 = na - 1;
    while (p1 >= 0) {
        if (p2 < na || k.After(k.At(a, p1), k.At(a, p2))) {
            k.Swap(k.At(a, out--), k.At(a, p1--));
        } else {
            k.Swap(k.At(a, out--), k.At(a, p2--));
        }
    }
    if (p2 != out) {
        while (p2 >= na) k.Swap(k.At(a, out--), k.At(a, p2--));
    }
}

// Merges a rest of restLength elements of stream restStream with the following block of
// length2 elements of the other stream into the buffer bufferLength positions lower. The stream-0
// element wins ties. What is left over of the two becomes the new rest.
template <class K>
void XQSort_SmartMergeBuffered(const K& k, typename K::Ptr a, int64_t& restLength, int& restStream, int64_t length2,
                               int64_t bufferLength) {
    int64_t out = -bufferLength;
    int64_t p1 = 0;
    int64_t p2 = restLength;
    int64_t q1 = restLength;
    int64_t q2 = restLength + length2;
    const int f = 1 - restStream;
    while (p1 < q1 && p2 < q2) {
        if (k.Value(k.At(a, p1), k.At(a, p2)) - f < 0) {
            k.Swap(k.At(a, out++), k.At(a, p1++));
        } else {
            k.Swap(k.At(a, out++), k.At(a, p2++));
        }
    }
    if (p1 < q1) {
        restLength = q1 - p1;
        while (p1 < q1) k.Swap(k.At(a, --q1), k.At(a, --q2));
    } else {
        restLength = q2 - p2;
        restStream = f;
    }
}

template <class K>
void XQSort_SmartMergeCopy(const K& k, typename K::Ptr a, int64_t& restLength, int& restStream, int64_t length2,
                           int64_t bufferLength) {
    int64_t out = -bufferLength;
    int64_t p1 = 0;
    int64_t p2 = restLength;
    int64_t q1 = restLength;
    int64_t q2 = restLength + length2;
    const int f = 1 - restStream;
    while (p1 < q1 && p2 < q2) {
        if (k.Value(k.At(a, p1), k.At(a, p2)) - f < 0) {
            k.Copy(k.At(a, out++), k.At(a, p1++));
        } else {
            k.Copy(k.At(a, out++), k.At(a, p2++));
        }
    }
    if (p1 < q1) {
        restLength = q1 - p1;
        while (p1 < q1) k.Copy(k.At(a, --q2), k.At(a, --q1));
    } else {
        restLength = q2 - p2;
        restStream = f;
    }
}

template <class K>
void XQSort_SmartMergeInPlace(const K& k, typename K::Ptr a, int64_t& restLength, int& restStream, int64_t length2) {
    if (length2 == 0) return;
    int64_t l1 = restLength;
    int64_t l2 = length2;
    const int f = 1 - restStream;
    if (l1 != 0 && k.Value(k.At(a, l1 - 1), k.At(a, l1)) - f >= 0) {
        while (l1 != 0) {
            int64_t lo = -1;
            int64_t hi = l2;
            while (lo < hi - 1) {
                const int64_t mid = lo + ((hi - lo) >> 1);
                const bool goesFirst = f != 0 ? k.After(a, k.At(a, l1 + mid)) : k.NotAfter(k.At(a, l1 + mid), a);
                if (goesFirst) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            const int64_t h = hi;
            if (h != 0) {
                XQSort_Rotate(k, a, static_cast<int32_t>(l1), static_cast<int32_t>(h));
                a = k.At(a, h);
                l2 -= h;
            }
            if (l2 == 0) {
                restLength = l1;
                return;
            }
            do {
                a = k.At(a, 1);
                --l1;
            } while (l1 != 0 && k.Value(a, k.At(a, l1)) - f < 0);
        }
    }
    restLength = l2;
    restStream = f;
}

// Merges the tagged blocks of one pair of runs. Block i comes from the first run when its key is
// before midKey. tailBlocks further first-run blocks and the lastLength elements of the second
// run's incomplete block follow.
template <class K>
void XQSort_MergeTaggedBlocks(const K& k, typename K::Ptr keys, typename K::Ptr midKey, typename K::Ptr a,
                              int64_t blockCount, int64_t b, bool useBuffer, int64_t tailBlocks, int64_t lastLength) {
    if (blockCount == 0) {
        const int64_t l = tailBlocks * b;
        if (useBuffer) {
            XQSort_MergeIntoBufferLeft(k, a, l, lastLength, -b);
        } else {
            XQSort_MergeInPlace(k, a, static_cast<int32_t>(l), static_cast<int32_t>(lastLength));
        }
        return;
    }
    int64_t restLength = b;
    int restStream = k.Before(keys, midKey) ? 0 : 1;
    int64_t pos = b;
    for (int64_t c = 1; c < blockCount; ++c, pos += b) {
        const int64_t restStart = pos - restLength;
        const int s = k.Before(k.At(keys, c), midKey) ? 0 : 1;
        if (s == restStream) {
            if (useBuffer) xqsort_block_merge::SwapRange(k, a, restStart - b, restStart, restLength);
            restLength = b;
        } else if (useBuffer) {
            XQSort_SmartMergeBuffered(k, k.At(a, restStart), restLength, restStream, b, b);
        } else {
            XQSort_SmartMergeInPlace(k, k.At(a, restStart), restLength, restStream, b);
        }
    }
    int64_t restStart = pos - restLength;
    if (lastLength != 0) {
        if (restStream != 0) {
            if (useBuffer) xqsort_block_merge::SwapRange(k, a, restStart - b, restStart, restLength);
            restStart = pos;
            restLength = tailBlocks * b;
            restStream = 0;
        } else {
            restLength += tailBlocks * b;
        }
        if (useBuffer) {
            XQSort_MergeIntoBufferLeft(k, k.At(a, restStart), restLength, lastLength, -b);
        } else {
            XQSort_MergeInPlace(k, k.At(a, restStart), static_cast<int32_t>(restLength),
                                static_cast<int32_t>(lastLength));
        }
    } else if (useBuffer) {
        xqsort_block_merge::SwapRange(k, a, restStart, restStart - b, restLength);
    }
}

template <class K>
void XQSort_MergeTaggedBlocksCopy(const K& k, typename K::Ptr keys, typename K::Ptr midKey, typename K::Ptr a,
                                  int64_t blockCount, int64_t b, int64_t tailBlocks, int64_t lastLength) {
    if (blockCount == 0) {
        XQSort_MergeIntoBufferLeftCopy(k, a, tailBlocks * b, lastLength, -b);
        return;
    }
    int64_t restLength = b;
    int restStream = k.Before(keys, midKey) ? 0 : 1;
    int64_t pos = b;
    for (int64_t c = 1; c < blockCount; ++c, pos += b) {
        const int64_t restStart = pos - restLength;
        const int s = k.Before(k.At(keys, c), midKey) ? 0 : 1;
        if (s == restStream) {
            xqsort_block_merge::CopyDown(k, a, restStart - b, restStart, restLength);
            restLength = b;
        } else {
            XQSort_SmartMergeCopy(k, k.At(a, restStart), restLength, restStream, b, b);
        }
    }
    int64_t restStart = pos - restLength;
    if (lastLength != 0) {
        if (restStream != 0) {
            xqsort_block_merge::CopyDown(k, a, restStart - b, restStart, restLength);
            restStart = pos;
            restLength = tailBlocks * b;
            restStream = 0;
        } else {
            restLength += tailBlocks * b;
        }
        XQSort_MergeIntoBufferLeftCopy(k, k.At(a, restStart), restLength, lastLength, -b);
    } else {
        xqsort_block_merge::CopyDown(k, a, restStart - b, restStart, restLength);
    }
}

// Sorts runs of 2 * kn elements at a[0, n) using the kn elements before a as buffer; the buffer
// ends up before a again.
template <class K>
void XQSort_BuildRuns(const K& k, typename K::Ptr a, int64_t n, int64_t kn, typename K::Ptr buffer, int64_t capacity) {
    int64_t e = kn < capacity ? kn : capacity;
    while (e & (e - 1)) e &= e - 1;
    int64_t h;
    if (e > 0) {
        k.CopyRange(buffer, k.At(a, -e), e);
        for (int64_t m = 1; m < n; m += 2) {
            const int64_t u = k.After(k.At(a, m - 1), k.At(a, m)) ? 1 : 0;
            k.Copy(k.At(a, m - 3), k.At(a, m - 1 + u));
            k.Copy(k.At(a, m - 2), k.At(a, m - u));
        }
        if (n % 2 != 0) k.Copy(k.At(a, n - 3), k.At(a, n - 1));
        a = k.At(a, -2);
        for (h = 2; h < e; h *= 2) {
            int64_t p = 0;
            for (; p <= n - 2 * h; p += 2 * h) XQSort_MergeIntoBufferLeftCopy(k, k.At(a, p), h, h, -h);
            if (n - p > h) {
                XQSort_MergeIntoBufferLeftCopy(k, k.At(a, p), h, n - p - h, -h);
            } else {
                for (; p < n; ++p) k.Copy(k.At(a, p - h), k.At(a, p));
            }
            a = k.At(a, -h);
        }
        k.CopyRange(k.At(a, n), buffer, e);
        h = e;
    } else {
        for (int64_t m = 1; m < n; m += 2) {
            const int64_t u = k.After(k.At(a, m - 1), k.At(a, m)) ? 1 : 0;
            k.Swap(k.At(a, m - 3), k.At(a, m - 1 + u));
            k.Swap(k.At(a, m - 2), k.At(a, m - u));
        }
        if (n % 2 != 0) k.Swap(k.At(a, n - 1), k.At(a, n - 3));
        a = k.At(a, -2);
        h = 2;
    }
    for (; h < kn; h *= 2) {
        int64_t p = 0;
        for (; p <= n - 2 * h; p += 2 * h) XQSort_MergeIntoBufferLeft(k, k.At(a, p), h, h, -h);
        if (n - p > h) {
            XQSort_MergeIntoBufferLeft(k, k.At(a, p), h, n - p - h, -h);
        } else {
            XQSort_Rotate(k, k.At(a, p - h), static_cast<int32_t>(h), static_cast<int32_t>(n - p));
        }
        a = k.At(a, -h);
    }
    const int64_t r = n % (2 * kn);
    int64_t p = n - r;
    if (r <= kn) {
        XQSort_Rotate(k, k.At(a, p), static_cast<int32_t>(r), static_cast<int32_t>(kn));
    } else {
        XQSort_MergeIntoBufferRight(k, k.At(a, p), kn, r - kn, kn);
    }
    while (p > 0) {
        p -= 2 * kn;
        XQSort_MergeIntoBufferRight(k, k.At(a, p), kn, kn, kn);
    }
}

// Merges pairs of sorted runs of runLength elements at a[0, n) into runs of twice that length,
// block by block with blocks of b elements, tagged by the keys.
template <class K>
void XQSort_CombineRuns(const K& k, typename K::Ptr keys, typename K::Ptr a, int64_t n, int64_t runLength, int64_t b,
                        bool useBuffer, typename K::Ptr buffer) {
    const int64_t pairs = n / (2 * runLength);
    int64_t rest = n % (2 * runLength);
    if (rest <= runLength) {
        n -= rest;
        rest = 0;
    }
    if (buffer != nullptr) k.CopyRange(buffer, k.At(a, -b), b);
    for (int64_t pair = 0; pair <= pairs; ++pair) {
        if (pair == pairs && rest == 0) break;
        typename K::Ptr a1 = k.At(a, 2 * runLength * pair);
        const int64_t blocks = (pair == pairs ? rest : 2 * runLength) / b;
        XQSort_SwapInsertionSort(k, keys, blocks + (pair == pairs ? 1 : 0));
        int64_t midKey = runLength / b;
        // Selection of blocks by their first elements, ties broken by the keys.
        for (int64_t u = 1; u < blocks; ++u) {
            int64_t p = u - 1;
            for (int64_t w = u; w < blocks; ++w) {
                const int c = k.Value(k.At(a1, p * b), k.At(a1, w * b));
                if (c > 0 || (c == 0 && k.After(k.At(keys, p), k.At(keys, w)))) p = w;
            }
            if (p != u - 1) {
                xqsort_block_merge::SwapRange(k, a1, (u - 1) * b, p * b, b);
                k.Swap(k.At(keys, u - 1), k.At(keys, p));
                if (midKey == u - 1 || midKey == p) midKey ^= (u - 1) ^ p;
            }
        }
        int64_t tailBlocks = 0;
        const int64_t lastLength = pair == pairs ? rest % b : 0;
        if (lastLength != 0) {
            while (tailBlocks < blocks && k.Before(k.At(a1, blocks * b), k.At(a1, (blocks - tailBlocks - 1) * b))) {
                ++tailBlocks;
            }
        }
        if (buffer != nullptr) {
            XQSort_MergeTaggedBlocksCopy(k, keys, k.At(keys, midKey), a1, blocks - tailBlocks, b, tailBlocks,
                                         lastLength);
        } else {
            XQSort_MergeTaggedBlocks(k, keys, k.At(keys, midKey), a1, blocks - tailBlocks, b, useBuffer, tailBlocks,
                                     lastLength);
        }
    }
    if (buffer != nullptr) {
        for (int64_t p = n - 1; p >= 0; --p) k.Copy(k.At(a, p), k.At(a, p - b));
        k.CopyRange(k.At(a, -b), buffer, b);
    } else if (useBuffer) {
        for (int64_t p = n - 1; p >= 0; --p) k.Swap(k.At(a, p), k.At(a, p - b));
    }
}

// Sorts count elements stably in place. buffer/capacity name an optional external work buffer
// in elements (none and 0 for the internal buffer only; a capacity below 2 counts as none).
template <class K0>
void XQSort_BlockMergeSort(const K0& kind, typename K0::Ptr array, int32_t count, typename K0::Ptr buffer,
                           int32_t bufferCapacity) {
    using K = std::conditional_t<K0::kIsPredicate, XQSORT_BLOCK_MERGE_TESTS<K0>, K0>;
    const K k = [&kind] {
        if constexpr (K0::kIsPredicate) {
            return K{kind};
        } else {
            return kind;
        }
    }();
    if (buffer == nullptr || bufferCapacity < 2) {
        buffer = nullptr;
        bufferCapacity = 0;
    }
    const int64_t n = count;
    if (n < 16) {
        XQSort_SwapInsertionSort(k, array, n);
        return;
    }
    int64_t l = 1;
    while (l * l < n) l *= 2;
    int64_t keyCount = (n - 1) / l + 1;
    const int64_t found = XQSort_CollectKeys(k, array, n, keyCount + l);
    bool haveBuffer = true;
    if (found < keyCount + l) {
        if (found < 4) {
            XQSort_LazyStableSort(k, array, n);
            return;
        }
        keyCount = l;
        while (keyCount > found) keyCount /= 2;
        haveBuffer = false;
        l = 0;
    }
    const int64_t start = l + keyCount;
    int64_t runLength = haveBuffer ? l : keyCount;
    XQSort_BuildRuns(k, k.At(array, start), n - start, runLength, haveBuffer ? buffer : nullptr,
                     haveBuffer ? bufferCapacity : 0);
    for (;;) {
        runLength *= 2;
        if (!(n - start > runLength)) break;
        int64_t b = l;
        bool useBuffer = haveBuffer;
        if (!haveBuffer) {
            if (keyCount > 4 && (keyCount / 8) * keyCount >= runLength) {
                b = keyCount / 2;
                useBuffer = true;
            } else {
                int64_t blocksWanted = 1;
                uint64_t s = static_cast<uint64_t>(runLength) * static_cast<uint64_t>(found) / 2;
                while (blocksWanted < keyCount && s != 0) {
                    blocksWanted *= 2;
                    s /= 8;
                }
                b = (2 * runLength) / blocksWanted;
            }
        }
        typename K::Ptr passBuffer = useBuffer && b <= bufferCapacity ? buffer : nullptr;
        XQSort_CombineRuns(k, array, k.At(array, start), n - start, runLength, b, useBuffer, passBuffer);
    }
    XQSort_SwapInsertionSort(k, array, start);
    XQSort_MergeInPlace(k, array, static_cast<int32_t>(start), static_cast<int32_t>(n - start));
}
