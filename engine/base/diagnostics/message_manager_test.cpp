#include "engine/base/diagnostics/message_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/gzip_test_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

struct Recorders {
    struct Lines : XQDEBUGMESSAGE_LINE_OBSERVER {
        uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length) override {
            std::lock_guard<std::mutex> hold(owner->mutex);
            owner->lines.emplace_back(line, length);
            *result = kSuccess;
            return result;
        }
        Recorders* owner;
    };
    struct Texts : XQDEBUGMESSAGE_TEXT_SINK {
        uint32_t* WriteText(uint32_t* result, const char* text) override {
            std::lock_guard<std::mutex> hold(owner->mutex);
            owner->texts.emplace_back(text);
            *result = kSuccess;
            return result;
        }
        Recorders* owner;
    };
    struct Blocks : XQDEBUGMESSAGE_BLOCK_SINK {
        void SendBlock(uint32_t* result, const void* data, uint64_t size) override {
            std::lock_guard<std::mutex> hold(owner->mutex);
            owner->blocks.emplace_back(static_cast<const char*>(data), size);
            *result = kSuccess;
        }
        Recorders* owner;
    };
    Recorders() { lineSink.owner = textSink.owner = blockSink.owner = this; }
    // Sinks leave their lists before their derived parts go away; once Unlink returns the
    // manager's thread is no longer inside them.
    ~Recorders() {
        lineSink.Unlink();
        textSink.Unlink();
        blockSink.Unlink();
    }
    void Attach(XQDEBUGMESSAGE_GLOBAL* manager) {
        manager->GetDebuggerSink()->Unlink();
        manager->AddLineObserver(&lineSink);
        manager->AddTextSink(&textSink);
        manager->AddBlockSink(&blockSink);
    }
    size_t BlockCount() {
        std::lock_guard<std::mutex> hold(mutex);
        return blocks.size();
    }
    std::mutex mutex;
    std::vector<std::string> lines, texts, blocks;
    Lines lineSink;
    Texts textSink;
    Blocks blockSink;
};

char* HeapLine(XQDEBUGMESSAGE_GLOBAL* manager, const std::string& text) {
    char* block = static_cast<char*>(XQHeap_Allocate(manager->GetHeap(), text.size() + 1, 16, 0, 0, __LINE__, 0));
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

std::string MakeLine(int i) {
    return "xxxxxxxxxxxxxxxx@@2026-01-01 00:00:00.000@@game@@WIN64@@file.cpp@@F::G@@" + std::to_string(i) +
           "@@CHAN@@message " + std::to_string(i) + "\n";
}

TEST(MessageManager, ShortLinesAreRefused) {
    XQDEBUGMESSAGE_GLOBAL manager(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000);
    uint32_t result = 0;
    manager.QueueLine(&result, HeapLine(&manager, "x"), 1);
    EXPECT_EQ(result, XQDEBUGMESSAGE_LINE_TOO_SHORT);
    manager.QueueLine(&result, HeapLine(&manager, ""), 0);
    EXPECT_EQ(result, XQDEBUGMESSAGE_LINE_TOO_SHORT);
    EXPECT_EQ(manager.GetLinesPending(), 0u);
}

TEST(MessageManager, FlushDeliversEveryLineInOrderAndOneMemberPerBlock) {
    Recorders rec;  // outlives the manager, whose thread may still be writing to it
    XQDEBUGMESSAGE_GLOBAL manager(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000);
    manager.SetFlushInterval(1000.0f);
    rec.Attach(&manager);
    std::string all;
    std::vector<std::thread> writers;
    // One thread queues in order; the sinks must see that order.
    for (int i = 0; i < 200; ++i) {
        std::string line = MakeLine(i);
        all += line;
        uint32_t result = 0;
        manager.QueueLine(&result, HeapLine(&manager, line), line.size());
        ASSERT_EQ(result, kSuccess);
    }
    manager.Flush();
    ASSERT_EQ(rec.lines.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(rec.lines[i], MakeLine(i));
        EXPECT_EQ(rec.texts[i],
                  "@file.cpp@@F::G@@" + std::to_string(i) + "@@CHAN@@message " + std::to_string(i) + "\n");
    }
    ASSERT_GE(rec.blocks.size(), 1u);
    std::string inflated;
    for (const std::string& block : rec.blocks) {
        std::string part;
        ASSERT_TRUE(XQTest_Gunzip(block, &part));
        inflated += part;
    }
    EXPECT_EQ(inflated, all);
    EXPECT_GE(manager.GetMostLinesPending(), 1u);
    EXPECT_EQ(manager.GetLinesPending(), 0u);

    // A second flush with nothing new sends nothing.
    size_t before = rec.BlockCount();
    manager.Flush();
    EXPECT_EQ(rec.BlockCount(), before);
}

TEST(MessageManager, ThresholdSendsBlocksWithoutFlush) {
    Recorders rec;  // outlives the manager, whose thread may still be writing to it
    XQDEBUGMESSAGE_GLOBAL manager(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 2048);
    manager.SetFlushInterval(1000.0f);
    rec.Attach(&manager);
    // Lines that do not compress well push the output past the threshold.
    uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        std::string line = MakeLine(i);
        for (int k = 0; k < 400; ++k) {
            seed = seed * 1103515245u + 12345u;
            line.insert(line.size() - 1, 1, static_cast<char>('!' + (seed >> 16) % 90));
        }
        uint32_t result = 0;
        manager.QueueLine(&result, HeapLine(&manager, line), line.size());
    }
    // The thread may have started before the interval was set and sent a short block first: wait
    // for one that the threshold sent.
    auto fullBlockSeen = [&rec] {
        std::lock_guard<std::mutex> hold(rec.mutex);
        for (const std::string& block : rec.blocks)
            if (block.size() >= 2048) return true;
        return false;
    };
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fullBlockSeen() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(fullBlockSeen());
    EXPECT_GE(manager.GetLargestBlock(), 2048u);
}

TEST(MessageManager, ZeroIntervalFlushesAfterEveryPass) {
    Recorders rec;  // outlives the manager, whose thread may still be writing to it
    XQDEBUGMESSAGE_GLOBAL manager(XQDebugMessage_Preinit_GetHeap(), XQSystem(), 0x8000);
    manager.SetFlushInterval(0.0f);
    rec.Attach(&manager);
    std::string line = MakeLine(1);
    uint32_t result = 0;
    manager.QueueLine(&result, HeapLine(&manager, line), line.size());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rec.BlockCount() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(rec.BlockCount(), 1u);
    std::string inflated;
    ASSERT_TRUE(XQTest_Gunzip(rec.blocks[0], &inflated));
    EXPECT_EQ(inflated, line);
}

}  // namespace
