// Sort library against the standard library: 1,000,000 ints (random, sorted, reversed, few
// distinct) and 100,000 records of 32 bytes, for the default introsort, the stable codes, the
// partial sort and the selection. Prints the median time of several runs and the ratio
// ours / baseline. Two baselines for the unstable sort: std::sort with an inline `<`, and
// std::sort calling the same out-of-line comparator through a function pointer (the library
// always calls its comparator through a pointer, so the second isolates the algorithm).
#include "engine/base/sort/sort.h"

#include <algorithm>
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

template <class Data, class Run>
double MedianMs(const Data& input, Run run, int repeats = 5) {
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        Data data = input;
        auto start = std::chrono::steady_clock::now();
        run(data);
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
        double code10 = MedianMs(input, [&](std::vector<int32_t>& d) {
            XQSort_SortDispatch(d.data(), n, 4, CompareInt, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_DEFAULT);
        });
        double stdInline = MedianMs(input, [](std::vector<int32_t>& d) { std::sort(d.begin(), d.end()); });
        double stdPointer = MedianMs(input, [](std::vector<int32_t>& d) {
            std::sort(d.begin(), d.end(), [](const int32_t& a, const int32_t& b) { return gCompareInt(&a, &b) < 0; });
        });
        std::snprintf(label, sizeof(label), "code 10, %s", pattern);
        Row(label, code10, "std::sort (inline <)", stdInline);
        Row(label, code10, "std::sort (same comparator)", stdPointer);
        double stable = MedianMs(input, [](std::vector<int32_t>& d) {
            std::stable_sort(d.begin(), d.end(),
                             [](const int32_t& a, const int32_t& b) { return gCompareInt(&a, &b) < 0; });
        });
        for (int32_t code : {XQSORT_ALGORITHM_MERGE, XQSORT_ALGORITHM_TIM, XQSORT_ALGORITHM_BLOCK_MERGE}) {
            double ours = MedianMs(
                input, [&](std::vector<int32_t>& d) { XQSort_SortDispatch(d.data(), n, 4, CompareInt, 0, code); },
                code == XQSORT_ALGORITHM_BLOCK_MERGE ? 3 : 5);
            std::snprintf(label, sizeof(label), "code %d, %s", code, pattern);
            Row(label, ours, "std::stable_sort (same cmp)", stable);
        }
        if (pattern[0] == 'r') {
            for (int32_t k : {100, 10000}) {
                double partial = MedianMs(input, [&](std::vector<int32_t>& d) {
                    XQSort_PartialSort(d.data(), n, k, 4, CompareInt, XQSORT_MODE_ASCENDING);
                });
                double stdPartial = MedianMs(input, [&](std::vector<int32_t>& d) {
                    std::partial_sort(d.begin(), d.begin() + k, d.end(),
                                      [](const int32_t& a, const int32_t& b) { return gCompareInt(&a, &b) < 0; });
                });
                std::snprintf(label, sizeof(label), "partial sort k=%d, random", k);
                Row(label, partial, "std::partial_sort (same cmp)", stdPartial);
            }
        }
    }

    std::printf("\n1,000,000 pointer values, selection of the median\n");
    for (const char* pattern : {"random", "sorted", "few-distinct"}) {
        std::vector<int32_t> ints = Ints(pattern, n);
        std::vector<void*> input;
        for (int32_t x : ints) input.push_back(reinterpret_cast<void*>(static_cast<intptr_t>(x)));
        double ours = MedianMs(input, [&](std::vector<void*>& d) {
            XQSort_SelectPointers(d.data(), n, n / 2, ComparePointerValue, XQSORT_MODE_ASCENDING);
        });
        double baseline = MedianMs(input, [&](std::vector<void*>& d) {
            std::nth_element(d.begin(), d.begin() + n / 2, d.end(),
                             [](void* a, void* b) { return ComparePointerValue(a, b) < 0; });
        });
        char label[96];
        std::snprintf(label, sizeof(label), "select k=n/2, %s", pattern);
        Row(label, ours, "std::nth_element", baseline);
    }

    std::printf("\n100,000 records of 32 bytes, random keys\n");
    {
        const int32_t m = 100000;
        std::mt19937_64 rng(7);
        std::vector<Record> input(m);
        for (Record& r : input) r = Record{rng() % 50000, {rng(), rng(), rng()}};
        double code10 = MedianMs(input, [&](std::vector<Record>& d) {
            XQSort_SortDispatch(d.data(), m, sizeof(Record), CompareRecord, 0, XQSORT_ALGORITHM_DEFAULT);
        });
        double stdInline = MedianMs(input, [](std::vector<Record>& d) {
            std::sort(d.begin(), d.end(), [](const Record& a, const Record& b) { return a.key < b.key; });
        });
        double stdPointer = MedianMs(input, [](std::vector<Record>& d) {
            std::sort(d.begin(), d.end(), [](const Record& a, const Record& b) { return gCompareRecord(&a, &b) < 0; });
        });
        Row("code 10, records", code10, "std::sort (inline <)", stdInline);
        Row("code 10, records", code10, "std::sort (same comparator)", stdPointer);
        double stable = MedianMs(input, [](std::vector<Record>& d) {
            std::stable_sort(d.begin(), d.end(),
                             [](const Record& a, const Record& b) { return gCompareRecord(&a, &b) < 0; });
        });
        for (int32_t code : {XQSORT_ALGORITHM_MERGE, XQSORT_ALGORITHM_TIM, XQSORT_ALGORITHM_BLOCK_MERGE}) {
            double ours = MedianMs(input, [&](std::vector<Record>& d) {
                XQSort_SortDispatch(d.data(), m, sizeof(Record), CompareRecord, 0, code);
            });
            char label[96];
            std::snprintf(label, sizeof(label), "code %d, records", code);
            Row(label, ours, "std::stable_sort (same cmp)", stable);
        }
        double partial = MedianMs(input, [&](std::vector<Record>& d) {
            XQSort_PartialSort(d.data(), m, 100, sizeof(Record), CompareRecord, XQSORT_MODE_ASCENDING);
        });
        double stdPartial = MedianMs(input, [](std::vector<Record>& d) {
            std::partial_sort(d.begin(), d.begin() + 100, d.end(),
                              [](const Record& a, const Record& b) { return gCompareRecord(&a, &b) < 0; });
        });
        Row("partial sort k=100, records", partial, "std::partial_sort (same cmp)", stdPartial);
    }
    return 0;
}
