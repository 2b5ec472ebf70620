#include "engine/graphics/displaylist/executor.h"

#include "engine/graphics/device/back_end.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/gpu_timer.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/screen/screen.h"
#include "host/gpu/gpu.h"

namespace {

XQEXECUTOR_STATE g_state = {
    {{0, 0xFFFFFFFFu, 0, nullptr}, {0, 0xFFFFFFFFu, 0, nullptr}}, 0, {nullptr, nullptr}, 1, 1, XQEXECUTOR_WALK_LIMIT};
XQEXECUTOR_HANDLERS g_handlers[2] = {};

template <class T>
T* PointerAt(const uint8_t* command, uint32_t offset) {
    return reinterpret_cast<T*>(XQDLCmd_Get<uint64_t>(command, offset));
}

// Per kind byte: the smallest size a command of the kind needs for what the walk or its handler
// reads (the recorded size of the fixed kinds, the header for the rest), or 0 for the kinds no
// walk acts on (unassigned numbers and everything past the last kind).
// `plain` marks the kinds that are their back end's handler alone on both walks, which skip the
// walk's own dispatch.
struct KIND_SIZES {
    uint8_t minimum[256];
    uint8_t plain[256];
};
const KIND_SIZES g_kindSizes = [] {
    KIND_SIZES sizes{};
    for (uint32_t kind = 0; kind < DLCMD_COUNT; ++kind) {
        if (kind > DLCMD_PASS_MASK && XQDLCmd_GetName(kind) == nullptr) continue;
        const uint32_t size = XQDLCmd_GetSize(kind);
        sizes.minimum[kind] = static_cast<uint8_t>(size != 0 ? size : DLCMD_HEADER_SIZE);
        sizes.plain[kind] = kind > DLCMD_CALLBACK2 && kind != DLCMD_TRANSITION_END && kind != DLCMD_CUSTOM &&
                            kind != DLCMD_CUSTOM2 && kind != DLCMD_DRAW_AUTO && kind != DLCMD_DISPATCH_RAYS;
    }
    return sizes;
}();

// The recorded sizes of the kinds the "11" walk runs in place.
constexpr uint32_t kDrawSize = 14, kDrawIndexedSize = 18, kViewportSize = 21;

// What the "11" walk may run in place (bits of kInPlace*), taken from the handler table, the pass
// selection and the binding shadow. It holds while only the in-place bodies run: device calls do
// not touch the shadow, and the full draw gate, reached only with nothing to flush, changes only
// the topology. Every command that runs other code (a handler, a control kind) makes it stale.
constexpr uint32_t kInPlaceDraw = 1, kInPlaceDrawIndexed = 2, kInPlaceViewport = 4, kInPlaceKnown = 8;
uint32_t InPlaceKinds(const XQEXECUTOR_HANDLERS& table, uint32_t masked) {
    if (masked == 0) return kInPlaceKnown;
    uint32_t kinds = kInPlaceKnown;
    if (XQDx11_DrawReady()) {
        if (table.kinds[DLCMD_DRAW] == XQDx11_ExecuteDraw) kinds |= kInPlaceDraw;
        if (table.kinds[DLCMD_DRAW_INDEXED] == XQDx11_ExecuteDrawIndexed) kinds |= kInPlaceDrawIndexed;
    }
    if (table.kinds[DLCMD_VIEWPORT] == XQDx11_ExecuteViewport) kinds |= kInPlaceViewport;
    return kinds;
}

// The topology of each primitive byte as the draw gate maps it (0 past the known types).
const struct TOPOLOGIES {
    uint32_t of[256];
} g_topologies = [] {
    TOPOLOGIES t{};
    for (uint32_t i = 0; i < XQPRIMITIVE_COUNT; ++i) t.of[i] = XQPrimitiveTopologyTable[i];
    return t;
}();

// Where a run of in-place commands stopped, and how many of the walk's commands are left.
struct IN_PLACE_RUN {
    uint8_t* cursor;
    uint64_t count;
};

// Runs the commands from `cursor` on while `kinds` lets them run in place, at most `count` of
// them. Kept out of the walk so that its few values stay in registers across the device calls.
__attribute__((noinline)) IN_PLACE_RUN RunInPlace(uint8_t* cursor, uint64_t count, uint32_t kinds) {
    host::gpu::Context* const context = XQDx11_Executor.context;
    uint32_t topology = XQDx11_Executor.topology;
    for (; count != 0; --count) {
        uint8_t* const command = cursor;
        const uint32_t size = XQDLCmd_WalkSize(command);
        const uint8_t kind = XQDLCmd_Kind(command);
        if (kind != DLCMD_DRAW || (kinds & kInPlaceDraw) == 0 || size < kDrawSize) [[unlikely]] {
            if (kind == DLCMD_VIEWPORT && (kinds & kInPlaceViewport) != 0 && size >= kViewportSize) {
                cursor += size;
                XQDx11_SetViewport(command);
                continue;
            }
            if (kind == DLCMD_DRAW_INDEXED && (kinds & kInPlaceDrawIndexed) != 0 && size >= kDrawIndexedSize) {
                cursor += size;
                if (g_topologies.of[command[5]] == topology) {
                    context->DrawIndexed(XQDLCmd_Get<uint32_t>(command, 6), XQDLCmd_Get<uint32_t>(command, 10),
                                         XQDLCmd_Get<int32_t>(command, 14));
                } else {
                    XQDx11_DrawIndexed(command);
                    topology = XQDx11_Executor.topology;
                }
                continue;
            }
            break;
        }
        // A plain draw, the common case, falls through.
        cursor += size;
        if (g_topologies.of[command[5]] == topology) [[likely]] {
            context->Draw(XQDLCmd_Get<uint32_t>(command, 6), XQDLCmd_Get<uint32_t>(command, 10));
        } else {
            XQDx11_Draw(command);
            topology = XQDx11_Executor.topology;
        }
    }
    return {cursor, count};
}

void Call(const XQEXECUTOR_HANDLERS& table, uint8_t kind, XQDISPLAYLIST* list, uint8_t* command) {
    if (const XQEXECUTE_FN handler = table.kinds[kind]) handler(list, command);
}

// "11" begin: the context and binding shadow start from defaults with this list current, and the
// list's timers are taken from the screen's ring while profiling is on.
void BeginDx11(XQDISPLAYLIST* list) {
    XQDx11_ResetContext(list);
    g_state.current[0] = list;
    if (list == nullptr) return;
    XQSCREEN* screen = XQScreen_Get();
    if (screen != nullptr && screen->profiling) {
        list->timers[0] = XQScreen_TakeGpuTimer();
        list->timers[1] = list->mainFrame ? XQScreen_TakeGpuTimer() : nullptr;
        if (list->timers[0] != nullptr) XQGpuTimer_Begin(list->timers[0], list);
    } else {
        list->timers[0] = list->timers[1] = nullptr;
    }
}

void EndDx11(XQDISPLAYLIST* list) {
    if (list != nullptr && list->timers[0] != nullptr) XQGpuTimer_End(list->timers[0], list);
    XQDx11_ResetContext(nullptr);
    // The temporary buffers the recording took go back to the list's pool for its next one.
    if (list != nullptr) XQDisplayList_RecycleDynamicBuffers(list);
}

// "12" begin: output state reset with this list current, the deferred releases of its slot, and
// the two shader-visible heaps bound with one call.
void BeginDx12(XQDISPLAYLIST* list) {
    XQDx12_ResetOutputState(list);
    g_state.current[1] = list;
    XQSCREEN* screen = XQScreen_Get();
    XQDX12_DEVICE* device = screen != nullptr ? screen->dx12Device : nullptr;
    if (list == nullptr || device == nullptr) return;
    XQDX12_DEVICE::ReleaseDeferredSlot(device, list->id % 8);
    if (list->commandList != nullptr && device->resourceHeap != nullptr && list->samplerHeap != nullptr) {
        host::gpu::DescriptorHeap* heaps[2] = {device->resourceHeap, list->samplerHeap};
        list->commandList->SetDescriptorHeaps(2, heaps);
    }
    device->copiedDescriptors[0] = device->copiedDescriptors[1] = 0;
}

template <int Dx12>
uint8_t* Walk(uint8_t* first) {
    XQEXECUTOR_REPEAT& repeat = g_state.repeat[Dx12];
    const XQEXECUTOR_HANDLERS& table = g_handlers[Dx12];
    uint32_t passBit = 1;
    uint32_t selection = repeat.openPasses != 0 ? repeat.storedSelection : 1;
    uint8_t* cursor = first;
    if (cursor == nullptr) return nullptr;
    [[maybe_unused]] uint32_t inPlace = 0;  // what may run in place; 0 until asked
    for (uint64_t count = g_state.walkLimit; count != 0; --count) {
        const uint32_t size = XQDLCmd_WalkSize(cursor);
        const uint8_t kind = XQDLCmd_Kind(cursor);
        // A command shorter than its header (or with a negative size) has no successor: nothing
        // beyond it can be trusted.
        if (size < DLCMD_HEADER_SIZE) break;
        uint8_t* next = cursor + size;
        if constexpr (!Dx12) {
            // Draws and viewports handled by the back end's own handlers run in place: they are
            // most of a frame's commands.
            if (kind == DLCMD_DRAW || kind == DLCMD_VIEWPORT || kind == DLCMD_DRAW_INDEXED) {
                if (inPlace == 0) inPlace = InPlaceKinds(table, selection & passBit);
                const IN_PLACE_RUN run = RunInPlace(cursor, count, inPlace);
                if (run.cursor != cursor) {
                    cursor = run.cursor;
                    count = run.count + 1;  // the loop counts the last one
                    continue;
                }
            }
        }
        const bool runs = kind < DLCMD_FIRST_MASKED || (selection & passBit) != 0;
        const uint32_t minimum = g_kindSizes.minimum[kind];
        if (!runs || minimum == 0 || size < minimum) {
            cursor = next;
            continue;
        }
        XQDISPLAYLIST* list = g_state.current[Dx12];
        g_state.passBit = passBit;
        g_state.selection = selection;
        if (g_kindSizes.plain[kind]) {
            Call(table, kind, list, cursor);
            inPlace = 0;
            cursor = next;
            continue;
        }
        inPlace = 0;
        switch (kind) {
            case DLCMD_NULL:
                if (!Dx12) {
                    // Ends the walk exactly like an end command, the back end's end handler included.
                    repeat.openPasses = 0;
                    EndDx11(list);
                    Call(table, DLCMD_END, list, cursor);
                    return nullptr;
                }
                // On "12" a zero kind starts over like a begin without a list of its own.
                BeginDx12(size >= 13 ? PointerAt<XQDISPLAYLIST>(cursor, 5) : list);
                Call(table, DLCMD_BEGIN, g_state.current[1], cursor);
                break;
            case DLCMD_DATA:
                break;
            case DLCMD_JUMP:
                if (uint8_t* target = PointerAt<uint8_t>(cursor, 5)) next = target;
                break;
            case DLCMD_REPEAT_BEGIN:
                selection = repeat.storedSelection;
                repeat.restart = next;
                repeat.firstPass = 1;
                repeat.openPasses = (1u << (cursor[5] % 32)) - 1u;
                passBit = 1;
                break;
            case DLCMD_REPEAT_END:
                passBit <<= 1;
                if ((repeat.openPasses & passBit) != 0 && repeat.restart != nullptr) {
                    next = const_cast<uint8_t*>(repeat.restart);
                } else {
                    repeat.openPasses = 0;
                    selection = 1;
                    passBit = 1;
                }
                break;
            case DLCMD_PASS_MASK:
                repeat.storedSelection = XQDLCmd_Get<uint32_t>(cursor, 5);
                if (repeat.openPasses != 0) {
                    selection = repeat.storedSelection;
                } else {
                    selection = 1;
                    passBit = 1;
                }
                break;
            case DLCMD_BEGIN:
                list = PointerAt<XQDISPLAYLIST>(cursor, 5);
                if (Dx12)
                    BeginDx12(list);
                else
                    BeginDx11(list);
                // A list whose recording could not get a block has a hole in its stream: it
                // draws nothing and ends here.
                if (list != nullptr && XQDisplayList_HasFailed(list)) {
                    repeat.openPasses = 0;
                    if (!Dx12) EndDx11(list);
                    return nullptr;
                }
                Call(table, kind, list, cursor);
                break;
            case DLCMD_END:
                repeat.openPasses = 0;
                if (!Dx12) EndDx11(list);
                Call(table, kind, list, cursor);
                return nullptr;
            case DLCMD_SUPPRESS_BEGIN:
            case DLCMD_SUPPRESS_END:
                if (!Dx12) {
                    g_state.suppressionToken = kind == DLCMD_SUPPRESS_BEGIN ? XQDLCmd_Get<uint64_t>(cursor, 5) : 0;
                    Call(table, kind, list, cursor);
                }
                break;
            case DLCMD_CALLBACK:
                if (auto* function = PointerAt<void(void*)>(cursor, 9)) function(PointerAt<void>(cursor, 17));
                break;
            case DLCMD_CALLBACK2:
                if (auto* function = PointerAt<void(void*, void*)>(cursor, 9))
                    function(nullptr, PointerAt<void>(cursor, 17));
                break;
            case DLCMD_TRANSITION_END:
                if (Dx12) {
                    Call(table, kind, list, cursor);
                } else if (auto* group = PointerAt<XQTRANSITIONGROUP>(cursor, 5)) {
                    group->flags |= XQTRANSITIONGROUP_DONE;
                }
                break;
            case DLCMD_CUSTOM:
            case DLCMD_CUSTOM2:
                if (auto* object = PointerAt<XQDISPLAYLIST_CUSTOM>(cursor, 5)) {
                    const uint32_t bit = Dx12 ? 0 : passBit;
                    const uint32_t mask = Dx12 ? 0 : selection;
                    if (kind == DLCMD_CUSTOM)
                        object->Custom(list, bit, mask);
                    else
                        object->Custom2(list, bit, mask);
                }
                break;
            case DLCMD_DRAW_AUTO:
                if (!Dx12) Call(table, kind, list, cursor);
                break;
            case DLCMD_DISPATCH_RAYS:
                if (Dx12) Call(table, kind, list, cursor);
                break;
            default:
                // Drawing, binding, target and resource kinds.
                Call(table, kind, list, cursor);
                break;
        }
        cursor = next;
    }
    return cursor;
}

}  // namespace

XQEXECUTOR_STATE* XQExecutor_GetState() { return &g_state; }

void XQExecutor_ResetState() {
    for (XQEXECUTOR_REPEAT& repeat : g_state.repeat) repeat = {0, 0xFFFFFFFFu, 0, nullptr};
    g_state.suppressionToken = 0;
    g_state.current[0] = g_state.current[1] = nullptr;
    g_state.passBit = g_state.selection = 1;
    g_state.walkLimit = XQEXECUTOR_WALK_LIMIT;
}

XQEXECUTOR_HANDLERS* XQExecutor_GetHandlers(int dx12) { return &g_handlers[dx12 ? 1 : 0]; }

uint8_t* XQDisplayList_ExecuteDX11(uint8_t* first) { return Walk<0>(first); }
uint8_t* XQDisplayList_ExecuteDX12(uint8_t* first) { return Walk<1>(first); }

void XQDisplayList_Execute(uint8_t* first) {
    if (XQScreen_IsDx12())
        XQDisplayList_ExecuteDX12(first);
    else
        XQDisplayList_ExecuteDX11(first);
}
