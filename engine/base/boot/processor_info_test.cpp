#include "engine/base/boot/processor_info.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

uint32_t g_highestExtended = 0;
uint32_t g_highestBasic = 0;

// A fake processor: every leaf answers (leaf, leaf + 1, leaf + 2, leaf + 3); leaf 0 and
// 0x80000000 answer the highest leaves, leaf 0 also "GenuineFake!".
void FakeCpuId(uint32_t leaf, uint32_t, uint32_t out[4]) {
    if (leaf == 0) {
        out[0] = g_highestBasic;
        std::memcpy(&out[1], "Genu", 4);
        std::memcpy(&out[3], "ineF", 4);
        std::memcpy(&out[2], "ake!", 4);
        return;
    }
    if (leaf == 0x80000000u) {
        out[0] = g_highestExtended;
        out[1] = out[2] = out[3] = 0;
        return;
    }
    for (uint32_t i = 0; i < 4; ++i) out[i] = leaf + i;
}

TEST(ProcessorInfo, ExtendedLeavesReadFollowTheHighestExtendedLeaf) {
    struct CASE {
        uint32_t highest;
        int filled;
    } cases[] = {{0x80000000u, 0}, {0x80000003u, 0}, {0x80000004u, 3},
                 {0x80000008u, 7}, {0x80000009u, 8}, {0x80000020u, 8}};
    g_highestBasic = 7;
    for (const CASE& c : cases) {
        g_highestExtended = c.highest;
        XQPROCESSOR_INFO info;
        std::memset(&info, 0xFF, sizeof(info));
        XQProcessorInfo_ReadFrom(&info, &FakeCpuId);
        for (int i = 0; i < 8; ++i) {
            uint32_t expected = i < c.filled ? 0x80000002u + static_cast<uint32_t>(i) : 0u;
            EXPECT_EQ(info.extended[i][0], expected) << std::hex << c.highest << " entry " << i;
        }
        EXPECT_EQ(info.brandTerminator, 0);
    }
}

TEST(ProcessorInfo, BasicLeavesAndVendor) {
    g_highestExtended = 0x80000004u;
    g_highestBasic = 5;
    XQPROCESSOR_INFO info;
    XQProcessorInfo_ReadFrom(&info, &FakeCpuId);
    EXPECT_EQ(info.highestBasicLeaf, 5u);
    EXPECT_EQ(std::string(info.vendor, 12), "GenuineFake!");
    EXPECT_EQ(info.vendorTerminator, 0);
    EXPECT_EQ(info.leaf1[0], 1u);
    EXPECT_EQ(info.leaf7[0], 0u);  // leaf 7 is beyond the highest basic leaf
    g_highestBasic = 7;
    XQProcessorInfo_ReadFrom(&info, &FakeCpuId);
    EXPECT_EQ(info.leaf7[3], 10u);
    std::memset(info.extended, 'A', sizeof(info.extended));  // no terminator inside the brand
    char brand[64];
    EXPECT_EQ(XQProcessorInfo_CopyBrand(&info, brand, sizeof(brand)), 48u);
    EXPECT_EQ(std::strlen(brand), 48u);
    EXPECT_EQ(XQProcessorInfo_CopyBrand(&info, brand, 10), 9u);
}

TEST(ProcessorInfo, RealProcessorHasAVendorOnX86) {
    XQPROCESSOR_INFO info;
    XQProcessorInfo_Read(&info);
#if defined(__x86_64__)
    EXPECT_GE(info.highestBasicLeaf, 1u);
    EXPECT_NE(info.vendor[0], 0);
#endif
    EXPECT_EQ(info.brandTerminator, 0);
}

}  // namespace
