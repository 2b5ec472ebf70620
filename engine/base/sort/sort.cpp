// Temporary storage of the sort library, taken from the temporary heap.
#include "engine/base/sort/sort.h"

#include "engine/base/heap/heap.h"
#include "engine/base/sort/tim_sort.h"

bool XQSORT_TEMP_STORAGE::Reserve(uint64_t count, uint64_t elementSize) {
    if (capacity >= count) return true;
    if (elementSize != 0 && count > UINT64_MAX / elementSize) return false;
    void* grown = XQHeap_Reallocate(GetTempHeap(), data, count * elementSize, 0, 0, XQSORT_TIM_FILE_HASH, 68, 0);
    if (grown == nullptr) return false;
    data = grown;
    capacity = count;
    return true;
}

void XQSORT_TEMP_STORAGE::Release() {
    if (data != nullptr) XQHeap_FreeIn(GetTempHeap(), data, XQSORT_TIM_FILE_HASH, 349);
    data = nullptr;
    capacity = 0;
}

