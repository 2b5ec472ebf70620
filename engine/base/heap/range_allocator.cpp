#include "engine/base/heap/range_allocator.h"

#include <cstring>

namespace {

struct FREE_BLOCK {
    uintptr_t next;
    uintptr_t end;
};

inline FREE_BLOCK* Block(uintptr_t address) { return reinterpret_cast<FREE_BLOCK*>(address); }
inline uint64_t Round8(uint64_t v) { return (v + 7) & ~uint64_t{7}; }
inline uint64_t MinimumRemainder(const XQRANGE_ALLOCATOR* a) {
    uint64_t m = Round8(a->flags & XQRANGE_FLAG_MINIMUM_MASK);
    return m < 16 ? 16 : m;
}
inline void SetNext(XQRANGE_ALLOCATOR* a, uintptr_t previous, uintptr_t next) {
    if (previous == 0 || previous == XQRANGE_NONE)
        a->firstFree = next;
    else
        Block(previous)->next = next;
}

}  // namespace

void XQRangeAllocator_Init(XQRANGE_ALLOCATOR* a) {
    std::memset(a, 0, sizeof(*a));
    a->regionStart = XQRANGE_NONE;
    a->regionEnd = 0;
    a->firstFree = XQRANGE_NONE;
    a->freedPattern = 0x8686868686868686ull;
    a->allocatedPattern = 0x8E8E8E8E8E8E8E8Eull;
}

void XQRangeAllocator_AddMemory(XQRANGE_ALLOCATOR* a, void* start, uint64_t size) {
    uintptr_t s = reinterpret_cast<uintptr_t>(start);
    if (start == nullptr || size == 0 || s + size < s) return;
    if (a->regionStart == XQRANGE_NONE || s < a->regionStart) a->regionStart = s;
    if (s + size > a->regionEnd) a->regionEnd = s + size;
    a->bytesInUse += size;
    XQRangeAllocator_Free(a, start, size);
}

void XQRangeAllocator_Fill(void* start, uint64_t pattern, uint64_t size) {
    auto* p = static_cast<uint8_t*>(start);
    uint8_t bytes[8];
    std::memcpy(bytes, &pattern, 8);
    for (uint64_t i = 0; i < size; ++i) p[i] = bytes[reinterpret_cast<uintptr_t>(p + i) & 7];
}

void* XQRangeAllocator_Take(XQRANGE_ALLOCATOR* a, uint64_t* sizeOut, uintptr_t s, uintptr_t e, uintptr_t b,
                            uintptr_t previous) {
    const uint64_t m = MinimumRemainder(a);
    // Read the block before any of its bytes can be handed out or overwritten.
    const uintptr_t next = Block(b)->next;
    const uintptr_t f = Block(b)->end;
    uintptr_t takenStart, takenEnd;
    if (s < b + m) {
        takenStart = b;
        if (e + m > f) {
            takenEnd = f;
            SetNext(a, previous, next);
            --a->freeBlocks;
        } else {
            takenEnd = e;
            Block(e)->next = next;
            Block(e)->end = f;
            SetNext(a, previous, e);
        }
    } else {
        takenStart = s;
        if (e + m > f) {
            takenEnd = f;
            Block(b)->end = s;
        } else {
            takenEnd = e;
            Block(e)->next = next;
            Block(e)->end = f;
            Block(b)->next = e;
            Block(b)->end = s;
            if (++a->freeBlocks > a->peakFreeBlocks) a->peakFreeBlocks = a->freeBlocks;
        }
    }
    const uint64_t taken = takenEnd - takenStart;
    a->bytesFree -= taken;
    a->bytesInUse += taken;
    if (a->bytesInUse > a->peakBytesInUse) a->peakBytesInUse = a->bytesInUse;
    if ((a->flags & XQRANGE_FLAG_FILL_ALLOCATED) != 0)
        XQRangeAllocator_Fill(reinterpret_cast<void*>(takenStart), a->allocatedPattern, taken);
    if (sizeOut != nullptr) *sizeOut = taken;
    return reinterpret_cast<void*>(takenStart);
}

void* XQRangeAllocator_Allocate(XQRANGE_ALLOCATOR* a, uint64_t size, uint64_t* sizeOut, uint64_t alignment,
                                uint64_t headerSize, int mode) {
    if (sizeOut != nullptr) *sizeOut = 0;
    if ((size == 0 && headerSize == 0) || a->firstFree == XQRANGE_NONE) return nullptr;
    size = Round8(size);
    headerSize = Round8(headerSize);
    alignment = Round8(alignment == 0 ? 8 : alignment);
    if ((alignment & (alignment - 1)) != 0) return nullptr;
    // Every range handed out can hold a free block again once it is freed.
    if (headerSize + size < 16) size = 16 - headerSize;
    const uint64_t mask = alignment - 1;

    uintptr_t chosen = XQRANGE_NONE, chosenPrev = XQRANGE_NONE;
    uint64_t leastWaste = ~0ull;
    uintptr_t previous = XQRANGE_NONE;
    for (uintptr_t b = a->firstFree; b != XQRANGE_NONE; previous = b, b = Block(b)->next) {
        const uintptr_t f = Block(b)->end;
        const uintptr_t user = (b + headerSize + mask) & ~mask;
        if (user < b || user + size < user || user + size > f) continue;
        if (mode == XQRANGE_FIRST_FIT) {
            chosen = b;
            chosenPrev = previous;
            break;
        }
        if (mode == XQRANGE_LAST_FIT) {
            chosen = b;
            chosenPrev = previous;
            continue;
        }
        uint64_t waste = f - headerSize - b - size;
        if (waste < leastWaste) {
            leastWaste = waste;
            chosen = b;
            chosenPrev = previous;
        }
    }
    if (chosen == XQRANGE_NONE) return nullptr;
    const uintptr_t f = Block(chosen)->end;
    const bool exact = (a->flags & XQRANGE_FLAG_EXACT) != 0;
    uintptr_t start, end;
    if (mode == XQRANGE_LAST_FIT) {
        uintptr_t user = (f - size) & ~mask;
        start = user - headerSize;
        end = exact ? user + size : f;
    } else {
        uintptr_t user = (chosen + headerSize + mask) & ~mask;
        start = exact ? user - headerSize : chosen;
        end = user + size;
    }
    return XQRangeAllocator_Take(a, sizeOut, start, end, chosen, chosenPrev);
}

uint64_t XQRangeAllocator_Free(XQRANGE_ALLOCATOR* a, void* startPointer, uint64_t size) {
    uintptr_t cur = reinterpret_cast<uintptr_t>(startPointer);
    uintptr_t q = cur + size;
    if (startPointer == nullptr || size == 0 || q < cur || a->regionStart == XQRANGE_NONE) return 0;
    // Only what lies inside the region can be freed.
    if (cur < a->regionStart) cur = a->regionStart;
    if (q > a->regionEnd) q = a->regionEnd;
    uint64_t growth = 0;
    uintptr_t previous = XQRANGE_NONE;
    uintptr_t node = a->firstFree;
    while (cur < q) {
        while (node != XQRANGE_NONE && Block(node)->end <= cur) {
            previous = node;
            node = Block(node)->next;
        }
        if (node != XQRANGE_NONE && node <= cur) {  // already free: skip it
            cur = Block(node)->end;
            previous = node;
            node = Block(node)->next;
            continue;
        }
        const uintptr_t gapEnd = node == XQRANGE_NONE || q < node ? q : node;
        const bool joinPrevious = previous != XQRANGE_NONE && Block(previous)->end == cur;
        const bool joinNext = node != XQRANGE_NONE && gapEnd == node;
        if (!joinPrevious && !joinNext && gapEnd - cur < 16) {
            cur = gapEnd;  // too small to hold a free block of its own: stays in use
            continue;
        }
        if ((a->flags & XQRANGE_FLAG_FILL_FREED) != 0)
            XQRangeAllocator_Fill(reinterpret_cast<void*>(cur), a->freedPattern, gapEnd - cur);
        if (joinPrevious && joinNext) {
            Block(previous)->end = Block(node)->end;
            Block(previous)->next = Block(node)->next;
            --a->freeBlocks;
            node = Block(previous)->next;
            growth += gapEnd - cur;
            cur = Block(previous)->end;  // the joined block was free already
            continue;
        } else if (joinPrevious) {
            Block(previous)->end = gapEnd;
        } else if (joinNext) {
            uintptr_t next = Block(node)->next, end = Block(node)->end;
            Block(cur)->next = next;
            Block(cur)->end = end;
            SetNext(a, previous, cur);
            node = cur;
        } else {
            Block(cur)->next = node;
            Block(cur)->end = gapEnd;
            SetNext(a, previous, cur);
            previous = cur;
            if (++a->freeBlocks > a->peakFreeBlocks) a->peakFreeBlocks = a->freeBlocks;
        }
        growth += gapEnd - cur;
        cur = gapEnd;
    }
    a->bytesInUse -= growth;
    a->bytesFree += growth;
    return growth;
}
