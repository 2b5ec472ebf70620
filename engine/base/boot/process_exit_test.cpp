#include "engine/base/boot/process_exit.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/boot/boot.h"

namespace {

void SayGoodbye(void* argument) { std::fprintf(stderr, "callback %s\n", static_cast<const char*>(argument)); }

TEST(ProcessExitDeathTest, RunsCallbacksAndExitsWithTheRecordsCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            XQBOOT* boot = XQBOOT::GetGlobalModuleData();
            static char name[] = "ran";
            boot->AddExitCallback(&SayGoodbye, name);
            boot->exitCode.store(3);
            XQBoot_ExitProcess();
        },
        testing::ExitedWithCode(3), "callback ran");
}

}  // namespace
