#pragma once
// The screen: the record of the running device and the display lists in flight. For now it holds
// what recording needs: the device flag and the "12" device, display-list ids (handed out, never
// 0, and the highest completed one), the calling thread's current display list and the frames in
// flight. The display description, the frame-buffer texture and the "11" device are in
// screen_display.h. The window, the swap chain and frame submission come later; until then
// whoever drives the device (a test, a tool) installs a screen with XQScreen_Set.

#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/graphics/device/wait_queue.h"

struct XQDISPLAYLIST;
struct XQDX12_DEVICE;
struct XQGPUTIMER;

struct XQSCREEN {
    XQSCREEN();
    ~XQSCREEN();
    XQSCREEN(const XQSCREEN&) = delete;
    XQSCREEN& operator=(const XQSCREEN&) = delete;

    uint8_t isDx12 = 0;  // the back-end byte: non-zero when the device is the "12" one
    uint32_t featureLevel = 0xB000;
    XQDX12_DEVICE* dx12Device = nullptr;
    uint32_t latestId = 0;     // the last id handed out
    uint32_t completedId = 0;  // the highest id known complete (wrap-around order)
    uint32_t framesInFlight = 2;
    uint32_t listValues[3] = {};           // copied into each display list at reset
    uint32_t drawingThread = 0xFFFFFFFFu;  // engine thread id of the thread that opened the frame
    XQCRITICAL_SECTION lock;
    XQCONDITION listDone;  // woken when completedId rises
    // The display lists of each kind and the pool (queue) of those free to record.
    XQWAITQUEUE listPools[5];
    XQDISPLAYLIST* lists[5] = {};
    uint32_t listCounts[5] = {};
    uint32_t sequences[5] = {};
    uint32_t frameNumber = 0;
    // GPU profiling of display lists: when on, the "11" walk times each list with timers taken
    // from the screen's ring of timers.
    uint8_t profiling = 0;
    // Set when a context reset also unbinds the render targets.
    uint8_t resetsRenderTargets = 0;
    XQGPUTIMER* timerRing[16] = {};
    uint32_t timerNext = 0;
    // The display list being executed and the engine id of the thread executing it.
    XQDISPLAYLIST* executingList = nullptr;
    uint32_t executingThread = 0;
};

// The installed screen, or null; XQScreen_Set installs one (null removes it).
XQSCREEN* XQScreen_Get();
void XQScreen_Set(XQSCREEN* screen);
inline bool XQScreen_IsDx12() {
    XQSCREEN* screen = XQScreen_Get();
    return screen != nullptr && screen->isDx12 != 0;
}

// The display list the calling thread records into, or null.
XQDISPLAYLIST* XQScreen_GetCurrentDisplayList();
void XQScreen_SetCurrentDisplayList(XQDISPLAYLIST* list);

// Hands out the next display-list id: never 0, also when the counter wraps.
uint32_t XQScreen_NextDisplayListId(XQSCREEN* screen);
// True while the list with that id has been handed out and has not completed; false without a
// screen and for id 0.
bool XQScreen_IsDisplayListPending(uint32_t id);
// Blocks until the list with that id has completed; returns at once when it is not pending.
void XQScreen_WaitForDisplayList(uint32_t id);
// Raises the highest completed id to `id` (wrap-around order; never lowers it); 0 is ignored.
void XQScreen_MarkListDone(XQSCREEN* screen, uint32_t id);
uint32_t XQScreen_GetFramesInFlight();
// The next timer of the screen's ring (created on first use and reset); null without a screen or
// when one cannot be created. A timer is reused after 16 more have been taken.
XQGPUTIMER* XQScreen_TakeGpuTimer();

// Creates `count` display lists of a kind (0-4) with the kind's command and upload sizes and
// puts them into the kind's pool: "SUCCESS", or "OUT_OF_MEMORY" with none of them kept.
uint32_t XQScreen_CreateDisplayLists(XQSCREEN* screen, uint32_t kind, uint32_t count, uint64_t commandSize,
                                     uint64_t uploadSize);
// Destroys every display list of every kind (none may be in use).
void XQScreen_DestroyDisplayLists(XQSCREEN* screen);
// Takes a list of the kind from its pool (waiting up to `seconds` for one), waits until the GPU
// has finished its previous recording, recycles it fully, gives it a new id, its sequence and,
// for a main frame list, the frame number, and begins its recording. Null on time-out.
XQDISPLAYLIST* XQScreen_AcquireDisplayList(XQSCREEN* screen, uint32_t kind, float seconds, int mainFrame);
// The GPU has finished the list: runs its completion callbacks, marks its id done and returns it
// to its pool.
void XQScreen_RetireDisplayList(XQSCREEN* screen, XQDISPLAYLIST* list);
// Whether the calling thread is the drawing thread (the one that opened the current frame);
// SetDrawingThread makes the calling thread it, ClearDrawingThread closes the frame.
bool XQScreen_IsDrawingThread();
void XQScreen_SetDrawingThread(XQSCREEN* screen);
void XQScreen_ClearDrawingThread(XQSCREEN* screen);
