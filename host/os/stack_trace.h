#pragma once
// The calling thread's return addresses.

#include <cstdint>

namespace host {

// Writes up to `maxFrames` return addresses of the caller into `out` (innermost first), leaving
// out this function and `skip` further frames. Returns how many were written.
uint32_t CaptureStack(uint64_t* out, uint32_t maxFrames, uint32_t skip);

}  // namespace host
