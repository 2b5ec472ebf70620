#include "engine/base/boot/boot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Boot, FirstRegistrationOfAKeyWins) {
    XQBOOT boot;
    int first = 1, second = 2;
    EXPECT_EQ(boot.Find(0x1001, nullptr), nullptr);
    EXPECT_EQ(boot.Find(0x1001, &second), &second);
    EXPECT_EQ(boot.Register(0x1001, &first), &first);
    EXPECT_EQ(boot.Register(0x1001, &second), &first);
    EXPECT_EQ(boot.Find(0x1001, nullptr), &first);
    EXPECT_EQ(boot.FindValue(0x2002), -1);
    EXPECT_EQ(boot.RegisterValue(0x2002, 0), 0);  // slot number 0 is a value like any other
    EXPECT_EQ(boot.RegisterValue(0x2002, 5), 0);
    EXPECT_EQ(boot.FindValue(0x2002), 0);
}

TEST(Boot, ConcurrentRegistrationsAgreeOnOneObject) {
    XQBOOT boot;
    std::vector<int> objects(8);
    std::vector<void*> results(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (uint32_t key = 0; key < 200; ++key) {
                void* r = boot.Register(key, &objects[t]);
                if (key == 199) results[t] = r;
            }
        });
    for (auto& t : threads) t.join();
    for (void* r : results) EXPECT_EQ(r, results[0]);
    EXPECT_EQ(boot.Find(199, nullptr), results[0]);
}

int g_calls[2];
void CountCall(void* argument) { ++g_calls[*static_cast<int*>(argument)]; }

TEST(Boot, ExitCallbacksRunOnceInOrder) {
    XQBOOT boot;
    static int zero = 0, one = 1;
    g_calls[0] = g_calls[1] = 0;
    ASSERT_TRUE(boot.AddExitCallback(&CountCall, &zero));
    ASSERT_TRUE(boot.AddExitCallback(&CountCall, &one));
    boot.RunExitCallbacks();
    boot.RunExitCallbacks();
    EXPECT_EQ(g_calls[0], 1);
    EXPECT_EQ(g_calls[1], 1);
}

TEST(Boot, GlobalRecordIsPublishedInTheEnvironment) {
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(XQBOOT::GetGlobalModuleData(), boot);
    EXPECT_EQ(boot->created, 1);
    EXPECT_EQ(boot->TypeId(), XQBOOT::TYPE_ID);
    EXPECT_NE(XQTypeCast<XQBOOT_COMMON>(static_cast<XQBASECLASS*>(boot)), nullptr);
    const char* published = std::getenv("__XQBOOT_GLOBAL_MODULE_DATA");
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(XQBoot_ParseAddress(published), boot);
}

TEST(Boot, PublishedAddressParser) {
    struct CASE {
        const char* text;
        uintptr_t address;
    } cases[] = {
        {"0x1234", 0x1234},
        {" \t0XABcd\r\n", 0xABCD},
        {"0x", 0},
        {"1234", 0},
        {"0x12g4", 0},
        {"0x12 4", 0},
        {"", 0},
        {nullptr, 0},
        {"0x00007f0012345678", 0x7f0012345678},
        {"   0x00007f0012345678", 0},  // 21 characters: too long
    };
    for (const CASE& c : cases)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(XQBoot_ParseAddress(c.text)), c.address) << (c.text ? c.text : "null");
    char text[20];
    XQBoot_FormatAddress(reinterpret_cast<void*>(0x7f0012345678), text);
    EXPECT_STREQ(text, "0x00007f0012345678");
}

}  // namespace
