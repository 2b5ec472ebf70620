#pragma once
// Fixed-capacity arrays of fixed-size records on raw memory: append, insert, remove, binary
// searches with a three-way comparison, sorted insertion with a less-than predicate, an unstable
// introspective sort, k-th selection and partial sort. Nothing is allocated; elements move by
// swaps and copies of the element size. Every callback receives the caller's user pointer.

#include <cstdint>

// Three-way comparison: negative when the key sorts before the element, positive after, 0 equal.
using ARRAY_COMPARE = int (*)(const void* element, const void* key, void* user);
// Less-than predicate: nonzero when a must come before b.
using ARRAY_LESS = int (*)(const void* a, const void* b, void* user);

int32_t Array_Append(void* base, const void* element, int32_t count, int32_t capacity, int32_t size);
int32_t Array_InsertAt(void* base, int32_t index, const void* element, int32_t count, int32_t capacity, int32_t size);
int32_t Array_RemoveAt(void* base, int32_t index, int32_t count, int32_t size);
int32_t Array_BinarySearch(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                           void* user = nullptr);
int32_t Array_LowerBound3(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                          void* user = nullptr);
int32_t Array_UpperBound3(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                          void* user = nullptr);
void Array_EqualRange3(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                       int32_t* first, int32_t* end, void* user = nullptr);
int32_t Array_InsertSorted(void* base, const void* element, int32_t count, int32_t capacity, int32_t size,
                           ARRAY_LESS less, void* user, int32_t* index);

void Sort_WithCallback(void* base, int32_t count, int32_t size, ARRAY_LESS less, void* user);
void Sort_Introsort(void* base, int32_t lo, int32_t hi, int32_t size, ARRAY_LESS less, void* user, int32_t depth,
                    int32_t depthLimit);
void Sort_ShellSort(void* base, int32_t size, ARRAY_LESS less, void* user, int32_t lo, int32_t hi);
void Sort_HeapSort(void* base, int32_t count, int32_t size, ARRAY_LESS less, void* user);
void Select_Nth(void* base, int32_t count, int32_t k, int32_t size, ARRAY_LESS less, void* user);
void Sort_Partial(void* base, int32_t count, int32_t k, int32_t size, ARRAY_LESS less, void* user);
