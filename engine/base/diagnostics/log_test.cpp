#include "engine/base/diagnostics/log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

class LineRecorder : public XQDEBUGMESSAGE_LINE_OBSERVER {
public:
    uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length) override {
        std::lock_guard<std::mutex> hold(mutex);
        lines.emplace_back(line, length);
        *result = XQHash_Const8("SUCCESS");
        return result;
    }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> hold(mutex);
        return std::move(lines);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

std::string Complete(const std::string& text) {
    XQSTRING builder;
    builder.Append8(text.c_str(), static_cast<int32_t>(text.size()));
    if (!XQLog_CompleteLength(&builder)) return "";
    return std::string(builder.GetText8(), static_cast<size_t>(builder.GetLength()));
}

TEST(ChannelLog, LengthFieldHoldsTheFinalLength) {
    // 90 characters with the 16 placeholders and the newline become 76 = 0x4C bytes.
    std::string line = std::string(16, 'x') + std::string(73, 'a') + "\n";
    ASSERT_EQ(line.size(), 90u);
    std::string done = Complete(line);
    EXPECT_EQ(done.size(), 76u);
    EXPECT_EQ(done.substr(0, 2), "4C");
    EXPECT_EQ(done.substr(2), std::string(73, 'a') + "\n");

    // A missing newline is added and counted. The length field grows to three digits where the
    // final length passes 255: 269 bytes before completion give 255, 270 give 257.
    std::string done255 = Complete(std::string(16, 'x') + std::string(252, 'b'));
    EXPECT_EQ(done255.size(), 255u);
    EXPECT_EQ(done255.substr(0, 3), "FFb");
    EXPECT_EQ(done255.back(), '\n');
    std::string done257 = Complete(std::string(16, 'x') + std::string(253, 'b') + "\n");
    EXPECT_EQ(done257.size(), 257u);
    EXPECT_EQ(done257.substr(0, 4), "101b");

    EXPECT_EQ(Complete(std::string(52, 'x')), "");  // shorter than a header
}

TEST(ChannelLog, ChannelFilterRules) {
    XQDEBUGMESSAGE_CHANNEL_FILTER filter;
    const uint32_t a = XQHash_String8("STARTUP"), b = XQHash_String8("XQLIBRARY"), c = XQHash_String8("XQHEAP");
    EXPECT_EQ(filter.IsEnabled(a), 1);
    EXPECT_EQ(filter.IsEnabled(0), 1);

    EXPECT_EQ(filter.EnableChannel(a), 1);  // one named channel: only that one
    EXPECT_EQ(filter.IsEnabled(a), 1);
    EXPECT_EQ(filter.IsEnabled(b), 0);
    EXPECT_EQ(filter.IsEnabled(0), 0);

    EXPECT_EQ(filter.EnableChannel(XQHash_String8("*")), 1);
    EXPECT_EQ(filter.IsEnabled(b), 1);

    EXPECT_EQ(filter.DisableChannel(c), 1);  // disabled wins over everything else
    EXPECT_EQ(filter.EnableChannel(XQDEBUGMESSAGE_ALL_CHANNELS), 1);
    EXPECT_EQ(filter.IsEnabled(c), 0);
    EXPECT_EQ(filter.EnableChannel(c), 1);  // enabling moves it back
    EXPECT_EQ(filter.IsEnabled(c), 1);
    EXPECT_EQ(filter.EnableChannel(0), 1);
    EXPECT_EQ(filter.DisableChannel(0), 1);

    filter.Reset();
    EXPECT_EQ(filter.IsEnabled(c), 1);
    EXPECT_EQ(filter.IsEnabled(a), 1);
}

TEST(ChannelLog, ThirtyThirdChannelIsRefused) {
    for (int disable = 0; disable < 2; ++disable) {
        XQDEBUGMESSAGE_CHANNEL_FILTER filter;
        for (uint32_t i = 1; i <= 32; ++i) {
            EXPECT_EQ(disable ? filter.DisableChannel(i * 7919u) : filter.EnableChannel(i * 7919u), 1);
        }
        EXPECT_EQ(disable ? filter.DisableChannel(5u) : filter.EnableChannel(5u), 0);
        EXPECT_EQ(filter.IsEnabled(5u), disable ? 1 : 0);                                    // unchanged: not listed
        EXPECT_EQ(disable ? filter.DisableChannel(7919u) : filter.EnableChannel(7919u), 1);  // existing
        if (!disable) {
            EXPECT_EQ(filter.IsEnabled(7919u * 32), 1);
        } else {
            EXPECT_EQ(filter.IsEnabled(7919u * 32), 0);
            EXPECT_EQ(filter.IsEnabled(5u), 1);
        }
    }
}

class ChannelLogLines : public ::testing::Test {
protected:
    void SetUp() override {
        manager = XQDEBUGMESSAGE_GLOBAL::Get();
        ASSERT_NE(manager, nullptr);
        manager->AddLineObserver(&recorder);
        XQLog_Flush();
        recorder.Take();
    }
    void TearDown() override {
        recorder.Unlink();
        XQLog_SetEnabled(1);
        manager->GetChannelFilter()->Reset();
    }
    XQDEBUGMESSAGE_GLOBAL* manager = nullptr;
    LineRecorder recorder;
};

TEST_F(ChannelLogLines, LineHasTheFixedFormat) {
    int32_t count = 3;
    const char* who = "STARTUP";
    XQFORMAT_ARGUMENTS<2> args{XQFormatArg(count), XQFormatArg(who)};
    EXPECT_EQ(XQLog_Print("xqboot", "XQBOOT::Start", 42, "TESTCHANNEL", u"{0} steps of {1}", args.List()), 1u);
    XQLog_Flush();
    std::vector<std::string> lines = recorder.Take();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    std::vector<std::string> fields;
    for (size_t at = 0;;) {
        size_t next = line.find("@@", at);
        fields.push_back(line.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 2;
    }
    ASSERT_EQ(fields.size(), 9u) << line;
    EXPECT_EQ(std::stoul(fields[0], nullptr, 16), line.size());
    EXPECT_EQ(fields[0].find_first_not_of("0123456789ABCDEF"), std::string::npos);
    ASSERT_EQ(fields[1].size(), 23u);  // yyyy-MM-dd HH:mm:ss.fff
    EXPECT_EQ(fields[1].substr(4, 1) + fields[1].substr(7, 1) + fields[1].substr(10, 1) + fields[1].substr(13, 1) +
                  fields[1].substr(16, 1) + fields[1].substr(19, 1),
              "-- ::.");
    EXPECT_EQ(fields[2], manager->GetExecutableName());
    EXPECT_EQ(fields[3], manager->GetPlatformName());
    EXPECT_EQ(fields[4], "xqboot");
    EXPECT_EQ(fields[5], "XQBOOT::Start");
    EXPECT_EQ(fields[6], "42");
    EXPECT_EQ(fields[7], "TESTCHANNEL");
    EXPECT_EQ(fields[8], "3 steps of STARTUP\n");
}

TEST_F(ChannelLogLines, DisabledChannelAndLoggingFlag) {
    manager->GetChannelFilter()->DisableChannel(XQHash_String8("QUIET"));
    EXPECT_EQ(XQLog_Print("f", "F", 1, "QUIET", u"nothing", nullptr), 0u);
    XQLog_SetEnabled(0);
    EXPECT_EQ(XQLog_Print("f", "F", 1, "LOUD", u"not queued", nullptr), 1u);
    EXPECT_EQ(XQLog_Print("f", "F", 1, "QUIET", u"nothing", nullptr), 0u);
    XQLog_SetEnabled(1);
    EXPECT_EQ(XQLog_Print("f", "F", 1, "LOUD", u"queued", nullptr), 1u);
    XQLog_Flush();
    std::vector<std::string> lines = recorder.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("@@LOUD@@queued\n"), std::string::npos);
}

TEST_F(ChannelLogLines, FeatureCodesSwitchLoggingAndChannels) {
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    ASSERT_NE(codes, nullptr);
    const uint32_t quiet = XQHash_String8("QUIET_BY_FEATURE");
    uint32_t result = 0;
    XQFIELDLIST overrides;
    overrides.SetStringCrc(&result, XQDEBUGMESSAGE_DISABLE_FEATURE, quiet);
    overrides.SetBool8(&result, XQLOG_LOGGING_FEATURE, 0);
    codes->ApplyOverrides_Internal(&result, &overrides);
    EXPECT_EQ(manager->IsChannelEnabled(quiet), 0);
    EXPECT_EQ(manager->IsChannelEnabled(XQHash_String8("OTHER")), 1);
    EXPECT_EQ(XQLog_IsEnabled(), 0);

    XQFIELDLIST restore;
    restore.SetStringCrc(&result, XQDEBUGMESSAGE_DISABLE_FEATURE, 0);
    restore.SetBool8(&result, XQLOG_LOGGING_FEATURE, 1);
    codes->ApplyOverrides_Internal(&result, &restore);
    EXPECT_EQ(manager->IsChannelEnabled(quiet), 1);
    EXPECT_EQ(XQLog_IsEnabled(), 1);
}

TEST(ChannelLog, GameModeNameHook) {
    EXPECT_STREQ(XQDebugMessage_GetGameModeName(), "NONE");
    XQDebugMessage_SetGameModeName("FRANCHISE");
    EXPECT_STREQ(XQDebugMessage_GetGameModeName(), "FRANCHISE");
    XQDebugMessage_SetGameModeName(nullptr);
    EXPECT_STREQ(XQDebugMessage_GetGameModeName(), "NONE");
}

}  // namespace
