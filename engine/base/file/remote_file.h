#pragma once
// XQREMOTEFILE: the client of the remote file service that serves development paths starting
// with "%depot" and "%out". Requests and replies are little-endian binary messages that start
// with a 32-bit tag; texts are 8-bit, terminated and counted with their terminator. Without a
// connection every operation falls back to the local file front end. A path the service sends
// back must be a relative path that stays inside its device; anything else is refused.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQHEAPINTERFACE;
class XQFILE;
class XQSTRING;
class XQSOCKET;

inline constexpr uint32_t XQREMOTEFILE_KEY = 0xD02CE7B3u;  // object directory key of the client
inline constexpr uint32_t XQREMOTEFILE_RESOLVE_REQUEST = 0x022CF83Fu;
inline constexpr uint32_t XQREMOTEFILE_RESOLVE_REPLY = 0xE4CC82C0u;
inline constexpr uint32_t XQREMOTEFILE_LOAD_REQUEST = 0x36877F25u;
inline constexpr uint32_t XQREMOTEFILE_LOAD_REPLY = 0xFC4F1CF7u;
inline constexpr uint32_t XQREMOTEFILE_SAVE_REQUEST = 0x46E7A1E6u;
inline constexpr uint32_t XQREMOTEFILE_SAVE_REPLY = 0x32212E86u;
inline constexpr uint32_t XQREMOTEFILE_BAD_RESOLVE_REPLY = 0xFA06EBB4u;
inline constexpr uint32_t XQREMOTEFILE_BAD_LOAD_REPLY = 0x9C0361FFu;
inline constexpr uint32_t XQREMOTEFILE_BAD_SAVE_REPLY = 0xEC63BF3Cu;
inline constexpr uint32_t XQREMOTEFILE_BAD_PATH = XQHash_Const8("BAD_PATH");
inline constexpr uint64_t XQREMOTEFILE_MAX_RESOLVED = 4096;

// The connection: exact transfers without a time limit.
class XQREMOTEFILE_CONNECTION {
public:
    virtual uint32_t Send(const void* data, uint64_t size) = 0;
    virtual uint32_t Receive(void* data, uint64_t size) = 0;

protected:
    ~XQREMOTEFILE_CONNECTION() = default;
};

// A connection over a connected stream socket.
class XQREMOTEFILE_SOCKET_CONNECTION : public XQREMOTEFILE_CONNECTION {
public:
    explicit XQREMOTEFILE_SOCKET_CONNECTION(XQSOCKET* socket) : socket_(socket) {}
    virtual ~XQREMOTEFILE_SOCKET_CONNECTION() = default;
    uint32_t Send(const void* data, uint64_t size) override;
    uint32_t Receive(void* data, uint64_t size) override;

private:
    XQSOCKET* socket_;
};

struct XQREMOTEFILE {
    XQHEAPINTERFACE* heap = nullptr;
    XQFILE* local = nullptr;
    XQREMOTEFILE_CONNECTION* connection = nullptr;
};

// Holds a request message until the exchange is over.
struct XQREMOTEFILE_REQUEST {
    void* message = nullptr;
    XQHEAPINTERFACE* heap = nullptr;
};

// True for the development paths the client serves.
bool XQRemoteFile_IsRemotePath(const char* path);

XQREMOTEFILE* XQRemoteFile_Get();
bool XQRemoteFile_IsConnected(const XQREMOTEFILE* client);
uint32_t XQRemoteFile_ResolvePath(XQREMOTEFILE* client, uint32_t* result, const char* path, XQSTRING* output);
uint32_t XQRemoteFile_Load(XQREMOTEFILE* client, uint32_t* result, const char* path, XQSTRING* builder);
uint32_t XQRemoteFile_Save(XQREMOTEFILE* client, uint32_t* result, const char* path, const void* data, uint64_t length);

uint32_t XQRemoteFile_BuildResolveRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap,
                                          const char* path, void** message, uint64_t* size);
uint32_t XQRemoteFile_BuildLoadRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap,
                                       const char* path, void** message, uint64_t* size);
uint32_t XQRemoteFile_BuildSaveRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap,
                                       const char* path, uint64_t dataLength, void** message, uint64_t* size);
uint32_t XQRemoteFile_FreeRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, uint32_t code);
