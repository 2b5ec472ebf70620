#include "engine/base/platform/pointer_array.h"

#include "engine/base/heap/heap.h"

namespace {

void Init(XQPOINTER_ARRAY* array, uint32_t value, uint32_t capacity, uint32_t kind) {
    array->Value = value;
    array->Bits = (array->Bits & XQPOINTER_ARRAY::OWNER_BIT) | kind;
    void** slots = array->Elements();
    for (uint32_t i = 0; i < capacity; ++i) slots[i] = nullptr;
}

}  // namespace

void XQPointerArray_Init(XQPOINTER_ARRAY* array, uint32_t value, uint32_t capacity) { Init(array, value, capacity, 0x11); }

void XQPointerArray_InitPlain(XQPOINTER_ARRAY* array, uint32_t value, uint32_t capacity) {
    Init(array, value, capacity, 0x10);
}

void XQPointerArray_FreeAll(XQPOINTER_ARRAY* array) {
    void** slots = array->Elements();
    const int32_t count = array->Count();
    for (int32_t i = 0; i < count; ++i) {
        XQHeap_Free(slots[i]);
        slots[i] = nullptr;
    }
    array->SetCount(0);
}

void* XQPointerArray_At(XQPOINTER_ARRAY* array, int32_t index) {
    if (index < 0 || index >= array->Count()) return nullptr;
    return array->Elements()[index];
}
