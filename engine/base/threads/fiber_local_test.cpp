#include "engine/base/threads/fiber_local.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/typeid/base_class.h"

namespace {

int g_destroyed = 0;

class COUNTED_RECORD : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x12345678u;
    ~COUNTED_RECORD() override { ++g_destroyed; }
    XQBASECLASS_TYPE_OPERATIONS(COUNTED_RECORD, XQBASECLASS);
    int value = 0;
};

TEST(FiberLocal, SizeZeroCreatesNothingAndLaterCallsReturnTheSameBlock) {
    uint32_t slot = XQFiberLocal_Alloc();
    ASSERT_NE(slot, XQFIBERLOCAL_INVALID_SLOT);
    EXPECT_EQ(XQFiberLocal_Get(slot, 0), nullptr);
    void* block = XQFiberLocal_Get(slot, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<uint64_t*>(block)[0], 0u);
    EXPECT_EQ(static_cast<uint64_t*>(block)[1], 0u);
    EXPECT_EQ(XQFiberLocal_Get(slot, 16), block);
    EXPECT_EQ(XQFiberLocal_Get(slot, 0), block);
    void* other = nullptr;
    std::thread([&] { other = XQFiberLocal_Get(slot, 16); }).join();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, block);
    XQFiberLocal_Free(slot);
}

TEST(FiberLocal, InvalidSlotGivesNull) { EXPECT_EQ(XQFiberLocal_Get(XQFIBERLOCAL_INVALID_SLOT, 16), nullptr); }

TEST(FiberLocal, ThreadEndDestroysTheObjectOnlyWhenOneWasPlaced) {
    uint32_t slot = XQFiberLocal_Alloc();
    g_destroyed = 0;
    std::thread([&] { ASSERT_NE(XQFiberLocal_Get(slot, 32), nullptr); }).join();
    EXPECT_EQ(g_destroyed, 0);  // zero first word: freed without a clean-up call
    std::thread([&] {
        COUNTED_RECORD* record = XQFiberLocal_GetObject<COUNTED_RECORD>(slot);
        ASSERT_NE(record, nullptr);
        record->value = 7;
        EXPECT_EQ(XQFiberLocal_GetObject<COUNTED_RECORD>(slot), record);
        EXPECT_EQ(XQFiberLocal_GetObject<COUNTED_RECORD>(slot)->value, 7);
    }).join();
    EXPECT_EQ(g_destroyed, 1);
    XQFiberLocal_Free(slot);
}

TEST(FiberLocal, FreeCleansUpTheCallersBlock) {
    uint32_t slot = XQFiberLocal_Alloc();
    g_destroyed = 0;
    ASSERT_NE(XQFiberLocal_GetObject<COUNTED_RECORD>(slot), nullptr);
    XQFiberLocal_Free(slot);
    EXPECT_EQ(g_destroyed, 1);
}

}  // namespace
