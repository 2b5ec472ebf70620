#pragma once
// Files of the operating-system layer: open, positioned reads and writes, size, delete, rename,
// folders, listings, times and free space. Game paths may use backslashes; they are turned into
// slashes here. Every call that fails leaves the system's error number in FileLastError();
// FileErrorToWin32 turns it into the error number the engine's error table knows.

#include <cstddef>
#include <cstdint>

namespace host {

inline constexpr int kInvalidFile = -1;

enum class FileAccess { kRead, kWrite, kReadWrite };

// Opens a file. kWrite creates or truncates; kReadWrite creates when missing. kInvalidFile on
// failure (FileLastError() holds the system's code).
int FileOpen(const char* path, FileAccess access);

// How FileOpenEx treats a missing or existing file.
enum class FileCreate {
    kOpenExisting,  // fails when missing
    kOpenAlways,    // creates when missing, keeps the bytes otherwise
    kCreateAlways,  // creates or truncates
};
// Opens with explicit access; writeThrough makes every write reach the disk before it returns.
// Folders are refused (EISDIR). `size` (may be null) receives the file's length.
int FileOpenEx(const char* path, bool read, bool write, FileCreate create, bool writeThrough,
               int64_t* size = nullptr);
void FileClose(int file);
// Reads or writes at a position; the bytes moved, or -1 on failure.
int64_t FileRead(int file, void* buffer, uint64_t count, uint64_t position);
int64_t FileWrite(int file, const void* data, uint64_t count, uint64_t position);
// One read or write call at a position (no loop): the bytes moved, 0 at the end, -1 on failure.
int64_t FileReadOnce(int file, void* buffer, uint64_t count, uint64_t position);
int64_t FileWriteOnce(int file, const void* data, uint64_t count, uint64_t position);
// Size of an open file, -1 on failure.
int64_t FileSize(int file);
// Writes the file's data and size through to the disk (fsync).
bool FileFlush(int file);
// Information about a path: false when it does not exist.
bool FileStat(const char* path, uint64_t* size, bool* isDirectory, int64_t* modifiedUnixSeconds);
// The same with the modification time in milliseconds since 1970 and whether the owner may write.
bool FileStatEx(const char* path, uint64_t* size, bool* isDirectory, int64_t* modifiedUnixMilliseconds, bool* readOnly);
bool FileDelete(const char* path);
// Removes an empty folder.
bool FileDeleteFolder(const char* path);
// Replaces the target in one step when it exists.
bool FileRename(const char* from, const char* to);
// Like FileRename, but across file systems the file is copied (flushed) and the source removed.
bool FileMove(const char* from, const char* to);
// Copies a file's bytes over the target (created or truncated), flushed to the disk.
bool FileCopy(const char* from, const char* to);
bool FileCreateFolder(const char* path);
// Sets the length of a closed file.
bool FileSetSize(const char* path, uint64_t size);
// Sets the access and modification times, milliseconds since 1970.
bool FileSetTime(const char* path, int64_t unixMilliseconds);
// Free bytes for the caller and total bytes of the volume holding the path.
bool FileSpace(const char* path, uint64_t* freeBytes, uint64_t* totalBytes);
// Makes the folder holding `path` durable after a rename or creation inside it.
bool FileFlushFolderOf(const char* path);

// Lists a folder: the callback gets each entry's name (without "." and ".."), and returns false to
// stop. False when the folder cannot be opened.
using FileListCallback = bool (*)(void* user, const char* name);
bool FileListFolder(const char* path, FileListCallback callback, void* user);

// Finds the spelling of a path that exists on a case-sensitive disk: components that do not exist
// as spelled are matched without regard to case in their folder, from the first on. Writes the
// result to `out` and returns true when some component was changed; the components after the first
// one without any match stay as spelled (so a new file in an existing folder resolves too).
bool FileResolveCase(const char* path, char* out, size_t capacity);

int FileLastError();
// True for the errors worth another attempt (interrupted, try again, busy).
bool FileErrorIsTransient(int error);
// The Win32 error number that stands for a system error number (ENOENT is 2, EACCES 5, ...).
uint32_t FileErrorToWin32(int error);

}  // namespace host
