#include "host/os/folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {
bool MakeOne(const char* path) {
    if (path[0] == 0) return true;
    if (mkdir(path, 0755) == 0 || errno == EEXIST) return true;
    return false;
}
}  // namespace

bool CreateFolderPath(const char* path, bool whole) {
    if (path == nullptr) return false;
    size_t length = std::strlen(path);
    if (length >= 4096) return false;
    char buffer[4096];
    std::memcpy(buffer, path, length + 1);
    for (size_t i = 0; i < length; ++i) buffer[i] = buffer[i] == '\\' ? '/' : buffer[i];
    bool ok = true;
    for (size_t i = 1; i < length; ++i) {
        if (buffer[i] != '/' || buffer[i - 1] == ':') continue;
        buffer[i] = 0;
        ok = MakeOne(buffer);
        buffer[i] = '/';
    }
    if (whole) ok = MakeOne(buffer);
    return ok;
}

}  // namespace host
