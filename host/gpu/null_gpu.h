#pragma once
// The null back end of the GPU layer: an "11" device whose immediate context accepts every call
// and does nothing, and which creates nothing. It measures the cost of the engine's own work in
// front of the device (benchmarks), where the recording fake's logging would dominate.

#include "host/gpu/gpu.h"

namespace host::gpu {

// The null device (one reference held by the caller; Release destroys it with its context).
Device* CreateNullDevice();

}  // namespace host::gpu
