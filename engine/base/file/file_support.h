#pragma once
// Support pieces of the file front end: the device over a folder of the machine (used for
// "DEBUG:", "PLS:" and tests; a disk device on its own root), the check that keeps a relative path
// inside its device, the mapping of operating-system error numbers to result codes, and the early
// heap the file system uses before the budget heaps exist.

#include <cstdint>

#include "engine/base/file/win32_file_device.h"

struct XQHEAPINTERFACE;

// True when a path given relative to a device stays inside it: not empty, not absolute, no
// drive or device prefix (":"), no ".." component, no backslash tricks, no control characters.
bool XQFile_IsContainedPath(const char* path);

// A device whose paths are relative to a folder of the machine: a disk device on its own root.
// Paths that would leave the folder are refused.
using XQFILE_FOLDER_DEVICE = XQWIN32FILEDEVICE;

// The result code for a system error number: the error table's word (0 is SUCCESS, 2 and 3 are
// NOT_FOUND), the HTTP client's own numbers, and 0x079D6CDC for numbers outside both.
uint32_t XQFile_ResultFromOSError(uint32_t error);

// The file system's heap for the time before the budget heaps exist: a 256 KiB static region,
// shared by every module through the object directory.
XQHEAPINTERFACE* XQFile_Preinit_GetHeap();

// Default settings of engine worker threads.
inline int64_t XQThread_DefaultAffinity() { return -1; }
inline uint64_t XQThread_DefaultStackSize() { return 131072; }
