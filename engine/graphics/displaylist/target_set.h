#pragma once
// Target sets and clears. A display list draws into render targets through target sets: one
// record per pass naming up to N colour views with their resolve targets and one depth-stencil
// view, with load actions, clear values and end states. The binding operations
// (render_target_binding.h) edit the list's current binding set; the first draw, clear or group
// that needs the targets begins it (DLCMD_SET_TARGETS) and the next pass change ends it
// (DLCMD_RESOLVE_TARGETS). A set already in the command stream is never edited.
//
// Clears are recorded in the cheapest form that fits: as the load action of a set not yet begun,
// as a clear command inside a begun pass, as a postponed zero clear on the textures, or as a
// full-target draw of the clear material when only part of the target is to be cleared.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "engine/graphics/displaylist/resource_view.h"

struct XQDISPLAYLIST;
class XQTEXTURE;

// One colour slot: its render view (kind 1), its resolve view (kind 3), and the materials that
// resolve it and rebuild its mips at pass end.
struct XQTARGET_SLOT {
    XQRESOURCE_VIEW render;
    XQRESOURCE_VIEW resolve;
    void* resolve_material;
    void* mip_material;
};
static_assert(sizeof(XQTARGET_SLOT) == 96);

// Flags of XQTARGETSET::flags.
inline constexpr uint8_t XQTARGETSET_BINDING = 1;        // built from the list's current bindings
inline constexpr uint8_t XQTARGETSET_LOAD_PENDING = 2;   // load actions hold clears
inline constexpr uint8_t XQTARGETSET_COPY_FOLDED = 4;    // a copy was folded in as a resolve
inline constexpr uint8_t XQTARGETSET_BEGUN = 8;          // DLCMD_SET_TARGETS recorded
inline constexpr uint8_t XQTARGETSET_FOLLOW_DEPTH = 64;  // the list's view follows the set's depth order
inline constexpr uint8_t XQTARGETSET_REVERSED_DEPTH = 128;

// Allocated in the list's payload memory with its colour slots directly after it.
struct XQTARGETSET : public XQBASECLASS {
    XQBASECLASS_DECLARE(XQTARGETSET, "XQTARGETSET", XQ_UNREFLECTED, ::XQBASECLASS);

    XQTARGETSET(int32_t colourCount, uint32_t fileHash, int32_t line);

    uint32_t owner_id = 0;
    uint32_t file_hash = 0;
    int32_t line = 0;
    uint8_t flags = XQTARGETSET_FOLLOW_DEPTH;
    uint8_t flags2 = 0;
    XQGROUP_ENTRY* written = nullptr;  // further resources written by the pass, stamped at its end
    XQRESOURCE_VIEW depth;             // clear: f[0] depth, u[1] stencil
    int32_t count;                     // colour slots

    XQTARGET_SLOT* Slots() { return reinterpret_cast<XQTARGET_SLOT*>(this + 1); }
    const XQTARGET_SLOT* Slots() const { return reinterpret_cast<const XQTARGET_SLOT*>(this + 1); }
};

// A new set of `colourCount` slots (at least 0) in the list's payload memory; null when the list
// has no room (it is then marked failed).
XQTARGETSET* XQDisplayList_NewTargetSet(XQDISPLAYLIST* list, int32_t colourCount, uint32_t fileHash, int32_t line);

// Setters; each keeps the view's kind bits. Load actions: 0 don't care, 1 keep, 2 clear. An after
// state of 0 means none (the view then ends in its during state).
void XQTargetSet_SetColorView(XQTARGETSET* set, XQTEXTURE* texture, int32_t slot, uint32_t load, uint32_t afterState,
                              int32_t slice, uint32_t mip, int regenerateMips);
void XQTargetSet_SetDepthView(XQTARGETSET* set, XQTEXTURE* texture, uint32_t load, uint32_t afterState, int32_t slice);
void XQTargetSet_SetResolveView(XQTARGETSET* set, XQTEXTURE* texture, int32_t slot, uint32_t afterState, int32_t slice,
                                uint32_t mip, int regenerateMips);
void XQResourceView_SetUnorderedAccess(XQRESOURCE_VIEW* view, XQTEXTURE* resource, uint32_t load, uint32_t afterState,
                                       int32_t firstSlice, int32_t lastSlice, uint32_t firstMip, uint32_t lastMip,
                                       int regenerateMips);

// The set's views in walk order: render view 0, resolve view 0, render view 1, ..., and the
// depth-stencil view last. Null after the last.
XQRESOURCE_VIEW* XQTargetSet_FirstView(XQTARGETSET* set);
XQRESOURCE_VIEW* XQTargetSet_NextView(XQTARGETSET* set, const XQRESOURCE_VIEW* view);

// Size of the set's first view: colour slot 0 when it has a resource and is used as a render
// target, else the depth-stencil view: width and height in blocks of the view's mip and its
// slice count. False (outputs 0) when the set has neither.
bool XQTargetSet_GetExtent(const XQTARGETSET* set, uint32_t* width, uint32_t* height, uint32_t* slices);

// Passes.
XQTARGETSET* XQDisplayList_NewBindingSet(XQDISPLAYLIST* list, int32_t colourCount, uint32_t fileHash, int32_t line);
void XQDisplayList_FlushBindingSet(XQDISPLAYLIST* list);
void XQDisplayList_BeginTargetSet(XQDISPLAYLIST* list, XQTARGETSET* set);
void XQDisplayList_EndTargetSet(XQDISPLAYLIST* list);
// The end-of-pass work of a set: written resources stamped, colour slots resolved, mips rebuilt.
void XQDisplayList_ResolveRenderTargets(XQDISPLAYLIST* list, XQTARGETSET* set);
// Whether the hardware multisample resolve can produce the resolve view from the colour view.
int XQRenderTarget_CanResolve(const XQRESOURCE_VIEW* colour, const XQRESOURCE_VIEW* resolve);

void XQDisplayList_ClearDrawState(XQDISPLAYLIST* list);
void XQDisplayList_ResetDrawState(XQDISPLAYLIST* list);
void XQDisplayList_PrepareDirectDraw(XQDISPLAYLIST* list);
void XQDisplayList_FlushPendingClears(XQDISPLAYLIST* list);

// Clear description, copied into payload memory for DLCMD_CLEAR_TARGETS.
struct XQCLEAR_DESC {
    uint32_t flags;  // 0-3 first colour slot; 4-8 colour slot count; 9 depth; 10 stencil;
                     // 11 postpone when all zero; 12-14 don't care instead of clear (colour,
                     // depth, stencil); 24-31 stencil value
    float depth;
    uint8_t reserved[8];
    float colors[4][4];
};
static_assert(sizeof(XQCLEAR_DESC) == 80);

inline constexpr uint32_t XQCLEAR_DEPTH = 1u << 9, XQCLEAR_STENCIL = 1u << 10, XQCLEAR_POSTPONE_ZERO = 1u << 11,
                          XQCLEAR_COLOR_DONT_CARE = 1u << 12, XQCLEAR_DEPTH_DONT_CARE = 1u << 13,
                          XQCLEAR_STENCIL_DONT_CARE = 1u << 14;
inline uint32_t XQClearDesc_FirstSlot(const XQCLEAR_DESC* d) { return d->flags & 0xFu; }
inline uint32_t XQClearDesc_SlotCount(const XQCLEAR_DESC* d) { return (d->flags >> 4) & 0x1Fu; }
inline uint32_t XQClearDesc_Stencil(const XQCLEAR_DESC* d) { return d->flags >> 24; }
// Clears colour slot 0 to (0, 0, 0, 0), depth to 1.0 and stencil to 0.
extern const XQCLEAR_DESC XQCLEAR_DEFAULT_DESC;

// 256 floats: entry i is the IEC 61966-2-1 transfer of i / 255 to linear.
const float* XQColor_GetSrgbToLinearTable();

void XQDisplayList_Clear(XQDISPLAYLIST* list, float depth, int clearDepth, uint32_t stencil, int clearStencil,
                         uint32_t packedColour, int clearColour);
void XQDisplayList_ClearTargets(XQDISPLAYLIST* list, float depth, int clearDepth, uint32_t stencil, int clearStencil,
                                const float (*colours)[4], uint32_t firstSlot, uint32_t count);
void XQDisplayList_ClearWithDesc(XQDISPLAYLIST* list, const XQCLEAR_DESC* description);
void XQDisplayList_ClearDepthStencilTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, float depth, uint32_t stencil,
                                            int clearDepth, int clearStencil, int32_t firstSlice, int32_t lastSlice,
                                            int32_t firstMip, int32_t lastMip);
void XQDisplayList_ClearColorTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, const float colour[4], int32_t firstSlice,
                                     int32_t firstMip, int32_t lastSlice, int32_t lastMip);
void XQDisplayList_ClearUnorderedAccess(XQDISPLAYLIST* list, XQTEXTURE* resource, const uint32_t value[4],
                                        int32_t firstSlice, int32_t firstMip, int32_t lastSlice, int32_t lastMip);
// Clears part of a set by drawing the clear material over it; 1 when anything was cleared.
int XQDisplayList_ClearByDraw(XQDISPLAYLIST* list, XQTARGETSET* set, const XQCLEAR_DESC* description, int keepState);

// What the clear material is drawn with: the variant for `targets` colour outputs, the write
// switches, the stencil reference, the depth value and one colour per output.
struct XQCLEAR_DRAW {
    XQTARGETSET* set;
    uint32_t colourMask;  // bit i: output i written (write mask 15), else 0
    uint32_t targets;     // highest cleared slot + 1
    uint8_t depthWrite;
    uint8_t stencilWrite;
    uint32_t stencilReference;
    float depth;
    union {
        float f[4];
        int32_t i[4];
    } colours[8];
};
// The material layer draws the built-in clear material over the full target through the list's
// viewport. Unset, a clear by draw changes the set's load actions and records nothing.
using XQCLEAR_DRAW_FN = void (*)(XQDISPLAYLIST* list, const XQCLEAR_DRAW* draw);
void XQDisplayList_SetClearDrawHook(XQCLEAR_DRAW_FN hook);

// Rebuilds mips `firstMip`..`lastMip` of slices `firstSlice`..`lastSlice` of a texture from the
// level above, with `material` or the built-in downsampling material. The downsampling materials
// belong to the material layer, which records the work through this hook; unset, nothing is
// recorded.
using XQGENERATE_MIPS_FN = void (*)(XQDISPLAYLIST* list, XQTEXTURE* texture, void* material, int32_t firstSlice,
                                    int32_t lastSlice, int32_t firstMip, int32_t lastMip);
void XQTexture_SetGenerateMipsHook(XQGENERATE_MIPS_FN hook);
void XQTexture_GenerateMips(XQDISPLAYLIST* list, XQTEXTURE* texture, void* material, int32_t firstSlice,
                            int32_t lastSlice, int32_t firstMip, int32_t lastMip);
