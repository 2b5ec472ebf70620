#pragma once
// Writes resource packages: ZIP archives of name.type entries (stored, deflate or LZMA), with the
// end record as the last 22 bytes (ZIP64 records from 65,535 entries), "SourceFile" comments,
// an optional "budget.txt" and "stringtable.txt", and shared entries stored empty in the package
// with their bytes in "shared/" companion files.

#include <cstdint>

#include "engine/base/compression/zip.h"

class XQRESOURCE_PACKAGE_WRITER {
public:
    explicit XQRESOURCE_PACKAGE_WRITER(XQHEAPINTERFACE* heap = nullptr);
    ~XQRESOURCE_PACKAGE_WRITER();
    XQRESOURCE_PACKAGE_WRITER(const XQRESOURCE_PACKAGE_WRITER&) = delete;
    XQRESOURCE_PACKAGE_WRITER& operator=(const XQRESOURCE_PACKAGE_WRITER&) = delete;

    // Adds one entry; method 0 stored, 8 deflate, 14 LZMA (entries that do not shrink stay
    // stored). sourceFile (or null) becomes the entry's "SourceFile" comment.
    uint32_t AddEntry(const char* name, const void* data, uint64_t size, uint32_t method, const char* sourceFile);
    // Adds a shared entry "<base>.<16 hex digits of the content's CRC-64>.<type>": stored empty
    // in the package, its bytes kept for a companion file (a gzip member). The full entry name
    // is written to nameOut (at least 96 bytes) when given.
    uint32_t AddSharedEntry(const char* base, const char* type, const void* data, uint64_t size, char* nameOut);
    // Adds "budget.txt" (stored) naming the memory budget of the package's allocations.
    uint32_t SetBudget(const char* tag);
    // Writes "stringtable.txt" with the names and source files of the entries.
    void SetStringTable(bool on) { StringTable = on; }

    // Writes the package into a stream or a file, and with a file also each shared companion as
    // "<folder of the package>shared/<entry name>" (creating the folder).
    uint32_t Save(XQSTREAM* stream);
    uint32_t SaveToPath(const char* path);
    // Writes the companion files only, under the folder (ending with a separator, or empty).
    uint32_t SaveSharedFiles(const char* folder);

    XQZIP Archive;
    bool StringTable = false;

private:
    struct SHARED {
        char* Name;
        void* Data;
        uint64_t Size;
        SHARED* Next;
    };
    SHARED* Shared = nullptr;
    XQHEAPINTERFACE* Heap;
};
