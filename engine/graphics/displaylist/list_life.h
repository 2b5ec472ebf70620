#pragma once
// The life of a display list around its recording and execution: the execution state the screen
// moves it through, its retirement once the GPU has finished it, waiting for its completion, the
// hand-over of its jobs to the job pool, and the binding code's shared default resources.
//
// Execution states: 0 idle, 1 reset for recording, 3 being executed, 4 executed and awaiting
// retirement; setting 0 on a list in state 4 retires it.

#include <cstdint>

struct XQDISPLAYLIST;
class XQTEXTURE;

inline constexpr uint32_t XQDISPLAYLIST_STATE_IDLE = 0, XQDISPLAYLIST_STATE_RECORDING = 1,
                          XQDISPLAYLIST_STATE_EXECUTING = 3, XQDISPLAYLIST_STATE_EXECUTED = 4;

// Stores a non-zero state; state 3 on a list with an id makes it the screen's executing list on
// the calling thread. State 0 on a list in state 4 retires it (and on "12" releases the objects
// deferred until its id completed).
void XQDisplayList_SetState(XQDISPLAYLIST* list, uint32_t state);
// The GPU has finished the list: state 0, its completion callbacks run, its id is marked done on
// the screen. A list with id 0 (outside the frame cycle) also runs its release callbacks, has
// both memories reset and is no longer open.
void XQDisplayList_Retire(XQDISPLAYLIST* list);

// Waits for the list's completion event: 1 when it was set in time, else 0. Seconds <= 0 polls;
// seconds x 1,000,000 at or above 2^32 waits without limit; otherwise the time-out is the whole
// microseconds.
int XQDisplayList_WaitDone(XQDISPLAYLIST* list, float seconds);
// The time-out in microseconds XQDisplayList_WaitDone uses (XQEVENT_WAIT_FOREVER without limit).
uint32_t XQDisplayList_WaitTimeout(float seconds);
// Waits without limit until the list's jobs have run (its job-group event).
int XQDisplayList_WaitDoneForever(XQDISPLAYLIST* list);

// Hands the list's job group to the job system's main pool: the group runs as one job that marks
// the list as the screen's running job, runs the group's jobs in dependency order, stores the
// elapsed time and sets the list's job-group event. Whatever the pool has not run when the list is
// recycled runs through the list's job-group callback. Without a main pool the group stays queued.
void XQDisplayList_KickJobs(XQDISPLAYLIST* list);

// The binding code's shared defaults, counted: the first start creates the 656-byte constant
// buffer of an empty vertex description's fetch block (keyed by the CRC-32 of its bytes) and the
// 48-byte structured buffer holding one identity 3x4 matrix (the identity object transform).
// Returns the count after the start.
uint32_t XQBinding_StartDefaults();
uint32_t XQBinding_GetStartCount();
// Releases the defaults and resets the count (end of the device's life, tests).
void XQBinding_StopDefaults();
XQTEXTURE* XQBinding_GetDefaultFetchBuffer();
XQTEXTURE* XQBinding_GetIdentityTransformBuffer();

// The body of beginning a recording: the id, a reset, the resource-ops command that runs the
// recording's uploads ahead of everything it draws, the begin command; a main-frame list or a
// list of kind 0 then draws into the frame buffer and the screen's depth buffer with the screen's
// view; every list starts with the identity object transform. The screen begins the lists of
// the frame cycle this way; XQDisplayList_End of a list begun so runs the end body first.
void XQDisplayList_BeginBody(XQDISPLAYLIST* list, uint32_t id);
// The body of ending one: the pending state flushed, a binding set that only holds clears begun,
// the open transition group and target set ended, the upload set prepared and stamped, the
// readback set submitted, and the bound vertex description, buffers and object transform
// forgotten so that the next recording records them again.
void XQDisplayList_EndBody(XQDISPLAYLIST* list);
// Records the draw state that changed since the last one recorded: the deferred calls run first
// (the view constants among them), then the object transform, for a draw (forDraw non-zero) the
// vertex buffer set and the index buffer, and the viewport of an open target set. Clears the
// list's state-dirty flag.
void XQDisplayList_FlushDrawState(XQDISPLAYLIST* list, int forDraw);
