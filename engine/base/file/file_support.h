#pragma once
// Support pieces of the file front end: saving a whole file safely, a device over a folder of
// the machine (used for "DEBUG:", "PLS:" and tests), the check that keeps a relative path inside
// its device, the mapping of operating-system error numbers to result codes, and the early heap
// the file system uses before the budget heaps exist.

#include <cstdint>

#include "engine/base/platform/file_device.h"

struct XQHEAPINTERFACE;

// Writes the bytes to "<path>.tmp" on the path's device and renames it over the path, so a
// failure leaves any earlier file whole. NO_DEVICE, NOT_FOUND (cannot create), IO_ERROR.
uint32_t* XQFile_SaveByPath(uint32_t* result, const char* path, const void* data, uint64_t size);

// True when a path given relative to a device stays inside it: not empty, not absolute, no
// drive or device prefix (":"), no ".." component, no backslash tricks, no control characters.
bool XQFile_IsContainedPath(const char* path);

// A device whose paths are relative to a folder of the machine. Paths that would leave the
// folder are refused with BAD_PATH.
inline constexpr uint32_t XQFILE_BAD_PATH = XQHash_Const8("BAD_PATH");

class XQFILE_FOLDER_DEVICE : public XQFILEDEVICE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQFILE_FOLDER_DEVICE");
    XQBASECLASS_TYPE_OPERATIONS(XQFILE_FOLDER_DEVICE, XQFILEDEVICE);

    // The folder text is copied (at most 511 bytes); a trailing separator is optional.
    explicit XQFILE_FOLDER_DEVICE(const char* folder);

    uint32_t Open(XQFILE_STREAM* stream, const char* path, int access) override;
    uint32_t GetFileInfo(XQFILE_INFO* info, const char* path) override;
    uint32_t Delete(const char* path) override;
    uint32_t Rename(const char* from, const char* to) override;

private:
    // Builds the machine path; false when the path is refused or too long.
    bool MakePath(const char* path, char* out, uint64_t capacity) const;
    char folder_[512];
};

// The result code for an operating-system error number (0 is SUCCESS, unknown numbers give
// 0x079D6CDC).
uint32_t XQFile_ResultFromOSError(uint32_t error);

// The file system's heap for the time before the budget heaps exist: a 256 KiB static region,
// shared by every module through the object directory.
XQHEAPINTERFACE* XQFile_Preinit_GetHeap();

// Default settings of engine worker threads.
inline int64_t XQThread_DefaultAffinity() { return -1; }
inline uint64_t XQThread_DefaultStackSize() { return 131072; }
