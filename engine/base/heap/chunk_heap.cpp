#include "engine/base/heap/chunk_heap.h"

#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kSourceFile = XQHash_Const8("engine/base/heap/chunk_heap.cpp");
constexpr const char* kSourcePath = "engine/base/heap/chunk_heap";
constexpr uint32_t kChunkHeapKey = XQHash_Const8("XQChunkHeap_Get");

// In front of every chunk. `live` counts the chunk's blocks still in use, plus kCarving while a
// carver still carves from it; it is changed with atomic builtins, from any thread.
struct CHUNK {
    int64_t live;
    uint64_t bytes;  // the whole chunk, header included
};
static_assert(sizeof(CHUNK) == 16);
constexpr int64_t kCarving = int64_t{1} << 40;

// Block header: the size in the low 32 bits, the distance from the chunk's start in 16-byte
// units in the next 24, the heap index in the top byte.
inline uint64_t HeaderOf(const void* block) { return static_cast<const uint64_t*>(block)[-1]; }
inline CHUNK* ChunkOf(const void* block) {
    uint64_t distance = ((HeaderOf(block) >> 32) & 0xFFFFFFu) << 4;
    return reinterpret_cast<CHUNK*>(reinterpret_cast<uintptr_t>(block) - distance);
}

void ReleaseChunk(CHUNK* chunk, uint64_t* liveChunks, uint64_t* liveBytes) {
    __atomic_sub_fetch(liveChunks, 1, __ATOMIC_RELAXED);
    __atomic_sub_fetch(liveBytes, chunk->bytes, __ATOMIC_RELAXED);
    XQHeap_FreeEx(chunk, kSourceFile, __LINE__);
}

}  // namespace

XQCHUNKHEAP::XQCHUNKHEAP() : XQHEAPINTERFACE(0) {
    name = "XQChunkHeap_Get";
    if (RegisterIndex() == 0)
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQHEAP", "XQCHUNKHEAP::XQCHUNKHEAP", kSourcePath, __LINE__,
                              u"no heap index left: carvers use their parent heap", nullptr);
}

XQCHUNKHEAP::~XQCHUNKHEAP() { UnregisterIndex(); }

void* XQCHUNKHEAP::_Allocate(uint64_t, uint32_t, uint32_t, uint32_t, int) { return nullptr; }

void XQCHUNKHEAP::_Free(void* block, uint32_t, int) {
    CHUNK* chunk = ChunkOf(block);
    if (__atomic_sub_fetch(&chunk->live, 1, __ATOMIC_ACQ_REL) == 0) ReleaseChunk(chunk, &liveChunks_, &liveBytes_);
}

void* XQCHUNKHEAP::_Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t, uint32_t, int) {
    if (block == nullptr || size == 0 || size > GetBlockSize(block)) return nullptr;
    if (alignment > 16 && (reinterpret_cast<uintptr_t>(block) & (uint64_t(alignment) - 1)) != 0) return nullptr;
    uint64_t* header = static_cast<uint64_t*>(block) - 1;
    *header = (*header & ~uint64_t{0xFFFFFFFFu}) | size;
    return block;
}

uint64_t XQCHUNKHEAP::GetBlockSize(const void* block) { return block != nullptr ? (HeaderOf(block) & 0xFFFFFFFFu) : 0; }

int XQCHUNKHEAP::_IsValidBlock(const void* block) {
    if (block == nullptr || (reinterpret_cast<uintptr_t>(block) & 15) != 0) return 0;
    if ((HeaderOf(block) >> 56) != index || index == 0) return 0;
    const CHUNK* chunk = ChunkOf(block);
    uintptr_t distance = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(chunk);
    return distance >= sizeof(CHUNK) + 8 && distance + GetBlockSize(block) <= chunk->bytes &&
           __atomic_load_n(&chunk->live, __ATOMIC_RELAXED) > 0;
}

uint64_t XQCHUNKHEAP::GetManagedBytes() { return __atomic_load_n(&liveBytes_, __ATOMIC_RELAXED); }

uint32_t XQCHUNKHEAP::GetChunkCount() const {
    return static_cast<uint32_t>(__atomic_load_n(&liveChunks_, __ATOMIC_RELAXED));
}

XQCHUNKHEAP* XQChunkHeap_Get() {
    static XQCHUNKHEAP* const heap = []() -> XQCHUNKHEAP* {
        XQBOOT* boot = XQBOOT::GetGlobalModuleData();
        if (void* found = boot->Find(kChunkHeapKey, nullptr)) return static_cast<XQCHUNKHEAP*>(found);
        // Never destroyed: carved blocks may be released by the last static destructors.
        alignas(XQCHUNKHEAP) static unsigned char storage[sizeof(XQCHUNKHEAP)];
        XQCHUNKHEAP* own = new (storage) XQCHUNKHEAP();
        return static_cast<XQCHUNKHEAP*>(boot->Register(kChunkHeapKey, own));
    }();
    return heap;
}

// ---------------------------------------------------------------------------------------------

XQCHUNKHEAP_CARVER::XQCHUNKHEAP_CARVER(XQHEAPINTERFACE* parent, uint64_t expectedBytes)
    : parent_(parent != nullptr ? parent : get_global_heap()) {
    uint64_t first = expectedBytes < MIN_CHUNK ? MIN_CHUNK : (expectedBytes > MAX_CHUNK ? MAX_CHUNK : expectedBytes);
    nextChunk_ = (first + 15) & ~uint64_t(15);
    XQCHUNKHEAP* heap = XQChunkHeap_Get();
    if (heap != nullptr && heap->IsUsable()) stampIndex_ = uint64_t{heap->index} << 56;
}

XQCHUNKHEAP_CARVER::~XQCHUNKHEAP_CARVER() { Retire(); }

void XQCHUNKHEAP_CARVER::Retire() {
    if (chunkStart_ == 0) return;
    CHUNK* chunk = reinterpret_cast<CHUNK*>(chunkStart_);
    XQCHUNKHEAP* heap = XQChunkHeap_Get();
    if (__atomic_add_fetch(&chunk->live, static_cast<int64_t>(carved_) - kCarving, __ATOMIC_ACQ_REL) == 0)
        ReleaseChunk(chunk, &heap->liveChunks_, &heap->liveBytes_);
    chunkStart_ = cursor_ = limit_ = 0;
    carved_ = 0;
}

void* XQCHUNKHEAP_CARVER::CarveSlow(uint64_t size) {
    if (size > MAX_CARVED || stampIndex_ == 0)
        return XQHeap_Allocate(parent_, size == 0 ? 1 : size, 16, 0, kSourceFile, __LINE__, 0);
    // The rest of the current chunk is too small: start a new one.
    uint64_t need = sizeof(CHUNK) + kHeaderSize + ((size + kHeaderSize + 15) & ~uint64_t(15));
    uint64_t bytes = nextChunk_ > need ? nextChunk_ : need;
    void* memory = XQHeap_Allocate(parent_, bytes, 16, 0, kSourceFile, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    Retire();
    if (nextChunk_ < MAX_CHUNK) nextChunk_ = nextChunk_ * 2 < MAX_CHUNK ? nextChunk_ * 2 : MAX_CHUNK;
    CHUNK* chunk = static_cast<CHUNK*>(memory);
    chunk->live = kCarving;
    chunk->bytes = bytes;
    XQCHUNKHEAP* heap = XQChunkHeap_Get();
    __atomic_add_fetch(&heap->liveChunks_, 1, __ATOMIC_RELAXED);
    __atomic_add_fetch(&heap->liveBytes_, bytes, __ATOMIC_RELAXED);
    chunkStart_ = reinterpret_cast<uintptr_t>(memory);
    cursor_ = chunkStart_ + sizeof(CHUNK);  // 16-byte aligned + 16: the first header sits 8 below
    cursor_ += 8;
    limit_ = chunkStart_ + bytes;
    return Carve(size);
}
