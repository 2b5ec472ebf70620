#include "engine/base/platform/dynamic_array.h"

#include <cstring>

#include "engine/base/heap/heap.h"

namespace {

template <class ARRAY>
XQHEAPINTERFACE* HeapOf(const ARRAY*) {
    return get_global_heap();
}
template <>
XQHEAPINTERFACE* HeapOf(const XQDYNAMIC_ARRAY_HEAP* array) {
    return array->heap ? array->heap : get_global_heap();
}

template <class ARRAY>
bool Reallocate(ARRAY* array, int64_t bytes, uint32_t alignment, uint32_t fileCrc, int line) {
    if (bytes == 0) {
        if (array->buffer) XQHeap_FreeEx(array->buffer, fileCrc, line);
        array->buffer = nullptr;
        array->capacity = 0;
        return true;
    }
    if (bytes > 0x7FFFFFFF) return false;
    void* grown =
        XQHeap_Reallocate(HeapOf(array), array->buffer, static_cast<uint64_t>(bytes), alignment, 0, fileCrc, line, 0);
    if (grown == nullptr) return false;
    array->buffer = grown;
    array->capacity = static_cast<int32_t>(bytes);
    return true;
}

template <class ARRAY>
int Resize(ARRAY* array, int32_t count, uint32_t size, uint32_t alignment, uint32_t fileCrc, int line) {
    if (count < 0) return 0;
    int64_t bytes = int64_t(count) * size;
    int64_t oldBytes = int64_t(array->count) * size;
    int32_t oldCount = array->count;
    array->count = count;
    if (bytes > oldBytes) {
        if (bytes <= array->capacity) return 1;
        if (!Reallocate(array, bytes * 2, alignment, fileCrc, line)) {
            array->count = oldCount;
            return 0;
        }
        return 1;
    }
    if (bytes == oldBytes || bytes * 2 >= array->capacity) return 1;
    if (!Reallocate(array, bytes, alignment, fileCrc, line)) {
        array->count = oldCount;
        return 0;
    }
    return 1;
}

template <class ARRAY>
int Reserve(ARRAY* array, int32_t count, uint32_t size, uint32_t alignment, uint32_t fileCrc, int line) {
    if (int64_t(array->capacity) >= int64_t(count) * size) return 1;
    int32_t old = array->count;
    int ok = Resize(array, count, size, alignment, fileCrc, line);
    array->count = old;
    return ok;
}

template <class ARRAY>
void* Insert(ARRAY* array, int32_t index, int32_t n, uint32_t size, uint32_t alignment, int zero, uint32_t fileCrc,
             int line) {
    int32_t old = array->count;
    if (index < 0 || index > old || n < 0) return nullptr;
    if (!Resize(array, old + n, size, alignment, fileCrc, line)) return nullptr;
    uint8_t* base = static_cast<uint8_t*>(array->buffer);
    if (base == nullptr) return nullptr;
    std::memmove(base + uint64_t(index + n) * size, base + uint64_t(index) * size, uint64_t(old - index) * size);
    if (zero) std::memset(base + uint64_t(index) * size, 0, uint64_t(n) * size);
    return base + uint64_t(index) * size;
}

template <class ARRAY>
int Remove(ARRAY* array, int32_t index, int32_t n, uint32_t size, uint32_t alignment) {
    uint32_t count = static_cast<uint32_t>(array->count);
    if (static_cast<uint32_t>(index) >= count ||
        uint64_t(static_cast<uint32_t>(index)) + static_cast<uint32_t>(n) > count) {
        if (array->count == 0 && array->buffer != nullptr) {
            XQHeap_FreeEx(array->buffer, 0, __LINE__);
            array->buffer = nullptr;
            array->capacity = 0;
        }
        return 0;
    }
    uint8_t* base = static_cast<uint8_t*>(array->buffer);
    std::memmove(base + uint64_t(index) * size, base + uint64_t(index + n) * size, uint64_t(count - index - n) * size);
    return Resize(array, static_cast<int32_t>(count) - n, size, alignment, 0, __LINE__);
}

template <class ARRAY>
int InsertFrom(ARRAY* destination, const ARRAY* source, int32_t sourceIndex, int32_t destinationIndex, int32_t n,
               uint32_t size, uint32_t alignment, uint32_t fileCrc, int line) {
    if (sourceIndex < 0 || n <= 0) return 1;
    if (source->buffer != nullptr && int64_t(sourceIndex) + n > source->count) return 0;
    void* at = Insert(destination, destinationIndex, n, size, alignment, 0, fileCrc, line);
    if (at == nullptr) return 0;
    if (source->buffer)
        std::memmove(at, static_cast<const uint8_t*>(source->buffer) + uint64_t(sourceIndex) * size,
                     uint64_t(n) * size);
    else
        std::memset(at, 0, uint64_t(n) * size);
    return 1;
}

template <class ARRAY>
void ShrinkToFit(ARRAY* array, uint32_t size, uint32_t alignment) {
    int64_t bytes = int64_t(array->count) * size;
    if (bytes != array->capacity) Reallocate(array, bytes, alignment, 0, __LINE__);
}

template <class ARRAY>
int32_t FindPointer(const ARRAY* array, const void* pointer) {
    void* const* items = static_cast<void* const*>(array->buffer);
    for (int32_t i = 0; i < array->count; ++i)
        if (items[i] == pointer) return i;
    return -1;
}

template <class ARRAY>
int RemoveNulls(ARRAY* array) {
    void** items = static_cast<void**>(array->buffer);
    int32_t kept = 0;
    for (int32_t i = 0; i < array->count; ++i)
        if (items[i] != nullptr) items[kept++] = items[i];
    if (kept == array->count) return 0;
    array->count = kept;
    return 1;
}

}  // namespace

#define FC_ARRAY_FUNCTIONS(ARRAY)                                                                                     \
    int XQArray_Resize(ARRAY* a, int32_t c, uint32_t s, uint32_t al, uint32_t f, int l) {                             \
        return Resize(a, c, s, al, f, l);                                                                             \
    }                                                                                                                 \
    int XQArray_Reserve(ARRAY* a, int32_t c, uint32_t s, uint32_t al, uint32_t f, int l) {                            \
        return Reserve(a, c, s, al, f, l);                                                                            \
    }                                                                                                                 \
    void* XQArray_InsertElements(ARRAY* a, int32_t i, int32_t n, uint32_t s, uint32_t al, int z, uint32_t f, int l) { \
        return Insert(a, i, n, s, al, z, f, l);                                                                       \
    }                                                                                                                 \
    int XQArray_RemoveElements(ARRAY* a, int32_t i, int32_t n, uint32_t s, uint32_t al) {                             \
        return Remove(a, i, n, s, al);                                                                                \
    }                                                                                                                 \
    int XQArray_InsertFrom(ARRAY* d, const ARRAY* src, int32_t si, int32_t di, int32_t n, uint32_t s, uint32_t al,    \
                           uint32_t f, int l) {                                                                       \
        return InsertFrom(d, src, si, di, n, s, al, f, l);                                                            \
    }                                                                                                                 \
    void XQArray_ShrinkToFit(ARRAY* a, uint32_t s, uint32_t al) { ShrinkToFit(a, s, al); }                            \
    int32_t XQArray_FindPointer(const ARRAY* a, const void* p) { return FindPointer(a, p); }                          \
    int XQArray_RemoveNulls(ARRAY* a) { return RemoveNulls(a); }

FC_ARRAY_FUNCTIONS(XQDYNAMIC_ARRAY)
FC_ARRAY_FUNCTIONS(XQDYNAMIC_ARRAY_HEAP)

uint32_t XQTypedArray_ElementSize(uint32_t type) {
    static const uint8_t sizes[15] = {1, 1, 2, 2, 4, 4, 8, 8, 16, 16, 0, 1, 4, 4, 8};
    return type < 15 ? sizes[type] : 0;
}

uint32_t XQTypedArray_PayloadOffset(uint32_t type) { return (type == 8 || type == 9) ? 16 : 8; }

XQTYPED_ARRAY_RECORD* XQTypedArray_Init(XQTYPED_ARRAY_RECORD* record, uint32_t type, uint32_t key, int32_t count) {
    record->key = key;
    record->header = (record->header & 0x80000000u) | (type & 0x1Fu);
    uint32_t size = XQTypedArray_ElementSize(type);
    if (count > 0 && size > 0)
        std::memset(reinterpret_cast<uint8_t*>(record) + XQTypedArray_PayloadOffset(type), 0, uint64_t(count) * size);
    return record;
}
