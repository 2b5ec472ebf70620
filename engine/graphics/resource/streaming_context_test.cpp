#include "engine/graphics/resource/streaming_context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/graphics/resource/context_manager.h"
#include "engine/graphics/resource/package_writer.h"

namespace {

namespace fs = std::filesystem;

uint32_t H(const char* text) { return XQHash_String8(text); }

class BinHandler : public XQRESOURCEHANDLER {
public:
    XQBASECLASS_DECLARE(BinHandler, "StreamingTestHandler", XQ_UNREFLECTED, XQRESOURCEHANDLER);
    BinHandler() : XQRESOURCEHANDLER(XQHash_Const8("bin")) {}
    bool Deinit2(XQRESOURCE_OBJECT*, XQRESOURCECONTEXT_FILE_HEADER*, int) override {
        deinits.fetch_add(1);
        return allowDeinit.load();
    }
    std::atomic<bool> allowDeinit{true};
    std::atomic<int> deinits{0};
};

struct CALL {
    void* data;
    uint32_t tag;
};
std::vector<CALL> g_calls;
void Callback(void* data, uint32_t tag, XQSTREAMINGCONTEXT*, XQRESOURCE_OBJECT*, void*) {
    g_calls.push_back({data, tag});
}

class Streaming : public testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        root = fs::temp_directory_path() / ("fc_streaming_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        device = new XQFILE_FOLDER_DEVICE(root.string().c_str());
        device->SetNamePrefix("STREAMTEST:");
        XQFILE::Get()->RegisterDevice(device);
        XQRESOURCE_PACKAGE_WRITER writer;
        writer.AddEntry("a.bin", "alpha alpha alpha", 17, 8, nullptr);
        writer.AddEntry("b.bin", "bravo", 5, 0, nullptr);
        writer.AddEntry("c.bin", "charlie charlie", 15, 14, nullptr);
        writer.SetBudget("Nothing");
        ASSERT_EQ(writer.SaveToPath((root / "s.iff").string().c_str()), XQRESOURCE_SUCCESS);
        handlers.Add(&handler);
        desc.ContextName = H("STREAM");
        desc.FileName = "STREAMTEST:s.iff";
        desc.LocalHandlerList = &handlers;
    }
    void TearDown() override {
        XQFILE::UnregisterDevice(device);
        delete device;
        fs::remove_all(root);
    }
    // Runs the context's update until the callbacks reach `count` (or a few seconds pass).
    void UpdateUntil(XQSTREAMINGCONTEXT* context, size_t count) {
        for (int i = 0; i < 2000 && g_calls.size() < count; ++i) {
            context->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    fs::path root;
    XQFILE_FOLDER_DEVICE* device = nullptr;
    XQRESOURCEHANDLER_LIST handlers;
    BinHandler handler;
    XQRESOURCECONTEXT_CREATE_DESC desc;
};

TEST_F(Streaming, LoadsObjectsOnRequestIntoSlots) {
    XQSTREAMINGCONTEXT context;
    context.SlotCount = 1;
    ASSERT_EQ(context.Create(&desc, nullptr), 1) << std::hex << context.LastError;
    ASSERT_EQ(context.GetObjectCount(), 3);  // budget.txt is not an object
    XQRESOURCE_OBJECT* a = context.FindObject(H("a"), H("bin"), false, false);
    XQRESOURCE_OBJECT* b = context.FindObject(H("b"), H("bin"), false, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Data, nullptr);

    EXPECT_EQ(XQSTREAMINGCONTEXT::RequestObject(&context, a, 1, Callback, nullptr), nullptr);
    // One slot, taken: a second object is refused at once.
    EXPECT_EQ(XQSTREAMINGCONTEXT::RequestObject(&context, b, 2, Callback, nullptr), nullptr);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].data, nullptr);
    EXPECT_EQ(g_calls[0].tag, 2u);

    UpdateUntil(&context, 2);
    ASSERT_EQ(g_calls.size(), 2u);
    ASSERT_NE(g_calls[1].data, nullptr);
    EXPECT_EQ(std::memcmp(g_calls[1].data, "alpha alpha alpha", 17), 0);
    EXPECT_TRUE(a->Initialised);
    // Ready objects are returned at once, with an immediate callback.
    EXPECT_EQ(XQSTREAMINGCONTEXT::RequestObject(&context, a, 3, Callback, nullptr), a->Data);
    EXPECT_EQ(g_calls.size(), 3u);

    // Replacing a ready object whose handler refuses to let go keeps the slot requested.
    handler.allowDeinit = false;
    EXPECT_EQ(XQSTREAMINGCONTEXT::RequestObject(&context, b, 4, Callback, nullptr), nullptr);
    context.Update();
    context.Update();
    EXPECT_EQ(context.Slots[0].GetState(), XQSTREAMINGCONTEXT::REQUESTED);
    EXPECT_GE(handler.deinits.load(), 2);
    handler.allowDeinit = true;
    UpdateUntil(&context, 4);
    ASSERT_EQ(g_calls.size(), 4u);
    ASSERT_NE(g_calls[3].data, nullptr);
    EXPECT_EQ(std::memcmp(g_calls[3].data, "bravo", 5), 0);
    EXPECT_EQ(a->Data, nullptr);
    EXPECT_FALSE(a->Initialised);
}

TEST_F(Streaming, CreateFailures) {
    XQSTREAMINGCONTEXT noSlots;
    noSlots.SlotCount = 0;
    EXPECT_EQ(noSlots.Create(&desc, nullptr), 0);
    EXPECT_EQ(noSlots.LastError, XQSTREAMINGCONTEXT_NO_SLOTS);
    XQSTREAMINGCONTEXT noName;
    XQRESOURCECONTEXT_CREATE_DESC bad = desc;
    bad.ContextName = 0;
    EXPECT_EQ(noName.Create(&bad, nullptr), 0);
    EXPECT_EQ(noName.LastError, XQSTREAMINGCONTEXT_BAD_DESCRIPTION);
    XQSTREAMINGCONTEXT missing;
    bad = desc;
    bad.FileName = "STREAMTEST:none.iff";
    EXPECT_EQ(missing.Create(&bad, nullptr), 0);
    EXPECT_EQ(missing.ContextFileHeader, nullptr);
    std::string junk(100, 'x');
    std::FILE* f = std::fopen((root / "junk.iff").string().c_str(), "wb");
    std::fwrite(junk.data(), 1, junk.size(), f);
    std::fclose(f);
    XQSTREAMINGCONTEXT notPackage;
    bad.FileName = "STREAMTEST:junk.iff";
    EXPECT_EQ(notPackage.Create(&bad, nullptr), 0);
    EXPECT_EQ(notPackage.LastError, XQRESOURCE_NOT_A_PACKAGE);
}

TEST_F(Streaming, TheManagerDestroysStreamingContextsAtOnce) {
    XQASYNCTHREAD thread;
    thread.Start("StreamingTestThread", 0, 0x10000, ~0ull);
    XQCONTEXTMANAGER manager;
    ASSERT_TRUE(manager.Create(&thread));
    auto* context = new XQSTREAMINGCONTEXT();
    ASSERT_EQ(context->Create(&desc, nullptr), 1);
    EXPECT_EQ(manager.AddDestroyRequest(context, nullptr, 0, nullptr, false, 0.0f, true, nullptr), 1);
    EXPECT_EQ(manager.QueuedDestroyCount, 0);
    EXPECT_EQ(context->ContextFileHeader, nullptr);
    delete context;
    thread.Stop();
}

}  // namespace
