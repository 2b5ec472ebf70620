#pragma once
// Fiber-local storage: one zero-filled block per thread and slot, created on demand and
// cleaned up when the thread ends. A block may begin with an XQBASECLASS object: when the
// block's first word is non-zero at thread end, that object's virtual destructor runs (its
// memory is not freed by it), then the block itself is freed.

#include <cstdint>
#include <new>

inline constexpr uint32_t XQFIBERLOCAL_INVALID_SLOT = 0xFFFFFFFFu;

// A new slot whose blocks are cleaned up by XQFiberLocal_OnFiberExit; XQFIBERLOCAL_INVALID_SLOT
// when the system has none left.
uint32_t XQFiberLocal_Alloc();
// Releases a slot. The calling thread's block is cleaned up at once; blocks of other threads
// still alive are not.
void XQFiberLocal_Free(uint32_t slot);
// The calling thread's block: the stored one when there is one; otherwise null when size is 0
// (nothing is created) or the slot is invalid; otherwise a new zero-filled block of `size`
// bytes, stored in the slot. Null also when the C allocator is exhausted.
void* XQFiberLocal_Get(uint32_t slot, uint64_t size);
// Clean-up of a block at thread end: destroys the object at its start (first word non-zero)
// and frees the block.
void XQFiberLocal_OnFiberExit(void* block);

// The calling thread's object of class T (derived from XQBASECLASS) in a slot: the block is
// created on demand and the object default-constructed in it when its first word is zero.
template <class T>
T* XQFiberLocal_GetObject(uint32_t slot) {
    void* block = XQFiberLocal_Get(slot, sizeof(T));
    if (block == nullptr) return nullptr;
    if (*static_cast<void**>(block) == nullptr) return new (block) T();
    return std::launder(static_cast<T*>(block));
}
