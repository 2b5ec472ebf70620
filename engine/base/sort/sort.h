#pragma once
// The engine's generic sort library. A caller hands over an array, its element count, a
// comparator, a direction mode and an algorithm code; the library sorts the array in place.
//
// Elements are either records of a size given at run time (the comparator receives the
// addresses of two elements, which may be temporary copies outside the array, so a comparator
// must only read the bytes of the element it is given) or 8-byte pointer values (the comparator
// receives the two values themselves).
//
// Comparators come in two forms. A three-way comparator returns a negative value when its first
// argument belongs before the second, 0 when they are equal and a positive value when it belongs
// after; only the sign is used. A predicate returns nonzero when its first argument may stand
// before the second (a less-or-equal order is expected; strict less-than also sorts, but the
// stable codes may then reorder equal elements, except code 7 which stays stable). The context
// forms pass the caller's context value unchanged to every comparator call.
//
// Mode 1 sorts in descending order (every comparator call is made with its two arguments
// exchanged); any other mode sorts in ascending order. Counts below 2 and algorithm codes outside
// 0 to 10 leave the array untouched. The library keeps no state between calls; the merging codes
// (0, 2, 3 at their depth limit, 5) take temporary storage from the temporary-memory heap.

#include <cstdint>

using XQSORT_COMPARE = int (*)(const void* first, const void* second);
using XQSORT_COMPARE_CONTEXT = int (*)(const void* first, const void* second, void* context);
using XQSORT_PREDICATE = int (*)(const void* first, const void* second);
using XQSORT_PREDICATE_CONTEXT = int (*)(const void* first, const void* second, void* context);

// Direction modes.
inline constexpr int32_t XQSORT_MODE_ASCENDING = 0;
inline constexpr int32_t XQSORT_MODE_DESCENDING = 1;

// Algorithm codes.
inline constexpr int32_t XQSORT_ALGORITHM_MERGE = 0;             // top-down merge sort, stable
inline constexpr int32_t XQSORT_ALGORITHM_INTRO_SHELL_HEAP = 1;  // introsort: Shell sort small, heap sort at depth
inline constexpr int32_t XQSORT_ALGORITHM_INTRO_INSERTION_MERGE = 2;
inline constexpr int32_t XQSORT_ALGORITHM_INTRO_SHELL_MERGE = 3;
inline constexpr int32_t XQSORT_ALGORITHM_INTRO_INSERTION_HEAP = 4;
inline constexpr int32_t XQSORT_ALGORITHM_TIM = 5;          // TimSort, stable
inline constexpr int32_t XQSORT_ALGORITHM_HEAP = 6;         // bottom-up heap sort
inline constexpr int32_t XQSORT_ALGORITHM_BLOCK_MERGE = 7;  // in-place stable block merge sort
inline constexpr int32_t XQSORT_ALGORITHM_STACK_QUICK = 8;  // quicksort with an explicit range stack
inline constexpr int32_t XQSORT_ALGORITHM_SHELL = 9;        // Shell sort, halving gaps
inline constexpr int32_t XQSORT_ALGORITHM_DEFAULT = 10;     // the library default, the same as code 1

// Record arrays.
void XQSort_SortDispatch(void* array, int32_t count, uint64_t elementSize, XQSORT_COMPARE compare, int32_t mode,
                         int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);
void XQSort_SortContextDispatch(void* array, int32_t count, uint64_t elementSize, XQSORT_COMPARE_CONTEXT compare,
                                void* context, int32_t mode, int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);
void XQSort_SortPredicateDispatch(void* array, int32_t count, uint64_t elementSize, XQSORT_PREDICATE predicate,
                                  int32_t mode, int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);
void XQSort_SortPredicateContextDispatch(void* array, int32_t count, uint64_t elementSize,
                                         XQSORT_PREDICATE_CONTEXT predicate, void* context, int32_t mode,
                                         int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);

// Pointer arrays (8-byte elements; the comparator receives the element values).
void XQSort_SortPointersDispatch(void** array, int32_t count, XQSORT_COMPARE compare, int32_t mode,
                                 int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);
void XQSort_SortPointersContextDispatch(void** array, int32_t count, XQSORT_COMPARE_CONTEXT compare, void* context,
                                        int32_t mode, int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);
void XQSort_SortPointersPredicateContextDispatch(void** array, int32_t count, XQSORT_PREDICATE_CONTEXT predicate,
                                                 void* context, int32_t mode,
                                                 int32_t algorithm = XQSORT_ALGORITHM_DEFAULT);

// Puts the first k elements of the sorted order, sorted, at the front of the array; the rest
// holds the other elements in no defined order. k >= count sorts the whole array; k <= 0 does
// nothing.
void XQSort_PartialSort(void* array, int32_t count, int32_t k, uint64_t elementSize, XQSORT_COMPARE compare,
                        int32_t mode);
void XQSort_PartialSortPointers(void** array, int32_t count, int32_t k, XQSORT_COMPARE compare, int32_t mode);

// Places the element of rank k at index k, with no element before it after it and no element
// behind it before it; nothing else is sorted.
void XQSort_SelectPointers(void** array, int32_t count, int32_t k, XQSORT_COMPARE compare, int32_t mode);
