#include "engine/base/platform/file_device.h"

#include <cstring>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/platform/file_device.cpp");
constexpr uint32_t kKindMask = 3u << 9;

}  // namespace

void XQPath_Init(XQFILE_ENTRY* entry) {
    if (entry != nullptr) std::memset(entry, 0, sizeof(*entry));
}

void XQFileEntry_SetKind(XQFILE_ENTRY* entry, uint32_t* result, uint32_t kind) {
    uint32_t code = XQFILE_SUCCESS;
    if (entry == nullptr) {
        code = XQFILE_NULL;
    } else if (kind == XQFILE_ENTRY_FOLDER) {
        entry->Attributes = (entry->Attributes & ~kKindMask) | (1u << 9);
    } else if (kind == XQFILE_ENTRY_FILE) {
        entry->Attributes &= ~kKindMask;
    } else {
        code = XQFILE_INVALID_TYPE;
    }
    if (result != nullptr) *result = code;
}

uint32_t XQFileEntry_GetKind(const XQFILE_ENTRY* entry) {
    static const uint32_t kKinds[4] = {XQFILE_ENTRY_FILE, XQFILE_ENTRY_FOLDER, XQFILE_ENTRY_LINK, XQFILE_ENTRY_DEVICE};
    return entry != nullptr ? kKinds[(entry->Attributes >> 9) & 3u] : 0;
}

XQFILEDEVICE::~XQFILEDEVICE() {
    XQFILE::UnregisterDevice(this);
    OnRemoved();
}

int XQFILEDEVICE::IsValidNameCharacter(char c) const {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ||
           c == '.' || c == '_';
}

int XQFILEDEVICE::IsValidPathCharacter(char c) const {
    return IsValidNameCharacter(c) || c == '/' || c == ':' || c == '\\';
}

int XQFILEDEVICE::IsValidName(const char* name) const {
    if (name == nullptr || *name == 0) return 0;
    int32_t length = 0;
    for (const char* p = name; *p; ++p, ++length) {
        if (!IsValidNameCharacter(*p)) return 0;
        if (length >= GetMaxNameLength()) return 0;
    }
    return 1;
}

int XQFILEDEVICE::IsValidPath(const char* path) const {
    if (path == nullptr) return 0;
    int32_t length = 0;
    for (const char* p = path; *p; ++p, ++length) {
        if (!IsValidPathCharacter(*p)) return 0;
        if (length >= GetMaxPathLength()) return 0;
    }
    return 1;
}

uint32_t XQFILEDEVICE::Open(XQFILE_STREAM*, const char*, int) { return XQFILE_NOT_SUPPORTED; }
uint32_t XQFILEDEVICE::GetFileInfo(XQFILE_INFO*, const char*) { return XQFILE_NOT_SUPPORTED; }
uint32_t XQFILEDEVICE::FindFirst(XQFILE_ENTRY* entry, const char*) {
    XQPath_Init(entry);
    return XQFILE_NOT_SUPPORTED;
}
uint32_t XQFILEDEVICE::Delete(const char*) { return XQFILE_NOT_SUPPORTED; }
uint32_t XQFILEDEVICE::Transfer(XQFILE_STREAM*, XQFILE_STREAM*, int64_t, int64_t, int64_t) {
    return XQFILE_NOT_SUPPORTED;
}
uint32_t XQFILEDEVICE::Rename(const char*, const char*) { return XQFILE_NOT_SUPPORTED; }
uint32_t XQFILEDEVICE::CreateFolder(const char*) { return XQFILE_NOT_SUPPORTED; }
uint32_t XQFILEDEVICE::DeleteFolder(const char*) { return XQFILE_NOT_SUPPORTED; }

uint32_t XQFILEDEVICE::ForwardRequest(XQFILE_STREAM* file, uint32_t request, int64_t a, int64_t b) {
    return file != nullptr ? file->Request(request, a, b) : XQFILE_NULL;
}

uint32_t XQFILEDEVICE::ForwardTransfer(XQFILE_STREAM* file, void* buffer, uint64_t count, uint64_t readWriteCount,
                                       uint64_t* done) {
    if (file == nullptr) {
        if (done != nullptr) *done = 0;
        return XQFILE_NULL;
    }
    return file->Transfer(buffer, file->Access == XQFILE_ACCESS_READ_WRITE ? readWriteCount : count, done);
}

int XQFILEDEVICE::GetNativeHandle(const XQFILE_STREAM* file) { return file != nullptr ? file->Handle : -1; }

uint32_t XQFILEDEVICE::CheckNativeHandle(const void* file) {
    return file != nullptr ? XQFILE_HAS_NATIVE_HANDLE : XQFILE_NULL;
}

char* XQFILEDEVICE::MakeTemporaryName(XQHEAPINTERFACE* heap, const char* name, const char* prefix, int32_t prefixLength,
                                      char** nameStart) const {
    if (name == nullptr) name = "";
    if (prefix == nullptr || prefixLength < 0) prefixLength = 0;
    size_t nameLength = std::strlen(name);
    char* text = static_cast<char*>(
        XQHeap_Allocate(heap, nameLength + static_cast<uint64_t>(prefixLength) + 3, 0, 0, kFileHash, __LINE__, 0));
    if (text == nullptr) return nullptr;
    if (prefixLength > 0) std::memcpy(text, prefix, static_cast<size_t>(prefixLength));
    std::memcpy(text + prefixLength, name, nameLength);
    std::memcpy(text + prefixLength + nameLength, ".$", 3);
    if (nameStart != nullptr) *nameStart = text + prefixLength;
    return text;
}

uint32_t XQFILEDEVICE::SetDeviceId(uint32_t* result, int32_t id) {
    uint32_t code = XQFILE_SUCCESS;
    if (id == 0)
        code = XQFILE_INVALID_DEVICE_ID;
    else
        DeviceId = id;
    if (result != nullptr) *result = code;
    return code;
}

uint32_t XQFILEDEVICE::CallOperation(XQFILEDEVICE* device, uint32_t* result, XQFILE_STREAM* source,
                                     XQFILE_STREAM* destination, XQFILEDEVICE_CALLBACK* callback, int64_t a, int64_t b,
                                     int64_t c) {
    uint32_t code;
    if (device == nullptr)
        code = XQFILE_NULL;
    else if (source == nullptr)
        code = XQFILE_NO_HANDLE;
    else if (destination == nullptr)
        code = XQFILE_NO_DESTINATION;
    else if (callback == nullptr)
        code = XQFILE_NO_CALLBACK;
    else
        code = callback->OnComplete(device->Transfer(source, destination, a, b, c));
    if (result != nullptr) *result = code;
    return code;
}

uint32_t XQFilePrefixLoader::Load(XQFILE_DATA* out, uint32_t* result, const char* name, XQHEAPINTERFACE* heap,
                                  int64_t extra) {
    XQSTRING path(heap, 0, 1, true, kFileHash, __LINE__);
    const char* prefix = Prefix != nullptr ? Prefix : "";
    const char* file = name != nullptr ? name : "";
    path.Append8(prefix, static_cast<int32_t>(std::strlen(prefix)));
    path.Append8(file, static_cast<int32_t>(std::strlen(file)));
    uint32_t code = 0;
    XQFILE::LoadByPath(&code, out, path.GetText8(), heap, extra, -1);
    if (result != nullptr) *result = code;
    return code;
}
