#pragma once
// The heap graphics-layer objects (display lists, executor records) are allocated on.

struct XQHEAPINTERFACE;

// The global heap when the engine flag XQHeap_UseGlobalHeap is set, else the heap over the C
// allocator.
XQHEAPINTERFACE* XQGraphics_GetHeap();
