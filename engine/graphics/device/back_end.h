#pragma once
// Pieces of the graphics back end that the executor and the draw recorders share: the back end's
// start (root-descriptor register masks, the shared 400-byte constant block), the reset of the
// "11" immediate context and of the "12" output state at the start of each display list, the
// "11" draw gate with its primitive-topology cache, the "11" pool of matrix-palette buffers, the
// shared quad and fan index buffers, and the CPU timing of display-list execution.

#include <cstdint>
#include <cstring>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/format/resource_kind.h"
#include "host/gpu/gpu.h"

struct XQDISPLAYLIST;
struct XQCOPY_RECORD;
class XQTEXTURE;

// The "11" executor's binding shadow, in the form the resets and the draw gate read it. The
// binding code of the "11" back end fills the pass and target fields and installs `flush`, which
// sends the shadow's dirty parts to the context before a draw.
struct XQDX11_EXECUTOR {
    XQDISPLAYLIST* currentList;
    host::gpu::Context* context;  // the immediate context, taken at each reset
    uint32_t dirty;               // parts to send; all bits after a reset
    uint32_t flags;
    uint8_t pending;
    uint32_t topology;  // the last topology set on the context, XQDX11_NO_TOPOLOGY after a reset
    const void* pass;   // the current effect pass, and whether it has a shader program
    uint8_t passHasProgram;
    uint32_t renderTargetCount;  // views bound: render targets, and the depth view
    const void* depthView;
    void (*flush)(XQDX11_EXECUTOR* executor);
    host::gpu::Viewport viewport;  // the last viewport set; all zero after a reset
};
inline constexpr uint32_t XQDX11_NO_TOPOLOGY = 0xFFFFFFFFu;
XQDX11_EXECUTOR* XQDx11_GetExecutor();
// The shadow itself, visible here so that the draw gate's common case inlines into the walk.
extern XQDX11_EXECUTOR XQDx11_Executor;

// The "12" output state that pipeline states are looked up by: eight colour formats, the depth
// format, the number of render targets, sample count and quality, a CRC-32 of the nine formats,
// a CRC-32 of the sample count and quality bytes, and a changed flag.
struct XQDX12_OUTPUT_STATE {
    uint32_t formats[8];
    uint32_t depthFormat;
    uint32_t renderTargetCount;
    uint32_t sampleCount;
    uint32_t sampleQuality;
    uint32_t formatHash;
    uint32_t sampleHash;
    uint8_t changed;
};
XQDX12_OUTPUT_STATE* XQDx12_GetOutputState();
// Recomputes the two hashes from the formats and the sample values.
void XQDx12_HashOutputState(XQDX12_OUTPUT_STATE* state);

// The "12" executor's cached state block, in the form the reset reads it.
struct XQDX12_DRAWSTATE {
    XQDISPLAYLIST* currentList;
    const void* rootTables[2];  // the cached root-section descriptor tables
    const void* pipeline;
    const void* rootSignature;
    uint32_t topology;
    XQTEXTURE* constantBlock;  // the shared 400-byte constant block
};
XQDX12_DRAWSTATE* XQDx12_GetDrawState();

// Starts the back end (counted with the binding code's shared defaults). "12": on the first start
// only, the shared defaults, the root masks (shader resources 0x2000, constant buffers 0x1C00,
// unordered access from XQGraphics_SetRootUavMask) and the shared constant block. "11": the shared
// defaults on every call, the constant block while the count is at most 1.
void XQGraphics_StartBackEnd();
void XQGraphics_SetRootUavMask(uint64_t mask);
// The shared 400-byte constant block (25 float4 vectors); null before the back end started.
XQTEXTURE* XQGraphics_GetSharedConstantBlock();

// At the start of a "11" execution: clears the binding shadow and marks it fully dirty, makes the
// list current (null keeps the current one) and unbinds everything on the immediate context.
void XQDx11_ResetContext(XQDISPLAYLIST* list);
// At the start of a "12" execution: clears the cached state block, sets one render target with
// formats 0, sample count 1 and quality 0, rehashes, and makes the list current (null keeps it).
void XQDx12_ResetOutputState(XQDISPLAYLIST* list);
// The "11" draw gate: 1 when a draw of the primitive type may go ahead (an immediate context, a
// current pass with a program, a bound render-target or depth view). Sets the topology only when
// it differs from the last one set.
// The common case (nothing to flush, the draw allowed, the topology already set) is answered
// here; everything else goes to the full gate.
int XQDx11_PrepareDrawFull(int32_t primitive);
// 1 when a draw needs nothing of the full gate but the topology: a context, nothing to flush, a
// pass with a program and a bound target.
inline bool XQDx11_DrawReady() {
    const XQDX11_EXECUTOR& e = XQDx11_Executor;
    return e.context != nullptr && e.flush == nullptr && e.pass != nullptr && e.passHasProgram &&
           (e.renderTargetCount != 0 || e.depthView != nullptr);
}
inline int XQDx11_PrepareDraw(int32_t primitive) {
    if (XQDx11_DrawReady() && static_cast<uint32_t>(primitive) < XQPRIMITIVE_COUNT &&
        XQPrimitiveTopologyTable[primitive] == XQDx11_Executor.topology)
        return 1;
    return XQDx11_PrepareDrawFull(primitive);
}

// The "11" back end's work for the plain draws and the viewport, the handlers its table holds for
// DLCMD_DRAW, DLCMD_DRAW_INDEXED and DLCMD_VIEWPORT. The walk runs the same bodies in place when
// it finds these handlers in the table.
inline void XQDx11_Draw(const uint8_t* command) {
    if (XQDx11_PrepareDraw(command[5]))
        XQDx11_Executor.context->Draw(XQDLCmd_Get<uint32_t>(command, 6), XQDLCmd_Get<uint32_t>(command, 10));
}
inline void XQDx11_DrawIndexed(const uint8_t* command) {
    if (XQDx11_PrepareDraw(command[5]))
        XQDx11_Executor.context->DrawIndexed(XQDLCmd_Get<uint32_t>(command, 6), XQDLCmd_Get<uint32_t>(command, 10),
                                             XQDLCmd_Get<int32_t>(command, 14));
}
// Sets the viewport only when it differs from the last one set.
inline void XQDx11_SetViewport(const uint8_t* command) {
    XQDX11_EXECUTOR& e = XQDx11_Executor;
    host::gpu::Viewport viewport;
    viewport.topLeftX = XQDLCmd_Get<int16_t>(command, 5);
    viewport.topLeftY = XQDLCmd_Get<int16_t>(command, 7);
    viewport.width = XQDLCmd_Get<uint16_t>(command, 9);
    viewport.height = XQDLCmd_Get<uint16_t>(command, 11);
    viewport.minDepth = XQDLCmd_Get<float>(command, 13);
    viewport.maxDepth = XQDLCmd_Get<float>(command, 17);
    if (e.context == nullptr || std::memcmp(&viewport, &e.viewport, sizeof viewport) == 0) return;
    e.viewport = viewport;
    e.context->RSSetViewports(1, &viewport);
}
void XQDx11_ExecuteDraw(XQDISPLAYLIST* list, uint8_t* command);
void XQDx11_ExecuteDrawIndexed(XQDISPLAYLIST* list, uint8_t* command);
void XQDx11_ExecuteViewport(XQDISPLAYLIST* list, uint8_t* command);

// The shader-resource view of the pooled dynamic structured buffer for byteSize / 48 matrices,
// updated with (or created from) the data. Null for fewer than one matrix or when the buffer or
// its view cannot be created.
host::gpu::ShaderResourceView* XQDx11_GetMatrixPaletteBuffer(const void* data, uint32_t byteSize);
// Releases every pooled palette buffer and the table.
void XQDx11_ReleaseMatrixPaletteBuffers();

// The shared index buffers (created on first request; null when creation fails, tried again on
// the next call): 2048 quads of six indices 4i, 4i+1, 4i+2, 4i, 4i+2, 4i+3, and 256 fan
// triangles 0, i+1, i+2. 32-bit indices on "11", 16-bit on "12".
XQTEXTURE* XQGraphics_GetQuadIndexBuffer();
XQTEXTURE* XQGraphics_GetFanIndexBuffer();
inline constexpr uint32_t XQGRAPHICS_QUAD_COUNT = 2048;
inline constexpr uint32_t XQGRAPHICS_FAN_TRIANGLES = 256;

// Releases the shared objects made here (index buffers, constant block, palette pool) and resets
// the start count of the back end; for the end of a device's life and for tests.
void XQGraphics_StopBackEnd();

// Execution timing callbacks: the first marks the list as the screen's executing list and stores
// the start tick, the second clears the mark and stores the ticks elapsed since the start.
void XQDisplayList_BeginTiming(XQDISPLAYLIST* list);
void XQDisplayList_EndTiming(XQDISPLAYLIST* list);

// A new zeroed copy record in the list's command memory with zeroed footprint arrays of the given
// counts (source, destination), appended to the end of the list's upload set, all under the
// list's lock. Null when the list has no room.
XQCOPY_RECORD* XQDisplayList_NewSetCopyRecord(XQDISPLAYLIST* list, uint32_t sourceFootprints,
                                              uint32_t destinationFootprints);
