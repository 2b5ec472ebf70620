#pragma once
// XQFILEDEVICE: the base of every file device registered with the file front end (XQFILE). A
// device is found by its name hash, the exact CRC-32 of its prefix with the colon ("DEBUG:"). It
// gives the name and path character rules, the temporary-name builder, the presence checks and
// the low-level file operations, each answering NOT_SUPPORTED unless the device implements it.
// Every operation on a device runs with the device's operation lock held shared; an open file
// holds it until it is closed, so unregistering a device waits for both. Also the file
// information record that devices fill, and a loader that reads files relative to a fixed
// directory prefix.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/file/srw_lock.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQFILEHANDLE;
using XQFILE_STREAM = XQFILEHANDLE;
struct XQFILE_DATA;

inline constexpr uint32_t XQFILE_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQFILE_NOT_SUPPORTED = 0xDF7F513Eu;  // NOT_SUPPORTED
inline constexpr uint32_t XQFILE_NULL = 0x135E11FBu;           // NULL
inline constexpr uint32_t XQFILE_NO_HANDLE = 0x05C3C3D8u;
inline constexpr uint32_t XQFILE_NO_DESTINATION = 0x85D0C878u;
inline constexpr uint32_t XQFILE_NO_CALLBACK = 0xF70B668Cu;
inline constexpr uint32_t XQFILE_INVALID_DEVICE_ID = 0xAD923D70u;
inline constexpr uint32_t XQFILE_HAS_NATIVE_HANDLE = 0x73AC8522u;
inline constexpr uint32_t XQFILE_INVALID_TYPE = 0x35E60A45u;

// Directory entry kinds (name hashes) and their values in bits 9-10 of the kind word.
inline constexpr uint32_t XQFILE_ENTRY_FILE = 0xBA0ADBA4u;    // "FILE", 0
inline constexpr uint32_t XQFILE_ENTRY_FOLDER = 0x1C5ACE4Bu;  // FOLDER, 1
inline constexpr uint32_t XQFILE_ENTRY_LINK = 0x2E0CF790u;    // 2
inline constexpr uint32_t XQFILE_ENTRY_DEVICE = 0x926359DDu;  // 3

// Attribute words of a file information record: a writable file, a read-only file, a folder.
inline constexpr uint32_t XQFILE_ATTRIBUTES_NORMAL = 0x92u;
inline constexpr uint32_t XQFILE_ATTRIBUTES_READ_ONLY = 0x124u;
inline constexpr uint32_t XQFILE_ATTRIBUTES_FOLDER = 0x200u;

// The file information record and directory entry: a 32-byte header and a 256-byte name
// (UTF-8, terminated, cut to fit). Lists of entries are arrays of these, 288 bytes apart.
struct XQFILE_ENTRY {
    uint64_t Size;
    int64_t ModifiedTime;  // engine milliseconds of the last write
    uint32_t Attributes;   // the kind in bits 9-10
    uint32_t Reserved[3];
    char Name[256];
};
static_assert(sizeof(XQFILE_ENTRY) == 32 + 256);
using XQFILE_INFO = XQFILE_ENTRY;

void XQPath_Init(XQFILE_ENTRY* entry);
// FOLDER or "FILE"; any other kind gives INVALID_TYPE and changes nothing.
void XQFileEntry_SetKind(XQFILE_ENTRY* entry, uint32_t* result, uint32_t kind);
// The kind's name hash.
uint32_t XQFileEntry_GetKind(const XQFILE_ENTRY* entry);
inline bool XQFileEntry_IsFolder(const XQFILE_ENTRY* entry) {
    return (entry->Attributes & XQFILE_ATTRIBUTES_FOLDER) != 0;
}

// Receives the outcome of XQFILEDEVICE::CallOperation.
class XQFILEDEVICE_CALLBACK : public XQBASECLASS {
public:
    virtual uint32_t OnComplete(uint32_t outcome) = 0;
};

class XQFILEDEVICE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x26B8D901u;
    XQBASECLASS_TYPE_OPERATIONS(XQFILEDEVICE, XQBASECLASS);

    XQFILEDEVICE();
    // Unregisters the device from the file front end (waiting for every operation on it), then
    // calls Shutdown.
    ~XQFILEDEVICE() override;
    XQFILEDEVICE(const XQFILEDEVICE&) = delete;
    XQFILEDEVICE& operator=(const XQFILEDEVICE&) = delete;

    // Sets the name hash from the device prefix with its colon ("DEBUG:").
    void SetNamePrefix(const char* prefix);

    virtual void Shutdown() {}
    virtual uint32_t* GetName(uint32_t* out) const {
        *out = NameHash;
        return out;
    }
    virtual bool IsPresent() { return true; }
    virtual bool IsMediaPresent() { return true; }
    virtual bool IsFormatted() { return true; }
    virtual int IsValidName(const char* name) const;
    virtual int IsValidPath(const char* path) const;
    virtual int IsValidNameChar(char c) const;
    virtual int IsValidPathChar(char c) const;
    virtual int32_t GetMaxNameLength() const { return 256; }
    virtual int32_t GetMaxPathLength() const { return 256; }
    // Bytes free for the caller and total bytes of the device's storage; 0 when unknown.
    virtual uint64_t GetFreeSpace() { return 0; }
    virtual uint64_t GetTotalSpace() { return 0; }
    virtual uint64_t QueryDevice() { return 1; }
    // Allocates prefix[0..prefixLength) + rest + ".$" on the heap; *tempRest points at the rest.
    // Null when the allocation fails.
    virtual char* MakeTempName(XQHEAPINTERFACE* heap, const char* rest, const char* prefix, int32_t prefixLength,
                               char** tempRest) const;
    // True when Rename_LowLevel replaces an existing target in one step. Only a device that
    // cannot gets the target deleted before a second rename attempt.
    virtual bool RenameReplacesTarget() const { return false; }

    // The low-level operations. Each writes its result into `out` and returns it; `rest` is the
    // path after the device prefix.
    virtual uint32_t* Format_LowLevel(uint32_t* out);
    // Clears the record first.
    virtual uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest);
    virtual uint32_t* GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest,
                                             XQFILE_INFO** entries, int32_t* count);
    virtual uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                                    uint32_t writeMode, uint32_t createMode);
    virtual uint32_t* Delete_LowLevel(uint32_t* out, const char* rest);
    virtual uint32_t* Truncate_LowLevel(uint32_t* out, const char* rest, uint64_t size);
    virtual uint32_t* CreateFolder_LowLevel(uint32_t* out, const char* rest);
    virtual uint32_t* Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest);
    virtual uint32_t* Copy_LowLevel(uint32_t* out, const char* fromRest, const char* toRest);
    virtual uint32_t* SetDate_LowLevel(uint32_t* out, const char* rest, const int64_t* date);
    virtual uint32_t* SetFlags_LowLevel(uint32_t* out, const char* rest, uint32_t flags);
    virtual uint32_t* SetOwner_LowLevel(uint32_t* out, const char* rest, uint32_t owner);
    virtual uint32_t* SetGroup_LowLevel(uint32_t* out, const char* rest, uint32_t group);
    virtual uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle);
    virtual uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                                    uint64_t count);
    virtual uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                                     uint64_t count);

    // Clears the entry first.
    virtual uint32_t FindFirst(XQFILE_ENTRY* entry, const char* folder);
    // The operation behind CallOperation.
    virtual uint32_t Transfer(XQFILE_STREAM* source, XQFILE_STREAM* destination, int64_t a, int64_t b, int64_t c);
    virtual int32_t* GetDeviceId(int32_t* out) const {
        *out = static_cast<int32_t>(NameHash);
        return out;
    }
    // Sets the name hash: a non-zero id is stored (SUCCESS); 0 is refused.
    uint32_t SetDeviceId(uint32_t* result, int32_t id);
    // Runs Transfer and hands its outcome to the callback, whose answer is the result.
    static uint32_t CallOperation(XQFILEDEVICE* device, uint32_t* result, XQFILE_STREAM* source,
                                  XQFILE_STREAM* destination, XQFILEDEVICE_CALLBACK* callback, int64_t a, int64_t b,
                                  int64_t c);

    // Helpers for devices that work on their open files.
    // Records a result and the platform's error number on a handle; returns the result.
    static uint32_t SetHandleError(XQFILEHANDLE* handle, uint32_t result, int32_t systemError);
    // Gives a handle its operating-system handle, position and size.
    static void SetHandleState(XQFILEHANDLE* handle, uint64_t osHandle, uint64_t position, int64_t size);
    // Passes a control request with its two integers to the open file.
    static uint32_t ForwardRequest(XQFILE_STREAM* file, uint32_t request, int64_t a, int64_t b);
    // Passes the buffer to the open file's transfer: readWriteCount for a file open for reading and
    // writing, count otherwise.
    static uint32_t ForwardTransfer(XQFILE_STREAM* file, void* buffer, uint64_t count, uint64_t readWriteCount,
                                    uint64_t* done);
    // The open file's host handle; -1 when there is none.
    static int GetNativeHandle(const XQFILE_STREAM* file);
    // HAS_NATIVE_HANDLE for a file, NULL for none.
    static uint32_t CheckNativeHandle(const void* file);

    // Links of the front end's device list (self-linked when not registered), the operation lock
    // and the name hash (0: unnamed).
    XQFILEDEVICE* Prev = this;
    XQFILEDEVICE* Next = this;
    XQSRWLOCK OperationMutex;
    uint32_t NameHash = 0;
};

// Loads files relative to a fixed directory prefix ("DEBUG:metrics_schemas/").
class XQFilePrefixLoader : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x9735BB35u;
    XQBASECLASS_TYPE_OPERATIONS(XQFilePrefixLoader, XQBASECLASS);

    explicit XQFilePrefixLoader(const char* prefix) : Prefix(prefix) {}
    // Loads prefix + name through the file system's whole-file load.
    virtual uint32_t Load(XQFILE_DATA* out, uint32_t* result, const char* name, XQHEAPINTERFACE* heap, int64_t extra);

    const char* Prefix;
};
