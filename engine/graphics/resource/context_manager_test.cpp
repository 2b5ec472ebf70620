#include "engine/graphics/resource/context_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/callback_heap.h"
#include "engine/graphics/debugtext/debug_text.h"
#include "engine/graphics/resource/package_writer.h"
#include "engine/graphics/resource/resource_database.h"

namespace {

namespace fs = std::filesystem;

uint32_t H(const char* text) { return XQHash_String8(text); }

class QuietAsserts : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("ContextManagerTestAsserts");
    XQBASECLASS_TYPE_OPERATIONS(QuietAsserts, XQASSERT_LOG_FUNCTION);
    void Log(int, int, uint64_t, const char*, const char*, const char*, const char*, const char*, int, const char16_t*,
             XQFORMAT_ARGUMENT_LIST*) override {
        count.fetch_add(1);
    }
    std::atomic<int> count{0};
};

// Holds the asynchronous thread's worker until released.
class Blocker : public XQASYNCTHREAD_REQUEST {
public:
    XQBASECLASS_DECLARE(Blocker, "ContextManagerTestBlocker", XQ_UNREFLECTED, XQASYNCTHREAD_REQUEST);
    void Execute() override { release.wait(false); }
    std::atomic<bool> release{false};
    void Release() {
        release.store(true);
        release.notify_all();
    }
};

struct REPORT {
    XQCONTEXTMANAGER_RESULT result;
    bool isDestroy;
    uint32_t code;
};
std::vector<REPORT> g_reports;
void Record(XQCONTEXTMANAGER_RESULT result, bool isDestroy, XQRESOURCE*, XQRESOURCECONTEXT*, XQRESOURCECONTEXT*,
            uint32_t, const char*, uint64_t, void*, uint32_t code) {
    g_reports.push_back({result, isDestroy, code});
}

class ContextManager : public testing::Test {
protected:
    void SetUp() override {
        g_reports.clear();
        XQAssert_GetStandardErrorLog()->Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(&asserts, 0);
        root = fs::temp_directory_path() / ("fc_ctxmgr_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        device = new XQFILE_FOLDER_DEVICE(root.string().c_str());
        device->SetNamePrefix("CMTEST:");
        XQFILE::Get()->RegisterDevice(device);
        XQRESOURCE_PACKAGE_WRITER writer;
        writer.AddEntry("a.bin", "alpha", 5, 8, nullptr);
        writer.AddEntry("b.json", "{}", 2, 0, nullptr);
        ASSERT_EQ(writer.SaveToPath((root / "p.iff").string().c_str()), XQRESOURCE_SUCCESS);
        thread.Start("ContextManagerTest", 0, 0x10000, ~0ull);
        ASSERT_TRUE(manager.Create(&thread));
    }
    void TearDown() override {
        manager.WaitUntilIdle();
        XQResource_Shutdown(&db);
        thread.Stop();
        XQFILE::UnregisterDevice(device);
        delete device;
        fs::remove_all(root);
        asserts.Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
    }
    XQCONTEXTMANAGER_DESC Desc(const char* name, XQRESOURCECONTEXT* context = nullptr) {
        XQCONTEXTMANAGER_DESC d;
        d.ContextName = H(name);
        d.FileName = "CMTEST:p.iff";
        d.ParentDatabase = &db;
        d.Context = context;
        d.ArgumentCallback = Record;
        d.Serial = 1;
        return d;
    }
    fs::path root;
    XQFILE_FOLDER_DEVICE* device = nullptr;
    XQASYNCTHREAD thread;
    XQCONTEXTMANAGER manager;
    XQRESOURCE db;
    QuietAsserts asserts;
};

TEST_F(ContextManager, CreatesRegistersAndReportsOnTheUpdatingThread) {
    XQCONTEXTMANAGER_DESC d = Desc("LOADED");
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    EXPECT_FALSE(manager.IsIdle());
    EXPECT_TRUE(manager.WaitUntilIdle());
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].result, XQCONTEXTMANAGER_RESULT_SUCCESS);
    EXPECT_FALSE(g_reports[0].isDestroy);
    XQRESOURCECONTEXT* context = XQResource_FindContext(&db, H("LOADED"));
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->FindObject(H("a"), H("bin"), false, true), nullptr);
    EXPECT_TRUE(context->WasCreatedByContextManager);
    EXPECT_EQ(context->CreateRequest, nullptr);

    // A loaded context is destroyed through a queued destroy; idle waits for it too.
    EXPECT_EQ(manager.AddDestroyRequest(context, nullptr, 7, nullptr, false, 0.0f, true, Record), 2);
    EXPECT_EQ(manager.QueuedDestroyCount, 1);
    EXPECT_TRUE(manager.WaitUntilIdle());
    EXPECT_EQ(manager.QueuedDestroyCount, 0);
    ASSERT_EQ(g_reports.size(), 2u);
    EXPECT_TRUE(g_reports[1].isDestroy);
    EXPECT_EQ(g_reports[1].result, XQCONTEXTMANAGER_RESULT_SUCCESS);
    EXPECT_EQ(XQResource_FindContext(&db, H("LOADED")), nullptr);
}

TEST_F(ContextManager, DestroyBeforeTheCreateStartedAbortsWithoutLoading) {
    Blocker blocker;
    ASSERT_NE(thread.Queue(&blocker, 1, XQASYNCTHREAD::NORMAL), -1);
    XQRESOURCECONTEXT context;
    XQCONTEXTMANAGER_DESC d = Desc("ABORTED", &context);
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    // A second create for the same context without a destroy in between is refused.
    EXPECT_FALSE(manager.AddCreateRequest(&d, nullptr));
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].code, H("create followed by create without a destroy inbetween"));
    g_reports.clear();

    EXPECT_EQ(manager.AddDestroyRequest(&context, nullptr, 0, nullptr, false, 0.0f, false, Record), 1);
    ASSERT_EQ(g_reports.size(), 2u);
    EXPECT_FALSE(g_reports[0].isDestroy);
    EXPECT_EQ(g_reports[0].code, XQRESOURCE_ABORT);
    EXPECT_EQ(g_reports[0].result, XQCONTEXTMANAGER_RESULT_ABORTED);
    EXPECT_TRUE(g_reports[1].isDestroy);
    EXPECT_EQ(g_reports[1].code, XQRESOURCE_ABORT);
    EXPECT_EQ(context.ContextFileHeader, nullptr);
    EXPECT_TRUE(manager.IsIdle());
    blocker.Release();
    thread.Wait(blocker.Id, 10.0f, 1);
}

TEST_F(ContextManager, OnlyIfPendingWithNothingPendingDoesNothing) {
    XQRESOURCECONTEXT parent;
    XQCONTEXTMANAGER_DESC childDesc = Desc("CHILD");
    childDesc.ParentContext = &parent;
    Blocker blocker;
    ASSERT_NE(thread.Queue(&blocker, 1, XQASYNCTHREAD::NORMAL), -1);
    ASSERT_TRUE(manager.AddCreateRequest(&childDesc, nullptr));
    EXPECT_EQ(manager.AddDestroyRequest(&parent, nullptr, 0, nullptr, true, 0.0f, false, Record), 4);
    EXPECT_NE(manager.FindRequest(H("CHILD")), nullptr);  // the pending child was left alone
    // Without the flag the pending child is aborted first.
    EXPECT_EQ(manager.AddDestroyRequest(&parent, nullptr, 0, nullptr, false, 0.0f, false, Record), 1);
    EXPECT_EQ(manager.FindRequest(H("CHILD")), nullptr);
    blocker.Release();
    thread.Wait(blocker.Id, 10.0f, 1);
}

TEST_F(ContextManager, SecondCreateIsAcceptedOnceTheFirstIsMarked) {
    XQRESOURCECONTEXT context;
    XQCONTEXTMANAGER_DESC d = Desc("AGAIN", &context);
    d.Serial = 0;
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    manager.WaitUntilIdle();
    ASSERT_EQ(XQResource_FindContext(&db, H("AGAIN")), &context);
    EXPECT_EQ(manager.AddDestroyRequest(&context, nullptr, 0, nullptr, false, 0.0f, false, Record), 1);
    EXPECT_EQ(context.ParentDatabase, nullptr);
    g_reports.clear();
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    manager.WaitUntilIdle();
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].result, XQCONTEXTMANAGER_RESULT_SUCCESS);
    EXPECT_EQ(manager.AddDestroyRequest(&context, nullptr, 0, nullptr, false, 0.0f, false, nullptr), 1);
}

// A heap with no room: every allocation fails.
void* NoAlloc(uint64_t) { return nullptr; }
void* NoRealloc(void*, uint64_t) { return nullptr; }
void NoFree(void*) {}
uint64_t NoFreeMemory() { return 0; }

std::atomic<int> g_opens{0};
uint32_t CountOpens(XQRESOURCECONTEXT*, const XQRESOURCECONTEXT_CREATE_DESC*, int32_t stage) {
    if (stage == 0) g_opens.fetch_add(1);
    return XQRESOURCE_SUCCESS;
}

TEST_F(ContextManager, OutOfMemoryIsRetriedOnceFromTheRetryQueue) {
    XQHEAP_CALLBACK empty(&NoAlloc, &NoRealloc, &NoFree, &NoFreeMemory, 0);
    g_opens = 0;
    XQCONTEXTMANAGER_DESC d = Desc("STARVED");
    d.Context = new XQRESOURCECONTEXT();
    d.DramHeap = &empty;
    d.StageCallback = CountOpens;
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    manager.WaitUntilIdle();
    EXPECT_EQ(g_opens.load(), 2);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].code, XQRESOURCE_OUT_OF_MEMORY);
    EXPECT_EQ(g_reports[0].result, XQCONTEXTMANAGER_RESULT_FAILED);
    EXPECT_EQ(manager.InLowMemoryMode, 0);
    EXPECT_EQ(thread.InFlightLimit, 16);
    d.Context->Destroy(0);
    delete d.Context;
}

std::vector<XQCONTEXTMANAGER_RESULT> g_results;
void ResultOnly(XQCONTEXTMANAGER_RESULT result, uint64_t) { g_results.push_back(result); }

TEST_F(ContextManager, ResultCallbackAloneOrNoCallbackAtAll) {
    g_results.clear();
    XQCONTEXTMANAGER_DESC d = Desc("RESULT");
    d.ArgumentCallback = nullptr;
    d.ResultCallback = ResultOnly;
    d.FileName = "CMTEST:missing.iff";
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    manager.WaitUntilIdle();
    ASSERT_EQ(g_results.size(), 1u);
    EXPECT_EQ(g_results[0], XQCONTEXTMANAGER_RESULT_FAILED);
    int before = asserts.count.load();
    XQCONTEXTMANAGER_DESC silent = Desc("SILENT");
    silent.ArgumentCallback = nullptr;
    silent.FileName = "CMTEST:missing.iff";
    ASSERT_TRUE(manager.AddCreateRequest(&silent, nullptr));
    manager.WaitUntilIdle();
    EXPECT_EQ(asserts.count.load(), before);
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(ContextManager, WaitingDestroyAnswersOneWhenTheCreateCompletedMeanwhile) {
    Blocker blocker;
    ASSERT_NE(thread.Queue(&blocker, 1, XQASYNCTHREAD::NORMAL), -1);
    XQCONTEXTMANAGER_DESC d = Desc("WAITED");
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    XQCONTEXTMANAGER::REQUEST* request = manager.FindRequest(H("WAITED"));
    ASSERT_NE(request, nullptr);
    // Started: the destroy cannot cancel it and waits.
    blocker.Release();
    while (request->Stage == XQCONTEXTMANAGER::STAGE_QUEUED) std::this_thread::yield();
    XQRESOURCECONTEXT* context = request->Desc.Context;
    EXPECT_EQ(manager.AddDestroyRequest(context, nullptr, 0, nullptr, false, 10.0f, false, Record), 1);
    EXPECT_TRUE(manager.IsIdle());
    ASSERT_FALSE(g_reports.empty());
    EXPECT_TRUE(g_reports.back().isDestroy);
    EXPECT_EQ(XQResource_FindContext(&db, H("WAITED")), nullptr);
}

TEST_F(ContextManager, DrawPendingRequestsListsStartedRequests) {
    XQDEBUGTEXT_RECORD lines[8];
    XQDebugText_TakeRecorded(lines, 8);
    Blocker blocker;
    ASSERT_NE(thread.Queue(&blocker, 1, XQASYNCTHREAD::NORMAL), -1);
    XQCONTEXTMANAGER_DESC d = Desc("DRAWN");
    ASSERT_TRUE(manager.AddCreateRequest(&d, nullptr));
    manager.DrawPendingRequests(10, 20, 0, nullptr, nullptr, 0xFFFFFFFFu);
    EXPECT_EQ(XQDebugText_TakeRecorded(lines, 8), 0);  // only queued so far
    manager.FindRequest(H("DRAWN"))->Stage = XQCONTEXTMANAGER::STAGE_CREATED;
    manager.DrawPendingRequests(10, 20, 0, nullptr, nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(XQDebugText_TakeRecorded(lines, 8), 1);
    EXPECT_STREQ(lines[0].Text, "CMTEST:p.iff");
    EXPECT_EQ(lines[0].Flags, 5127u);
    manager.FindRequest(H("DRAWN"))->Stage = XQCONTEXTMANAGER::STAGE_QUEUED;
    blocker.Release();
    thread.Wait(blocker.Id, 10.0f, 1);
}

}  // namespace
