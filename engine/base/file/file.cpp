#include "engine/base/file/file.h"

#include <cstring>
#include <mutex>
#include <new>

#include "engine/base/file/file_start.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/system.h"
#include "host/os/file.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/file/file.cpp");

// The default device: the machine's own files, paths used as they stand.
class NATIVE_DEVICE : public XQFILEDEVICE {
public:
    uint32_t Open(XQFILE_STREAM* stream, const char* path, int access) override {
        if (stream == nullptr || path == nullptr) return XQFILE_NULL;
        host::FileAccess mode = access == XQFILE_ACCESS_WRITE        ? host::FileAccess::kWrite
                                : access == XQFILE_ACCESS_READ_WRITE ? host::FileAccess::kReadWrite
                                                                     : host::FileAccess::kRead;
        int handle = host::FileOpen(path, mode);
        if (handle < 0) return XQFILE_NOT_FOUND;
        stream->Attach(handle, access);
        return XQFILE_SUCCESS;
    }
    uint32_t GetFileInfo(XQFILE_INFO* info, const char* path) override {
        uint64_t size = 0;
        bool folder = false;
        int64_t modified = 0;
        if (path == nullptr || !host::FileStat(path, &size, &folder, &modified)) return XQFILE_NOT_FOUND;
        if (info != nullptr) {
            info->Size = size;
            info->IsFolder = folder ? 1 : 0;
            info->ModifiedUnixSeconds = modified;
        }
        return XQFILE_SUCCESS;
    }
    uint32_t Delete(const char* path) override {
        return path != nullptr && host::FileDelete(path) ? XQFILE_SUCCESS : XQFILE_NOT_FOUND;
    }
    uint32_t Rename(const char* from, const char* to) override {
        return from != nullptr && to != nullptr && host::FileRename(from, to) ? XQFILE_SUCCESS : XQFILE_IO_ERROR;
    }
};

alignas(XQFILE) unsigned char g_fileMemory[sizeof(XQFILE)];
alignas(NATIVE_DEVICE) unsigned char g_nativeMemory[sizeof(NATIVE_DEVICE)];

using DEVICES = XQINTRUSIVE_LIST<XQFILEDEVICE, &XQFILEDEVICE::Prev, &XQFILEDEVICE::Next>;

bool IsRegistered(const XQFILEDEVICE* device) { return DEVICES::IsLinked(device); }

}  // namespace

// ---- streams ----------------------------------------------------------------------------------

void XQFILE_STREAM::Attach(int handle, int access) {
    Close();
    Handle = handle;
    Access = access;
    Position = 0;
    XQSystem()->OpenFileHandles.fetch_add(1, std::memory_order_relaxed);
}

void XQFILE_STREAM::Close() {
    if (Handle < 0) return;
    host::FileClose(Handle);
    Handle = -1;
    Position = 0;
    XQSystem()->OpenFileHandles.fetch_sub(1, std::memory_order_relaxed);
}

uint32_t* XQFILE_STREAM::Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                              float) {
    uint32_t code = XQFILE_SUCCESS;
    uint64_t moved = 0;
    if (Handle < 0) {
        code = XQFILE_NOT_OPEN;
    } else if (destination == nullptr && count > 0) {
        code = XQFILE_NULL;
    } else {
        int64_t n = host::FileRead(Handle, destination, count, position);
        if (n < 0) {
            code = XQFILE_IO_ERROR;
        } else {
            moved = static_cast<uint64_t>(n);
            if (moved < count) code = XQFILE_EOF;
            Position = position + moved;
        }
    }
    if (done != nullptr) *done = moved;
    if (result != nullptr) *result = code;
    return result;
}

uint32_t* XQFILE_STREAM::Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                               float) {
    uint32_t code = XQFILE_SUCCESS;
    uint64_t moved = 0;
    if (Handle < 0) {
        code = XQFILE_NOT_OPEN;
    } else if (Access == XQFILE_ACCESS_READ) {
        code = XQFILE_READ_ONLY;
    } else if (source == nullptr && count > 0) {
        code = XQFILE_NULL;
    } else {
        int64_t n = host::FileWrite(Handle, source, count, position);
        if (n < 0 || static_cast<uint64_t>(n) != count) code = XQFILE_IO_ERROR;
        if (n > 0) moved = static_cast<uint64_t>(n);
        Position = position + moved;
    }
    if (done != nullptr) *done = moved;
    if (result != nullptr) *result = code;
    return result;
}

uint64_t XQFILE_STREAM::GetSize() {
    if (Handle < 0) return 0;
    int64_t size = host::FileSize(Handle);
    return size < 0 ? 0 : static_cast<uint64_t>(size);
}

bool XQFILE_STREAM::Seek(uint64_t position) {
    if (Handle < 0) return false;
    Position = position;
    return true;
}

uint32_t XQFILE_STREAM::Request(uint32_t request, int64_t, int64_t) {
    if (Handle < 0) return XQFILE_NOT_OPEN;
    if (request != XQFILE_REQUEST_FLUSH) return XQFILE_NOT_SUPPORTED;
    if (Access == XQFILE_ACCESS_READ) return XQFILE_SUCCESS;
    return host::FileFlush(Handle) ? XQFILE_SUCCESS : XQFILE_IO_ERROR;
}

uint32_t XQFILE_STREAM::Transfer(void* buffer, uint64_t count, uint64_t* done) {
    uint32_t result = XQFILE_SUCCESS;
    if (Access == XQFILE_ACCESS_WRITE)
        Write(&result, buffer, Position, count, done, 0.0f);
    else
        Read(&result, buffer, Position, count, done, 0.0f);
    return result;
}

// ---- the manager ------------------------------------------------------------------------------

XQFILE::XQFILE() { XQCriticalSection_Init(&Lock, 1); }

namespace {

// The storage start-up runs once per process, on the first use of the manager. Its steps use the
// manager themselves (loading the stored overrides, for one): calls made by the starting thread
// get the manager at once, other threads wait until the devices are up.
std::once_flag g_startOnce;
thread_local bool t_starting = false;

void StartDevices(XQFILE* files) {
    t_starting = true;
    XQSYSTEM* system = XQSystem();
    XQFILE_START_STATE state;
    state.buildMode = system->OperatingEnvironment;
    XQFile_Start(files, &state, XQFile_DefaultStartHooks());
    // A consumer build whose devices failed carries on as a development build.
    if (state.buildMode != system->OperatingEnvironment) system->OperatingEnvironment = state.buildMode;
    t_starting = false;
}

}  // namespace

XQFILE* XQFILE::Get() {
    static XQFILE* file = [] {
        XQFILE* f = new (g_fileMemory) XQFILE();
        f->RegisterDevice(new (g_nativeMemory) NATIVE_DEVICE(), "");
        return f;
    }();
    if (!t_starting) std::call_once(g_startOnce, StartDevices, file);
    return file;
}

void XQFILE::RegisterDevice(XQFILEDEVICE* device, const char* prefix) {
    if (device == nullptr || device == &Devices) return;
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    DEVICES::Unlink(device);
    std::memset(device->Prefix, 0, sizeof(device->Prefix));
    if (prefix != nullptr) std::strncpy(device->Prefix, prefix, sizeof(device->Prefix) - 1);
    DEVICES::PushFront(&Devices, device);
}

void XQFILE::UnregisterDevice(XQFILEDEVICE* device) {
    if (device == nullptr || !IsRegistered(device)) return;
    XQFILE* file = Get();
    XQCRITICAL_SECTION_SCOPE scope(&file->Lock);
    DEVICES::Unlink(device);
}

XQFILEDEVICE* XQFILE::FindDevice(const char* path, const char** rest) {
    if (rest != nullptr) *rest = path;
    if (path == nullptr) return nullptr;
    // A prefix is the text before a colon of at least two characters ("C:" stays a plain path).
    const char* colon = std::strchr(path, ':');
    size_t prefixLength = colon != nullptr && colon - path >= 2 && std::memchr(path, '/', colon - path) == nullptr
                              ? static_cast<size_t>(colon - path)
                              : 0;
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    for (XQFILEDEVICE* d = Devices.Next; d != &Devices; d = d->Next) {
        size_t length = std::strlen(d->Prefix);
        if (length == prefixLength && (length == 0 || std::strncmp(d->Prefix, path, length) == 0)) {
            if (rest != nullptr) *rest = length == 0 ? path : colon + 1;
            return d;
        }
    }
    return nullptr;
}

uint32_t* XQFILE::GetFileInfoByPath(uint32_t* result, XQFILE_INFO* info, const char* path) {
    const char* rest = nullptr;
    XQFILEDEVICE* device = FindDevice(path, &rest);
    uint32_t code = device == nullptr ? XQFILE_NO_DEVICE : device->GetFileInfo(info, rest);
    if (result != nullptr) *result = code;
    return result;
}

uint32_t* XQFILE::OpenByPath(uint32_t* result, XQFILE_STREAM* stream, const char* path, int access, int, int) {
    const char* rest = nullptr;
    XQFILEDEVICE* device = FindDevice(path, &rest);
    uint32_t code = device == nullptr ? XQFILE_NO_DEVICE : device->Open(stream, rest, access);
    if (result != nullptr) *result = code;
    return result;
}

uint32_t* XQFILE::DeleteByPath(uint32_t* result, const char* path) {
    const char* rest = nullptr;
    XQFILEDEVICE* device = FindDevice(path, &rest);
    uint32_t code = device == nullptr ? XQFILE_NO_DEVICE : device->Delete(rest);
    if (result != nullptr) *result = code;
    return result;
}

uint32_t* XQFILE::LoadByPath(uint32_t* result, XQFILE_DATA* out, const char* path, XQHEAPINTERFACE* heap, int64_t,
                             int64_t sizeLimit) {
    uint32_t code = XQFILE_SUCCESS;
    if (out != nullptr) {
        out->Data = nullptr;
        out->Size = 0;
    }
    XQFILE_STREAM stream;
    Get()->OpenByPath(&code, &stream, path, XQFILE_ACCESS_READ, 5, 3);
    if (code == XQFILE_SUCCESS) {
        uint64_t size = stream.GetSize();
        if (sizeLimit >= 0 && size > static_cast<uint64_t>(sizeLimit)) {
            code = XQFILE_TOO_LARGE;
        } else {
            char* data = static_cast<char*>(
                XQHeap_Allocate(heap != nullptr ? heap : get_global_heap(), size + 1, 0, 0, kFileHash, __LINE__, 0));
            if (data == nullptr) {
                code = XQFILE_OUT_OF_MEMORY;
            } else {
                uint64_t done = 0;
                stream.Read(&code, data, 0, size, &done, 3.402823466e38f);
                if (code == XQFILE_SUCCESS) {
                    data[size] = 0;
                    if (out != nullptr) {
                        out->Data = data;
                        out->Size = size;
                    } else {
                        XQHeap_Free(data);
                    }
                } else {
                    XQHeap_Free(data);
                }
            }
        }
    }
    if (result != nullptr) *result = code;
    return result;
}
