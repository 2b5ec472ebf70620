// Display-list recording against its floor: 1,000,000 mixed commands (state changes, draws with
// small payloads, vertex payloads from the block tops and inline data) recorded into a display
// list, against appending the same bytes to a std::vector<uint8_t> reserved up front. Prints
// commands per second of both, the ratio list / floor (target <= 2.0) and the heap allocations
// per recorded command (target 0). The list's first block is sized from the high-water mark of
// a warm-up recording, as a configured list's would be; a second line shows a list that starts
// from the default 4096-byte block and chains temporary blocks as it grows. Each side is run
// several times alternately and the fastest run is reported (the machine may be shared).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/allocation_calls.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"

namespace {

constexpr uint32_t kCommands = 1000000;
constexpr uint32_t kGroup = 10;  // commands per round of the mix
constexpr int kRuns = 7;

uint8_t g_material, g_pass, g_parameters, g_vertexDescription, g_indexBuffer;

void Callback(void*) {}

// One round of the mix into a display list: 10 commands.
inline void RecordRound(XQDISPLAYLIST* list, uint32_t i) {
    XQDisplayList_RecordViewport(list, 0, 0, 1280, 720, 0.0f, 1.0f);
    XQDisplayList_RecordPassCommand(list, &g_material, &g_pass, &g_parameters, &g_vertexDescription, 0);
    XQDisplayList_RecordIndexBuffer(list, 0, 0, &g_indexBuffer);
    float* vertices = static_cast<float*>(XQDisplayList_Alloc(list->dataMemory, 48, 16, 0, 0, __LINE__));
    if (vertices != nullptr)
        for (int k = 0; k < 12; ++k) vertices[k] = static_cast<float>(i + k);
    XQDisplayList_RecordVertexData(list, 16, 48, vertices);
    XQDisplayList_RecordDraw(list, 4, 3, i);
    XQDisplayList_RecordDrawIndexed(list, 4, 36, i, 0);
    uint32_t constants[8] = {i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7};
    XQDisplayList_RecordInlineData(list, constants, sizeof constants, 8);
    XQDisplayList_RecordDrawInstanced(list, 4, 6, 2, 0, 0);
    XQDisplayList_RecordDispatch(list, 8, 8, 1);
    XQDisplayList_RecordCallback(list, DLCMD_CALLBACK, 7, Callback, nullptr);
}

// The same bytes appended to a vector.
struct FLOOR {
    std::vector<uint8_t> bytes;
    template <class... Fields>
    void Command(uint8_t kind, uint32_t size, const Fields&... fields) {
        uint8_t buffer[64];
        XQDLCmd_PutHeader(buffer, size, kind);
        uint32_t at = 5;
        ((std::memcpy(buffer + at, &fields, sizeof fields), at += sizeof fields), ...);
        bytes.insert(bytes.end(), buffer, buffer + size);
    }
};

inline void AppendRound(FLOOR* floor, uint32_t i) {
    const uint64_t m = reinterpret_cast<uint64_t>(&g_material);
    floor->Command(DLCMD_VIEWPORT, 21, int16_t{0}, int16_t{0}, uint16_t{1280}, uint16_t{720}, 0.0f, 1.0f);
    floor->Command(DLCMD_PASS, 38, m, m, m, m, uint8_t{0});
    floor->Command(DLCMD_INDEX_BUFFER, 18, uint8_t{0}, uint32_t{0}, m);
    float vertices[12];
    for (int k = 0; k < 12; ++k) vertices[k] = static_cast<float>(i + k);
    floor->bytes.insert(floor->bytes.end(), reinterpret_cast<uint8_t*>(vertices),
                        reinterpret_cast<uint8_t*>(vertices) + sizeof vertices);
    floor->Command(DLCMD_VERTEX_DATA, 19, uint16_t{16}, uint32_t{48}, m);
    floor->Command(DLCMD_DRAW, 14, uint8_t{4}, uint32_t{3}, i);
    floor->Command(DLCMD_DRAW_INDEXED, 18, uint8_t{4}, uint32_t{36}, i, int32_t{0});
    uint32_t constants[8] = {i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7};
    floor->Command(DLCMD_DATA, 40, uint8_t{0}, uint16_t{0}, constants);
    floor->Command(DLCMD_DRAW_INSTANCED, 22, uint8_t{4}, uint32_t{6}, uint32_t{2}, uint32_t{0}, uint32_t{0});
    floor->Command(DLCMD_DISPATCH, 17, uint32_t{8}, uint32_t{8}, uint32_t{1});
    floor->Command(DLCMD_CALLBACK, 25, uint32_t{7}, m, m);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct RESULT {
    double seconds = 1e30;
    uint64_t allocations = 0;
    uint64_t bytes = 0;
};

RESULT RecordList(XQDISPLAYLIST* list, uint32_t id) {
    RESULT result;
    ALLOCATION_CALLS calls;
    const auto start = std::chrono::steady_clock::now();
    XQDisplayList_Begin(list, id);
    for (uint32_t i = 0; i < kCommands / kGroup; ++i) RecordRound(list, i);
    XQDisplayList_End(list);
    result.seconds = Seconds(std::chrono::steady_clock::now() - start);
    result.allocations = calls.Calls();
    result.bytes = list->commandMemory.bytesUsed;
    if (XQDisplayList_HasFailed(list)) std::printf("recording failed\n");
    XQDisplayList_Recycle(list, 1);
    return result;
}

}  // namespace

int main() {
    // Warm-up: learn the high-water mark.
    XQDISPLAYLIST probe;
    XQDisplayList_Init(&probe, 0, 4096, 0);
    RecordList(&probe, 1);
    const uint64_t highWater = probe.commandMemory.highWaterMark;

    XQDISPLAYLIST sized;
    // Alignment gaps depend on where blocks lie, so the configured size keeps a margin.
    const uint64_t configured = highWater + highWater / 64 + 4096;
    XQDisplayList_Init(&sized, 0, configured, 0);
    XQDISPLAYLIST chained;
    XQDisplayList_Init(&chained, 0, 4096, 0);

    RESULT bestSized, bestChained, bestFloor;
    uint64_t floorBytes = 0;
    // The floor's vector is reserved once and cleared between runs, so that both sides write into
    // memory that is already mapped.
    FLOOR floor;
    floor.bytes.reserve(configured);
    for (int run = 0; run < kRuns; ++run) {
        RESULT r = RecordList(&sized, 2 + run);
        if (r.seconds < bestSized.seconds) bestSized = r;
        r = RecordList(&chained, 2 + run);
        if (r.seconds < bestChained.seconds) bestChained = r;

        floor.bytes.clear();
        const auto start = std::chrono::steady_clock::now();
        for (uint32_t i = 0; i < kCommands / kGroup; ++i) AppendRound(&floor, i);
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        if (seconds < bestFloor.seconds) bestFloor.seconds = seconds;
        floorBytes = floor.bytes.size();
    }

    std::printf("Display-list recording, %u mixed commands (list bytes %llu, floor bytes %llu)\n", kCommands,
                static_cast<unsigned long long>(bestSized.bytes), static_cast<unsigned long long>(floorBytes));
    std::printf("%-34s %14s %10s %18s\n", "case", "commands/s", "ratio", "allocations/cmd");
    std::printf("%-34s %14.0f %10s %18s\n", "floor: reserved std::vector<uint8_t>", kCommands / bestFloor.seconds,
                "1.00", "-");
    std::printf("%-34s %14.0f %10.2f %18.6f\n", "list, first block from high water", kCommands / bestSized.seconds,
                bestSized.seconds / bestFloor.seconds, static_cast<double>(bestSized.allocations) / kCommands);
    std::printf("%-34s %14.0f %10.2f %18.6f\n", "list, 4096-byte first block", kCommands / bestChained.seconds,
                bestChained.seconds / bestFloor.seconds, static_cast<double>(bestChained.allocations) / kCommands);
    std::printf("Targets: ratio <= 2.0, 0 allocations per command (first block sized from the high-water mark)\n");
    return 0;
}
