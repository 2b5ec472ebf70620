#include "engine/base/file/file.h"

#include <cstring>
#include <mutex>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/file/file_start.h"
#include "engine/base/file/file_support.h"
#include "engine/base/file/remote_file.h"
#include "engine/base/file/win32_file_device.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/system.h"
#include "host/os/os.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/file/file.cpp");
constexpr float kNoLimit = 3.402823466e38f;

// Event names and field keys.
constexpr uint32_t kEventOpen = 0x04422C9Au;
constexpr uint32_t kEventDelete = 0x3DBE79B1u;
constexpr uint32_t kEventTruncate = 0xA45966D6u;
constexpr uint32_t kEventCreateFolder = 0x4DE843FEu;
constexpr uint32_t kEventFormat = 0xD91677E9u;
constexpr uint32_t kEventGetFileInfo = 0x9BB25458u;
constexpr uint32_t kEventGetFolderInfo = 0x489763BBu;
constexpr uint32_t kEventRename = 0xDE315178u;
constexpr uint32_t kEventSetDate = 0xF0D2B3EAu;
constexpr uint32_t kKeyFilename = 0xC57D8B33u;
constexpr uint32_t kKeyRealFilename = 0xAE3B7122u;
constexpr uint32_t kKeyDeviceName = 0x16D9118Bu;
constexpr uint32_t kKeyReadMode = 0x1209726Bu;
constexpr uint32_t kKeyWriteMode = 0xD7BC27A9u;
constexpr uint32_t kKeyCreateMode = 0x2A45566Bu;
constexpr uint32_t kKeyResult = 0xE3920695u;
constexpr uint32_t kKeyFrom = 0x19280E4Eu;
constexpr uint32_t kKeyTo = 0x4203F666u;
constexpr uint32_t kKeyFile = 0x2CAD992Eu;
constexpr uint32_t kKeyDate = 0x0AAC9844u;
constexpr uint32_t kKeyFlags = 0xCAC46EBEu;
constexpr uint32_t kKeyOwner = 0xB7BC9782u;
constexpr uint32_t kKeyGroup = 0xAC016BC1u;
constexpr uint32_t kRemoteDevice = 0xD873BC47u;

using DEVICES = XQINTRUSIVE_LIST<XQFILEDEVICE, &XQFILEDEVICE::Prev, &XQFILEDEVICE::Next>;
using HANDLES = XQINTRUSIVE_LIST<XQFILEHANDLE, &XQFILEHANDLE::Prev, &XQFILEHANDLE::Next>;
using LISTENERS = XQINTRUSIVE_LIST<XQFILE_LISTENER, &XQFILE_LISTENER::Prev, &XQFILE_LISTENER::Next>;

bool Failed(uint32_t result) { return result != XQFILE_SUCCESS && result != 0; }

// One line on the channel "XQFILE". Hash arguments use the name-hash formatter.
struct ARG {
    XQFORMAT_ARGUMENT value;
};
ARG Hash(const uint32_t* value) { return {{value, XQFormat_NameHash}}; }
ARG Text(const char* const* value) { return {{value, XQFormat_String8}}; }
ARG U64(const uint64_t* value) { return {{value, XQFormat_UInt64}}; }
ARG I32(const int32_t* value) { return {{value, XQFormat_Int32}}; }
ARG I64(const int64_t* value) { return {{value, XQFormat_Int64}}; }

template <class... A>
void Line(const char* function, int line, const char16_t* message, A... args) {
    if (XQLog_IsEnabled() == 0) return;
    XQFORMAT_ARGUMENTS<sizeof...(A) == 0 ? 1 : sizeof...(A)> list{args.value...};
    XQLog_Print("xqfile", function, line, "XQFILE", message, list.List());
}

// Builds the event fields only when somebody listens.
class EVENT {
public:
    EVENT(XQFILE* files, uint32_t name) : files_(files), name_(name) {
        if (files_->HasListeners()) fields_ = new (memory_) XQFIELDLIST(files_->GetHeap(), 8);
    }
    ~EVENT() {
        if (fields_ == nullptr) return;
        files_->NotifyListeners(name_, fields_);
        fields_->~XQFIELDLIST();
    }
    void Text(uint32_t key, const char* text) {
        uint32_t r = 0;
        if (fields_ != nullptr) fields_->SetString8(&r, key, text != nullptr ? text : "");
    }
    void Hash(uint32_t key, uint32_t value) {
        uint32_t r = 0;
        if (fields_ != nullptr) fields_->SetStringCrc(&r, key, value);
    }
    void U32(uint32_t key, uint32_t value) {
        uint32_t r = 0;
        if (fields_ != nullptr) fields_->SetU32(&r, key, value);
    }
    void Date(uint32_t key, int64_t value) {
        uint32_t r = 0;
        if (fields_ != nullptr) fields_->SetXQDate(&r, key, &value);
    }

private:
    XQFILE* files_;
    uint32_t name_;
    XQFIELDLIST* fields_ = nullptr;
    alignas(XQFIELDLIST) unsigned char memory_[sizeof(XQFIELDLIST)];
};

char* CopyText(XQHEAPINTERFACE* heap, const char* text) {
    size_t length = strnlen(text, 0x7FFFFFFE);
    char* copy = static_cast<char*>(XQHeap_Allocate(heap, length + 1, 0, 0, kFileHash, __LINE__, 0));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void FreeText(char* text) {
    if (text != nullptr) XQHeap_Free(text);
}

// The colon that ends a path's device prefix; null when there is none (a colon at the very start
// is no prefix).
const char* PrefixColon(const char* path) {
    if (path == nullptr) return nullptr;
    const char* colon = std::strchr(path, ':');
    return colon != nullptr && colon != path ? colon : nullptr;
}

bool IsRemote(const char* path) {
    return path != nullptr && (std::strncmp(path, "%depot", 6) == 0 || std::strncmp(path, "%out", 4) == 0);
}

// The device guard's checks: presence, media and format.
uint32_t CheckDevice(XQFILEDEVICE* device, bool formatting) {
    if (!device->IsPresent()) return XQFILE_DEVICE_NOT_PRESENT;
    if (!device->IsMediaPresent()) return XQFILE_MEDIA_NOT_PRESENT;
    if (!formatting && !device->IsFormatted()) return XQFILE_NOT_FORMATTED;
    return XQFILE_SUCCESS;
}

uint32_t Done(uint32_t* result, uint32_t code) {
    if (result != nullptr) *result = code;
    return code;
}

}  // namespace

uint32_t XQFile_ReadModeWord(uint32_t mode) {
    static const uint32_t kWords[] = {XQHash_Const8("INVALID"), XQHash_Const8("READ"), XQHash_Const8("STREAM_READ"),
                                      XQHash_Const8("NO_READ"), XQHash_Const8("SHARE_READ")};
    return mode < 5 ? kWords[mode] : 0;
}

uint32_t XQFile_WriteModeWord(uint32_t mode) {
    static const uint32_t kWords[] = {XQHash_Const8("INVALID"),       XQHash_Const8("WRITE"),
                                      XQHash_Const8("WRITE_THROUGH"), XQHash_Const8("APPEND_WRITE"),
                                      XQHash_Const8("STREAM_WRITE"),  XQHash_Const8("NO_WRITE")};
    return mode < 6 ? kWords[mode] : 0;
}

uint32_t XQFile_CreateModeWord(uint32_t mode) {
    static const uint32_t kWords[] = {XQHash_Const8("INVALID"), XQHash_Const8("CREATE_IF_NOT_EXIST"),
                                      XQHash_Const8("CREATE_NEW_ALWAYS"), XQHash_Const8("NO_CREATE")};
    return mode < 4 ? kWords[mode] : 0;
}

// ---- the handle -------------------------------------------------------------------------------

XQFILEHANDLE::XQFILEHANDLE() { Reset(); }

XQFILEHANDLE::~XQFILEHANDLE() {
    uint32_t ignored = 0;
    Close(&ignored);
    Reset();
}

uint32_t XQFILEHANDLE::Record(uint32_t result) {
    LastResult = result;
    LastSystemError = 0;
    LastSystemWord = XQFILE_SUCCESS;
    if (FirstResult == 0) {
        FirstResult = result;
        FirstSystemError = 0;
        FirstSystemWord = XQFILE_SUCCESS;
    }
    return result;
}

uint32_t XQFILEHANDLE::SetError(uint32_t result, int32_t systemError) {
    if (Lock != nullptr) XQCriticalSection_Enter(Lock);
    uint32_t word = XQFile_ResultFromOSError(static_cast<uint32_t>(systemError));
    LastResult = result;
    LastSystemError = systemError;
    LastSystemWord = word;
    if (FirstResult == 0) {
        FirstResult = result;
        FirstSystemError = systemError;
        FirstSystemWord = word;
    }
    uint32_t last = LastResult;
    if (Lock != nullptr) XQCriticalSection_Leave(Lock);
    return last;
}

void XQFILEHANDLE::SetState(uint64_t osHandle, uint64_t position, int64_t size) {
    OsHandle = osHandle;
    Position = position;
    Size = size;
}

void XQFILEHANDLE::Reset() {
    FreeText(Path);
    FreeText(TempName);
    Path = nullptr;
    TempName = nullptr;
    Manager = nullptr;
    Device = 0;
    OsHandle = ~0ull;
    Size = 0;
    Position = 0;
    ReadMode = XQFILE_NO_READ;
    WriteMode = XQFILE_NO_WRITE;
    CreateMode = XQFILE_NO_CREATE;
    LastSystemError = 0;
    FirstResult = 0;
    LastResult = 0;
    WindowStart = WindowEnd = 0;
    ReadData = 1;
}

void XQFILEHANDLE::Attach(XQFILE* manager, uint32_t device, uint32_t readMode, uint32_t writeMode, uint32_t createMode,
                          char* path, char* tempName) {
    if (Manager != nullptr || Device != 0 || Path != nullptr) return;
    Manager = manager;
    Device = device;
    ReadMode = readMode;
    WriteMode = writeMode;
    CreateMode = createMode;
    Path = path;
    TempName = tempName;
    WindowStart = WindowEnd = 0;
    ReadData = 1;
}

namespace {

const char* RestOf(const char* path, uint32_t device) {
    if (path == nullptr) return nullptr;
    const char* colon = PrefixColon(path);
    if (colon != nullptr && XQHash_String8(path, static_cast<int32_t>(colon - path + 1)) == device) return colon + 1;
    return path;
}

}  // namespace

const char* XQFILEHANDLE::GetRest() const { return RestOf(Path, Device); }

const char* XQFILEHANDLE::GetTempRest() const { return TempName != nullptr ? RestOf(TempName, Device) : GetRest(); }

bool XQFILEHANDLE::Seek(uint64_t position) {
    if (Device == 0) return false;
    Position = position;
    return true;
}

uint32_t XQFILEHANDLE::WriteWindow() {
    uint32_t code = XQFILE_SUCCESS;
    if (WindowEnd > WindowStart)
        Manager->Write_LowLevel(&code, Device, this, Buffer, WindowStart, WindowEnd - WindowStart);
    WindowStart = WindowEnd = 0;
    return code;
}

uint32_t XQFILEHANDLE::LendBuffer(void* memory, uint64_t capacity) {
    uint32_t code = XQFILE_SUCCESS;
    if (Device != 0) Flush(&code, kNoLimit);
    Buffer = static_cast<uint8_t*>(memory);
    BufferCapacity = memory != nullptr ? capacity : 0;
    WindowStart = WindowEnd = 0;
    ReadData = 1;
    return code;
}

uint32_t* XQFILEHANDLE::Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                              float) {
    if (done != nullptr) *done = 0;
    uint32_t code = XQFILE_SUCCESS;
    if (Device == 0) return *result = Record(XQFILE_NO_DEVICE), result;
    if (WriteMode == XQFILE_NO_WRITE || WriteMode == XQFILE_WRITE_INVALID)
        return *result = Record(XQFILE_INVALID_MODE), result;
    if (source == nullptr && count != 0) return *result = Record(XQFILE_NULL), result;
    if (position + count < position) return *result = Record(XQFILE_TOO_LARGE), result;
    Position = position;
    if (Buffer == nullptr || BufferCapacity == 0) {
        if (count != 0) Manager->Write_LowLevel(&code, Device, this, source, position, count);
    } else {
        if (ReadData != 0) {
            WindowStart = WindowEnd = 0;  // read bytes are dropped, nothing to write back
            ReadData = 0;
        }
        if (WindowEnd > WindowStart && position != WindowEnd) code = WriteWindow();
        const uint8_t* from = static_cast<const uint8_t*>(source);
        uint64_t at = position;
        const uint64_t end = position + count;
        while (code == XQFILE_SUCCESS && at < end) {
            if (WindowEnd == WindowStart) WindowStart = WindowEnd = at;
            uint64_t held = WindowEnd - WindowStart;
            if (at == WindowEnd && held < BufferCapacity) {
                uint64_t n = end - at < BufferCapacity - held ? end - at : BufferCapacity - held;
                std::memcpy(Buffer + held, from, n);
                WindowEnd += n;
                at += n;
                from += n;
                if (Size < static_cast<int64_t>(at)) Size = static_cast<int64_t>(at);
                continue;
            }
            code = WriteWindow();
            if (code == XQFILE_SUCCESS && end - at > BufferCapacity) {
                Manager->Write_LowLevel(&code, Device, this, from, at, end - at);
                at = end;
            }
        }
    }
    if (code == XQFILE_SUCCESS) {
        Position = position + count;
        if (Size < static_cast<int64_t>(Position)) Size = static_cast<int64_t>(Position);
        if (done != nullptr) *done = count;
    } else {
        Position = position;
    }
    *result = code;
    return result;
}

uint32_t* XQFILEHANDLE::Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                             float) {
    if (done != nullptr) *done = 0;
    uint32_t code = XQFILE_SUCCESS;
    if (Device == 0) return *result = Record(XQFILE_NO_DEVICE), result;
    if (ReadMode == XQFILE_NO_READ || ReadMode == XQFILE_READ_INVALID)
        return *result = Record(XQFILE_INVALID_MODE), result;
    uint64_t size = Size < 0 ? 0 : static_cast<uint64_t>(Size);
    if (position + count < position || position + count > size) return *result = XQFILE_EOF, result;
    if (destination == nullptr && count != 0) return *result = Record(XQFILE_NULL), result;
    Position = position;
    uint8_t* to = static_cast<uint8_t*>(destination);
    if (Buffer == nullptr || BufferCapacity == 0) {
        if (count != 0) Manager->Read_LowLevel(&code, Device, this, destination, position, count);
    } else {
        if (ReadData == 0 && WindowEnd > WindowStart) {
            uint64_t start = WindowStart, end = WindowEnd;
            code = WriteWindow();
            WindowStart = start;  // the window keeps the bytes just written
            WindowEnd = end;
        }
        ReadData = 1;
        uint64_t lo = position;
        uint64_t hi = position + count;
        while (code == XQFILE_SUCCESS && lo < hi) {
            if (WindowStart <= lo && lo < WindowEnd) {
                uint64_t n = (hi < WindowEnd ? hi : WindowEnd) - lo;
                std::memcpy(to + (lo - position), Buffer + (lo - WindowStart), n);
                lo += n;
                continue;
            }
            if (WindowStart < WindowEnd && WindowStart < hi && hi <= WindowEnd) {
                uint64_t from = WindowStart > lo ? WindowStart : lo;
                std::memcpy(to + (from - position), Buffer + (from - WindowStart), hi - from);
                hi = from;
                continue;
            }
            if (hi - lo > BufferCapacity) {
                Manager->Read_LowLevel(&code, Device, this, to + (lo - position), lo, hi - lo);
                break;
            }
            bool wasEmpty = WindowEnd == WindowStart;
            uint64_t newEnd = lo + BufferCapacity < size ? lo + BufferCapacity : size;
            uint64_t newStart = lo;
            if (wasEmpty && newEnd == size && lo + BufferCapacity >= size)
                newStart = size > BufferCapacity ? size - BufferCapacity : 0;
            Manager->Read_LowLevel(&code, Device, this, Buffer, newStart, newEnd - newStart);
            if (code != XQFILE_SUCCESS) {
                WindowStart = WindowEnd = 0;
                break;
            }
            WindowStart = newStart;
            WindowEnd = newEnd;
        }
    }
    if (code == XQFILE_SUCCESS) {
        Position = position + count;
        if (done != nullptr) *done = count;
    } else {
        Position = position;
    }
    *result = code;
    return result;
}

uint32_t* XQFILEHANDLE::Flush(uint32_t* result, float) {
    uint32_t code = XQFILE_SUCCESS;
    if (ReadData == 0 && WindowEnd > WindowStart && Device != 0) {
        uint64_t position = Position;
        code = WriteWindow();
        Position = position;
        if (code != XQFILE_SUCCESS) return *result = code, result;
    }
    WindowStart = WindowEnd = 0;
    *result = code;
    return result;
}

void XQFILEHANDLE::Detach() {
    if (Lock == nullptr) {
        FreeText(Path);
        FreeText(TempName);
        Path = nullptr;
        TempName = nullptr;
        Manager = nullptr;
        OsHandle = ~0ull;
    }
    Device = 0;
    Size = 0;
    Position = 0;
    ReadMode = XQFILE_NO_READ;
    WriteMode = XQFILE_NO_WRITE;
    CreateMode = XQFILE_NO_CREATE;
    WindowStart = WindowEnd = 0;
    ReadData = 1;
}

uint32_t* XQFILEHANDLE::Close(uint32_t* result) {
    uint32_t code;
    if (Manager == nullptr) {
        code = XQFILE_NO_MANAGER;
    } else if (Device == 0) {
        code = LastResult == XQFILE_SUCCESS || LastResult == 0 ? XQFILE_ALREADY_CLOSED : LastResult;
    } else {
        uint32_t written = XQFILE_SUCCESS;
        if (ReadData == 0 && WindowEnd > WindowStart) written = WriteWindow();
        WindowStart = WindowEnd = 0;
        uint32_t closed = XQFILE_SUCCESS;
        XQFILE* manager = Manager;
        uint32_t device = Device;
        manager->Close(&closed, device, this);
        code = written != XQFILE_SUCCESS ? written : closed;
        if (TempName != nullptr && closed == XQFILE_SUCCESS) {
            if (Failed(LastResult) || written != XQFILE_SUCCESS) {
                // The new bytes are incomplete: the target keeps its old bytes and the temporary
                // file stays for inspection.
                code = Failed(LastResult) ? LastResult : written;
            } else {
                // The temporary file is complete and flushed: one rename replaces the target.
                uint32_t renamed = XQFILE_SUCCESS;
                manager->Rename(&renamed, device, GetTempRest(), GetRest());
                if (renamed != XQFILE_SUCCESS) {
                    uint32_t ignored = 0;
                    manager->Delete(&ignored, device, GetTempRest());
                }
                code = renamed;
            }
        }
    }
    Detach();
    *result = code;
    return result;
}

uint32_t XQFILEHANDLE::Request(uint32_t request, int64_t, int64_t) {
    if (Device == 0) return XQFILE_NOT_OPEN;
    if (request != XQFILE_REQUEST_FLUSH) return XQFILE_NOT_SUPPORTED;
    uint32_t code = XQFILE_SUCCESS;
    Flush(&code, kNoLimit);
    return code;
}

uint32_t XQFILEHANDLE::Transfer(void* buffer, uint64_t count, uint64_t* done) {
    uint32_t result = XQFILE_SUCCESS;
    bool writeOnly = ReadMode == XQFILE_NO_READ && WriteMode != XQFILE_NO_WRITE;
    if (writeOnly) {
        Write(&result, buffer, Position, count, done, kNoLimit);
    } else {
        // A read that passes the end moves the bytes up to it and answers EOF.
        uint64_t size = GetSize();
        uint64_t take = Position >= size ? 0 : (size - Position < count ? size - Position : count);
        Read(&result, buffer, Position, take, done, kNoLimit);
        if (result == XQFILE_SUCCESS && take < count) result = XQFILE_EOF;
    }
    return result;
}

// ---- the front end ----------------------------------------------------------------------------

XQFILE::XQFILE() {
    XQCriticalSection_Init(&DeviceLock, 1);
    XQCriticalSection_Init(&ListenerLock, 1);
    XQCriticalSection_Init(&HandleLock, 1);
    Heap = get_global_heap();
}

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

alignas(XQFILE) unsigned char g_fileMemory[sizeof(XQFILE)];

}  // namespace

XQFILE* XQFILE::Get() {
    static XQFILE* file = [] {
        XQFILE* f = new (g_fileMemory) XQFILE();
        XQFile_RegisterDiskDevices(f);
        return f;
    }();
    if (!t_starting) std::call_once(g_startOnce, StartDevices, file);
    return file;
}

uint32_t* XQFILE::RegisterDevice(uint32_t* result, XQFILEDEVICE* device) {
    if (device == nullptr) return Done(result, XQFILE_NULL), result;
    uint32_t name = 0;
    device->GetName(&name);
    if (name == 0) {
        Line("XQFILE::RegisterDevice", __LINE__, u"INVALID_NAME");
        return Done(result, XQFILE_UNNAMED_DEVICE), result;
    }
    XQCRITICAL_SECTION_SCOPE scope(&DeviceLock);
    if (DEVICES::IsLinked(device)) {
        Line("XQFILE::RegisterDevice", __LINE__, u"DEVICE_IN_USE");
        return Done(result, XQFILE_IN_USE), result;
    }
    for (XQFILEDEVICE* d = Devices.Next; d != &Devices; d = d->Next) {
        uint32_t other = 0;
        if (*d->GetName(&other) == name) {
            Line("XQFILE::RegisterDevice", __LINE__, u"ALREADY_REGISTERED");
            return Done(result, XQFILE_ALREADY_REGISTERED), result;
        }
    }
    if (Verbosity >= 1) Line("XQFILE::RegisterDevice", __LINE__, u"{0}", Hash(&name));
    DEVICES::PushFront(&Devices, device);
    return Done(result, XQFILE_SUCCESS), result;
}

void XQFILE::UnregisterDevice(XQFILEDEVICE* device) {
    if (device == nullptr) return;
    XQFILE* files = reinterpret_cast<XQFILE*>(g_fileMemory);
    {
        XQCRITICAL_SECTION_SCOPE scope(&files->DeviceLock);
        if (!DEVICES::IsLinked(device)) return;
        DEVICES::Unlink(device);
    }
    // Waits for every operation in flight and every open handle on the device.
    XQSRWLock_AcquireExclusive(&device->OperationMutex);
    XQSRWLock_Release(&device->OperationMutex);
}

uint32_t* XQFILE::UnregisterDeviceByName(uint32_t* result, uint32_t nameHash) {
    XQFILEDEVICE* found = nullptr;
    {
        XQCRITICAL_SECTION_SCOPE scope(&DeviceLock);
        for (XQFILEDEVICE* d = Devices.Next; d != &Devices; d = d->Next) {
            uint32_t name = 0;
            if (*d->GetName(&name) == nameHash) {
                found = d;
                DEVICES::Unlink(d);
                break;
            }
        }
    }
    if (found == nullptr) return Done(result, XQFILE_NOT_FOUND), result;
    XQSRWLock_AcquireExclusive(&found->OperationMutex);
    XQSRWLock_Release(&found->OperationMutex);
    return Done(result, XQFILE_SUCCESS), result;
}

bool XQFILE::IsDeviceRegistered(uint32_t nameHash) {
    XQCRITICAL_SECTION_SCOPE scope(&DeviceLock);
    for (XQFILEDEVICE* d = Devices.Next; d != &Devices; d = d->Next) {
        uint32_t name = 0;
        if (*d->GetName(&name) == nameHash) return true;
    }
    return false;
}

XQFILEDEVICE* XQFILE::FindDevice(uint32_t nameHash) {
    if (nameHash == 0) nameHash = DefaultDevice;
    if (nameHash == 0) return nullptr;
    // The device's operation lock is only tried under the registry lock, never waited for: a thread
    // that holds a device (an open handle) looks devices up again, so waiting here would order the
    // two locks both ways. A listed device is held exclusively only for an instant (a device being
    // unregistered is unlinked first), so the lookup yields outside the registry lock and retries.
    for (;;) {
        {
            XQCRITICAL_SECTION_SCOPE scope(&DeviceLock);
            XQFILEDEVICE* found = nullptr;
            for (XQFILEDEVICE* d = Devices.Next; d != &Devices; d = d->Next) {
                uint32_t name = 0;
                if (*d->GetName(&name) == nameHash) {
                    found = d;
                    break;
                }
            }
            if (found == nullptr) return nullptr;
            if (XQSRWLock_TryAcquireShared(&found->OperationMutex) != 0) return found;
        }
        host::YieldThread();
    }
}

void XQFILE::ReleaseDevice(XQFILEDEVICE* device) {
    if (device != nullptr) XQSRWLock_Release(&device->OperationMutex);
}

uint32_t XQFILE::ParseDevicePrefix(const char* path, const char** rest) const {
    if (rest != nullptr) *rest = path;
    const char* colon = PrefixColon(path);
    if (colon == nullptr) return DefaultDevice;
    if (rest != nullptr) *rest = colon + 1;
    return XQHash_String8(path, static_cast<int32_t>(colon - path + 1));
}

XQFILEDEVICE* XQFILE::FindDeviceForPath(uint32_t nameHash, const char* path, const char** rest) {
    if (rest != nullptr) *rest = path;
    const char* colon = PrefixColon(path);
    uint32_t prefix = colon != nullptr ? XQHash_String8(path, static_cast<int32_t>(colon - path + 1)) : 0;
    if (nameHash != 0) {
        XQFILEDEVICE* device = FindDevice(nameHash);
        if (device != nullptr && colon != nullptr && prefix == nameHash && rest != nullptr) *rest = colon + 1;
        return device;
    }
    if (colon != nullptr) {
        XQFILEDEVICE* device = FindDevice(prefix);
        if (device != nullptr) {
            if (rest != nullptr) *rest = colon + 1;
            return device;
        }
        device = FindDevice(0);
        if (device != nullptr && !device->IsValidPath(path)) {
            ReleaseDevice(device);
            return nullptr;
        }
        return device;
    }
    return FindDevice(0);
}

bool XQFILE::IsValidPath(uint32_t nameHash, const char* path) {
    const char* rest = nullptr;
    XQFILEDEVICE* device = FindDeviceForPath(nameHash, path, &rest);
    if (device == nullptr) return false;
    bool valid = CheckDevice(device, false) == XQFILE_SUCCESS && device->IsValidPath(rest) != 0;
    ReleaseDevice(device);
    return valid;
}

int32_t XQFILE::GetMaxNameLength(uint32_t nameHash) {
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr) return 0;
    int32_t n = CheckDevice(device, false) == XQFILE_SUCCESS ? device->GetMaxNameLength() : 0;
    ReleaseDevice(device);
    return n;
}

int32_t XQFILE::GetMaxPathLength(uint32_t nameHash) {
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr) return 0;
    int32_t n = CheckDevice(device, false) == XQFILE_SUCCESS ? device->GetMaxPathLength() : 0;
    ReleaseDevice(device);
    return n;
}

uint64_t XQFILE::QueryDevice(uint32_t nameHash) {
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr) return 0;
    uint64_t n = CheckDevice(device, false) == XQFILE_SUCCESS ? device->QueryDevice() : 0;
    ReleaseDevice(device);
    return n;
}

void XQFILE::AddListener(XQFILE_LISTENER* listener) {
    if (listener == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&ListenerLock);
    if (!LISTENERS::IsLinked(listener)) LISTENERS::PushBack(&Listeners, listener);
}

void XQFILE::RemoveListener(XQFILE_LISTENER* listener) {
    if (listener == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&ListenerLock);
    LISTENERS::Unlink(listener);
}

void XQFILE::NotifyListeners(uint32_t event, const XQFIELDLIST* fields) {
    XQCRITICAL_SECTION_SCOPE scope(&ListenerLock);
    for (XQFILE_LISTENER* l = Listeners.Next; l != &Listeners; l = l->Next) l->OnFileEvent(event, fields);
}

uint32_t XQFILE::CreateParentFolders(XQFILEDEVICE* device, const char* rest) {
    if (rest == nullptr) return XQFILE_SUCCESS;
    const char* last = nullptr;
    for (const char* p = rest; *p; ++p)
        if (*p == '/' || *p == '\\') last = p;
    if (last == nullptr || last == rest) return XQFILE_SUCCESS;
    size_t length = static_cast<size_t>(last - rest);
    char* copy = static_cast<char*>(XQHeap_Allocate(Heap, length + 1, 0, 0, kFileHash, __LINE__, 0));
    if (copy == nullptr) return XQFILE_OUT_OF_MEMORY;
    std::memcpy(copy, rest, length);
    copy[length] = 0;
    uint32_t code = 0;
    device->CreateFolder_LowLevel(&code, copy);
    if (code != XQFILE_SUCCESS && code != XQFILE_ALREADY_EXISTS) {
        // Create every folder along the way, from the first, then the parent itself again.
        for (size_t i = 1; i < length; ++i) {
            if (copy[i] != '/' && copy[i] != '\\') continue;
            char separator = copy[i];
            copy[i] = 0;
            uint32_t ignored = 0;
            device->CreateFolder_LowLevel(&ignored, copy);
            copy[i] = separator == '\\' ? '/' : separator;
        }
        device->CreateFolder_LowLevel(&code, copy);
    }
    XQHeap_Free(copy);
    return code;
}

uint32_t* XQFILE::Open(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle, const char* path, uint32_t readMode,
                       uint32_t writeMode, uint32_t createMode) {
    alignas(XQSTRING) unsigned char translatedMemory[sizeof(XQSTRING)];
    XQSTRING* translated = nullptr;
    if (IsRemote(path)) {
        if (XQREMOTEFILE* client = XQRemoteFile_Get()) {
            translated = new (translatedMemory) XQSTRING(Heap, 0, 1, true, kFileHash, __LINE__);
            uint32_t r = 0;
            if (XQRemoteFile_ResolvePath(client, &r, path, translated) == XQFILE_SUCCESS) path = translated->GetText8();
        }
    }
    // The translation lives until the path has been copied.
    struct TRANSLATION_END {
        XQSTRING* text;
        ~TRANSLATION_END() {
            if (text != nullptr) text->~XQSTRING();
        }
    } translationEnd{translated};
    if (handle == nullptr) return Done(result, XQFILE_NO_HANDLE), result;
    if (handle->Device != 0) return Done(result, XQFILE_ALREADY_OPEN), result;
    if (path == nullptr) return Done(result, handle->SetError(XQFILE_NO_PATH, 0)), result;
    char* copy = CopyText(Heap, path);
    if (copy == nullptr) {
        Line("XQFILE::Open", __LINE__, u"OUT_OF_MEMORY:{0} {1}", Hash(&nameHash), Text(&path));
        return Done(result, handle->SetError(XQFILE_OUT_OF_MEMORY, 0)), result;
    }
    handle->Reset();
    const char* rest = nullptr;
    XQFILEDEVICE* device = FindDeviceForPath(nameHash, copy, &rest);
    uint32_t code = device == nullptr ? XQFILE_NOT_FOUND : CheckDevice(device, false);
    if (code != XQFILE_SUCCESS) {
        Line("XQFILE::Open", __LINE__, u"NOT_FOUND:{0} {1}", Hash(&nameHash), Text(&path));
        ReleaseDevice(device);
        FreeText(copy);
        return Done(result, handle->SetError(code, 0)), result;
    }
    if (rest == nullptr || rest[0] == 0) {
        Line("XQFILE::Open", __LINE__, u"INVALID_NAME:{0} (null)", Hash(&nameHash));
        ReleaseDevice(device);
        FreeText(copy);
        return Done(result, handle->SetError(XQFILE_INVALID_NAME, 0)), result;
    }
    uint32_t deviceName = 0;
    device->GetName(&deviceName);
    char* tempName = nullptr;
    const char* openRest = rest;
    uint32_t deviceCreate = createMode;
    if (createMode == XQFILE_CREATE_IF_NOT_EXIST || createMode == XQFILE_CREATE_NEW_ALWAYS) {
        char* tempRest = nullptr;
        tempName = device->MakeTempName(Heap, rest, copy, static_cast<int32_t>(rest - copy), &tempRest);
        if (tempName != nullptr) {
            bool inPlace = false;
            if (createMode == XQFILE_CREATE_IF_NOT_EXIST) {
                XQFILE_INFO info;
                uint32_t exists = 0;
                device->GetFileInfo_LowLevel(&exists, &info, rest);
                inPlace = exists == XQFILE_SUCCESS;
            }
            if (inPlace) {
                FreeText(tempName);
                tempName = nullptr;
            } else {
                // The target keeps its bytes until the new file is complete. A temporary file left
                // by an earlier failed save is started afresh.
                openRest = tempRest;
                deviceCreate = XQFILE_CREATE_NEW_ALWAYS;
            }
        }
    }
    if (createMode != XQFILE_NO_CREATE) CreateParentFolders(device, openRest);
    if (Verbosity >= 2) {
        uint32_t r = XQFile_ReadModeWord(readMode), w = XQFile_WriteModeWord(writeMode),
                 c = XQFile_CreateModeWord(createMode);
        Line("XQFILE::Open", __LINE__, u"{0} {1} {2} {3}", Text(&path), Hash(&r), Hash(&w), Hash(&c));
    }
    {
        XQCRITICAL_SECTION_SCOPE scope(&HandleLock);
        HANDLES::PushBack(&Handles, handle);
        handle->Attach(this, deviceName, readMode, writeMode, createMode, copy, tempName);
        handle->HeldDevice = device;
    }
    // The device's operation lock stays held until the handle is closed.
    device->Open_LowLevel(&code, handle, openRest, readMode, writeMode, deviceCreate);
    if (code != XQFILE_SUCCESS && handle->LastResult != code) handle->SetError(code, handle->LastSystemError);
    {
        EVENT event(this, kEventOpen);
        event.Text(kKeyFilename, tempName != nullptr ? tempName : copy);
        event.Text(kKeyRealFilename, copy);
        event.Hash(kKeyDeviceName, deviceName);
        event.Hash(kKeyReadMode, XQFile_ReadModeWord(readMode));
        event.Hash(kKeyWriteMode, XQFile_WriteModeWord(writeMode));
        event.Hash(kKeyCreateMode, XQFile_CreateModeWord(createMode));
        event.Hash(kKeyResult, code);
    }
    if (code != XQFILE_SUCCESS && handle->Device != 0 && Verbosity >= 2)
        Line("XQFILE::Open", __LINE__, u"FAILED:{0}({1}:{2}) {3}", Hash(&deviceName), Hash(&handle->LastResult),
             I32(&handle->LastSystemError), Text(&path));
    return Done(result, code), result;
}

uint32_t* XQFILE::Close(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle) {
    if (handle == nullptr) return Done(result, XQFILE_NO_HANDLE), result;
    {
        XQCRITICAL_SECTION_SCOPE scope(&HandleLock);
        HANDLES::Unlink(handle);
    }
    XQFILEDEVICE* held = handle->HeldDevice;
    handle->HeldDevice = nullptr;
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr) {
        // Unlinked while the file was open: its unregistration waits for this hold.
        if (held == nullptr) return Done(result, XQFILE_NO_DEVICE), result;
        uint32_t ignored = 0;
        held->Close_LowLevel(&ignored, handle);
        ReleaseDevice(held);
        return Done(result, XQFILE_NO_DEVICE), result;
    }
    const char* path = handle->Path;
    if (Verbosity >= 2) Line("XQFILE::Close", __LINE__, u"{0}", Text(&path));
    uint32_t code = XQFILE_SUCCESS;
    device->Close_LowLevel(&code, handle);
    if (code != XQFILE_SUCCESS) {
        if (handle->LastResult != code) handle->SetError(code, 0);
        Line("XQFILE::Close", __LINE__, u"FAILED:{0}({1}:{2}) {3}", Hash(&nameHash), Hash(&handle->LastResult),
             I32(&handle->LastSystemError), Text(&path));
    }
    ReleaseDevice(device);  // this lookup
    ReleaseDevice(device);  // the hold of the open file
    return Done(result, code), result;
}

uint32_t* XQFILE::Read_LowLevel(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle, void* destination,
                                uint64_t position, uint64_t count) {
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr)
        return Done(result, handle != nullptr ? handle->SetError(XQFILE_NO_DEVICE, 0) : XQFILE_NO_DEVICE), result;
    const char* path = handle->Path;
    if (Verbosity >= 1)
        Line("XQFILE::Read_LowLevel", __LINE__, u"{0} {1} {2}", Text(&path), U64(&position), U64(&count));
    uint32_t code = XQFILE_SUCCESS;
    device->Read_LowLevel(&code, handle, destination, position, count);
    if (code != XQFILE_SUCCESS)
        Line("XQFILE::Read_LowLevel", __LINE__, u"FAILED:{0}({1}:{2}) {3}", Hash(&nameHash), Hash(&handle->LastResult),
             I32(&handle->LastSystemError), Text(&path));
    ReleaseDevice(device);
    return Done(result, code), result;
}

uint32_t* XQFILE::Write_LowLevel(uint32_t* result, uint32_t nameHash, XQFILEHANDLE* handle, const void* source,
                                 uint64_t position, uint64_t count) {
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr)
        return Done(result, handle != nullptr ? handle->SetError(XQFILE_NO_DEVICE, 0) : XQFILE_NO_DEVICE), result;
    const char* path = handle->Path;
    if (Verbosity >= 1)
        Line("XQFILE::Write_LowLevel", __LINE__, u"{0} {1} {2}", Text(&path), U64(&position), U64(&count));
    uint32_t code = XQFILE_SUCCESS;
    device->Write_LowLevel(&code, handle, source, position, count);
    if (code != XQFILE_SUCCESS)
        Line("XQFILE::Write_LowLevel", __LINE__, u"FAILED:{0}({1}:{2}) {3}", Hash(&nameHash), Hash(&handle->LastResult),
             I32(&handle->LastSystemError), Text(&path));
    ReleaseDevice(device);
    return Done(result, code), result;
}

namespace {

void RemoteOpenEvent(XQFILE* files, const char* path, bool save, uint32_t code) {
    EVENT event(files, kEventOpen);
    event.Text(kKeyFilename, path);
    event.Text(kKeyRealFilename, path);
    event.Hash(kKeyDeviceName, kRemoteDevice);
    event.Hash(kKeyReadMode, XQFile_ReadModeWord(XQFILE_READ));
    event.Hash(kKeyWriteMode, XQFile_WriteModeWord(save ? XQFILE_WRITE : XQFILE_NO_WRITE));
    event.Hash(kKeyCreateMode, XQFile_CreateModeWord(save ? XQFILE_CREATE_IF_NOT_EXIST : XQFILE_NO_CREATE));
    event.Hash(kKeyResult, code);
}

XQREMOTEFILE* ConnectedRemote(const char* path) {
    if (!IsRemote(path)) return nullptr;
    XQREMOTEFILE* client = XQRemoteFile_Get();
    return client != nullptr && XQRemoteFile_IsConnected(client) ? client : nullptr;
}

}  // namespace

uint32_t* XQFILE::Load(uint32_t* result, uint32_t nameHash, const char* path, XQHEAPINTERFACE* heap, void** buffer,
                       uint64_t* size, int terminate) {
    if (buffer != nullptr) *buffer = nullptr;
    if (size != nullptr) *size = 0;
    if (heap == nullptr) heap = get_global_heap();
    if (XQREMOTEFILE* client = ConnectedRemote(path)) {
        XQSTRING loaded(heap, 0, 1, false, kFileHash, __LINE__);
        uint32_t code = 0;
        XQRemoteFile_Load(client, &code, path, &loaded);
        if (code == XQFILE_SUCCESS) {
            uint64_t length = static_cast<uint64_t>(loaded.GetLength());
            void* data = loaded.Detach(false, kFileHash, __LINE__);
            if (buffer != nullptr)
                *buffer = data;
            else if (data != nullptr)
                XQHeap_Free(data);
            if (size != nullptr) *size = length;
        }
        RemoteOpenEvent(this, path, false, code);
        return Done(result, code), result;
    }
    XQFILEHANDLE handle;
    uint32_t code = 0;
    Open(&code, nameHash, &handle, path, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code != XQFILE_SUCCESS) return Done(result, code), result;
    uint64_t length = handle.GetSize();
    uint64_t extra = terminate == 1 ? 1 : 0;
    uint8_t* data = length + extra < length
                        ? nullptr
                        : static_cast<uint8_t*>(XQHeap_Allocate(heap, length + extra == 0 ? 1 : length + extra, 0, 0,
                                                                kFileHash, __LINE__, 0));
    if (data == nullptr) return Done(result, XQFILE_OUT_OF_MEMORY), result;
    handle.Read(&code, data, 0, length, nullptr, kNoLimit);
    if (code != XQFILE_SUCCESS) {
        XQHeap_Free(data);
        return Done(result, code), result;
    }
    if (extra != 0) data[length] = 0;
    if (buffer != nullptr)
        *buffer = data;
    else
        XQHeap_Free(data);
    if (size != nullptr) *size = length + extra;
    uint32_t ignored = 0;
    handle.Close(&ignored);
    return Done(result, code), result;
}

uint32_t* XQFILE::Load(uint32_t* result, uint32_t nameHash, const char* path, XQSTRING* buffer, uint64_t offset,
                       uint64_t most) {
    if (XQREMOTEFILE* client = ConnectedRemote(path)) {
        uint32_t code = offset != 0 ? XQFILE_REMOTE_OFFSET : 0;
        if (code == 0 && buffer != nullptr) XQRemoteFile_Load(client, &code, path, buffer);
        if (code != XQFILE_REMOTE_OFFSET) RemoteOpenEvent(this, path, false, code);
        return Done(result, code), result;
    }
    if (buffer == nullptr) return Done(result, XQFILE_NULL), result;
    XQFILEHANDLE handle;
    uint32_t code = 0;
    Open(&code, nameHash, &handle, path, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code != XQFILE_SUCCESS) return Done(result, code), result;
    uint64_t size = handle.GetSize();
    uint64_t count = most < size ? most : size;
    uint8_t chunk[16384];
    uint64_t done = 0;
    while (code == XQFILE_SUCCESS && done < count) {
        uint64_t part = count - done < sizeof chunk ? count - done : sizeof chunk;
        handle.Read(&code, chunk, offset + done, part, nullptr, kNoLimit);
        if (code != XQFILE_SUCCESS) break;
        if (buffer->WriteRaw(chunk, part) != part) code = XQFILE_OUT_OF_MEMORY;
        done += part;
    }
    return Done(result, code), result;
}

uint32_t* XQFILE::Load(uint32_t* result, uint32_t nameHash, const char* path, void* destination, uint64_t offset,
                       uint64_t count) {
    if (XQREMOTEFILE* client = ConnectedRemote(path)) {
        if (offset != 0) return Done(result, XQFILE_REMOTE_OFFSET), result;
        XQSTRING loaded(get_global_heap(), 0, 1, false, kFileHash, __LINE__);
        uint32_t code = 0;
        XQRemoteFile_Load(client, &code, path, &loaded);
        if (code == XQFILE_SUCCESS) {
            if (static_cast<uint64_t>(loaded.GetLength()) < count)
                code = XQFILE_EOF;
            else if (count != 0)
                std::memcpy(destination, loaded.GetBuffer(), count);
        }
        return Done(result, code), result;
    }
    XQFILEHANDLE handle;
    uint32_t code = 0;
    Open(&code, nameHash, &handle, path, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code != XQFILE_SUCCESS) return Done(result, code), result;
    handle.Read(&code, destination, offset, count, nullptr, kNoLimit);
    uint32_t closed = 0;
    handle.Close(&closed);
    return Done(result, code != XQFILE_SUCCESS ? code : closed), result;
}

uint32_t* XQFILE::Save(uint32_t* result, uint32_t nameHash, const char* path, const void* source, uint64_t offset,
                       uint64_t count) {
    if (XQREMOTEFILE* client = ConnectedRemote(path)) {
        if (offset != 0) return Done(result, XQFILE_REMOTE_OFFSET), result;
        uint32_t code = 0;
        XQRemoteFile_Save(client, &code, path, source, count);
        RemoteOpenEvent(this, path, true, code);
        return Done(result, code), result;
    }
    XQFILEHANDLE handle;
    uint32_t code = 0;
    Open(&code, nameHash, &handle, path, XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    if (code != XQFILE_SUCCESS) {
        uint32_t ignored = 0;
        handle.Close(&ignored);
        return Done(result, code), result;
    }
    handle.Write(&code, source, offset, count, nullptr, kNoLimit);
    uint32_t closed = 0;
    handle.Close(&closed);
    return Done(result, code != XQFILE_SUCCESS ? code : closed), result;
}

namespace {

// The device guard around one path operation.
template <class OPERATION, class EVENTFIELDS>
uint32_t Guarded(XQFILE* files, uint32_t nameHash, const char* path, const char* function, bool quietNotFound,
                 uint32_t eventName, OPERATION operation, EVENTFIELDS fields, int traceLevel, const char16_t* failure) {
    const char* rest = nullptr;
    XQFILEDEVICE* device = files->FindDeviceForPath(nameHash, path, &rest);
    if (device == nullptr) return XQFILE_NOT_FOUND;
    uint32_t code = CheckDevice(device, false);
    if (code != XQFILE_SUCCESS) {
        XQFILE::ReleaseDevice(device);
        return code;
    }
    if (files->Verbosity >= traceLevel) Line(function, __LINE__, u"{0}", Text(&path));
    code = operation(device, rest);
    uint32_t deviceName = 0;
    device->GetName(&deviceName);
    {
        EVENT event(files, eventName);
        fields(event, rest);
        event.Hash(kKeyDeviceName, deviceName);
        event.Hash(kKeyResult, code);
    }
    if (code != XQFILE_SUCCESS && failure != nullptr && !(quietNotFound && code == XQFILE_NOT_FOUND))
        Line(function, __LINE__, failure, Hash(&nameHash), Hash(&code), Text(&path));
    XQFILE::ReleaseDevice(device);
    return code;
}

}  // namespace

uint32_t* XQFILE::Delete(uint32_t* result, uint32_t nameHash, const char* path) {
    uint32_t code = Guarded(
        this, nameHash, path, "XQFILE::Delete", true, kEventDelete,
        [](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            return *d->Delete_LowLevel(&r, rest);
        },
        [](EVENT& e, const char* rest) { e.Text(kKeyFilename, rest); }, 1, u"FAILED:{0}:{1} {2}");
    return Done(result, code), result;
}

uint32_t* XQFILE::Truncate(uint32_t* result, uint32_t nameHash, const char* path, uint64_t size) {
    uint32_t code = Guarded(
        this, nameHash, path, "XQFILE::Truncate", true, kEventTruncate,
        [size](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            return *d->Truncate_LowLevel(&r, rest, size);
        },
        [](EVENT& e, const char* rest) { e.Text(kKeyFilename, rest); }, 1, u"FAILED:{0}:{1} {2}");
    return Done(result, code), result;
}

uint32_t* XQFILE::CreateFolder(uint32_t* result, uint32_t nameHash, const char* path) {
    uint32_t code = Guarded(
        this, nameHash, path, "XQFILE::CreateFolder", false, kEventCreateFolder,
        [this](XQFILEDEVICE* d, const char* rest) {
            CreateParentFolders(d, rest);
            uint32_t r = 0;
            return *d->CreateFolder_LowLevel(&r, rest);
        },
        [](EVENT& e, const char* rest) { e.Text(kKeyFilename, rest); }, 1, nullptr);
    return Done(result, code), result;
}

uint32_t* XQFILE::Format(uint32_t* result, uint32_t nameHash) {
    XQFILEDEVICE* device = FindDevice(nameHash);
    if (device == nullptr) return Done(result, XQFILE_NOT_FOUND), result;
    uint32_t code = CheckDevice(device, true);
    if (code != XQFILE_SUCCESS) {
        ReleaseDevice(device);
        return Done(result, code), result;
    }
    uint32_t deviceName = 0;
    device->GetName(&deviceName);
    if (Verbosity >= 1) Line("XQFILE::Format", __LINE__, u"{0}", Hash(&deviceName));
    device->Format_LowLevel(&code);
    {
        EVENT event(this, kEventFormat);
        event.Hash(kKeyDeviceName, deviceName);
        event.Hash(kKeyResult, code);
    }
    if (code != XQFILE_SUCCESS) Line("XQFILE::Format", __LINE__, u"FAILED:{0}:{1}", Hash(&nameHash), Hash(&code));
    ReleaseDevice(device);
    return Done(result, code), result;
}

uint32_t* XQFILE::GetFileInfo(uint32_t* result, uint32_t nameHash, XQFILE_INFO* info, const char* path) {
    XQPath_Init(info);
    uint32_t code = Guarded(
        this, nameHash, path, "XQFILE::GetFileInfo", true, kEventGetFileInfo,
        [info](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            XQFILE_INFO scratch;
            return *d->GetFileInfo_LowLevel(&r, info != nullptr ? info : &scratch, rest);
        },
        [](EVENT& e, const char* rest) { e.Text(kKeyFilename, rest); }, 2, u"FAILED:{0}:{1} {2}");
    return Done(result, code), result;
}

uint32_t* XQFILE::GetFolderInfo(uint32_t* result, uint32_t nameHash, XQHEAPINTERFACE* heap, const char* path,
                                XQFILE_INFO** entries, int32_t* count) {
    if (entries != nullptr) *entries = nullptr;
    if (count != nullptr) *count = 0;
    uint32_t code = Guarded(
        this, nameHash, path, "XQFILE::GetFolderInfo", true, kEventGetFolderInfo,
        [heap, entries, count](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            XQFILE_INFO* list = nullptr;
            int32_t n = 0;
            d->GetFolderInfo_LowLevel(&r, heap != nullptr ? heap : get_global_heap(), rest, &list, &n);
            if (entries != nullptr)
                *entries = list;
            else if (list != nullptr)
                XQHeap_Free(list);
            if (count != nullptr) *count = n;
            return r;
        },
        [](EVENT& e, const char* rest) { e.Text(kKeyFilename, rest); }, 1, u"FAILED:{0}:{1} {2}");
    return Done(result, code), result;
}

uint32_t* XQFILE::Rename(uint32_t* result, uint32_t nameHash, const char* oldPath, const char* newPath) {
    const char* oldRest = nullptr;
    const char* newRest = nullptr;
    XQFILEDEVICE* device = FindDeviceForPath(nameHash, oldPath, &oldRest);
    if (device == nullptr) return Done(result, XQFILE_NOT_FOUND), result;
    uint32_t code = CheckDevice(device, false);
    if (code != XQFILE_SUCCESS) {
        ReleaseDevice(device);
        return Done(result, code), result;
    }
    XQFILEDEVICE* target = FindDeviceForPath(nameHash, newPath, &newRest);
    if (target == nullptr) {
        ReleaseDevice(device);
        return Done(result, XQFILE_NOT_FOUND), result;
    }
    code = CheckDevice(target, false);
    if (code == XQFILE_SUCCESS && target != device) {
        Line("XQFILE::Rename", __LINE__, u"RENAME_BETWEEN_DEVICES_NOT_SUPPORTED:{0} {1} {2}", Hash(&nameHash),
             Text(&oldPath), Text(&newPath));
        code = XQFILE_RENAME_BETWEEN_DEVICES_NOT_SUPPORTED;
    }
    if (code != XQFILE_SUCCESS) {
        ReleaseDevice(target);
        ReleaseDevice(device);
        return Done(result, code), result;
    }
    uint32_t deviceName = 0;
    device->GetName(&deviceName);
    device->Rename_LowLevel(&code, oldRest, newRest);
    if (code != XQFILE_SUCCESS) {
        uint32_t parents = code == XQFILE_NOT_FOUND ? CreateParentFolders(device, newRest) : code;
        if (code != XQFILE_NOT_FOUND || parents != XQFILE_SUCCESS) {
            // Only a device whose rename cannot replace a file loses the target before the second
            // try; on the others a failing second try leaves both files as they were.
            if (!device->RenameReplacesTarget()) {
                uint32_t ignored = 0;
                device->Delete_LowLevel(&ignored, newRest);
            }
            CreateParentFolders(device, newRest);
        }
        device->Rename_LowLevel(&code, oldRest, newRest);
    }
    if (Verbosity >= 1) Line("XQFILE::Rename", __LINE__, u"{0} {1}", Text(&oldPath), Text(&newPath));
    {
        EVENT event(this, kEventRename);
        event.Text(kKeyFrom, oldPath);
        event.Text(kKeyTo, newPath);
        event.Hash(kKeyDeviceName, deviceName);
        event.Hash(kKeyResult, code);
    }
    if (code != XQFILE_SUCCESS)
        Line("XQFILE::Rename", __LINE__, u"FAILED:{0}:{1} {2} {3}", Hash(&nameHash), Hash(&code), Text(&oldPath),
             Text(&newPath));
    ReleaseDevice(target);
    ReleaseDevice(device);
    return Done(result, code), result;
}

namespace {

template <class OPERATION, class VALUE>
uint32_t Attribute(XQFILE* files, uint32_t nameHash, const char* path, const char* function, OPERATION operation,
                   VALUE value) {
    const char* rest = nullptr;
    XQFILEDEVICE* device = files->FindDeviceForPath(nameHash, path, &rest);
    if (device == nullptr) return XQFILE_NOT_FOUND;
    uint32_t code = CheckDevice(device, false);
    if (code != XQFILE_SUCCESS) {
        XQFILE::ReleaseDevice(device);
        return code;
    }
    if (files->Verbosity >= 1) Line(function, __LINE__, u"{0} {1}", Text(&path), value.Arg());
    code = operation(device, rest);
    uint32_t deviceName = 0;
    device->GetName(&deviceName);
    {
        EVENT event(files, kEventSetDate);
        event.Text(kKeyFile, rest);
        value.Field(event);
        event.Hash(kKeyDeviceName, deviceName);
        event.Hash(kKeyResult, code);
    }
    if (code != XQFILE_SUCCESS)
        Line(function, __LINE__, u"FAILED:{0}:{1} {2} {3}", Hash(&nameHash), Hash(&code), Text(&path), value.Arg());
    XQFILE::ReleaseDevice(device);
    return code;
}

struct DATE_VALUE {
    int64_t value;
    ARG Arg() const { return I64(&value); }
    void Field(EVENT& e) const { e.Date(kKeyDate, value); }
};
struct WORD_VALUE {
    uint32_t key;
    uint32_t value;
    uint64_t wide;
    ARG Arg() const { return U64(&wide); }
    void Field(EVENT& e) const { e.U32(key, value); }
};

}  // namespace

uint32_t* XQFILE::SetDate(uint32_t* result, uint32_t nameHash, const char* path, int64_t date) {
    DATE_VALUE value{date};
    uint32_t code = Attribute(
        this, nameHash, path, "XQFILE::SetDate",
        [&value](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            return *d->SetDate_LowLevel(&r, rest, &value.value);
        },
        value);
    return Done(result, code), result;
}

uint32_t* XQFILE::SetFlags(uint32_t* result, uint32_t nameHash, const char* path, uint32_t flags) {
    WORD_VALUE value{kKeyFlags, flags, flags};
    uint32_t code = Attribute(
        this, nameHash, path, "XQFILE::SetFlags",
        [flags](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            return *d->SetFlags_LowLevel(&r, rest, flags);
        },
        value);
    return Done(result, code), result;
}

uint32_t* XQFILE::SetOwner(uint32_t* result, uint32_t nameHash, const char* path, uint32_t owner) {
    WORD_VALUE value{kKeyOwner, owner, owner};
    uint32_t code = Attribute(
        this, nameHash, path, "XQFILE::SetOwner",
        [owner](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            return *d->SetOwner_LowLevel(&r, rest, owner);
        },
        value);
    return Done(result, code), result;
}

uint32_t* XQFILE::SetGroup(uint32_t* result, uint32_t nameHash, const char* path, uint32_t group) {
    WORD_VALUE value{kKeyGroup, group, group};
    uint32_t code = Attribute(
        this, nameHash, path, "XQFILE::SetGroup",
        [group](XQFILEDEVICE* d, const char* rest) {
            uint32_t r = 0;
            return *d->SetGroup_LowLevel(&r, rest, group);
        },
        value);
    return Done(result, code), result;
}

uint32_t* XQFILE::LoadByPath(uint32_t* result, XQFILE_DATA* out, const char* path, XQHEAPINTERFACE* heap, int64_t,
                             int64_t sizeLimit) {
    if (out != nullptr) {
        out->Data = nullptr;
        out->Size = 0;
    }
    XQFILE* files = Get();
    if (sizeLimit >= 0) {
        XQFILE_INFO info;
        uint32_t code = 0;
        files->GetFileInfo(&code, &info, path);
        if (code == XQFILE_SUCCESS && info.Size > static_cast<uint64_t>(sizeLimit)) {
            if (result != nullptr) *result = XQFILE_TOO_LARGE;
            return result;
        }
    }
    void* data = nullptr;
    uint64_t size = 0;
    uint32_t code = 0;
    files->Load(&code, path, heap, &data, &size, 1);
    if (code == XQFILE_SUCCESS && sizeLimit >= 0 && size - 1 > static_cast<uint64_t>(sizeLimit)) {
        XQHeap_Free(data);
        code = XQFILE_TOO_LARGE;
    } else if (code == XQFILE_SUCCESS) {
        if (out != nullptr) {
            out->Data = data;
            out->Size = size - 1;
        } else {
            XQHeap_Free(data);
        }
    }
    if (result != nullptr) *result = code;
    return result;
}
