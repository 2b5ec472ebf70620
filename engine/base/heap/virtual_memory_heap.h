#pragma once
// XQVIRTUALMEMORY_HEAP: a heap that takes every block straight from the operating system's
// virtual memory, reserved and committed in whole units of the granularity (the larger of the
// page size and the allocation granularity), and releases it whole. A side table remembers each
// allocation's size, so the block-size query answers the start of an allocation and 0 for any
// other address. One instance serves the process, shared through the object directory.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"

class XQVIRTUALMEMORY_HEAP : public XQHEAPINTERFACE {
public:
    XQBASECLASS_DECLARE(XQVIRTUALMEMORY_HEAP, "XQVIRTUALMEMORY_HEAP", XQ_UNREFLECTED, XQHEAPINTERFACE);

    // The granularity read from the system.
    XQVIRTUALMEMORY_HEAP();
    // A given granularity (a power of two, at least the page size).
    explicit XQVIRTUALMEMORY_HEAP(uint64_t granularityBytes);
    // Allocations still live stay mapped; the side table goes.
    ~XQVIRTUALMEMORY_HEAP() override;

    // The size rounded up to the granularity, reserved and committed read-write; 0 gives null.
    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    // Releases the whole allocation; null and addresses that start no allocation are ignored.
    void _Free(void* block, uint32_t fileHash, int line) override;
    using XQHEAPINTERFACE::GetBlockSize;
    // The reserved size when the address starts an allocation, else 0.
    uint64_t GetBlockSize(const void* block) override;
    bool Owns(const void* block) { return GetBlockSize(block) != 0; }

    uint64_t granularity;

private:
    struct SLOT {
        uintptr_t start;  // 0: empty
        uint64_t size;
    };
    SLOT* FindSlot(uintptr_t start);
    bool Insert(uintptr_t start, uint64_t size);
    void Erase(SLOT* slot);
    bool Grow();

    SLOT* table_ = nullptr;  // open addressing, linear probing, in pages of its own
    uint64_t capacity_ = 0;  // a power of two
    uint64_t used_ = 0;
};

// The process-wide instance (object-directory key 0xD0B16502), created on first use.
XQVIRTUALMEMORY_HEAP* XQVirtualMemoryHeap_Get();
// The address space the engine's allocator may reserve: 1 TiB.
inline constexpr uint64_t XQHeap_ReservationSize() { return 0x10000000000ull; }
// The process-wide option byte every newly created named heap copies (0 unless set).
uint8_t XQHeap_DefaultOption();
void XQHeap_SetDefaultOption(uint8_t option);
