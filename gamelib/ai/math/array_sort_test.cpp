#include "gamelib/ai/math/array_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Item {
    int32_t key;
    int32_t payload;
};

int Less(const void* a, const void* b, void* user) {
    if (user != nullptr) ++*static_cast<int*>(user);
    return static_cast<const Item*>(a)->key < static_cast<const Item*>(b)->key;
}
int Compare(const void* element, const void* key, void*) {
    const int32_t e = static_cast<const Item*>(element)->key, k = *static_cast<const int32_t*>(key);
    return k < e ? -1 : (k > e ? 1 : 0);
}

// The sort written out step by step as an independent reference: pivot choice, the two-cursor
// partition, Shell sort and heap sort, with equal elements moved exactly as described.
struct Reference {
    std::vector<Item>& a;
    bool less(int x, int y) const { return a[x].key < a[y].key; }
    bool lessItem(const Item& x, const Item& y) const { return x.key < y.key; }
    void swap(int x, int y) { std::swap(a[x], a[y]); }
    int median(int x, int y, int z) const {
        const bool g = less(x, y);
        const int larger = g ? y : x, smaller = g ? x : y;
        if (less(larger, z)) return larger;
        if (!less(z, smaller)) return z;
        return smaller;
    }
    int pivot(int lo, int hi) const {
        const int n = hi - lo;
        if (n < 46) return median(lo, lo + n / 2, hi - 1);
        const int s = n / 8;
        return median(median(lo, lo + s, lo + 2 * s), median(lo + 3 * s, lo + 4 * s, lo + 5 * s),
                      median(lo + 6 * s, lo + 7 * s, hi - 1));
    }
    int partition(int lo, int hi, int p) {
        const int last = hi - 1;
        swap(p, last);
        const Item pv = a[last];
        int m = lo + (hi - lo) / 2, i = lo, j = m;
        for (;;) {
            while (i < m && lessItem(a[i], pv)) ++i;
            while (j < last && !lessItem(a[j], pv)) ++j;
            if (i < m && j < last) {
                swap(i++, j++);
                continue;
            }
            break;
        }
        if (i >= m) {
            for (int k = j; k < last; ++k)
                if (lessItem(a[k], pv)) swap(k, m++);
        } else {
            int k = i;
            while (k < m) {
                if (!lessItem(a[k], pv)) {
                    swap(k, --m);
                } else {
                    ++k;
                }
            }
        }
        swap(last, m);
        return m;
    }
    void shell(int lo, int hi) {
        const int n = hi - lo;
        for (int g = n / 2; g > 0; g /= 2)
            for (int i = g; i < n; ++i)
                for (int c = i - g; c >= 0 && !less(lo + c, lo + c + g); c -= g) swap(lo + c, lo + c + g);
    }
    void heap(int lo, int n) {
        for (int i = 1; i < n; ++i)
            for (int c = i; c > 0 && less(lo + (c - 1) / 2, lo + c); c = (c - 1) / 2) swap(lo + (c - 1) / 2, lo + c);
        for (int m = n; m > 1; --m) {
            int pos = 0;
            while (2 * pos + 1 < m) {
                int child = 2 * pos + 1;
                if (child + 1 < m && less(lo + child, lo + child + 1)) ++child;
                swap(lo + pos, lo + child);
                pos = child;
            }
            if (pos != m - 1) {
                swap(lo + pos, lo + m - 1);
                while (pos > 0 && !less(lo + pos, lo + (pos - 1) / 2)) {
                    swap(lo + pos, lo + (pos - 1) / 2);
                    pos = (pos - 1) / 2;
                }
            }
        }
    }
    void intro(int lo, int hi, int depth, int limit) {
        while (hi - lo > 1 && depth < limit) {
            if (hi - lo <= 8) {
                shell(lo, hi);
                return;
            }
            const int m = partition(lo, hi, pivot(lo, hi));
            ++depth;
            if (m - lo > hi - m - 1) {
                intro(m + 1, hi, depth, limit);
                hi = m;
            } else {
                intro(lo, m, depth, limit);
                lo = m + 1;
            }
        }
        if (hi - lo < 2) return;
        if (hi - lo <= 16) {
            shell(lo, hi);
        } else {
            heap(lo, hi - lo);
        }
    }
};

int Log2(int n) {
    int b = 0;
    while (n > 1) {
        n >>= 1;
        ++b;
    }
    return b;
}

std::vector<Item> Make(int n, int keys, std::mt19937& rng) {
    std::vector<Item> v(n);
    std::uniform_int_distribution<int> u(0, keys - 1);
    for (int i = 0; i < n; ++i) v[i] = {u(rng), i};
    return v;
}

bool SameItems(const std::vector<Item>& x, const std::vector<Item>& y) {
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i].key != y[i].key || x[i].payload != y[i].payload) return false;
    return x.size() == y.size();
}

TEST(ArraySort, MovesEqualElementsAsTheReference) {
    std::mt19937 rng(21);
    for (int n : {0, 1, 2, 5, 8, 9, 17, 45, 46, 100, 1000}) {
        for (int keys : {3, 1000000}) {
            std::vector<Item> v = Make(n, keys, rng), expected = v;
            Reference{expected}.intro(0, n, 0, n > 0 ? Log2(n) : 0);
            int counted = 0;
            Sort_WithCallback(v.data(), n, sizeof(Item), Less, &counted);
            EXPECT_TRUE(SameItems(v, expected)) << n << " " << keys;
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [](const Item& a, const Item& b) { return a.key < b.key; }));
            if (n > 1) {
                EXPECT_GT(counted, 0);
            }
            std::vector<Item> h = Make(n, keys, rng), hExpected = h;
            Reference{hExpected}.heap(0, n);
            Sort_HeapSort(h.data(), n, sizeof(Item), Less, nullptr);
            EXPECT_TRUE(SameItems(h, hExpected)) << "heap " << n;
            std::vector<Item> s = Make(n, keys, rng), sExpected = s;
            Reference{sExpected}.shell(0, n);
            Sort_ShellSort(s.data(), sizeof(Item), Less, nullptr, 0, n);
            EXPECT_TRUE(SameItems(s, sExpected)) << "shell " << n;
        }
    }
    // Reverse order of 1000: within the depth limit or finished by heap sort, either way sorted.
    std::vector<Item> r(1000);
    for (int i = 0; i < 1000; ++i) r[i] = {1000 - i, i};
    std::vector<Item> expected = r;
    Reference{expected}.intro(0, 1000, 0, Log2(1000));
    Sort_WithCallback(r.data(), 1000, sizeof(Item), Less, nullptr);
    EXPECT_TRUE(SameItems(r, expected));
    EXPECT_EQ(r[0].key, 1);
}

TEST(ArraySort, SelectionAndPartialSort) {
    std::mt19937 rng(4);
    for (int n : {1, 7, 50, 300}) {
        for (int k : {0, n / 3, n - 1}) {
            std::vector<Item> v = Make(n, 20, rng);
            std::vector<int> keys;
            for (const Item& i : v) keys.push_back(i.key);
            std::sort(keys.begin(), keys.end());
            Select_Nth(v.data(), n, k, sizeof(Item), Less, nullptr);
            EXPECT_EQ(v[k].key, keys[k]);
            for (int i = 0; i < k; ++i) EXPECT_LE(v[i].key, v[k].key);
            for (int i = k + 1; i < n; ++i) EXPECT_GE(v[i].key, v[k].key);
        }
        for (int k : {-1, 0, 1, n / 2, n, n + 5}) {
            std::vector<Item> v = Make(n, 1000, rng), before = v;
            std::vector<int> keys;
            for (const Item& i : v) keys.push_back(i.key);
            std::sort(keys.begin(), keys.end());
            Sort_Partial(v.data(), n, k, sizeof(Item), Less, nullptr);
            if (k <= 0) {
                EXPECT_TRUE(SameItems(v, before));
                continue;
            }
            for (int i = 0; i < std::min(k, n); ++i) EXPECT_EQ(v[i].key, keys[i]) << n << " " << k;
        }
    }
}

TEST(ArraySort, BufferEdits) {
    int32_t a[4] = {1, 2, 3, 0};
    const int32_t nine = 9;
    EXPECT_EQ(Array_Append(a, &nine, 3, 4, 4), 4);
    EXPECT_EQ(a[3], 9);
    EXPECT_EQ(Array_Append(a, &nine, 4, 4, 4), 4);       // full
    EXPECT_EQ(Array_InsertAt(a, 4, &nine, 4, 4, 4), 4);  // at the end of a full buffer: nothing
    EXPECT_EQ(a[3], 9);
    EXPECT_EQ(Array_InsertAt(a, 1, nullptr, 4, 4, 4), 4);  // full: the last drops, zero bytes written
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a[2], 2);
    EXPECT_EQ(a[3], 3);
    EXPECT_EQ(Array_InsertAt(a, 0, &nine, 2, 4, 4), 3);
    EXPECT_EQ(a[0], 9);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 0);
    EXPECT_EQ(Array_RemoveAt(a, 0, 3, 4), 2);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(Array_RemoveAt(a, 1, 2, 4), 1);  // the last: only the count changes
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(Array_RemoveAt(a, 1, 1, 4), 1);
    EXPECT_EQ(Array_RemoveAt(a, 0, 0, 4), 0);
}

TEST(ArraySort, SearchesFindRunsAndInsertionPoints) {
    const Item items[] = {{1, 0}, {3, 0}, {3, 1}, {3, 2}, {5, 0}, {8, 0}};
    const struct {
        int32_t key;
        int32_t lower, upper;
        bool found;
    } cases[] = {{3, 1, 4, true}, {0, 0, 0, false}, {4, 4, 4, false}, {9, 6, 6, false}, {8, 5, 6, true}};
    for (const auto& c : cases) {
        const int32_t i = Array_BinarySearch(items, 6, sizeof(Item), Compare, &c.key);
        if (c.found) {
            EXPECT_EQ(items[i].key, c.key);
        } else {
            EXPECT_EQ(~i, c.lower) << c.key;
        }
        int32_t first = -9, end = -9;
        Array_EqualRange3(items, 6, sizeof(Item), Compare, &c.key, &first, &end);
        EXPECT_EQ(first, c.lower) << c.key;
        EXPECT_EQ(end, c.upper) << c.key;
        EXPECT_EQ(Array_LowerBound3(items, 6, sizeof(Item), Compare, &c.key), c.lower);
        EXPECT_EQ(Array_UpperBound3(items, 6, sizeof(Item), Compare, &c.key), c.upper);
    }
    const int32_t key = 3;
    EXPECT_EQ(Array_BinarySearch(items, 0, sizeof(Item), Compare, &key), -1);
    EXPECT_EQ(Array_LowerBound3(items, 0, sizeof(Item), Compare, &key), 0);
}

TEST(ArraySort, SortedInsertionIntoAFullBuffer) {
    Item buffer[3] = {};
    int32_t index = 7;
    EXPECT_EQ(Array_InsertSorted(buffer, &buffer[0], 0, 0, sizeof(Item), Less, nullptr, &index), 0);
    int32_t count = 0;
    for (Item it : {Item{5, 0}, Item{2, 1}, Item{5, 2}}) {
        count = Array_InsertSorted(buffer, &it, count, 3, sizeof(Item), Less, nullptr, &index);
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(index, 1);  // the new 5 goes before its equal
    EXPECT_EQ(buffer[1].payload, 2);
    const Item big{9, 9};
    EXPECT_EQ(Array_InsertSorted(buffer, &big, 3, 3, sizeof(Item), Less, nullptr, &index), 3);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(buffer[2].key, 5);
    const Item small{1, 9};
    EXPECT_EQ(Array_InsertSorted(buffer, &small, 3, 3, sizeof(Item), Less, nullptr, &index), 3);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(buffer[0].key, 1);
    EXPECT_EQ(buffer[2].key, 5);  // the largest dropped
    EXPECT_EQ(buffer[2].payload, 2);
}

}  // namespace
