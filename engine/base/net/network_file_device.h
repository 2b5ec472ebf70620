#pragma once
// XQNETWORKFILEDEVICE: the "xqnfs:" file device of development builds. Every file operation goes
// over one TCP connection to the development PC's network file service, which the debug client
// names (so the device only ever connects to the debug client's configured address). Requests
// and replies are big-endian: a request is an op word, its header length, its further header
// fields, then NUL-terminated paths (lengths count the NUL) and, for a write, the data; every
// reply begins with a result word. Names in folder replies must stay inside the folder.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/net/socket.h"
#include "engine/base/platform/file_device.h"
#include "engine/base/threads/critical_section.h"

inline constexpr uint32_t XQNETWORKFILE_HELLO = 0xC1446436u;
inline constexpr uint32_t XQNETWORKFILE_DELETE = 0xCAEABB01u;
inline constexpr uint32_t XQNETWORKFILE_GET_FILE_INFO = 0xC64D1E8Eu;
inline constexpr uint32_t XQNETWORKFILE_GET_FOLDER_INFO = 0x31BC6DC4u;
inline constexpr uint32_t XQNETWORKFILE_OPEN = 0x92E56E10u;
inline constexpr uint32_t XQNETWORKFILE_READ = 0xAEC2ACD3u;
inline constexpr uint32_t XQNETWORKFILE_WRITE = 0x8A3FB8EFu;
inline constexpr uint32_t XQNETWORKFILE_RENAME = 0x296593C8u;
inline constexpr uint32_t XQNETWORKFILE_ERROR = 0xAA897EC1u;
inline constexpr uint32_t XQNETWORKFILE_OUT_OF_MEMORY = 0x213A9091u;
// A reply the device cannot take: a folder entry whose name leaves the folder, or more entries
// than the device lists.
inline constexpr uint32_t XQNETWORKFILE_BAD_REPLY = XQHash_Const8("BAD_REPLY");
// A path too long for a request.
inline constexpr uint32_t XQNETWORKFILE_PATH_TOO_LONG = XQHash_Const8("PATH_TOO_LONG");
// The string feature code naming the root folder the service serves.
inline constexpr uint32_t XQNETWORKFILE_ROOT_FEATURE = 0xF87CAA5Fu;
inline constexpr const char* XQNETWORKFILE_SERVICE = "XQNetworkFileServer";
inline constexpr uint64_t XQNETWORKFILE_MAX_PATH = 1024;
inline constexpr uint32_t XQNETWORKFILE_MAX_ENTRIES = 65536;

// The connection under the device: a TCP socket to the service, or a stand-in (tests, fuzzing).
class XQNETWORKFILE_CONNECTION {
public:
    virtual ~XQNETWORKFILE_CONNECTION() = default;
    virtual bool IsConnected() = 0;
    // Connects to the service's address; "SUCCESS" or the failure.
    virtual uint32_t Open(const XQNETWORKADDRESS* address) = 0;
    virtual void Close() = 0;
    // Exact transfers without a time limit; the result of the socket.
    virtual uint32_t SendAll(const void* data, uint64_t size) = 0;
    virtual uint32_t ReceiveAll(void* data, uint64_t size) = 0;
    // The detail of the last failure (a system error number).
    virtual int32_t LastDetail() = 0;
};

class XQNETWORKFILE_SOCKET_CONNECTION : public XQNETWORKFILE_CONNECTION {
public:
    bool IsConnected() override { return Socket.IsOpen() && Socket.Connected != 0; }
    uint32_t Open(const XQNETWORKADDRESS* address) override;
    void Close() override { Socket.Close(); }
    uint32_t SendAll(const void* data, uint64_t size) override;
    uint32_t ReceiveAll(void* data, uint64_t size) override;
    int32_t LastDetail() override { return Socket.LastDetail; }

    XQSOCKET Socket{"XQNETWORKFILEDEVICE"};
};

class XQNETWORKFILEDEVICE : public XQFILEDEVICE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQNETWORKFILEDEVICE");
    XQBASECLASS_TYPE_OPERATIONS(XQNETWORKFILEDEVICE, XQFILEDEVICE);

    // Over the device's own socket, or over a connection the caller keeps alive.
    explicit XQNETWORKFILEDEVICE(XQNETWORKFILE_CONNECTION* connection = nullptr);
    ~XQNETWORKFILEDEVICE() override;

    uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) override;
    uint32_t* GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest, XQFILE_INFO** entries,
                                     int32_t* count) override;
    uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                            uint32_t writeMode, uint32_t createMode) override;
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override;
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) override;
    uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                            uint64_t count) override;
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override;

    XQCRITICAL_SECTION Lock;
    XQNETWORKFILE_SOCKET_CONNECTION OwnConnection;
    XQNETWORKFILE_CONNECTION* Connection;
    // Rounds of asking for the service before Connect gives up (0: it never does).
    int32_t ConnectRounds = 0;
};

// Development builds only: stores the name hash and connects.
uint32_t XQNetworkFileDevice_Mount(XQNETWORKFILEDEVICE* device, uint32_t nameHash);
// Asks the debug client for the service, connects and says hello, until the service accepts.
uint32_t XQNetworkFileDevice_Connect(XQNETWORKFILEDEVICE* device);
// Connects when needed, sends the request whole and receives a reply of exactly replyLength bytes.
uint32_t XQNetworkFileDevice_Request(XQNETWORKFILEDEVICE* device, const void* request, uint64_t length, void* reply,
                                     uint64_t replyLength);

// Request builders: the request's length, 0 when it does not fit `size` bytes.
uint64_t XQNetworkFile_BuildPathRequest(uint8_t* out, uint64_t size, uint32_t op, const char* path);
uint64_t XQNetworkFile_BuildTwoPathRequest(uint8_t* out, uint64_t size, uint32_t op, const char* first,
                                           const char* second);
uint64_t XQNetworkFile_BuildOpenRequest(uint8_t* out, uint64_t size, const char* path, uint32_t readMode,
                                        uint32_t writeMode, uint32_t createMode);
uint64_t XQNetworkFile_BuildTransferRequest(uint8_t* out, uint64_t size, uint32_t op, const char* path, uint64_t offset,
                                            uint64_t count);
// The mode words of the front end's mode numbers (0 beyond the table).
uint32_t XQNetworkFile_ReadModeWord(uint32_t mode);
uint32_t XQNetworkFile_WriteModeWord(uint32_t mode);
uint32_t XQNetworkFile_CreateModeWord(uint32_t mode);
