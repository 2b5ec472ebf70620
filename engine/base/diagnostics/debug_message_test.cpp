#include "engine/base/diagnostics/debug_message.h"

#include <gtest/gtest.h>

TEST(DebugMessage, AssertAndWarningReportWithoutBreaking) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(XQDebugMessage_Assert("x > 0", "XQLIBRARY", "TEST", "Fn", "file.cpp", 12, u"value {0}", nullptr), 0);
    EXPECT_EQ(XQDebugMessage_Warning("false", "XQLIBRARY", "TEST", "Fn", "file.cpp", 13, nullptr, nullptr), 0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("x > 0"), std::string::npos);
    EXPECT_NE(out.find("WARNING"), std::string::npos);
}
