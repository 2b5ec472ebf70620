#include "host/os/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

bool Fail() {
    t_lastError = errno;
    return false;
}

}  // namespace

int FileOpen(const char* path, FileAccess access) {
    switch (access) {
        case FileAccess::kRead:
            return FileOpenEx(path, true, false, FileCreate::kOpenExisting, false);
        case FileAccess::kWrite:
            return FileOpenEx(path, false, true, FileCreate::kCreateAlways, false);
        case FileAccess::kReadWrite:
            return FileOpenEx(path, true, true, FileCreate::kOpenAlways, false);
    }
    return kInvalidFile;
}

int FileOpenEx(const char* path, bool read, bool write, FileCreate create, bool writeThrough, int64_t* size) {
    int flags = O_CLOEXEC;
    if (read && write)
        flags |= O_RDWR;
    else if (write)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (create == FileCreate::kOpenAlways) flags |= O_CREAT;
    if (create == FileCreate::kCreateAlways) flags |= O_CREAT | O_TRUNC;
    if (writeThrough) flags |= O_DSYNC;
    // Creating or truncating needs write access on POSIX; a file made without it stays read-only.
    if ((create != FileCreate::kOpenExisting) && !write) flags = (flags & ~(O_RDONLY | O_WRONLY)) | O_RDWR;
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
    if (size != nullptr) *size = static_cast<int64_t>(st.st_size);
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

int64_t FileReadOnce(int file, void* buffer, uint64_t count, uint64_t position) {
    ssize_t n = ::pread(file, buffer, count, static_cast<off_t>(position));
    if (n < 0) t_lastError = errno;
    return n;
}

int64_t FileWriteOnce(int file, const void* data, uint64_t count, uint64_t position) {
    ssize_t n = ::pwrite(file, data, count, static_cast<off_t>(position));
    if (n < 0) t_lastError = errno;
    return n;
}

int64_t FileSize(int file) {
    struct stat st;
    if (::fstat(file, &st) != 0) {
        t_lastError = errno;
        return -1;
    }
    return static_cast<int64_t>(st.st_size);
}

bool FileFlush(int file) { return ::fsync(file) == 0 || Fail(); }

bool FileStat(const char* path, uint64_t* size, bool* isDirectory, int64_t* modifiedUnixSeconds) {
    int64_t ms = 0;
    if (!FileStatEx(path, size, isDirectory, &ms, nullptr)) return false;
    if (modifiedUnixSeconds) *modifiedUnixSeconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return true;
}

bool FileStatEx(const char* path, uint64_t* size, bool* isDirectory, int64_t* modifiedUnixMilliseconds,
                bool* readOnly) {
    struct stat st;
    if (::stat(NativePath(path).c_str(), &st) != 0) return Fail();
    if (size) *size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    if (isDirectory) *isDirectory = S_ISDIR(st.st_mode);
    if (modifiedUnixMilliseconds)
        *modifiedUnixMilliseconds =
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + static_cast<int64_t>(st.st_mtim.tv_nsec / 1000000);
    if (readOnly) *readOnly = (st.st_mode & S_IWUSR) == 0;
    return true;
}

bool FileDelete(const char* path) { return ::unlink(NativePath(path).c_str()) == 0 || Fail(); }

bool FileDeleteFolder(const char* path) { return ::rmdir(NativePath(path).c_str()) == 0 || Fail(); }

bool FileRename(const char* from, const char* to) {
    return ::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0 || Fail();
}

bool FileCopy(const char* from, const char* to) {
    int in = FileOpenEx(from, true, false, FileCreate::kOpenExisting, false);
    if (in < 0) return false;
    int out = FileOpenEx(to, false, true, FileCreate::kCreateAlways, false);
    if (out < 0) {
        int error = t_lastError;
        ::close(in);
        t_lastError = error;
        return false;
    }
    char buffer[65536];
    uint64_t at = 0;
    bool ok = true;
    for (;;) {
        int64_t n = FileRead(in, buffer, sizeof buffer, at);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        if (FileWrite(out, buffer, static_cast<uint64_t>(n), at) != n) {
            ok = false;
            break;
        }
        at += static_cast<uint64_t>(n);
    }
    if (ok && ::fsync(out) != 0) ok = Fail();
    int error = t_lastError;
    ::close(in);
    ::close(out);
    t_lastError = error;
    return ok;
}

bool FileMove(const char* from, const char* to) {
    if (::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0) return true;
    if (errno != EXDEV) return Fail();
    // Another file system: copy under a temporary name beside the target, then rename it into
    // place, so the target is never half written.
    std::string temporary = NativePath(to) + ".$move";
    if (!FileCopy(from, temporary.c_str())) {
        int error = t_lastError;
        ::unlink(temporary.c_str());
        t_lastError = error;
        return false;
    }
    if (::rename(temporary.c_str(), NativePath(to).c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        t_lastError = error;
        return false;
    }
    ::unlink(NativePath(from).c_str());
    return true;
}

bool FileCreateFolder(const char* path) { return ::mkdir(NativePath(path).c_str(), 0755) == 0 || Fail(); }

bool FileSetSize(const char* path, uint64_t size) {
    return ::truncate(NativePath(path).c_str(), static_cast<off_t>(size)) == 0 || Fail();
}

bool FileSetTime(const char* path, int64_t unixMilliseconds) {
    struct timespec times[2];
    int64_t seconds = unixMilliseconds >= 0 ? unixMilliseconds / 1000 : -((-unixMilliseconds + 999) / 1000);
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = static_cast<long>((unixMilliseconds - seconds * 1000) * 1000000);
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, NativePath(path).c_str(), times, 0) == 0 || Fail();
}

bool FileSpace(const char* path, uint64_t* freeBytes, uint64_t* totalBytes) {
    struct statvfs vfs;
    std::string native = NativePath(path);
    if (native.empty()) native = ".";
    if (::statvfs(native.c_str(), &vfs) != 0) return Fail();
    if (freeBytes) *freeBytes = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    if (totalBytes) *totalBytes = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
    return true;
}

bool FileFlushFolderOf(const char* path) {
    std::string native = NativePath(path);
    size_t slash = native.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail();
    bool ok = ::fsync(fd) == 0 || Fail();
    ::close(fd);
    return ok;
}

bool FileListFolder(const char* path, FileListCallback callback, void* user) {
    std::string native = NativePath(path);
    if (native.empty()) native = ".";
    DIR* dir = ::opendir(native.c_str());
    if (dir == nullptr) return Fail();
    errno = 0;
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (!callback(user, entry->d_name)) break;
    }
    ::closedir(dir);
    return true;
}

bool FileResolveCase(const char* path, char* out, size_t capacity) {
    std::string native = NativePath(path);
    if (native.size() + 1 > capacity) return false;
    std::string done;  // the resolved components so far
    size_t at = 0;
    bool changed = false;
    if (!native.empty() && native[0] == '/') {
        done = "/";
        at = 1;
    }
    while (at <= native.size()) {
        size_t end = native.find('/', at);
        if (end == std::string::npos) end = native.size();
        std::string component = native.substr(at, end - at);
        std::string candidate = done + component;
        struct stat st;
        if (!component.empty() && ::lstat(candidate.c_str(), &st) != 0) {
            // Look for the same name in another case; the first match in the listing wins.
            DIR* dir = ::opendir(done.empty() ? "." : done.c_str());
            bool found = false;
            if (dir != nullptr) {
                while (struct dirent* entry = ::readdir(dir)) {
                    if (::strcasecmp(entry->d_name, component.c_str()) == 0) {
                        component = entry->d_name;
                        found = changed = true;
                        break;
                    }
                }
                ::closedir(dir);
            }
            if (!found) {
                // Nothing further can exist below a missing component: keep the rest as spelled.
                done += native.substr(at);
                break;
            }
        }
        done += component;
        if (end == native.size()) break;
        done += '/';
        at = end + 1;
    }
    if (!changed || done.size() + 1 > capacity) return false;
    std::memcpy(out, done.c_str(), done.size() + 1);
    return true;
}

int FileLastError() { return t_lastError; }

bool FileErrorIsTransient(int error) { return error == EINTR || error == EAGAIN || error == EBUSY; }

uint32_t FileErrorToWin32(int error) {
    switch (error) {
        case 0:
            return 0;
        case ENOENT:
            return 2;  // FILE_NOT_FOUND
        case ENOTDIR:
            return 3;  // PATH_NOT_FOUND
        case EMFILE:
        case ENFILE:
            return 4;  // TOO_MANY_OPEN_FILES
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return 5;  // ACCESS_DENIED
        case EBADF:
            return 6;  // INVALID_HANDLE
        case ENOMEM:
            return 8;  // NOT_ENOUGH_MEMORY
        case EXDEV:
            return 17;  // NOT_SAME_DEVICE
        case EBUSY:
        case ETXTBSY:
            return 32;  // SHARING_VIOLATION
        case EAGAIN:
            return 33;  // LOCK_VIOLATION
        case EEXIST:
            return 183;  // ALREADY_EXISTS
        case ENOSPC:
        case EDQUOT:
            return 112;  // DISK_FULL
        case EFBIG:
            return 223;  // FILE_TOO_LARGE
        case EINVAL:
            return 87;  // INVALID_PARAMETER
        case ENAMETOOLONG:
            return 206;  // FILENAME_EXCED_RANGE
        case ENOTEMPTY:
            return 145;  // DIR_NOT_EMPTY
        case EIO:
            return 1117;  // IO_DEVICE
        case EINTR:
            return 1223;  // CANCELLED
        case ELOOP:
            return 1921;  // CANT_RESOLVE_FILENAME
        default:
            return 31;  // GEN_FAILURE
    }
}

}  // namespace host
