#include "engine/base/file/file_support.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/static_region_heap.h"
#include "host/os/file.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/file/file_support.cpp");

}  // namespace

uint32_t* XQFile_SaveByPath(uint32_t* result, const char* path, const void* data, uint64_t size) {
    XQFILE* files = XQFILE::Get();
    const char* rest = nullptr;
    XQFILEDEVICE* device = path != nullptr ? files->FindDevice(path, &rest) : nullptr;
    if (device == nullptr || rest == nullptr) return *result = XQFILE_NO_DEVICE, result;
    if (data == nullptr && size != 0) return *result = XQFILE_NULL, result;
    char temporary[1024];
    uint64_t length = std::strlen(rest);
    if (length + 5 > sizeof temporary) return *result = XQFILE_BAD_PATH, result;
    std::memcpy(temporary, rest, length);
    std::memcpy(temporary + length, ".tmp", 5);

    XQFILE_STREAM stream;
    uint32_t code = device->Open(&stream, temporary, XQFILE_ACCESS_WRITE);
    if (code != XQFILE_SUCCESS) return *result = code, result;
    uint64_t done = 0;
    uint32_t writeResult = XQFILE_SUCCESS;
    if (size != 0) stream.Write(&writeResult, data, 0, size, &done, -1.0f);
    stream.Close();
    if (writeResult != XQFILE_SUCCESS || done != size) {
        device->Delete(temporary);
        return *result = XQFILE_IO_ERROR, result;
    }
    code = device->Rename(temporary, rest);
    if (code != XQFILE_SUCCESS) {
        device->Delete(temporary);
        return *result = code, result;
    }
    return *result = XQFILE_SUCCESS, result;
}

bool XQFile_IsContainedPath(const char* path) {
    if (path == nullptr || path[0] == 0) return false;
    if (path[0] == '/' || path[0] == '\\') return false;
    const char* component = path;
    for (const char* p = path;; ++p) {
        char c = *p;
        if (c == ':') return false;  // drive letters and device prefixes
        if (c != 0 && static_cast<unsigned char>(c) < 32) return false;
        if (c == '/' || c == '\\' || c == 0) {
            uint64_t length = static_cast<uint64_t>(p - component);
            if (length == 2 && component[0] == '.' && component[1] == '.') return false;
            if (c == 0) break;
            component = p + 1;
        }
    }
    return true;
}

XQFILE_FOLDER_DEVICE::XQFILE_FOLDER_DEVICE(const char* folder) {
    uint64_t length = folder != nullptr ? std::strlen(folder) : 0;
    if (length > sizeof folder_ - 2) length = 0;
    if (length != 0) std::memcpy(folder_, folder, length);
    if (length != 0 && folder_[length - 1] != '/') folder_[length++] = '/';
    folder_[length] = 0;
}

bool XQFILE_FOLDER_DEVICE::MakePath(const char* path, char* out, uint64_t capacity) const {
    if (!XQFile_IsContainedPath(path)) return false;
    uint64_t base = std::strlen(folder_);
    uint64_t length = std::strlen(path);
    if (base + length + 1 > capacity) return false;
    std::memcpy(out, folder_, base);
    for (uint64_t i = 0; i < length; ++i) out[base + i] = path[i] == '\\' ? '/' : path[i];
    out[base + length] = 0;
    return true;
}

uint32_t XQFILE_FOLDER_DEVICE::Open(XQFILE_STREAM* stream, const char* path, int access) {
    if (stream == nullptr || path == nullptr) return XQFILE_NULL;
    char full[1024];
    if (!MakePath(path, full, sizeof full)) return XQFILE_BAD_PATH;
    host::FileAccess mode = access == XQFILE_ACCESS_WRITE        ? host::FileAccess::kWrite
                            : access == XQFILE_ACCESS_READ_WRITE ? host::FileAccess::kReadWrite
                                                                 : host::FileAccess::kRead;
    int handle = host::FileOpen(full, mode);
    if (handle < 0) return XQFILE_NOT_FOUND;
    stream->Attach(handle, access);
    return XQFILE_SUCCESS;
}

uint32_t XQFILE_FOLDER_DEVICE::GetFileInfo(XQFILE_INFO* info, const char* path) {
    char full[1024];
    if (path == nullptr || !MakePath(path, full, sizeof full)) return XQFILE_BAD_PATH;
    uint64_t size = 0;
    bool folder = false;
    int64_t modified = 0;
    if (!host::FileStat(full, &size, &folder, &modified)) return XQFILE_NOT_FOUND;
    if (info != nullptr) {
        info->Size = size;
        info->IsFolder = folder ? 1 : 0;
        info->ModifiedUnixSeconds = modified;
    }
    return XQFILE_SUCCESS;
}

uint32_t XQFILE_FOLDER_DEVICE::Delete(const char* path) {
    char full[1024];
    if (path == nullptr || !MakePath(path, full, sizeof full)) return XQFILE_BAD_PATH;
    return host::FileDelete(full) ? XQFILE_SUCCESS : XQFILE_NOT_FOUND;
}

uint32_t XQFILE_FOLDER_DEVICE::Rename(const char* from, const char* to) {
    char fullFrom[1024];
    char fullTo[1024];
    if (from == nullptr || to == nullptr || !MakePath(from, fullFrom, sizeof fullFrom) ||
        !MakePath(to, fullTo, sizeof fullTo))
        return XQFILE_BAD_PATH;
    return host::FileRename(fullFrom, fullTo) ? XQFILE_SUCCESS : XQFILE_IO_ERROR;
}

uint32_t XQFile_ResultFromOSError(uint32_t error) {
    constexpr uint32_t kUnknown = 0xAD26A7C7u;
    constexpr uint32_t kOther = 0x079D6CDCu;
    switch (error) {
        case 0:
            return XQFILE_SUCCESS;
        case 1:
            return 0x6B8D6256u;
        case 2:
            return 0xBE4E2C72u;
        case 3:
            return 0x43E2AFD2u;
        case 5:
            return 0x4EC83E74u;
        case 32:
            return 0x5E7A7182u;
        case 80:
            return 0x53E82EB8u;
        case 112:
            return 0x397741DDu;
        case 0x800C000Bu:
            return 0x4ECD1E13u;
        default:
            break;
    }
    if (error == 15 || error == 26 || error == 35 || error == 37 || (error >= 43 && error <= 79) ||
        (error >= 81 && error <= 99))
        return kUnknown;
    if (error <= 140) {
        // Numbers without a code of their own in this table get a distinct name hash each.
        char name[24] = "OS_ERROR_";
        uint32_t n = error;
        char digits[8];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        int at = 9;
        while (count > 0) name[at++] = digits[--count];
        name[at] = 0;
        return XQHash_String8(name);
    }
    static const struct {
        uint32_t error;
        const char* name;
    } kHttp[] = {
        {12001, "ERROR_WINHTTP_OUT_OF_HANDLES"},
        {12002, nullptr},
        {12004, "ERROR_WINHTTP_INTERNAL_ERROR"},
        {12005, "ERROR_WINHTTP_INVALID_URL"},
        {12006, "ERROR_WINHTTP_UNRECOGNIZED_SCHEME"},
        {12007, "ERROR_WINHTTP_NAME_NOT_RESOLVED"},
        {12009, "ERROR_WINHTTP_INVALID_OPTION"},
        {12011, "ERROR_WINHTTP_OPTION_NOT_SETTABLE"},
        {12012, "ERROR_WINHTTP_SHUTDOWN"},
        {12015, "ERROR_WINHTTP_LOGIN_FAILURE"},
        {12017, "ERROR_WINHTTP_OPERATION_CANCELLED"},
        {12018, "ERROR_WINHTTP_INCORRECT_HANDLE_TYPE"},
        {12019, "ERROR_WINHTTP_INCORRECT_HANDLE_STATE"},
        {12029, "ERROR_WINHTTP_CANNOT_CONNECT"},
        {12030, "ERROR_WINHTTP_CONNECTION_ERROR"},
        {12032, "ERROR_WINHTTP_RESEND_REQUEST"},
        {12037, "ERROR_WINHTTP_SECURE_CERT_DATE_INVALID"},
        {12038, "ERROR_WINHTTP_SECURE_CERT_CN_INVALID"},
        {12044, "ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED"},
        {12045, "ERROR_WINHTTP_SECURE_INVALID_CA"},
        {12057, "ERROR_WINHTTP_SECURE_CERT_REV_FAILED"},
        {12100, "ERROR_WINHTTP_CANNOT_CALL_BEFORE_OPEN"},
        {12101, "ERROR_WINHTTP_CANNOT_CALL_BEFORE_SEND"},
        {12102, "ERROR_WINHTTP_CANNOT_CALL_AFTER_SEND"},
        {12103, "ERROR_WINHTTP_CANNOT_CALL_AFTER_OPEN"},
        {12150, "ERROR_WINHTTP_HEADER_NOT_FOUND"},
        {12152, "ERROR_WINHTTP_INVALID_SERVER_RESPONSE"},
        {12153, "ERROR_WINHTTP_INVALID_HEADER"},
        {12154, "ERROR_WINHTTP_INVALID_QUERY_REQUEST"},
        {12155, "ERROR_WINHTTP_HEADER_ALREADY_EXISTS"},
        {12156, "ERROR_WINHTTP_REDIRECT_FAILED"},
        {12157, "ERROR_WINHTTP_SECURE_CHANNEL_ERROR"},
        {12166, "ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT"},
        {12167, "ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT"},
        {12169, "ERROR_WINHTTP_SECURE_INVALID_CERT"},
        {12170, "ERROR_WINHTTP_SECURE_CERT_REVOKED"},
        {12172, "ERROR_WINHTTP_NOT_INITIALIZED"},
        {12175, "ERROR_WINHTTP_SECURE_FAILURE"},
        {12178, "ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR"},
        {12179, "ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE"},
        {12180, "ERROR_WINHTTP_AUTODETECTION_FAILED"},
        {12181, "ERROR_WINHTTP_HEADER_COUNT_EXCEEDED"},
        {12182, "ERROR_WINHTTP_HEADER_SIZE_OVERFLOW"},
        {12183, "ERROR_WINHTTP_CHUNKED_ENCODING_HEADER_SIZE_OVERFLOW"},
        {12184, "ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW"},
        {12185, "ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY"},
        {12186, "ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY"},
    };
    for (const auto& entry : kHttp)
        if (entry.error == error) return entry.name != nullptr ? XQHash_String8(entry.name) : 0x4ECD1E13u;
    return kOther;
}

XQHEAPINTERFACE* XQFile_Preinit_GetHeap() {
    alignas(16) static unsigned char region[262144];
    static XQSTATIC_REGION_HEAP heap;
    return heap.Get(0xCC7E5EBBu, "XQFile_Preinit_GetHeap", region, sizeof region, kFileHash);
}
