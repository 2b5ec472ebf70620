// Sort entry operations for partial sorts and selection.
#include "engine/base/sort/sort_entry.h"

using namespace xqsort_entry;

void XQSort_PartialSort(void* array, int32_t count, int32_t k, uint64_t elementSize, XQSORT_COMPARE compare,
                        int32_t mode) {
    if (mode == XQSORT_MODE_DESCENDING) {
        PartialSort(XQSORT_KIND_2{{elementSize}, compare, nullptr}, Records(array), count, k);
    } else {
        PartialSort(XQSORT_KIND_0{{elementSize}, compare, nullptr}, Records(array), count, k);
    }
}


void XQSort_PartialSortPointers(void** array, int32_t count, int32_t k, XQSORT_COMPARE compare, int32_t mode) {
    if (mode == XQSORT_MODE_DESCENDING) {
        PartialSort(XQSORT_KIND_6{{}, compare, nullptr}, array, count, k);
    } else {
        PartialSort(XQSORT_KIND_4{{}, compare, nullptr}, array, count, k);
    }
}


void XQSort_SelectPointers(void** array, int32_t count, int32_t k, XQSORT_COMPARE compare, int32_t mode) {
    if (count <= 0) return;
    if (mode == XQSORT_MODE_DESCENDING) {
        const XQSORT_KIND_6 kind{{}, compare, nullptr};
        if (Usable(kind, array)) XQSort_IntroSelect(kind, array, count, k);
    } else {
        const XQSORT_KIND_4 kind{{}, compare, nullptr};
        if (Usable(kind, array)) XQSort_IntroSelect(kind, array, count, k);
    }
}
