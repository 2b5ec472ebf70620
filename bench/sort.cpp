// Sort library against the standard library: 1,000,000 ints (random, sorted, reversed, few
// distinct) and 100,000 records of 32 bytes, for the default introsort, the stable codes, the
// partial sort and the selection. Prints the median time of several runs and the ratio
// ours / baseline. Two baselines for the unstable sort: std::sort with an inline `<`, and
// std::sort calling the same out-of-line comparator through a function pointer (the library
// always calls its comparator through a pointer, so the second isolates the algorithm).
// The sorts compared with each other run in turn within one loop (one run of each per round,
// the order rotating from round to round), so that a slow stretch of a loaded machine falls on
// all of them rather than on whichever happened to be timed then.
#include "engine/base/sort/sort.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

int CompareInt(const void* a, const void* b) {
    int32_t x = *static_cast<const int32_t*>(a);
    int32_t y = *static_cast<const int32_t*>(b);
    return (x > y) - (x < y);
}
int ComparePointerValue(const void* a, const void* b) {
    intptr_t x = reinterpret_cast<intptr_t>(a);
    intptr_t y = reinterpret_cast<intptr_t>(b);
    return (x > y) - (x < y);
}
struct Record {
    uint64_t key;
    uint64_t payload[3];
};
static_assert(sizeof(Record) == 32);
int CompareRecord(const void* a, const void* b) {
    uint64_t x = static_cast<const Record*>(a)->key;
    uint64_t y = static_cast<const Record*>(b)->key;
    return (x > y) - (x < y);
}

// Opaque to the optimiser, like the library's comparator.
int (*volatile gCompareInt)(const void*, const void*) = CompareInt;
int (*volatile gCompareRecord)(const void*, const void*) = CompareRecord;

// Median milliseconds of each run over `repeats` rounds; every round times each run once on a
// fresh copy of the input, starting with a different run each round.
template <class Data, class... Runs>
std::array<double, sizeof...(Runs)> MedianMs(const Data& input, int repeats, Runs... runs) {
    constexpr size_t kCount = sizeof...(Runs);
    const std::array<std::function<void(Data&)>, kCount> calls{std::function<void(Data&)>(runs)...};
    std::array<std::vector<double>, kCount> times;
    for (int r = 0; r < repeats; ++r) {
        for (size_t k = 0; k < kCount; ++k) {
            const size_t which = (static_cast<size_t>(r) + k) % kCount;
            Data data = input;
            auto start = std::chrono::steady_clock::now();
            calls[which](data);
            auto end = std::chrono::steady_clock::now();
            times[which].push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::array<double, kCount> medians{};
    for (size_t k = 0; k < kCount; ++k) {
        std::sort(times[k].begin(), times[k].end());
        medians[k] = times[k][times[k].size() / 2];
    }
    return medians;
}

void Row(const char* what, double ours, const char* baselineName, double baseline) {
    std::printf("%-44s %9.2f ms   %-28s %9.2f ms   ratio %5.2f\n", what, ours, baselineName, baseline, ours / baseline);
}

std::vector<int32_t> Ints(const char* pattern, int32_t n) {
    std::mt19937 rng(12345);
    std::vector<int32_t> v(n);
    for (int32_t i = 0; i < n; ++i) {
        switch (pattern[0]) {
            case 'r':
                v[i] = static_cast<int32_t>(rng());
                break;  // random
            case 's':
                v[i] = i;
                break;  // sorted
            case 'R':
                v[i] = n - i;
                break;  // reversed
            default:
                v[i] = static_cast<int32_t>(rng() % 16);
                break;  // few distinct
        }
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    // An optional argument limits the int inputs to the patterns that contain it.
    const char* only = argc > 1 ? argv[1] : nullptr;
    const int32_t n = 1000000;
    std::printf("1,000,000 ints (record kind, 4 bytes)\n");
    for (const char* pattern : {"random", "sorted", "Reversed", "few-distinct"}) {
        if (only != nullptr && std::strstr(pattern, only) == nullptr) continue;
        std::vector<int32_t> input = Ints(pattern, n);
        char label[96];
        const auto unstable = MedianMs(
            input, 5,
            [&](std::vector<int32_t>& d) {
                XQSort_SortDispatch(d.data(), n, 4, CompareInt, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_DEFAULT);
            },
            [](std::vector<int32_t>& d) { std::sort(d.begin(), d.end()); },
            [](std::vector<int32_t>& d) {
                std::sort(d.begin(), d.end(),
                          [](const int32_t& a, const int32_t& b) { return gCompareInt(&a, &b) < 0; });
            });
        std::snprintf(label, sizeof(label), "code 10, %s", pattern);
        Row(label, unstable[0], "std::sort (inline <)", unstable[1]);
        Row(label, unstable[0], "std::sort (same comparator)", unstable[2]);
        auto ourStable = [&](int32_t code) {
            return [&, code](std::vector<int32_t>& d) { XQSort_SortDispatch(d.data(), n, 4, CompareInt, 0, code); };
        };
        const auto stable = MedianMs(
            input, 5,
            [](std::vector<int32_t>& d) {
                std::stable_sort(d.begin(), d.end(),
                                 [](const int32_t& a, const int32_t& b) { return gCompareInt(&a, &b) < 0; });
            },
            ourStable(XQSORT_ALGORITHM_MERGE), ourStable(XQSORT_ALGORITHM_TIM),
            ourStable(XQSORT_ALGORITHM_BLOCK_MERGE));
        const int32_t stableCodes[3] = {XQSORT_ALGORITHM_MERGE, XQSORT_ALGORITHM_TIM, XQSORT_ALGORITHM_BLOCK_MERGE};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(label, sizeof(label), "code %d, %s", stableCodes[i], pattern);
            Row(label, stable[i + 1], "std::stable_sort (same cmp)", stable[0]);
        }
        if (pattern[0] == 'r') {
            for (int32_t k : {100, 10000}) {
                const auto partial = MedianMs(
                    input, 5,
                    [&](std::vector<int32_t>& d) {
                        XQSort_PartialSort(d.data(), n, k, 4, CompareInt, XQSORT_MODE_ASCENDING);
                    },
                    [&](std::vector<int32_t>& d) {
                        std::partial_sort(d.begin(), d.begin() + k, d.end(),
                                          [](const int32_t& a, const int32_t& b) { return gCompareInt(&a, &b) < 0; });
                    });
                std::snprintf(label, sizeof(label), "partial sort k=%d, random", k);
                Row(label, partial[0], "std::partial_sort (same cmp)", partial[1]);
            }
        }
    }

    std::printf("\n1,000,000 pointer values, selection of the median\n");
    for (const char* pattern : {"random", "sorted", "few-distinct"}) {
        std::vector<int32_t> ints = Ints(pattern, n);
        std::vector<void*> input;
        for (int32_t x : ints) input.push_back(reinterpret_cast<void*>(static_cast<intptr_t>(x)));
        const auto select = MedianMs(
            input, 5,
            [&](std::vector<void*>& d) {
                XQSort_SelectPointers(d.data(), n, n / 2, ComparePointerValue, XQSORT_MODE_ASCENDING);
            },
            [&](std::vector<void*>& d) {
                std::nth_element(d.begin(), d.begin() + n / 2, d.end(),
                                 [](void* a, void* b) { return ComparePointerValue(a, b) < 0; });
            });
        char label[96];
        std::snprintf(label, sizeof(label), "select k=n/2, %s", pattern);
        Row(label, select[0], "std::nth_element", select[1]);
    }

    std::printf("\n100,000 records of 32 bytes, random keys\n");
    {
        const int32_t m = 100000;
        std::mt19937_64 rng(7);
        std::vector<Record> input(m);
        for (Record& r : input) r = Record{rng() % 50000, {rng(), rng(), rng()}};
        const auto unstable = MedianMs(
            input, 5,
            [&](std::vector<Record>& d) {
                XQSort_SortDispatch(d.data(), m, sizeof(Record), CompareRecord, 0, XQSORT_ALGORITHM_DEFAULT);
            },
            [](std::vector<Record>& d) {
                std::sort(d.begin(), d.end(), [](const Record& a, const Record& b) { return a.key < b.key; });
            },
            [](std::vector<Record>& d) {
                std::sort(d.begin(), d.end(),
                          [](const Record& a, const Record& b) { return gCompareRecord(&a, &b) < 0; });
            });
        Row("code 10, records", unstable[0], "std::sort (inline <)", unstable[1]);
        Row("code 10, records", unstable[0], "std::sort (same comparator)", unstable[2]);
        auto ourStable = [&](int32_t code) {
            return [&, code](std::vector<Record>& d) {
                XQSort_SortDispatch(d.data(), m, sizeof(Record), CompareRecord, 0, code);
            };
        };
        const auto stable = MedianMs(
            input, 5,
            [](std::vector<Record>& d) {
                std::stable_sort(d.begin(), d.end(),
                                 [](const Record& a, const Record& b) { return gCompareRecord(&a, &b) < 0; });
            },
            ourStable(XQSORT_ALGORITHM_MERGE), ourStable(XQSORT_ALGORITHM_TIM),
            ourStable(XQSORT_ALGORITHM_BLOCK_MERGE));
        const int32_t stableCodes[3] = {XQSORT_ALGORITHM_MERGE, XQSORT_ALGORITHM_TIM, XQSORT_ALGORITHM_BLOCK_MERGE};
        for (int i = 0; i < 3; ++i) {
            char label[96];
            std::snprintf(label, sizeof(label), "code %d, records", stableCodes[i]);
            Row(label, stable[i + 1], "std::stable_sort (same cmp)", stable[0]);
        }
        const auto partial = MedianMs(
            input, 5,
            [&](std::vector<Record>& d) {
                XQSort_PartialSort(d.data(), m, 100, sizeof(Record), CompareRecord, XQSORT_MODE_ASCENDING);
            },
            [](std::vector<Record>& d) {
                std::partial_sort(d.begin(), d.begin() + 100, d.end(),
                                  [](const Record& a, const Record& b) { return gCompareRecord(&a, &b) < 0; });
            });
        Row("partial sort k=100, records", partial[0], "std::partial_sort (same cmp)", partial[1]);
    }
    return 0;
}
