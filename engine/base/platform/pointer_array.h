#pragma once
// A fixed-capacity array of pointers behind a small header: a 32-bit value kept for the owner,
// and a word whose bits 5-30 hold the element count and whose low bits hold the array's kind
// (0x11, or 0x10 for a plain array); bit 31 belongs to the owner. The element pointers follow
// the header; XQPOINTER_ARRAY_OF<N> gives room for N of them.

#include <cstdint>

struct XQPOINTER_ARRAY {
    uint32_t Value;
    uint32_t Bits;

    static constexpr uint32_t COUNT_SHIFT = 5;
    static constexpr uint32_t COUNT_MASK = 0x7FFFFFE0u;
    static constexpr uint32_t KIND_MASK = 0x1Fu;
    static constexpr uint32_t OWNER_BIT = 0x80000000u;

    int32_t Count() const { return static_cast<int32_t>((Bits & COUNT_MASK) >> COUNT_SHIFT); }
    void SetCount(int32_t count) {
        Bits = (Bits & ~COUNT_MASK) | ((static_cast<uint32_t>(count) << COUNT_SHIFT) & COUNT_MASK);
    }
    void** Elements() { return reinterpret_cast<void**>(this + 1); }
};
static_assert(sizeof(XQPOINTER_ARRAY) == 8);

template <uint32_t N>
struct XQPOINTER_ARRAY_OF {
    XQPOINTER_ARRAY Header{0, 0};
    void* Slots[N] = {};
};

// Stores the value, sets the kind (0x11; 0x10 for the plain form) and a count of 0 keeping bit
// 31, and clears the first `capacity` slots.
void XQPointerArray_Init(XQPOINTER_ARRAY* array, uint32_t value, uint32_t capacity);
void XQPointerArray_InitPlain(XQPOINTER_ARRAY* array, uint32_t value, uint32_t capacity);
// Frees every element through its heap and clears its slot, then sets the count to 0 (bit 31 and
// the kind stay).
void XQPointerArray_FreeAll(XQPOINTER_ARRAY* array);
// The element, or null when the index is negative or not below the count.
void* XQPointerArray_At(XQPOINTER_ARRAY* array, int32_t index);
