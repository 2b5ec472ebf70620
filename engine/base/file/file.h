#pragma once
// XQFILE: the file-system manager. Paths may start with a device prefix ("DEBUG:xq.dbg"); a path
// without one goes to the default device, which reaches the machine's own files. This is the
// part of the front end the engine base needs: open, information, delete and whole-file load.
// XQFILE_STREAM is an open file as an engine stream.

#include <cstdint>

#include "engine/base/platform/file_device.h"
#include "engine/base/stream/stream.h"
#include "engine/base/threads/critical_section.h"

struct XQHEAPINTERFACE;

inline constexpr uint32_t XQFILE_EOF = 0x614E2156u;
inline constexpr uint32_t XQFILE_NOT_FOUND = XQHash_Const8("NOT_FOUND");
inline constexpr uint32_t XQFILE_NO_DEVICE = XQHash_Const8("NO_DEVICE");
inline constexpr uint32_t XQFILE_IO_ERROR = XQHash_Const8("IO_ERROR");
inline constexpr uint32_t XQFILE_NOT_OPEN = XQHash_Const8("NOT_OPEN");
inline constexpr uint32_t XQFILE_READ_ONLY = 0xE02EDE82u;
inline constexpr uint32_t XQFILE_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQFILE_TOO_LARGE = XQHash_Const8("TOO_LARGE");

// Access modes of XQFILE::OpenByPath.
inline constexpr int XQFILE_ACCESS_READ = 1;
inline constexpr int XQFILE_ACCESS_WRITE = 2;
inline constexpr int XQFILE_ACCESS_READ_WRITE = 3;

// Control requests of XQFILE_STREAM::Request.
inline constexpr uint32_t XQFILE_REQUEST_FLUSH = XQHash_Const8("FLUSH");

struct XQFILE_INFO {
    uint64_t Size = 0;
    int64_t ModifiedUnixSeconds = 0;
    uint8_t IsFolder = 0;
};

// A whole file loaded into memory; free Data with XQHeap_Free.
struct XQFILE_DATA {
    void* Data = nullptr;
    uint64_t Size = 0;
};

class XQFILE_STREAM : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = 0x1D0F5E2Bu;
    XQBASECLASS_TYPE_OPERATIONS(XQFILE_STREAM, XQSTREAM);

    XQFILE_STREAM() = default;
    ~XQFILE_STREAM() override { Close(); }
    XQFILE_STREAM(const XQFILE_STREAM&) = delete;
    XQFILE_STREAM& operator=(const XQFILE_STREAM&) = delete;

    // Reads count bytes at the position; "EOF" when the range passes the end of the file (the
    // bytes before the end are still read).
    uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                   float timeLimit) override;
    uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                    float timeLimit) override;
    uint64_t GetSize() override;
    uint64_t GetPosition() const override { return Position; }
    bool Seek(uint64_t position) override;
    void Close();
    bool IsOpen() const { return Handle >= 0; }
    // A control request on the open file: FLUSH writes buffered data through to storage. Other
    // requests answer NOT_SUPPORTED.
    virtual uint32_t Request(uint32_t request, int64_t a, int64_t b);
    // Moves count bytes at the current position and advances it: a file opened for writing only
    // takes them from the buffer, any other open file reads them into it.
    virtual uint32_t Transfer(void* buffer, uint64_t count, uint64_t* done);
    // Takes over an open host file.
    void Attach(int handle, int access);

    int Handle = -1;
    int Access = 0;
    uint64_t Position = 0;
};

class XQFILE {
public:
    // The manager, created on first use with the default device registered.
    static XQFILE* Get();

    // Adds a device under its prefix (empty: the default device). A device already listed moves
    // to the front.
    void RegisterDevice(XQFILEDEVICE* device, const char* prefix);
    static void UnregisterDevice(XQFILEDEVICE* device);
    // The device for a path and the path's rest after the prefix; null when the prefix names no
    // device.
    XQFILEDEVICE* FindDevice(const char* path, const char** rest);

    uint32_t* GetFileInfoByPath(uint32_t* result, XQFILE_INFO* info, const char* path);
    uint32_t* OpenByPath(uint32_t* result, XQFILE_STREAM* stream, const char* path, int access, int option1,
                         int option2);
    uint32_t* DeleteByPath(uint32_t* result, const char* path);
    // Loads a whole file onto the heap (null: the global heap); sizeLimit -1 means none. The data
    // is followed by one zero byte that Size does not count.
    static uint32_t* LoadByPath(uint32_t* result, XQFILE_DATA* out, const char* path, XQHEAPINTERFACE* heap,
                                int64_t extra, int64_t sizeLimit);

private:
    XQFILE();
    XQFILEDEVICE Devices;  // list head
    XQCRITICAL_SECTION Lock;
};
