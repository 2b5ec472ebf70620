#pragma once
// Loaded modules of the process (the executable and its shared libraries) and the path of the
// running executable.

#include <cstdint>

namespace host {

// Called once per loaded module with its path (the executable's own path for the program
// itself), the lowest address of its mapped segments and the size of the range they span.
// Return false to stop the enumeration.
using ModuleVisitor = bool (*)(const char* path, uint64_t start, uint64_t size, void* user);

// Visits every loaded module; false when the modules cannot be listed.
bool EnumerateModules(ModuleVisitor visitor, void* user);

// Writes the running executable's full path (terminated) into the buffer; false when it cannot
// be read or does not fit.
bool GetExecutablePath(char* buffer, uint32_t size);

enum class ModuleSearch { kFound, kNotFound, kFailed };

// Finds the loaded module whose mapped segments contain the address; writes its base address and
// the size of the range its segments span.
ModuleSearch FindModuleContaining(const void* address, uint64_t* base, uint64_t* size);

}  // namespace host
