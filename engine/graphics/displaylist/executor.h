#pragma once
// The display-list executor: turns a recorded command stream into device work on the render
// thread. There is one walk per back end ("11" immediate context, "12" command list), chosen by
// the screen's device flag, so a list runs exactly once per submission on exactly one back end.
//
// Both walks share the control logic: jumps, repeat blocks replayed once per pass, pass masks
// that select which passes a command of kind DLCMD_BEGIN and above runs in (control kinds run in
// every pass), begin and end. What a drawing or binding command does is the back end's: each walk
// calls that kind's entry of its back end's handler table, and an empty entry does nothing. The
// back ends fill their tables at start-up; tests install a recording table. Where the "11" table
// holds the back end's own draw, indexed-draw and viewport handlers (back_end.h), the walk runs
// their bodies in place, with the same device calls, instead of calling through the table.
//
// The walk never trusts the stream to end: it stops after a bounded number of commands, a command
// shorter than its header ends it, a command shorter than its kind's payload does nothing, and
// unknown kinds are skipped by their size.

#include <cstdint>

#include "engine/graphics/displaylist/command_stream.h"

struct XQDISPLAYLIST;

// A back end's work for one command. `list` is the list made current by the last DLCMD_BEGIN
// (null before one); `command` points at the command's header and may be written (the "11" back
// end clears upload marks of commands it has uploaded).
using XQEXECUTE_FN = void (*)(XQDISPLAYLIST* list, uint8_t* command);

// One handler per command kind. The walk runs the control kinds itself and then calls the entry
// of DLCMD_BEGIN, DLCMD_END and (on the "11" walk) the suppression kinds for the back end's own
// part of them; every other kind is the entry's alone.
struct XQEXECUTOR_HANDLERS {
    XQEXECUTE_FN kinds[DLCMD_COUNT];
};

// An object recorded by DLCMD_CUSTOM (first operation) and DLCMD_CUSTOM2 (second). The "11" walk
// passes the current pass bit and pass selection; the "12" walk passes 0 for both.
class XQDISPLAYLIST_CUSTOM {
public:
    virtual void Custom(XQDISPLAYLIST* list, uint32_t passBit, uint32_t selection) = 0;
    virtual void Custom2(XQDISPLAYLIST* list, uint32_t passBit, uint32_t selection) = 0;

protected:
    ~XQDISPLAYLIST_CUSTOM() = default;
};

// Repeat state of one back end, kept between the commands of a walk and across walks.
struct XQEXECUTOR_REPEAT {
    uint32_t openPasses;       // bit k-1 for each pass k of the open block; 0 with none open
    uint32_t storedSelection;  // the last pass mask given
    uint32_t firstPass;
    const uint8_t* restart;  // the command after the open block's DLCMD_REPEAT_BEGIN
};

// Executor state of the render thread.
struct XQEXECUTOR_STATE {
    XQEXECUTOR_REPEAT repeat[2];  // [0] "11", [1] "12"
    uint64_t suppressionToken;    // "11" walk: set between DLCMD_SUPPRESS_BEGIN and _END
    XQDISPLAYLIST* current[2];    // the list of each back end's last DLCMD_BEGIN
    uint32_t passBit;             // working values of the running walk
    uint32_t selection;
    uint64_t walkLimit;  // commands one walk may visit, skipped ones included
};

XQEXECUTOR_STATE* XQExecutor_GetState();
// Clears the repeat state, the suppression token and the current lists; restores the walk limit.
void XQExecutor_ResetState();
inline constexpr uint64_t XQEXECUTOR_WALK_LIMIT = 2147483647ull;

// The handler table of a back end (dx12 non-zero: the "12" one), writable; empty at start.
XQEXECUTOR_HANDLERS* XQExecutor_GetHandlers(int dx12);

// Runs the walk of the screen's back end over the stream that starts at `first` (the first byte
// of the list's first command block).
void XQDisplayList_Execute(uint8_t* first);
// The two walks. Each returns where it stopped: null after DLCMD_END (and, on "11", after
// DLCMD_NULL); the command it stopped at when the walk count ran out or a command was shorter
// than its header.
uint8_t* XQDisplayList_ExecuteDX11(uint8_t* first);
uint8_t* XQDisplayList_ExecuteDX12(uint8_t* first);
