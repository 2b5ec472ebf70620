// Sort entry operations for records with three-way comparators.
#include "engine/base/sort/sort_entry.h"

using namespace xqsort_entry;

void XQSort_SortDispatch(void* array, int32_t count, uint64_t elementSize, XQSORT_COMPARE compare, int32_t mode,
                         int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_2{{elementSize}, compare, nullptr}, Records(array), count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_0{{elementSize}, compare, nullptr}, Records(array), count, algorithm);
    }
}


void XQSort_SortContextDispatch(void* array, int32_t count, uint64_t elementSize, XQSORT_COMPARE_CONTEXT compare,
                                void* context, int32_t mode, int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_3{{elementSize}, compare, context}, Records(array), count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_1{{elementSize}, compare, context}, Records(array), count, algorithm);
    }
}

