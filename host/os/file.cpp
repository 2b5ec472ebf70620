#include "host/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace host {

namespace {

thread_local int t_lastError = 0;

std::string NativePath(const char* path) {
    std::string p = path != nullptr ? path : "";
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

}  // namespace

int FileOpen(const char* path, FileAccess access) {
    int flags = O_CLOEXEC;
    switch (access) {
        case FileAccess::kRead:
            flags |= O_RDONLY;
            break;
        case FileAccess::kWrite:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case FileAccess::kReadWrite:
            flags |= O_RDWR | O_CREAT;
            break;
    }
    int fd = ::open(NativePath(path).c_str(), flags, 0644);
    if (fd < 0) {
        t_lastError = errno;
        return kInvalidFile;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        t_lastError = EISDIR;
        return kInvalidFile;
    }
    return fd;
}

void FileClose(int file) {
    if (file >= 0) ::close(file);
}

int64_t FileRead(int file, void* buffer, uint64_t count, uint64_t position) {
    uint64_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(file, static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(position + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            t_lastError = errno;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<uint64_t>(n);
    }
    return static_cast<int64_t>(done);
}

int64_t FileWrite(int file, const void* data, uint64_t count, uint64_t position) {
    uint64_t done = 0;
    while (done < count) {
        ssize_t n =
            ::pwrite(file, static_cast<const char*>(data) + done, count - done, static_cast<off_t>(position + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            t_lastError = errno;
            return -1;
        }
        done += static_cast<uint64_t>(n);
    }
    return static_cast<int64_t>(done);
}

int64_t FileSize(int file) {
    struct stat st;
    if (::fstat(file, &st) != 0) {
        t_lastError = errno;
        return -1;
    }
    return static_cast<int64_t>(st.st_size);
}

bool FileFlush(int file) { return ::fsync(file) == 0; }

bool FileStat(const char* path, uint64_t* size, bool* isDirectory, int64_t* modifiedUnixSeconds) {
    struct stat st;
    if (::stat(NativePath(path).c_str(), &st) != 0) {
        t_lastError = errno;
        return false;
    }
    if (size) *size = static_cast<uint64_t>(st.st_size);
    if (isDirectory) *isDirectory = S_ISDIR(st.st_mode);
    if (modifiedUnixSeconds) *modifiedUnixSeconds = static_cast<int64_t>(st.st_mtime);
    return true;
}

bool FileDelete(const char* path) {
    if (::unlink(NativePath(path).c_str()) != 0) {
        t_lastError = errno;
        return false;
    }
    return true;
}

bool FileRename(const char* from, const char* to) {
    if (::rename(NativePath(from).c_str(), NativePath(to).c_str()) != 0) {
        t_lastError = errno;
        return false;
    }
    return true;
}

int FileLastError() { return t_lastError; }

}  // namespace host
