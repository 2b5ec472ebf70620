#include "engine/base/heap/heap_interface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/heap.h"

namespace {

void* Malloc(uint64_t size) { return std::malloc(size); }
void* Realloc(void* p, uint64_t size) { return std::realloc(p, size); }
void Release(void* p) { std::free(p); }

std::unique_ptr<XQHEAP_CALLBACK> NewHeap() {
    return std::make_unique<XQHEAP_CALLBACK>(&Malloc, &Realloc, &Release, nullptr, INT64_MAX);
}

TEST(HeapRegistry, IndicesGoFrom64Upward_Then1To63_AndNever0) {
    uint64_t bitmap[4] = {~1ull, ~0ull, ~0ull, ~0ull};
    EXPECT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), 64);
    EXPECT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), 65);
    for (int i = 66; i < 256; ++i) ASSERT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), i);
    EXPECT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), 1);  // the 193rd
    for (int i = 2; i < 64; ++i) ASSERT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), i);
    EXPECT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), 0);
    bitmap[1] |= 1ull << 5;  // index 69 given back
    EXPECT_EQ(XQHeap_TakeIndexFromBitmap(bitmap), 69);
}

TEST(HeapRegistry, HeapsGetSerialsAreListedAndMapBackFromTheirIndex) {
    auto a = NewHeap();
    auto b = NewHeap();
    EXPECT_EQ(b->serial, a->serial + 1);
    EXPECT_NE(a->index, 0);
    EXPECT_EQ(XQHeap_GetHeapByIndex(a->index), a.get());
    bool seenA = false, seenB = false;
    for (XQHEAPINTERFACE* h = XQHeap_GetFirstHeap(1); h != nullptr; h = XQHeap_GetNextHeap(h)) {
        seenA |= h == a.get();
        seenB |= h == b.get();
        EXPECT_NE(h->UsesIndexByte(), 0);
    }
    EXPECT_TRUE(seenA && seenB);
    uint8_t index = b->index;
    b.reset();
    EXPECT_EQ(XQHeap_GetHeapByIndex(index), nullptr);
    for (XQHEAPINTERFACE* h = XQHeap_GetFirstHeap(0); h != nullptr; h = XQHeap_GetNextHeap(h))
        EXPECT_NE(h->serial, a->serial + 1);
}

TEST(HeapRegistry, WhenEveryIndexIsTakenANewHeapRefusesToAllocate) {
    std::vector<std::unique_ptr<XQHEAP_CALLBACK>> heaps;
    while (true) {
        heaps.push_back(NewHeap());
        if (!heaps.back()->IsUsable()) break;
        ASSERT_LT(heaps.size(), 300u);
    }
    XQHEAP_CALLBACK* refused = heaps.back().get();
    EXPECT_EQ(refused->index, 0);
    EXPECT_EQ(XQHeap_Allocate(refused, 16, 0, 0, 1, __LINE__, 0), nullptr);
    // Earlier heaps keep working; once one goes, its index is free again.
    void* block = XQHeap_Allocate(heaps.front().get(), 16, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    XQHeap_Free(block);
    EXPECT_EQ(heaps.front()->GetAllocatedBlockCount(), 0u);
    heaps.erase(heaps.begin());
    heaps.push_back(NewHeap());
    EXPECT_TRUE(heaps.back()->IsUsable());
}

TEST(HeapRegistry, ModeNamesAreFoundByHash) {
    static const char kName[] = "HEAP_TEST_MODE";
    uint8_t slot = XQHeap_RegisterModeName(kName);
    EXPECT_GE(slot, 1);
    EXPECT_EQ(XQHeap_FindModeByHash(0x8A3F3F0Fu ^ 0x1234u), 0);
    EXPECT_EQ(XQHeap_GetModeName(slot), kName);
    EXPECT_EQ(XQHeap_GetModeName(0), std::string("default"));
    EXPECT_EQ(XQHeap_FindModeByHash(0xE35E00DFu), 0);  // "default"
    // crc32("HEAP_TEST_MODE")
    uint32_t crc = 0xFFFFFFFFu;
    for (const char* p = kName; *p; ++p) {
        crc ^= static_cast<uint8_t>(*p);
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    EXPECT_EQ(XQHeap_FindModeByHash(~crc), slot);
}

TEST(HeapRegistry, ThreadSettingsArePerThreadAndOptional) {
    auto heap = NewHeap();
    EXPECT_EQ(heap->GetThreadSettings(0), nullptr);
    XQHEAP_SETTINGS* mine = heap->GetThreadSettings(1);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(heap->GetThreadSettings(1), mine);
    EXPECT_EQ(mine->TypeId(), XQHEAP_SETTINGS::TYPE_ID);
    XQHEAP_SETTINGS* theirs = nullptr;
    std::thread([&] { theirs = heap->GetThreadSettings(1); }).join();
    EXPECT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);

    auto never = NewHeap();
    never->threadSettingsSlot = XQHEAP_SETTINGS_SLOT_NEVER;
    EXPECT_EQ(never->GetThreadSettings(1), nullptr);
}

TEST(HeapRegistry, DefaultAlignmentComesFromTheAlignmentField) {
    auto heap = NewHeap();
    struct CASE {
        uint32_t field;
        uint32_t alignment;
    } cases[] = {{0, 8}, {2, 8}, {4, 16}, {6, 64}, {31, 8}};
    for (const CASE& c : cases) {
        heap->defaultSettings.setMask = c.field << XQHEAP_FLAG_ALIGN_SHIFT;
        EXPECT_EQ(heap->GetDefaultAlignment(), c.alignment) << c.field;
    }
}

TEST(HeapRegistry, DefaultTrimOnlyShrinksAtTheEnd) {
    auto heap = NewHeap();
    void* block = XQHeap_Allocate(heap.get(), 100, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_Trim(heap.get(), block, block, 200, 1, __LINE__), nullptr);
    EXPECT_EQ(XQHeap_Trim(heap.get(), block, static_cast<char*>(block) + 16, 50, 1, __LINE__), nullptr);
    EXPECT_EQ(heap->GetBlockSize(block), 100u);
    EXPECT_EQ(XQHeap_Trim(heap.get(), block, block, 100, 1, __LINE__), block);
    void* trimmed = XQHeap_Trim(heap.get(), block, block, 40, 1, __LINE__);
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(heap->GetBlockSize(trimmed), 40u);
    XQHeap_Free(trimmed);
    EXPECT_EQ(heap->GetAllocatedBlockCount(), 0u);
}

}  // namespace
