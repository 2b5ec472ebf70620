// The routines of the sort library one by one: the worked examples of each routine, comparator
// call counts where they are part of the contract, the selection on many equal keys, the partial
// sort, and the block merge sort with external buffers and strict predicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "engine/base/sort/block_merge_sort.h"
#include "engine/base/sort/heap_sort.h"
#include "engine/base/sort/merge_sort.h"
#include "engine/base/sort/select.h"
#include "engine/base/sort/shell_sort.h"
#include "engine/base/sort/sort.h"
#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/sort_primitives.h"

namespace {

// Pointer-kind arrays of small integers stored in the pointer values.
using Values = std::vector<void*>;
void* V(intptr_t x) { return reinterpret_cast<void*>(x); }
intptr_t I(const void* p) { return reinterpret_cast<intptr_t>(p); }
Values Make(std::initializer_list<intptr_t> xs) {
    Values v;
    for (intptr_t x : xs) v.push_back(V(x));
    return v;
}
std::vector<intptr_t> Ints(const Values& v) {
    std::vector<intptr_t> r;
    for (void* p : v) r.push_back(I(p));
    return r;
}

int gCalls;
std::vector<std::pair<intptr_t, intptr_t>> gLog;
int CompareInts(const void* a, const void* b) {
    ++gCalls;
    gLog.emplace_back(I(a), I(b));
    return (I(a) > I(b)) - (I(a) < I(b));
}
void Reset() {
    gCalls = 0;
    gLog.clear();
}

const XQSORT_KIND_4 kAscending{{}, CompareInts, nullptr};
const XQSORT_KIND_6 kDescending{{}, CompareInts, nullptr};

TEST(SortInsertion, SortsFromTheGivenOrderedPrefix) {
    Values v = Make({3, 1, 2});
    XQSort_InsertionSort(kAscending, v.data(), 0, 3);
    EXPECT_EQ(Ints(v), (std::vector<intptr_t>{1, 2, 3}));
    v = Make({1, 5, 3});
    XQSort_InsertionSort(kAscending, v.data(), 2, 3);
    EXPECT_EQ(Ints(v), (std::vector<intptr_t>{1, 3, 5}));
    // The prefix is taken as ordered and not examined.
    v = Make({5, 1, 3});
    XQSort_InsertionSort(kAscending, v.data(), 2, 3);
    EXPECT_EQ(Ints(v), (std::vector<intptr_t>{5, 1, 3}));
    Reset();
    XQSort_InsertionSort(kAscending, v.data(), 3, 3);
    XQSort_InsertionSort(kAscending, v.data(), 3, 1);
    EXPECT_EQ(gCalls, 0);
}

TEST(SortMedianOfThree, ReturnsThePositionOfTheMiddleElement) {
    std::vector<intptr_t> p = {1, 2, 3};
    do {
        Values v = Make({p[0], p[1], p[2]});
        int32_t m = XQSort_MedianOfThree(kAscending, v.data(), 0, 1, 2);
        EXPECT_EQ(I(v[m]), 2);
    } while (std::next_permutation(p.begin(), p.end()));
    Values same = Make({5, 5, 5});
    EXPECT_EQ(XQSort_MedianOfThree(kAscending, same.data(), 0, 1, 2), 1);
}

TEST(SortPartition, SplitsAroundThePivotAndReturnsItsPlace) {
    Values v = Make({9, 8, 7, 1, 2, 3});
    int32_t m = XQSort_Partition(kAscending, v.data(), 0, 6, 5);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(I(v[2]), 3);
    EXPECT_EQ(std::max(I(v[0]), I(v[1])), 2);
    EXPECT_EQ(std::min({I(v[3]), I(v[4]), I(v[5])}), 7);

    Values equal(20, V(4));
    EXPECT_EQ(XQSort_Partition(kAscending, equal.data(), 0, 20, 7), 19);

    Reset();
    Values one = Make({1});
    EXPECT_EQ(XQSort_Partition(kAscending, one.data(), 0, 1, 0), 0);
    EXPECT_EQ(gCalls, 0);
    Values two = Make({2, 1});
    m = XQSort_Partition(kAscending, two.data(), 0, 2, 1);
    EXPECT_EQ(gCalls, 1);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(Ints(two), (std::vector<intptr_t>{1, 2}));
}

TEST(SortPartition, RandomRangesHoldThePartitionProperty) {
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        const int32_t n = 1 + static_cast<int32_t>(rng() % 60);
        Values v;
        for (int32_t i = 0; i < n; ++i) v.push_back(V(static_cast<intptr_t>(rng() % 10)));
        const int32_t pivot = static_cast<int32_t>(rng() % n);
        const intptr_t pivotValue = I(v[pivot]);
        const int32_t m = XQSort_Partition(kAscending, v.data(), 0, n, pivot);
        ASSERT_EQ(I(v[m]), pivotValue);
        for (int32_t i = 0; i < m; ++i) ASSERT_LE(I(v[i]), pivotValue);
        for (int32_t i = m + 1; i < n; ++i) ASSERT_GT(I(v[i]), pivotValue);
    }
}

// Element-by-element pairing: scan both halves in step, exchange each mismatched pair, then
// settle the leftovers of whichever half remains. The library's partition classifies blocks
// first; both must leave the same arrangement.
template <class K>
int32_t StepwisePartition(const K& k, typename K::Ptr a, int32_t lo, int32_t hi, int32_t pivot) {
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
        if (j < last) k.Swap(k.At(a, i++), k.At(a, j++));
    }
    if (!leftSettled) {
        while (i < m) {
            if (k.NotAfter(k.At(a, i), p)) {
                ++i;
            } else {
                if (i == --m) break;
                k.Swap(k.At(a, i), k.At(a, m));
            }
        }
    }
    for (; j < last; ++j) {
        if (k.NotAfter(k.At(a, j), p)) {
            if (j != m) k.Swap(k.At(a, j), k.At(a, m));
            ++m;
        }
    }
    if (m != last) k.Swap(k.At(a, last), k.At(a, m));
    return m;
}

int LessEqualInts(const void* a, const void* b, void*) { return I(a) <= I(b); }
int LessInts(const void* a, const void* b, void*) { return I(a) < I(b); }

TEST(SortPartition, BlockPairingMatchesStepwisePairing) {
    std::mt19937 rng(17);
    const XQSORT_KIND_8 lessEqual{{}, LessEqualInts, nullptr};
    const XQSORT_KIND_9 strictDescending{{}, LessInts, nullptr};
    for (int round = 0; round < 3000; ++round) {
        const int32_t n = 1 + static_cast<int32_t>(round < 2000 ? rng() % 300 : rng() % 5000);
        const uint32_t distinct = 1 + rng() % (round % 2 ? 4 : 100000);
        Values v;
        for (int32_t i = 0; i < n; ++i) v.push_back(V(static_cast<intptr_t>(rng() % distinct)));
        if (round % 7 == 0) std::sort(v.begin(), v.end());
        if (round % 11 == 0) std::reverse(v.begin(), v.end());
        const int32_t lo = static_cast<int32_t>(rng() % n);
        const int32_t hi = lo + 1 + static_cast<int32_t>(rng() % (n - lo));
        const int32_t pivot = lo + static_cast<int32_t>(rng() % (hi - lo));
        Values a = v;
        Values b = v;
        ASSERT_EQ(XQSort_Partition(kAscending, a.data(), lo, hi, pivot),
                  StepwisePartition(kAscending, b.data(), lo, hi, pivot));
        ASSERT_EQ(a, b) << n << " " << lo << " " << hi << " " << pivot;
        a = v;
        b = v;
        ASSERT_EQ(XQSort_Partition(lessEqual, a.data(), lo, hi, pivot),
                  StepwisePartition(lessEqual, b.data(), lo, hi, pivot));
        ASSERT_EQ(a, b);
        a = v;
        b = v;
        ASSERT_EQ(XQSort_Partition(strictDescending, a.data(), lo, hi, pivot),
                  StepwisePartition(strictDescending, b.data(), lo, hi, pivot));
        ASSERT_EQ(a, b);
    }
}

TEST(SortChoosePivot, SamplesSpreadOverTheRange) {
    struct Case {
        int32_t n;
        std::vector<intptr_t> samples;
    };
    for (const Case& c : {Case{45, {0, 22, 44}}, Case{46, {0, 5, 10, 15, 20, 25, 30, 35, 45}},
                          Case{1000, {0, 125, 250, 375, 500, 625, 750, 875, 999}}}) {
        Values v;
        for (int32_t i = 0; i < c.n; ++i) v.push_back(V(i));
        Reset();
        const int32_t pivot = XQSort_ChoosePivot(kAscending, v.data(), 0, c.n);
        std::vector<intptr_t> seen;
        for (auto [a, b] : gLog) {
            seen.push_back(a);
            seen.push_back(b);
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen, c.samples) << c.n;
        // On an ordered range the middle sample wins.
        EXPECT_EQ(pivot, c.n <= 45 ? c.n / 2 : 4 * (c.n >> 3)) << c.n;
    }
}

// Records (key, tag) for the call-count and order examples.
struct Rec {
    int32_t key;
    int32_t tag;
};
int CompareRec(const void* a, const void* b) {
    ++gCalls;
    const auto* x = static_cast<const Rec*>(a);
    const auto* y = static_cast<const Rec*>(b);
    return (x->key > y->key) - (x->key < y->key);
}
int LessRec(const void* a, const void* b) { return static_cast<const Rec*>(a)->key < static_cast<const Rec*>(b)->key; }
int LessEqualRec(const void* a, const void* b) {
    return static_cast<const Rec*>(a)->key <= static_cast<const Rec*>(b)->key;
}
std::vector<int32_t> Tags(const std::vector<Rec>& v) {
    std::vector<int32_t> t;
    for (const Rec& r : v) t.push_back(r.tag);
    return t;
}

TEST(SortHeap, ExchangesEqualElementsAsIfTheyDiffered) {
    std::vector<Rec> v;
    for (int32_t i = 0; i < 7; ++i) v.push_back({1, i});
    Reset();
    XQSort_HeapSort(XQSORT_KIND_0{{sizeof(Rec)}, CompareRec, nullptr}, reinterpret_cast<unsigned char*>(v.data()), 7);
    EXPECT_EQ(Tags(v), (std::vector<int32_t>{3, 0, 2, 1, 4, 5, 6}));
    EXPECT_EQ(gCalls, 18);
}

TEST(SortHeap, SortsWithBoundedComparisons) {
    Values v = Make({2, 1});
    Reset();
    XQSort_HeapSort(kAscending, v.data(), 2);
    EXPECT_EQ(gCalls, 1);
    EXPECT_EQ(Ints(v), (std::vector<intptr_t>{1, 2}));
    Reset();
    XQSort_HeapSort(kAscending, v.data(), 1);
    XQSort_HeapSort(kAscending, v.data(), 0);
    EXPECT_EQ(gCalls, 0);
    v = Make({1, 3, 2});
    XQSort_HeapSort(kDescending, v.data(), 3);
    EXPECT_EQ(Ints(v), (std::vector<intptr_t>{3, 2, 1}));

    Values big;
    for (int32_t i = 0; i < 1000; ++i) big.push_back(V(i));
    std::shuffle(big.begin(), big.end(), std::mt19937(1));
    Reset();
    XQSort_HeapSort(kAscending, big.data(), 1000);
    EXPECT_TRUE(std::is_sorted(big.begin(), big.end()));
    EXPECT_GT(gCalls, 9000);
    EXPECT_LT(gCalls, 13000);
}

TEST(SortShell, SortsOnlyItsRange) {
    Values v = Make({5, 1, 4, 2, 3});
    XQSort_ShellSort(kAscending, v.data(), 0, 5);
    EXPECT_EQ(Ints(v), (std::vector<intptr_t>{1, 2, 3, 4, 5}));
    Values inner = Make({9, 8, 5, 1, 4, 0, -1});
    XQSort_ShellSort(kAscending, inner.data(), 2, 5);
    EXPECT_EQ(Ints(inner), (std::vector<intptr_t>{9, 8, 1, 4, 5, 0, -1}));
    Values two = Make({2, 1});
    Reset();
    XQSort_ShellSort(kAscending, two.data(), 0, 2);
    EXPECT_EQ(gCalls, 1);
    Reset();
    XQSort_ShellSort(kAscending, two.data(), 1, 1);
    XQSort_ShellSort(kAscending, two.data(), 2, 0);
    EXPECT_EQ(gCalls, 0);
    Values three = Make({1, 2, 3});
    XQSort_ShellSort(kDescending, three.data(), 0, 3);
    EXPECT_EQ(Ints(three), (std::vector<intptr_t>{3, 2, 1}));
}

TEST(SortMerge, EqualKeysFollowTheComparatorForm) {
    const std::vector<Rec> input = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    struct Case {
        int form;  // 0 three-way, 1 strict less-than, 2 less-or-equal
        int32_t mode;
        std::vector<int32_t> tags;
    };
    for (const Case& c : {Case{0, 0, {'b', 'd', 'a', 'c'}}, Case{0, 1, {'a', 'c', 'b', 'd'}},
                          Case{1, 0, {'d', 'b', 'c', 'a'}}, Case{2, 0, {'b', 'd', 'a', 'c'}}}) {
        std::vector<Rec> v = input;
        if (c.form == 0) {
            XQSort_SortDispatch(v.data(), 4, sizeof(Rec), CompareRec, c.mode, XQSORT_ALGORITHM_MERGE);
        } else {
            XQSort_SortPredicateDispatch(v.data(), 4, sizeof(Rec), c.form == 1 ? LessRec : LessEqualRec, c.mode,
                                         XQSORT_ALGORITHM_MERGE);
        }
        EXPECT_EQ(Tags(v), c.tags) << c.form << " " << c.mode;
    }
}

TEST(SortMerge, LargeRecordMergesMatchStackMerges) {
    // 100-byte records: merges above 80 elements go through the temporary heap.
    struct Big {
        int32_t key;
        int32_t tag;
        unsigned char fill[92];
    };
    std::vector<Big> v(500);
    std::mt19937 rng(2);
    for (int32_t i = 0; i < 500; ++i) v[i] = Big{static_cast<int32_t>(rng() % 50), i, {}};
    std::vector<Big> expected = v;
    std::stable_sort(expected.begin(), expected.end(), [](const Big& a, const Big& b) { return a.key < b.key; });
    XQSort_SortDispatch(v.data(), 500, sizeof(Big), CompareRec, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_MERGE);
    for (int32_t i = 0; i < 500; ++i) ASSERT_EQ(v[i].tag, expected[i].tag);
}

int CountingIntRecords(const void* a, const void* b) {
    gLog.emplace_back(*static_cast<const int32_t*>(a), *static_cast<const int32_t*>(b));
    return (*static_cast<const int32_t*>(a) > *static_cast<const int32_t*>(b)) -
           (*static_cast<const int32_t*>(a) < *static_cast<const int32_t*>(b));
}

TEST(SortIntro, DefaultCodeIsCodeOneCallForCall) {
    std::vector<int32_t> input(3000);
    std::mt19937 rng(9);
    for (int32_t& x : input) x = static_cast<int32_t>(rng() % 700);
    std::vector<int32_t> a = input;
    std::vector<int32_t> b = input;
    Reset();
    XQSort_SortDispatch(a.data(), 3000, 4, CountingIntRecords, XQSORT_MODE_DESCENDING, 10);
    auto defaultLog = gLog;
    Reset();
    XQSort_SortDispatch(b.data(), 3000, 4, CountingIntRecords, XQSORT_MODE_DESCENDING, 1);
    EXPECT_EQ(defaultLog, gLog);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::is_sorted(a.rbegin(), a.rend()));
}

TEST(SortGroupMedian, PicksTheMiddleOfUpToFive) {
    struct Case {
        std::vector<intptr_t> values;
        int32_t position;
    };
    for (const Case& c :
         {Case{{1, 2, 3, 4}, 2}, Case{{4, 3, 2, 1}, 1}, Case{{7, 7, 7, 7}, 1}, Case{{7, 7, 7, 7, 7}, 2},
          Case{{1, 2, 3, 4, 5, 6}, -1}, Case{{}, -1}, Case{{9}, 0}, Case{{9, 1}, 0}, Case{{5, 1, 4, 2, 3}, 4}}) {
        Values v;
        for (intptr_t x : c.values) v.push_back(V(x));
        EXPECT_EQ(XQSort_GroupMedian(kAscending, v.data(), 0, static_cast<int32_t>(v.size())), c.position);
    }
}

TEST(SortSelectByMedians, PlacesTheRankedElement) {
    Values v = Make({3, 1, 2});
    XQSort_SelectByMedians(kAscending, v.data(), 3, 0);
    EXPECT_EQ(I(v[0]), 1);

    v = Make({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11});
    XQSort_SelectByMedians(kAscending, v.data(), 12, 5);
    EXPECT_EQ(I(v[5]), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_LT(I(v[i]), 5);
    for (int32_t i = 6; i < 12; ++i) EXPECT_GT(I(v[i]), 5);

    Reset();
    Values one = Make({4});
    XQSort_SelectByMedians(kAscending, one.data(), 1, 0);
    EXPECT_EQ(gCalls, 0);

    Values big;
    for (int32_t i = 0; i < 10000; ++i) big.push_back(V(i));
    std::shuffle(big.begin(), big.end(), std::mt19937(4));
    Reset();
    XQSort_SelectByMedians(kAscending, big.data(), 10000, 3333);
    EXPECT_EQ(I(big[3333]), 3333);
    EXPECT_LT(gCalls, 200000);  // linear: about nine calls per element
}

// Distinct keys never meet the equal-key shortcut: the comparator sees exactly the calls of the
// plain selection, and the array ends the same.
TEST(SortSelect, DistinctKeysBehaveAsThePlainSelection) {
    for (int32_t n : {6, 11, 50, 129, 1000, 5000}) {
        for (uint32_t seed = 0; seed < 4; ++seed) {
            Values input;
            for (int32_t i = 0; i < n; ++i) input.push_back(V(i * 3));
            std::shuffle(input.begin(), input.end(), std::mt19937(seed));
            if (seed == 3) std::sort(input.begin(), input.end());
            for (int32_t k : {0, n / 3, n - 1}) {
                Values a = input;
                Values b = input;
                Reset();
                XQSort_SelectByMedians<XQSORT_KIND_4, true>(kAscending, a.data(), n, k);
                auto withShortcut = gLog;
                Reset();
                XQSort_SelectByMedians<XQSORT_KIND_4, false>(kAscending, b.data(), n, k);
                ASSERT_EQ(withShortcut, gLog) << n << " " << seed << " " << k;
                ASSERT_EQ(a, b);
                ASSERT_EQ(I(a[k]), k * 3);
            }
        }
    }
}

TEST(SortSelect, ManyEqualKeysStayLinear) {
    // All equal: without the shortcut this costs about the cube of the count.
    Values equal(20000, V(7));
    Reset();
    XQSort_SelectPointers(equal.data(), 20000, 10000, CompareInts, XQSORT_MODE_ASCENDING);
    EXPECT_LT(gCalls, 2000000);
    Reset();
    XQSort_SelectByMedians(kAscending, equal.data(), 20000, 12345);
    EXPECT_LT(gCalls, 1000000);
    Reset();
    XQSort_PartialSortPointers(equal.data(), 20000, 50, CompareInts, XQSORT_MODE_DESCENDING);
    EXPECT_LT(gCalls, 2000000);
    EXPECT_EQ(std::count(equal.begin(), equal.end(), V(7)), 20000);
}

TEST(SortSelect, MatchesNthElementOnRepeatedKeys) {
    std::mt19937 rng(11);
    for (int round = 0; round < 60; ++round) {
        const int32_t n = 1 + static_cast<int32_t>(rng() % 3000);
        const uint32_t distinct = 1 + rng() % (round % 3 == 0 ? 3 : 200);
        Values v;
        for (int32_t i = 0; i < n; ++i) v.push_back(V(static_cast<intptr_t>(rng() % distinct)));
        // Some inputs with one heavy key and a sprinkle of others.
        if (round % 4 == 1) {
            for (int32_t i = 0; i < n; ++i) {
                if (rng() % 10 != 0) v[i] = V(50);
            }
        }
        const int32_t k = static_cast<int32_t>(rng() % n);
        for (int32_t mode : {XQSORT_MODE_ASCENDING, XQSORT_MODE_DESCENDING}) {
            std::vector<intptr_t> expected = Ints(v);
            if (mode == XQSORT_MODE_DESCENDING) {
                std::nth_element(expected.begin(), expected.begin() + k, expected.end(), std::greater<>());
            } else {
                std::nth_element(expected.begin(), expected.begin() + k, expected.end());
            }
            Values got = v;
            XQSort_SelectPointers(got.data(), n, k, CompareInts, mode);
            const intptr_t at = I(got[k]);
            ASSERT_EQ(at, expected[k]) << n << " " << k;
            for (int32_t i = 0; i < n; ++i) {
                const bool before = i < k;
                if (i == k) continue;
                if (mode == XQSORT_MODE_DESCENDING) {
                    ASSERT_TRUE(before ? I(got[i]) >= at : I(got[i]) <= at);
                } else {
                    ASSERT_TRUE(before ? I(got[i]) <= at : I(got[i]) >= at);
                }
            }
            std::vector<intptr_t> all = Ints(got);
            std::vector<intptr_t> original = Ints(v);
            std::sort(all.begin(), all.end());
            std::sort(original.begin(), original.end());
            ASSERT_EQ(all, original);
        }
    }
}

TEST(SortPartial, PutsTheFirstKInOrderAtTheFront) {
    std::mt19937 rng(3);
    std::vector<int32_t> input(777);
    for (int32_t& x : input) x = static_cast<int32_t>(rng() % 300);
    for (int32_t k : {-3, 0, 1, 2, 17, 400, 776, 777, 900}) {
        for (int32_t mode : {XQSORT_MODE_ASCENDING, XQSORT_MODE_DESCENDING}) {
            std::vector<int32_t> got = input;
            XQSort_PartialSort(got.data(), 777, k, 4, CountingIntRecords, mode);
            std::vector<int32_t> expected = input;
            if (mode == XQSORT_MODE_DESCENDING) {
                std::sort(expected.begin(), expected.end(), std::greater<>());
            } else {
                std::sort(expected.begin(), expected.end());
            }
            if (k <= 0) {
                EXPECT_EQ(got, input) << k;
                continue;
            }
            const int32_t placed = std::min(k, 777);
            for (int32_t i = 0; i < placed; ++i) ASSERT_EQ(got[i], expected[i]) << k << " " << mode << " " << i;
            std::sort(got.begin(), got.end());
            std::vector<int32_t> sortedInput = input;
            std::sort(sortedInput.begin(), sortedInput.end());
            EXPECT_EQ(got, sortedInput);
        }
    }
    Values pointers = Make({4, 9, 1, 7});
    XQSort_PartialSortPointers(pointers.data(), 4, 1, CompareInts, XQSORT_MODE_DESCENDING);
    EXPECT_EQ(I(pointers[0]), 9);
}

// The block merge sort gives one order whatever external buffer it is lent, and stays sorted and
// stable with a strict less-than predicate.
TEST(SortBlockMerge, ExternalBuffersGiveTheSameOrder) {
    std::mt19937 rng(21);
    for (int32_t n : {15, 16, 17, 100, 1000, 1025, 3000}) {
        for (uint32_t distinct : {2u, 5u, 10u, 20u, 100000u}) {
            std::vector<Rec> input;
            for (int32_t i = 0; i < n; ++i) input.push_back({static_cast<int32_t>(rng() % distinct), i});
            std::vector<Rec> expected = input;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Rec& a, const Rec& b) { return a.key < b.key; });
            const XQSORT_KIND_0 kind{{sizeof(Rec)}, CompareRec, nullptr};
            for (int32_t capacity : {0, 1, 2, 3, 5, 8, 16, 64, 4096}) {
                std::vector<Rec> v = input;
                std::vector<Rec> buffer(static_cast<size_t>(capacity) + 1);
                XQSort_BlockMergeSort(kind, reinterpret_cast<unsigned char*>(v.data()), n,
                                      capacity == 0 ? nullptr : reinterpret_cast<unsigned char*>(buffer.data()),
                                      capacity);
                ASSERT_EQ(Tags(v), Tags(expected)) << n << " " << distinct << " " << capacity;
            }
        }
    }
}

int LessPointerRec(const void* a, const void* b, void*) {
    return static_cast<const Rec*>(a)->key < static_cast<const Rec*>(b)->key;
}

TEST(SortBlockMerge, StrictLessThanPredicateSortsStably) {
    std::mt19937 rng(8);
    for (int32_t n : {16, 31, 100, 1000}) {
        for (uint32_t distinct : {3u, 4u, 7u, 10u, 20u}) {
            std::vector<Rec> input;
            for (int32_t i = 0; i < n; ++i) input.push_back({static_cast<int32_t>(rng() % distinct), i});
            for (int32_t mode : {XQSORT_MODE_ASCENDING, XQSORT_MODE_DESCENDING}) {
                std::vector<Rec> expected = input;
                std::stable_sort(expected.begin(), expected.end(), [mode](const Rec& a, const Rec& b) {
                    return mode == XQSORT_MODE_DESCENDING ? a.key > b.key : a.key < b.key;
                });
                std::vector<Rec> records = input;
                XQSort_SortPredicateDispatch(records.data(), n, sizeof(Rec), LessRec, mode,
                                             XQSORT_ALGORITHM_BLOCK_MERGE);
                EXPECT_EQ(Tags(records), Tags(expected)) << n << " " << distinct << " " << mode;
                std::vector<Rec> objects = input;
                std::vector<void*> pointers;
                for (Rec& r : objects) pointers.push_back(&r);
                XQSort_SortPointersPredicateContextDispatch(pointers.data(), n, LessPointerRec, nullptr, mode,
                                                            XQSORT_ALGORITHM_BLOCK_MERGE);
                for (int32_t i = 0; i < n; ++i) {
                    ASSERT_EQ(static_cast<Rec*>(pointers[i])->tag, expected[i].tag) << n << " " << distinct;
                }
            }
        }
    }
}

}  // namespace
