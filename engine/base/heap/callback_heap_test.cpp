#include "engine/base/heap/callback_heap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/heap/heap.h"

namespace {

int g_allocateCalls = 0;
void* Malloc(uint64_t size) {
    ++g_allocateCalls;
    return std::malloc(size);
}
void Release(void* p) { std::free(p); }
// An allocator whose reallocation always moves the memory and shifts it by 8 bytes, so that a
// block's distance from its memory changes. Each piece keeps its size and shift in front.
void* ShiftedPiece(uint64_t size, uint64_t shift) {
    auto* raw = static_cast<uint8_t*>(std::malloc(size + 24));
    if (raw == nullptr) return nullptr;
    uint8_t* piece = raw + 16 + shift;
    std::memcpy(piece - 16, &size, 8);
    std::memcpy(piece - 8, &shift, 8);
    return piece;
}
void PieceInfo(void* piece, uint64_t* size, uint64_t* shift) {
    std::memcpy(size, static_cast<uint8_t*>(piece) - 16, 8);
    std::memcpy(shift, static_cast<uint8_t*>(piece) - 8, 8);
}
void* MovingAllocate(uint64_t size) { return ShiftedPiece(size, 0); }
void ReleaseMoved(void* piece) {
    uint64_t size, shift;
    PieceInfo(piece, &size, &shift);
    std::free(static_cast<uint8_t*>(piece) - 16 - shift);
}
void* MovingRealloc(void* piece, uint64_t size) {
    uint64_t oldSize, shift;
    PieceInfo(piece, &oldSize, &shift);
    void* fresh = ShiftedPiece(size, 8 - shift);
    if (fresh == nullptr) return nullptr;
    std::memcpy(fresh, piece, oldSize < size ? oldSize : size);
    ReleaseMoved(piece);
    return fresh;
}
uint64_t LotsFree() { return 1ull << 40; }

TEST(CallbackHeap, AlignedBlockCarriesHeaderWithMemorySizeAndIndex) {
    XQHEAP_CALLBACK heap(&Malloc, nullptr, &Release, nullptr, INT64_MAX);
    auto* block = static_cast<uint8_t*>(XQHeap_Allocate(&heap, 100, 64, 0, 1, __LINE__, 0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    EXPECT_EQ(block[-1], heap.index);
    uint64_t header[2];
    std::memcpy(header, block - 16, 16);
    EXPECT_LE(header[0], reinterpret_cast<uintptr_t>(block) - 16);
    EXPECT_EQ(header[1] & ((1ull << 56) - 1), 100u);
    EXPECT_EQ(heap.GetSpareSize(block), reinterpret_cast<uintptr_t>(block) - header[0]);
    EXPECT_EQ(heap.GetAllocatedBytes(), 100u);
    XQHeap_Free(block);
    EXPECT_EQ(heap.GetAllocatedBytes(), 0u);
    EXPECT_EQ(heap.GetPeakAllocatedBytes(), 100u);
}

TEST(CallbackHeap, ExhaustedBudgetFailsBeforeTheAllocatorIsCalled) {
    XQHEAP_CALLBACK heap(&Malloc, nullptr, &Release, &LotsFree, 100);
    g_allocateCalls = 0;
    EXPECT_EQ(XQHeap_Allocate(&heap, 200, 0, 0, 1, __LINE__, 0), nullptr);
    EXPECT_EQ(g_allocateCalls, 0);
    EXPECT_EQ(heap.GetRemainingBudget(), 100);
    EXPECT_EQ(heap.GetLowestRemainingBudget(), 0);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap.GetFreeBytes(), 100u);
    void* block = XQHeap_Allocate(&heap, 60, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(heap.GetRemainingBudget(), 40);
    XQHeap_Free(block);
    EXPECT_EQ(heap.GetRemainingBudget(), 100);
}

TEST(CallbackHeap, ReallocationThatMovesMemoryKeepsContentsAndAlignment) {
    XQHEAP_CALLBACK heap(&MovingAllocate, &MovingRealloc, &ReleaseMoved, nullptr, INT64_MAX);
    auto* block = static_cast<uint8_t*>(XQHeap_Allocate(&heap, 64, 32, 0, 1, __LINE__, 0));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; ++i) block[i] = static_cast<uint8_t>(i);
    auto* grown = static_cast<uint8_t*>(XQHeap_Reallocate(&heap, block, 1000, 32, 0, 1, __LINE__, 0));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(grown) % 32, 0u);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(grown[i], i);
    EXPECT_EQ(heap.GetBlockSize(grown), 1000u);
    EXPECT_EQ(heap.GetAllocatedBytes(), 1000u);
    XQHeap_Free(grown);
}

TEST(CallbackHeap, ForeignPointersAndZeroSizedBlocks) {
    XQHEAP_CALLBACK heap(&Malloc, nullptr, &Release, nullptr, INT64_MAX);
    XQHEAP_CALLBACK other(&Malloc, nullptr, &Release, nullptr, INT64_MAX);
    void* mine = XQHeap_Allocate(&heap, 50, 0, 0, 1, __LINE__, 0);
    void* foreign = XQHeap_Allocate(&other, 50, 0, 0, 1, __LINE__, 0);
    XQHeap_FreeIn(nullptr, nullptr, 1, 1);
    {
        XQCRITICAL_SECTION_SCOPE hold(&heap.lock);
        heap._Free(foreign, 1, __LINE__);  // not this heap's: ignored
    }
    EXPECT_EQ(heap.GetAllocatedBytes(), 50u);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 1u);
    EXPECT_EQ(heap.GetFreeBytes(), 0u);  // no free-memory query
    XQHeap_Free(mine);
    XQHeap_Free(foreign);
    // A block of size 0 is still released (and its memory given back).
    void* empty = XQHeap_Allocate(&heap, 0, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 1u);
    XQHeap_Free(empty);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap.GetPeakBlockCount(), 1u);
}

}  // namespace
