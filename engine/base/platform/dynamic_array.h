#pragma once
// Growable arrays as plain records (count, capacity in bytes, buffer) handled by untyped
// routines that take the element size and alignment; typed array classes wrap them. Growth
// doubles the needed bytes; shrinking keeps the buffer until less than half of it is used.
// Also the initialisers of the typed array records stored for each field of a field list.

#include <cstdint>

struct XQHEAPINTERFACE;

struct XQDYNAMIC_ARRAY {
    int32_t count;
    int32_t capacity;  // bytes
    void* buffer;
};

// The layout that carries its heap (null: the global heap).
struct XQDYNAMIC_ARRAY_HEAP {
    int32_t count;
    int32_t capacity;
    void* buffer;
    XQHEAPINTERFACE* heap;
};

int XQArray_Resize(XQDYNAMIC_ARRAY* array, int32_t count, uint32_t elementSize, uint32_t alignment, uint32_t fileCrc,
                   int line);
int XQArray_Reserve(XQDYNAMIC_ARRAY* array, int32_t count, uint32_t elementSize, uint32_t alignment, uint32_t fileCrc,
                    int line);
void* XQArray_InsertElements(XQDYNAMIC_ARRAY* array, int32_t index, int32_t n, uint32_t elementSize, uint32_t alignment,
                             int zero, uint32_t fileCrc, int line);
int XQArray_RemoveElements(XQDYNAMIC_ARRAY* array, int32_t index, int32_t n, uint32_t elementSize, uint32_t alignment);
int XQArray_InsertFrom(XQDYNAMIC_ARRAY* destination, const XQDYNAMIC_ARRAY* source, int32_t sourceIndex,
                       int32_t destinationIndex, int32_t n, uint32_t elementSize, uint32_t alignment, uint32_t fileCrc,
                       int line);
void XQArray_ShrinkToFit(XQDYNAMIC_ARRAY* array, uint32_t elementSize, uint32_t alignment);
int32_t XQArray_FindPointer(const XQDYNAMIC_ARRAY* array, const void* pointer);
int XQArray_RemoveNulls(XQDYNAMIC_ARRAY* array);

int XQArray_Resize(XQDYNAMIC_ARRAY_HEAP* array, int32_t count, uint32_t elementSize, uint32_t alignment,
                   uint32_t fileCrc, int line);
int XQArray_Reserve(XQDYNAMIC_ARRAY_HEAP* array, int32_t count, uint32_t elementSize, uint32_t alignment,
                    uint32_t fileCrc, int line);
void* XQArray_InsertElements(XQDYNAMIC_ARRAY_HEAP* array, int32_t index, int32_t n, uint32_t elementSize,
                             uint32_t alignment, int zero, uint32_t fileCrc, int line);
int XQArray_RemoveElements(XQDYNAMIC_ARRAY_HEAP* array, int32_t index, int32_t n, uint32_t elementSize,
                           uint32_t alignment);
int XQArray_InsertFrom(XQDYNAMIC_ARRAY_HEAP* destination, const XQDYNAMIC_ARRAY_HEAP* source, int32_t sourceIndex,
                       int32_t destinationIndex, int32_t n, uint32_t elementSize, uint32_t alignment, uint32_t fileCrc,
                       int line);
void XQArray_ShrinkToFit(XQDYNAMIC_ARRAY_HEAP* array, uint32_t elementSize, uint32_t alignment);
int32_t XQArray_FindPointer(const XQDYNAMIC_ARRAY_HEAP* array, const void* pointer);
int XQArray_RemoveNulls(XQDYNAMIC_ARRAY_HEAP* array);

// Typed array record: word 0 the key, word 1 the type (bits 0-4), count (bits 5-30) and a flag
// (bit 31, preserved). Elements start at byte 8, or 16 for 16-byte elements.
struct XQTYPED_ARRAY_RECORD {
    uint32_t key;
    uint32_t header;
};
// Element size and payload offset of a typed record type (0 for types without a record).
uint32_t XQTypedArray_ElementSize(uint32_t type);
uint32_t XQTypedArray_PayloadOffset(uint32_t type);
// Initialises a record of `type`: stores the key, sets the type with bit 31 kept and the count
// bits cleared, and clears `count` elements of payload. Returns the record.
XQTYPED_ARRAY_RECORD* XQTypedArray_Init(XQTYPED_ARRAY_RECORD* record, uint32_t type, uint32_t key, int32_t count);
