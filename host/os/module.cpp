#include "host/os/module.h"

#include <link.h>

namespace host {

namespace {

struct Search {
    uintptr_t address;
    uint64_t base;
    uint64_t size;
    bool found;
};

int Visit(dl_phdr_info* info, size_t, void* raw) {
    Search* search = static_cast<Search*>(raw);
    uintptr_t low = ~uintptr_t{0}, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD) continue;
        uintptr_t start = info->dlpi_addr + ph.p_vaddr;
        uintptr_t end = start + ph.p_memsz;
        if (start < low) low = start;
        if (end > high) high = end;
    }
    if (low < high && search->address >= low && search->address < high) {
        search->base = low;
        search->size = high - low;
        search->found = true;
        return 1;
    }
    return 0;
}

}  // namespace

ModuleSearch FindModuleContaining(const void* address, uint64_t* base, uint64_t* size) {
    Search search{reinterpret_cast<uintptr_t>(address), 0, 0, false};
    ::dl_iterate_phdr(Visit, &search);
    if (base) *base = search.base;
    if (size) *size = search.size;
    return search.found ? ModuleSearch::kFound : ModuleSearch::kNotFound;
}

}  // namespace host
