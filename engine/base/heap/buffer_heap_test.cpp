#include "engine/base/heap/buffer_heap.h"

#include <gtest/gtest.h>

#include "engine/base/heap/heap.h"

namespace {

TEST(BufferHeap, SizeZeroHasNoMemoryAndStillSucceeds) {
    XQBUFFERHEAP heap;
    EXPECT_TRUE(XQBufferHeap_Init(&heap, 0, 0, 7, nullptr, "empty", 0));
    EXPECT_EQ(heap.buffer, nullptr);
    EXPECT_EQ(XQHeap_Allocate(&heap, 16, 0, 0, 1, __LINE__, 0), nullptr);
    XQBufferHeap_Destroy(&heap);
}

TEST(BufferHeap, OwnBufferOrCallersBuffer) {
    XQBUFFERHEAP owned;
    ASSERT_TRUE(XQBufferHeap_Init(&owned, 64 * 1024, 0, 3, nullptr, "owned", 1000));
    EXPECT_EQ(owned.tag, 3u);
    EXPECT_EQ(owned.limit, 1000u);
    EXPECT_EQ(owned.ownsBuffer, 1u);
    void* block = XQHeap_Allocate(&owned, 1000, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(block), &owned);
    XQHeap_Free(block);
    XQBufferHeap_Destroy(&owned);
    EXPECT_EQ(owned.buffer, nullptr);
    EXPECT_EQ(owned.GetManagedBytes(), 0u);

    alignas(16) static uint8_t memory[4096];
    XQBUFFERHEAP given;
    ASSERT_TRUE(XQBufferHeap_Init(&given, sizeof(memory), 0, 0, memory, "given", 0));
    EXPECT_EQ(given.ownsBuffer, 0u);
    void* inside = XQHeap_Allocate(&given, 100, 0, 0, 1, __LINE__, 0);
    EXPECT_GE(static_cast<uint8_t*>(inside), memory);
    EXPECT_LT(static_cast<uint8_t*>(inside), memory + sizeof(memory));
    XQHeap_Free(inside);

    XQBUFFERHEAP tiny;
    alignas(16) static uint8_t few[64];
    EXPECT_FALSE(XQBufferHeap_Init(&tiny, sizeof(few), 0, 0, few, "tiny", 0));
}

}  // namespace
