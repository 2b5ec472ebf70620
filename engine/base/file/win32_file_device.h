#pragma once
// XQWIN32FILEDEVICE: the device of the machine's disks. A path on it is the device's root folder
// followed by the rest: separators are folded to '/', doubled ones collapsed, "." removed and ".."
// resolved, and a rest that would climb above the root is refused (INVALID_NAME). On a disk that
// tells case apart, a component that does not exist as spelled is matched without regard to case
// in its folder, so game data written for a case-blind disk still resolves. Operations retry
// transient failures (interrupted, try again, busy) up to 33 times; errors become result words
// through the error table.
//
// "LOCAL:" (the default device, paths as they stand) and "GAME:" (the game's data folder) are
// disk devices; so are the folder devices of the storage start-up.

#include <cstddef>
#include <cstdint>

#include "engine/base/platform/file_device.h"

class XQFILE;

class XQWIN32FILEDEVICE : public XQFILEDEVICE {
public:
    XQBASECLASS_DECLARE(XQWIN32FILEDEVICE, "XQWIN32FILEDEVICE", XQ_UNREFLECTED, XQFILEDEVICE);

    // A device on the empty root: paths relative to the current folder, or absolute.
    XQWIN32FILEDEVICE();
    // A device on a copy of the folder (at most 511 bytes); a trailing separator is added.
    explicit XQWIN32FILEDEVICE(const char* folder);

    int IsValidPath(const char* path) const override;
    int IsValidNameChar(char c) const override;
    int32_t GetMaxNameLength() const override { return 260; }
    int32_t GetMaxPathLength() const override { return 260; }
    uint64_t GetFreeSpace() override;
    uint64_t GetTotalSpace() override;
    bool RenameReplacesTarget() const override { return true; }

    uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) override;
    uint32_t* GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest, XQFILE_INFO** entries,
                                     int32_t* count) override;
    uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                            uint32_t writeMode, uint32_t createMode) override;
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Truncate_LowLevel(uint32_t* out, const char* rest, uint64_t size) override;
    uint32_t* CreateFolder_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) override;
    uint32_t* Copy_LowLevel(uint32_t* out, const char* fromRest, const char* toRest) override;
    uint32_t* SetDate_LowLevel(uint32_t* out, const char* rest, const int64_t* date) override;
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override;
    uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                            uint64_t count) override;
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override;

    // Builds the machine path of a rest: false when it climbs above the root or does not fit.
    bool MakePath(const char* rest, char* out, size_t capacity) const;

    // The folder paths are relative to (not owned unless the device copied it), and the system
    // error number of the last failed folder-level operation.
    const char* Root = "";
    uint32_t LastError = 0;

private:
    char ownedRoot_[512] = {};
};

// Names the device (when the hash is not 0), creates every folder along the path and makes the
// path the device's root (kept by pointer; empty: relative to the current folder).
uint32_t XQWin32FileDevice_Mount(XQWIN32FILEDEVICE* device, uint32_t nameHash, const char* path);

// The result word of a system error number: the name hash of its symbolic name without
// "ERROR_" (2 and 3 give NOT_FOUND); numbers outside the table give the caller's default.
uint32_t XQWin32_ErrorToResult(uint32_t error, uint32_t defaultResult);

// Registers "LOCAL:" (the default device, on the empty root) and "GAME:" (the game's data folder:
// the environment variable FULLCOURT_DATA when set, else "data/" beside the executable).
void XQFile_RegisterDiskDevices(XQFILE* files);
// The game's data folder as GAME: uses it, with a trailing '/'.
const char* XQFile_GameDataFolder();

// Engine milliseconds of a time in milliseconds since 1970, and back.
int64_t XQFile_EngineTimeFromUnix(int64_t unixMilliseconds);
int64_t XQFile_UnixTimeFromEngine(int64_t engineMilliseconds);
