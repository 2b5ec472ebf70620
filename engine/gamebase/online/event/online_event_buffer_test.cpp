#include "engine/gamebase/online/event/online_event_buffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/diagnostics/gzip_test_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

char* Copy(const std::string& text) {
    char* block = static_cast<char*>(XQHeap_Allocate(get_global_heap(), text.size(), 16, 0, 0, __LINE__, 0));
    std::memcpy(block, text.data(), text.size());
    return block;
}

// Records the inflated bundles; refuses the first `refusals` offers.
class RECORDER : public XQONLINE_EVENT_BUFFER::BUNDLE_SINK {
public:
    ~RECORDER() override { Unlink(); }
    void SendBundle(uint32_t* result, const void* bytes, uint64_t length) override {
        ++offers;
        if (refusals.load() > 0) {
            --refusals;
            *result = 0x800C000Bu;
            return;
        }
        std::string text;
        EXPECT_TRUE(XQTest_Gunzip(std::string(static_cast<const char*>(bytes), length), &text));
        std::lock_guard<std::mutex> hold(lock);
        bundles.push_back(text);
        *result = kSuccess;
    }
    std::vector<std::string> Bundles() {
        std::lock_guard<std::mutex> hold(lock);
        return bundles;
    }
    std::atomic<int> refusals{0};
    std::atomic<int> offers{0};
    std::mutex lock;
    std::vector<std::string> bundles;
};

size_t Messages(const std::string& bundle) {
    size_t n = 0;
    for (char c : bundle) n += c == ',' ? 1 : 0;
    return n;
}

TEST(OnlineEventBuffer, BundlesCloseAtTheMessageCapAndKeepOrder) {
    XQONLINE_EVENT_BUFFER buffer(get_global_heap(), XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
    RECORDER sink;
    uint32_t result = 0;
    buffer.AddBundleSink(&result, &sink);
    std::string all;
    for (int i = 0; i < 650; ++i) {
        const std::string message = "{\"N\":" + std::to_string(i) + "},";
        all += message;
        buffer.AddUncompressedMessage(&result, Copy(message), message.size());
        ASSERT_EQ(result, kSuccess);
    }
    ASSERT_TRUE(buffer.Flush(10.0f));
    const std::vector<std::string> bundles = sink.Bundles();
    ASSERT_EQ(bundles.size(), 3u);
    EXPECT_EQ(Messages(bundles[0]), 300u);
    EXPECT_EQ(Messages(bundles[1]), 300u);
    EXPECT_EQ(bundles[0] + bundles[1] + bundles[2], all);
    // Nothing new: a flush sends nothing.
    ASSERT_TRUE(buffer.Flush(10.0f));
    EXPECT_EQ(sink.Bundles().size(), 3u);

    buffer.AddUncompressedMessage(&result, Copy(","), 1);
    EXPECT_EQ(result, XQTELEMETRY_EMPTY_MESSAGE);
}

TEST(OnlineEventBuffer, ByteCapClosesBundlesOfWholeMessages) {
    XQONLINE_EVENT_BUFFER buffer(get_global_heap(), XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
    RECORDER sink;
    uint32_t result = 0;
    buffer.AddBundleSink(&result, &sink);
    // Text that hardly compresses: a pseudo-random run of letters per message.
    uint32_t state = 12345;
    std::string all;
    for (int i = 0; i < 100; ++i) {
        std::string message = "\"";
        for (int j = 0; j < 1000; ++j) {
            state = state * 1103515245u + 12345u;
            message += static_cast<char>('a' + (state >> 16) % 26);
        }
        message += "\",";
        all += message;
        buffer.AddUncompressedMessage(&result, Copy(message), message.size());
    }
    ASSERT_TRUE(buffer.Flush(10.0f));
    const std::vector<std::string> bundles = sink.Bundles();
    ASSERT_GE(bundles.size(), 2u);
    std::string joined;
    for (const std::string& bundle : bundles) {
        EXPECT_LT(Messages(bundle), 100u);
        EXPECT_EQ(bundle.back(), ',');
        joined += bundle;
    }
    EXPECT_EQ(joined, all);
    EXPECT_GE(buffer.GetLargestBundle(), XQTELEMETRY_BUNDLE_BYTE_CAP);
}

TEST(OnlineEventBuffer, RefusedBundleIsOfferedAgainAfterAPause) {
    XQONLINE_EVENT_BUFFER buffer(get_global_heap(), XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
    buffer.SetRetryPause(0.05f);
    RECORDER sink;
    sink.refusals = 3;
    uint32_t result = 0;
    buffer.AddBundleSink(&result, &sink);
    const std::string message = "{\"A\":1},";
    buffer.AddUncompressedMessage(&result, Copy(message), message.size());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(buffer.Flush(10.0f));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(sink.offers.load(), 4);  // three refusals, then taken: no busy loop in between
    EXPECT_GE(seconds, 0.14);
    ASSERT_EQ(sink.Bundles().size(), 1u);
    EXPECT_EQ(sink.Bundles()[0], message);
    EXPECT_EQ(buffer.GetBundleRetries(), 3u);
}

TEST(OnlineEventBuffer, WithoutSinksBundlesAreDroppedAndStoppingHandsOnWhatIsQueued) {
    RECORDER sink;
    {
        XQONLINE_EVENT_BUFFER buffer(get_global_heap(), XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
        uint32_t result = 0;
        buffer.AddUncompressedMessage(&result, Copy("{\"lost\":1},"), 11);
        ASSERT_TRUE(buffer.Flush(10.0f));
        EXPECT_EQ(buffer.GetBundlesSent(), 1u);
        buffer.AddBundleSink(&result, &sink);
        buffer.AddUncompressedMessage(&result, Copy("{\"kept\":1},"), 11);
    }
    ASSERT_EQ(sink.Bundles().size(), 1u);
    EXPECT_EQ(sink.Bundles()[0], "{\"kept\":1},");
}

}  // namespace
