#pragma once
// Processor identification and the program's module handle.

#include <cstdint>

namespace host {

// Runs the processor identification instruction for a leaf and sub-leaf and writes EAX, EBX,
// ECX, EDX. Returns false (and writes zeros) where the instruction does not exist.
bool CpuId(uint32_t leaf, uint32_t subleaf, uint32_t out[4]);

// An opaque handle of the running program's own module (never null where the loader answers).
void* ProgramModuleHandle();

// Physical memory the system can still give, in bytes (0 when unknown).
uint64_t AvailablePhysicalMemory();

}  // namespace host
