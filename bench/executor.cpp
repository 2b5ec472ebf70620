// Display-list execution against its floor: a recorded list of 100,000 draws with a state change
// (viewport and primitive type) every 10 draws, walked by the "11" executor on the null GPU back
// end with the back end's own draw and viewport handlers, against a hand-written loop that issues
// the same device calls from an array. Prints the time of both, the ratio executor / loop (target
// <= 1.3) and the heap allocations per executed command (target 0). Each side runs several times
// alternately; the fastest run of each is reported, and the median of the runs' ratios (the
// machine may be shared).
#include "engine/graphics/displaylist/executor.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/allocation_calls.h"
#include "engine/graphics/device/back_end.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "host/gpu/null_gpu.h"

namespace {

constexpr uint32_t kDraws = 100000;
constexpr uint32_t kDrawsPerState = 10;
constexpr int kRuns = 25;

host::gpu::Context* g_context = nullptr;
int g_pass = 0;

// The begin binds a pass with a program and a target (what the binding commands would do);
// viewports and draws are the "11" back end's own handlers.
void OnBegin(XQDISPLAYLIST*, uint8_t*) {
    XQDX11_EXECUTOR* executor = XQDx11_GetExecutor();
    executor->pass = &g_pass;
    executor->passHasProgram = 1;
    executor->renderTargetCount = 1;
}

// One entry of the hand-written loop's array.
struct OPERATION {
    uint8_t viewport;  // 1: set the viewport, else draw
    uint32_t topology;
    uint32_t count, first;
    host::gpu::Viewport rectangle;
};

uint16_t WidthOf(uint32_t i) { return static_cast<uint16_t>(640 + (i / kDrawsPerState) % 64); }
int32_t PrimitiveOf(uint32_t i) {
    return (i / kDrawsPerState) % 2 == 0 ? XQPRIMITIVE_TRIANGLELIST : XQPRIMITIVE_TRIANGLESTRIP;
}

void Record(XQDISPLAYLIST* list) {
    XQDisplayList_Begin(list, 1);
    for (uint32_t i = 0; i < kDraws; ++i) {
        if (i % kDrawsPerState == 0) XQDisplayList_RecordViewport(list, 0, 0, WidthOf(i), 720, 0.0f, 1.0f);
        XQDisplayList_RecordDraw(list, static_cast<uint8_t>(PrimitiveOf(i)), 3 + i % 7, i);
    }
    XQDisplayList_End(list);
}

std::vector<OPERATION> BuildArray() {
    std::vector<OPERATION> ops;
    ops.reserve(kDraws + kDraws / kDrawsPerState);
    for (uint32_t i = 0; i < kDraws; ++i) {
        if (i % kDrawsPerState == 0) {
            OPERATION op{};
            op.viewport = 1;
            op.rectangle.width = WidthOf(i);
            op.rectangle.height = 720;
            op.rectangle.maxDepth = 1.0f;
            ops.push_back(op);
        }
        OPERATION op{};
        op.topology = XQPrimitive_GetTopology(PrimitiveOf(i));
        op.count = 3 + i % 7;
        op.first = i;
        ops.push_back(op);
    }
    return ops;
}

__attribute__((noinline)) void HandLoop(const std::vector<OPERATION>& ops) {
    uint32_t topology = ~0u;
    for (const OPERATION& op : ops) {
        if (op.viewport) {
            g_context->RSSetViewports(1, &op.rectangle);
            continue;
        }
        if (op.topology != topology) {
            g_context->IASetPrimitiveTopology(op.topology);
            topology = op.topology;
        }
        g_context->Draw(op.count, op.first);
    }
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    host::gpu::Device* device = host::gpu::CreateNullDevice();
    g_context = device->GetImmediateContext();
    XQSCREEN screen;
    XQScreen_Set(&screen);
    XQScreen_SetDevice11(device);
    XQEXECUTOR_HANDLERS* handlers = XQExecutor_GetHandlers(0);
    handlers->kinds[DLCMD_BEGIN] = OnBegin;
    handlers->kinds[DLCMD_VIEWPORT] = XQDx11_ExecuteViewport;
    handlers->kinds[DLCMD_DRAW] = XQDx11_ExecuteDraw;

    XQDISPLAYLIST list;
    if (XQDisplayList_Init(&list, 0, 4096, 0) != XQDISPLAYLIST_SUCCESS) {
        std::printf("no display list\n");
        return 1;
    }
    Record(&list);
    const std::vector<OPERATION> ops = BuildArray();

    double walk = 1e30, loop = 1e30;
    std::vector<double> ratios;
    uint64_t allocations = 0, executed = 0;
    double last = 0;
    for (int run = 0; run < kRuns; ++run) {
        {
            ALLOCATION_CALLS calls;
            const auto start = std::chrono::steady_clock::now();
            XQDisplayList_Execute(list.commandMemory.firstBlock.base);
            const double s = Seconds(start);
            if (s < walk) walk = s;
            last = s;
            allocations += calls.Calls();
            executed += ops.size();
        }
        const auto start = std::chrono::steady_clock::now();
        HandLoop(ops);
        const double s = Seconds(start);
        if (s < loop) loop = s;
        ratios.push_back(last / s);
    }
    const double commands = static_cast<double>(ops.size());
    std::printf("executor walk : %8.3f ms  %6.1f M commands/s\n", walk * 1e3, commands / walk / 1e6);
    std::printf("hand loop     : %8.3f ms  %6.1f M commands/s\n", loop * 1e3, commands / loop / 1e6);
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio executor / loop: %.2f fastest runs, %.2f median of runs (target <= 1.3)\n", walk / loop,
                ratios[ratios.size() / 2]);
    std::printf("heap allocations per executed command: %.6f (target 0; %llu calls over %llu commands)\n",
                executed != 0 ? static_cast<double>(allocations) / static_cast<double>(executed) : 0.0,
                static_cast<unsigned long long>(allocations), static_cast<unsigned long long>(executed));

    *handlers = {};
    XQDisplayList_ReleaseGpuObjects(&list);
    XQScreen_SetDevice11(nullptr);
    XQScreen_Set(nullptr);
    device->Release();
    return 0;
}
