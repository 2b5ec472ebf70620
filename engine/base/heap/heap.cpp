// Allocation entry points: merge the heap's default flags into each request, walk the heap's
// fallback ring in two passes, report to the allocation hook, apply zero fill and consult the
// out-of-memory handlers. Release finds the owning heap from the index byte before the block.
#include "engine/base/heap/heap.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap_cap_internal.h"
#include "engine/base/heap/heap_interface.h"
#include "host/os/debugger.h"

namespace {

// This file's own hash, passed with the releases and re-reports it makes itself.
constexpr uint32_t kLibraryFile = XQHash_Const8("engine/base/heap/heap.cpp");
constexpr uint32_t kPlacementBits = XQHEAP_FLAG_PLACE_HIGH | XQHEAP_FLAG_PLACE_LOW;

struct HEAP_LOCK {
    explicit HEAP_LOCK(XQHEAPINTERFACE* h) : heap(h) { XQCriticalSection_Enter(&heap->lock); }
    ~HEAP_LOCK() { XQCriticalSection_Leave(&heap->lock); }
    XQHEAPINTERFACE* heap;
};

inline bool IsBlockPointer(const void* block) {
    uintptr_t a = reinterpret_cast<uintptr_t>(block);
    return a >= 0x1000 && a < 0x800000000000ull && (a & 15) == 0;
}

inline uint8_t IndexByteOf(const void* block) { return static_cast<const uint8_t*>(block)[-1]; }

// The heap that owns a block handed to an entry point together with heap `heap`.
inline XQHEAPINTERFACE* OwnerOf(XQHEAPINTERFACE* heap, const void* block) {
    if (heap->UsesIndexByte() != 0 && IsBlockPointer(block)) {
        if (XQHEAPINTERFACE* owner = XQHeap_LookUpIndex(IndexByteOf(block))) return owner;
    }
    return heap;
}

inline uint32_t WithAlignmentField(uint32_t flags, uint32_t alignment) {
    if (alignment == 0) return flags;
    uint32_t field = 31u - static_cast<uint32_t>(__builtin_clz(alignment));
    return (flags & ~XQHEAP_FLAG_ALIGN_MASK) | (field << XQHEAP_FLAG_ALIGN_SHIFT);
}

inline uint32_t AlignmentFromFlags(uint32_t flags) {
    uint32_t field = (flags & XQHEAP_FLAG_ALIGN_MASK) >> XQHEAP_FLAG_ALIGN_SHIFT;
    if (field == 31) return 8;
    uint32_t alignment = 1u << field;
    return alignment < 8 ? 8 : alignment;
}

// Fills the fields the request left empty from the heap's defaults on this thread.
inline uint32_t MergeDefaults(XQHEAPINTERFACE* heap, uint32_t flags) {
    // Heaps without per-thread settings (the usual case) need no fiber-local look-up.
    const uint32_t slot = __atomic_load_n(&heap->threadSettingsSlot, __ATOMIC_RELAXED);
    uint32_t defaults = slot == XQHEAP_SETTINGS_SLOT_NONE || slot == XQHEAP_SETTINGS_SLOT_NEVER
                            ? heap->defaultSettings.setMask
                            : heap->GetEffectiveDefaults();
    if (defaults == 0) return (flags & XQHEAP_FLAG_CLEAR_PLACEMENT) != 0 ? flags & ~kPlacementBits : flags;
    uint32_t add = defaults & ~(XQHEAP_FLAG_MODE_MASK | kPlacementBits | XQHEAP_FLAG_ALIGN_MASK);
    if ((flags & XQHEAP_FLAG_MODE_MASK) == 0) add |= defaults & XQHEAP_FLAG_MODE_MASK;
    if ((flags & kPlacementBits) == 0) add |= defaults & kPlacementBits;
    if ((flags & XQHEAP_FLAG_ALIGN_MASK) == 0) add |= defaults & XQHEAP_FLAG_ALIGN_MASK;
    flags |= add;
    if ((flags & XQHEAP_FLAG_CLEAR_PLACEMENT) != 0) flags &= ~kPlacementBits;
    return flags;
}

inline void ZeroFill(void* block, uint64_t from, uint64_t to) {
    if (to > from) std::memset(static_cast<char*>(block) + from, 0, to - from);
}

inline void Report(XQHEAPINTERFACE* heap, void* block, int64_t delta, uint32_t alignment, uint32_t flags, uint32_t file,
                   int line, uint32_t event) {
    if (__builtin_expect(heap->hook != nullptr, 0)) heap->hook(heap, block, delta, alignment, flags, file, line, event);
}

inline XQHEAPINTERFACE* OrGlobal(XQHEAPINTERFACE* heap) { return heap != nullptr ? heap : get_global_heap(); }

}  // namespace

namespace {

// The allocation is done: tag, report and zero fill.
[[gnu::always_inline]] inline void* Allocated(XQHEAPINTERFACE* ring, void* block, uint64_t size, uint32_t alignment,
                                              uint32_t merged, uint32_t fileHash, int line, uint64_t tag) {
    if (tag != 0) ring->SetBlockTag(block, tag);
    Report(ring, block, static_cast<int64_t>(size), alignment, merged, fileHash, line, XQHEAP_EVENT_ALLOCATE);
    if ((merged & XQHEAP_FLAG_ZERO) != 0) ZeroFill(block, (merged & XQHEAP_FLAG_OBJECT) != 0 ? 16 : 0, size);
    return block;
}

// Every heap of the ring failed (`merged` as accumulated by the second pass): the out-of-memory
// handlers get their turn.
[[gnu::noinline]] void* AllocationFailed(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment, uint32_t base,
                                         uint32_t merged, uint32_t fileHash, int line) {
    if ((merged & XQHEAP_FLAG_NO_OOM_HANDLERS) != 0) return nullptr;

    XQHEAPINTERFACE* ring = heap;
    do {
        if (ring->outOfMemoryHandler != nullptr) {
            HEAP_LOCK hold(ring);
            if (ring->inHandler == 0) {
                ring->inHandler = 1;
                void* block = nullptr;
                if (XQHEAPINTERFACE* retry = ring->outOfMemoryHandler(heap, size, alignment, base, fileHash, line))
                    block = XQHeap_Allocate(retry, size, alignment, base, fileHash, line, 0);
                ring->inHandler = 0;
                if (block != nullptr) return block;
            }
        }
        ring = ring->fallback;
    } while (ring != nullptr && ring != heap);

    if (heap->breakOnFailure != 0) host::BreakIfDebuggerAttached();
    return nullptr;
}

// Two passes over the fallback ring: first every heap that is no reserve heap, then the reserve
// heaps; then the out-of-memory handlers.
[[gnu::noinline]] void* AllocateFromRing(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment, uint32_t base,
                                         uint32_t fileHash, int line, uint64_t tag) {
    bool alignmentKnown = false;
    uint32_t merged = base;
    for (int pass = 0; pass < 2; ++pass) {
        merged = pass == 0 ? base : (base | XQHEAP_FLAG_FALLBACK_PASS);
        XQHEAPINTERFACE* ring = heap;
        do {
            merged = MergeDefaults(ring, merged);
            if (!alignmentKnown) {
                if (alignment == 0)
                    alignment = AlignmentFromFlags(merged);
                else if ((alignment & (alignment - 1)) != 0)
                    return nullptr;
                alignmentKnown = true;
            }
            if (((merged & XQHEAP_FLAG_FALLBACK_PASS) != 0) == ring->IsFallbackKind()) {
                void* block;
                {
                    HEAP_LOCK hold(ring);
                    block = ring->_Allocate(size, alignment, merged, fileHash, line);
                }
                if (block != nullptr) return Allocated(ring, block, size, alignment, merged, fileHash, line, tag);
            }
            ring = ring->fallback;
        } while (ring != nullptr && ring != heap);
    }
    return AllocationFailed(heap, size, alignment, base, merged, fileHash, line);
}

}  // namespace

void* XQHeap_Allocate(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                      int line, uint64_t tag) {
    heap = OrGlobal(heap);
    if (heap == nullptr) return nullptr;
    xqheap_cap::CheckRequest(size, heap->name, fileHash, line);
    const uint32_t base = WithAlignmentField(flags, alignment);

    // The usual ring of one heap that is no reserve heap: the first pass is its only try (the
    // second pass tries reserve heaps only).
    if (__builtin_expect((heap->fallback == nullptr || heap->fallback == heap) && !heap->IsFallbackKind(), 1)) {
        const uint32_t merged = MergeDefaults(heap, base);
        if (alignment == 0)
            alignment = AlignmentFromFlags(merged);
        else if ((alignment & (alignment - 1)) != 0)
            return nullptr;
        void* block;
        {
            HEAP_LOCK hold(heap);
            block = heap->_Allocate(size, alignment, merged, fileHash, line);
        }
        if (block != nullptr) return Allocated(heap, block, size, alignment, merged, fileHash, line, tag);
        return AllocationFailed(heap, size, alignment, base, MergeDefaults(heap, base | XQHEAP_FLAG_FALLBACK_PASS),
                                fileHash, line);
    }

    return AllocateFromRing(heap, size, alignment, base, fileHash, line, tag);
}

void* XQHeap_AllocateIn(uint64_t size, XQHEAPINTERFACE* heap, uint32_t flags, uint32_t fileHash, int line,
                        uint32_t alignment, int object) {
    return XQHeap_Allocate(heap, size, alignment, flags | (object != 0 ? XQHEAP_FLAG_OBJECT : 0), fileHash, line, 0);
}

void* XQHeap_AllocateDefault(uint64_t size, uint32_t fileHash, int line, uint32_t alignment, int object) {
    XQHEAPINTERFACE* heap = get_global_heap();
    if (heap == nullptr) return nullptr;
    return XQHeap_Allocate(heap, size, alignment, object != 0 ? XQHEAP_FLAG_OBJECT : 0, fileHash, line, 0);
}

void* XQHeap_AllocateDefaultFlags(uint64_t size, uint32_t flags, uint32_t fileHash, int line, uint32_t alignment,
                                  int object) {
    XQHEAPINTERFACE* heap = get_global_heap();
    if (heap == nullptr) return nullptr;
    return XQHeap_Allocate(heap, size, alignment, flags | (object != 0 ? XQHEAP_FLAG_OBJECT : 0), fileHash, line, 0);
}

namespace {

// Release by the heap that owns the block.
[[gnu::always_inline]] inline void FreeByOwner(XQHEAPINTERFACE* owner, void* block, uint32_t fileHash, int line) {
    if (__builtin_expect(owner->hook != nullptr, 0)) {
        uint64_t size = owner->GetBlockSize(block);
        uint32_t mode = owner->GetBlockMode(block);
        if (fileHash == 0) {
            owner->GetBlockFile(&fileHash, block);
            line = owner->GetBlockLine(block);
        }
        owner->hook(owner, block, -static_cast<int64_t>(size), owner->GetDefaultAlignment(), mode, fileHash, line,
                    XQHEAP_EVENT_FREE);
    }
    HEAP_LOCK hold(owner);
    owner->_Free(block, fileHash, line);
}

}  // namespace

void XQHeap_FreeIn(XQHEAPINTERFACE* heap, void* block, uint32_t fileHash, int line) {
    if (block == nullptr) return;
    heap = OrGlobal(heap);
    if (heap == nullptr) return;
    FreeByOwner(OwnerOf(heap, block), block, fileHash, line);
}

void XQHeap_FreeEx(void* block, uint32_t fileHash, int line) {
    if (!IsBlockPointer(block)) return;
    XQHEAPINTERFACE* owner = XQHeap_LookUpIndex(IndexByteOf(block));
    if (owner != nullptr) FreeByOwner(owner, block, fileHash, line);
}

void XQHeap_Free(void* block) {
    if (!IsBlockPointer(block)) return;
    XQHEAPINTERFACE* owner = XQHeap_LookUpIndex(IndexByteOf(block));
    if (owner != nullptr) FreeByOwner(owner, block, 0, 0);
}

XQHEAPINTERFACE* XQHeap_GetOwner(const void* block) {
    if (!IsBlockPointer(block)) return nullptr;
    return XQHeap_LookUpIndex(IndexByteOf(block));
}

void* XQHeap_Reallocate(XQHEAPINTERFACE* heap, void* block, uint64_t size, uint32_t alignment, uint32_t flags,
                        uint32_t fileHash, int line, uint64_t tag) {
    if (block == nullptr) return XQHeap_Allocate(heap, size, alignment, flags, fileHash, line, 0);
    heap = OrGlobal(heap);
    if (heap == nullptr) return nullptr;
    xqheap_cap::CheckRequest(size, heap->name, fileHash, line);
    const uint32_t callerMode = flags & XQHEAP_FLAG_MODE_MASK;
    uint32_t merged = WithAlignmentField(flags, alignment);
    XQHEAPINTERFACE* owner = OwnerOf(heap, block);
    const uint64_t oldSize = owner->GetBlockSize(block);

    XQHEAPINTERFACE* ring = heap;
    do {
        merged = MergeDefaults(ring, merged);
        if (ring == owner) break;
        ring = ring->fallback;
    } while (ring != nullptr && ring != heap);
    if (alignment == 0)
        alignment = AlignmentFromFlags(merged);
    else if ((alignment & (alignment - 1)) != 0)
        return nullptr;

    const uint64_t oldTag = owner->GetBlockTag(block);
    const uint8_t oldMode = owner->GetBlockMode(block);
    const uint64_t keptTag = tag != 0 ? tag : oldTag;
    if (callerMode != 0 && oldMode != 0) merged = (merged & ~XQHEAP_FLAG_MODE_MASK) | oldMode;

    if (oldSize != 0 && size != 0) {
        if ((merged & XQHEAP_FLAG_FALLBACK_PASS) == 0 || owner->IsFallbackKind()) {
            Report(owner, block, -static_cast<int64_t>(oldSize), alignment, oldMode, fileHash, line,
                   XQHEAP_EVENT_REALLOCATE);
            void* resized;
            {
                HEAP_LOCK hold(owner);
                resized = owner->_Reallocate(block, size, alignment, merged, fileHash, line);
            }
            if (resized != nullptr) {
                if (keptTag != 0) owner->SetBlockTag(resized, keptTag);
                Report(owner, resized, static_cast<int64_t>(size), alignment, merged, fileHash, line,
                       XQHEAP_EVENT_REALLOCATE);
                if ((merged & XQHEAP_FLAG_ZERO) != 0) ZeroFill(resized, oldSize, size);
                return resized;
            }
            Report(owner, block, static_cast<int64_t>(oldSize), alignment, oldMode, fileHash, line,
                   XQHEAP_EVENT_REALLOCATE);
        }
        void* moved = XQHeap_Allocate(heap, size, alignment, merged, fileHash, line, 0);
        if (moved == nullptr) return nullptr;
        // The tag goes to the heap that holds the new block, which need not be the old owner.
        if (keptTag != 0) OwnerOf(heap, moved)->SetBlockTag(moved, keptTag);
        std::memcpy(moved, block, size < oldSize ? size : oldSize);
        XQHeap_FreeIn(heap, block, kLibraryFile, 1189);
        if ((merged & XQHEAP_FLAG_ZERO) != 0) ZeroFill(moved, oldSize, size);
        return moved;
    }

    // The new block is taken before the old one goes, so that a failure leaves the caller's block
    // valid as every other failed reallocation does.
    void* fresh = XQHeap_Allocate(heap, size, alignment, merged, fileHash, line, 0);
    if (fresh == nullptr) return nullptr;
    XQHeap_FreeIn(heap, block, kLibraryFile, 1149);
    {
        XQHEAPINTERFACE* holder = OwnerOf(heap, fresh);
        if (keptTag != 0) holder->SetBlockTag(fresh, keptTag);
        uint8_t newMode = holder->GetBlockMode(fresh);
        if (oldMode != 0 && oldMode != newMode) {
            int64_t s = static_cast<int64_t>(holder->GetBlockSize(fresh));
            Report(holder, fresh, -s, 16, newMode, kLibraryFile, 1153, XQHEAP_EVENT_MODE_RESTORE);
            {
                HEAP_LOCK hold(holder);
                holder->SetBlockMode(fresh, oldMode);
            }
            Report(holder, fresh, s, 16, holder->GetBlockMode(fresh), kLibraryFile, 1153, XQHEAP_EVENT_MODE_RESTORE);
        }
    }
    return fresh;
}

void* XQHeap_Trim(XQHEAPINTERFACE* heap, void* block, void* newStart, uint64_t newSize, uint32_t fileHash, int line) {
    if (block == nullptr) return nullptr;
    heap = OrGlobal(heap);
    if (heap == nullptr) return nullptr;
    XQHEAPINTERFACE* owner = OwnerOf(heap, block);
    const uint64_t tag = owner->GetBlockTag(block);
    const uint8_t mode = owner->GetBlockMode(block);
    const uint64_t size = owner->GetBlockSize(block);
    const uint32_t alignment = owner->GetDefaultAlignment();
    Report(owner, block, -static_cast<int64_t>(size), alignment, mode, fileHash, line, XQHEAP_EVENT_TRIM);
    void* result;
    {
        HEAP_LOCK hold(owner);
        result = owner->_Trim(block, newStart, newSize, fileHash, line);
    }
    if (result != nullptr) {
        owner->SetBlockTag(result, tag);
        Report(owner, result, static_cast<int64_t>(newSize), alignment, owner->GetBlockMode(result), fileHash, line,
               XQHEAP_EVENT_TRIM);
    } else {
        Report(owner, block, static_cast<int64_t>(size), alignment, mode, fileHash, line, XQHEAP_EVENT_TRIM);
    }
    return result;
}
