#include "engine/base/reportmessage/report_message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/boot/network.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/gzip_test_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

// Records every batch; leaves its sender before its members go away.
struct Recorder : XQREPORTMESSAGE_GLOBAL::HANDLER {
    ~Recorder() override { Unlink(); }
    void OnReport(uint32_t* result, const void* data, uint64_t size) override {
        std::lock_guard<std::mutex> hold(mutex);
        batches.emplace_back(static_cast<const char*>(data), size);
        *result = kSuccess;
    }
    size_t Count() {
        std::lock_guard<std::mutex> hold(mutex);
        return batches.size();
    }
    bool WaitFor(size_t count, std::chrono::milliseconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (Count() < count && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return Count() >= count;
    }
    std::mutex mutex;
    std::vector<std::string> batches;
};

char* HeapText(XQREPORTMESSAGE_GLOBAL* sender, const std::string& text) {
    char* block = static_cast<char*>(XQHeap_Allocate(sender->GetHeap(), text.size() + 1, 16, 0, 0, __LINE__, 0));
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

void Enqueue(XQREPORTMESSAGE_GLOBAL* sender, const std::string& text) {
    uint32_t result = 0;
    sender->Enqueue(&result, HeapText(sender, text), text.size());
    ASSERT_EQ(result, kSuccess);
}

// Lines of random printable characters: they barely compress.
std::vector<std::string> NoisyLines(int count, int width) {
    std::vector<std::string> lines;
    uint32_t seed = 2024;
    for (int i = 0; i < count; ++i) {
        std::string line = "line " + std::to_string(i) + ": ";
        for (int k = 0; k < width; ++k) {
            seed = seed * 1103515245u + 12345u;
            line += static_cast<char>('!' + (seed >> 16) % 94);
        }
        lines.push_back(line + "\n");
    }
    return lines;
}

// Switches the process's network mode for one test and back.
struct NetworkMode {
    explicit NetworkMode(uint32_t mode) {
        XQNETWORK* network = XQNetwork_Get();
        saved = network->GetMode();
        uint32_t result = 0;
        network->SetMode(&result, mode);
    }
    ~NetworkMode() {
        uint32_t result = 0;
        XQNetwork_Get()->SetMode(&result, saved);
    }
    uint32_t saved;
};

TEST(ReportMessage, EmptyTextsAreRefusedAndFreed) {
    XQREPORTMESSAGE_GLOBAL sender(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000, 1000.0f);
    for (uint64_t length : {uint64_t{0}, uint64_t{1}}) {
        uint32_t result = 0;
        sender.Enqueue(&result, HeapText(&sender, length != 0 ? "x" : ""), length);
        EXPECT_EQ(result, XQREPORTMESSAGE_EMPTY_MESSAGE) << length;
    }
    EXPECT_EQ(sender.GetMostQueued(), 0u);
    EXPECT_EQ(sender.GetDroppedCount(), 0u);
}

TEST(ReportMessage, FullBatchLeavesBeforeTheIntervalAsOneMemberOfWholeLines) {
    Recorder recorder;  // outlives the sender, whose worker may be calling it
    XQREPORTMESSAGE_GLOBAL sender(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000, 10.0f);
    uint32_t result = 0;
    sender.AddHandler(&result, &recorder);
    std::vector<std::string> lines = NoisyLines(640, 100);  // about 64 KB
    std::string all;
    for (const std::string& line : lines) {
        all += line;
        Enqueue(&sender, line);
    }
    // Well before the 10 s interval: the batch leaves because it is full.
    ASSERT_TRUE(recorder.WaitFor(1, std::chrono::milliseconds(5000)));
    std::string first;
    {
        std::lock_guard<std::mutex> hold(recorder.mutex);
        ASSERT_TRUE(XQTest_Gunzip(recorder.batches[0], &first));
        EXPECT_GE(recorder.batches[0].size(), 0x8000u);
        EXPECT_LT(first.size(), all.size());  // the batch did not wait for every line
    }
    EXPECT_EQ(all.compare(0, first.size(), first), 0);
    EXPECT_EQ(first.back(), '\n');  // whole lines only
    EXPECT_GE(sender.GetLargestBatch(), 0x8000);

    // The rest leaves on a flush; together the batches hold every line in order.
    NetworkMode internet(XQNETWORK_MODE_INTERNET);
    sender.Flush();
    std::lock_guard<std::mutex> hold(recorder.mutex);
    std::string joined;
    for (const std::string& batch : recorder.batches) {
        std::string part;
        ASSERT_TRUE(XQTest_Gunzip(batch, &part));
        joined += part;
    }
    EXPECT_EQ(joined, all);
    EXPECT_EQ(sender.GetQueuedCount(), 0u);
}

TEST(ReportMessage, IntervalSendsOnlyWhenLinesWereWritten) {
    Recorder recorder;
    XQREPORTMESSAGE_GLOBAL sender(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000, 0.05f);
    uint32_t result = 0;
    sender.AddHandler(&result, &recorder);
    // Several intervals pass with nothing written: no batch.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(recorder.Count(), 0u);
    // One line leaves once the interval has passed, without a flush.
    Enqueue(&sender, "one report line\n");
    ASSERT_TRUE(recorder.WaitFor(1, std::chrono::milliseconds(5000)));
    std::lock_guard<std::mutex> hold(recorder.mutex);
    std::string text;
    ASSERT_TRUE(XQTest_Gunzip(recorder.batches[0], &text));
    EXPECT_EQ(text, "one report line\n");
}

TEST(ReportMessage, FlushWaitsOnlyWithAnInternetConnection) {
    Recorder recorder;
    XQREPORTMESSAGE_GLOBAL sender(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000, 1000.0f);
    uint32_t result = 0;
    sender.AddHandler(&result, &recorder);
    Enqueue(&sender, "first\n");
    {
        NetworkMode offline(XQHash_Const8("LOCAL"));
        sender.Flush();  // returns at once
        EXPECT_EQ(recorder.Count(), 0u);
    }
    NetworkMode internet(XQNETWORK_MODE_INTERNET);
    Enqueue(&sender, "second\n");
    sender.Flush();
    // Everything queued before the flush has reached the handler when it returns.
    ASSERT_EQ(recorder.Count(), 1u);
    std::string text;
    ASSERT_TRUE(XQTest_Gunzip(recorder.batches[0], &text));
    EXPECT_EQ(text, "first\nsecond\n");
    // A handler that left gets nothing more.
    recorder.Unlink();
    Enqueue(&sender, "third\n");
    sender.Flush();
    EXPECT_EQ(recorder.Count(), 1u);
}

TEST(ReportMessage, ProcessSenderIsOneObject) {
    XQREPORTMESSAGE_GLOBAL* sender = XQREPORTMESSAGE_GLOBAL::Get();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(XQREPORTMESSAGE_GLOBAL::Get(), sender);
    EXPECT_EQ(sender->GetHeap(), XQDebugMessage_Preinit_GetHeap());
    EXPECT_STREQ(sender->GetPlatformName(), XQSystem()->PlatformName);
}

}  // namespace
