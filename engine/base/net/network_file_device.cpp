#include "engine/base/net/network_file_device.h"

#include <cstring>

#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/thread.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("network_file_device.cpp");
constexpr float kForever = 3.402823466e38f;
constexpr uint64_t kRecordSize = 288;
constexpr uint64_t kRequestSize = 32 + 2 * (XQNETWORKFILE_MAX_PATH + 1);

void Put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

void Put64(uint8_t* p, uint64_t v) {
    Put32(p, static_cast<uint32_t>(v >> 32));
    Put32(p + 4, static_cast<uint32_t>(v));
}

uint32_t Get32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

uint64_t Get64(const uint8_t* p) { return (static_cast<uint64_t>(Get32(p)) << 32) | Get32(p + 4); }

uint32_t* Done(uint32_t* out, uint32_t code) {
    *out = code;
    return out;
}

// The path of an open file on this device (its temporary name during a safe save); null for a
// handle the front end did not open.
const char* HandlePath(XQFILEHANDLE* handle) {
    return handle->TempName != nullptr ? handle->GetTempRest() : handle->GetRest();
}

// A folder entry's name names one entry of that folder: no separators, no "." or "..".
bool IsPlainName(const char* name) {
    if (name[0] == 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    for (const char* p = name; *p != 0; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') return false;
    return true;
}

}  // namespace

uint32_t XQNETWORKFILE_SOCKET_CONNECTION::Open(const XQNETWORKADDRESS* address) {
    Socket.Close();
    return Socket.Connect(nullptr, address, kForever);
}

uint32_t XQNETWORKFILE_SOCKET_CONNECTION::SendAll(const void* data, uint64_t size) {
    return Socket.SendAll(data, size, kForever);
}

uint32_t XQNETWORKFILE_SOCKET_CONNECTION::ReceiveAll(void* data, uint64_t size) {
    return Socket.ReceiveAll(data, size, kForever);
}

uint32_t XQNetworkFile_ReadModeWord(uint32_t mode) {
    static constexpr uint32_t kWords[] = {XQHash_Const8("INVALID"),     XQHash_Const8("READ"),
                                          XQHash_Const8("STREAM_READ"), XQHash_Const8("NO_READ"),
                                          XQHash_Const8("SHARE_READ"),  0};
    return mode < 6 ? kWords[mode] : 0;
}

uint32_t XQNetworkFile_WriteModeWord(uint32_t mode) {
    static constexpr uint32_t kWords[] = {XQHash_Const8("INVALID"),       XQHash_Const8("WRITE"),
                                          XQHash_Const8("WRITE_THROUGH"), XQHash_Const8("APPEND_WRITE"),
                                          XQHash_Const8("STREAM_WRITE"),  XQHash_Const8("NO_WRITE")};
    return mode < 6 ? kWords[mode] : 0;
}

uint32_t XQNetworkFile_CreateModeWord(uint32_t mode) {
    static constexpr uint32_t kWords[] = {XQHash_Const8("INVALID"), XQHash_Const8("CREATE_IF_NOT_EXIST"),
                                          XQHash_Const8("CREATE_NEW_ALWAYS"), XQHash_Const8("NO_CREATE")};
    return mode < 4 ? kWords[mode] : 0;
}

uint64_t XQNetworkFile_BuildPathRequest(uint8_t* out, uint64_t size, uint32_t op, const char* path) {
    uint64_t n = std::strlen(path) + 1;
    if (n > XQNETWORKFILE_MAX_PATH + 1 || 12 + n > size) return 0;
    Put32(out, op);
    Put32(out + 4, 12);
    Put32(out + 8, static_cast<uint32_t>(n));
    std::memcpy(out + 12, path, n);
    return 12 + n;
}

uint64_t XQNetworkFile_BuildTwoPathRequest(uint8_t* out, uint64_t size, uint32_t op, const char* first,
                                           const char* second) {
    uint64_t a = std::strlen(first) + 1, b = std::strlen(second) + 1;
    if (a > XQNETWORKFILE_MAX_PATH + 1 || b > XQNETWORKFILE_MAX_PATH + 1 || 16 + a + b > size) return 0;
    Put32(out, op);
    Put32(out + 4, 16);
    Put32(out + 8, static_cast<uint32_t>(a));
    Put32(out + 12, static_cast<uint32_t>(b));
    std::memcpy(out + 16, first, a);
    std::memcpy(out + 16 + a, second, b);
    return 16 + a + b;
}

uint64_t XQNetworkFile_BuildOpenRequest(uint8_t* out, uint64_t size, const char* path, uint32_t readMode,
                                        uint32_t writeMode, uint32_t createMode) {
    uint64_t n = std::strlen(path) + 1;
    if (n > XQNETWORKFILE_MAX_PATH + 1 || 24 + n > size) return 0;
    Put32(out, XQNETWORKFILE_OPEN);
    Put32(out + 4, 24);
    Put32(out + 8, static_cast<uint32_t>(n));
    Put32(out + 12, XQNetworkFile_ReadModeWord(readMode));
    Put32(out + 16, XQNetworkFile_WriteModeWord(writeMode));
    Put32(out + 20, XQNetworkFile_CreateModeWord(createMode));
    std::memcpy(out + 24, path, n);
    return 24 + n;
}

uint64_t XQNetworkFile_BuildTransferRequest(uint8_t* out, uint64_t size, uint32_t op, const char* path, uint64_t offset,
                                            uint64_t count) {
    uint64_t n = std::strlen(path) + 1;
    if (n > XQNETWORKFILE_MAX_PATH + 1 || 32 + n > size) return 0;
    Put32(out, op);
    Put32(out + 4, 32);
    Put32(out + 8, static_cast<uint32_t>(n));
    Put32(out + 12, 0);
    Put64(out + 16, offset);
    Put64(out + 24, count);
    std::memcpy(out + 32, path, n);
    return 32 + n;
}

XQNETWORKFILEDEVICE::XQNETWORKFILEDEVICE(XQNETWORKFILE_CONNECTION* connection)
    : Connection(connection != nullptr ? connection : &OwnConnection) {
    XQCriticalSection_Init(&Lock, 1);
    SetNamePrefix("xqnfs:");
}

XQNETWORKFILEDEVICE::~XQNETWORKFILEDEVICE() {
    Connection->Close();
    XQCriticalSection_Destroy(&Lock);
}

uint32_t XQNetworkFileDevice_Mount(XQNETWORKFILEDEVICE* device, uint32_t nameHash) {
    if (device == nullptr) return XQFILE_NULL;
    // A link to a development PC exists only in development runs.
    XQSYSTEM* system = XQSystem();
    if (system == nullptr || system->OperatingEnvironment != XQSYSTEM_ENVIRONMENT_DEVELOPMENT)
        return XQDEBUGCLIENT_WRONG_RUN_MODE;
    device->NameHash = nameHash;
    return XQNetworkFileDevice_Connect(device);
}

namespace {

// Sends a request and takes the 4-byte result; the transport's failure when the exchange fails.
uint32_t Exchange(XQNETWORKFILE_CONNECTION* c, const void* request, uint64_t length, uint32_t* reply) {
    uint8_t word[4];
    uint32_t r = c->SendAll(request, length);
    if (r == XQFILE_SUCCESS) r = c->ReceiveAll(word, 4);
    if (r != XQFILE_SUCCESS) return r;
    *reply = Get32(word);
    return XQFILE_SUCCESS;
}

uint32_t ConnectLocked(XQNETWORKFILEDEVICE* device) {
    XQNETWORKFILE_CONNECTION* c = device->Connection;
    if (c->IsConnected()) return XQFILE_SUCCESS;
    uint32_t last = XQNETWORKFILE_ERROR;
    for (int32_t round = 0; device->ConnectRounds == 0 || round < device->ConnectRounds; ++round) {
        XQNETWORKADDRESS address{};
        uint32_t found = 0;
        XQDEBUGCLIENT::StartService(XQDEBUGCLIENT::Get(), &found, XQNETWORKFILE_SERVICE, &address);
        // Outside development runs the debug client never answers: asking again cannot help.
        if (found == XQDEBUGCLIENT_WRONG_RUN_MODE) return found;
        if (found != XQFILE_SUCCESS) {
            last = found;
            XQThread_SleepMicroseconds(10000);
            continue;
        }
        // The address is the debug client's own server with the service's port.
        last = c->Open(&address);
        if (last != XQFILE_SUCCESS) continue;

        char root[XQNETWORKFILE_MAX_PATH - 32] = {};
        if (XQFEATURECODES* codes = XQFEATURECODES::GetInstance())
            codes->GetString(root, sizeof root, XQNETWORKFILE_ROOT_FEATURE, "");
        if (root[0] == 0) {
            XQSYSTEM* system = XQSystem();
            const char* folder =
                system != nullptr && system->ProgramDirectory != nullptr ? system->ProgramDirectory : "";
            std::strncpy(root, folder, sizeof root - 1);
        }
        char dbg[XQNETWORKFILE_MAX_PATH] = {};
        std::strcpy(dbg, root);
        std::strcat(dbg, "/xqnetworkfile.dbg");
        uint8_t request[kRequestSize];
        uint64_t length = XQNetworkFile_BuildTwoPathRequest(request, sizeof request, XQNETWORKFILE_HELLO, root, dbg);
        uint32_t reply = XQNETWORKFILE_ERROR;
        last = Exchange(c, request, length, &reply);
        if (last == XQFILE_SUCCESS) last = reply;
        if (last == XQFILE_SUCCESS) return last;
        c->Close();
    }
    return last;
}

}  // namespace

uint32_t XQNetworkFileDevice_Connect(XQNETWORKFILEDEVICE* device) {
    XQCRITICAL_SECTION_SCOPE scope(&device->Lock);
    return ConnectLocked(device);
}

uint32_t XQNetworkFileDevice_Request(XQNETWORKFILEDEVICE* device, const void* request, uint64_t length, void* reply,
                                     uint64_t replyLength) {
    XQCRITICAL_SECTION_SCOPE scope(&device->Lock);
    uint32_t r = ConnectLocked(device);
    if (r != XQFILE_SUCCESS) return r;
    r = device->Connection->SendAll(request, length);
    if (r == XQFILE_SUCCESS) r = device->Connection->ReceiveAll(reply, replyLength);
    return r;
}

uint32_t* XQNETWORKFILEDEVICE::Delete_LowLevel(uint32_t* out, const char* rest) {
    uint8_t request[kRequestSize];
    uint64_t length = XQNetworkFile_BuildPathRequest(request, sizeof request, XQNETWORKFILE_DELETE, rest);
    if (length == 0) return Done(out, XQNETWORKFILE_PATH_TOO_LONG);
    uint8_t reply[4];
    Put32(reply, XQNETWORKFILE_ERROR);
    XQNetworkFileDevice_Request(this, request, length, reply, 4);
    return Done(out, Get32(reply));
}

uint32_t* XQNETWORKFILEDEVICE::Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) {
    uint8_t request[kRequestSize];
    uint64_t length =
        XQNetworkFile_BuildTwoPathRequest(request, sizeof request, XQNETWORKFILE_RENAME, oldRest, newRest);
    if (length == 0) return Done(out, XQNETWORKFILE_PATH_TOO_LONG);
    uint8_t reply[4];
    Put32(reply, XQNETWORKFILE_ERROR);
    XQNetworkFileDevice_Request(this, request, length, reply, 4);
    return Done(out, Get32(reply));
}

uint32_t* XQNETWORKFILEDEVICE::GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) {
    if (info == nullptr || rest == nullptr) return Done(out, XQFILE_NULL);
    XQPath_Init(info);
    uint8_t request[kRequestSize];
    uint64_t length = XQNetworkFile_BuildPathRequest(request, sizeof request, XQNETWORKFILE_GET_FILE_INFO, rest);
    if (length == 0) return Done(out, XQNETWORKFILE_PATH_TOO_LONG);
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    uint8_t reply[24];
    uint32_t r = XQNetworkFileDevice_Request(this, request, length, reply, 4);
    if (r != XQFILE_SUCCESS) return Done(out, r);
    r = Get32(reply);
    if (r != XQFILE_SUCCESS) return Done(out, r);
    r = Connection->ReceiveAll(reply + 4, 20);
    if (r != XQFILE_SUCCESS) return Done(out, r);
    std::strncpy(info->Name, rest, 255);
    info->Name[255] = 0;
    info->Size = Get64(reply + 8);
    info->ModifiedTime = static_cast<int64_t>(Get64(reply + 16));
    uint32_t kind = XQFILE_SUCCESS;
    XQFileEntry_SetKind(info, &kind, Get32(reply + 4));
    return Done(out, kind);
}

uint32_t* XQNETWORKFILEDEVICE::GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest,
                                                      XQFILE_INFO** entries, int32_t* count) {
    if (entries == nullptr || count == nullptr || rest == nullptr) return Done(out, XQFILE_NULL);
    *entries = nullptr;
    *count = 0;
    uint8_t request[kRequestSize];
    uint64_t length = XQNetworkFile_BuildPathRequest(request, sizeof request, XQNETWORKFILE_GET_FOLDER_INFO, rest);
    if (length == 0) return Done(out, XQNETWORKFILE_PATH_TOO_LONG);
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    uint8_t reply[8];
    uint32_t r = XQNetworkFileDevice_Request(this, request, length, reply, 4);
    if (r != XQFILE_SUCCESS) return Done(out, r);
    r = Get32(reply);
    if (r != XQFILE_SUCCESS) return Done(out, r);
    r = Connection->ReceiveAll(reply + 4, 4);
    if (r != XQFILE_SUCCESS) return Done(out, r);
    uint32_t n = Get32(reply + 4);
    if (n > XQNETWORKFILE_MAX_ENTRIES) {
        // The rest of the reply cannot be taken: the connection starts afresh.
        Connection->Close();
        return Done(out, XQNETWORKFILE_BAD_REPLY);
    }
    auto* list =
        static_cast<XQFILE_INFO*>(XQHeap_Allocate(heap, (n > 0 ? n : 1) * kRecordSize, 8, 0, kFileHash, __LINE__, 0));
    if (list == nullptr) {
        Connection->Close();
        return Done(out, XQNETWORKFILE_OUT_OF_MEMORY);
    }
    if (n > 0) {
        r = Connection->ReceiveAll(list, n * kRecordSize);
        if (r != XQFILE_SUCCESS) {
            XQHeap_FreeIn(heap, list, kFileHash, __LINE__);
            return Done(out, r);
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t* record = reinterpret_cast<uint8_t*>(list) + i * kRecordSize;
        uint64_t time = Get64(record), size = Get64(record + 8);
        uint32_t a = Get32(record + 16), b = Get32(record + 20), flags = Get32(record + 24);
        XQFILE_INFO& e = list[i];
        e.ModifiedTime = static_cast<int64_t>(time);
        e.Size = size;
        e.Attributes = a;
        e.Reserved[0] = b;
        e.Reserved[1] = flags;
        e.Reserved[2] = 0;
        e.Name[255] = 0;
        if (!IsPlainName(e.Name)) {
            XQHeap_FreeIn(heap, list, kFileHash, __LINE__);
            return Done(out, XQNETWORKFILE_BAD_REPLY);
        }
    }
    *entries = list;
    *count = static_cast<int32_t>(n);
    return Done(out, XQFILE_SUCCESS);
}

uint32_t* XQNETWORKFILEDEVICE::Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                                             uint32_t writeMode, uint32_t createMode) {
    if (handle == nullptr || rest == nullptr) return Done(out, XQFILE_NULL);
    uint8_t request[kRequestSize];
    uint64_t length = XQNetworkFile_BuildOpenRequest(request, sizeof request, rest, readMode, writeMode, createMode);
    if (length == 0) return Done(out, SetHandleError(handle, XQNETWORKFILE_PATH_TOO_LONG, 0));
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    uint8_t reply[16];
    uint32_t r = XQNetworkFileDevice_Request(this, request, length, reply, 4);
    if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, 0));
    r = Get32(reply);
    if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, static_cast<int32_t>(r)));
    r = Connection->ReceiveAll(reply + 4, 12);
    if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, 0));
    uint64_t size = Get64(reply + 8);
    SetHandleState(handle, ~0ull, 0, static_cast<int64_t>(size > 0x7FFFFFFFFFFFFFFFull ? 0 : size));
    return Done(out, XQFILE_SUCCESS);
}

uint32_t* XQNETWORKFILEDEVICE::Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) {
    return Done(out, handle != nullptr ? XQFILE_SUCCESS : XQFILE_NO_HANDLE);
}

uint32_t* XQNETWORKFILEDEVICE::Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                                             uint64_t count) {
    if (handle == nullptr || (destination == nullptr && count != 0)) return Done(out, XQFILE_NULL);
    if (HandlePath(handle) == nullptr) return Done(out, SetHandleError(handle, XQFILE_NO_HANDLE, 0));
    uint8_t request[kRequestSize];
    uint64_t length = XQNetworkFile_BuildTransferRequest(request, sizeof request, XQNETWORKFILE_READ,
                                                         HandlePath(handle), position, count);
    if (length == 0) return Done(out, SetHandleError(handle, XQNETWORKFILE_PATH_TOO_LONG, 0));
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    uint8_t reply[4];
    uint32_t r = XQNetworkFileDevice_Request(this, request, length, reply, 4);
    if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, 0));
    r = Get32(reply);
    if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, static_cast<int32_t>(r)));
    if (count > 0) {
        r = Connection->ReceiveAll(destination, count);
        if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, Connection->LastDetail()));
    }
    return Done(out, XQFILE_SUCCESS);
}

uint32_t* XQNETWORKFILEDEVICE::Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source,
                                              uint64_t position, uint64_t count) {
    if (handle == nullptr || (source == nullptr && count != 0)) return Done(out, XQFILE_NULL);
    if (HandlePath(handle) == nullptr) return Done(out, SetHandleError(handle, XQFILE_NO_HANDLE, 0));
    uint8_t request[kRequestSize];
    uint64_t length = XQNetworkFile_BuildTransferRequest(request, sizeof request, XQNETWORKFILE_WRITE,
                                                         HandlePath(handle), position, count);
    if (length == 0) return Done(out, SetHandleError(handle, XQNETWORKFILE_PATH_TOO_LONG, 0));
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    // No connect here: a device that lost its connection fails in the send.
    uint32_t r = Connection->SendAll(request, length);
    if (r == XQFILE_SUCCESS && count > 0) r = Connection->SendAll(source, count);
    uint8_t reply[4];
    if (r == XQFILE_SUCCESS) r = Connection->ReceiveAll(reply, 4);
    if (r != XQFILE_SUCCESS) return Done(out, SetHandleError(handle, r, Connection->LastDetail()));
    return Done(out, Get32(reply));
}
