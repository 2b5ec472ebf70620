#pragma once
// Shared body of the sort entry operations: picks the algorithm that a code selects and runs it
// on one instance kind. Included only by the entry files, which are split by comparator form so
// that the instantiations of all fourteen kinds compile in parallel.
#include "engine/base/sort/sort.h"

#include <type_traits>

#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/sort/block_merge_sort.h"
#include "engine/base/sort/heap_sort.h"
#include "engine/base/sort/intro_sort.h"
#include "engine/base/sort/merge_sort.h"
#include "engine/base/sort/select.h"
#include "engine/base/sort/shell_sort.h"
#include "engine/base/sort/sort_kinds.h"
#include "engine/base/sort/stack_quick_sort.h"
#include "engine/base/sort/tim_sort.h"

namespace xqsort_entry {

template <class K>
bool Usable(const K& k, const void* array) {
    if (array != nullptr && k.function != nullptr) return true;
    XQDebugMessage_Assert("array != nullptr && compare != nullptr", "XQLIBRARY", "XQSORT", __func__, __FILE__, __LINE__,
                          u"sort called without an array or a comparator", nullptr);
    return false;
}

template <class K>
struct FixedRecordKind;
template <class Elements, bool kPredicate, bool kContext, bool kDescending>
struct FixedRecordKind<XQSORT_KIND<Elements, kPredicate, kContext, kDescending>> {
    template <uint32_t N>
    using Kind = XQSORT_KIND<XQSORT_FIXED_RECORDS<N>, kPredicate, kContext, kDescending>;
};

// The default introsort on records of a common size runs on the fixed-size kind of the same
// comparator form: the same comparisons and moves, with cheaper addressing. Returns false for
// other sizes.
template <class K>
bool IntroSortFixedSize(const K& k, typename K::Ptr array, int32_t count, int32_t depthLimit) {
    if constexpr (std::is_same_v<typename K::Ptr, unsigned char*>) {
        using Fixed = FixedRecordKind<K>;
        switch (k.size) {
            case 4: {
                const typename Fixed::template Kind<4> fixed{{}, k.function, k.context};
                XQSort_IntroSort<1>(fixed, array, 0, count, 0, depthLimit);
                return true;
            }
            case 8: {
                const typename Fixed::template Kind<8> fixed{{}, k.function, k.context};
                XQSort_IntroSort<1>(fixed, array, 0, count, 0, depthLimit);
                return true;
            }
            case 16: {
                const typename Fixed::template Kind<16> fixed{{}, k.function, k.context};
                XQSort_IntroSort<1>(fixed, array, 0, count, 0, depthLimit);
                return true;
            }
            default:
                return false;
        }
    }
    return false;
}

template <class K>
void XQSort_SortWithAlgorithm(const K& k, typename K::Ptr array, int32_t count, int32_t algorithm) {
    if (count < 2 || algorithm < 0 || algorithm > 10) return;
    if (!Usable(k, array)) return;
    const int32_t depthLimit = XQSort_Log2(count);
    if ((algorithm == 1 || algorithm == 10) && IntroSortFixedSize(k, array, count, depthLimit)) return;
    switch (algorithm) {
        case 0:
            XQSort_MergeSort(k, array, 0, count - 1);
            break;
        case 1:
        case 10:
            XQSort_IntroSort<1>(k, array, 0, count, 0, depthLimit);
            break;
        case 2:
            XQSort_IntroSort<2>(k, array, 0, count, 0, depthLimit);
            break;
        case 3:
            XQSort_IntroSort<3>(k, array, 0, count, 0, depthLimit);
            break;
        case 4:
            XQSort_IntroSort<4>(k, array, 0, count, 0, depthLimit);
            break;
        case 5:
            XQSort_TimSort(k, array, count);
            break;
        case 6:
            XQSort_HeapSort(k, array, count);
            break;
        case 7:
            XQSort_BlockMergeSort(k, array, count, nullptr, 0);
            break;
        case 8:
            XQSort_StackQuickSort(k, array, count);
            break;
        case 9:
            XQSort_ShellSort(k, array, 0, count);
            break;
        default:
            break;
    }
}

template <class K>
void PartialSort(const K& k, typename K::Ptr array, int32_t count, int32_t first) {
    if (first >= count) {
        XQSort_SortWithAlgorithm(k, array, count, XQSORT_ALGORITHM_DEFAULT);
        return;
    }
    if (first <= 0) return;
    if (!Usable(k, array)) return;
    XQSort_IntroSelect(k, array, count, first - 1);
    if (first - 1 > 0) XQSort_SortWithAlgorithm(k, array, first - 1, XQSORT_ALGORITHM_DEFAULT);
}

inline unsigned char* Records(void* array) { return static_cast<unsigned char*>(array); }

}  // namespace xqsort_entry
