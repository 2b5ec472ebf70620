#pragma once
// Symbol names of code addresses: the dynamic symbol tables (dladdr) and the executable's own
// static symbol table, read once from the file.

#include <cstdint>

namespace host {

struct SymbolInfo {
    char module[256];    // file name of the module's path
    char function[256];  // demangled where possible; empty when unknown
    char file[256];      // source file; empty (no line tables are read)
    uint32_t line;       // 0 when unknown
    uint64_t moduleBase;
};

// Fills `out` for the address; false when the address lies in no module (texts are then empty).
bool LookupSymbol(uint64_t address, SymbolInfo* out);

}  // namespace host
