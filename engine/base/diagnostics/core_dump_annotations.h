#pragma once
// The crash-report annotations: a JSON object that subsystems fill with what a crash report
// should carry about the session (the online layer sets "PUID" and "Name"), written into the
// report by the crash filter. It lives on a private heap "XQCoreDump" of 0x8000 bytes taken from
// the default heap, so that filling it never competes with the game's own memory.

struct XQJSON_VALUE;
struct XQHEAPINTERFACE;

// The annotations, created on first use; null when the private heap or the document cannot be
// allocated (everything taken is given back and the next call tries again).
XQJSON_VALUE* XQCoreDump_Get();
// The private heap of the annotations; null before XQCoreDump_Get first succeeded.
XQHEAPINTERFACE* XQCoreDump_GetHeap();
