#include "engine/base/file/remote_file.h"

#include <atomic>
#include <cstring>

#include "engine/base/boot/boot.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/socket.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/file/remote_file.cpp");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = 0x213A9091u;
constexpr uint32_t kAlreadyInitialized = 0xBA484D66u;

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Get64(const uint8_t* p) { return uint64_t(Get32(p)) | uint64_t(Get32(p + 4)) << 32; }

uint32_t Build(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap, bool needHeap, uint32_t tag,
               const char* path, const uint64_t* dataLength, void** message, uint64_t* size) {
    if (holder->message != nullptr) return *result = kAlreadyInitialized;
    if (heap == nullptr && needHeap) return *result = 0x67ED21B0u;
    if (path == nullptr || path[0] == 0) return *result = 0x1BFDA140u;
    if (message == nullptr) return *result = 0x589DF79Fu;
    if (*message != nullptr) return *result = 0x9AAFC9BCu;
    if (size == nullptr) return *result = 0x533EDBE5u;
    if (*size != 0) return *result = 0xF368E5F3u;
    if (heap == nullptr) heap = get_global_heap();
    uint64_t nameLength = std::strlen(path) + 1;
    uint64_t header = dataLength != nullptr ? 16 : 8;
    auto* bytes = static_cast<uint8_t*>(XQHeap_Allocate(heap, header + nameLength, 8, 0, kFileHash, __LINE__, 0));
    if (bytes == nullptr) return *result = kOutOfMemory;
    Put32(bytes, tag);
    Put32(bytes + 4, static_cast<uint32_t>(nameLength));
    if (dataLength != nullptr) Put64(bytes + 8, *dataLength);
    std::memcpy(bytes + header, path, nameLength);
    holder->message = bytes;
    holder->heap = heap;
    *message = bytes;
    *size = header + nameLength;
    return *result = kSuccess;
}

}  // namespace

uint32_t XQREMOTEFILE_SOCKET_CONNECTION::Send(const void* data, uint64_t size) {
    return socket_->SendAll(data, size, XQSOCKET_WAIT_FOREVER);
}
uint32_t XQREMOTEFILE_SOCKET_CONNECTION::Receive(void* data, uint64_t size) {
    return socket_->ReceiveAll(data, size, XQSOCKET_WAIT_FOREVER);
}

bool XQRemoteFile_IsRemotePath(const char* path) {
    return path != nullptr && (std::strncmp(path, "%depot", 6) == 0 || std::strncmp(path, "%out", 4) == 0);
}

XQREMOTEFILE* XQRemoteFile_Get() {
    // Looked up once; the client is published by another module before the first file access.
    static std::atomic<int> looked{0};
    static std::atomic<XQREMOTEFILE*> client{nullptr};
    if (looked.load(std::memory_order_acquire) == 0) {
        client.store(static_cast<XQREMOTEFILE*>(XQBOOT::GetGlobalModuleData()->Find(XQREMOTEFILE_KEY, nullptr)));
        looked.store(1, std::memory_order_release);
    }
    return client.load();
}

bool XQRemoteFile_IsConnected(const XQREMOTEFILE* client) { return client != nullptr && client->connection != nullptr; }

uint32_t XQRemoteFile_BuildResolveRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap,
                                          const char* path, void** message, uint64_t* size) {
    return Build(holder, result, heap, false, XQREMOTEFILE_RESOLVE_REQUEST, path, nullptr, message, size);
}
uint32_t XQRemoteFile_BuildLoadRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap,
                                       const char* path, void** message, uint64_t* size) {
    return Build(holder, result, heap, true, XQREMOTEFILE_LOAD_REQUEST, path, nullptr, message, size);
}
uint32_t XQRemoteFile_BuildSaveRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, XQHEAPINTERFACE* heap,
                                       const char* path, uint64_t dataLength, void** message, uint64_t* size) {
    return Build(holder, result, heap, false, XQREMOTEFILE_SAVE_REQUEST, path, &dataLength, message, size);
}
uint32_t XQRemoteFile_FreeRequest(XQREMOTEFILE_REQUEST* holder, uint32_t* result, uint32_t code) {
    if (holder->message != nullptr) XQHeap_FreeIn(holder->heap, holder->message, kFileHash, __LINE__);
    holder->message = nullptr;
    holder->heap = nullptr;
    return *result = code;
}

uint32_t XQRemoteFile_ResolvePath(XQREMOTEFILE* client, uint32_t* result, const char* path, XQSTRING* output) {
    if (path == nullptr || output == nullptr) return *result = 0x1BFDA140u;
    if (!XQRemoteFile_IsConnected(client)) {
        int32_t length = static_cast<int32_t>(std::strlen(path));
        return *result = output->Append8(path, length) == length ? kSuccess : kOutOfMemory;
    }
    XQREMOTEFILE_REQUEST request;
    void* message = nullptr;
    uint64_t size = 0;
    if (XQRemoteFile_BuildResolveRequest(&request, result, client->heap, path, &message, &size) != kSuccess)
        return *result;
    uint32_t code = client->connection->Send(message, size);
    uint8_t header[12];
    if (code == kSuccess) code = client->connection->Receive(header, sizeof header);
    if (code != kSuccess) return XQRemoteFile_FreeRequest(&request, result, code);
    if (Get32(header) != XQREMOTEFILE_RESOLVE_REPLY)
        return XQRemoteFile_FreeRequest(&request, result, XQREMOTEFILE_BAD_RESOLVE_REPLY);
    uint32_t replyCode = Get32(header + 4);
    uint32_t length = Get32(header + 8);
    if (replyCode != kSuccess) return XQRemoteFile_FreeRequest(&request, result, replyCode);
    if (length > XQREMOTEFILE_MAX_RESOLVED) return XQRemoteFile_FreeRequest(&request, result, kOutOfMemory);
    char text[XQREMOTEFILE_MAX_RESOLVED + 1];
    code = length != 0 ? client->connection->Receive(text, length) : kSuccess;
    if (code != kSuccess) return XQRemoteFile_FreeRequest(&request, result, code);
    text[length] = 0;
    uint64_t textLength = strnlen(text, length);  // the count includes the terminator
    text[textLength] = 0;
    // The service names a file relative to its device: never an absolute path, another device or
    // a way out through "..".
    if (!XQFile_IsContainedPath(text)) return XQRemoteFile_FreeRequest(&request, result, XQREMOTEFILE_BAD_PATH);
    int32_t written = output->Append8(text, static_cast<int32_t>(textLength));
    return XQRemoteFile_FreeRequest(&request, result,
                                    written == static_cast<int32_t>(textLength) ? kSuccess : kOutOfMemory);
}

uint32_t XQRemoteFile_Load(XQREMOTEFILE* client, uint32_t* result, const char* path, XQSTRING* builder) {
    if (path == nullptr || builder == nullptr) return *result = 0x1BFDA140u;
    if (!XQRemoteFile_IsConnected(client)) {
        XQFILE_DATA data;
        XQFILE::LoadByPath(result, &data, path, nullptr, 0, -1);
        if (*result == XQFILE_SUCCESS) {
            if (builder->WriteRaw(data.Data, data.Size) != data.Size) *result = kOutOfMemory;
            XQHeap_Free(data.Data);
        }
        return *result;
    }
    XQREMOTEFILE_REQUEST request;
    void* message = nullptr;
    uint64_t size = 0;
    if (XQRemoteFile_BuildLoadRequest(&request, result, client->heap, path, &message, &size) != kSuccess)
        return *result;
    uint32_t code = client->connection->Send(message, size);
    uint8_t header[16];
    if (code == kSuccess) code = client->connection->Receive(header, sizeof header);
    if (code != kSuccess) return XQRemoteFile_FreeRequest(&request, result, code);
    if (Get32(header) != XQREMOTEFILE_LOAD_REPLY)
        return XQRemoteFile_FreeRequest(&request, result, XQREMOTEFILE_BAD_LOAD_REPLY);
    uint32_t replyCode = Get32(header + 4);
    uint64_t remaining = Get64(header + 8);
    if (replyCode != kSuccess) return XQRemoteFile_FreeRequest(&request, result, replyCode);
    uint8_t chunk[16384];
    while (remaining > 0) {
        uint64_t part = remaining < sizeof chunk ? remaining : sizeof chunk;
        code = client->connection->Receive(chunk, part);
        if (code != kSuccess) return XQRemoteFile_FreeRequest(&request, result, code);
        if (builder->WriteRaw(chunk, part) != part) return XQRemoteFile_FreeRequest(&request, result, kOutOfMemory);
        remaining -= part;
    }
    return XQRemoteFile_FreeRequest(&request, result, kSuccess);
}

uint32_t XQRemoteFile_Save(XQREMOTEFILE* client, uint32_t* result, const char* path, const void* data,
                           uint64_t length) {
    if (!XQRemoteFile_IsConnected(client)) return *XQFILE::Get()->Save(result, path, data, 0, length);
    XQREMOTEFILE_REQUEST request;
    void* message = nullptr;
    uint64_t size = 0;
    if (XQRemoteFile_BuildSaveRequest(&request, result, client->heap, path, length, &message, &size) != kSuccess)
        return *result;
    uint32_t code = client->connection->Send(message, size);
    if (code == kSuccess && length != 0) code = client->connection->Send(data, length);
    uint8_t reply[8];
    if (code == kSuccess) code = client->connection->Receive(reply, sizeof reply);
    if (code != kSuccess) return XQRemoteFile_FreeRequest(&request, result, code);
    if (Get32(reply) != XQREMOTEFILE_SAVE_REPLY)
        return XQRemoteFile_FreeRequest(&request, result, XQREMOTEFILE_BAD_SAVE_REPLY);
    return XQRemoteFile_FreeRequest(&request, result, Get32(reply + 4));
}
