#include "gamelib/ai/math/array_sort.h"

#include <cstring>

#include "engine/base/sort/heap_sort.h"
#include "engine/base/sort/intro_sort.h"
#include "engine/base/sort/select.h"
#include "engine/base/sort/shell_sort.h"

namespace {

// The sort library's kernels over records with a predicate and a context: the pivot choice,
// partition, Shell sort and heap sort move equal elements exactly as this module's routines do.
XQSORT_KIND_11 Kind(int32_t size, ARRAY_LESS less, void* user) {
    XQSORT_KIND_11 k{};
    k.size = static_cast<uint64_t>(size);
    k.function = less;
    k.context = user;
    return k;
}

unsigned char* At(void* base, int32_t index, int32_t size) {
    return static_cast<unsigned char*>(base) + static_cast<int64_t>(index) * size;
}
const unsigned char* At(const void* base, int32_t index, int32_t size) {
    return static_cast<const unsigned char*>(base) + static_cast<int64_t>(index) * size;
}

void Write(unsigned char* slot, const void* element, int32_t size) {
    if (element != nullptr) {
        std::memcpy(slot, element, static_cast<size_t>(size));
    } else {
        std::memset(slot, 0, static_cast<size_t>(size));
    }
}

}  // namespace

int32_t Array_Append(void* base, const void* element, int32_t count, int32_t capacity, int32_t size) {
    if (count >= capacity || count < 0) return count;
    Write(At(base, count, size), element, size);
    return count + 1 < capacity ? count + 1 : capacity;
}

int32_t Array_InsertAt(void* base, int32_t index, const void* element, int32_t count, int32_t capacity, int32_t size) {
    if (index < 0 || index > count || index >= capacity) return count;
    const int32_t kept = count < capacity - 1 ? count : capacity - 1;  // a full buffer drops its last
    if (kept > index) {
        std::memmove(At(base, index + 1, size), At(base, index, size), static_cast<size_t>(kept - index) * size);
    }
    Write(At(base, index, size), element, size);
    return count + 1 < capacity ? count + 1 : capacity;
}

int32_t Array_RemoveAt(void* base, int32_t index, int32_t count, int32_t size) {
    if (count < 1 || index < 0 || index >= count) return count;
    if (index + 1 < count) {
        std::memmove(At(base, index, size), At(base, index + 1, size), static_cast<size_t>(count - index - 1) * size);
    }
    return count - 1;
}

int32_t Array_BinarySearch(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                           void* user) {
    int32_t lo = 0;
    int32_t hi = count;
    while (lo < hi) {
        const int32_t mid = (lo + hi) >> 1;
        const int c = compare(At(base, mid, size), key, user);
        if (c == 0) return mid;
        if (c < 0) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return ~lo;
}

int32_t Array_LowerBound3(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                          void* user) {
    const int32_t found = Array_BinarySearch(base, count, size, compare, key, user);
    if (found < 0) return ~found;
    int32_t lo = 0;
    int32_t hi = found;
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (compare(At(base, mid, size), key, user) == 0) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

int32_t Array_UpperBound3(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                          void* user) {
    const int32_t found = Array_BinarySearch(base, count, size, compare, key, user);
    if (found < 0) return ~found;
    int32_t lo = found + 1;
    int32_t hi = count;
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (compare(At(base, mid, size), key, user) == 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

void Array_EqualRange3(const void* base, int32_t count, int32_t size, ARRAY_COMPARE compare, const void* key,
                       int32_t* first, int32_t* end, void* user) {
    if (first != nullptr) *first = Array_LowerBound3(base, count, size, compare, key, user);
    if (end != nullptr) *end = Array_UpperBound3(base, count, size, compare, key, user);
}

int32_t Array_InsertSorted(void* base, const void* element, int32_t count, int32_t capacity, int32_t size,
                           ARRAY_LESS less, void* user, int32_t* index) {
    if (capacity < 1) {
        if (index != nullptr) *index = -1;
        return 0;
    }
    if (count <= 0) {
        Write(At(base, 0, size), element, size);
        if (index != nullptr) *index = 0;
        return 1;
    }
    if (count >= capacity && less(At(base, count - 1, size), element, user) != 0) {
        if (index != nullptr) *index = -1;
        return capacity;
    }
    // The first element that is not less than the new one: the new element goes before its equals.
    int32_t lo = 0;
    int32_t hi = count;
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (less(At(base, mid, size), element, user) != 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (index != nullptr) *index = lo;
    return Array_InsertAt(base, lo, element, count, capacity, size);
}

void Sort_Introsort(void* base, int32_t lo, int32_t hi, int32_t size, ARRAY_LESS less, void* user, int32_t depth,
                    int32_t depthLimit) {
    if (hi - lo < 2) return;
    XQSort_IntroSort<1>(Kind(size, less, user), static_cast<unsigned char*>(base), lo, hi, depth, depthLimit);
}

void Sort_WithCallback(void* base, int32_t count, int32_t size, ARRAY_LESS less, void* user) {
    if (count < 1) return;
    Sort_Introsort(base, 0, count, size, less, user, 0, XQSort_Log2(count));
}

void Sort_ShellSort(void* base, int32_t size, ARRAY_LESS less, void* user, int32_t lo, int32_t hi) {
    XQSort_ShellSort(Kind(size, less, user), static_cast<unsigned char*>(base), lo, hi);
}

void Sort_HeapSort(void* base, int32_t count, int32_t size, ARRAY_LESS less, void* user) {
    XQSort_HeapSort(Kind(size, less, user), static_cast<unsigned char*>(base), count);
}

void Select_Nth(void* base, int32_t count, int32_t k, int32_t size, ARRAY_LESS less, void* user) {
    if (k < 0 || k >= count) return;
    XQSort_IntroSelect(Kind(size, less, user), static_cast<unsigned char*>(base), count, k);
}

void Sort_Partial(void* base, int32_t count, int32_t k, int32_t size, ARRAY_LESS less, void* user) {
    if (k <= 0 || count < 1) return;
    if (k >= count) {
        Sort_Introsort(base, 0, count, size, less, user, 0, XQSort_Log2(count));
        return;
    }
    Select_Nth(base, count, k - 1, size, less, user);
    if (k > 1) Sort_Introsort(base, 0, k - 1, size, less, user, 0, XQSort_Log2(k - 1));
}
