// Sort entry operations for pointer arrays.
#include "engine/base/sort/sort_entry.h"

using namespace xqsort_entry;

void XQSort_SortPointersDispatch(void** array, int32_t count, XQSORT_COMPARE compare, int32_t mode, int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_6{{}, compare, nullptr}, array, count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_4{{}, compare, nullptr}, array, count, algorithm);
    }
}


void XQSort_SortPointersContextDispatch(void** array, int32_t count, XQSORT_COMPARE_CONTEXT compare, void* context,
                                        int32_t mode, int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_7{{}, compare, context}, array, count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_5{{}, compare, context}, array, count, algorithm);
    }
}


void XQSort_SortPointersPredicateContextDispatch(void** array, int32_t count, XQSORT_PREDICATE_CONTEXT predicate,
                                                 void* context, int32_t mode, int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_9{{}, predicate, context}, array, count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_8{{}, predicate, context}, array, count, algorithm);
    }
}

