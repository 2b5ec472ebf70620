#pragma once
// Loaded modules of the process (the executable and its shared libraries).

#include <cstdint>

namespace host {

enum class ModuleSearch { kFound, kNotFound, kFailed };

// Finds the loaded module whose mapped segments contain the address; writes its base address and
// the size of the range its segments span.
ModuleSearch FindModuleContaining(const void* address, uint64_t* base, uint64_t* size);

}  // namespace host
