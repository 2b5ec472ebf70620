// Sort entry operations for records with predicates.
#include "engine/base/sort/sort_entry.h"

using namespace xqsort_entry;

void XQSort_SortPredicateDispatch(void* array, int32_t count, uint64_t elementSize, XQSORT_PREDICATE predicate,
                                  int32_t mode, int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_12{{elementSize}, predicate, nullptr}, Records(array), count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_10{{elementSize}, predicate, nullptr}, Records(array), count, algorithm);
    }
}


void XQSort_SortPredicateContextDispatch(void* array, int32_t count, uint64_t elementSize,
                                         XQSORT_PREDICATE_CONTEXT predicate, void* context, int32_t mode,
                                         int32_t algorithm) {
    if (mode == XQSORT_MODE_DESCENDING) {
        XQSort_SortWithAlgorithm(XQSORT_KIND_13{{elementSize}, predicate, context}, Records(array), count, algorithm);
    } else {
        XQSort_SortWithAlgorithm(XQSORT_KIND_11{{elementSize}, predicate, context}, Records(array), count, algorithm);
    }
}

