#include "engine/base/file/win32_file_device.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/date.h"
#include "engine/base/system/system.h"
#include "host/os/file.h"
#include "host/os/os.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/file/win32_file_device.cpp");
constexpr int kAttempts = 33;
constexpr size_t kPathCapacity = 4096;
constexpr int32_t kEntrySize = static_cast<int32_t>(sizeof(XQFILE_INFO));

// Default results of the operations for error numbers outside the table, and fixed results.
constexpr uint32_t kInfoFailed = 0xC304DED2u;
constexpr uint32_t kListFailed = 0x849621F2u;
constexpr uint32_t kOpenFailed = 0xEFD6BCEDu;
constexpr uint32_t kReadFailed = 0xC1B5E1D4u;
constexpr uint32_t kWriteFailed = 0x01C7D5BDu;
constexpr uint32_t kCloseFailed = 0xE8259F7Eu;
constexpr uint32_t kDeleteFailed = 0x29E49B7Eu;
constexpr uint32_t kCreateFolderFailed = 0x45A30842u;
constexpr uint32_t kMoveFailed = 0x29623805u;
constexpr uint32_t kSetSizeFailed = 0xA63F3A59u;
constexpr uint32_t kSetTimeFailed = 0xD7AC2202u;
constexpr uint32_t kInvalidReadMode = 0x5E719ACCu;
constexpr uint32_t kInvalidWriteMode = 0xDBA13520u;
constexpr uint32_t kInvalidCreateMode = 0xE5C2C433u;

struct ERROR_NAME {
    uint32_t number;
    const char* name;
};
constexpr ERROR_NAME kErrors[] = {
#include "engine/base/platform/win32_error_table.inc"
};

uint32_t Done(uint32_t* out, uint32_t code) {
    *out = code;
    return code;
}

// Runs a host call up to 33 times while it fails with a transient error.
template <class CALL>
bool Retry(CALL call) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (call()) return true;
        if (!host::FileErrorIsTransient(host::FileLastError())) return false;
    }
    return false;
}

uint32_t LastWin32() { return host::FileErrorToWin32(host::FileLastError()); }

// True when the path does not exist as spelled but does in another case; `full` is rewritten.
bool ResolveCase(char* full) {
    char resolved[kPathCapacity];
    if (!host::FileResolveCase(full, resolved, sizeof resolved)) return false;
    std::memcpy(full, resolved, std::strlen(resolved) + 1);
    return true;
}

// For paths about to be created or replaced: use the existing spelling of the folders (and of
// the file when it exists in another case).
void ResolveForCreate(char* full) {
    uint64_t size = 0;
    bool folder = false;
    int64_t time = 0;
    if (!host::FileStat(full, &size, &folder, &time)) ResolveCase(full);
}

int64_t UnixEpochInEngineTime() {
    static const int64_t epoch = [] {
        XQDATE value = 0;
        XQDate_Make(&value, nullptr, 1970, 0, 0, 0, 0, 0, 0, 0);
        return value;
    }();
    return epoch;
}

bool FillInfo(XQFILE_INFO* info, const char* full, const char* name) {
    uint64_t size = 0;
    bool folder = false;
    bool readOnly = false;
    int64_t ms = 0;
    if (!host::FileStatEx(full, &size, &folder, &ms, &readOnly)) return false;
    info->Size = size;
    info->ModifiedTime = XQFile_EngineTimeFromUnix(ms);
    info->Attributes =
        (readOnly ? XQFILE_ATTRIBUTES_READ_ONLY : XQFILE_ATTRIBUTES_NORMAL) | (folder ? XQFILE_ATTRIBUTES_FOLDER : 0u);
    size_t length = strnlen(name, sizeof info->Name - 1);
    std::memcpy(info->Name, name, length);
    info->Name[length] = 0;
    return true;
}

const char* LastComponent(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' && p[1] != 0) name = p + 1;
    return name;
}

// '*' and '?' patterns of a folder listing.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == 0) return *name == 0;
    if (*pattern == '*') return Matches(pattern + 1, name) || (*name != 0 && Matches(pattern, name + 1));
    if (*name == 0) return false;
    if (*pattern == '?' || *pattern == *name) return Matches(pattern + 1, name + 1);
    return false;
}

// Moves count bytes through `once(offset, size)` (one positioned read or write that answers the
// bytes moved, 0 at the end, negative on failure). Transient failures are retried up to
// kAttempts times with the piece halved each time; a permanent failure or the end stops at once.
// Answers the bytes moved.
template <typename ONCE>
uint64_t TransferAll(uint64_t count, ONCE once) {
    uint64_t done = 0;
    uint64_t piece = 0xFFFFFFFFull;
    int failures = 0;
    while (done < count) {
        uint64_t n = count - done < piece ? count - done : piece;
        int64_t moved = once(done, n);
        if (moved < 0) {
            if (!host::FileErrorIsTransient(host::FileLastError()) || ++failures >= kAttempts) break;
            if (piece > 1) piece = (piece + 1) / 2;
            continue;
        }
        if (moved == 0) break;
        done += static_cast<uint64_t>(moved);
    }
    return done;
}

}  // namespace

int64_t XQFile_EngineTimeFromUnix(int64_t unixMilliseconds) { return unixMilliseconds + UnixEpochInEngineTime(); }

int64_t XQFile_UnixTimeFromEngine(int64_t engineMilliseconds) { return engineMilliseconds - UnixEpochInEngineTime(); }

uint32_t XQWin32_ErrorToResult(uint32_t error, uint32_t defaultResult) {
    size_t lo = 0;
    size_t hi = sizeof kErrors / sizeof kErrors[0];
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (kErrors[mid].number < error)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < sizeof kErrors / sizeof kErrors[0] && kErrors[lo].number == error) return XQHash_String8(kErrors[lo].name);
    return defaultResult;
}

// ---- the device -------------------------------------------------------------------------------

XQWIN32FILEDEVICE::XQWIN32FILEDEVICE() = default;

XQWIN32FILEDEVICE::XQWIN32FILEDEVICE(const char* folder) {
    size_t length = folder != nullptr ? std::strlen(folder) : 0;
    if (length > sizeof ownedRoot_ - 2) length = 0;
    if (length != 0) std::memcpy(ownedRoot_, folder, length);
    if (length != 0 && ownedRoot_[length - 1] != '/' && ownedRoot_[length - 1] != '\\') ownedRoot_[length++] = '/';
    ownedRoot_[length] = 0;
    Root = ownedRoot_;
}

int XQWIN32FILEDEVICE::IsValidNameChar(char c) const {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20) return 0;
    return std::strchr("\"*/:<>?\\|", c) == nullptr ? 1 : 0;
}

int XQWIN32FILEDEVICE::IsValidPath(const char* path) const {
    if (path == nullptr) return 0;
    size_t length = 0;
    for (const char* p = path; *p; ++p, ++length) {
        char c = *p;
        if (c == ':') {
            // Only a drive letter's colon followed by a separator: "C:/a" (a drive-relative
            // "C:a" and a second colon are refused).
            bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
            if (p != path + 1 || !letter || (p[1] != '/' && p[1] != '\\')) return 0;
            continue;
        }
        if (c != '/' && c != '\\' && !IsValidNameChar(c)) return 0;
    }
    return length <= static_cast<size_t>(GetMaxPathLength()) ? 1 : 0;
}

bool XQWIN32FILEDEVICE::MakePath(const char* rest, char* out, size_t capacity) const {
    if (rest == nullptr || capacity == 0) return false;
    const char* root = Root != nullptr ? Root : "";
    size_t at = 0;
    // The root is the device's own and is used as given, with its separators folded.
    for (const char* p = root; *p; ++p) {
        if (at + 1 >= capacity) return false;
        out[at++] = *p == '\\' ? '/' : *p;
    }
    const size_t base = at;
    // A rest starting with a separator on the empty root is an absolute path of the machine.
    bool absolute = base == 0 && (rest[0] == '/' || rest[0] == '\\');
    bool uncStart = absolute && (rest[1] == '/' || rest[1] == '\\');
    if (absolute) {
        if (at + 2 >= capacity) return false;
        out[at++] = '/';
        if (uncStart) out[at++] = '/';
    } else if (base != 0 && out[base - 1] != '/') {
        // A root without a trailing separator joins the rest directly, as the device always did;
        // its last component is then shared with the rest's first.
    }
    const size_t floor = at;
    const char* p = rest;
    while (*p) {
        while (*p == '/' || *p == '\\') ++p;
        if (*p == 0) break;
        const char* start = p;
        while (*p && *p != '/' && *p != '\\') ++p;
        size_t length = static_cast<size_t>(p - start);
        if (length == 1 && start[0] == '.') continue;
        if (length == 2 && start[0] == '.' && start[1] == '.') {
            // Remove the previous component; never above the root.
            if (at <= floor) return false;
            size_t cut = at - 1;  // the separator after the previous component
            while (cut > floor && out[cut - 1] != '/') --cut;
            at = cut;
            continue;
        }
        if (at + length + 2 >= capacity) return false;
        std::memcpy(out + at, start, length);
        at += length;
        out[at++] = '/';
    }
    // Drop the separator after the last component (the root alone keeps its own).
    if (at > floor && out[at - 1] == '/') --at;
    out[at] = 0;
    return true;
}

uint64_t XQWIN32FILEDEVICE::GetFreeSpace() {
    char full[kPathCapacity];
    uint64_t freeBytes = 0;
    if (!MakePath("", full, sizeof full) || !host::FileSpace(full, &freeBytes, nullptr)) {
        LastError = LastWin32();
        return 0;
    }
    return freeBytes;
}

uint64_t XQWIN32FILEDEVICE::GetTotalSpace() {
    char full[kPathCapacity];
    uint64_t total = 0;
    if (!MakePath("", full, sizeof full) || !host::FileSpace(full, nullptr, &total)) {
        LastError = LastWin32();
        return 0;
    }
    return total;
}

uint32_t* XQWIN32FILEDEVICE::GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) {
    XQPath_Init(info);
    char full[kPathCapacity];
    if (!MakePath(rest, full, sizeof full)) return Done(out, XQFILE_INVALID_NAME), out;
    bool ok = Retry([&] { return FillInfo(info, full, LastComponent(full)); });
    if (!ok && ResolveCase(full)) ok = Retry([&] { return FillInfo(info, full, LastComponent(full)); });
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kInfoFailed)), out;
    }
    return Done(out, XQFILE_SUCCESS), out;
}

namespace {

struct LISTING {
    XQHEAPINTERFACE* heap;
    const char* folder;  // machine path of the folder, with a trailing '/'
    const char* pattern;
    XQFILE_INFO* entries;
    int32_t count;
    int32_t capacity;
    bool outOfMemory;
};

bool AddEntry(void* user, const char* name) {
    LISTING* list = static_cast<LISTING*>(user);
    if (list->pattern != nullptr && !Matches(list->pattern, name)) return true;
    char full[kPathCapacity];
    int n = std::snprintf(full, sizeof full, "%s%s", list->folder, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof full) return true;
    XQFILE_INFO entry;
    XQPath_Init(&entry);
    if (!FillInfo(&entry, full, name)) return true;  // removed meanwhile
    if (list->count == list->capacity) {
        // 64 entries first, then the next power of two above the count.
        int32_t capacity = list->capacity == 0 ? 64 : list->capacity * 2;
        void* grown = XQHeap_Reallocate(list->heap, list->entries, static_cast<uint64_t>(capacity) * kEntrySize, 0, 0,
                                        kFileHash, __LINE__, 0);
        if (grown == nullptr) {
            list->outOfMemory = true;
            return false;
        }
        list->entries = static_cast<XQFILE_INFO*>(grown);
        list->capacity = capacity;
    }
    list->entries[list->count++] = entry;
    return true;
}

}  // namespace

uint32_t* XQWIN32FILEDEVICE::GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest,
                                                    XQFILE_INFO** entries, int32_t* count) {
    *entries = nullptr;
    *count = 0;
    if (rest == nullptr || rest[0] == 0) return Done(out, XQFILE_NOT_FOUND), out;
    char full[kPathCapacity];
    if (!MakePath(rest, full, sizeof full)) return Done(out, XQFILE_INVALID_NAME), out;
    // A last component with '*' or '?' is a pattern over the folder before it.
    const char* pattern = nullptr;
    const char* last = LastComponent(full);
    if (std::strpbrk(last, "*?") != nullptr) {
        pattern = last;
    }
    char folder[kPathCapacity];
    size_t folderLength = pattern != nullptr ? static_cast<size_t>(pattern - full) : std::strlen(full);
    std::memcpy(folder, full, folderLength);
    if (folderLength == 0 || folder[folderLength - 1] != '/') folder[folderLength++] = '/';
    folder[folderLength] = 0;
    if (pattern == nullptr) {
        uint64_t size = 0;
        bool isFolder = false;
        int64_t time = 0;
        if (!host::FileStat(folder, &size, &isFolder, &time) && ResolveCase(folder)) {
            size_t n = std::strlen(folder);
            if (folder[n - 1] != '/') {
                folder[n] = '/';
                folder[n + 1] = 0;
            }
        }
    }
    LISTING list{heap, folder, pattern, nullptr, 0, 0, false};
    list.entries = static_cast<XQFILE_INFO*>(XQHeap_Allocate(heap, 64ull * kEntrySize, 0, 0, kFileHash, __LINE__, 0));
    if (list.entries == nullptr) return Done(out, XQFILE_OUT_OF_MEMORY), out;
    list.capacity = 64;
    if (!Retry([&] { return host::FileListFolder(folder, &AddEntry, &list); })) {
        XQHeap_Free(list.entries);
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kListFailed)), out;
    }
    if (list.outOfMemory) {
        XQHeap_Free(list.entries);
        return Done(out, XQFILE_OUT_OF_MEMORY), out;
    }
    if (list.count == 0) {
        XQHeap_Free(list.entries);
        return Done(out, XQFILE_SUCCESS), out;
    }
    void* shrunk = XQHeap_Reallocate(heap, list.entries, static_cast<uint64_t>(list.count) * kEntrySize, 0, 0,
                                     kFileHash, __LINE__, 0);
    *entries = static_cast<XQFILE_INFO*>(shrunk != nullptr ? shrunk : list.entries);
    *count = list.count;
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                                           uint32_t writeMode, uint32_t createMode) {
    if (handle == nullptr) return Done(out, XQFILE_NO_HANDLE), out;
    if (readMode == XQFILE_READ_INVALID) return Done(out, SetHandleError(handle, kInvalidReadMode, 0)), out;
    if (writeMode == XQFILE_WRITE_INVALID) return Done(out, SetHandleError(handle, kInvalidWriteMode, 0)), out;
    if (createMode == XQFILE_CREATE_INVALID) return Done(out, SetHandleError(handle, kInvalidCreateMode, 0)), out;
    char full[kPathCapacity];
    if (!MakePath(rest, full, sizeof full)) return Done(out, SetHandleError(handle, XQFILE_INVALID_NAME, 0)), out;
    bool read = readMode == XQFILE_READ || readMode == XQFILE_STREAM_READ || readMode == XQFILE_SHARE_READ;
    bool write = writeMode >= XQFILE_WRITE && writeMode <= XQFILE_STREAM_WRITE;
    host::FileCreate create;
    if (createMode == XQFILE_CREATE_IF_NOT_EXIST)
        create = host::FileCreate::kOpenAlways;
    else if (createMode == XQFILE_CREATE_NEW_ALWAYS)
        create = host::FileCreate::kCreateAlways;
    else if (createMode == XQFILE_NO_CREATE)
        create = host::FileCreate::kOpenExisting;
    else
        return Done(out, SetHandleError(handle, XQWin32_ErrorToResult(87, kOpenFailed), 87)), out;
    if (create != host::FileCreate::kOpenExisting) ResolveForCreate(full);
    int fd = host::kInvalidFile;
    int64_t size = 0;
    auto open = [&] {
        fd = host::FileOpenEx(full, read, write, create, writeMode == XQFILE_WRITE_THROUGH, &size);
        return fd >= 0;
    };
    bool ok = Retry(open);
    if (!ok && create == host::FileCreate::kOpenExisting && ResolveCase(full)) ok = Retry(open);
    if (!ok) {
        uint32_t error = LastWin32();
        return Done(out,
                    SetHandleError(handle, XQWin32_ErrorToResult(error, kOpenFailed), static_cast<int32_t>(error))),
               out;
    }
    XQSystem()->OpenFileHandles.fetch_add(1, std::memory_order_relaxed);
    SetHandleState(handle, static_cast<uint64_t>(fd),
                   writeMode == XQFILE_APPEND_WRITE ? static_cast<uint64_t>(size) : 0, size);
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) {
    if (handle == nullptr) return Done(out, XQFILE_NO_HANDLE), out;
    uint64_t os = handle->OsHandle;
    if (os == ~0ull || os > 0x7FFFFFFFull) return Done(out, XQFILE_SUCCESS), out;
    int fd = static_cast<int>(os);
    uint32_t code = XQFILE_SUCCESS;
    // A safe save's new file reaches the disk before it may replace the target.
    if (handle->TempName != nullptr && handle->WriteMode != XQFILE_NO_WRITE &&
        (handle->LastResult == 0 || handle->LastResult == XQFILE_SUCCESS)) {
        if (!Retry([&] { return host::FileFlush(fd); })) {
            uint32_t error = LastWin32();
            code = SetHandleError(handle, XQWin32_ErrorToResult(error, kCloseFailed), static_cast<int32_t>(error));
        }
    }
    // A descriptor is never closed twice: close gives it back even when it reports a failure.
    host::FileClose(fd);
    handle->OsHandle = ~0ull;
    XQSystem()->OpenFileHandles.fetch_sub(1, std::memory_order_relaxed);
    return Done(out, code), out;
}

uint32_t* XQWIN32FILEDEVICE::Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                                           uint64_t count) {
    if (handle == nullptr) return Done(out, XQFILE_NO_HANDLE), out;
    int fd = static_cast<int>(handle->OsHandle);
    if (handle->WriteMode == XQFILE_APPEND_WRITE) {
        int64_t size = host::FileSize(fd);
        position = size < 0 ? position : static_cast<uint64_t>(size);
    }
    uint8_t* to = static_cast<uint8_t*>(destination);
    uint64_t done = TransferAll(count, [&](uint64_t at, uint64_t n) {
        return host::FileReadOnce(fd, to + at, n, position + at);
    });
    if (done == count) return Done(out, XQFILE_SUCCESS), out;
    uint32_t error = LastWin32();
    return Done(out, SetHandleError(handle, kReadFailed, static_cast<int32_t>(error))), out;
}

uint32_t* XQWIN32FILEDEVICE::Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                                            uint64_t count) {
    if (handle == nullptr) return Done(out, XQFILE_NO_HANDLE), out;
    int fd = static_cast<int>(handle->OsHandle);
    if (handle->WriteMode == XQFILE_APPEND_WRITE) {
        int64_t size = host::FileSize(fd);
        position = size < 0 ? position : static_cast<uint64_t>(size);
    }
    const uint8_t* from = static_cast<const uint8_t*>(source);
    uint64_t done = TransferAll(count, [&](uint64_t at, uint64_t n) {
        return host::FileWriteOnce(fd, from + at, n, position + at);
    });
    if (done == count) return Done(out, XQFILE_SUCCESS), out;
    uint32_t error = LastWin32();
    return Done(out, SetHandleError(handle, kWriteFailed, static_cast<int32_t>(error))), out;
}

uint32_t* XQWIN32FILEDEVICE::Delete_LowLevel(uint32_t* out, const char* rest) {
    char full[kPathCapacity];
    if (!MakePath(rest, full, sizeof full)) return Done(out, XQFILE_INVALID_NAME), out;
    auto remove = [&] { return host::FileDelete(full) || host::FileDeleteFolder(full); };
    bool ok = Retry(remove);
    if (!ok && ResolveCase(full)) ok = Retry(remove);
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kDeleteFailed)), out;
    }
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::Truncate_LowLevel(uint32_t* out, const char* rest, uint64_t size) {
    char full[kPathCapacity];
    if (!MakePath(rest, full, sizeof full)) return Done(out, XQFILE_INVALID_NAME), out;
    auto call = [&] { return host::FileSetSize(full, size); };
    bool ok = Retry(call);
    if (!ok && ResolveCase(full)) ok = Retry(call);
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kSetSizeFailed)), out;
    }
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::CreateFolder_LowLevel(uint32_t* out, const char* rest) {
    char full[kPathCapacity];
    if (!MakePath(rest, full, sizeof full)) return Done(out, XQFILE_INVALID_NAME), out;
    ResolveForCreate(full);
    bool ok = Retry([&] { return host::FileCreateFolder(full); });
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kCreateFolderFailed)), out;
    }
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) {
    char from[kPathCapacity];
    char to[kPathCapacity];
    if (!MakePath(oldRest, from, sizeof from) || !MakePath(newRest, to, sizeof to))
        return Done(out, XQFILE_INVALID_NAME), out;
    ResolveForCreate(to);
    auto move = [&] { return host::FileMove(from, to); };
    bool ok = Retry(move);
    if (!ok && host::FileLastError() != 0 && ResolveCase(from)) ok = Retry(move);
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kMoveFailed)), out;
    }
    // The new name itself must survive a power cut too.
    host::FileFlushFolderOf(to);
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::Copy_LowLevel(uint32_t* out, const char* fromRest, const char* toRest) {
    char from[kPathCapacity];
    char to[kPathCapacity];
    if (!MakePath(fromRest, from, sizeof from) || !MakePath(toRest, to, sizeof to))
        return Done(out, XQFILE_INVALID_NAME), out;
    ResolveForCreate(to);
    auto copy = [&] { return host::FileCopy(from, to); };
    bool ok = Retry(copy);
    if (!ok && ResolveCase(from)) ok = Retry(copy);
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kMoveFailed)), out;
    }
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t* XQWIN32FILEDEVICE::SetDate_LowLevel(uint32_t* out, const char* rest, const int64_t* date) {
    char full[kPathCapacity];
    if (date == nullptr) return Done(out, XQFILE_NULL), out;
    if (!MakePath(rest, full, sizeof full)) return Done(out, XQFILE_INVALID_NAME), out;
    int64_t unixMs = XQFile_UnixTimeFromEngine(*date);
    bool ok = host::FileSetTime(full, unixMs);
    if (!ok && ResolveCase(full)) ok = host::FileSetTime(full, unixMs);
    if (!ok) {
        LastError = LastWin32();
        return Done(out, XQWin32_ErrorToResult(LastError, kSetTimeFailed)), out;
    }
    return Done(out, XQFILE_SUCCESS), out;
}

uint32_t XQWin32FileDevice_Mount(XQWIN32FILEDEVICE* device, uint32_t nameHash, const char* path) {
    if (device == nullptr) return XQFILE_NULL;
    if (nameHash != 0) device->NameHash = nameHash;
    if (path == nullptr) path = "";
    // Every folder along the path, with the root emptied meanwhile.
    device->Root = "";
    char prefix[kPathCapacity];
    size_t length = std::strlen(path);
    if (length >= sizeof prefix) return XQFILE_INVALID_NAME;
    for (size_t i = 1; i <= length; ++i) {
        if (i < length && path[i] != '/' && path[i] != '\\') continue;
        std::memcpy(prefix, path, i);
        prefix[i] = 0;
        uint32_t ignored = 0;
        device->CreateFolder_LowLevel(&ignored, prefix);
    }
    device->Root = path;
    return XQFILE_SUCCESS;
}

// ---- the devices of the machine ---------------------------------------------------------------

const char* XQFile_GameDataFolder() {
    static char folder[1024] = {};
    static std::atomic<int> made{0};
    if (made.load(std::memory_order_acquire) == 2) return folder;
    int expected = 0;
    if (made.compare_exchange_strong(expected, 1)) {
        char value[1000];
        if (host::GetEnvironment("FULLCOURT_DATA", value, sizeof value) > 0) {
            std::snprintf(folder, sizeof folder, "%s", value);
        } else {
            const char* directory = XQSystem()->ProgramDirectory;
            std::snprintf(folder, sizeof folder, "%s/data", directory != nullptr && directory[0] ? directory : ".");
        }
        size_t n = std::strlen(folder);
        if (n != 0 && n + 1 < sizeof folder && folder[n - 1] != '/') folder[n] = '/', folder[n + 1] = 0;
        made.store(2, std::memory_order_release);
    }
    while (made.load(std::memory_order_acquire) != 2) {
    }
    return folder;
}

void XQFile_RegisterDiskDevices(XQFILE* files) {
    alignas(XQWIN32FILEDEVICE) static unsigned char localMemory[sizeof(XQWIN32FILEDEVICE)];
    alignas(XQWIN32FILEDEVICE) static unsigned char gameMemory[sizeof(XQWIN32FILEDEVICE)];
    XQWIN32FILEDEVICE* local = new (localMemory) XQWIN32FILEDEVICE();
    local->NameHash = XQFILE_LOCAL_DEVICE;
    files->RegisterDevice(local);
    files->SetDefaultDevice(XQFILE_LOCAL_DEVICE);
    XQWIN32FILEDEVICE* game = new (gameMemory) XQWIN32FILEDEVICE(XQFile_GameDataFolder());
    game->NameHash = XQFILE_GAME_DEVICE;
    files->RegisterDevice(game);
}
