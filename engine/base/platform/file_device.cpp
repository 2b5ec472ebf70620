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

XQFILEDEVICE::XQFILEDEVICE() { XQSRWLock_Init(&OperationMutex, "XQFILEDEVICE::OperationMutex"); }

XQFILEDEVICE::~XQFILEDEVICE() {
    XQFILE::UnregisterDevice(this);
    Shutdown();
}

void XQFILEDEVICE::SetNamePrefix(const char* prefix) { NameHash = prefix != nullptr ? XQHash_String8(prefix) : 0; }

int XQFILEDEVICE::IsValidNameChar(char c) const {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ||
           c == '.' || c == '_';
}

int XQFILEDEVICE::IsValidPathChar(char c) const { return IsValidNameChar(c) || c == '/' || c == ':' || c == '\\'; }

int XQFILEDEVICE::IsValidName(const char* name) const {
    if (name == nullptr || *name == 0) return 0;
    int32_t length = 0;
    for (const char* p = name; *p; ++p, ++length) {
        if (!IsValidNameChar(*p)) return 0;
        if (length >= GetMaxNameLength()) return 0;
    }
    return 1;
}

int XQFILEDEVICE::IsValidPath(const char* path) const {
    if (path == nullptr) return 0;
    int32_t length = 0;
    for (const char* p = path; *p; ++p, ++length) {
        if (!IsValidPathChar(*p)) return 0;
        if (length >= GetMaxPathLength()) return 0;
    }
    return 1;
}

namespace {

uint32_t* Unsupported(uint32_t* out) {
    *out = XQFILE_NOT_SUPPORTED;
    return out;
}

}  // namespace

uint32_t* XQFILEDEVICE::Format_LowLevel(uint32_t* out) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char*) {
    XQPath_Init(info);
    return Unsupported(out);
}
uint32_t* XQFILEDEVICE::GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE*, const char*, XQFILE_INFO**, int32_t*) {
    return Unsupported(out);
}
uint32_t* XQFILEDEVICE::Open_LowLevel(uint32_t* out, XQFILEHANDLE*, const char*, uint32_t, uint32_t, uint32_t) {
    return Unsupported(out);
}
uint32_t* XQFILEDEVICE::Delete_LowLevel(uint32_t* out, const char*) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::Truncate_LowLevel(uint32_t* out, const char*, uint64_t) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::CreateFolder_LowLevel(uint32_t* out, const char*) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::Rename_LowLevel(uint32_t* out, const char*, const char*) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::Copy_LowLevel(uint32_t* out, const char*, const char*) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::SetDate_LowLevel(uint32_t* out, const char*, const int64_t*) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::SetFlags_LowLevel(uint32_t* out, const char*, uint32_t) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::SetOwner_LowLevel(uint32_t* out, const char*, uint32_t) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::SetGroup_LowLevel(uint32_t* out, const char*, uint32_t) { return Unsupported(out); }
uint32_t* XQFILEDEVICE::Close_LowLevel(uint32_t* out, XQFILEHANDLE*) {
    *out = XQFILE_SUCCESS;
    return out;
}
uint32_t* XQFILEDEVICE::Read_LowLevel(uint32_t* out, XQFILEHANDLE*, void*, uint64_t, uint64_t) {
    return Unsupported(out);
}
uint32_t* XQFILEDEVICE::Write_LowLevel(uint32_t* out, XQFILEHANDLE*, const void*, uint64_t, uint64_t) {
    return Unsupported(out);
}

uint32_t XQFILEDEVICE::FindFirst(XQFILE_ENTRY* entry, const char*) {
    XQPath_Init(entry);
    return XQFILE_NOT_SUPPORTED;
}
uint32_t XQFILEDEVICE::Transfer(XQFILE_STREAM*, XQFILE_STREAM*, int64_t, int64_t, int64_t) {
    return XQFILE_NOT_SUPPORTED;
}

uint32_t XQFILEDEVICE::SetHandleError(XQFILEHANDLE* handle, uint32_t result, int32_t systemError) {
    return handle != nullptr ? handle->SetError(result, systemError) : result;
}

void XQFILEDEVICE::SetHandleState(XQFILEHANDLE* handle, uint64_t osHandle, uint64_t position, int64_t size) {
    if (handle == nullptr) return;
    // A file opened for appending starts at its end.
    handle->SetState(
        osHandle, handle->WriteMode == XQFILE_APPEND_WRITE && size > 0 ? static_cast<uint64_t>(size) : position, size);
}

uint32_t XQFILEDEVICE::ForwardRequest(XQFILE_STREAM* file, uint32_t request, int64_t a, int64_t b) {
    return file != nullptr ? file->Request(request, a, b) : XQFILE_NULL;
}

uint32_t XQFILEDEVICE::ForwardTransfer(XQFILE_STREAM* file, void* buffer, uint64_t count, uint64_t readWriteCount,
                                       uint64_t* done) {
    if (file == nullptr) {
        if (done != nullptr) *done = 0;
        return XQFILE_NULL;
    }
    bool readWrite = file->ReadMode != XQFILE_NO_READ && file->WriteMode != XQFILE_NO_WRITE;
    return file->Transfer(buffer, readWrite ? readWriteCount : count, done);
}

int XQFILEDEVICE::GetNativeHandle(const XQFILE_STREAM* file) {
    return file != nullptr && file->OsHandle <= 0x7FFFFFFFull ? static_cast<int>(file->OsHandle) : -1;
}

uint32_t XQFILEDEVICE::CheckNativeHandle(const void* file) {
    return file != nullptr ? XQFILE_HAS_NATIVE_HANDLE : XQFILE_NULL;
}

char* XQFILEDEVICE::MakeTempName(XQHEAPINTERFACE* heap, const char* name, const char* prefix, int32_t prefixLength,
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
        NameHash = static_cast<uint32_t>(id);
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
