#include "engine/gamebase/online/event/online_event.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/diagnostics/gzip_test_support.h"
#include "engine/base/heap/heap.h"
#include "engine/gamebase/online/event/online_event_buffer.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

// Collects the messages of every bundle the process's buffer hands on.
class COLLECTOR : public XQONLINE_EVENT_BUFFER::BUNDLE_SINK {
public:
    COLLECTOR() {
        uint32_t result = 0;
        XQOnlineEventBuffer_Get()->AddBundleSink(&result, this);
    }
    ~COLLECTOR() override { Unlink(); }
    void SendBundle(uint32_t* result, const void* bytes, uint64_t length) override {
        std::string text;
        EXPECT_TRUE(XQTest_Gunzip(std::string(static_cast<const char*>(bytes), length), &text));
        std::lock_guard<std::mutex> hold(lock);
        lines += text;
        *result = kSuccess;
    }
    std::string Take() {
        EXPECT_TRUE(XQOnlineEventBuffer_Get()->Flush(10.0f));
        std::lock_guard<std::mutex> hold(lock);
        std::string out;
        out.swap(lines);
        return out;
    }
    std::mutex lock;
    std::string lines;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(OnlineEvent, MessageIsOneCompactLineEndingInAComma) {
    XQDATE time = 0;
    XQDate_Make(&time, nullptr, 2026, 3, 4, 5, 6, 7, 89, 0);
    XQONLINE_EVENT event(nullptr, XQONLINE_EVENT_ROUTING_TELEMETRY, time, -1, 0);
    uint64_t length = 0;
    char* text = event.WriteMessage(&length);
    ASSERT_NE(text, nullptr);
    const std::string message(text, length);
    XQHeap_Free(text);
    const std::string expectedTail =
        "\"ROUTING\":3789170196,\"TIMESTAMP_STRING\":\"2026-03-04 05:06:07.089\","
        "\"TIMESTAMP\":" +
        std::to_string(time) + ",\"BODY\":null},";
    EXPECT_NE(message.find(expectedTail), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    uint32_t routing = 0;
    EXPECT_EQ(*event.GetRouting(&routing), XQONLINE_EVENT_ROUTING_TELEMETRY);
}

TEST(OnlineEvent, SentOnceAndWithItsContextHistory) {
    COLLECTOR collector;
    XQONLINE_EVENT_CONTEXT_MANAGER* contexts = XQOnlineEventContextManager_Get();
    ASSERT_NE(contexts, nullptr);
    XQONLINE_EVENT_CONTEXT* context = contexts->CreateContext(7, 4242);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(contexts->CreateContext(7, 4242), context);  // the same id gives the existing context
    context->EnableHistory();
    {
        XQTELEMETRY_EVENT first(XQHash_Const8("MATCH_START"), 1, 4242);
        int32_t value = 11;
        first.AppendMetric("score", XQTELEMETRY_METRIC_INT32, &value);
        first.Send();
        first.Send();  // a repeat sends nothing
    }
    XQTELEMETRY_EVENT second(XQHash_Const8("MATCH_START"), 1, 4242);
    second.Send();
    {
        XQTELEMETRY_EVENT whole(XQHash_Const8("MATCH_START"), 1, 4242, 1);
        whole.Send();
    }
    XQTELEMETRY_EVENT unknown(XQHash_Const8("OTHER"), 1, 999);  // unknown context: no "CONTEXT"
    unknown.Send();
    const std::string lines = collector.Take();
    EXPECT_EQ(Count(lines, "\"ROUTING\""), 4u + 2u) << lines;  // 4 events, 2 of them carrying one history entry
    EXPECT_EQ(Count(lines, "\"CONTEXT\""), 3u);
    EXPECT_EQ(Count(lines, "\"score\""), 2u);  // the first event, then as history of the second
    // The second replaced the first in the history; the whole-history event added itself beside it.
    XQJSON_VALUE* history = context->json.GetOrAddMember("HISTORY", true);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Count(), 2u);
    contexts->DestroyContext(4242);
    EXPECT_EQ(contexts->FindContext(4242), nullptr);
}

// Events without a heap of their own build their JSON in a pooled arena that the next event reuses:
// copies of an event (a caller's, a context's history) must not point into it.
TEST(OnlineEvent, CopiesOutliveTheEventsArena) {
    COLLECTOR collector;
    XQONLINE_EVENT_CONTEXT_MANAGER* contexts = XQOnlineEventContextManager_Get();
    ASSERT_NE(contexts, nullptr);
    XQONLINE_EVENT_CONTEXT* context = contexts->CreateContext(9, 777);
    ASSERT_NE(context, nullptr);
    context->EnableHistory();
    XQJSON_VALUE copy{};  // no heap: the copy must not take the event's
    {
        XQTELEMETRY_EVENT event(XQHash_Const8("KEPT"), 1, 777);
        const int32_t value = 11;
        event.AppendMetric("kept_metric", XQTELEMETRY_METRIC_INT32, &value);
        event.CopyTo(&copy);
        event.Send();
    }
    for (int i = 0; i < 50; ++i) {  // later events write over whatever the arena held
        XQTELEMETRY_EVENT other(XQHash_Const8("CHURN"), 1);
        const int32_t value = -1;
        other.AppendMetric("churn_metric_with_a_longer_name", XQTELEMETRY_METRIC_INT32, &value);
    }
    const XQJSON_VALUE* history = context->json.GetOrAddMember("HISTORY", true)->Child(0);
    for (const XQJSON_VALUE* root : {static_cast<const XQJSON_VALUE*>(&copy), history}) {
        ASSERT_NE(root, nullptr);
        const XQJSON_VALUE* body = root->FindMemberNode(XQHash_Const8("BODY"));
        ASSERT_NE(body, nullptr);
        const XQJSON_VALUE* metric = body->FindMemberNode(XQHash_Const8("METRICS"))->Child(0);
        ASSERT_NE(metric, nullptr);
        EXPECT_STREQ(metric->FindMemberNode(XQHash_Const8("NAME"))->String(), "kept_metric");
        EXPECT_EQ(metric->FindMemberNode(XQHash_Const8("VALUE"))->AsInt64(0), 11);
    }
    copy.Free(false);
    contexts->DestroyContext(777);
    EXPECT_EQ(Count(collector.Take(), "\"kept_metric\""), 1u);
}

}  // namespace
