#pragma once
// XQFILE: the process-wide file front end. A path is a device prefix ending in a colon followed by
// the rest ("DEBUG:a/b.json"); the device is the registered one whose name hash is the exact CRC-32
// of the prefix with its colon. A path without a prefix (or starting with a colon) goes to the
// default device. Every operation runs on its device under the device's operation lock, is traced
// and its failures logged on the channel "XQFILE", and listeners hear about it through a field
// list. Whole-file Load and Save sit on top of the handle; Save writes "<name>.$" and renames it
// over the target only when the new bytes are complete and flushed. Paths that begin with
// "%depot" or "%out" are first offered to the path-root service.
//
// XQFILEHANDLE (also called XQFILE_STREAM) is an open file as an engine stream: explicit-position
// transfers, the first and last error, and an optional lent write-back buffer.

#include <cstdint>

#include "engine/base/platform/file_device.h"
#include "engine/base/stream/stream.h"
#include "engine/base/threads/critical_section.h"

struct XQHEAPINTERFACE;
class XQFIELDLIST;
class XQSTRING;

// Result words of the file layer.
inline constexpr uint32_t XQFILE_EOF = 0x614E2156u;
inline constexpr uint32_t XQFILE_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQFILE_DEVICE_NOT_PRESENT = 0x9CA00989u;
inline constexpr uint32_t XQFILE_MEDIA_NOT_PRESENT = 0x440E97ECu;
inline constexpr uint32_t XQFILE_NOT_FORMATTED = 0x66DF9A32u;
inline constexpr uint32_t XQFILE_NO_DEVICE = 0x9D6C558Fu;
inline constexpr uint32_t XQFILE_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQFILE_INVALID_NAME = 0xE71B236Au;
inline constexpr uint32_t XQFILE_UNNAMED_DEVICE = 0x44244A9Du;
inline constexpr uint32_t XQFILE_IN_USE = 0x106F5408u;
inline constexpr uint32_t XQFILE_ALREADY_REGISTERED = 0x04E21C74u;
inline constexpr uint32_t XQFILE_RENAME_BETWEEN_DEVICES_NOT_SUPPORTED = 0xE6572368u;
inline constexpr uint32_t XQFILE_ALREADY_EXISTS = 0xC332799Du;
inline constexpr uint32_t XQFILE_ALREADY_OPEN = 0x52B585D5u;
inline constexpr uint32_t XQFILE_NO_PATH = 0x85D0C878u;
inline constexpr uint32_t XQFILE_REMOTE_OFFSET = 0x4140C9B7u;
inline constexpr uint32_t XQFILE_INVALID_MODE = 0x2EF21AC7u;
inline constexpr uint32_t XQFILE_ALREADY_CLOSED = 0x756A52C9u;
inline constexpr uint32_t XQFILE_NO_MANAGER = 0xDFC544B2u;
inline constexpr uint32_t XQFILE_ACCESS_DENIED = 0xA6A5F0A5u;
inline constexpr uint32_t XQFILE_DISK_FULL = XQHash_Const8("DISK_FULL");
inline constexpr uint32_t XQFILE_TOO_LARGE = XQHash_Const8("TOO_LARGE");
inline constexpr uint32_t XQFILE_NOT_OPEN = XQFILE_NO_DEVICE;
inline constexpr uint32_t XQFILE_READ_ONLY = XQFILE_INVALID_MODE;

// Open modes.
enum XQFILE_READ_MODE : uint32_t {
    XQFILE_READ_INVALID = 0,
    XQFILE_READ = 1,
    XQFILE_STREAM_READ = 2,
    XQFILE_NO_READ = 3,
    XQFILE_SHARE_READ = 4,
};
enum XQFILE_WRITE_MODE : uint32_t {
    XQFILE_WRITE_INVALID = 0,
    XQFILE_WRITE = 1,
    XQFILE_WRITE_THROUGH = 2,
    XQFILE_APPEND_WRITE = 3,
    XQFILE_STREAM_WRITE = 4,
    XQFILE_NO_WRITE = 5,
};
enum XQFILE_CREATE_MODE : uint32_t {
    XQFILE_CREATE_INVALID = 0,
    XQFILE_CREATE_IF_NOT_EXIST = 1,
    XQFILE_CREATE_NEW_ALWAYS = 2,
    XQFILE_NO_CREATE = 3,
};
// The name hash of a mode's word, as events and trace lines show it.
uint32_t XQFile_ReadModeWord(uint32_t mode);
uint32_t XQFile_WriteModeWord(uint32_t mode);
uint32_t XQFile_CreateModeWord(uint32_t mode);

// Control requests of XQFILEHANDLE::Request.
inline constexpr uint32_t XQFILE_REQUEST_FLUSH = XQHash_Const8("FLUSH");

// A whole file loaded into memory; free Data with XQHeap_Free.
struct XQFILE_DATA {
    void* Data = nullptr;
    uint64_t Size = 0;
};

class XQFILE;

class XQFILEHANDLE : public XQSTREAM {
public:
    XQBASECLASS_DECLARE(XQFILEHANDLE, "XQFILEHANDLE", XQ_UNREFLECTED, XQSTREAM);

    XQFILEHANDLE();
    ~XQFILEHANDLE() override;
    XQFILEHANDLE(const XQFILEHANDLE&) = delete;
    XQFILEHANDLE& operator=(const XQFILEHANDLE&) = delete;

    // Transfers at an explicit position. `done` is 0 first and the full count on success. A read
    // that passes the end of the file gives EOF, reads nothing and records nothing.
    uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                   float timeLimit) override;
    uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                    float timeLimit) override;
    uint64_t GetSize() override { return Size < 0 ? 0 : static_cast<uint64_t>(Size); }
    uint64_t GetPosition() const override { return Position; }
    bool Seek(uint64_t position) override;
    // Writes any dirty buffered bytes to the device and empties the buffer window.
    uint32_t* Flush(uint32_t* result, float timeLimit);
    // Flushes, closes the file on its device, completes a safe save and detaches.
    uint32_t* Close(uint32_t* result);
    void Close() {
        uint32_t ignored = 0;
        Close(&ignored);
    }
    // Frees path and temporary name, detaches, and clears the last error and both results.
    void Reset();
    // Used by XQFILE::Open: takes effect only on a handle with no manager, device or path. Takes
    // ownership of path and temporary name (file heap).
    void Attach(XQFILE* manager, uint32_t device, uint32_t readMode, uint32_t writeMode, uint32_t createMode,
                char* path, char* tempName);
    void SetState(uint64_t osHandle, uint64_t position, int64_t size);
    // Records a result with a system error code; returns the last result.
    uint32_t SetError(uint32_t result, int32_t systemError);
    // The path (or the temporary name when there is one) without its prefix when the prefix names
    // the handle's device; null without a path.
    const char* GetRest() const;
    const char* GetTempRest() const;
    // Lends a write-back buffer (null: none). The handle is flushed first.
    uint32_t LendBuffer(void* memory, uint64_t capacity);
    bool IsOpen() const { return Device != 0; }

    // A control request on the open file: FLUSH writes buffered data through to storage. Other
    // requests answer NOT_SUPPORTED.
    virtual uint32_t Request(uint32_t request, int64_t a, int64_t b);
    // Moves count bytes at the current position and advances it: a file opened for writing only
    // takes them from the buffer, any other open file reads them into it.
    virtual uint32_t Transfer(void* buffer, uint64_t count, uint64_t* done);

    XQFILEHANDLE* Prev = this;
    XQFILEHANDLE* Next = this;
    XQFILE* Manager = nullptr;
    XQCRITICAL_SECTION* Lock = nullptr;
    uint32_t Device = 0;
    uint64_t OsHandle = ~0ull;
    char* Path = nullptr;
    char* TempName = nullptr;
    int64_t Size = 0;
    uint64_t Position = 0;
    uint32_t ReadMode = XQFILE_NO_READ;
    uint32_t WriteMode = XQFILE_NO_WRITE;
    uint32_t CreateMode = XQFILE_NO_CREATE;
    int32_t FirstSystemError = 0;
    int32_t LastSystemError = 0;
    uint32_t FirstSystemWord = 0;
    uint32_t LastSystemWord = 0;
    uint32_t FirstResult = 0;
    uint32_t LastResult = 0;
    uint32_t ReadData = 1;
    uint64_t WindowStart = 0;
    uint64_t WindowEnd = 0;
    uint64_t BufferCapacity = 0;
    uint8_t* Buffer = nullptr;
    // The device whose operation lock the open handle holds, so that close gives the hold back
    // even when the device has been unlinked meanwhile (its unregistration is waiting for it).
    XQFILEDEVICE* HeldDevice = nullptr;

private:
    uint32_t Record(uint32_t result);
    uint32_t WriteWindow();
    void Detach();
};

// Listens to every operation of the front end.
class XQFILE_LISTENER : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQFILE_LISTENER, "XQFILE_LISTENER", XQ_UNREFLECTED, XQBASECLASS);
    virtual void OnFileEvent(uint32_t event, const XQFIELDLIST* fields) {
        (void)event;
        (void)fields;
    }
    XQFILE_LISTENER* Prev = this;
    XQFILE_LISTENER* Next = this;
};

class XQFILE {
public:
    // The front end, created on first use with the machine's disks registered.
    static XQFILE* Get();

    uint32_t* RegisterDevice(uint32_t* result, XQFILEDEVICE* device);
    uint32_t RegisterDevice(XQFILEDEVICE* device) {
        uint32_t result = 0;
        return *RegisterDevice(&result, device);
    }
    // Unlinks the device and waits until no operation or open handle uses it.
    static void UnregisterDevice(XQFILEDEVICE* device);
    uint32_t* UnregisterDeviceByName(uint32_t* result, uint32_t nameHash);
    bool IsDeviceRegistered(uint32_t nameHash);
    // The device of that name (0: the default) with its operation lock held shared; release it
    // with ReleaseDevice.
    XQFILEDEVICE* FindDevice(uint32_t nameHash);
    // The device serving a path, lock held shared, and the rest it is to see.
    XQFILEDEVICE* FindDeviceForPath(uint32_t nameHash, const char* path, const char** rest);
    static void ReleaseDevice(XQFILEDEVICE* device);
    // The name hash of the path's prefix and the rest after the colon; without a prefix, the
    // default device's hash and the whole path.
    uint32_t ParseDevicePrefix(const char* path, const char** rest) const;
    bool IsValidPath(uint32_t nameHash, const char* path);
    bool IsValidPath(const char* path) { return IsValidPath(0, path); }
    int32_t GetMaxNameLength(uint32_t nameHash);
    int32_t GetMaxPathLength(uint32_t nameHash);
    uint64_t QueryDevice(uint32_t nameHash);
    void SetDefaultDevice(uint32_t nameHash) { DefaultDevice = nameHash; }
    uint32_t GetDefaultDevice() const { return DefaultDevice; }

    // Listeners are linked at the back and hear events in list order.
    void AddListener(XQFILE_LISTENER* listener);
    void RemoveListener(XQFILE_LISTENER* listener);

    uint32_t* Open(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle, const char* path, uint32_t readMode,
                   uint32_t writeMode, uint32_t createMode);
    uint32_t* Open(uint32_t* result, XQFILEHANDLE* handle, const char* path, uint32_t readMode, uint32_t writeMode,
                   uint32_t createMode) {
        return Open(result, 0, handle, path, readMode, writeMode, createMode);
    }
    // Called by the handle's own close.
    uint32_t* Close(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle);
    uint32_t* Read_LowLevel(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle, void* destination,
                            uint64_t position, uint64_t count);
    uint32_t* Write_LowLevel(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle, const void* source,
                             uint64_t position, uint64_t count);

    // Reads a whole file into a new buffer from the heap (null: the global heap); terminate 1
    // appends a zero byte, counted in the size.
    uint32_t* Load(uint32_t* result, uint32_t nameHash, const char* path, XQHEAPINTERFACE* heap, void** buffer,
                   uint64_t* size, int terminate);
    uint32_t* Load(uint32_t* result, const char* path, XQHEAPINTERFACE* heap, void** buffer, uint64_t* size,
                   int terminate) {
        return Load(result, 0, path, heap, buffer, size, terminate);
    }
    // Appends at most `most` bytes from the file offset to a growable buffer.
    uint32_t* Load(uint32_t* result, uint32_t nameHash, const char* path, XQSTRING* buffer, uint64_t offset,
                   uint64_t most);
    uint32_t* Load(uint32_t* result, const char* path, XQSTRING* buffer, uint64_t offset, uint64_t most) {
        return Load(result, 0, path, buffer, offset, most);
    }
    // Reads exactly count bytes from the offset into the caller's memory.
    uint32_t* Load(uint32_t* result, uint32_t nameHash, const char* path, void* destination, uint64_t offset,
                   uint64_t count);
    uint32_t* Load(uint32_t* result, const char* path, void* destination, uint64_t offset, uint64_t count) {
        return Load(result, 0, path, destination, offset, count);
    }
    // Writes count bytes at the offset, creating or replacing the file through "<name>.$".
    uint32_t* Save(uint32_t* result, uint32_t nameHash, const char* path, const void* source, uint64_t offset,
                   uint64_t count);
    uint32_t* Save(uint32_t* result, const char* path, const void* source, uint64_t offset, uint64_t count) {
        return Save(result, 0, path, source, offset, count);
    }
    uint32_t* Delete(uint32_t* result, uint32_t nameHash, const char* path);
    uint32_t* Delete(uint32_t* result, const char* path) { return Delete(result, 0, path); }
    uint32_t* Truncate(uint32_t* result, uint32_t nameHash, const char* path, uint64_t size);
    uint32_t* Truncate(uint32_t* result, const char* path, uint64_t size) { return Truncate(result, 0, path, size); }
    uint32_t* CreateFolder(uint32_t* result, uint32_t nameHash, const char* path);
    uint32_t* CreateFolder(uint32_t* result, const char* path) { return CreateFolder(result, 0, path); }
    uint32_t* Format(uint32_t* result, uint32_t nameHash);
    uint32_t* GetFileInfo(uint32_t* result, uint32_t nameHash, XQFILE_INFO* info, const char* path);
    uint32_t* GetFileInfo(uint32_t* result, XQFILE_INFO* info, const char* path) {
        return GetFileInfo(result, 0, info, path);
    }
    uint32_t* GetFolderInfo(uint32_t* result, uint32_t nameHash, XQHEAPINTERFACE* heap, const char* path,
                            XQFILE_INFO** entries, int32_t* count);
    uint32_t* GetFolderInfo(uint32_t* result, XQHEAPINTERFACE* heap, const char* path, XQFILE_INFO** entries,
                            int32_t* count) {
        return GetFolderInfo(result, 0, heap, path, entries, count);
    }
    uint32_t* Rename(uint32_t* result, uint32_t nameHash, const char* oldPath, const char* newPath);
    uint32_t* Rename(uint32_t* result, const char* oldPath, const char* newPath) {
        return Rename(result, 0, oldPath, newPath);
    }
    uint32_t* SetDate(uint32_t* result, uint32_t nameHash, const char* path, int64_t date);
    uint32_t* SetFlags(uint32_t* result, uint32_t nameHash, const char* path, uint32_t flags);
    uint32_t* SetOwner(uint32_t* result, uint32_t nameHash, const char* path, uint32_t owner);
    uint32_t* SetGroup(uint32_t* result, uint32_t nameHash, const char* path, uint32_t group);

    // Loads a whole file onto the heap (null: the global heap); sizeLimit -1 means none. The data
    // is followed by one zero byte that Size does not count.
    static uint32_t* LoadByPath(uint32_t* result, XQFILE_DATA* out, const char* path, XQHEAPINTERFACE* heap,
                                int64_t extra, int64_t sizeLimit);

    uint32_t CreateParentFolders(XQFILEDEVICE* device, const char* rest);
    void NotifyListeners(uint32_t event, const XQFIELDLIST* fields);
    XQHEAPINTERFACE* GetHeap() const { return Heap; }
    bool HasListeners() const { return Listeners.Next != &Listeners; }

    int32_t Verbosity = 0;
    uint32_t SetupFlags[2] = {1, 1};

private:
    XQFILE();
    friend class XQFILEHANDLE;
    XQCRITICAL_SECTION DeviceLock;
    XQFILEDEVICE Devices;  // list head
    XQCRITICAL_SECTION ListenerLock;
    XQFILE_LISTENER Listeners;  // list head
    XQCRITICAL_SECTION HandleLock;
    XQFILEHANDLE Handles;  // list head
    uint32_t DefaultDevice = 0;
    XQHEAPINTERFACE* Heap = nullptr;
};

// The name hash of the machine-disk device that serves paths without a prefix.
inline constexpr uint32_t XQFILE_LOCAL_DEVICE = XQHash_Const8("LOCAL:");
// The game's data device.
inline constexpr uint32_t XQFILE_GAME_DEVICE = XQHash_Const8("GAME:");
