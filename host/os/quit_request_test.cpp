#include "host/os/quit_request.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(HostQuitRequest, SignalsAreRecordedOnceThenTakeTheirDefaultAction) {
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        host::ClearQuitRequest();
        host::InstallQuitRequestHandlers();
        EXPECT_FALSE(host::QuitRequested());
        ASSERT_EQ(std::raise(signalNumber), 0);  // recorded: the process goes on
        EXPECT_TRUE(host::QuitRequested()) << signalNumber;
    }
    host::ClearQuitRequest();
    host::RequestQuit();
    EXPECT_TRUE(host::QuitRequested());
    host::ClearQuitRequest();
    EXPECT_FALSE(host::QuitRequested());
}

TEST(HostQuitRequestDeathTest, ASecondRequestEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            host::InstallQuitRequestHandlers();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
