#include "engine/base/heap/callback_heap.h"

#include <cstring>

#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "host/os/debugger.h"

namespace {

constexpr uint64_t kSizeMask = (1ull << 56) - 1;
constexpr const char* kSourcePath = "engine/base/heap/callback_heap";

struct HEADER {
    uint64_t memory;        // address returned by the allocate function
    uint64_t sizeAndIndex;  // size in the low 56 bits, heap index on top
};

inline HEADER* HeaderOf(const void* block) {
    return reinterpret_cast<HEADER*>(reinterpret_cast<uintptr_t>(block) - sizeof(HEADER));
}

inline uintptr_t AlignUp(uintptr_t value, uint64_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

}  // namespace

XQHEAP_CALLBACK::XQHEAP_CALLBACK(ALLOCATE_FUNCTION allocate, REALLOCATE_FUNCTION reallocate, RELEASE_FUNCTION release,
                                 FREE_MEMORY_QUERY freeMemory, int64_t budget)
    : XQHEAPINTERFACE(1),
      allocate_(allocate),
      reallocate_(reallocate),
      release_(release),
      freeMemory_(freeMemory),
      remainingBudget_(budget),
      lowestRemainingBudget_(0) {
    if (RegisterIndex() == 0)
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQHEAP", "XQHEAP_CALLBACK::XQHEAP_CALLBACK", kSourcePath, __LINE__,
                              u"no heap index left: the heap refuses every allocation", nullptr);
}

XQHEAP_CALLBACK::~XQHEAP_CALLBACK() { UnregisterIndex(); }

void XQHEAP_CALLBACK::AccountIn(uint64_t size, uint32_t fileHash, int line) {
    XQHeap_ChargeSystemMemory(static_cast<int64_t>(size), name, fileHash, line);
    remainingBudget_.Sub(static_cast<int64_t>(size));
    allocatedBytes_.Add(size);
    blockCount_.Add(1);
    lowestRemainingBudget_.Min(remainingBudget_.Get());
    peakAllocatedBytes_.Max(allocatedBytes_.Get());
    peakBlockCount_.Max(blockCount_.Get());
}

void XQHEAP_CALLBACK::AccountOut(uint64_t size) {
    XQHeap_ChargeSystemMemory(-static_cast<int64_t>(size), name, 0, 0);
    remainingBudget_.Add(static_cast<int64_t>(size));
    allocatedBytes_.Sub(size);
    blockCount_.Sub(1);
}

void* XQHEAP_CALLBACK::HandleFailure(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line,
                                     bool retry) {
    XQHEAP_OUT_OF_MEMORY_HANDLER handler =
        outOfMemoryHandler != nullptr ? outOfMemoryHandler : XQHeap_GetOutOfMemoryHandler();
    // Runs under this heap's lock; the in-handler flag keeps a handler that allocates from this
    // heap again from recursing, and requests that forbid handlers get none.
    if (handler != nullptr && inHandler == 0 && (flags & XQHEAP_FLAG_NO_OOM_HANDLERS) == 0) {
        inHandler = 1;
        void* block = nullptr;
        XQHEAPINTERFACE* other = handler(this, size, alignment, flags, fileHash, line);
        if (retry && other != nullptr) block = XQHeap_Allocate(other, size, alignment, flags, fileHash, line, 0);
        inHandler = 0;
        if (block != nullptr) return block;
    }
    if (breakOnFailure != 0) host::BreakIfDebuggerAttached();
    return nullptr;
}

void* XQHEAP_CALLBACK::_Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) {
    if (index == 0) return nullptr;
    uint64_t a = alignment < 16 ? 16 : alignment;
    // A request the header cannot describe, or whose padded size overflows, fails like an
    // exhausted budget.
    bool representable = size <= kSizeMask && size + a + 15 > size;
    if (representable && remainingBudget_.Get() - static_cast<int64_t>(size) >= 0) {
        if (void* memory = allocate_(size + a + 15)) {
            AccountIn(size, fileHash, line);
            uintptr_t block = AlignUp(reinterpret_cast<uintptr_t>(memory) + sizeof(HEADER), a);
            HEADER* header = HeaderOf(reinterpret_cast<void*>(block));
            header->memory = reinterpret_cast<uint64_t>(memory);
            header->sizeAndIndex = size | (static_cast<uint64_t>(index) << 56);
            return reinterpret_cast<void*>(block);
        }
    }
    return HandleFailure(size, static_cast<uint32_t>(a), flags, fileHash, line, true);
}

void XQHEAP_CALLBACK::_Free(void* block, uint32_t, int) {
    if (block == nullptr || !_IsValidBlock(block)) return;
    HEADER* header = HeaderOf(block);
    AccountOut(header->sizeAndIndex & kSizeMask);
    release_(reinterpret_cast<void*>(header->memory));
}

void* XQHEAP_CALLBACK::_Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                                   int line) {
    if (block == nullptr) return _Allocate(size, alignment, flags, fileHash, line);
    if (!_IsValidBlock(block)) return nullptr;
    uint64_t a = alignment < 16 ? 16 : alignment;
    HEADER* header = HeaderOf(block);
    const uint64_t oldSize = header->sizeAndIndex & kSizeMask;
    const uintptr_t oldMemory = static_cast<uintptr_t>(header->memory);
    const uintptr_t oldDistance = reinterpret_cast<uintptr_t>(block) - oldMemory;
    bool representable = size <= kSizeMask && size + a + 15 > size;
    if (representable && remainingBudget_.Get() + static_cast<int64_t>(oldSize) - static_cast<int64_t>(size) >= 0) {
        AccountOut(oldSize);
        AccountIn(size, fileHash, line);
        if (void* memory = reallocate_(reinterpret_cast<void*>(oldMemory), size + a + 15)) {
            uintptr_t raw = reinterpret_cast<uintptr_t>(memory);
            uintptr_t moved = AlignUp(raw + sizeof(HEADER), a);
            if (moved - raw != oldDistance) {
                // The allocator kept the contents at the old distance from its new memory.
                std::memmove(reinterpret_cast<void*>(moved), reinterpret_cast<void*>(raw + oldDistance),
                             size < oldSize ? size : oldSize);
            }
            HEADER* fresh = HeaderOf(reinterpret_cast<void*>(moved));
            fresh->memory = raw;
            fresh->sizeAndIndex = size | (static_cast<uint64_t>(index) << 56);
            return reinterpret_cast<void*>(moved);
        }
        AccountOut(size);
        AccountIn(oldSize, fileHash, line);
    }
    HandleFailure(size, static_cast<uint32_t>(a), flags, fileHash, line, false);
    return nullptr;
}

uint64_t XQHEAP_CALLBACK::GetFreeBytes() {
    if (freeMemory_ == nullptr) return 0;
    uint64_t system = freeMemory_();
    int64_t budget = remainingBudget_.Get();
    if (budget <= 0) return 0;
    return system < static_cast<uint64_t>(budget) ? system : static_cast<uint64_t>(budget);
}

uint64_t XQHEAP_CALLBACK::GetBlockSize(const void* block) {
    if (block == nullptr) return 0;
    return HeaderOf(block)->sizeAndIndex & kSizeMask;
}

uint64_t XQHEAP_CALLBACK::GetSpareSize(const void* block) {
    if (block == nullptr) return 0;
    return reinterpret_cast<uintptr_t>(block) - static_cast<uintptr_t>(HeaderOf(block)->memory);
}

int XQHEAP_CALLBACK::_IsValidBlock(const void* block) {
    uintptr_t a = reinterpret_cast<uintptr_t>(block);
    if (a < 0x1000 || (a & 15) != 0 || index == 0) return 0;
    const HEADER* header = HeaderOf(block);
    if (static_cast<const uint8_t*>(block)[-1] != index) return 0;
    // A live block count rather than live bytes: blocks of size 0 must stay releasable.
    if (blockCount_.Get() == 0) return 0;
    if ((header->sizeAndIndex & kSizeMask) > allocatedBytes_.Get()) return 0;
    if (header->memory > reinterpret_cast<uintptr_t>(header)) return 0;
    return 1;
}
