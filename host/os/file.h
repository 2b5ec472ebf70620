#pragma once
// Files of the operating-system layer: open, positioned reads and writes, size, delete, rename.
// Game paths may use backslashes; they are turned into slashes here.

#include <cstddef>
#include <cstdint>

namespace host {

inline constexpr int kInvalidFile = -1;

enum class FileAccess { kRead, kWrite, kReadWrite };

// Opens a file. kWrite creates or truncates; kReadWrite creates when missing. kInvalidFile on
// failure (FileLastError() holds the system's code).
int FileOpen(const char* path, FileAccess access);
void FileClose(int file);
// Reads or writes at a position; the bytes moved, or -1 on failure.
int64_t FileRead(int file, void* buffer, uint64_t count, uint64_t position);
int64_t FileWrite(int file, const void* data, uint64_t count, uint64_t position);
// Size of an open file, -1 on failure.
int64_t FileSize(int file);
bool FileFlush(int file);
// Information about a path: false when it does not exist.
bool FileStat(const char* path, uint64_t* size, bool* isDirectory, int64_t* modifiedUnixSeconds);
bool FileDelete(const char* path);
bool FileRename(const char* from, const char* to);
int FileLastError();

}  // namespace host
