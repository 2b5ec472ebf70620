#include "engine/base/heap/arena_heap.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kSourceFile = XQHash_Const8("engine/base/heap/arena_heap.cpp");
constexpr const char* kSourcePath = "engine/base/heap/arena_heap";

inline uintptr_t AlignUp(uintptr_t value, uint64_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

}  // namespace

XQARENAHEAP::XQARENAHEAP(uint64_t chunkSize, XQHEAPINTERFACE* parent)
    : XQHEAPINTERFACE(0),
      parent_(parent != nullptr ? parent : XQHeap_GetSystemAllocatorHeap()),
      chunkSize_(chunkSize < 4096 ? 4096 : chunkSize) {
    name = "arena";
    if (RegisterIndex() == 0)
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQHEAP", "XQARENAHEAP::XQARENAHEAP", kSourcePath, __LINE__,
                              u"no heap index left: the heap refuses every allocation", nullptr);
}

XQARENAHEAP::~XQARENAHEAP() {
    Release();
    UnregisterIndex();
}

void XQARENAHEAP::Reset() {
    peak_ = peak_ > UsedBytes() ? peak_ : UsedBytes();
    carved_ = 0;
    current_ = nullptr;
    cursor_ = 0;
    limit_ = 0;
    if (first_ != nullptr) Enter(first_);
}

void XQARENAHEAP::Release() {
    Reset();
    for (CHUNK* chunk = first_; chunk != nullptr;) {
        CHUNK* next = chunk->next;
        XQHeap_FreeIn(parent_, chunk, kSourceFile, __LINE__);
        chunk = next;
    }
    first_ = last_ = current_ = nullptr;
    cursor_ = limit_ = 0;
    managed_ = 0;
}

bool XQARENAHEAP::Enter(CHUNK* chunk) {
    current_ = chunk;
    uintptr_t data = reinterpret_cast<uintptr_t>(chunk + 1);
    cursor_ = AlignUp(data + kHeaderSize, 16) - kHeaderSize;
    limit_ = data + chunk->size;
    return true;
}

void* XQARENAHEAP::CarveSlow(uint64_t size, uint64_t alignment) {
    if (index == 0 || size > kSizeMask) return nullptr;
    if (alignment < 16) alignment = 16;
    for (;;) {
        if (current_ != nullptr) {
            uintptr_t block = AlignUp(cursor_ + kHeaderSize, alignment);
            if (limit_ >= block && size <= limit_ - block) {
                Stamp(block, size);
                cursor_ = block + ((size + kHeaderSize + 15) & ~uint64_t(15)) - kHeaderSize;
                ++carved_;
                return reinterpret_cast<void*>(block);
            }
            // Move on to a chunk kept by an earlier Reset, if any.
            if (current_->next != nullptr) {
                Enter(current_->next);
                continue;
            }
        }
        // A new chunk, large enough for the request with its header and alignment padding.
        uint64_t need = size + kHeaderSize + alignment + 16;
        if (need < size) return nullptr;
        uint64_t bytes = need > chunkSize_ ? need : chunkSize_;
        void* memory = XQHeap_Allocate(parent_, sizeof(CHUNK) + bytes, 16, 0, kSourceFile, __LINE__, 0);
        if (memory == nullptr) return nullptr;
        CHUNK* chunk = static_cast<CHUNK*>(memory);
        chunk->next = nullptr;
        chunk->size = bytes;
        managed_ += bytes;
        if (first_ == nullptr) {
            first_ = last_ = chunk;
        } else {
            // Right after the current chunk, so that chunks kept by a Reset and not reached yet
            // stay next in line.
            CHUNK* after = current_ != nullptr ? current_ : last_;
            chunk->next = after->next;
            after->next = chunk;
            if (after == last_) last_ = chunk;
        }
        Enter(chunk);
    }
}

void* XQARENAHEAP::_Allocate(uint64_t size, uint32_t alignment, uint32_t, uint32_t, int) {
    if (alignment <= 16) return Carve(size);
    return CarveSlow(size, alignment);
}

void XQARENAHEAP::_Free(void*, uint32_t, int) {
    // Blocks are given back all at once by Reset or Release.
}

void* XQARENAHEAP::_Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                               int line) {
    if (block == nullptr) return _Allocate(size, alignment, flags, fileHash, line);
    uintptr_t at = reinterpret_cast<uintptr_t>(block);
    uint64_t oldSize = GetBlockSize(block);
    bool aligned = alignment <= 16 || (at & (uint64_t(alignment) - 1)) == 0;
    bool newest = at + ((oldSize + kHeaderSize + 15) & ~uint64_t(15)) - kHeaderSize == cursor_;
    if (aligned && size <= kSizeMask) {
        if (newest && limit_ >= at && size <= limit_ - at) {
            // The newest block grows or shrinks in place.
            Stamp(at, size);
            cursor_ = at + ((size + kHeaderSize + 15) & ~uint64_t(15)) - kHeaderSize;
            return block;
        }
        if (size <= oldSize) {
            Stamp(at, size);
            return block;
        }
    }
    void* moved = _Allocate(size, alignment, flags, fileHash, line);
    if (moved != nullptr) std::memcpy(moved, block, oldSize < size ? oldSize : size);
    return moved;
}

uint64_t XQARENAHEAP::UsedBytes() const {
    if (current_ == nullptr) return 0;
    uint64_t used = 0;
    for (CHUNK* chunk = first_; chunk != nullptr; chunk = chunk->next) {
        if (chunk == current_) {
            uintptr_t data = reinterpret_cast<uintptr_t>(chunk + 1);
            uintptr_t start = AlignUp(data + kHeaderSize, 16) - kHeaderSize;  // where Enter puts the cursor
            uintptr_t top = cursor_ > data + chunk->size ? data + chunk->size : cursor_;
            return used + (top > start ? top - start : 0);
        }
        used += chunk->size;
    }
    return used;
}

uint64_t XQARENAHEAP::GetAllocatedBytes() { return UsedBytes(); }

uint64_t XQARENAHEAP::GetFreeBytes() { return managed_ - UsedBytes(); }

uint64_t XQARENAHEAP::GetPeakAllocatedBytes() {
    uint64_t used = UsedBytes();
    return peak_ > used ? peak_ : used;
}

uint64_t XQARENAHEAP::GetLargestAllocatableSize(uint32_t) {
    if (index == 0) return 0;
    // Another chunk of any size can be taken from the parent.
    return kSizeMask;
}

uint64_t XQARENAHEAP::GetBlockSize(const void* block) {
    if (block == nullptr) return 0;
    return *reinterpret_cast<const uint64_t*>(reinterpret_cast<uintptr_t>(block) - kHeaderSize) & kSizeMask;
}

int XQARENAHEAP::_Contains(const void* address) {
    uintptr_t a = reinterpret_cast<uintptr_t>(address);
    for (CHUNK* chunk = first_; chunk != nullptr; chunk = chunk->next) {
        uintptr_t data = reinterpret_cast<uintptr_t>(chunk + 1);
        if (a >= data && a < data + chunk->size) return 1;
    }
    return 0;
}

int XQARENAHEAP::_IsValidBlock(const void* block) {
    uintptr_t a = reinterpret_cast<uintptr_t>(block);
    if (a < 0x1000 || (a & 15) != 0 || index == 0) return 0;
    if (_Contains(block) == 0 || _Contains(reinterpret_cast<const void*>(a - kHeaderSize)) == 0) return 0;
    return static_cast<const uint8_t*>(block)[-1] == index ? 1 : 0;
}

uint32_t XQARENAHEAP::GetChunkCount() const {
    uint32_t n = 0;
    for (CHUNK* chunk = first_; chunk != nullptr; chunk = chunk->next) ++n;
    return n;
}
