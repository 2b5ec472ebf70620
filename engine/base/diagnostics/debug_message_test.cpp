#include "engine/base/diagnostics/debug_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/assert_dispatcher.h"

namespace {

// Records what the dispatcher hands to its log list.
class RecordingLog : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("RecordingLog");
    XQBASECLASS_TYPE_OPERATIONS(RecordingLog, XQASSERT_LOG_FUNCTION);
    void Log(int isWarning, int, uint64_t id, const char* channel, const char*, const char*, const char*,
             const char* file, int, const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[128];
        XQString_FormatToBuffer8(text, sizeof text, message, arguments);
        lines.push_back(std::string(isWarning ? "W " : "A ") + channel + " " + file + " " + text);
        ids.push_back(id);
        if (raiseInside) XQDebugMessage_Assert("nested", "TEST", "TEST", "Log", "x.cpp", 1, u"inner", nullptr);
    }
    std::vector<std::string> lines;
    std::vector<uint64_t> ids;
    bool raiseInside = false;
};

class Action : public XQASSERT_ACTION_FUNCTION {
public:
    uint32_t* Decide(uint32_t* action, int, uint64_t, const char*, const char*, const char*, const char*, const char*,
                     int, const char16_t*, XQFORMAT_ARGUMENT_LIST*) override {
        *action = answer;
        return action;
    }
    uint32_t answer = XQASSERT_ACTION_CONTINUE;
};

class DecliningDisplay : public XQASSERT_DISPLAY_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("TestDisplay");
    XQBASECLASS_TYPE_OPERATIONS(DecliningDisplay, XQASSERT_DISPLAY_FUNCTION);
    int Display(XQSTRING*, int) override { return 0; }
};

class CountingFinish : public XQASSERT_FINISH_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("TestFinish");
    XQBASECLASS_TYPE_OPERATIONS(CountingFinish, XQASSERT_FINISH_FUNCTION);
    void Finish(int) override { ++calls; }
    int calls = 0;
};

class Silencer : public XQASSERT_LOCATOR_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("TestSilencer");
    XQBASECLASS_TYPE_OPERATIONS(Silencer, XQASSERT_LOCATOR_FUNCTION);
    int Locate(int, uint64_t, const char*, const char*, const char*, int) override { return 1; }
};

class Dispatcher : public testing::Test {
protected:
    void SetUp() override {
        XQAssert_GetStandardErrorLog()->Unlink();
        d = XQASSERT_DISPATCHER::Get();
        d->AddLogFunction(&log, 0);
    }
    void TearDown() override {
        d->SetActionFunction(nullptr);
        d->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
    }
    XQASSERT_DISPATCHER* d = nullptr;
    RecordingLog log;
};

TEST_F(Dispatcher, ReportsThroughTheLogListAndReturnsTheAction) {
    int32_t value = 7;
    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(value)};
    EXPECT_EQ(XQDebugMessage_Assert("x > 0", "XQLIBRARY", "TEST", "Fn", "dir/file.cpp", 12, u"value {0}", args.List()),
              0);
    EXPECT_EQ(XQDebugMessage_WarningNoChannel("Fn", "a\\b.cpp", 3, nullptr, nullptr), 0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "A XQLIBRARY file.cpp value 7");
    EXPECT_EQ(log.lines[1], "W WARNING b.cpp ");
    Action action;
    d->SetActionFunction(&action);
    action.answer = XQASSERT_ACTION_BREAK;
    EXPECT_EQ(XQDebugMessage_Assert("c", "CH", "SUB", "Fn", "f.cpp", 1, u"m", nullptr), 1);
    action.answer = XQASSERT_ACTION_IGNORE;
    EXPECT_EQ(XQDebugMessage_Assert("c", "CH", "SUB", "Fn", "f.cpp", 1, u"m", nullptr), 0);
}

TEST_F(Dispatcher, NestedAssertsAreDroppedAndIdsIgnoreLines) {
    log.raiseInside = true;
    XQDebugMessage_Assert("a", "CH", "SUB", "Fn", "p/f.cpp", 10, u"same", nullptr);
    XQDebugMessage_Assert("a", "CH", "SUB", "Fn", "q/f.cpp", 99, u"same", nullptr);
    XQDebugMessage_Assert("a", "CH", "SUB", "Fn", "q/f.cpp", 99, u"samE", nullptr);
    ASSERT_EQ(log.lines.size(), 3u);  // the inner asserts never reached the log
    EXPECT_EQ(log.ids[0], log.ids[1]);
    EXPECT_NE(log.ids[1], log.ids[2]);
}

TEST_F(Dispatcher, DeclinedDisplaysSilencersAndUniqueHandlers) {
    DecliningDisplay display;
    CountingFinish finish;
    Action action;
    d->AddDisplayFunction(&display, 0);
    d->AddFinishFunction(&finish, 0);
    d->SetActionFunction(&action);
    action.answer = XQASSERT_ACTION_BREAK;
    EXPECT_EQ(XQDebugMessage_Assert("c", "CH", "SUB", "Fn", "f.cpp", 1, u"m", nullptr), 1);  // the declined result
    EXPECT_EQ(finish.calls, 0);
    d->SetDeclinedResult(0);
    EXPECT_EQ(XQDebugMessage_Assert("c", "CH", "SUB", "Fn", "f.cpp", 1, u"m", nullptr), 0);
    d->SetDeclinedResult(1);
    display.Unlink();
    EXPECT_EQ(XQDebugMessage_Assert("c", "CH", "SUB", "Fn", "f.cpp", 1, u"m", nullptr), 1);
    EXPECT_EQ(finish.calls, 1);
    RecordingLog second;
    d->AddLogFunction(&second, 1);  // same class as `log`: refused
    EXPECT_FALSE(second.IsLinked());
    Silencer silencer;
    d->AddLocatorFunction(&silencer, 0);
    const size_t before = log.lines.size();
    EXPECT_EQ(XQDebugMessage_Assert("c", "CH", "SUB", "Fn", "f.cpp", 1, u"m", nullptr), 0);
    EXPECT_EQ(log.lines.size(), before);
    EXPECT_EQ(finish.calls, 1);
}

TEST(DebugMessage, StandardErrorLogWritesTheFormattedMessage) {
    testing::internal::CaptureStderr();
    int32_t value = 3;
    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(value)};
    EXPECT_EQ(XQDebugMessage_Assert("x > 0", "XQLIBRARY", "TEST", "Fn", "file.cpp", 12, u"value {0}", args.List()), 0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("ASSERT [XQLIBRARY/TEST] file.cpp(12) Fn: value 3"), std::string::npos) << out;
}

}  // namespace
