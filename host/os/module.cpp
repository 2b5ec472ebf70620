#include "host/os/module.h"

#include <link.h>
#include <unistd.h>

#include <cstring>

namespace host {

namespace {

struct Walk {
    ModuleVisitor visitor;
    void* user;
    const char* exePath;
    bool stopped;
};

int Visit(dl_phdr_info* info, size_t, void* raw) {
    Walk* walk = static_cast<Walk*>(raw);
    uintptr_t low = ~uintptr_t{0}, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD) continue;
        uintptr_t start = info->dlpi_addr + ph.p_vaddr;
        uintptr_t end = start + ph.p_memsz;
        if (start < low) low = start;
        if (end > high) high = end;
    }
    if (low >= high) return 0;
    // The program itself is listed without a name.
    const char* path = info->dlpi_name != nullptr && info->dlpi_name[0] != 0 ? info->dlpi_name : walk->exePath;
    if (!walk->visitor(path, low, high - low, walk->user)) {
        walk->stopped = true;
        return 1;
    }
    return 0;
}

}  // namespace

bool GetExecutablePath(char* buffer, uint32_t size) {
    if (buffer == nullptr || size < 2) return false;
    ssize_t got = ::readlink("/proc/self/exe", buffer, size - 1);
    if (got <= 0 || static_cast<uint32_t>(got) >= size - 1) {
        buffer[0] = 0;
        return false;
    }
    buffer[got] = 0;
    return true;
}

bool EnumerateModules(ModuleVisitor visitor, void* user) {
    if (visitor == nullptr) return false;
    char exe[4096];
    if (!GetExecutablePath(exe, sizeof exe)) exe[0] = 0;
    Walk walk{visitor, user, exe, false};
    ::dl_iterate_phdr(Visit, &walk);
    return true;
}

namespace {

struct Search {
    uint64_t address;
    uint64_t base;
    uint64_t size;
    bool found;
};

bool Contains(const char*, uint64_t start, uint64_t size, void* user) {
    Search* search = static_cast<Search*>(user);
    if (search->address < start || search->address - start >= size) return true;
    search->base = start;
    search->size = size;
    search->found = true;
    return false;
}

}  // namespace

ModuleSearch FindModuleContaining(const void* address, uint64_t* base, uint64_t* size) {
    Search search{reinterpret_cast<uintptr_t>(address), 0, 0, false};
    if (!EnumerateModules(Contains, &search)) return ModuleSearch::kFailed;
    if (base) *base = search.base;
    if (size) *size = search.size;
    return search.found ? ModuleSearch::kFound : ModuleSearch::kNotFound;
}

}  // namespace host
