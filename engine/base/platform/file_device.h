#pragma once
// XQFILEDEVICE: the base of every file device registered with the file system (XQFILE). It gives
// the name and path character rules, the temporary-name builder, the device id, the operation
// with a completion callback, and the default answer NOT_SUPPORTED for every operation a device
// does not implement. Also the directory entry record devices fill when they list folders, and a
// loader that reads files relative to a fixed directory prefix.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQFILE_STREAM;
struct XQFILE_INFO;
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

// A directory entry: a 32-byte header and a 256-byte name.
struct XQFILE_ENTRY {
    uint64_t Size;
    int64_t ModifiedTime;
    uint32_t Attributes;  // the kind in bits 9-10
    uint32_t Reserved[3];
    char Name[256];
};
static_assert(sizeof(XQFILE_ENTRY) == 32 + 256);

void XQPath_Init(XQFILE_ENTRY* entry);
// FOLDER or "FILE"; any other kind gives INVALID_TYPE and changes nothing.
void XQFileEntry_SetKind(XQFILE_ENTRY* entry, uint32_t* result, uint32_t kind);
// The kind's name hash.
uint32_t XQFileEntry_GetKind(const XQFILE_ENTRY* entry);

// Receives the outcome of XQFILEDEVICE::CallOperation.
class XQFILEDEVICE_CALLBACK : public XQBASECLASS {
public:
    virtual uint32_t OnComplete(uint32_t outcome) = 0;
};

class XQFILEDEVICE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x26B8D901u;
    XQBASECLASS_TYPE_OPERATIONS(XQFILEDEVICE, XQBASECLASS);

    XQFILEDEVICE() = default;
    // Unregisters the device from the file system, then calls OnRemoved.
    ~XQFILEDEVICE() override;
    XQFILEDEVICE(const XQFILEDEVICE&) = delete;
    XQFILEDEVICE& operator=(const XQFILEDEVICE&) = delete;

    virtual void OnRemoved() {}
    virtual int32_t* GetDeviceId(int32_t* out) const {
        *out = DeviceId;
        return out;
    }
    virtual int IsValidName(const char* name) const;
    virtual int IsValidPath(const char* path) const;
    virtual int IsValidNameCharacter(char c) const;
    virtual int IsValidPathCharacter(char c) const;
    virtual int32_t GetMaxNameLength() const { return 256; }
    virtual int32_t GetMaxPathLength() const { return 256; }

    // The file operations; a device answers NOT_SUPPORTED for those it does not implement.
    virtual uint32_t Open(XQFILE_STREAM* stream, const char* path, int access);
    virtual uint32_t GetFileInfo(XQFILE_INFO* info, const char* path);
    // Clears the entry first.
    virtual uint32_t FindFirst(XQFILE_ENTRY* entry, const char* folder);
    virtual uint32_t Delete(const char* path);
    // The operation behind CallOperation.
    virtual uint32_t Transfer(XQFILE_STREAM* source, XQFILE_STREAM* destination, int64_t a, int64_t b, int64_t c);
    virtual uint32_t Rename(const char* from, const char* to);
    virtual uint32_t CreateFolder(const char* path);
    virtual uint32_t DeleteFolder(const char* path);
    virtual uint32_t Flush() { return XQFILE_SUCCESS; }

    // Allocates prefix[0..prefixLength) + name + ".$" on the heap; *nameStart points at the name.
    // Null when the allocation fails.
    char* MakeTemporaryName(XQHEAPINTERFACE* heap, const char* name, const char* prefix, int32_t prefixLength,
                            char** nameStart) const;
    // A non-zero id is stored (SUCCESS); 0 is refused.
    uint32_t SetDeviceId(uint32_t* result, int32_t id);
    // Runs Transfer and hands its outcome to the callback, whose answer is the result.
    static uint32_t CallOperation(XQFILEDEVICE* device, uint32_t* result, XQFILE_STREAM* source,
                                  XQFILE_STREAM* destination, XQFILEDEVICE_CALLBACK* callback, int64_t a, int64_t b,
                                  int64_t c);

    // Helpers for derived devices that work on their open files.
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

    // Links of the file system's device list, and the device's path prefix ("DEBUG" for
    // "DEBUG:file"), empty for the default device.
    XQFILEDEVICE* Prev = this;
    XQFILEDEVICE* Next = this;
    char Prefix[32] = {};
    int32_t DeviceId = 0;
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
