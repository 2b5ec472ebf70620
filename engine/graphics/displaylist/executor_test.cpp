#include "engine/graphics/displaylist/executor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/device/back_end.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/gpu_timer.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "host/gpu/fake_gpu.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What the recording handler tables saw: "kind@pass" per call ("38@1"), draws with their vertex
// count ("draw 7@2").
std::vector<std::string> g_seen;

void Record(XQDISPLAYLIST*, uint8_t* command) {
    const uint8_t kind = XQDLCmd_Kind(command);
    const uint32_t pass = XQExecutor_GetState()->passBit;
    if (kind == DLCMD_DRAW)
        g_seen.push_back("draw " + std::to_string(XQDLCmd_Get<uint32_t>(command, 6)) + "@" + std::to_string(pass));
    else
        g_seen.push_back(std::to_string(kind) + "@" + std::to_string(pass));
}

class Executor : public ::testing::Test {
protected:
    Executor() {
        XQScreen_Set(&screen_);
        XQScreen_SetDevice11(gpu_.GetDevice11());
        XQExecutor_ResetState();
        for (int dx12 = 0; dx12 < 2; ++dx12) {
            XQEXECUTOR_HANDLERS* table = XQExecutor_GetHandlers(dx12);
            for (XQEXECUTE_FN& handler : table->kinds) handler = Record;
        }
        g_seen.clear();
        EXPECT_EQ(XQDisplayList_Init(&list_, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list_, 5);
    }
    ~Executor() override {
        for (int dx12 = 0; dx12 < 2; ++dx12) *XQExecutor_GetHandlers(dx12) = {};
        XQExecutor_ResetState();
        XQScreen_SetDevice11(nullptr);
        XQScreen_Set(nullptr);
    }
    uint8_t* First() { return list_.commandMemory.firstBlock.base; }
    // Ends the recording and walks it on one back end; what the handlers saw, without the
    // resource-ops and begin entries that every recording starts with.
    std::vector<std::string> Run(int dx12 = 0) {
        if (!ended_) XQDisplayList_End(&list_);
        ended_ = true;
        g_seen.clear();
        uint8_t* stop = dx12 ? XQDisplayList_ExecuteDX12(First()) : XQDisplayList_ExecuteDX11(First());
        EXPECT_EQ(stop, nullptr);
        std::vector<std::string> out;
        for (const std::string& s : g_seen)
            if (s.rfind("17@", 0) != 0 && s.rfind("6@", 0) != 0 && s.rfind("7@", 0) != 0) out.push_back(s);
        return out;
    }

    host::gpu::FakeGpu gpu_;
    XQSCREEN screen_;
    XQDISPLAYLIST list_;
    bool ended_ = false;
};

TEST_F(Executor, ASecondExecutionMakesTheSameDeviceCallsAndHandlerCalls) {
    XQDisplayList_RecordDraw(&list_, 4, 3, 0);
    XQDisplayList_RecordDraw(&list_, 4, 6, 3);
    EXPECT_THAT(Run(), ElementsAre("draw 3@1", "draw 6@1"));
    const std::vector<std::string> first = gpu_.Calls();
    // Begin and end each reset the context, which ends in ClearState.
    EXPECT_EQ(gpu_.CallsStartingWith("ClearState").size(), 2u);
    gpu_.ClearCalls();
    EXPECT_THAT(Run(), ElementsAre("draw 3@1", "draw 6@1"));
    EXPECT_EQ(gpu_.Calls(), first);
}

TEST_F(Executor, RepeatBlocksRunTheirBodyOncePerPassAndMasksSelectPasses) {
    struct Case {
        uint8_t passes;
        uint32_t mask;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {3, 0b101, {"draw 1@1", "draw 1@4", "draw 2@1"}},
        {3, 0b010, {"draw 1@2", "draw 2@1"}},
        {2, 0xFFFFFFFF, {"draw 1@1", "draw 1@2", "draw 2@1"}},
        // 0 and 32 passes give an empty pass set: the body still runs once.
        {0, 1, {"draw 1@1", "draw 2@1"}},
        {32, 1, {"draw 1@1", "draw 2@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.passes) + " passes, mask " + std::to_string(c.mask));
        XQExecutor_ResetState();
        XQDisplayList_Begin(&list_, 6);
        ended_ = false;
        XQDisplayList_RecordRepeatBegin(&list_, c.passes);
        XQDisplayList_RecordPassMask(&list_, c.mask);
        // Control commands inside the block act in every pass: the jump with address 0 and the
        // inline data are stepped over each time.
        XQDisplayList_RecordPointerCommand(&list_, DLCMD_JUMP, nullptr);
        const uint8_t bytes[3] = {1, 2, 3};
        XQDisplayList_RecordInlineData(&list_, bytes, sizeof bytes, 1);
        XQDisplayList_RecordDraw(&list_, 4, 1, 0);
        XQDisplayList_RecordRepeatEnd(&list_);
        // After the block every command runs again.
        XQDisplayList_RecordDraw(&list_, 4, 2, 0);
        EXPECT_EQ(Run(), c.seen);
        EXPECT_EQ(XQExecutor_GetState()->repeat[0].openPasses, 0u);
    }
}

TEST_F(Executor, APassMaskOutsideABlockFiltersNothingButSelectsTheNextBlocksFirstPass) {
    XQDisplayList_RecordPassMask(&list_, 0b10);
    XQDisplayList_RecordDraw(&list_, 4, 1, 0);
    XQDisplayList_RecordRepeatBegin(&list_, 2);
    XQDisplayList_RecordDraw(&list_, 4, 2, 0);
    XQDisplayList_RecordRepeatEnd(&list_);
    EXPECT_THAT(Run(), ElementsAre("draw 1@1", "draw 2@2"));
}

TEST_F(Executor, JumpsAreFollowedAcrossBlocks) {
    for (uint32_t i = 0; i < 600; ++i) XQDisplayList_RecordDraw(&list_, 4, i, 0);
    ASSERT_NE(list_.commandMemory.current, &list_.commandMemory.firstBlock);
    const std::vector<std::string> seen = Run();
    ASSERT_EQ(seen.size(), 600u);
    EXPECT_EQ(seen.back(), "draw 599@1");
}

// A hand-written stream: commands packed into a buffer.
class Stream {
public:
    Stream& Add(uint8_t kind, uint32_t size, uint32_t sizeField) {
        const size_t at = bytes_.size();
        bytes_.resize(at + size, 0);
        XQDLCmd_PutHeader(bytes_.data() + at, sizeField, kind);
        return *this;
    }
    Stream& Add(uint8_t kind) { return Add(kind, Size(kind), Size(kind)); }
    template <class T>
    Stream& Put(uint32_t offset, T value) {
        XQDLCmd_Put<T>(bytes_.data() + last_(), offset, value);
        return *this;
    }
    uint8_t* Data() { return bytes_.data(); }
    size_t Offset(size_t index) const {
        size_t at = 0;
        for (size_t i = 0; i < index; ++i) at += XQDLCmd_Size(bytes_.data() + at);
        return at;
    }

private:
    static uint32_t Size(uint8_t kind) {
        const uint32_t size = XQDLCmd_GetSize(kind);
        return size != 0 ? size : DLCMD_HEADER_SIZE;
    }
    size_t last_() const {
        size_t at = 0, previous = 0;
        while (at < bytes_.size()) {
            previous = at;
            const uint32_t size = XQDLCmd_Size(bytes_.data() + at);
            if (size == 0) break;
            at += size;
        }
        return previous;
    }
    std::vector<uint8_t> bytes_;
};

std::vector<std::string> Kinds() {
    std::vector<std::string> out;
    for (const std::string& s : g_seen) out.push_back(s.substr(0, s.find('@')));
    return out;
}

TEST_F(Executor, KindZeroEndsTheElevenWalkAndStartsOverOnTheTwelveWalk) {
    Stream s;
    s.Add(DLCMD_DRAW).Put<uint32_t>(6, 1).Add(DLCMD_NULL, 13, 13).Add(DLCMD_DRAW).Put<uint32_t>(6, 2).Add(DLCMD_END);
    EXPECT_EQ(XQDisplayList_ExecuteDX11(s.Data()), nullptr);
    // On "11" it ends the walk like an end command: the back end's end handler sees it.
    EXPECT_THAT(g_seen, ElementsAre("draw 1@1", "0@1"));
    g_seen.clear();
    EXPECT_EQ(XQDisplayList_ExecuteDX12(s.Data()), nullptr);
    // On "12" the zero command goes to the back end's begin handler.
    EXPECT_THAT(g_seen, ElementsAre("draw 1@1", "0@1", "draw 2@1", "7@1"));
}

TEST_F(Executor, KindsOfOneBackEndOnlyAndUnknownKindsDoNothing) {
    struct Case {
        uint8_t kind;
        bool on11, on12;
    };
    const Case cases[] = {
        {DLCMD_DRAW_AUTO, true, false},
        {DLCMD_SUPPRESS_BEGIN, true, false},
        {DLCMD_SUPPRESS_END, true, false},
        {DLCMD_DISPATCH_RAYS, false, true},
        {DLCMD_TRANSITION_END, false, true},
        {18, false, false},
        {20, false, false},
        {37, false, false},
        {49, false, false},
        {200, false, false},
        {DLCMD_DRAW_MODEL, true, true},
        {DLCMD_COPY_REGION, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Stream s;
        s.Add(c.kind, 32, 32).Add(DLCMD_END);
        for (int dx12 = 0; dx12 < 2; ++dx12) {
            g_seen.clear();
            EXPECT_EQ(dx12 ? XQDisplayList_ExecuteDX12(s.Data()) : XQDisplayList_ExecuteDX11(s.Data()), nullptr);
            std::vector<std::string> expected;
            if (dx12 ? c.on12 : c.on11) expected.push_back(std::to_string(c.kind));
            expected.push_back("7");
            EXPECT_EQ(Kinds(), expected) << (dx12 ? "12" : "11");
        }
    }
    EXPECT_EQ(XQExecutor_GetState()->suppressionToken, 0u);
}

TEST_F(Executor, DamagedStreamsNeverRunPastTheirEnd) {
    {
        // A command shorter than its header has no successor: the walk stops there.
        Stream s;
        s.Add(DLCMD_DRAW).Add(DLCMD_DRAW, 14, 0).Add(DLCMD_DRAW);
        EXPECT_EQ(XQDisplayList_ExecuteDX11(s.Data()), s.Data() + s.Offset(1));
        EXPECT_THAT(Kinds(), ElementsAre("draw 0"));
    }
    {
        // A command too short for its payload is stepped over without running.
        g_seen.clear();
        Stream s;
        s.Add(DLCMD_DRAW, 9, 9).Add(DLCMD_CALLBACK, 13, 13).Add(DLCMD_DISPATCH).Add(DLCMD_END);
        EXPECT_EQ(XQDisplayList_ExecuteDX12(s.Data()), nullptr);
        EXPECT_THAT(Kinds(), ElementsAre("44", "7"));
    }
    {
        // A stream that never ends (a jump to itself) is bounded by the walk count.
        g_seen.clear();
        Stream s;
        s.Add(DLCMD_DRAW).Add(DLCMD_JUMP);
        uint8_t* jump = s.Data() + s.Offset(1);
        XQDLCmd_Put<uint64_t>(jump, 5, reinterpret_cast<uint64_t>(s.Data()));
        XQExecutor_GetState()->walkLimit = 101;
        EXPECT_EQ(XQDisplayList_ExecuteDX11(s.Data()), s.Data() + s.Offset(1));
        EXPECT_EQ(g_seen.size(), 51u);
    }
}

// The size field is signed: a negative size is shorter than a header and must end the walk like
// a size of 0, never send it 4 GB past the command. Disabled until the walk reads the size as
// signed (it currently jumps far outside the stream and crashes).
TEST_F(Executor, ACommandWithANegativeSizeEndsTheWalk) {
    for (int dx12 = 0; dx12 < 2; ++dx12) {
        SCOPED_TRACE(dx12);
        g_seen.clear();
        Stream s;
        s.Add(DLCMD_DRAW).Add(DLCMD_DRAW, 14, static_cast<uint32_t>(-16)).Add(DLCMD_DRAW).Add(DLCMD_END);
        uint8_t* second = s.Data() + XQDLCmd_GetSize(DLCMD_DRAW);
        EXPECT_EQ(dx12 ? XQDisplayList_ExecuteDX12(s.Data()) : XQDisplayList_ExecuteDX11(s.Data()), second);
        EXPECT_THAT(Kinds(), ElementsAre("draw 0"));
    }
}

int g_calls = 0;
void* g_argument = nullptr;
void* g_first = reinterpret_cast<void*>(1);
void OneArgument(void* argument) {
    ++g_calls;
    g_argument = argument;
}
void TwoArguments(void* first, void* argument) {
    ++g_calls;
    g_first = first;
    g_argument = argument;
}

struct CustomObject final : XQDISPLAYLIST_CUSTOM {
    void Custom(XQDISPLAYLIST* list, uint32_t passBit, uint32_t selection) override {
        seen.push_back("1:" + std::to_string(list != nullptr) + ":" + std::to_string(passBit) + ":" +
                       std::to_string(selection));
    }
    void Custom2(XQDISPLAYLIST* list, uint32_t passBit, uint32_t selection) override {
        seen.push_back("2:" + std::to_string(list != nullptr) + ":" + std::to_string(passBit) + ":" +
                       std::to_string(selection));
    }
    std::vector<std::string> seen;
};

TEST_F(Executor, CallbacksAndCustomObjectsRunAtTheirPlaceWithThePassInForce) {
    int argument = 0;
    CustomObject custom;
    XQDisplayList_RecordCallback(&list_, DLCMD_CALLBACK, 0, OneArgument, &argument);
    XQDisplayList_RecordCallback(&list_, DLCMD_CALLBACK2, 0,
                                 reinterpret_cast<void (*)(void*)>(reinterpret_cast<void (*)()>(TwoArguments)),
                                 &custom);
    XQDisplayList_RecordRepeatBegin(&list_, 2);
    XQDisplayList_RecordPassMask(&list_, 0b10);
    XQDisplayList_RecordPointerCommand(&list_, DLCMD_CUSTOM, &custom);
    XQDisplayList_RecordPointerCommand(&list_, DLCMD_CUSTOM2, &custom);
    XQDisplayList_RecordRepeatEnd(&list_);
    XQDisplayList_RecordCallback(&list_, DLCMD_CALLBACK, 0, nullptr, &argument);  // no function: nothing
    Run();
    EXPECT_EQ(g_calls, 2);
    EXPECT_EQ(g_first, nullptr);
    EXPECT_EQ(g_argument, &custom);
    EXPECT_THAT(custom.seen, ElementsAre("1:1:2:2", "2:1:2:2"));
    custom.seen.clear();
    Run(1);
    EXPECT_THAT(custom.seen, ElementsAre("1:1:0:0", "2:1:0:0"));
}

TEST_F(Executor, AListWhoseRecordingFailedDrawsNothing) {
    list_.commandMemory.addedBlockLimit = 0;
    for (uint32_t i = 0; i < 600; ++i) XQDisplayList_RecordDraw(&list_, 4, i, 0);
    ASSERT_TRUE(XQDisplayList_HasFailed(&list_));
    for (int dx12 = 0; dx12 < 2; ++dx12) {
        EXPECT_TRUE(Run(dx12).empty());
        EXPECT_TRUE(g_seen.size() <= 1u);  // at most the upload set's resource operations
    }
    // Both resets ran: the context is back to defaults.
    EXPECT_EQ(gpu_.CallsStartingWith("ClearState").size(), 2u);
}

TEST_F(Executor, TheElevenEndGivesTheListsTemporaryBuffersBackToItsPool) {
    XQTEXTURE* buffer = XQDisplayList_GetDynamicBuffer(&list_, 960);
    ASSERT_NE(buffer, nullptr);
    // The "12" end keeps it in use: the next request gets another buffer.
    Run(1);
    EXPECT_NE(XQDisplayList_GetDynamicBuffer(&list_, 960), buffer);
    Run();
    // Both buffers are free again: the next two requests of the size get them back.
    XQTEXTURE* a = XQDisplayList_GetDynamicBuffer(&list_, 960);
    XQTEXTURE* b = XQDisplayList_GetDynamicBuffer(&list_, 960);
    EXPECT_TRUE((a == buffer) || (b == buffer));
}

TEST_F(Executor, TheElevenWalkMarksTransitionGroupsDone) {
    XQTRANSITIONGROUP group;
    XQDisplayList_RecordPointerCommand(&list_, DLCMD_TRANSITION_END, &group);
    EXPECT_TRUE(Run().empty());
    EXPECT_NE(group.flags & XQTRANSITIONGROUP_DONE, 0);
}

TEST_F(Executor, ProfilingTimesTheWholeListWithTimersFromTheScreen) {
    screen_.profiling = 1;
    list_.mainFrame = 1;
    Run();
    ASSERT_NE(list_.timers[0], nullptr);
    ASSERT_NE(list_.timers[1], nullptr);
    EXPECT_EQ(list_.timers[0]->begun, 1);
    EXPECT_EQ(list_.timers[0]->ended, 1);
    // The draw timer is only taken; the target-set commands begin it.
    EXPECT_EQ(list_.timers[1]->begun, 0);
    screen_.profiling = 0;
    Run();
    EXPECT_EQ(list_.timers[0], nullptr);
    EXPECT_EQ(list_.timers[1], nullptr);
}

TEST_F(Executor, TheTwelveBeginBindsTheTwoShaderVisibleHeapsInOneCall) {
    XQDX12_DEVICE device;
    device.device = gpu_.GetDevice12();
    host::gpu::DescriptorHeapDesc d;
    d.flags = host::gpu::kDescriptorHeapShaderVisible;
    device.resourceHeap = gpu_.GetDevice12()->CreateDescriptorHeap(d);
    device.copiedDescriptors[0] = 9;
    screen_.isDx12 = 1;
    screen_.dx12Device = &device;
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 3);
    XQDisplayList_End(&list);
    gpu_.ClearCalls();
    XQDisplayList_Execute(list.commandMemory.firstBlock.base);
    const std::string expected = "SetDescriptorHeaps(" + host::gpu::FakeName(list.commandList) + ", 2, " +
                                 host::gpu::FakeName(device.resourceHeap) + ", " +
                                 host::gpu::FakeName(list.samplerHeap) + ")";
    EXPECT_THAT(gpu_.Calls(), ElementsAre(expected));
    EXPECT_EQ(device.copiedDescriptors[0], 0u);
    EXPECT_EQ(XQDx12_GetDrawState()->currentList, &list);
    XQDisplayList_ReleaseGpuObjects(&list);
    device.resourceHeap->Release();
    screen_.isDx12 = 0;
    screen_.dx12Device = nullptr;
}

}  // namespace

// The "11" back end's own draw and viewport handlers: the walk runs their bodies in place, and
// the device sees exactly what the same bodies reached through other handlers make it see.
int g_boundPass = 0;
void BindPassAndTarget(XQDISPLAYLIST*, uint8_t*) {
    XQDX11_EXECUTOR* executor = XQDx11_GetExecutor();
    executor->pass = &g_boundPass;
    executor->passHasProgram = 1;
    executor->renderTargetCount = 1;
}
void DropProgram(XQDISPLAYLIST*, uint8_t*) { XQDx11_GetExecutor()->passHasProgram = 0; }
void DrawThrough(XQDISPLAYLIST*, uint8_t* command) { XQDx11_Draw(command); }
void DrawIndexedThrough(XQDISPLAYLIST*, uint8_t* command) { XQDx11_DrawIndexed(command); }
void ViewportThrough(XQDISPLAYLIST*, uint8_t* command) { XQDx11_SetViewport(command); }

TEST_F(Executor, OwnDrawAndViewportHandlersRunInPlaceWithTheDeviceCallsOfTheirBodies) {
    XQDisplayList_RecordViewport(&list_, 0, 0, 640, 480, 0.0f, 1.0f);
    XQDisplayList_RecordDraw(&list_, XQPRIMITIVE_TRIANGLELIST, 3, 0);
    XQDisplayList_RecordDraw(&list_, XQPRIMITIVE_TRIANGLELIST, 6, 3);
    XQDisplayList_RecordViewport(&list_, 0, 0, 640, 480, 0.0f, 1.0f);  // unchanged: not set again
    XQDisplayList_RecordDrawIndexed(&list_, XQPRIMITIVE_LINELIST, 12, 2, 5);
    XQDisplayList_RecordDraw(&list_, XQPRIMITIVE_TRIANGLELIST, 9, 0);
    XQDisplayList_RecordViewport(&list_, 8, 0, 320, 240, 0.0f, 1.0f);
    // Only the second pass of the block draws.
    XQDisplayList_RecordRepeatBegin(&list_, 2);
    XQDisplayList_RecordPassMask(&list_, 0b10);
    XQDisplayList_RecordDraw(&list_, XQPRIMITIVE_TRIANGLELIST, 4, 1);
    XQDisplayList_RecordRepeatEnd(&list_);
    // A command whose handler takes the program away closes the gate for the draws after it.
    XQDisplayList_RecordPointerCommand(&list_, DLCMD_COPY_REGION, nullptr);
    XQDisplayList_RecordDraw(&list_, XQPRIMITIVE_TRIANGLELIST, 5, 0);
    XQDisplayList_RecordViewport(&list_, 0, 0, 16, 16, 0.0f, 1.0f);

    const auto deviceCalls = [&](XQEXECUTE_FN draw, XQEXECUTE_FN drawIndexed, XQEXECUTE_FN viewport) {
        XQEXECUTOR_HANDLERS* table = XQExecutor_GetHandlers(0);
        *table = {};
        table->kinds[DLCMD_BEGIN] = BindPassAndTarget;
        table->kinds[DLCMD_COPY_REGION] = DropProgram;
        table->kinds[DLCMD_DRAW] = draw;
        table->kinds[DLCMD_DRAW_INDEXED] = drawIndexed;
        table->kinds[DLCMD_VIEWPORT] = viewport;
        XQExecutor_ResetState();
        gpu_.ClearCalls();
        Run();
        std::vector<std::string> out;
        for (const std::string& call : gpu_.Calls())
            if (call.rfind("Draw", 0) == 0 || call.rfind("RSSetViewports", 0) == 0 ||
                call.rfind("IASetPrimitiveTopology", 0) == 0)
                out.push_back(call);
        return out;
    };
    const std::string triangles = "IASetPrimitiveTopology(" + std::to_string(XQPrimitive_GetTopology(4)) + ")";
    const std::string lines = "IASetPrimitiveTopology(" + std::to_string(XQPrimitive_GetTopology(2)) + ")";
    const std::vector<std::string> inPlace =
        deviceCalls(XQDx11_ExecuteDraw, XQDx11_ExecuteDrawIndexed, XQDx11_ExecuteViewport);
    EXPECT_THAT(inPlace,
                ElementsAre("RSSetViewports(1, 0,0,640,480,0,1)", triangles, "Draw(3, 0)", "Draw(6, 3)", lines,
                            "DrawIndexed(12, 2, 5)", triangles, "Draw(9, 0)", "RSSetViewports(1, 8,0,320,240,0,1)",
                            "Draw(4, 1)", "RSSetViewports(1, 0,0,16,16,0,1)"));
    EXPECT_EQ(deviceCalls(DrawThrough, DrawIndexedThrough, ViewportThrough), inPlace);
}
