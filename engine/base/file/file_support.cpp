#include "engine/base/file/file_support.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/static_region_heap.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/file/file_support.cpp");

}  // namespace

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

uint32_t XQFile_ResultFromOSError(uint32_t error) {
    constexpr uint32_t kOther = 0x079D6CDCu;
    if (error == 0x800C000Bu) return 0x4ECD1E13u;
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
    return XQWin32_ErrorToResult(error, kOther);
}

XQHEAPINTERFACE* XQFile_Preinit_GetHeap() {
    alignas(16) static unsigned char region[262144];
    static XQSTATIC_REGION_HEAP heap;
    return heap.Get(0xCC7E5EBBu, "XQFile_Preinit_GetHeap", region, sizeof region, kFileHash);
}
